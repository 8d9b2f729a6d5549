/*
 * Sets a command's global order, 3D flag and depth; the depth comes from the visiting camera, so
 * init belongs inside a camera's visit.
 */
#include "renderer/RenderCommand.h"

#include "scene/Camera.h"

namespace gx {

RenderCommand::~RenderCommand() = default;

void RenderCommand::init(float globalZOrder, const Mat4& modelViewTransform, uint32_t flags) {
  globalOrder_ = globalZOrder;
  if (flags & FLAGS_RENDER_AS_3D) {
    if (Camera* camera = Camera::getVisitingCamera()) depth_ = camera->getDepthInView(modelViewTransform);
    set3D(true);
  } else {
    set3D(false);
    depth_ = 0;
  }
}

}  // namespace gx
