#include "ui/platform/MovieDecoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "ui/platform/VideoFrameQueue.h"

namespace gx {
namespace ui {

namespace {

std::atomic<int> s_movieDecoderThreads{2};
std::atomic<double> s_movieDecoderTimeout{10.0};
std::atomic<double> s_movieDecoderPictureDelay{0};

// Read ahead of the pictures shown, so the sound can run well ahead of the ear
// (its queue and the device's hold 1.6 s): compressed video waits in packets, up
// to two seconds of them within these bounds.
constexpr double kMovieVideoSecondsAhead = 2;
constexpr size_t kMovieVideoPacketsAhead = 512;
constexpr size_t kMovieVideoBytesAhead = size_t{64} << 20;
// While decoding is behind, at least this often a late picture is shown.
constexpr int64_t kMovieLatePictureGap = 100'000'000;
// Nothing could move on: the next look after this long (or a seek, or the end).
constexpr auto kMovieDecoderIdle = std::chrono::milliseconds(5);

std::string movieDecoderError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, text, sizeof text);
  return text;
}

int64_t movieDecoderNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// libavformat and libavcodec report through their own log: only errors reach it.
void quietMovieLibraries() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

// The size a picture is converted to: its own, or smaller to fit the drawn size.
void movieDecoderOutputSize(int width, int height, int drawnWidth, int drawnHeight, bool keepAspect, int* outWidth,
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

// What the decoding thread owns of libavformat, libavcodec and the converters.
struct MovieDecoder::Work {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  int videoIndex = -1;
  int soundIndex = -1;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  int soundRate = 0;
  int soundChannels = 0;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  double origin = 0;            // the movie's start, in seconds
  double frameDuration = 1.0 / 30;
  double nextPictureTime = 0;   // where a picture without a time stamp goes
  double nextSoundTime = 0;
  double skipUntil = -1;        // after a seek: what ends before this is not handed on
  uint64_t generation = 0;
  long pictures = 0;            // decoded in this generation
  long handed = 0;              // handed on in this generation
  int64_t lastHanded = 0;       // steady-clock nanoseconds
  std::deque<AVPacket*> videoPackets;  // read, not decoded yet
  size_t videoBytes = 0;
  std::deque<SoundChunk> soundWaiting;  // decoded, waiting for room in the queue
  bool atEnd = false;            // the last packet was read
  bool finished = false;         // the end was told; waits for a seek
  // The newest picture not handed on: past on the clock (shown unless a newer
  // one is decoded at once) or before a seek's target (shown at the end only).
  AVFrame* held = nullptr;
  bool heldLate = false;
  double heldPts = 0;
  double heldDuration = 0;

  ~Work() {
    dropPackets();
    av_frame_free(&held);
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&sound);
    avformat_close_input(&format);
  }
  void dropPackets() {
    for (AVPacket*& p : videoPackets) av_packet_free(&p);
    videoPackets.clear();
    videoBytes = 0;
  }
  void dropHeld() {
    if (held) av_frame_unref(held);
    heldLate = false;
  }
  bool holding() const { return held && held->buf[0]; }
  double seconds(int64_t timestamp, int index) const {
    return double(timestamp) * av_q2d(format->streams[index]->time_base) - origin;
  }
};

MovieDecoder::MovieDecoder(Settings settings, VideoFrameQueue& pictures, SoundChunkQueue& sound)
    : settings_(std::move(settings)), pictures_(pictures), sound_(sound) {
  quietMovieLibraries();
  soundWanted_.store(settings_.wantSound);
  drawnWidth_.store(settings_.maxWidth);
  drawnHeight_.store(settings_.maxHeight);
  thread_ = std::thread([this] { run(); });
}

MovieDecoder::~MovieDecoder() {
  stop_.store(true);
  pictures_.close();
  sound_.close();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wake_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
}

void MovieDecoder::setThreadCount(int count) { s_movieDecoderThreads.store(std::max(0, count)); }

void MovieDecoder::setTimeout(double seconds) { s_movieDecoderTimeout.store(seconds > 0 ? seconds : 10.0); }

void MovieDecoder::setPictureDelay(double seconds) { s_movieDecoderPictureDelay.store(std::max(0.0, seconds)); }

void MovieDecoder::seek(double seconds, uint64_t generation) {
  std::lock_guard<std::mutex> lock(mutex_);
  seekPending_ = true;
  seekTarget_ = seconds;
  seekGeneration_ = generation;
  wake_.notify_all();
}

void MovieDecoder::setDrawnSize(int width, int height, bool keepAspect) {
  drawnWidth_.store(width);
  drawnHeight_.store(height);
  keepAspect_.store(keepAspect);
}

bool MovieDecoder::opened(Info* info) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (opened_ && info) *info = info_;
  return opened_;
}

bool MovieDecoder::failed(std::string* why) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!failure_.empty() && why) *why = failure_;
  return !failure_.empty();
}

bool MovieDecoder::ended(uint64_t generation) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ended_ && endedGeneration_ == generation;
}

void MovieDecoder::fail(const std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (failure_.empty()) failure_ = why;
}

void MovieDecoder::armDeadline(bool on) {
  deadline_.store(on ? movieDecoderNow() + static_cast<int64_t>(s_movieDecoderTimeout.load() * 1e9) : 0);
}

int MovieDecoder::interrupted(void* self) {
  auto* decoder = static_cast<MovieDecoder*>(self);
  if (decoder->stop_.load()) return 1;
  const int64_t deadline = decoder->deadline_.load();
  if (deadline == 0 || movieDecoderNow() <= deadline) return 0;
  decoder->timedOut_.store(true);
  return 1;
}

bool MovieDecoder::open(Work& work) {
  work.format = avformat_alloc_context();
  if (!work.format) {
    fail("out of memory");
    return false;
  }
  work.format->interrupt_callback.callback = &MovieDecoder::interrupted;
  work.format->interrupt_callback.opaque = this;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", settings_.address.protocolWhitelist.c_str(), 0);
  if (settings_.address.network) {
    av_dict_set(&options, "tls_verify", "1", 0);
    if (!settings_.caFile.empty()) av_dict_set(&options, "ca_file", settings_.caFile.c_str(), 0);
  }
  armDeadline(true);
  int result = avformat_open_input(&work.format, settings_.address.url.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (result >= 0) {
    // The probing decoders use as many threads as the playing ones.
    std::vector<AVDictionary*> probing(work.format->nb_streams, nullptr);
    const std::string threads = std::to_string(s_movieDecoderThreads.load());
    for (AVDictionary*& d : probing) av_dict_set(&d, "threads", threads.c_str(), 0);
    result = avformat_find_stream_info(work.format, probing.empty() ? nullptr : probing.data());
    for (AVDictionary*& d : probing) av_dict_free(&d);
  }
  armDeadline(false);
  if (stop_.load()) return false;
  if (result < 0) {
    fail(timedOut_.load() ? "timed out" : movieDecoderError(result));
    return false;
  }

  const AVCodec* videoCodec = nullptr;
  work.videoIndex = av_find_best_stream(work.format, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
  if (work.videoIndex < 0 || !videoCodec) {
    fail(work.videoIndex == AVERROR_DECODER_NOT_FOUND ? "no decoder for its video" : "no video stream");
    return false;
  }
  AVStream* videoStream = work.format->streams[work.videoIndex];
  const AVCodecParameters* videoParameters = videoStream->codecpar;
  if (videoParameters->width <= 0 || videoParameters->height <= 0 || videoParameters->width > kMaxSide ||
      videoParameters->height > kMaxSide) {
    fail("picture size " + std::to_string(videoParameters->width) + "x" + std::to_string(videoParameters->height) +
         " out of range");
    return false;
  }
  work.video = avcodec_alloc_context3(videoCodec);
  if (!work.video || avcodec_parameters_to_context(work.video, videoParameters) < 0) {
    fail("out of memory");
    return false;
  }
  work.video->thread_count = s_movieDecoderThreads.load();
  work.video->max_pixels = int64_t{kMaxSide} * kMaxSide;
  if ((result = avcodec_open2(work.video, videoCodec, nullptr)) < 0) {
    fail("video decoder: " + movieDecoderError(result));
    return false;
  }
  const AVRational rate = videoStream->avg_frame_rate.num > 0 ? videoStream->avg_frame_rate : videoStream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0 && av_q2d(rate) > 1 && av_q2d(rate) < 1000) work.frameDuration = 1.0 / av_q2d(rate);
  work.origin = work.format->start_time != AV_NOPTS_VALUE ? double(work.format->start_time) / AV_TIME_BASE : 0;

  if (soundWanted_.load()) {
    const AVCodec* soundCodec = nullptr;
    work.soundIndex = av_find_best_stream(work.format, AVMEDIA_TYPE_AUDIO, -1, work.videoIndex, &soundCodec, 0);
    // A movie whose sound cannot be decoded still plays its pictures.
    if (work.soundIndex >= 0 && soundCodec) {
      work.sound = avcodec_alloc_context3(soundCodec);
      const AVCodecParameters* soundParameters = work.format->streams[work.soundIndex]->codecpar;
      if (!work.sound || avcodec_parameters_to_context(work.sound, soundParameters) < 0 ||
          avcodec_open2(work.sound, soundCodec, nullptr) < 0 || work.sound->sample_rate <= 0 ||
          work.sound->ch_layout.nb_channels <= 0) {
        avcodec_free_context(&work.sound);
        work.soundIndex = -1;
      }
    } else {
      work.soundIndex = -1;
    }
  }
  if (work.sound) {
    const int inRate = work.sound->sample_rate;
    work.soundRate = inRate >= 8000 && inRate <= 192000 ? inRate : 48000;
    work.soundChannels = std::min(work.sound->ch_layout.nb_channels, 2);
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, work.soundChannels);
    if (swr_alloc_set_opts2(&work.resampler, &outLayout, AV_SAMPLE_FMT_S16, work.soundRate, &work.sound->ch_layout,
                            work.sound->sample_fmt, inRate, 0, nullptr) < 0 ||
        swr_init(work.resampler) < 0) {
      swr_free(&work.resampler);
      avcodec_free_context(&work.sound);
      work.soundIndex = -1;
    }
  }
  // Only the two chosen streams are read.
  for (unsigned i = 0; i < work.format->nb_streams; ++i) {
    if (int(i) != work.videoIndex && int(i) != work.soundIndex) work.format->streams[i]->discard = AVDISCARD_ALL;
  }
  work.packet = av_packet_alloc();
  work.frame = av_frame_alloc();
  if (!work.packet || !work.frame) {
    fail("out of memory");
    return false;
  }

  std::lock_guard<std::mutex> lock(mutex_);
  opened_ = true;
  info_.width = videoParameters->width;
  info_.height = videoParameters->height;
  info_.duration = work.format->duration != AV_NOPTS_VALUE && work.format->duration > 0
                       ? double(work.format->duration) / AV_TIME_BASE
                       : 0;
  info_.hasSound = work.sound != nullptr;
  info_.rate = work.soundRate;
  info_.channels = work.soundChannels;
  return true;
}

void MovieDecoder::run() {
  Work work;
  if (!open(work)) return;
  while (!stop_.load()) {
    bool seekNow = false;
    double target = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (seekPending_) {
        seekNow = true;
        target = seekTarget_;
        work.generation = seekGeneration_;
        seekPending_ = false;
        ended_ = false;
      }
    }
    if (seekNow) {
      seekTo(work, target);
      continue;
    }
    const bool moved = step(work);
    if (failed(nullptr)) return;
    if (moved) continue;
    if (!work.finished && !work.videoPackets.empty()) {
      // Woken by the main thread taking a picture, not at the next look.
      pictures_.waitForRoom(1, kMovieDecoderIdle);
      continue;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (work.finished) {
      wake_.wait(lock, [this] { return stop_.load() || seekPending_; });
    } else {
      wake_.wait_for(lock, kMovieDecoderIdle, [this] { return stop_.load() || seekPending_; });
    }
  }
}

// Sound waiting for room goes first, then the pictures there is room for, then
// the next packet unless enough waits already.
bool MovieDecoder::step(Work& work) {
  if (work.finished) return false;
  bool moved = offerSound(work);
  while (!work.videoPackets.empty() && pictures_.hasRoom(1) && !stop_.load()) {
    AVPacket* packet = work.videoPackets.front();
    work.videoPackets.pop_front();
    work.videoBytes -= static_cast<size_t>(std::max(packet->size, 0));
    const bool going = decodeVideo(work, packet);
    av_packet_free(&packet);
    moved = true;
    if (!going) return true;
  }
  if (stop_.load() || !work.soundWaiting.empty()) return moved;
  if (!work.atEnd) {
    const size_t packetsAhead =
        std::min(kMovieVideoPacketsAhead, static_cast<size_t>(kMovieVideoSecondsAhead / work.frameDuration) + 1);
    if (work.videoPackets.size() >= packetsAhead || work.videoBytes >= kMovieVideoBytesAhead) return moved;
    return readPacket(work) || moved;
  }
  if (work.videoPackets.empty()) finish(work);
  return moved;
}

bool MovieDecoder::readPacket(Work& work) {
  armDeadline(true);
  const int result = av_read_frame(work.format, work.packet);
  armDeadline(false);
  if (stop_.load()) return false;
  if (result == AVERROR_EOF || (result < 0 && work.format->pb && avio_feof(work.format->pb))) {
    work.atEnd = true;
    return true;
  }
  if (result < 0) {
    fail(timedOut_.load() ? "timed out" : movieDecoderError(result));
    return false;
  }
  if (work.packet->stream_index == work.videoIndex) {
    AVPacket* kept = av_packet_alloc();
    if (!kept) {
      fail("out of memory");
      av_packet_unref(work.packet);
      return false;
    }
    av_packet_move_ref(kept, work.packet);
    work.videoBytes += static_cast<size_t>(std::max(kept->size, 0));
    work.videoPackets.push_back(kept);
  } else if (work.packet->stream_index == work.soundIndex && soundWanted_.load()) {
    decodeSound(work, work.packet);
  }
  av_packet_unref(work.packet);
  return true;
}

// What the decoders still hold comes out, then the end is told.
void MovieDecoder::finish(Work& work) {
  if (!decodeVideo(work, nullptr)) return;
  if (work.sound && soundWanted_.load()) decodeSound(work, nullptr);
  offerSound(work);
  // The last picture is shown: late, or the one left by a seek past the end.
  if (work.holding() && (work.heldLate || work.handed == 0) && !handOverHeld(work)) return;
  if (!work.soundWaiting.empty()) return;  // the rest of the sound first, at a later step
  if (work.pictures == 0 && work.skipUntil < 0) {
    fail("no picture could be decoded");
    stop_.store(true);
    return;
  }
  work.finished = true;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!seekPending_) {
    ended_ = true;
    endedGeneration_ = work.generation;
  }
}

void MovieDecoder::seekTo(Work& work, double seconds) {
  AVStream* stream = work.format->streams[work.videoIndex];
  const int64_t timestamp = static_cast<int64_t>((seconds + work.origin) / av_q2d(stream->time_base));
  armDeadline(true);
  // Where the movie cannot seek, decoding goes on and what comes before the
  // target is passed over.
  av_seek_frame(work.format, work.videoIndex, timestamp, AVSEEK_FLAG_BACKWARD);
  armDeadline(false);
  avcodec_flush_buffers(work.video);
  if (work.sound) {
    avcodec_flush_buffers(work.sound);
    swr_init(work.resampler);
  }
  work.dropPackets();
  work.dropHeld();
  work.soundWaiting.clear();
  work.atEnd = false;
  work.finished = false;
  work.skipUntil = seconds;
  work.pictures = 0;
  work.handed = 0;
  work.nextPictureTime = seconds;
  work.nextSoundTime = seconds;
}

bool MovieDecoder::decodeVideo(Work& work, const void* packet) {
  const int sent = avcodec_send_packet(work.video, static_cast<const AVPacket*>(packet));
  // A packet the decoder refuses is passed over; the movie fails only if no
  // picture at all comes out.
  if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF) return true;
  for (;;) {
    const int received = avcodec_receive_frame(work.video, work.frame);
    if (received < 0) break;
    const bool going = takePicture(work);
    av_frame_unref(work.frame);
    if (!going) return false;
  }
  // A late picture held is shown unless the next packet's picture is due too
  // and one was shown a moment ago: catching up skips, falling behind shows fewer.
  if (work.holding() && work.heldLate && !(nextPictureDue(work) && recentlyHanded(work))) return handOverHeld(work);
  return true;
}

bool MovieDecoder::nextPictureDue(const Work& work) const {
  if (work.videoPackets.empty()) return false;
  const AVPacket* next = work.videoPackets.front();
  const int64_t stamp = next->pts != AV_NOPTS_VALUE ? next->pts : next->dts;
  return stamp != AV_NOPTS_VALUE && work.seconds(stamp, work.videoIndex) <= clock_.load();
}

bool MovieDecoder::recentlyHanded(const Work& work) const {
  return work.lastHanded != 0 && movieDecoderNow() - work.lastHanded < kMovieLatePictureGap;
}

bool MovieDecoder::takePicture(Work& work) {
  AVFrame* frame = work.frame;
  if (frame->width <= 0 || frame->height <= 0 || frame->width > kMaxSide || frame->height > kMaxSide) {
    fail("picture size " + std::to_string(frame->width) + "x" + std::to_string(frame->height) + " out of range");
    stop_.store(true);
    return false;
  }
  const double delay = s_movieDecoderPictureDelay.load();
  if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
  ++work.pictures;
  const int64_t stamp = frame->best_effort_timestamp;
  const double pts = stamp != AV_NOPTS_VALUE ? work.seconds(stamp, work.videoIndex) : work.nextPictureTime;
  const double duration = frame->pkt_duration > 0
                              ? double(frame->pkt_duration) * av_q2d(work.format->streams[work.videoIndex]->time_base)
                              : work.frameDuration;
  work.nextPictureTime = pts + duration;
  const bool beforeTarget = pts + duration <= work.skipUntil;
  const bool late = pts + duration <= clock_.load();
  if (!beforeTarget && !late) {
    work.dropHeld();  // superseded, never converted
    return handOverPicture(work, frame, pts, duration);
  }
  // Held instead of converted: a newer picture may supersede it.
  if (!work.held && !(work.held = av_frame_alloc())) {
    fail("out of memory");
    stop_.store(true);
    return false;
  }
  av_frame_unref(work.held);
  av_frame_move_ref(work.held, frame);
  work.heldLate = !beforeTarget;
  work.heldPts = pts;
  work.heldDuration = duration;
  return true;
}

bool MovieDecoder::handOverHeld(Work& work) {
  const bool going = handOverPicture(work, work.held, work.heldPts, work.heldDuration);
  work.dropHeld();
  return going;
}

bool MovieDecoder::handOverPicture(Work& work, void* picture, double pts, double duration) {
  const AVFrame* frame = static_cast<const AVFrame*>(picture);
  int width = 0, height = 0;
  movieDecoderOutputSize(frame->width, frame->height, drawnWidth_.load(), drawnHeight_.load(), keepAspect_.load(),
                         &width, &height);
  work.scaler = sws_getCachedContext(work.scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                     width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  VideoFrame converted;
  converted.rgba = work.scaler ? pictures_.takeBuffer(bytes) : nullptr;
  if (!converted.rgba) {
    fail(work.scaler ? "out of memory" : "no conversion for its pictures");
    stop_.store(true);
    return false;
  }
  uint8_t* planes[4] = {converted.rgba.get(), nullptr, nullptr, nullptr};
  const int strides[4] = {width * 4, 0, 0, 0};
  sws_scale(work.scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
  converted.width = width;
  converted.height = height;
  converted.pts = pts;
  converted.duration = duration;
  ++work.handed;
  work.lastHanded = movieDecoderNow();
  if (pictures_.push(std::move(converted), 1, work.generation)) return true;
  pictures_.recycle(std::move(converted.rgba), bytes);
  return false;
}

void MovieDecoder::decodeSound(Work& work, const void* packet) {
  const int sent = avcodec_send_packet(work.sound, static_cast<const AVPacket*>(packet));
  if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF) return;
  while (avcodec_receive_frame(work.sound, work.frame) >= 0) {
    AVFrame* frame = work.frame;
    const int64_t stamp = frame->best_effort_timestamp;
    SoundChunk chunk;
    chunk.pts = stamp != AV_NOPTS_VALUE ? work.seconds(stamp, work.soundIndex) : work.nextSoundTime;
    chunk.rate = work.soundRate;
    chunk.channels = work.soundChannels;
    const int capacity = swr_get_out_samples(work.resampler, frame->nb_samples);
    if (capacity > 0) {
      chunk.samples.resize(static_cast<size_t>(capacity) * chunk.channels);
      uint8_t* out = reinterpret_cast<uint8_t*>(chunk.samples.data());
      const int made = swr_convert(work.resampler, &out, capacity, const_cast<const uint8_t**>(frame->extended_data),
                                   frame->nb_samples);
      chunk.samples.resize(static_cast<size_t>(std::max(made, 0)) * chunk.channels);
      work.nextSoundTime = chunk.end();
      if (!chunk.samples.empty() && chunk.end() > work.skipUntil) work.soundWaiting.push_back(std::move(chunk));
    }
    av_frame_unref(frame);
  }
}

// True when some sound went into the queue.
bool MovieDecoder::offerSound(Work& work) {
  bool moved = false;
  while (!work.soundWaiting.empty()) {
    SoundChunk& chunk = work.soundWaiting.front();
    const size_t weight = static_cast<size_t>(std::ceil(chunk.duration() * 1000));
    if (sound_.offer(chunk, weight, work.generation) == SoundChunkQueue::Offer::Full) break;
    work.soundWaiting.pop_front();  // taken, or refused by a newer generation or a closed queue
    moved = true;
  }
  return moved;
}

}  // namespace ui
}  // namespace gx
