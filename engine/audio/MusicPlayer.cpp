/*
 * Streams a decoded file through a few OpenAL buffers that cycle between freeBuffers_ and queued_.
 * play() prepares the source and the thread on first use, fills the queue and starts the source;
 * streamLoop() then takes back played buffers, refills them and calls finishLocked() when nothing
 * is left. One mutex guards the state both threads use, and the methods ending in Locked expect
 * the caller to hold it. open() has to succeed before play() can.
 */
#include "audio/MusicPlayer.h"

#include <AL/al.h>

#include <chrono>
#include <vector>

#include "audio/AudioDecoder.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace GxAudio {

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() {
  {
    // The flag is set under the lock, and the lock is dropped before join(), because streamLoop()
    // needs the mutex to leave its wait and see exit_.
    std::lock_guard<std::mutex> lock(mutex_);
    exit_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (prepared_) {
    alSourceStop(source_);
    // OpenAL refuses to delete a buffer that a source still uses, so the source lets go of its
    // queue first.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kQueueBuffers, buffers_);
    alGetError();
  }
}

bool MusicPlayer::open(const std::string& path) {
  auto decoder = std::make_unique<gx::experimental::AudioDecoder>();
  if (!decoder->open(path.c_str()) || decoder->getTotalFrames() == 0) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  decoder_ = std::move(decoder);
  return true;
}

bool MusicPlayer::prepareToPlay() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!decoder_) return false;
  if (prepared_) return true;
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) return false;
  alGenBuffers(kQueueBuffers, buffers_);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &source_);
    return false;
  }
  alSourcef(source_, AL_GAIN, volume_);
  for (unsigned int buffer : buffers_) freeBuffers_.push_back(buffer);
  prepared_ = true;
  thread_ = std::thread([this] { streamLoop(); });
  return true;
}

bool MusicPlayer::queueBufferLocked(unsigned int buffer) {
  const uint32_t rate = decoder_->getSampleRate();
  const uint32_t frameBytes = decoder_->getBytesPerFrame();
  // Frames in one buffer: at 44100 Hz, 44100 * 100 / 1000 = 4410, so four full buffers hold about
  // 400 ms.
  const uint32_t chunk = rate * kBufferMillis / 1000;
  if (atEnd_) return false;
  if (decodeFrame_ >= static_cast<long>(decoder_->getTotalFrames())) {
    // With numberOfLoops_ at 2 the file plays three times: the first two ends raise loopsDone_ to
    // 1 and 2, and the third finds 2 >= 2. A negative count never stops here.
    if (numberOfLoops_ >= 0 && loopsDone_ >= numberOfLoops_) {
      atEnd_ = true;
      return false;
    }
    ++loopsDone_;
    decoder_->seek(0);
    decodeFrame_ = 0;
  }
  std::vector<char> pcm(static_cast<size_t>(chunk) * frameBytes);
  const uint32_t got = decoder_->read(chunk, pcm.data());
  if (got == 0) {
    atEnd_ = true;
    return false;
  }
  const ALenum format = decoder_->getChannelCount() > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(got * frameBytes), static_cast<ALsizei>(rate));
  alSourceQueueBuffers(source_, 1, &buffer);
  queued_.push_back({buffer, decodeFrame_, static_cast<long>(got)});
  decodeFrame_ += got;
  return true;
}

void MusicPlayer::unqueueAllLocked() {
  // Stopping marks the queued buffers as processed, and OpenAL unqueues only processed ones.
  alSourceStop(source_);
  for (const Queued& entry : queued_) {
    ALuint buffer = entry.buffer;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    freeBuffers_.push_back(entry.buffer);
  }
  queued_.clear();
  alGetError();
}

void MusicPlayer::seekLocked(long frame) {
  const long total = static_cast<long>(decoder_->getTotalFrames());
  if (frame < 0) frame = 0;
  if (frame > total) frame = total;
  unqueueAllLocked();
  decoder_->seek(static_cast<uint32_t>(frame));
  decodeFrame_ = frame;
  // The queue is empty now, so currentTime() answers from this value.
  restFrame_ = frame;
  atEnd_ = false;
}

void MusicPlayer::finishLocked() {
  playing_ = false;
  seekLocked(0);
  loopsDone_ = 0;
  if (!finishCallback_) return;
  gx::Director* director = gx::Director::peekInstance();
  if (!director) return;
  // The callback is posted rather than called, since mutex_ is held here and a callback that used
  // the player would lock it again. The weak pointer drops the call when the player is gone by the
  // time it runs.
  std::weak_ptr<int> alive = alive_;
  FinishCallback callback = finishCallback_;
  director->getScheduler()->performFunctionInEngineThread([alive, callback] {
    if (!alive.expired()) callback(true);
  });
}

void MusicPlayer::streamLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!exit_) {
    // The wait releases mutex_ so the other methods can get in. Its 20 ms limit makes this a poll,
    // well inside the 100 ms that a full buffer lasts.
    wake_.wait_for(lock, std::chrono::milliseconds(20));
    if (exit_ || !playing_) continue;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !queued_.empty()) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      freeBuffers_.push_back(queued_.front().buffer);
      queued_.pop_front();
    }
    while (!freeBuffers_.empty() && queueBufferLocked(freeBuffers_.front())) freeBuffers_.pop_front();
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      // The refill has just run, so an empty queue means the decoder has no more to give and
      // everything queued was played.
      if (queued_.empty()) {
        finishLocked();
      } else {
        alSourcePlay(source_);  // ran dry before the refill came
      }
    }
    alGetError();
  }
}

bool MusicPlayer::play() {
  // Called before the lock is taken, because it locks the same non-recursive mutex itself.
  if (!prepareToPlay()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (queued_.empty()) {
    atEnd_ = false;
    while (!freeBuffers_.empty() && queueBufferLocked(freeBuffers_.front())) freeBuffers_.pop_front();
  }
  if (queued_.empty()) return false;
  alGetError();
  alSourcePlay(source_);
  playing_ = alGetError() == AL_NO_ERROR;
  wake_.notify_all();
  return playing_;
}

void MusicPlayer::pause() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!prepared_) return;
  // Cleared so that streamLoop() does not take the paused source for one that ran dry and start it
  // again.
  playing_ = false;
  alSourcePause(source_);
  alGetError();
}

void MusicPlayer::stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!prepared_) return;
  // Nothing is unqueued or sought, so a later play() goes on from the audio still queued.
  playing_ = false;
  alSourcePause(source_);
  alGetError();
}

bool MusicPlayer::isPlaying() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return playing_;
}

double MusicPlayer::currentTime() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!decoder_ || decoder_->getSampleRate() == 0) return 0.0;
  long frame = restFrame_;
  if (!queued_.empty()) {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the head of the AL queue, which queued_.front() mirrors: a start of
    // 8820 plus an offset of 1000 is frame 9820, about 0.22 s at 44100 Hz.
    frame = queued_.front().startFrame + offset;
  }
  return static_cast<double>(frame) / decoder_->getSampleRate();
}

void MusicPlayer::setCurrentTime(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!decoder_) return;
  const bool wasPlaying = playing_;
  if (prepared_) {
    seekLocked(static_cast<long>(seconds * decoder_->getSampleRate()));
    loopsDone_ = 0;
    // Refilling here saves waiting for the thread's next pass. When paused, the queue stays empty
    // and play() fills it from the new position.
    if (wasPlaying) {
      while (!freeBuffers_.empty() && queueBufferLocked(freeBuffers_.front())) freeBuffers_.pop_front();
      alSourcePlay(source_);
      alGetError();
    }
  } else {
    decoder_->seek(static_cast<uint32_t>(seconds * decoder_->getSampleRate()));
    decodeFrame_ = restFrame_ = static_cast<long>(seconds * decoder_->getSampleRate());
  }
}

double MusicPlayer::duration() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!decoder_ || decoder_->getSampleRate() == 0) return 0.0;
  return static_cast<double>(decoder_->getTotalFrames()) / decoder_->getSampleRate();
}

float MusicPlayer::volume() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return volume_;
}

void MusicPlayer::setVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  volume_ = volume;
  // Before preparation the value only waits in volume_; prepareToPlay() hands it to the new
  // source.
  if (prepared_) alSourcef(source_, AL_GAIN, volume);
}

long long MusicPlayer::numberOfLoops() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return numberOfLoops_;
}

void MusicPlayer::setNumberOfLoops(long long loops) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Takes effect when queueBufferLocked() next meets the end of the file, where it is compared
  // with the loops already done.
  numberOfLoops_ = loops;
}

void MusicPlayer::setFinishCallback(FinishCallback callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  finishCallback_ = std::move(callback);
}

}  // namespace GxAudio
