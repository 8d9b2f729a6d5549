/*
 * Decodes one sound file in a background task and tells waiting callers when the result is known.
 * makeReadTask wraps readDataTask, which fills either one OpenAL buffer or the first stream
 * buffers, sets the final state and then runs the callbacks. Destruction is coordinated through
 * the shared flags, the ticket held by the queued task and readDataTaskMutex_, so the members stay
 * alive while a task uses them.
 */
#include "audio/AudioCache.h"

#include <AL/al.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "audio/AudioDecoder.h"
#include "audio/AudioLog.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace gx::experimental {

namespace {

constexpr const char* kCacheTag = "AudioCache";
std::atomic<unsigned int> s_nextCacheId{1};

// Ends with the queued task, whether it ran or was dropped with the pool.
struct AudioCacheTaskTicket {
  explicit AudioCacheTaskTicket(std::shared_ptr<AudioCache::SharedFlags> shared) : flags(std::move(shared)) {}
  ~AudioCacheTaskTicket() { flags->skipReadTask = true; }
  std::shared_ptr<AudioCache::SharedFlags> flags;
};

}  // namespace

AudioCache::AudioCache() : flags_(std::make_shared<SharedFlags>()), id_(s_nextCacheId++) {}

AudioCache::~AudioCache() {
  flags_->destroyed = true;
  // Polls until the task has finished or its ticket has ended. The destroyed flag set above makes
  // a task that hasn't begun return at once and one in decodeWhole stop early.
  while (!isLoadingFinished() && !flags_->skipReadTask) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Waits for a task that is still running.
  { std::lock_guard<std::mutex> wait(readDataTaskMutex_); }

  if (alBufferId_ != kInvalidBuffer) {
    if (getState() == State::READY) {
      if (alIsBuffer(alBufferId_)) alDeleteBuffers(1, &alBufferId_);
    } else {
      audioLog('W', kCacheTag, 167, "AudioCache (%p), id=%u, buffer isn't ready, state=%d\n",
               static_cast<void*>(this), id_, static_cast<int>(getState()));
    }
  }
  if (queBufferFrames_ > 0) {
    // The stream buffers come from malloc, hence free. Slots that were never filled are null,
    // which free ignores.
    for (char*& buffer : queBuffers_) {
      std::free(buffer);
      buffer = nullptr;
    }
  }
}

std::function<void()> AudioCache::makeReadTask() {
  // Copies of the returned function share this one ticket, so skipReadTask is set only when the
  // last copy is gone, not when a temporary copy dies.
  auto ticket = std::make_shared<AudioCacheTaskTicket>(flags_);
  const unsigned int selfId = id_;
  return [this, ticket, selfId] {
    if (ticket->flags->destroyed) return;  // the ticket's end lets the destructor go on
    readDataTask(selfId);
  };
}

void AudioCache::readDataTask(unsigned int /*selfId*/) {
  // Held for the whole task: the destructor takes the same mutex last, so it can't release members
  // before this function has returned.
  std::lock_guard<std::mutex> taskLock(readDataTaskMutex_);
  state_ = State::LOADING;

  AudioDecoder decoder;
  bool ready = false;
  if (decoder.open(fileFullPath_.c_str())) {
    const uint32_t totalFrames = decoder.getTotalFrames();
    const uint32_t bytesPerFrame = decoder.getBytesPerFrame();
    const uint32_t sampleRate = decoder.getSampleRate();
    // The decoder refuses more than two channels, so everything above one is stereo.
    format_ = decoder.getChannelCount() <= 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    sampleRate_ = static_cast<int>(sampleRate);
    duration_ = 1.0f * totalFrames / sampleRate;
    totalFrames_ = totalFrames;
    const uint64_t dataSize = static_cast<uint64_t>(bytesPerFrame) * totalFrames;
    // The product is 64-bit so that long files don't wrap. At 4 bytes per frame the limit is
    // 262144 frames, about 5.9 s at 44100 Hz; a sound of exactly that size is still held whole.
    ready = dataSize > kMaxHeldWholeBytes ? decodeStreamHead(decoder, bytesPerFrame)
                                          : decodeWhole(decoder, bytesPerFrame);
  }
  decoder.close();

  // The final state is set before the callbacks run: a play callback added from now
  // on is called at once instead of being queued after the last invocation.
  if (!ready) {
    state_ = State::FAILED;
    // decodeWhole can fail after it generated the buffer and leaves the clean-up to this place.
    // Resetting the id keeps the destructor from handling the buffer again.
    if (alBufferId_ != kInvalidBuffer && alIsBuffer(alBufferId_)) {
      alDeleteBuffers(1, &alBufferId_);
    }
    alBufferId_ = kInvalidBuffer;
  } else {
    state_ = State::READY;
  }
  invokingPlayCallbacks();
  invokingLoadCallbacks();
  // Set last, because the destructor's polling loop ends on it.
  loadingFinished_ = true;
}

bool AudioCache::decodeStreamHead(AudioDecoder& decoder, uint32_t bytesPerFrame) {
  // 44100 Hz gives 4410 frames per buffer, or 17640 bytes in stereo. A rate below 10 Hz truncates
  // to 0 and fails.
  queBufferFrames_ = static_cast<uint32_t>(sampleRate_ * kStreamBufferSeconds);
  if (queBufferFrames_ == 0) {
    audioLog('E', kCacheTag, 318, "(_queBufferFrames == 0) failed, message: _queBufferFrames == 0");
    return false;
  }
  for (int i = 0; i < kStreamBufferCount; ++i) {
    const size_t bytes = static_cast<size_t>(bytesPerFrame) * queBufferFrames_;
    queBuffers_[i] = static_cast<char*>(std::malloc(bytes));
    queBufferBytes_[i] = static_cast<int>(bytes);
    // Reads follow on from each other, so the buffers hold consecutive parts of the sound; a short
    // read is filled up with silence.
    decoder.readFixedFrames(queBufferFrames_, queBuffers_[i]);
  }
  return true;
}

// The buffer gets a copy of the decoded sound, so the whole file is decoded first
// and the memory freed as soon as the buffer holds it.
bool AudioCache::decodeWhole(AudioDecoder& decoder, uint32_t bytesPerFrame) {
  const uint32_t reported = totalFrames_;
  // Three stream buffers' worth, 13230 frames at 44100 Hz, but no more than the reported length.
  // The cap also keeps the first read below out of the extra frames at the end of pcm.
  const uint32_t chunk = std::min(static_cast<uint32_t>(sampleRate_ * kStreamBufferSeconds * 3), reported);

  // Headers may under-report the length: whatever lies past the reported end is kept.
  if (!decoder.seek(reported)) {
    audioLog('E', kCacheTag, 227, "(!decoder.seek(totalFrames)) failed, message: AudioDecoder::seek(%u) error\n",
             reported);
    return false;
  }
  std::vector<char> extra;
  std::vector<char> piece(static_cast<size_t>(chunk) * bytesPerFrame);
  uint32_t extraFrames = 0;
  for (;;) {
    const uint32_t got = decoder.read(chunk, piece.data());
    if (got == 0) break;
    extra.insert(extra.end(), piece.begin(), piece.begin() + static_cast<size_t>(got) * bytesPerFrame);
    extraFrames += got;
  }
  if (extraFrames > 0) totalFrames_ = reported + extraFrames;
  const size_t dataSize = static_cast<size_t>(bytesPerFrame) * totalFrames_;

  if (!decoder.seek(0)) {
    audioLog('E', kCacheTag, 259, "(!decoder.seek(0)) failed, message: AudioDecoder::seek(0) failed!");
    return false;
  }
  std::vector<char> pcm(dataSize, 0);
  // The extra frames go to the tail now, since they were already read. The loop below fills only
  // the part before them.
  if (extraFrames > 0) std::memcpy(pcm.data() + dataSize - extra.size(), extra.data(), extra.size());

  // Clears an older error, so that the next check sees only what alGenBuffers reports.
  alGetError();
  alGenBuffers(1, &alBufferId_);
  const ALenum genError = alGetError();
  if (genError != AL_NO_ERROR) {
    alBufferId_ = kInvalidBuffer;
    audioLog('E', kCacheTag, 272, "%s: attaching audio to buffer fail: %x\n",
             "void gx::experimental::AudioCache::readDataTask(unsigned int)", genError);
    return false;
  }
  if (isDestroyed()) return false;

  framesRead_ = decoder.readFixedFrames(std::min(chunk, totalFrames_), pcm.data());
  uint32_t remaining = totalFrames_ - framesRead_;
  while (framesRead_ < reported && !isDestroyed()) {
    uint32_t count = std::min(chunk, remaining);
    // Stops at the reported end so the tail isn't overwritten. With 30000 reported frames, 500
    // extra and chunks of 13230, the third read has 4040 remaining and is cut to 3540.
    if (framesRead_ + count > reported) count = reported - framesRead_;
    const uint32_t got = decoder.read(count, pcm.data() + static_cast<size_t>(framesRead_) * bytesPerFrame);
    if (got == 0) break;
    framesRead_ += got;
    remaining -= got;
  }
  // Frames the file did not deliver stay zero (the vector started zeroed).
  framesRead_ += extraFrames;
  if (isDestroyed()) return false;

  alBufferData(alBufferId_, format_, pcm.data(), static_cast<ALsizei>(dataSize), sampleRate_);
  const ALenum dataError = alGetError();
  if (dataError != AL_NO_ERROR) {
    audioLog('E', kCacheTag, 272, "%s: attaching audio to buffer fail: %x\n",
             "void gx::experimental::AudioCache::readDataTask(unsigned int)", dataError);
    return false;
  }
  return true;
}

void AudioCache::addPlayCallback(const std::function<void()>& callback) {
  // The state is read under the lock that invokingPlayCallbacks takes after the final state is
  // set. A callback is therefore either queued before that pass or called here. It runs with the
  // mutex held, so it must not add another play callback to this cache.
  std::lock_guard<std::mutex> lock(playCallbackMutex_);
  switch (getState()) {
    case State::INITIAL:
    case State::LOADING:
      playCallbacks_.push_back(callback);
      break;
    case State::READY:
    // Play callbacks get no result and also run on failure, so they have to check the state
    // themselves.
    case State::FAILED:
      callback();
      break;
    default:
      audioLog('E', kCacheTag, 374, "Invalid state: %d\n", static_cast<int>(getState()));
      break;
  }
}

void AudioCache::invokingPlayCallbacks() {
  std::lock_guard<std::mutex> lock(playCallbackMutex_);
  for (auto& callback : playCallbacks_) callback();
  playCallbacks_.clear();
}

// Takes no lock and so must be called on the engine thread, where the posted function empties the
// list. A callback queued while loading is there before that function runs.
void AudioCache::addLoadCallback(const std::function<void(bool)>& callback) {
  switch (getState()) {
    case State::INITIAL:
    case State::LOADING:
      loadCallbacks_.push_back(callback);
      break;
    case State::READY:
      callback(true);
      break;
    case State::FAILED:
      callback(false);
      break;
    default:
      audioLog('E', kCacheTag, 408, "Invalid state: %d\n", static_cast<int>(getState()));
      break;
  }
}

void AudioCache::invokingLoadCallbacks() {
  if (isDestroyed()) return;
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  if (!scheduler) return;
  // The posted function keeps its own reference to the flags, so it can test destroyed without
  // touching a cache that may be gone.
  std::shared_ptr<SharedFlags> shared = flags_;
  scheduler->performFunctionInEngineThread([shared, this] {
    if (shared->destroyed) return;
    const bool ok = getState() == State::READY;
    // A callback may uncache the file: nothing of the cache is touched after the first.
    std::vector<std::function<void(bool)>> callbacks;
    callbacks.swap(loadCallbacks_);
    for (auto& callback : callbacks) callback(ok);
  });
}

}  // namespace gx::experimental
