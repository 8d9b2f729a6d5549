/*
 * Opens a capture input with libavformat, decodes its video stream and converts the decoded frames
 * to RGBA on a reader thread. open() builds a Reader step by step and starts its thread last;
 * run() then reads packets, feeds the decoder and hands frames to keep(), which publishes the
 * result as `newest`. Callers and the reader thread share `newest` under `lock`, and `stopping`
 * tells the thread to end.
 */
#include "host/CameraCapture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/Log.h"

namespace tolvik {

namespace {

// A device that claims a larger picture is refused.
constexpr int kMaxCameraSide = 8192;
// Inputs that are not paced by a clock (generated pictures) are read no faster.
constexpr std::chrono::milliseconds kMinFrameGap(33);

std::string avError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, text, sizeof(text));
  return text;
}

}  // namespace

// Once the thread runs, the format, decoder and scaler are its to use until the destructor has
// joined it.
struct CameraCapture::Reader {
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  std::atomic<bool> stopping{false};
  std::thread thread;

  mutable std::mutex lock;
  std::condition_variable wake;
  Picture newest;

  // Setting `stopping` under the lock keeps the wake-up from falling between run()'s check and its
  // sleep, where it would be lost. The join comes before the frees because the thread uses the
  // contexts until it returns. A Reader whose opening failed has no thread to join, and the free
  // calls accept null.
  ~Reader() {
    {
      std::lock_guard<std::mutex> hold(lock);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    sws_freeContext(scaler);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
  }

  // libavformat polls this during blocking work; a 1 makes it give up, so the destructor need not
  // wait for a device that sends nothing.
  static int interrupted(void* self) { return static_cast<Reader*>(self)->stopping.load() ? 1 : 0; }

  void keep(const AVFrame* frame) {
    if (frame->width <= 0 || frame->height <= 0 || frame->width > kMaxCameraSide || frame->height > kMaxCameraSide)
      return;
    // Reuses the scaler while the frame's size and format stay the same, and replaces it when they
    // change.
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                  frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                  nullptr);
    if (!scaler) return;
    Picture picture;
    picture.width = frame->width;
    picture.height = frame->height;
    picture.rgba.resize(size_t(frame->width) * size_t(frame->height) * 4);
    uint8_t* planes[4] = {picture.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {frame->width * 4, 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    // The conversion is done before the lock is taken, so latest() waits for a move and not for
    // the scaling.
    std::lock_guard<std::mutex> hold(lock);
    picture.serial = newest.serial + 1;
    newest = std::move(picture);
  }

  void run() {
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Dated one gap back so that the first read starts at once.
    auto last = std::chrono::steady_clock::now() - kMinFrameGap;
    while (packet && frame && !stopping) {
      {
        std::unique_lock<std::mutex> hold(lock);
        wake.wait_until(hold, last + kMinFrameGap, [this] { return stopping.load(); });
      }
      if (stopping) break;
      last = std::chrono::steady_clock::now();
      const int read = av_read_frame(format, packet);
      if (read == AVERROR(EAGAIN)) continue;
      if (read < 0) {
        if (!stopping) gx::log("camera: reading stopped (%s)", avError(read).c_str());
        break;
      }
      // A packet may yield no frame or several, so the decoder is drained after each one it
      // accepts.
      if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) >= 0) {
        while (avcodec_receive_frame(decoder, frame) >= 0) keep(frame);
      }
      av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
  }
};

std::unique_ptr<CameraCapture> CameraCapture::open(const std::string& input, const std::string& device) {
  static std::once_flag registered;
  std::call_once(registered, [] { avdevice_register_all(); });
  const AVInputFormat* format = av_find_input_format(input.c_str());
  if (!format) {
    gx::log("camera: no input \"%s\" in this build of libavdevice", input.c_str());
    return nullptr;
  }
  auto reader = std::make_unique<Reader>();
  reader->format = avformat_alloc_context();
  if (!reader->format) return nullptr;
  // libavformat keeps this raw pointer; it stays valid because moving the unique_ptr does not move
  // the Reader.
  reader->format->interrupt_callback = {&Reader::interrupted, reader.get()};
  const int opened = avformat_open_input(&reader->format, device.c_str(), format, nullptr);
  // A failed avformat_open_input has freed the context and nulled the pointer, so the Reader's
  // destructor finds nothing left to close.
  if (opened < 0) {
    gx::log("camera: \"%s\" does not open (%s)", device.c_str(), avError(opened).c_str());
    return nullptr;
  }
  reader->stream = av_find_best_stream(reader->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const AVCodec* codec = nullptr;
  if (reader->stream >= 0) {
    const AVCodecParameters* parameters = reader->format->streams[reader->stream]->codecpar;
    codec = avcodec_find_decoder(parameters->codec_id);
    reader->decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (reader->decoder && (avcodec_parameters_to_context(reader->decoder, parameters) < 0 ||
                            avcodec_open2(reader->decoder, codec, nullptr) < 0)) {
      // This also nulls the pointer, so the check below catches a failed setup as well as a
      // missing stream or decoder.
      avcodec_free_context(&reader->decoder);
    }
  }
  if (!reader->decoder) {
    gx::log("camera: \"%s\" gives no picture this build decodes", device.c_str());
    return nullptr;
  }
  Reader* running = reader.get();
  reader->thread = std::thread([running] { running->run(); });
  return std::unique_ptr<CameraCapture>(new CameraCapture(std::move(reader)));
}

CameraCapture::CameraCapture(std::unique_ptr<Reader> reader) : reader_(std::move(reader)) {}

CameraCapture::~CameraCapture() = default;

CameraCapture::Picture CameraCapture::latest() const {
  std::lock_guard<std::mutex> hold(reader_->lock);
  return reader_->newest;
}

uint64_t CameraCapture::latestSerial() const {
  std::lock_guard<std::mutex> hold(reader_->lock);
  return reader_->newest.serial;
}

}  // namespace tolvik
