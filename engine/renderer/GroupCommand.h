#pragma once
// Draws a whole render queue at its place in the order: clipping nodes, render
// textures and layouts visit their children into their own queue.
#include <vector>

#include "base/Ref.h"
#include "renderer/RenderCommand.h"

namespace gx {

class Renderer;

// Hands out render-queue ids, reusing the ones given back (last in, first out).
class GroupCommandManager : public Ref {
 public:
  explicit GroupCommandManager(Renderer* renderer) : renderer_(renderer) {}
  int getGroupID();
  void releaseGroupID(int groupID);

 private:
  Renderer* renderer_;
  std::vector<int> unusedIDs_;
};

class GroupCommand : public RenderCommand {
 public:
  // Takes a queue id from the director's renderer.
  GroupCommand();
  ~GroupCommand() override;

  void init(float globalOrder);
  int getRenderQueueID() const { return renderQueueID_; }

 private:
  int renderQueueID_ = 0;
};

}  // namespace gx
