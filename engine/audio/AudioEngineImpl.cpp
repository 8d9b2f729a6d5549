/*
 * Plays sounds by id on a fixed set of OpenAL sources. play2d lends a free source to a new player,
 * finds or creates the file's cache and registers a callback; once the file has been read,
 * play2dOnCacheReady starts the player. pollPlayers later removes ended or stopped players, runs
 * the finish callbacks of those that ended by themselves and puts the sources back. Only the
 * engine thread changes the player table; threadMutex_ guards those changes against the play
 * callback and the notification thread.
 */
#include "audio/AudioEngineImpl.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <new>
#include <utility>
#include <vector>

#include "audio/AudioCache.h"
#include "audio/AudioEngine.h"
#include "audio/AudioEngineSessionHandler.h"
#include "audio/AudioLog.h"
#include "audio/AudioPlayer.h"
#include "audio/SharedALContext.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"

namespace gx::experimental {

namespace {

constexpr const char* kEngineTag = "AudioEngine-inl";
constexpr int kBuffersProcessedNotification = 0x1016;
constexpr float kPollInterval = 0.05f;

using AudioSourceNotificationProc = void (*)(ALuint sid, ALuint notificationID, void* userData);
using AlSourceAddNotificationProc = ALenum (*)(ALuint sid, ALuint notificationID, AudioSourceNotificationProc,
                                               void* userData);

// The engine that the notification thread reaches; one at a time.
std::mutex s_currentEngineMutex;
AudioEngineImpl* s_currentEngine = nullptr;

// The extension function is looked up once, at the first call. It is null where OpenAL does not
// offer it; init() then registers nothing and the refill threads depend on their timed wait alone.
AlSourceAddNotificationProc sourceAddNotification() {
  static AlSourceAddNotificationProc proc = reinterpret_cast<AlSourceAddNotificationProc>(
      alcGetProcAddress(nullptr, "alSourceAddNotification"));
  return proc;
}

}  // namespace

// Called by OpenAL on a thread of its own when a source has used up a buffer.
void audioEngineSourceNotification(ALuint sid, ALuint notificationID, void* /*userData*/);

AudioEngineImpl::AudioEngineImpl() {
  std::lock_guard<std::mutex> lock(s_currentEngineMutex);
  s_currentEngine = this;
}

// Polling ends first so that the scheduler cannot call into a half-destroyed object. Players use
// sources and caches, and both need the context, which is released last. After a failed init()
// holdsContext_ is false and that part is skipped.
AudioEngineImpl::~AudioEngineImpl() {
  if (scheduler_) scheduler_->unscheduleSelector(GX_SCHEDULE_SELECTOR(AudioEngineImpl::pollPlayers), this);
  if (holdsContext_) {
    // Players first: their refill threads read the caches and use the sources.
    std::unordered_map<int, AudioPlayer*> players;
    {
      std::lock_guard<std::mutex> lock(threadMutex_);
      // Taking the lock waits out a start running in play2dOnCacheReady; a later callback finds an
      // empty table. The players are deleted outside the lock because destroy() can wait for a
      // cache load or a refill thread.
      players.swap(audioPlayers_);
    }
    for (auto& entry : players) delete entry.second;
    alDeleteSources(kMaxSources, alSources_);
    audioCaches_.clear();
    SharedALContext::release();
    holdsContext_ = false;
  }
  delete sessionHandler_;
  std::lock_guard<std::mutex> lock(s_currentEngineMutex);
  if (s_currentEngine == this) s_currentEngine = nullptr;
}

bool AudioEngineImpl::init() {
  sessionHandler_ = new AudioEngineSessionHandler();
  if (!SharedALContext::acquire()) return false;
  holdsContext_ = true;

  // Reading the error clears it, so the check below reports only alGenSources.
  alGetError();
  alGenSources(kMaxSources, alSources_);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    audioLog('E', kEngineTag, 287, "%s:generating sources failed! error = %x\n",
             "bool gx::experimental::AudioEngineImpl::init()", error);
    for (unsigned int& source : alSources_) source = 0;
    SharedALContext::release();
    holdsContext_ = false;
    return false;
  }
  for (unsigned int source : alSources_) {
    unusedSourcesPool_.push_back(source);
    if (AlSourceAddNotificationProc add = sourceAddNotification()) {
      add(source, kBuffersProcessedNotification, audioEngineSourceNotification, nullptr);
    }
  }
  ALuint probe = 0;
  alGenBuffers(1, &probe);
  alDeleteBuffers(1, &probe);

  Director* director = Director::getInstance();
  scheduler_ = director->getScheduler();
  audioLog('I', kEngineTag, 359, "OpenAL was initialized successfully!");
  return true;
}

void audioEngineSourceNotification(ALuint sid, ALuint notificationID, void* /*userData*/) {
  if (static_cast<int>(notificationID) != kBuffersProcessedNotification) return;
  // Held over the whole call, so the destructor cannot get past clearing s_currentEngine while
  // this thread is still inside the engine. threadMutex_ is taken inside it; no code here nests
  // them the other way round.
  std::lock_guard<std::mutex> engineLock(s_currentEngineMutex);
  if (s_currentEngine) s_currentEngine->wakeStreamingPlayers(sid);
}

void AudioEngineImpl::wakeStreamingPlayers(unsigned int source) {
  std::lock_guard<std::mutex> lock(threadMutex_);
  for (auto& entry : audioPlayers_) {
    if (entry.second->getSource() == source && entry.second->isStreaming()) entry.second->wakeupRotateThread();
  }
}

// The path as passed is the key, so two spellings of one file get two caches. Only the call that
// creates a cache queues a read; later calls just add their callback. The map owns the cache
// behind the returned pointer.
AudioCache* AudioEngineImpl::preload(const std::string& filePath, std::function<void(bool)> callback) {
  auto it = audioCaches_.find(filePath);
  if (it == audioCaches_.end()) {
    it = audioCaches_.emplace(filePath, std::make_unique<AudioCache>()).first;
    AudioCache* cache = it->second.get();
    cache->setFullPath(FileUtils::getInstance()->fullPathForFilename(filePath));
    // The callback waits before the worker starts: a small file could otherwise be
    // read before it was added, and it would be called at once.
    if (callback) cache->addLoadCallback(callback);
    AudioEngine::queueTask(cache->makeReadTask());
    return cache;
  }
  AudioCache* cache = it->second.get();
  if (callback) cache->addLoadCallback(callback);
  return cache;
}

// Returns an id before anything is heard, since the start waits for the cache. INVALID_AUDIO_ID
// comes back without a context, when all 24 sources are lent or when the player cannot be
// allocated.
int AudioEngineImpl::play2d(const std::string& filePath, bool loop, float volume) {
  if (!holdsContext_) return AudioEngine::INVALID_AUDIO_ID;
  if (unusedSourcesPool_.empty()) return AudioEngine::INVALID_AUDIO_ID;
  const unsigned int source = unusedSourcesPool_.front();

  auto* player = new (std::nothrow) AudioPlayer();
  if (player == nullptr) return AudioEngine::INVALID_AUDIO_ID;
  unusedSourcesPool_.pop_front();
  player->setSource(source);
  player->storeLoop(loop);
  player->setVolume(volume);

  AudioCache* cache = preload(filePath, nullptr);
  player->setCache(cache);
  const int audioID = currentAudioID_;
  {
    // The player has to be in the table before the play callback is registered, because the
    // callback finds it by id. The lock ends with this block: the callback takes the same
    // non-recursive mutex and would deadlock if run directly.
    std::lock_guard<std::mutex> lock(threadMutex_);
    audioPlayers_.emplace(audioID, player);
  }
  cache->addPlayCallback([this, cache, audioID] { play2dOnCacheReady(cache, audioID); });

  if (lazyInitLoop_) {
    lazyInitLoop_ = false;
    scheduler_->scheduleSelectorForever(GX_SCHEDULE_SELECTOR(AudioEngineImpl::pollPlayers), this, kPollInterval,
                                        false);
  }
  return currentAudioID_++;
}

// One hold of threadMutex_ covers the lookup and the start, so pollPlayers cannot erase and delete
// the player between them. A failed play2d needs no handling here because the player marks itself
// for removal.
void AudioEngineImpl::play2dOnCacheReady(AudioCache* cache, int audioID) {
  if (!cache->isDestroyed() && cache->getState() == AudioCache::State::READY) {
    std::lock_guard<std::mutex> lock(threadMutex_);
    auto it = audioPlayers_.find(audioID);
    if (it != audioPlayers_.end() && it->second->play2d()) {
      // The id table belongs to the engine thread, so the state change is sent there. The id is
      // looked up again because the sound may be gone by then.
      scheduler_->performFunctionInEngineThread([audioID] {
        auto info = AudioEngine::audioIDInfoMap_.find(audioID);
        if (info != AudioEngine::audioIDInfoMap_.end()) info->second.state = AudioEngine::AudioState::PLAYING;
      });
    }
    return;
  }
  audioLog('D', kEngineTag, 458, "AudioEngineImpl::_play2d, cache was destroyed or not ready!");
  std::lock_guard<std::mutex> lock(threadMutex_);
  auto it = audioPlayers_.find(audioID);
  // The next poll removes the player and returns its source, without a finish callback.
  if (it != audioPlayers_.end()) it->second->markRemovedByEngine();
}

AudioPlayer* AudioEngineImpl::findPlayer(int audioID) const {
  auto it = audioPlayers_.find(audioID);
  return it != audioPlayers_.end() ? it->second : nullptr;
}

unsigned int AudioEngineImpl::getSource(int audioID) const {
  AudioPlayer* player = findPlayer(audioID);
  return player ? player->getSource() : 0;
}

void AudioEngineImpl::setVolume(int audioID, float volume) {
  AudioPlayer* player = findPlayer(audioID);
  if (!player) return;
  player->setVolume(volume);
  if (!player->isReady()) return;
  alGetError();
  alSourcef(player->getSource(), AL_GAIN, volume);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    audioLog('E', kEngineTag, 489, "%s: audio id = %d, error = %x\n",
             "void gx::experimental::AudioEngineImpl::setVolume(int, float)", audioID, error);
  }
}

// Before the start the flag is only stored. A streaming source keeps AL_LOOPING off, since OpenAL
// would repeat just the queued buffers; its refill thread reads the flag at the end of the data. A
// sound in a single buffer is looped by OpenAL itself.
void AudioEngineImpl::setLoop(int audioID, bool loop) {
  AudioPlayer* player = findPlayer(audioID);
  if (!player) return;
  if (!player->isReady()) {
    player->storeLoop(loop);
    return;
  }
  if (player->isStreaming()) {
    player->setLoop(loop);
    return;
  }
  player->storeLoop(loop);
  alGetError();
  alSourcei(player->getSource(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    audioLog('E', kEngineTag, 510, "%s: audio id = %d, error = %x\n",
             "void gx::experimental::AudioEngineImpl::setLoop(int, bool)", audioID, error);
  }
}

bool AudioEngineImpl::pause(int audioID) {
  AudioPlayer* player = findPlayer(audioID);
  if (!player) return false;
  alGetError();
  // A paused source is not AL_STOPPED, so the poll does not take it for finished, and the refill
  // thread leaves its queue alone until it plays again.
  alSourcePause(player->getSource());
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    audioLog('E', kEngineTag, 527, "%s: audio id = %d, error = %x\n",
             "bool gx::experimental::AudioEngineImpl::pause(int)", audioID, error);
    return false;
  }
  return true;
}

bool AudioEngineImpl::resume(int audioID) {
  AudioPlayer* player = findPlayer(audioID);
  if (!player) return false;
  alGetError();
  alSourcePlay(player->getSource());
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    audioLog('E', kEngineTag, 541, "%s: audio id = %d, error = %x\n",
             "bool gx::experimental::AudioEngineImpl::resume(int)", audioID, error);
    return false;
  }
  return true;
}

// destroy() may block until the file's load and the refill thread have ended. It marks the player
// as removed, so the poll runs no finish callback for it, though it may run those of other sounds
// that have just ended.
void AudioEngineImpl::stop(int audioID) {
  AudioPlayer* player = findPlayer(audioID);
  if (!player) return;
  player->destroy();
  // Removes the id and frees its source before stop returns.
  pollPlayers(0.0f);
}

void AudioEngineImpl::stopAll() {
  for (auto& entry : audioPlayers_) entry.second->destroy();
  pollPlayers(0.0f);
}

float AudioEngineImpl::getDuration(int audioID) {
  AudioPlayer* player = findPlayer(audioID);
  if (player && player->isReady()) return player->getCache()->getDuration();
  return AudioEngine::TIME_UNKNOWN;
}

float AudioEngineImpl::getCurrentTime(int audioID) {
  AudioPlayer* player = findPlayer(audioID);
  if (!player || !player->isReady()) return 0.0f;
  // AL_SEC_OFFSET counts within the queued buffers only, so a streaming player keeps its own time.
  if (player->isStreaming()) return player->getTime();
  float seconds = 0.0f;
  alGetError();
  alGetSourcef(player->getSource(), AL_SEC_OFFSET, &seconds);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    audioLog('E', kEngineTag, 589, "%s, audio id:%d,error code:%x\n",
             "float gx::experimental::AudioEngineImpl::getCurrentTime(int)", audioID, error);
  }
  return seconds;
}

bool AudioEngineImpl::setCurrentTime(int audioID, float time) {
  AudioPlayer* player = findPlayer(audioID);
  if (!player || !player->isReady()) return false;
  if (player->isStreaming()) return player->setTime(time);
  AudioCache* cache = player->getCache();
  // While the file is still being read, a position past the decoded frames is refused: with 44100
  // frames read at 44100 Hz, 1.5 s is frame 66150 and fails, 0.5 s is frame 22050 and passes.
  if (cache->getFramesRead() != cache->getTotalFrames() &&
      time * cache->getSampleRate() > static_cast<float>(cache->getFramesRead())) {
    audioLog('E', kEngineTag, 614, "%s: audio id = %d\n",
             "bool gx::experimental::AudioEngineImpl::setCurrentTime(int, float)", audioID);
    return false;
  }
  alGetError();
  alSourcef(player->getSource(), AL_SEC_OFFSET, time);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    audioLog('E', kEngineTag, 622, "%s: audio id = %d, error = %x\n",
             "bool gx::experimental::AudioEngineImpl::setCurrentTime(int, float)", audioID, error);
  }
  return true;
}

void AudioEngineImpl::setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback) {
  if (AudioPlayer* player = findPlayer(audioID)) player->setFinishCallback(callback);
}

void AudioEngineImpl::uncache(const std::string& filePath) { audioCaches_.erase(filePath); }

void AudioEngineImpl::uncacheAll() { audioCaches_.clear(); }

void AudioEngineImpl::pollPlayers(float /*dt*/) {
  struct Finished {
    int audioID;
    AudioPlayer* player;
    std::string filePath;
    bool callFinish;
  };
  // Finish callbacks may play new sounds, which inserts into the player table: they
  // run after the walk.
  std::vector<Finished> finished;
  for (auto it = audioPlayers_.begin(); it != audioPlayers_.end();) {
    const int audioID = it->first;
    AudioPlayer* player = it->second;
    ALint sourceState = 0;
    // A stopped source counts as the end only if the player had started and is not refilling: an
    // unstarted one has no sound yet, and a streaming one may just have run dry.
    alGetSourcei(player->getSource(), AL_SOURCE_STATE, &sourceState);
    if (player->isRemovedByEngine()) {
      AudioEngine::removeInstance(audioID);
      std::lock_guard<std::mutex> lock(threadMutex_);
      it = audioPlayers_.erase(it);
      finished.push_back({audioID, player, std::string(), false});
    } else if (player->isReady() && sourceState == AL_STOPPED && !player->isRefilling()) {
      std::string filePath;
      if (player->getFinishCallback()) {
        auto info = AudioEngine::audioIDInfoMap_.find(audioID);
        if (info != AudioEngine::audioIDInfoMap_.end() && info->second.filePath) filePath = *info->second.filePath;
      }
      AudioEngine::removeInstance(audioID);
      std::lock_guard<std::mutex> lock(threadMutex_);
      it = audioPlayers_.erase(it);
      finished.push_back({audioID, player, std::move(filePath), true});
    } else {
      ++it;
    }
  }
  // The source goes back last: deleting the player calls destroy(), which stops the source and
  // would silence a sound that the callback had started on it. So with all 24 sources lent and one
  // sound ending, a play2d from its finish callback still gets INVALID_AUDIO_ID.
  for (Finished& done : finished) {
    if (done.callFinish && done.player->getFinishCallback()) done.player->getFinishCallback()(done.audioID, done.filePath);
    const unsigned int source = done.player->getSource();
    delete done.player;
    unusedSourcesPool_.push_back(source);
  }
  // Checked after the callbacks, which may have started a new sound or, through a nested stop(),
  // already ended the poll.
  if (audioPlayers_.empty() && !lazyInitLoop_) {
    lazyInitLoop_ = true;
    scheduler_->unscheduleSelector(GX_SCHEDULE_SELECTOR(AudioEngineImpl::pollPlayers), this);
  }
}

}  // namespace gx::experimental
