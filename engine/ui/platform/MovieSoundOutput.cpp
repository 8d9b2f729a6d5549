#include "ui/platform/MovieSoundOutput.h"

#include <AL/al.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "audio/SharedALContext.h"

namespace gx {
namespace ui {

namespace {
// Twelve buffers of at least 50 ms: over half a second queued ahead of the ear,
// refilled every 10 ms, so the main thread may stall for a while unheard.
constexpr int kMovieSoundBuffers = 12;
constexpr double kMovieSoundBufferSeconds = 0.05;
constexpr auto kMovieSoundRefill = std::chrono::milliseconds(10);
// Chunks closer than this to the time line join it as they are (time stamps
// rounded to milliseconds); further on, silence fills the gap, up to the longest.
constexpr double kMovieSoundGapTolerance = 0.005;
constexpr double kMovieSoundLongestGap = 10;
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

void MovieSoundOutput::reclaim(size_t most) {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0 && most > 0 && !queued_.empty(); --processed, --most) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    lastEnd_ = queued_.front().end;
    queued_.pop_front();
    free_.push_back(buffer);
  }
}

bool MovieSoundOutput::takeChunk() {
  auto any = [](const SoundChunk&) { return true; };
  while (queue_.popIf(any, &carry_)) {
    if (carry_.rate == rate_ && carry_.channels == channels_ && !carry_.samples.empty()) return carrying_ = true;
  }
  return false;
}

void MovieSoundOutput::stage(bool starting) {
  const size_t wanted = static_cast<size_t>(rate_ * kMovieSoundBufferSeconds) * channels_;
  staging_.clear();
  while (staging_.size() < wanted && (carrying_ || takeChunk())) {
    SoundChunk& chunk = carry_;
    if (starting) {
      // Sound the clock has passed is not heard.
      if (chunk.end() <= next_) {
        carrying_ = false;
        continue;
      }
      if (chunk.pts < next_) {
        const size_t skip = std::min(chunk.samples.size(), static_cast<size_t>((next_ - chunk.pts) * rate_) * channels_);
        chunk.samples.erase(chunk.samples.begin(), chunk.samples.begin() + static_cast<ptrdiff_t>(skip));
        chunk.pts += double(skip / channels_) / rate_;
      }
    }
    const double gap = chunk.pts - next_;
    if (gap > kMovieSoundGapTolerance && gap <= kMovieSoundLongestGap) {
      // Silence up to the chunk, a buffer at a time.
      const size_t frames = std::min(static_cast<size_t>(std::ceil(gap * rate_)), (wanted - staging_.size()) / channels_);
      staging_.insert(staging_.end(), std::max<size_t>(frames, 1) * channels_, int16_t{0});
      next_ += double(std::max<size_t>(frames, 1)) / rate_;
      continue;
    }
    // Small differences are the time stamps' rounding; a jump past the longest
    // gap is a broken time line, played on as it comes.
    if (gap > kMovieSoundLongestGap) next_ = chunk.pts;
    staging_.insert(staging_.end(), chunk.samples.begin(), chunk.samples.end());
    next_ += chunk.duration();
    carrying_ = false;
    starting = false;
  }
}

void MovieSoundOutput::refill() {
  reclaim();
  if (sourceState() == AL_STOPPED) {
    // A source that ran out (perhaps since the look above) has played all it
    // holds: all is taken back, and rewound, what is queued next waits to be
    // played (OpenAL counts buffers queued on a stopped source as played).
    reclaim();
    alSourceRewind(source_);
  }
  if (beforeQueueing_) beforeQueueing_(source_);
  // Starting afresh: at the clock, or where the sound heard last ended when the
  // clock waited there.
  const size_t held = queued_.size();
  bool starting = held == 0;
  if (starting) next_ = std::max(clock_, lastEnd_);
  while (!free_.empty()) {
    const double pts = next_;
    stage(starting);
    if (staging_.empty()) break;
    starting = false;
    const ALuint buffer = free_.back();
    alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, staging_.data(),
                 static_cast<ALsizei>(staging_.size() * sizeof(int16_t)), rate_);
    alSourceQueueBuffers(source_, 1, &buffer);
    free_.pop_back();
    queued_.push_back(Queued{buffer, pts, next_});
  }
  if (!playing_ || queued_.empty()) return;
  const int state = sourceState();
  if (state == AL_PLAYING) return;
  // Run out since the look above: it played all it held before this turn, and
  // a stopped source plays again from the head of its queue, so those go back
  // first (the sound just queued is all it counts as played too).
  if (state == AL_STOPPED) reclaim(held);
  if (!queued_.empty()) alSourcePlay(source_);
}

int MovieSoundOutput::sourceState() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

bool MovieSoundOutput::sourcePlaying() const { return sourceState() == AL_PLAYING; }

void MovieSoundOutput::setBeforeQueueingForTesting(std::function<void(unsigned int)> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  beforeQueueing_ = std::move(hook);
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
  if (sourcePlaying()) alSourcePause(source_);
}

void MovieSoundOutput::flush(double clock) {
  std::lock_guard<std::mutex> lock(mutex_);
  playing_ = false;
  clock_ = clock;
  // Stopped, rewound and emptied: the refill thread queues the new position's
  // sound on a source that has played none of it.
  alSourceStop(source_);
  alSourceRewind(source_);
  alSourcei(source_, AL_BUFFER, 0);
  for (const Queued& q : queued_) free_.push_back(q.buffer);
  queued_.clear();
  carrying_ = false;
  carry_ = SoundChunk();
  next_ = clock;
  lastEnd_ = clock;
}

bool MovieSoundOutput::running() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sourcePlaying();
}

double MovieSoundOutput::position() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (queued_.empty()) return lastEnd_;
  const int state = sourceState();
  // A source that ran out has played all it holds.
  if (state == AL_STOPPED) return queued_.back().end;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return queued_.front().pts + double(offset) / rate_;
}

}  // namespace ui
}  // namespace gx
