#include "ui/platform/MovieSoundOutput.h"

#include <AL/al.h>

#include <algorithm>

#include "audio/SharedALContext.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx {
namespace ui {

namespace {
// Six buffers of at least 50 ms: a quarter second queued ahead of the ear.
constexpr int kMovieSoundBuffers = 6;
constexpr double kMovieSoundBufferSeconds = 0.05;
}  // namespace

std::unique_ptr<MovieSoundOutput> MovieSoundOutput::create(int rate, int channels) {
  if (rate <= 0 || channels < 1 || channels > 2) return nullptr;
  if (!experimental::SharedALContext::acquire()) return nullptr;
  std::unique_ptr<MovieSoundOutput> output(new MovieSoundOutput(rate, channels));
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
  return output;
}

MovieSoundOutput::MovieSoundOutput(int rate, int channels) : rate_(rate), channels_(channels) {}

MovieSoundOutput::~MovieSoundOutput() {
  if (source_) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
  }
  for (const Queued& q : queued_) free_.push_back(q.buffer);
  if (!free_.empty()) alDeleteBuffers(static_cast<ALsizei>(free_.size()), free_.data());
  experimental::SharedALContext::release();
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

void MovieSoundOutput::feed(SoundChunkQueue& queue, double clock, bool playing) {
  reclaim();
  bool starting = queued_.empty();
  const size_t wanted = static_cast<size_t>(rate_ * kMovieSoundBufferSeconds) * channels_;
  auto any = [](const SoundChunk&) { return true; };
  while (!free_.empty()) {
    staging_.clear();
    double pts = -1;
    SoundChunk chunk;
    while (staging_.size() < wanted && queue.popIf(any, &chunk)) {
      if (chunk.rate != rate_ || chunk.channels != channels_) continue;
      size_t skip = 0;
      if (starting) {
        if (chunk.end() <= clock) continue;
        if (chunk.pts < clock) {
          skip = static_cast<size_t>((clock - chunk.pts) * rate_) * channels_;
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
  if (playing && !queued_.empty() && !running()) alSourcePlay(source_);
}

void MovieSoundOutput::pause() { alSourcePause(source_); }

void MovieSoundOutput::flush() {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  for (const Queued& q : queued_) free_.push_back(q.buffer);
  queued_.clear();
  lastEnd_ = 0;
}

bool MovieSoundOutput::running() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

double MovieSoundOutput::position() const {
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
