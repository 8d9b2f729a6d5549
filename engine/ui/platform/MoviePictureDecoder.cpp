#include "ui/platform/MoviePictureDecoder.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "ui/platform/VideoFrameQueue.h"

namespace gx {
namespace ui {

namespace {

std::atomic<double> s_moviePictureDelay{0};
std::atomic<double> s_movieConversionDelay{0};

// Larger pictures are refused (the decoder's own bound, checked again per picture).
constexpr int kMoviePictureMaxSide = 8192;
// Read ahead of the pictures decoded, so the sound can run well ahead of the ear
// (its queue and the device's hold 1.6 s): compressed video waits in packets, up
// to two seconds of them within these bounds.
constexpr double kMovieVideoSecondsAhead = 2;
constexpr size_t kMovieVideoPacketsAhead = 512;
constexpr size_t kMovieVideoBytesAhead = size_t{64} << 20;
// While decoding is behind, at least this often a late picture is shown.
constexpr int64_t kMovieLatePictureGap = 100'000'000;
// Nothing to decode: a late picture held is looked at again after this long.
constexpr auto kMoviePictureIdle = std::chrono::milliseconds(5);

// The test hooks' delays: a busy machine's late wake-ups are taken from the
// next delay, so a slowed decoder keeps its pace on average.
void moviePictureDelay(double seconds, double* owed) {
  const double wanted = seconds - *owed;
  if (wanted <= 0) {
    *owed -= seconds;
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(wanted));
  const double slept = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  *owed = std::min(std::max(slept - wanted, 0.0), seconds);
}

int64_t moviePictureNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The size a picture is converted to: its own, or smaller to fit the drawn size.
void moviePictureOutputSize(int width, int height, int drawnWidth, int drawnHeight, bool keepAspect, int* outWidth,
                            int* outHeight) {
  *outWidth = width;
  *outHeight = height;
  if (drawnWidth <= 0 || drawnHeight <= 0 || (width <= drawnWidth && height <= drawnHeight)) return;
  if (keepAspect) {
    const double scale = std::min(double(drawnWidth) / width, double(drawnHeight) / height);
    *outWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    *outHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
  } else {
    *outWidth = std::min(width, drawnWidth);
    *outHeight = std::min(height, drawnHeight);
  }
}

}  // namespace

// What the picture thread owns of libavcodec and the converter.
struct MoviePictureDecoder::Work {
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  double timeBase = 0;
  double origin = 0;
  double frameDuration = 1.0 / 30;
  uint64_t generation = 0;
  double skipUntil = -1;       // after a seek: what ends before this is not handed on
  double nextPictureTime = 0;  // where a picture without a time stamp goes
  long pictures = 0;           // decoded in this generation
  long handed = 0;             // handed on in this generation
  int64_t lastHanded = 0;      // steady-clock nanoseconds
  double conversion = 0;       // seconds a conversion takes, lately
  double decodeOwed = 0;       // the test hooks' delays overslept
  double conversionOwed = 0;
  bool stale = false;          // the pictures moved to a newer generation: wait for the restart
  bool halted = false;         // failed: nothing more is decoded
  // The newest picture not handed on: past on the clock (shown unless a newer
  // one comes first) or before a seek's target (shown at the end only).
  AVFrame* held = nullptr;
  bool heldLate = false;
  double heldPts = 0;
  double heldDuration = 0;

  ~Work() {
    av_frame_free(&held);
    av_frame_free(&frame);
    sws_freeContext(scaler);
    avcodec_free_context(&codec);
  }
  void dropHeld() {
    if (held) av_frame_unref(held);
    heldLate = false;
  }
  bool holding() const { return held && held->buf[0]; }
  bool recentlyHanded() const { return lastHanded != 0 && moviePictureNow() - lastHanded < kMovieLatePictureGap; }
};

void MoviePictureDecoder::setPictureDelay(double seconds) { s_moviePictureDelay.store(std::max(0.0, seconds)); }

void MoviePictureDecoder::setConversionDelay(double seconds) { s_movieConversionDelay.store(std::max(0.0, seconds)); }

MoviePictureDecoder::MoviePictureDecoder(Stream stream, VideoFrameQueue& pictures, const MoviePictureTargets& targets,
                                         Reports reports)
    : pictures_(pictures), targets_(targets), reports_(std::move(reports)), work_(std::make_unique<Work>()) {
  work_->codec = stream.codec;
  work_->timeBase = stream.timeBase;
  work_->origin = stream.origin;
  work_->frameDuration = stream.frameDuration;
  work_->frame = av_frame_alloc();
  packetBound_ = std::min(kMovieVideoPacketsAhead, static_cast<size_t>(kMovieVideoSecondsAhead / stream.frameDuration) + 1);
  thread_ = std::thread([this] { run(); });
}

MoviePictureDecoder::~MoviePictureDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    wake_.notify_all();
    room_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
  for (Item& item : queue_) av_packet_free(&item.packet);
}

bool MoviePictureDecoder::hasRoom() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return packets_ < packetBound_ && bytes_ < kMovieVideoBytesAhead;
}

void MoviePictureDecoder::waitForRoom(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  room_.wait_for(lock, timeout, [this] { return stop_ || (packets_ < packetBound_ && bytes_ < kMovieVideoBytesAhead); });
}

void MoviePictureDecoder::push(AVPacket* packet) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++packets_;
  bytes_ += static_cast<size_t>(std::max(packet->size, 0));
  Item item;
  item.packet = packet;
  queue_.push_back(item);
  wake_.notify_all();
}

void MoviePictureDecoder::restart(uint64_t generation, double skipUntil) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Item& item : queue_) av_packet_free(&item.packet);
  queue_.clear();
  packets_ = 0;
  bytes_ = 0;
  Item item;
  item.kind = Item::Kind::Restart;
  item.generation = generation;
  item.skipUntil = skipUntil;
  queue_.push_back(item);
  wake_.notify_all();
  room_.notify_all();
}

void MoviePictureDecoder::finish() {
  std::lock_guard<std::mutex> lock(mutex_);
  Item item;
  item.kind = Item::Kind::End;
  queue_.push_back(item);
  wake_.notify_all();
}

void MoviePictureDecoder::run() {
  for (;;) {
    Item item;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      auto due = [this] { return stop_ || !queue_.empty(); };
      // A late picture held is looked at again soon; otherwise only new work wakes the thread.
      const bool lateHeld = work_->holding() && work_->heldLate && !work_->halted && !work_->stale;
      if (lateHeld) {
        wake_.wait_for(lock, kMoviePictureIdle, due);
      } else {
        wake_.wait(lock, due);
      }
      if (stop_) return;
      if (queue_.empty()) {
        lock.unlock();
        // Nothing to decode (the reader waits on the source): a late picture
        // held is not kept from the screen for long.
        if (lateHeld) showLateIfDue();
        continue;
      }
      item = queue_.front();
      queue_.pop_front();
      if (item.packet) {
        --packets_;
        bytes_ -= std::min(bytes_, static_cast<size_t>(std::max(item.packet->size, 0)));
      }
      room_.notify_all();
    }
    take(item);
  }
}

void MoviePictureDecoder::take(Item& item) {
  Work& work = *work_;
  switch (item.kind) {
    case Item::Kind::Packet:
      if (!work.halted && !work.stale) decode(item.packet);
      av_packet_free(&item.packet);
      break;
    case Item::Kind::Restart:
      avcodec_flush_buffers(work.codec);
      work.dropHeld();
      work.generation = item.generation;
      work.skipUntil = item.skipUntil;
      work.nextPictureTime = std::max(item.skipUntil, 0.0);
      work.pictures = 0;
      work.handed = 0;
      work.stale = false;
      break;
    case Item::Kind::End:
      if (!work.halted && !work.stale) end();
      break;
  }
}

void MoviePictureDecoder::fail(const std::string& why) {
  work_->halted = true;
  if (reports_.failed) reports_.failed(why);
}

void MoviePictureDecoder::decode(const AVPacket* packet) {
  Work& work = *work_;
  if (!work.frame) {
    fail("out of memory");
    return;
  }
  const int sent = avcodec_send_packet(work.codec, packet);
  // A packet the decoder refuses is passed over; the movie fails only if no
  // picture at all comes out.
  if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF) return;
  for (;;) {
    if (avcodec_receive_frame(work.codec, work.frame) < 0) break;
    const bool going = takePicture();
    av_frame_unref(work.frame);
    if (!going) return;
  }
  showLateIfDue();
}

// What the decoder still holds comes out, then the end is told.
void MoviePictureDecoder::end() {
  Work& work = *work_;
  decode(nullptr);
  if (work.halted || work.stale) return;
  // The last picture is shown: late, or the one left by a seek past the end.
  if (work.holding() && (work.heldLate || work.handed == 0) && !handOverHeld()) return;
  if (work.pictures == 0 && work.skipUntil < 0) {
    fail("no picture could be decoded");
    return;
  }
  if (reports_.ended) reports_.ended(work.generation);
}

void MoviePictureDecoder::showLateIfDue() {
  Work& work = *work_;
  if (work.holding() && work.heldLate && !work.recentlyHanded()) handOverHeld();
}

bool MoviePictureDecoder::takePicture() {
  Work& work = *work_;
  AVFrame* frame = work.frame;
  if (frame->width <= 0 || frame->height <= 0 || frame->width > kMoviePictureMaxSide ||
      frame->height > kMoviePictureMaxSide) {
    fail("picture size " + std::to_string(frame->width) + "x" + std::to_string(frame->height) + " out of range");
    return false;
  }
  const double delay = s_moviePictureDelay.load();
  if (delay > 0) moviePictureDelay(delay, &work.decodeOwed);
  ++work.pictures;
  const int64_t stamp = frame->best_effort_timestamp;
  const double pts = stamp != AV_NOPTS_VALUE ? double(stamp) * work.timeBase - work.origin : work.nextPictureTime;
  const double duration = frame->pkt_duration > 0 ? double(frame->pkt_duration) * work.timeBase : work.frameDuration;
  work.nextPictureTime = pts + duration;
  const bool beforeTarget = pts + duration <= work.skipUntil;
  // Superseded by the time it would be converted: not converted.
  const bool late = pts + duration <= targets_.clock.load() + work.conversion;
  if (!beforeTarget && !late) {
    work.dropHeld();  // superseded, never converted
    return handOver(frame, pts, duration);
  }
  // Held instead of converted: the next picture is already due, and supersedes it.
  if (!work.held && !(work.held = av_frame_alloc())) {
    fail("out of memory");
    return false;
  }
  av_frame_unref(work.held);
  av_frame_move_ref(work.held, frame);
  work.heldLate = !beforeTarget;
  work.heldPts = pts;
  work.heldDuration = duration;
  return true;
}

bool MoviePictureDecoder::handOverHeld() {
  Work& work = *work_;
  const bool going = handOver(work.held, work.heldPts, work.heldDuration);
  work.dropHeld();
  return going;
}

bool MoviePictureDecoder::handOver(void* picture, double pts, double duration) {
  Work& work = *work_;
  const AVFrame* frame = static_cast<const AVFrame*>(picture);
  int width = 0, height = 0;
  moviePictureOutputSize(frame->width, frame->height, targets_.drawnWidth.load(), targets_.drawnHeight.load(),
                         targets_.keepAspect.load(), &width, &height);
  work.scaler = sws_getCachedContext(work.scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                     width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  VideoFrame converted;
  converted.rgba = work.scaler ? pictures_.takeBuffer(bytes) : nullptr;
  if (!converted.rgba) {
    fail(work.scaler ? "out of memory" : "no conversion for its pictures");
    return false;
  }
  const int64_t started = moviePictureNow();
  const double delay = s_movieConversionDelay.load();
  if (delay > 0) moviePictureDelay(delay, &work.conversionOwed);
  uint8_t* planes[4] = {converted.rgba.get(), nullptr, nullptr, nullptr};
  const int strides[4] = {width * 4, 0, 0, 0};
  sws_scale(work.scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
  const double took = double(moviePictureNow() - started) * 1e-9;
  work.conversion = work.conversion > 0 ? work.conversion * 0.75 + took * 0.25 : took;
  converted.width = width;
  converted.height = height;
  converted.pts = pts;
  converted.duration = duration;
  ++work.handed;
  work.lastHanded = moviePictureNow();
  if (pictures_.push(std::move(converted), 1, work.generation)) return true;
  // A seek or the player's end came meanwhile: nothing more of this generation.
  pictures_.recycle(std::move(converted.rgba), bytes);
  work.stale = true;
  return false;
}

}  // namespace ui
}  // namespace gx
