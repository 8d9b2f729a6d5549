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
std::atomic<bool> s_movieDropping{true};

// Larger pictures are refused (the decoder's own bound, checked again per picture).
constexpr int kMoviePictureMaxSide = 8192;
// Behind the clock with no key frame to go on from, a picture whose time has
// passed is shown anyway once the one shown has stood this long: the nearest
// picture there is beats one standing still.
constexpr double kMovieLongestStill = 0.1;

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

// Seconds taken by one more picture, into a running figure of the recent ones.
void moviePictureAverage(double* average, double seconds) {
  *average = *average > 0 ? *average * 0.75 + seconds * 0.25 : seconds;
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

void MoviePictureTargets::setClock(double seconds, bool running) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = seconds;
  running_ = running;
  setAt_ = std::chrono::steady_clock::now();
}

double MoviePictureTargets::clock() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!running_) return clock_;
  return clock_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - setAt_).count();
}

bool MoviePictureTargets::running() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_;
}

MoviePictureCounts MoviePictureTally::counts() const {
  MoviePictureCounts c;
  c.decoded = decoded.load();
  c.converted = converted.load();
  c.late = late.load();
  c.skipping = skipping.load();
  c.dropped = dropped.load();
  return c;
}

// What the picture thread owns of libavcodec and the converter.
struct MoviePictureDecoder::Work {
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  MoviePacketTimes times;
  uint64_t generation = 0;
  double skipUntil = -1;       // after a seek: what ends before this is not handed on
  double nextPictureTime = 0;  // where a picture without a time stamp goes
  long pictures = 0;           // decoded in this generation
  long handed = 0;             // handed on in this generation
  // Seconds a picture takes to decode, and to convert, lately; the decoding
  // time since the last picture came out, conversions left out.
  double decoding = 0;
  double conversion = 0;
  double decodingSpent = 0;
  int64_t decodingFrom = 0;
  // On the clock, when the picture handed on last is shown from (its time, or
  // the hand-over when that was later).
  double shownFrom = 0;
  double decodeOwed = 0;       // the test hooks' delays overslept
  double conversionOwed = 0;
  bool stale = false;          // the pictures moved to a newer generation: wait for the restart
  bool halted = false;         // failed: nothing more is decoded
  // The newest picture before a seek's target: shown when none after it comes
  // (a seek past the last picture).
  AVFrame* held = nullptr;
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
  }
  bool holding() const { return held && held->buf[0]; }
  // The time its picture would be ready by, for a packet decoded now: a decoder
  // that reorders pictures gives one out only after the ones it holds back.
  double readyBy(const MoviePictureTargets& targets) const {
    if (!targets.running()) return targets.clock();
    return targets.clock() + decoding * (1 + std::max(codec->has_b_frames, 0)) + conversion;
  }
};

void MoviePictureDecoder::setPictureDelay(double seconds) { s_moviePictureDelay.store(std::max(0.0, seconds)); }

void MoviePictureDecoder::setConversionDelay(double seconds) { s_movieConversionDelay.store(std::max(0.0, seconds)); }

void MoviePictureDecoder::setDropping(bool on) { s_movieDropping.store(on); }

bool MoviePictureDecoder::dropping() { return s_movieDropping.load(); }

MoviePictureDecoder::MoviePictureDecoder(Stream stream, VideoFrameQueue& pictures, const MoviePictureTargets& targets,
                                         MoviePictureTally& tally, Reports reports)
    : pictures_(pictures),
      targets_(targets),
      tally_(tally),
      reports_(std::move(reports)),
      packets_(stream.times, tally.dropped),
      work_(std::make_unique<Work>()) {
  work_->codec = stream.codec;
  work_->times = stream.times;
  work_->frame = av_frame_alloc();
  thread_ = std::thread([this] { run(); });
}

MoviePictureDecoder::~MoviePictureDecoder() {
  packets_.stop();
  if (thread_.joinable()) thread_.join();
}

void MoviePictureDecoder::run() {
  MoviePacketQueue::Item item;
  while (packets_.take(&item)) {
    take(item);
    av_packet_free(&item.packet);
  }
}

void MoviePictureDecoder::take(MoviePacketQueue::Item& item) {
  Work& work = *work_;
  switch (item.kind) {
    case MoviePacketQueue::Item::Kind::Packet:
      if (!work.halted && !work.stale && prepare(item)) decode(item.packet);
      break;
    case MoviePacketQueue::Item::Kind::Restart:
      avcodec_flush_buffers(work.codec);
      work.dropHeld();
      work.shownFrom = targets_.clock();
      work.generation = item.generation;
      work.skipUntil = item.skipUntil;
      work.nextPictureTime = std::max(item.skipUntil, 0.0);
      work.pictures = 0;
      work.handed = 0;
      work.stale = false;
      break;
    case MoviePacketQueue::Item::Kind::End:
      if (!work.halted && !work.stale) end();
      break;
  }
}

// Behind the clock: a key frame waiting that starts by the time this packet's
// picture would be ready supersedes everything before it. Without one a late
// packet is decoded only if it holds a reference frame, so the nearest picture
// there is can still be shown; once the movie's packets are all read and all
// late, what is left goes and the end comes on time.
bool MoviePictureDecoder::prepare(const MoviePacketQueue::Item& item) {
  Work& work = *work_;
  // What the decoder holds depends on packets let go.
  if (item.afterGap) avcodec_flush_buffers(work.codec);
  if (!s_movieDropping.load()) return true;
  const double by = work.readyBy(targets_);
  const bool late = work.times.end(item.packet) <= by;
  if (late && (packets_.skipToKey(by) || (targets_.running() && packets_.skipToEnd(by)))) {
    tally_.dropped.fetch_add(1);
    return false;
  }
  work.codec->skip_frame = late ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
  if (late) tally_.skipping.fetch_add(1);
  return true;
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
  work.decodingFrom = moviePictureNow();
  const int sent = avcodec_send_packet(work.codec, packet);
  // A packet the decoder refuses is passed over; the movie fails only if no
  // picture at all comes out.
  if (sent >= 0 || sent == AVERROR(EAGAIN) || sent == AVERROR_EOF) {
    for (;;) {
      if (avcodec_receive_frame(work.codec, work.frame) < 0) break;
      const bool going = takePicture();
      av_frame_unref(work.frame);
      if (!going) return;
    }
  }
  work.decodingSpent += double(moviePictureNow() - work.decodingFrom) * 1e-9;
}

// What the decoder still holds comes out, then the end is told.
void MoviePictureDecoder::end() {
  Work& work = *work_;
  decode(nullptr);
  if (work.halted || work.stale) return;
  // A seek past the last picture shows the last picture.
  if (work.holding()) {
    const bool going = handOver(work.held, work.heldPts, work.heldDuration);
    work.dropHeld();
    if (!going) return;
  }
  if (work.pictures == 0 && work.skipUntil < 0) {
    fail("no picture could be decoded");
    return;
  }
  if (reports_.ended) reports_.ended(work.generation);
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
  const int64_t now = moviePictureNow();
  moviePictureAverage(&work.decoding, work.decodingSpent + double(now - work.decodingFrom) * 1e-9);
  work.decodingSpent = 0;
  ++work.pictures;
  tally_.decoded.fetch_add(1);
  const int64_t stamp = frame->best_effort_timestamp;
  const double pts = stamp != AV_NOPTS_VALUE ? double(stamp) * work.times.timeBase - work.times.origin
                                             : work.nextPictureTime;
  const double duration =
      frame->pkt_duration > 0 ? double(frame->pkt_duration) * work.times.timeBase : work.times.frameDuration;
  work.nextPictureTime = pts + duration;
  bool going = true;
  if (pts + duration <= work.skipUntil) {
    // Before a seek's target: kept in case nothing after it comes.
    if (!work.held && !(work.held = av_frame_alloc())) {
      fail("out of memory");
      return false;
    }
    av_frame_unref(work.held);
    av_frame_move_ref(work.held, frame);
    work.heldPts = pts;
    work.heldDuration = duration;
  } else {
    // One of the seek's time or later came: the one before it is never shown.
    work.dropHeld();
    const double clock = targets_.clock();
    const bool running = targets_.running();
    // Superseded by the time it would be converted: never converted, unless the
    // picture shown has stood too long (no newer one comes in time).
    const bool superseded = pts + duration <= clock + (running ? work.conversion : 0);
    if (superseded && !(running && clock - work.shownFrom >= kMovieLongestStill)) {
      tally_.late.fetch_add(1);
    } else {
      going = handOver(frame, pts, duration);
      if (going) work.shownFrom = std::max(pts, clock);
    }
  }
  work.decodingFrom = moviePictureNow();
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
  moviePictureAverage(&work.conversion, double(moviePictureNow() - started) * 1e-9);
  converted.width = width;
  converted.height = height;
  converted.pts = pts;
  converted.duration = duration;
  ++work.handed;
  tally_.converted.fetch_add(1);
  if (pictures_.push(std::move(converted), 1, work.generation)) return true;
  // A seek or the player's end came meanwhile: nothing more of this generation.
  pictures_.recycle(std::move(converted.rgba), bytes);
  work.stale = true;
  return false;
}

}  // namespace ui
}  // namespace gx
