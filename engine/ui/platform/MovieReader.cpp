#include "ui/platform/MovieReader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "ui/platform/MovieHops.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx {
namespace ui {

namespace {

std::atomic<int> s_movieReaderThreads{2};
std::atomic<double> s_movieReaderTimeout{10.0};

// The containers a movie may come in: files of the common movie formats, and
// HLS with the formats of its segments. Of these only HLS opens inputs of its
// own, all through the hops (the demuxer it reads a segment with opens none);
// lists of other files (concat) and their like are no movies.
constexpr char kMovieContainers[] = "mov,matroska,avi,mpegts,mpeg,flv,ogg,asf,hls,aac,mp3,ac3,eac3";

// How far apart a file may keep sound and pictures of the same time: reading
// this far past a time without sound for it means there is none there.
constexpr double kMovieSoundInterleave = 1.0;
constexpr double kMovieNothingRead = -std::numeric_limits<double>::infinity();
// The sound wants more while its queue has room for this many milliseconds.
constexpr size_t kMovieSoundWanted = 100;
// Nothing could move on: the next look after this long (or a seek, or the end).
constexpr auto kMovieReaderIdle = std::chrono::milliseconds(5);

std::string movieReaderError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, text, sizeof text);
  return text;
}

int64_t movieReaderNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// libavformat and libavcodec report through their own log: only errors reach it,
// every address in them by scheme and host.
void quietMovieLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    av_log_set_level(AV_LOG_ERROR);
    installMovieLibraryLog();
  });
}

}  // namespace

// What the reading thread owns of libavformat, the sound's libavcodec and the
// resampler, and the picture thread it feeds.
struct MovieReader::Work {
  explicit Work(MovieReader& r) : reader(r) {}
  MovieReader& reader;
  std::unique_ptr<MovieHops> hops;  // checks and counts every input; outlives them
  AVIOContext* input = nullptr;     // the movie's own, opened by the hops
  AVFormatContext* format = nullptr;
  AVCodecContext* sound = nullptr;
  int videoIndex = -1;
  int soundIndex = -1;
  SwrContext* resampler = nullptr;
  int soundRate = 0;
  int soundChannels = 0;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  double origin = 0;            // the movie's start, in seconds
  MoviePacketTimes videoTimes;
  double readTo = kMovieNothingRead;     // the latest time read in the generation
  double soundReadTo = kMovieNothingRead;  // the latest sound read in it
  double picturesEnd = kMovieNothingRead;  // where its last picture read ends
  double nextSoundTime = 0;     // where sound without a time stamp goes
  double skipUntil = -1;        // after a seek: sound that ends before this is not handed on
  uint64_t generation = 0;
  std::deque<SoundChunk> soundWaiting;  // decoded, waiting for room in the queue
  bool atEnd = false;           // the last packet was read
  bool finished = false;        // the end was told; waits for a seek
  // Declared last: its thread ends before the rest goes.
  std::unique_ptr<MoviePictureDecoder> pictures;

  ~Work() {
    pictures.reset();
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&sound);
    avformat_close_input(&format);
    if (hops) hops->closeFirst(&input);
  }
  double seconds(int64_t timestamp, int index) const {
    return double(timestamp) * av_q2d(format->streams[index]->time_base) - origin;
  }
};

MovieReader::MovieReader(Settings settings, std::shared_ptr<VideoFrameQueue> pictures,
                         std::shared_ptr<SoundChunkQueue> sound)
    : settings_(std::move(settings)), pictures_(std::move(pictures)), sound_(std::move(sound)) {
  quietMovieLibraries();
  readTo_ = kMovieNothingRead;
  soundWanted_.store(settings_.wantSound);
  targets_.drawnWidth.store(settings_.maxWidth);
  targets_.drawnHeight.store(settings_.maxHeight);
}

void MovieReader::stop() {
  stop_.store(true);
  pictures_->close();
  sound_->close();
  std::lock_guard<std::mutex> lock(mutex_);
  wake_.notify_all();
}

void MovieReader::setThreadCount(int count) { s_movieReaderThreads.store(std::max(0, count)); }

void MovieReader::setTimeout(double seconds) { s_movieReaderTimeout.store(seconds > 0 ? seconds : 10.0); }

void MovieReader::seek(double seconds, uint64_t generation) {
  std::lock_guard<std::mutex> lock(mutex_);
  seekPending_ = true;
  seekTarget_ = seconds;
  seekGeneration_ = generation;
  wake_.notify_all();
}

void MovieReader::setDrawnSize(int width, int height, bool keepAspect) {
  targets_.drawnWidth.store(width);
  targets_.drawnHeight.store(height);
  targets_.keepAspect.store(keepAspect);
}

bool MovieReader::opened(Info* info) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (opened_ && info) *info = info_;
  return opened_;
}

bool MovieReader::failed(std::string* why) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!failure_.empty() && why) *why = failure_;
  return !failure_.empty();
}

bool MovieReader::ended(uint64_t generation, double* picturesEnd) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const bool over =
      readGeneration_ == generation && soundEnded_ && picturesEnded_ && picturesEndedGeneration_ == generation;
  if (over && picturesEnd) *picturesEnd = picturesEnd_;
  return over;
}

bool MovieReader::soundMayCome(uint64_t generation, double seconds) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!hasSound_ || !soundWanted_.load()) return false;
  if (readGeneration_ != generation) return true;  // the seek is on its way
  return !soundEnded_ && readTo_ < seconds + kMovieSoundInterleave;
}

void MovieReader::fail(const std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (failure_.empty()) failure_ = why;
}

void MovieReader::armDeadline(bool on) {
  deadline_.store(on ? movieReaderNow() + static_cast<int64_t>(s_movieReaderTimeout.load() * 1e9) : 0);
}

std::string MovieReader::whyNotRead(const Work& work, int result) {
  const std::string container = takeRefusedMovieContainer();
  if (work.hops && !work.hops->failure().empty()) return work.hops->failure();
  if (timedOut_.load()) return "timed out";
  if (!container.empty()) return "its container (" + container + ") is not one the player plays";
  if (work.hops && !work.hops->refusal().empty()) return work.hops->refusal();
  return movieReaderError(result);
}

// Asked before every open and read, on the reading thread: the end was asked,
// the movie must end, or the deadline passed.
int MovieReader::interrupted(void* opaque) {
  const Work& work = *static_cast<const Work*>(opaque);
  MovieReader& reader = work.reader;
  if (reader.stop_.load()) return 1;
  if (work.hops && !work.hops->failure().empty()) return 1;
  const int64_t deadline = reader.deadline_.load();
  if (deadline == 0 || movieReaderNow() <= deadline) return 0;
  reader.timedOut_.store(true);
  return 1;
}

bool MovieReader::open(Work& work) {
  work.format = avformat_alloc_context();
  if (!work.format) {
    fail("out of memory");
    return false;
  }
  work.format->interrupt_callback.callback = &MovieReader::interrupted;
  work.format->interrupt_callback.opaque = &work;
  work.hops = std::make_unique<MovieHops>(settings_.caFile, settings_.address.network);
  work.hops->install(work.format);
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", settings_.address.protocolWhitelist.c_str(), 0);
  av_dict_set(&options, "format_whitelist", kMovieContainers, 0);
  // A playlist asks for each of its parts afresh, so every one goes through the hops.
  av_dict_set(&options, "http_persistent", "0", 0);
  armDeadline(true);
  takeRefusedMovieContainer();
  // The movie's own input goes through the hops like every other (the hops
  // verify TLS themselves); the demuxer reads it as the caller's.
  int result = av_opt_set_dict(work.format, &options);
  if (result >= 0) result = work.hops->openFirst(work.format, settings_.address.url, &work.input);
  if (result >= 0) {
    work.format->pb = work.input;
    result = avformat_open_input(&work.format, settings_.address.url.c_str(), nullptr, &options);
  }
  av_dict_free(&options);
  if (result >= 0) {
    // The probing decoders use as many threads as the playing ones.
    std::vector<AVDictionary*> probing(work.format->nb_streams, nullptr);
    const std::string threads = std::to_string(s_movieReaderThreads.load());
    for (AVDictionary*& d : probing) av_dict_set(&d, "threads", threads.c_str(), 0);
    result = avformat_find_stream_info(work.format, probing.empty() ? nullptr : probing.data());
    for (AVDictionary*& d : probing) av_dict_free(&d);
  }
  armDeadline(false);
  if (stop_.load()) return false;
  if (result < 0 || !work.hops->failure().empty()) {
    fail(whyNotRead(work, result));
    return false;
  }
  const AVCodec* videoCodec = nullptr;
  work.videoIndex = av_find_best_stream(work.format, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
  if (work.videoIndex < 0 || !videoCodec) {
    // A playlist whose parts were refused opens without them.
    const std::string& refused = work.hops->refusal();
    fail(!refused.empty()                                 ? refused
         : work.videoIndex == AVERROR_DECODER_NOT_FOUND ? "no decoder for its video"
                                                          : "no video stream");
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
  work.origin = work.format->start_time != AV_NOPTS_VALUE ? double(work.format->start_time) / AV_TIME_BASE : 0;
  if (!openPictures(work, videoCodec)) return false;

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

  work.hops->opened();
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
  hasSound_ = info_.hasSound;
  return true;
}

bool MovieReader::openPictures(Work& work, const void* codec) {
  const AVCodec* videoCodec = static_cast<const AVCodec*>(codec);
  AVStream* videoStream = work.format->streams[work.videoIndex];
  MoviePictureDecoder::Stream stream;
  stream.codec = avcodec_alloc_context3(videoCodec);
  if (!stream.codec || avcodec_parameters_to_context(stream.codec, videoStream->codecpar) < 0) {
    avcodec_free_context(&stream.codec);
    fail("out of memory");
    return false;
  }
  stream.codec->thread_count = s_movieReaderThreads.load();
  stream.codec->max_pixels = int64_t{kMaxSide} * kMaxSide;
  const int result = avcodec_open2(stream.codec, videoCodec, nullptr);
  if (result < 0) {
    avcodec_free_context(&stream.codec);
    fail("video decoder: " + movieReaderError(result));
    return false;
  }
  const AVRational rate = videoStream->avg_frame_rate.num > 0 ? videoStream->avg_frame_rate : videoStream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0 && av_q2d(rate) > 1 && av_q2d(rate) < 1000) {
    stream.times.frameDuration = 1.0 / av_q2d(rate);
  }
  stream.times.timeBase = av_q2d(videoStream->time_base);
  stream.times.origin = work.origin;
  work.videoTimes = stream.times;
  MoviePictureDecoder::Reports reports;
  reports.failed = [this](const std::string& why) { fail(why); };
  reports.ended = [this](uint64_t generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    picturesEnded_ = true;
    picturesEndedGeneration_ = generation;
  };
  work.pictures = std::make_unique<MoviePictureDecoder>(stream, *pictures_, targets_, tally_, std::move(reports));
  return true;
}

void MovieReader::run() {
  Work work(*this);
  if (!open(work)) return;
  while (!stop_.load() && !failed(nullptr)) {
    bool seekNow = false;
    double target = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (seekPending_) {
        seekNow = true;
        target = seekTarget_;
        work.generation = seekGeneration_;
        seekPending_ = false;
      }
    }
    if (seekNow) {
      seekTo(work, target);
      continue;
    }
    if (step(work)) continue;
    std::unique_lock<std::mutex> lock(mutex_);
    if (work.finished) {
      wake_.wait(lock, [this] { return stop_.load() || seekPending_; });
    } else {
      wake_.wait_for(lock, kMovieReaderIdle, [this] { return stop_.load() || seekPending_; });
    }
  }
}

// Sound waiting for room goes first; then the next packet, unless the sound
// queue or the pictures' read-ahead is full: each waits a moment for room.
bool MovieReader::step(Work& work) {
  if (work.finished) return false;
  offerSound(work);
  if (!work.soundWaiting.empty()) {
    const SoundChunk& chunk = work.soundWaiting.front();
    sound_->waitForRoom(static_cast<size_t>(std::ceil(chunk.duration() * 1000)), kMovieReaderIdle);
    return true;
  }
  if (work.atEnd) {
    std::lock_guard<std::mutex> lock(mutex_);
    soundEnded_ = true;
    work.finished = true;
    return true;
  }
  // The pictures' read-ahead is full: the pictures are far behind the sound,
  // which is read on all the same.
  MoviePacketQueue& packets = work.pictures->packets();
  if (!packets.hasRoom() && !(MoviePictureDecoder::dropping() && soundNeedsReading(work))) {
    packets.waitForRoom(kMovieReaderIdle);
    return true;
  }
  return readPacket(work);
}

bool MovieReader::soundNeedsReading(const Work& work) const {
  return work.sound && soundWanted_.load() && sound_->hasRoom(kMovieSoundWanted) &&
         work.readTo < work.soundReadTo + kMovieSoundInterleave;
}

bool MovieReader::readPacket(Work& work) {
  armDeadline(true);
  const int result = av_read_frame(work.format, work.packet);
  armDeadline(false);
  if (stop_.load()) return false;
  // An input refused while it plays ends the movie: the demuxer would have
  // gone on without it, to an end that is none.
  if (!work.hops->failure().empty()) {
    fail(work.hops->failure());
    return false;
  }
  if (result == AVERROR_EOF || (result < 0 && work.format->pb && avio_feof(work.format->pb))) {
    finishReading(work);
    return true;
  }
  if (result < 0) {
    fail(whyNotRead(work, result));
    return false;
  }
  AVPacket* packet = work.packet;
  const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
  if (stamp != AV_NOPTS_VALUE) noteRead(work, work.seconds(stamp, packet->stream_index));
  if (packet->stream_index == work.videoIndex) {
    const double end = work.videoTimes.end(packet);
    if (std::isfinite(end)) work.picturesEnd = std::max(work.picturesEnd, end);
    AVPacket* kept = av_packet_alloc();
    if (!kept) {
      fail("out of memory");
      av_packet_unref(packet);
      return false;
    }
    av_packet_move_ref(kept, packet);
    work.pictures->packets().push(kept);
  } else if (packet->stream_index == work.soundIndex && soundWanted_.load()) {
    if (stamp != AV_NOPTS_VALUE) work.soundReadTo = std::max(work.soundReadTo, work.seconds(stamp, work.soundIndex));
    // Sound is decoded as it is read.
    decodeSound(work, packet);
  }
  av_packet_unref(packet);
  return true;
}

void MovieReader::noteRead(Work& work, double seconds) {
  work.readTo = std::max(work.readTo, seconds);
  std::lock_guard<std::mutex> lock(mutex_);
  if (readGeneration_ == work.generation) readTo_ = std::max(readTo_, seconds);
}

void MovieReader::finishReading(Work& work) {
  work.atEnd = true;
  if (work.sound && soundWanted_.load()) decodeSound(work, nullptr);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    picturesEnd_ = work.picturesEnd;
  }
  work.pictures->packets().finish();
}

void MovieReader::seekTo(Work& work, double seconds) {
  AVStream* stream = work.format->streams[work.videoIndex];
  const int64_t timestamp = static_cast<int64_t>((seconds + work.origin) / av_q2d(stream->time_base));
  armDeadline(true);
  // Where the movie cannot seek, decoding goes on and what comes before the
  // target is passed over.
  av_seek_frame(work.format, work.videoIndex, timestamp, AVSEEK_FLAG_BACKWARD);
  armDeadline(false);
  if (work.sound) {
    avcodec_flush_buffers(work.sound);
    swr_init(work.resampler);
  }
  work.pictures->packets().restart(work.generation, seconds);
  work.soundWaiting.clear();
  work.readTo = kMovieNothingRead;
  work.soundReadTo = kMovieNothingRead;
  work.picturesEnd = kMovieNothingRead;
  work.atEnd = false;
  work.finished = false;
  work.skipUntil = seconds;
  work.nextSoundTime = seconds;
  std::lock_guard<std::mutex> lock(mutex_);
  readGeneration_ = work.generation;
  readTo_ = kMovieNothingRead;
  soundEnded_ = false;
}

void MovieReader::decodeSound(Work& work, const void* packet) {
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
bool MovieReader::offerSound(Work& work) {
  bool moved = false;
  while (!work.soundWaiting.empty()) {
    SoundChunk& chunk = work.soundWaiting.front();
    const size_t weight = static_cast<size_t>(std::ceil(chunk.duration() * 1000));
    if (sound_->offer(chunk, weight, work.generation) == SoundChunkQueue::Offer::Full) break;
    work.soundWaiting.pop_front();  // taken, or refused by a newer generation or a closed queue
    moved = true;
  }
  return moved;
}

}  // namespace ui
}  // namespace gx
