/*
 * Plays one cached sound on one OpenAL source. play2d either attaches the cache's single buffer
 * or, for a streamed sound, queues a few buffers and starts rotateBufferThread, which decodes the
 * file itself and refills the buffers as they are used up. destroy sets isDestroyed_, waits for
 * the load, a running start and the refill thread, and only then stops the source. The source and
 * the cache must be set before play2d.
 */
#include "audio/AudioPlayer.h"

#include <AL/al.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "audio/AudioCache.h"
#include "audio/AudioDecoder.h"
#include "audio/AudioLog.h"

namespace gx::experimental {

namespace {
constexpr const char* kPlayerTag = "AudioPlayer";
constexpr const char* kPlay2dSignature = "bool gx::experimental::AudioPlayer::play2d()";
std::atomic<unsigned int> s_nextPlayerId{1};
}  // namespace

AudioPlayer::AudioPlayer() : id_(s_nextPlayerId++) {}

// destroy() joins the refill thread and detaches the queue first; OpenAL refuses to delete a
// buffer that a source still uses.
AudioPlayer::~AudioPlayer() {
  destroy();
  if (streamingSource_) alDeleteBuffers(kQueueBufferCount, bufferIds_);
}

// The engine's next poll sees the mark, removes the player and takes the source back.
bool AudioPlayer::failStart() {
  removeByAudioEngine_ = true;
  return false;
}

bool AudioPlayer::play2d() {
  std::lock_guard<std::mutex> playLock(play2dMutex_);
  if (audioCache_ == nullptr || audioCache_->getState() != AudioCache::State::READY) {
    audioLog('E', kPlayerTag, 157, "alBuffer isn't ready for play!");
    return failStart();
  }

  alSourcei(alSource_, AL_BUFFER, 0);
  alSourcef(alSource_, AL_PITCH, 1.0f);
  alSourcef(alSource_, AL_GAIN, volume_);
  alSourcei(alSource_, AL_LOOPING, AL_FALSE);

  // Zero queue frames means the whole sound is in one buffer, which OpenAL can loop; a streamed
  // sound is looped by the refill thread.
  if (audioCache_->getQueueBufferFrames() == 0) {
    if (loop_) alSourcei(alSource_, AL_LOOPING, AL_TRUE);
  } else {
    alGetError();
    alGenBuffers(kQueueBufferCount, bufferIds_);
    const ALenum error = alGetError();
    if (error != AL_NO_ERROR) {
      audioLog('E', kPlayerTag, 188, "%s:alGenBuffers error code:%x\n", kPlay2dSignature, error);
      return failStart();
    }
    for (int i = 0; i < kQueueBufferCount; ++i) {
      alBufferData(bufferIds_[i], audioCache_->getFormat(), audioCache_->getQueueBuffer(i),
                   audioCache_->getQueueBufferBytes(i), audioCache_->getSampleRate());
    }
    streamingSource_ = true;
  }

  {
    std::unique_lock<std::mutex> sleepLock(sleepMutex_);
    // If destroy() came first, nothing is started. If it comes later, it waits on play2dMutex_ and
    // then stops what was started here.
    if (isDestroyed_) return failStart();
    if (streamingSource_) {
      alSourceQueueBuffers(alSource_, kQueueBufferCount, bufferIds_);
      // Decoding goes on past what is already queued: 3 buffers of 4410 frames would give 13231.
      const int offsetFrame = static_cast<int>(kQueueBufferCount * audioCache_->getQueueBufferFrames() + 1);
      rotateBufferThread_ = new std::thread(&AudioPlayer::rotateBufferThread, this, offsetFrame);
    } else {
      alSourcei(alSource_, AL_BUFFER, static_cast<ALint>(audioCache_->getALBufferId()));
    }
    alGetError();
    alSourcePlay(alSource_);
  }

  const ALenum playError = alGetError();
  if (playError != AL_NO_ERROR) {
    audioLog('E', kPlayerTag, 217, "%s:alSourcePlay error code:%x\n", kPlay2dSignature, playError);
    return failStart();
  }
  ALint state = 0;
  alGetSourcei(alSource_, AL_SOURCE_STATE, &state);
  // Set only after the source was told to play: the poll takes a ready player with a stopped
  // source for a finished one.
  ready_ = true;
  return true;
}

void AudioPlayer::rotateBufferThread(int offsetFrame) {
  AudioDecoder decoder;
  if (decoder.open(audioCache_->getFullPath().c_str())) {
    const uint32_t framesPerBuffer = audioCache_->getQueueBufferFrames();
    const uint32_t bytesPerFrame = decoder.getBytesPerFrame();
    const uint32_t sampleRate = decoder.getSampleRate();
    std::vector<char> tmpBuffer(static_cast<size_t>(framesPerBuffer) * bytesPerFrame, 0);
    if (offsetFrame != 0) decoder.seek(static_cast<uint32_t>(offsetFrame));

    bool needToExitThread = false;
    while (!isDestroyed_) {
      ALint sourceState = 0;
      alGetSourcei(alSource_, AL_SOURCE_STATE, &sourceState);
      // A stopped source ran dry: the refill came later than its queue lasted (a
      // starved thread). Every buffer has played; refill them and start it again.
      // Only destroy() stops a streaming source on purpose, and it ends this
      // thread first.
      if (sourceState == AL_PLAYING || sourceState == AL_STOPPED) {
        ALint processed = 0;
        alGetSourcei(alSource_, AL_BUFFERS_PROCESSED, &processed);
        bool queued = false;
        while (processed-- > 0) {
          // A seek from setTime takes effect at the next refill, so buffers already queued are
          // heard first. The flag is cleared before the time is read; a setTime in between causes
          // a second seek, not a lost one.
          if (timeDirty_) {
            timeDirty_ = false;
            decoder.seek(static_cast<uint32_t>(currentTime_.load() * sampleRate));
          } else {
            // If a buffer lasts 0.1 s and the sound 2.05 s, 2.0 becomes 2.1, which is past the
            // end: the time is then 0 when looping, else 2.05.
            float time = currentTime_.load() + AudioCache::kStreamBufferSeconds;
            if (time > audioCache_->getDuration()) time = loop_ ? 0.0f : audioCache_->getDuration();
            currentTime_ = time;
          }
          uint32_t framesRead = decoder.readFixedFrames(framesPerBuffer, tmpBuffer.data());
          if (framesRead == 0) {
            if (loop_) {
              decoder.seek(0);
              framesRead = decoder.readFixedFrames(framesPerBuffer, tmpBuffer.data());
            } else {
              needToExitThread = true;
              break;
            }
          }
          ALuint bufferId = 0;
          alSourceUnqueueBuffers(alSource_, 1, &bufferId);
          alBufferData(bufferId, audioCache_->getFormat(), tmpBuffer.data(),
                       static_cast<ALsizei>(framesRead * bytesPerFrame), static_cast<ALsizei>(sampleRate));
          alSourceQueueBuffers(alSource_, 1, &bufferId);
          queued = true;
        }
        if (sourceState == AL_STOPPED && queued) alSourcePlay(alSource_);
      }

      std::unique_lock<std::mutex> lock(sleepMutex_);
      if (isDestroyed_ || needToExitThread) break;
      // A wake-up that came during the refill found nobody waiting; the flag skips the wait then,
      // and the timeout bounds the delay if a notify is missed.
      if (!needWakeupRotateThread_) {
        sleepCondition_.wait_for(lock, std::chrono::milliseconds(kRefillWaitMs));
      }
      needWakeupRotateThread_ = false;
    }
  }
  decoder.close();
  isRotateThreadExited_ = true;
}

void AudioPlayer::wakeupRotateThread() {
  needWakeupRotateThread_ = true;
  sleepCondition_.notify_all();
}

bool AudioPlayer::setLoop(bool loop) {
  if (isDestroyed_) return false;
  loop_ = loop;
  return true;
}

bool AudioPlayer::setTime(float seconds) {
  if (isDestroyed_ || seconds < 0.0f || audioCache_ == nullptr || seconds >= audioCache_->getDuration()) {
    return false;
  }
  // The time is stored before the flag because the refill thread reads it once it sees the flag.
  currentTime_ = seconds;
  timeDirty_ = true;
  return true;
}

void AudioPlayer::destroy() {
  if (isDestroyed_.exchange(true)) return;

  if (audioCache_ != nullptr && audioCache_->getState() != AudioCache::State::INITIAL) {
    while (!audioCache_->isLoadingFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!(audioCache_ != nullptr && audioCache_->getState() == AudioCache::State::INITIAL)) {
    // Waits for a start that is running on another thread.
    { std::lock_guard<std::mutex> wait(play2dMutex_); }
    if (streamingSource_ && rotateBufferThread_ != nullptr) {
      while (!isRotateThreadExited_) {
        // Repeated, since one notify is lost if the thread is not waiting at that moment.
        sleepCondition_.notify_one();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      if (rotateBufferThread_->joinable()) rotateBufferThread_->join();
      delete rotateBufferThread_;
      rotateBufferThread_ = nullptr;
    }
  }
  // Comes after the join, because the refill thread could otherwise queue buffers and start the
  // source again.
  alSourceStop(alSource_);
  alSourcei(alSource_, AL_BUFFER, 0);
  removeByAudioEngine_ = true;
  ready_ = false;
}

}  // namespace gx::experimental
