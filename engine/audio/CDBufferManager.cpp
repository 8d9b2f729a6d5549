/*
 * Keeps one sound engine buffer per file path, so asking again for a loaded file returns the same
 * id without another load.
 */
#include "audio/CDBufferManager.h"

#include "audio/CDSoundEngine.h"

namespace GxAudio {

int CDBufferManager::bufferForFile(const std::string& filePath, bool create) {
  auto found = loadedBuffers_.find(filePath);
  if (found != loadedBuffers_.end()) return found->second;
  if (!create) return -1;
  int soundId;
  // The id freed last is reused first: with 1 freed and nextBufferId_ at 3, the next new files get
  // 1, then 3.
  if (!freedBuffers_.empty()) {
    soundId = freedBuffers_.back();
    freedBuffers_.pop_back();
  } else {
    soundId = nextBufferId_++;
  }
  if (!soundEngine_->loadBuffer(soundId, filePath)) {
    freedBuffers_.push_back(soundId);
    return -1;
  }
  loadedBuffers_[filePath] = soundId;
  return soundId;
}

void CDBufferManager::releaseBufferForFile(const std::string& filePath) {
  const int soundId = bufferForFile(filePath, false);
  if (soundId == -1) return;
  soundEngine_->unloadBuffer(soundId);
  loadedBuffers_.erase(filePath);
  freedBuffers_.push_back(soundId);
}

}  // namespace GxAudio
