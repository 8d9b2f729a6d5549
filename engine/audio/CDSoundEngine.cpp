/*
 * Starts OpenAL on the shared context, generates buffers and sources, splits the sources into
 * groups, and loads and plays sounds. A sound id indexes buffers_; a source index points into
 * sources_ and is also packed into the status entries of a group. playSound picks a source from a
 * group, attaches the buffer and returns the source's OpenAL name, which stopSound, pauseSound and
 * resumeSound then take. Loads may run on the loader thread, so playing, loading, unloading and
 * the buffer queries take bufferLoadMutex_, which is recursive because they call one another.
 */
#include "audio/CDSoundEngine.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "audio/CDSoundFile.h"
#include "audio/SharedALContext.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace GxAudio {

namespace {

int s_cdMixerRate = CDSoundEngine::kDefaultMixerRate;
bool s_cdMixerRateSet = false;

}  // namespace

void CDSoundEngine::setMixerSampleRate(int rate) {
  s_cdMixerRate = rate;
  s_cdMixerRateSet = true;
}

CDSoundEngine::CDSoundEngine() {
  // The table needs its size before OpenAL starts, because initOpenAL generates a buffer name for
  // each entry it finds.
  buffers_.resize(kInitialBufferTotal);
  lazyInitOpenAL();
}

CDSoundEngine::~CDSoundEngine() {
  // The loader thread uses this object and its buffers, so it must finish first; destroying a
  // joinable std::thread would also end the program.
  if (asynchLoader_.joinable()) asynchLoader_.join();
  if (!holdsContext_) return;
  stopAllSounds();
  sourceGroups_.clear();
  for (SourceEntry& source : sources_) {
    if (!source.usable) continue;
    // OpenAL refuses to delete a buffer that is still attached to a source, so sources are
    // detached and deleted before the buffers.
    alSourcei(source.name, AL_BUFFER, 0);
    alDeleteSources(1, &source.name);
  }
  for (BufferEntry& buffer : buffers_) {
    if (buffer.name != 0) alDeleteBuffers(1, &buffer.name);
  }
  // The OpenAL error flag stays set until read; clearing it keeps a leftover from showing up in
  // the next user of the shared context.
  alGetError();
  gx::experimental::SharedALContext::release();
  holdsContext_ = false;
}

// Runs from the constructor and again on each loadBufferFromData, so an engine whose start failed
// gets another try with the next load.
void CDSoundEngine::lazyInitOpenAL() {
  if (functioning_) return;
  if (!initOpenAL()) {
    functioning_ = false;
    return;
  }
  // Until defineSourceGroups is called there is one group, id 0, holding all generated sources.
  setUpSourceGroups({sourceTotal_});
  functioning_ = true;
  preMuteGain_ = masterGain();
  mute_ = false;
  enabled_ = true;
  testGetGain();
}

bool CDSoundEngine::initOpenAL() {
  if (!s_cdMixerRateSet) {
    s_cdMixerRate = kDefaultMixerRate;
    s_cdMixerRateSet = true;
  }
  if (!gx::experimental::SharedALContext::acquire(s_cdMixerRate)) return false;
  // Set as soon as the context is acquired, since the destructor uses it to decide whether there
  // is anything to free and a share to give back.
  holdsContext_ = true;
  generateBuffers(0, bufferTotal() - 1);
  generateSources();
  alGetError();
  return true;
}

// Both bounds are inclusive: growing from 64 to 80 entries passes 64 and 79. The error flag is
// cleared before each call so that the check afterwards concerns that one buffer alone.
void CDSoundEngine::generateBuffers(int startIndex, int endIndex) {
  for (int i = startIndex; i <= endIndex; ++i) {
    alGetError();
    alGenBuffers(1, &buffers_[i].name);
    buffers_[i].state = alGetError() == AL_NO_ERROR ? kBufferEmpty : kBufferFailed;
  }
}

// Stops at the first failure, as a device may offer fewer than kMaxSources. The usable entries are
// therefore exactly indices 0 to sourceTotal_ - 1, which the group setup and the loops over all
// sources rely on.
void CDSoundEngine::generateSources() {
  sources_.assign(kMaxSources, SourceEntry{});
  sourceTotal_ = 0;
  bool failed = false;
  for (SourceEntry& source : sources_) {
    if (failed) break;
    alGetError();
    alGenSources(1, &source.name);
    if (alGetError() != AL_NO_ERROR) {
      failed = true;
      break;
    }
    alSourcei(source.name, AL_BUFFER, 0);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteSources(1, &source.name);
      failed = true;
      break;
    }
    source.usable = true;
    ++sourceTotal_;
  }
}

void CDSoundEngine::testGetGain() {
  if (sourceTotal_ == 0) return;
  const ALuint first = sources_[0].name;
  alSourcef(first, AL_GAIN, 0.0f);
  alSourcef(first, AL_GAIN, 0.7f);
  ALfloat read = 0.0f;
  alGetSourcef(first, AL_GAIN, &read);
  // The comparison is exact because the very same float is expected back. Source 0 keeps gain 0.7
  // after this, until playSound or soundSourceForSound sets another.
  getGainWorks_ = read == 0.7f;
}

// Hands out source indices in sequence: {8, 24} gives group 0 the sources 0..7 and group 1 the
// sources 8..31. Source 9 is stored as 18 and reads 19 while locked. The new groups start enabled,
// interruptible and unlocked whatever was set before, so define groups before changing their flags
// or borrowing sources.
void CDSoundEngine::setUpSourceGroups(const std::vector<int>& totals) {
  sourceGroups_.clear();
  int running = 0;
  for (int total : totals) {
    SourceGroup group;
    for (int j = 0; j < total; ++j) group.statuses.push_back((running + j) << 1);
    running += total;
    sourceGroups_.push_back(std::move(group));
  }
}

bool CDSoundEngine::defineSourceGroups(const std::vector<int>& totals) {
  long sum = 0;
  for (int total : totals) {
    // Without this, {40, -8} would sum to 32 and pass the check below, although the first group
    // alone asks for 40 sources.
    if (total < 0) return false;
    sum += total;
  }
  // Every status entry must name a generated source.
  if (sum > sourceTotal_) return false;
  if (!sourceGroups_.empty()) stopAllSounds();
  setUpSourceGroups(totals);
  return true;
}

bool CDSoundEngine::validGroup(int sourceGroupId) const {
  return sourceGroupId >= 0 && sourceGroupId < sourceGroupTotal();
}

bool CDSoundEngine::isSourcePlaying(unsigned int sourceName) const {
  ALint state = 0;
  alGetSourcei(sourceName, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Walks the group once round from startIndex, the slot after the last pick. Locked slots are
// skipped, and so are playing ones if the group is non-interruptible; otherwise a playing source
// may be taken over. With four slots, startIndex 3 and slot 3 locked, slot 0 is picked and
// startIndex becomes 1. The result is an index into sources_, not an OpenAL name, or -1 for an
// unknown, empty or fully occupied group.
int CDSoundEngine::sourceIndexForSourceGroup(int sourceGroupId) {
  if (!validGroup(sourceGroupId)) return -1;
  SourceGroup& group = sourceGroups_[sourceGroupId];
  const int total = static_cast<int>(group.statuses.size());
  if (total == 0) return -1;
  if (group.startIndex >= total) group.startIndex = 0;
  int found = -1;
  int current = group.startIndex;
  while (true) {
    const int status = group.statuses[current];
    if ((status & 1) == 0) {
      const int index = status >> 1;
      if (!group.nonInterruptible || !isSourcePlaying(sources_[index].name)) {
        found = index;
        group.startIndex = current + 1;
        break;
      }
    }
    if (++current >= total) current = 0;
    if (current == group.startIndex) break;
  }
  group.currentIndex = current;
  // A pick from the last slot leaves startIndex equal to total. Wrapping it keeps it a slot the
  // walk can come back to, which is what ends the loop.
  if (group.startIndex >= total) group.startIndex = 0;
  return found;
}

unsigned int CDSoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop) {
  if (!validGroup(sourceGroupId)) return kSoundIdNoSource;
  // Held until the source has started, so the loader thread cannot unload or replace the buffer
  // between its validation and its use.
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  if (!enabled_ || !functioning_ || !validateBufferId(soundId) || sourceGroups_[sourceGroupId].disabled) {
    return kSoundIdRefused;
  }
  const int index = sourceIndexForSourceGroup(sourceGroupId);
  if (index < 0) return kSoundIdNoSource;
  const ALuint source = sources_[index].name;
  const ALuint buffer = buffers_[soundId].name;
  alGetError();
  // OpenAL does not accept a new buffer on a playing source.
  if (isSourcePlaying(source)) alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  // Pan is the x coordinate of the source. OpenAL positions mono buffers only, so pan has no
  // effect on stereo ones.
  alSource3f(source, AL_POSITION, pan, 0.0f, 0.0f);
  // Drops errors from the settings above, so that only alSourcePlay decides whether the call
  // succeeded.
  alGetError();
  alSourcePlay(source);
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) {
    sources_[index].attachedBuffer = buffer;
    return source;
  }
  lastErrorCode_ = error;
  // Observers run right here, on the calling thread and with the buffer mutex still held.
  if (!alcGetCurrentContext()) CDNotifications::post(kBadAlContextNotification);
  return kSoundIdNoSource;
}

std::unique_ptr<CDSoundSource> CDSoundEngine::soundSourceForSound(int soundId, int sourceGroupId) {
  if (!functioning_) return nullptr;
  const int index = sourceIndexForSourceGroup(sourceGroupId);
  if (index < 0) return nullptr;
  auto source = std::make_unique<CDSoundSource>(sources_[index].name, index, this);
  // Locked before anything can fail: the lock keeps playSound off this source, and the
  // CDSoundSource destructor undoes it on the early return.
  lockSource(index, true);
  if (!attachSourceToBuffer(*source, soundId)) return nullptr;  // unlocks on destruction
  // The source may still carry pitch, pan, gain and looping from an earlier sound.
  source->setPitch(1.0f);
  source->setPan(0.0f);
  source->setGain(1.0f);
  source->setLooping(false);
  return source;
}

bool CDSoundEngine::attachSourceToBuffer(CDSoundSource& source, int soundId) {
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  if (soundId < 0 || soundId >= bufferTotal()) return false;
  alGetError();
  if (isSourcePlaying(source.sourceId_)) alSourceStop(source.sourceId_);
  alSourcei(source.sourceId_, AL_BUFFER, static_cast<ALint>(buffers_[soundId].name));
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    lastErrorCode_ = error;
    return false;
  }
  // unloadBuffer finds the sources to detach through this record, so it has to follow a change of
  // AL_BUFFER.
  sources_[source.sourceIndex_].attachedBuffer = buffers_[soundId].name;
  source.soundId_ = soundId;
  return true;
}

void CDSoundEngine::soundSourcePreRelease(CDSoundSource& source) { lockSource(source.sourceIndex_, false); }

// A source index sits in at most one group, so the search ends at the first match. An index in no
// group is ignored, which happens when defineSourceGroups uses fewer sources than exist.
void CDSoundEngine::lockSource(int sourceIndex, bool lock) {
  for (SourceGroup& group : sourceGroups_) {
    for (int& status : group.statuses) {
      if ((status >> 1) == sourceIndex) {
        status = lock ? (status | 1) : (status & ~1);
        return;
      }
    }
  }
}

void CDSoundEngine::stopSourceGroup(int sourceGroupId) {
  if (!functioning_ || !validGroup(sourceGroupId)) return;
  for (int status : sourceGroups_[sourceGroupId].statuses) alSourceStop(sources_[status >> 1].name);
}

void CDSoundEngine::stopSound(unsigned int sourceName) {
  if (functioning_) alSourceStop(sourceName);
  alGetError();  // an unknown name is no concern of the caller's
}

void CDSoundEngine::pauseSound(unsigned int sourceName) {
  if (functioning_) alSourcePause(sourceName);
  alGetError();
}

void CDSoundEngine::resumeSound(unsigned int sourceName) {
  if (!functioning_) return;
  ALint state = 0;
  alGetSourcei(sourceName, AL_SOURCE_STATE, &state);
  // Playing a source that already plays would restart it, and a stopped one would start anew, so
  // only paused sources go on. This lets resumeAllSounds call it for all sources.
  if (state == AL_PAUSED) alSourcePlay(sourceName);
  alGetError();
}

// sourceTotal_ is 0 when OpenAL did not start, so this loop and the next two then make no OpenAL
// calls.
void CDSoundEngine::stopAllSounds() {
  for (int i = 0; i < sourceTotal_; ++i) alSourceStop(sources_[i].name);
}

void CDSoundEngine::pauseAllSounds() {
  for (int i = 0; i < sourceTotal_; ++i) alSourcePause(sources_[i].name);
}

void CDSoundEngine::resumeAllSounds() {
  for (int i = 0; i < sourceTotal_; ++i) resumeSound(sources_[i].name);
}

void CDSoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool nonInterruptible) {
  if (validGroup(sourceGroupId)) sourceGroups_[sourceGroupId].nonInterruptible = nonInterruptible;
}

void CDSoundEngine::setSourceGroupEnabled(int sourceGroupId, bool enabled) {
  if (!validGroup(sourceGroupId)) return;
  sourceGroups_[sourceGroupId].disabled = !enabled;
  if (!enabled) stopSourceGroup(sourceGroupId);
}

// An unknown group also counts as not enabled.
bool CDSoundEngine::sourceGroupEnabled(int sourceGroupId) const {
  return validGroup(sourceGroupId) && !sourceGroups_[sourceGroupId].disabled;
}

bool CDSoundEngine::loadBuffer(int soundId, const std::string& filePath) {
  CDSoundData data;
  // Reading and decoding happen before loadBufferFromData takes the mutex, so a slow file does not
  // hold up playSound.
  if (!readWholeSoundFile(CDUtilities::fullPathFromRelativePath(filePath), data)) return false;
  if (data.bytes.empty()) return false;
  return loadBufferFromData(soundId, data.bytes.data(), data.format, static_cast<int>(data.bytes.size()),
                            data.sampleRate);
}

bool CDSoundEngine::loadBufferFromData(int soundId, const void* data, int format, int size, int frequency) {
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  lazyInitOpenAL();
  if (!functioning_ || soundId < 0) return false;
  if (soundId >= bufferTotal()) {
    // Grows in whole steps of 16, just far enough: with 64 entries, id 64 adds 16, and id 85 adds
    // (21 / 16 + 1) * 16 = 32, giving 96.
    const int increment = ((soundId - bufferTotal()) / kBufferIncrement + 1) * kBufferIncrement;
    const int oldTotal = bufferTotal();
    buffers_.resize(static_cast<size_t>(oldTotal + increment));
    generateBuffers(oldTotal, oldTotal + increment - 1);
  }
  // Taken only after the resize above, which may move the entries and would leave an earlier
  // reference dangling.
  BufferEntry& entry = buffers_[soundId];
  if (!data) {
    entry.state = kBufferFailed;
    return false;
  }
  // A loaded or failed entry is first unloaded, which frees it from its sources and gives it a
  // fresh name.
  if (entry.state != kBufferEmpty && !unloadBuffer(soundId)) return false;
  alGetError();
  alBufferData(entry.name, format, data, size, frequency);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    lastErrorCode_ = error;
    entry.state = kBufferFailed;
    return false;
  }
  entry.format = format;
  entry.size = size;
  entry.frequency = frequency;
  entry.state = kBufferLoaded;
  return true;
}

bool CDSoundEngine::unloadBuffer(int soundId) {
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  if (soundId < 0 || soundId >= bufferTotal()) return false;
  BufferEntry& entry = buffers_[soundId];
  // Sources using the buffer are stopped and detached first, because OpenAL will not delete a
  // buffer in use.
  for (SourceEntry& source : sources_) {
    if (!source.usable || source.attachedBuffer != entry.name) continue;
    alSourceStop(source.name);
    alGetError();
    alSourcei(source.name, AL_BUFFER, 0);
    if (alGetError() == AL_NO_ERROR) source.attachedBuffer = 0;
  }
  alGetError();
  alDeleteBuffers(1, &entry.name);
  ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    lastErrorCode_ = error;
    entry.state = kBufferFailed;
    return false;
  }
  entry.name = 0;
  // A new name is generated at once, so that an empty entry is ready for the next
  // loadBufferFromData.
  alGenBuffers(1, &entry.name);
  error = alGetError();
  if (error != AL_NO_ERROR) {
    lastErrorCode_ = error;
    entry.state = kBufferFailed;
    return false;
  }
  entry.state = kBufferEmpty;
  entry.format = entry.size = entry.frequency = 0;
  return true;
}

void CDSoundEngine::loadBuffersAsynchronously(std::vector<CDBufferLoadRequest> requests) {
  // Blocks until an earlier batch is done. The progress is reset only afterwards, or the old
  // thread could still overwrite it.
  if (asynchLoader_.joinable()) asynchLoader_.join();
  asynchLoadProgress_ = 0.0f;
  asynchLoader_ = std::thread([this, requests = std::move(requests)] {
    const float step = requests.empty() ? 0.0f : 1.0f / static_cast<float>(requests.size());
    for (const CDBufferLoadRequest& request : requests) {
      // The result is ignored: a failed file still advances the progress, so callers check single
      // ids with validateBufferId. Four requests move it by 0.25 each.
      loadBuffer(request.soundId, request.filePath);
      asynchLoadProgress_ = asynchLoadProgress_.load() + step;
    }
    // Summed steps such as three times 1/3 may miss 1 through rounding, and an empty list takes no
    // steps at all.
    asynchLoadProgress_ = 1.0f;
    if (gx::Director* director = gx::Director::peekInstance()) {
      // The inner lambda captures nothing, so it can still run after this engine is destroyed.
      // Without a Director no notification is posted.
      director->getScheduler()->performFunctionInEngineThread(
          [] { CDNotifications::post(kAsynchLoadCompleteNotification); });
    }
  });
}

bool CDSoundEngine::validateBufferId(int soundId) const {
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  return soundId >= 0 && soundId < bufferTotal() && buffers_[soundId].state == kBufferLoaded;
}

// The factor is sample frames per byte: 88200 bytes of 16-bit mono at 44100 Hz give 0.5 * 88200 /
// 44100 = 1 second. A buffer that is not loaded gives -1; an unlisted format or a zero rate gives
// 0.
float CDSoundEngine::bufferDurationInSeconds(int soundId) const {
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  if (!validateBufferId(soundId)) return -1.0f;
  const BufferEntry& entry = buffers_[soundId];
  float factor = 0.0f;
  switch (entry.format) {
    case AL_FORMAT_MONO8: factor = 1.0f; break;
    case AL_FORMAT_MONO16:
    case AL_FORMAT_STEREO8: factor = 0.5f; break;
    case AL_FORMAT_STEREO16: factor = 0.25f; break;
    default: break;
  }
  return entry.frequency > 0 ? factor * static_cast<float>(entry.size) / static_cast<float>(entry.frequency) : 0.0f;
}

int CDSoundEngine::bufferSizeInBytes(int soundId) const {
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  return validateBufferId(soundId) ? buffers_[soundId].size : -1;
}

int CDSoundEngine::bufferFrequencyInHertz(int soundId) const {
  std::lock_guard<std::recursive_mutex> lock(bufferLoadMutex_);
  return validateBufferId(soundId) ? buffers_[soundId].frequency : -1;
}

float CDSoundEngine::masterGain() const {
  // The listener gain is 0 while muted, so the remembered gain is reported instead.
  if (mute_) return preMuteGain_;
  ALfloat gain = 0.0f;
  alGetListenerf(AL_GAIN, &gain);
  return gain;
}

void CDSoundEngine::setMasterGain(float gain) {
  if (mute_) {
    preMuteGain_ = gain;
    return;
  }
  // The listener belongs to the shared context, so this gain applies to all sources in it, not
  // just this engine's.
  alListenerf(AL_GAIN, gain);
}

// Order matters both ways: the gain is read before mute_ is set, since masterGain() would then
// return the old remembered value, and mute_ is cleared before setMasterGain, which would
// otherwise only store the gain.
void CDSoundEngine::setMute(bool mute) {
  if (mute == mute_) return;
  if (mute) {
    preMuteGain_ = masterGain();
    alListenerf(AL_GAIN, 0.0f);
    mute_ = true;
  } else {
    mute_ = false;
    setMasterGain(preMuteGain_);
  }
}

// Disabling stops what is playing; enabling again does not restart it.
void CDSoundEngine::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) stopAllSounds();
}

void* CDSoundEngine::openALContext() const { return gx::experimental::SharedALContext::context(); }

}  // namespace GxAudio
