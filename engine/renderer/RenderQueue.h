#pragma once
// One render queue: five ordered lists of command pointers (not owned), filled by
// global z and, at z 0, by the camera being visited.
#include <array>
#include <cstddef>
#include <vector>

namespace gx {

class RenderCommand;

class RenderQueue {
 public:
  enum QUEUE_GROUP {
    GLOBALZ_NEG = 0,
    OPAQUE_3D = 1,
    TRANSPARENT_3D = 2,
    GLOBALZ_ZERO = 3,
    GLOBALZ_POS = 4,
    QUEUE_COUNT = 5,
  };

  void push_back(RenderCommand* command);
  // Stable sort of the negative and positive groups by global z.
  void sort();
  void clear();
  // Empties the lists and returns their memory.
  void realloc(size_t reserveSize);
  size_t size() const;

  const std::vector<RenderCommand*>& getSubQueue(QUEUE_GROUP group) const { return commands_[group]; }
  size_t getSubQueueSize(QUEUE_GROUP group) const { return commands_[group].size(); }

  // GL flags around a visit of this queue.
  void saveRenderState();
  void restoreRenderState();

 private:
  std::array<std::vector<RenderCommand*>, QUEUE_COUNT> commands_;
  bool isCullEnabled_ = false;
  bool isDepthEnabled_ = false;
  bool isDepthWrite_ = false;
};

}  // namespace gx
