#pragma once
// The unit of drawing: nodes fill their own commands and hand them to the
// renderer, which routes, sorts, batches and draws them at the end of the frame.
#include <cstdint>

#include "base/Mat4.h"

namespace gx {

class RenderCommand {
 public:
  enum class Type : int32_t {
    UNKNOWN_COMMAND = 0,
    CUSTOM_COMMAND = 2,
    BATCH_COMMAND = 3,
    GROUP_COMMAND = 4,
    MESH_COMMAND = 5,
    PRIMITIVE_COMMAND = 6,
    TRIANGLES_COMMAND = 7,
  };

  // Draw flag of the scene graph: render as 3D.
  static constexpr uint32_t FLAGS_RENDER_AS_3D = 8;

  virtual ~RenderCommand();

  // Stores the global z; with the 3D flag the depth in the visiting camera's view.
  void init(float globalZOrder, const Mat4& modelViewTransform, uint32_t flags);

  Type getType() const { return type_; }
  float getGlobalOrder() const { return globalOrder_; }
  bool isTransparent() const { return isTransparent_; }
  void setTransparent(bool transparent) { isTransparent_ = transparent; }
  bool isSkipBatching() const { return skipBatching_; }
  void setSkipBatching(bool skip) { skipBatching_ = skip; }
  bool is3D() const { return is3D_; }
  void set3D(bool value) { is3D_ = value; }
  float getDepth() const { return depth_; }

 protected:
  RenderCommand() = default;

  Type type_ = Type::UNKNOWN_COMMAND;
  float globalOrder_ = 0;
  bool isTransparent_ = true;
  bool skipBatching_ = false;
  bool is3D_ = false;
  float depth_ = 0;
};

}  // namespace gx
