#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace GxAudio {

class CDSoundEngine;

// File path to effect buffer id: new files take a freed id first, else the next one.
class CDBufferManager {
 public:
  explicit CDBufferManager(CDSoundEngine* engine) : soundEngine_(engine) { loadedBuffers_.reserve(64); }

  // The buffer id of the file, loading it when asked to; -1 when absent or the load
  // failed (the id then goes back to the free list).
  int bufferForFile(const std::string& filePath, bool create);
  void releaseBufferForFile(const std::string& filePath);

 private:
  std::unordered_map<std::string, int> loadedBuffers_;
  std::vector<int> freedBuffers_;
  CDSoundEngine* soundEngine_;
  int nextBufferId_ = 0;
};

}  // namespace GxAudio
