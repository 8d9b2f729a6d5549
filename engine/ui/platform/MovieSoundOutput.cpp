#include "ui/platform/MovieSoundOutput.h"

#include <AL/al.h>

#include <algorithm>
#include <chrono>

#include "audio/SharedALContext.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx {
namespace ui {

namespace {
// Twelve buffers of at least 50 ms: over half a second queued ahead of the ear,
// refilled every 10 ms, so the main thread may stall for a while unheard.
constexpr int kMovieSoundBuffers = 12;
constexpr double kMovieSoundBufferSeconds = 0.05;
constexpr auto kMovieSoundRefill = std::chrono::milliseconds(10);
}  // namespace

double MovieSoundOutput::queuedSeconds() { return kMovieSoundBuffers * kMovieSoundBufferSeconds; }

std::unique_ptr<MovieSoundOutput> MovieSoundOutput::create(int rate, int channels, SoundChunkQueue& queue) {
  if (rate <= 0 || channels < 1 || channels > 2) return nullptr;
  if (!experimental::SharedALContext::acquire()) return nullptr;
  std::unique_ptr<MovieSoundOutput> output(new MovieSoundOutput(rate, channels, queue));
  alGetError();
  alGenSources(1, &output->source_);
  if (alGetError() != AL_NO_ERROR) {
    output->source_ = 0;
    return nullptr;
  }
  output->free_.resize(kMovieSoundBuffers);
  alGenBuffers(kMovieSoundBuffers, output->free_.data());
  if (alGetError() != AL_NO_ERROR) {
    output->free_.clear();
    return nullptr;
  }
  output->thread_ = std::thread([raw = output.get()] { raw->run(); });
  return output;
}

MovieSoundOutput::MovieSoundOutput(int rate, int channels, SoundChunkQueue& queue)
    : rate_(rate), channels_(channels), queue_(queue) {}

MovieSoundOutput::~MovieSoundOutput() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    wake_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
  if (source_) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
  }
  for (const Queued& q : queued_) free_.push_back(q.buffer);
  if (!free_.empty()) alDeleteBuffers(static_cast<ALsizei>(free_.size()), free_.data());
  experimental::SharedALContext::release();
}

void MovieSoundOutput::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    refill();
    wake_.wait_for(lock, kMovieSoundRefill, [this] { return stop_ || woken_; });
    woken_ = false;
  }
}

void MovieSoundOutput::reclaim() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0 && !queued_.empty(); --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    lastEnd_ = queued_.front().end;
    queued_.pop_front();
    free_.push_back(buffer);
  }
}

void MovieSoundOutput::refill() {
  reclaim();
  bool starting = queued_.empty();
  const size_t wanted = static_cast<size_t>(rate_ * kMovieSoundBufferSeconds) * channels_;
  auto any = [](const SoundChunk&) { return true; };
  while (!free_.empty()) {
    staging_.clear();
    double pts = -1;
    SoundChunk chunk;
    while (staging_.size() < wanted && queue_.popIf(any, &chunk)) {
      if (chunk.rate != rate_ || chunk.channels != channels_) continue;
      size_t skip = 0;
      if (starting) {
        if (chunk.end() <= clock_) continue;
        if (chunk.pts < clock_) {
          skip = static_cast<size_t>((clock_ - chunk.pts) * rate_) * channels_;
          chunk.pts += double(skip / channels_) / rate_;
        }
        starting = false;
      }
      if (pts < 0) pts = chunk.pts;
      staging_.insert(staging_.end(), chunk.samples.begin() + static_cast<ptrdiff_t>(std::min(skip, chunk.samples.size())),
                      chunk.samples.end());
    }
    if (staging_.empty()) break;
    const ALuint buffer = free_.back();
    alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, staging_.data(),
                 static_cast<ALsizei>(staging_.size() * sizeof(int16_t)), rate_);
    alSourceQueueBuffers(source_, 1, &buffer);
    free_.pop_back();
    queued_.push_back(Queued{buffer, pts, pts + double(staging_.size() / channels_) / rate_});
  }
  if (playing_ && !queued_.empty() && !sourcePlaying()) alSourcePlay(source_);
}

bool MovieSoundOutput::sourcePlaying() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void MovieSoundOutput::play(double clock) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = clock;
  playing_ = true;
  // Starting, or ran dry: at once rather than at the thread's next turn.
  if (!sourcePlaying()) refill();
}

void MovieSoundOutput::pause() {
  std::lock_guard<std::mutex> lock(mutex_);
  playing_ = false;
  alSourcePause(source_);
}

void MovieSoundOutput::flush(double clock) {
  std::lock_guard<std::mutex> lock(mutex_);
  playing_ = false;
  clock_ = clock;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  for (const Queued& q : queued_) free_.push_back(q.buffer);
  queued_.clear();
  lastEnd_ = clock;
}

bool MovieSoundOutput::running() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sourcePlaying();
}

double MovieSoundOutput::position() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (queued_.empty()) return lastEnd_;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A source that ran out has played all it holds.
  if (state == AL_STOPPED) return queued_.back().end;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return queued_.front().pts + double(offset) / rate_;
}

}  // namespace ui
}  // namespace gx
