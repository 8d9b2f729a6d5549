/*
 * Sorts render commands into five groups and saves and restores the GL flags around drawing them.
 * The group is chosen once, in push_back, from the command's global z and the camera visited at
 * that moment, so a command must be initialised before it is pushed. Only the two groups with a
 * non-zero z are reordered by sort; the others keep their push order.
 */
#include "renderer/RenderQueue.h"

#include <algorithm>

#include "renderer/GLApi.h"
#include "renderer/RenderCommand.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"

namespace gx {

void RenderQueue::push_back(RenderCommand* command) {
  float z = command->getGlobalOrder();
  if (z < 0) {
    commands_[GLOBALZ_NEG].push_back(command);
    return;
  }
  if (z > 0) {
    commands_[GLOBALZ_POS].push_back(command);
    return;
  }
  // z is 0 (or not a number): the camera being visited decides.
  Camera* camera = Camera::getVisitingCamera();
  if (!camera || camera->getCameraFlag() != 2) {
    commands_[GLOBALZ_ZERO].push_back(command);
  } else if (command->is3D()) {
    commands_[command->isTransparent() ? TRANSPARENT_3D : OPAQUE_3D].push_back(command);
  } else {
    // A 2D command seen by such a camera joins the transparent 3D group while the culling counter
    // is 0, and the zero group otherwise.
    commands_[Renderer::getCullingCounter() == 0 ? TRANSPARENT_3D : GLOBALZ_ZERO].push_back(command);
  }
}

void RenderQueue::sort() {
  // Equal z values keep their push order because the sort is stable.
  auto byZ = [](const RenderCommand* a, const RenderCommand* b) { return a->getGlobalOrder() < b->getGlobalOrder(); };
  std::stable_sort(commands_[GLOBALZ_NEG].begin(), commands_[GLOBALZ_NEG].end(), byZ);
  std::stable_sort(commands_[GLOBALZ_POS].begin(), commands_[GLOBALZ_POS].end(), byZ);
}

void RenderQueue::clear() {
  for (auto& list : commands_) list.clear();
}

void RenderQueue::realloc(size_t reserveSize) {
  for (auto& list : commands_) {
    // Assigning a new vector drops the old capacity, which clear would keep.
    list = std::vector<RenderCommand*>();
    list.reserve(reserveSize);
  }
}

size_t RenderQueue::size() const {
  size_t total = 0;
  for (const auto& list : commands_) total += list.size();
  return total;
}

// There is one saved set per queue, so a second save before the restore overwrites the first.
void RenderQueue::saveRenderState() {
  gl::Api& api = gl::api();
  isDepthEnabled_ = api.isEnabled(GL_DEPTH_TEST) != GL_FALSE;
  isCullEnabled_ = api.isEnabled(GL_CULL_FACE) != GL_FALSE;
  GLboolean depthWrite = GL_FALSE;
  api.getBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  isDepthWrite_ = depthWrite != GL_FALSE;
}

void RenderQueue::restoreRenderState() {
  gl::Api& api = gl::api();
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  if (isCullEnabled_) {
    api.enable(GL_CULL_FACE);
  } else {
    api.disable(GL_CULL_FACE);
  }
  // GL was changed directly, so the default block is told too; otherwise later binds would compare
  // against an outdated value and skip a needed call.
  if (defaults) defaults->setCullFace(isCullEnabled_);
  if (isDepthEnabled_) {
    api.enable(GL_DEPTH_TEST);
  } else {
    api.disable(GL_DEPTH_TEST);
  }
  if (defaults) defaults->setDepthTest(isDepthEnabled_);
  api.depthMask(isDepthWrite_ ? GL_TRUE : GL_FALSE);
  if (defaults) defaults->setDepthWrite(isDepthWrite_);
}

}  // namespace gx
