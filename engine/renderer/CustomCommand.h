#pragma once
// Runs arbitrary draw code at its place in the render order.
#include <functional>

#include "renderer/RenderCommand.h"

namespace gx {

class CustomCommand : public RenderCommand {
 public:
  CustomCommand();
  ~CustomCommand() override;

  void init(float globalZOrder, const Mat4& modelViewTransform, uint32_t flags);
  void init(float globalZOrder);
  void setGlobalZOrder(float z) { globalOrder_ = z; }
  void execute();

  std::function<void()> func;
};

}  // namespace gx
