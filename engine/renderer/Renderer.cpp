/*
 * Collects pointers to commands in numbered render queues and, on render(), sorts them and draws
 * queue 0, descending into another queue wherever a group command names it. Triangles are held
 * back for merging and a mesh batch is left open, so a command of another kind calls flush()
 * first, and so does the end of each group. Until initGLView() has run, render() discards what was
 * submitted without drawing it. The visibility test reuses the visiting camera's matrix and window
 * sizes until the visit or camera changes, or render() marks them stale.
 */
#include "renderer/Renderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Size.h"
#include "renderer/BatchCommand.h"
#include "renderer/CustomCommand.h"
#include "renderer/GLApi.h"
#include "renderer/GroupCommand.h"
#include "renderer/MeshCommand.h"
#include "renderer/PrimitiveCommand.h"
#include "renderer/RenderState.h"
#include "renderer/TrianglesCommand.h"
#include "scene/Camera.h"
#include "scene/Scene.h"

namespace gx {

namespace {

// Group commands may nest queues; a queue that (directly or not) contains itself
// must not recurse without end.
constexpr int kMaxQueueNesting = 64;
// Counts draw records, not commands: a run of commands with equal material ids takes one record.
// drawBatchedTriangles() enlarges the array when it fills up.
constexpr int kInitialBatchCapacity = 500;

}  // namespace

// What the cull reads of the camera and the director, the same for every node of
// one camera's visit: reading it per node cost more than the test itself.
struct Renderer::VisibilityView {
  // Only compared with the camera being asked about, never followed.
  const Camera* camera = nullptr;
  uint32_t visitSerial = 0;
  bool valid = false;
  // True only for the default camera of the running scene. When false, the four fields below are
  // not refreshed and must not be read.
  bool cullsThisCamera = false;
  Mat4 viewProjection;
  Size window;
  Vec2 origin;
  Size visible;
};

// Shared by all renderers; render() sets it back to zero, so a flag left raised does not carry
// over into the next frame.
int Renderer::cullingCounter_ = 0;
Renderer* Renderer::rendering_ = nullptr;

// Queue 0 and the 0 at the bottom of the group stack belong together: commands added outside a
// pushed group land there. The batch records are resized, not just reserved, because drawing
// writes them by index, starting at record 0.
Renderer::Renderer()
    : verts_(new TexturedVertex[VBO_SIZE]), indices_(new unsigned short[INDEX_VBO_SIZE]) {
  groupCommandManager_ = new GroupCommandManager(this);
  commandGroupStack_.push_back(0);
  renderGroups_.emplace_back();
  queuedTriangleCommands_.reserve(BATCH_TRIAGCOMMAND_RESERVED_SIZE);
  batchRecords_.resize(kInitialBatchCapacity);
}

Renderer::~Renderer() {
  renderGroups_.clear();
  groupCommandManager_->release();
  // Buffer names exist only after initGLView(), and the quad index buffer only after the first
  // batch of whole quads, so each is deleted on its own condition.
  if (glViewAssigned_) gl::api().deleteBuffers(2, buffersVBO_);
  if (quadIndexBuffer_) gl::api().deleteBuffers(1, &quadIndexBuffer_);
  if (rendering_ == this) rendering_ = nullptr;
}

void Renderer::initGLView() {
  gl::api().genBuffers(2, buffersVBO_);
  glViewAssigned_ = true;
}

void Renderer::addCommand(RenderCommand* command) { addCommand(command, commandGroupStack_.back()); }

void Renderer::addCommand(RenderCommand* command, int renderQueue) {
  // pushGroup() stores its id unchecked, so a bad one is caught here: the command is logged and
  // dropped.
  if (!command || renderQueue < 0 || renderQueue >= static_cast<int>(renderGroups_.size())) {
    gx::log("Renderer: no render queue %d for a command", renderQueue);
    return;
  }
  renderGroups_[renderQueue].push_back(command);
}

void Renderer::pushGroup(int renderQueueID) { commandGroupStack_.push_back(renderQueueID); }

void Renderer::popGroup() {
  // Queue 0 stays at the bottom.
  if (commandGroupStack_.size() > 1) commandGroupStack_.pop_back();
}

// The id is the queue's index. The first call returns 1, as the constructor made queue 0; queues
// are emptied but not removed while the renderer lives, so ids stay valid.
int Renderer::createRenderQueue() {
  renderGroups_.emplace_back();
  return static_cast<int>(renderGroups_.size()) - 1;
}

void Renderer::countDraw(int64_t batches, int64_t vertices) {
  Renderer* renderer = rendering_;
  if (!renderer) {
    Director* director = Director::peekInstance();
    renderer = director ? director->getRenderer() : nullptr;
  }
  // With no renderer drawing and no director to ask, the count is dropped.
  if (!renderer) return;
  renderer->addDrawnBatches(batches);
  renderer->addDrawnVertices(vertices);
}

void Renderer::render() {
  // Remembered and put back at the end, so a render() started inside another one hands the draw
  // counting back to the outer renderer.
  Renderer* outer = rendering_;
  rendering_ = this;
  if (glViewAssigned_) {
    for (RenderQueue& queue : renderGroups_) queue.sort();
    visitRenderQueue(renderGroups_[0]);
  }
  clean();
  cullingCounter_ = 0;
  // The camera may move or the window change before the next frame, so the kept view must be taken
  // afresh.
  if (visibilityView_) visibilityView_->valid = false;
  rendering_ = outer;
}

void Renderer::clean() {
  for (RenderQueue& queue : renderGroups_) queue.clear();
  queuedTriangleCommands_.clear();
  filledVertex_ = 0;
  filledIndex_ = 0;
  lastBatchedMeshCommand_ = nullptr;
}

void Renderer::visitRenderQueue(RenderQueue& queue) {
  // The depth is the number of visits in progress: 64 nested queues are drawn, and a 65th level is
  // logged and skipped.
  if (visitDepth_ >= kMaxQueueNesting) {
    gx::log("Renderer: render queues nested deeper than %d; skipping", kMaxQueueNesting);
    return;
  }
  ++visitDepth_;
  queue.saveRenderState();
  for (int group = 0; group < RenderQueue::QUEUE_COUNT; ++group) {
    const auto& commands = queue.getSubQueue(static_cast<RenderQueue::QUEUE_GROUP>(group));
    if (commands.empty()) continue;
    setGroupState(group);
    // A custom command may add commands to another queue; index the live list.
    for (size_t i = 0; i < commands.size(); ++i) processRenderCommand(commands[i]);
    // Pending triangles must be drawn before the next group changes depth, blend and cull state
    // under them.
    flush();
  }
  queue.restoreRenderState();
  --visitDepth_;
}

void Renderer::setGroupState(int group) {
  gl::Api& api = gl::api();
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  if (group == RenderQueue::OPAQUE_3D || group == RenderQueue::TRANSPARENT_3D) {
    bool opaque = group == RenderQueue::OPAQUE_3D;
    api.enable(GL_DEPTH_TEST);
    api.depthMask(opaque ? GL_TRUE : GL_FALSE);
    if (opaque) {
      api.disable(GL_BLEND);
    } else {
      api.enable(GL_BLEND);
    }
    api.enable(GL_CULL_FACE);
    if (defaults) {
      // The default state block gets the same values as GL, so its record agrees with the direct
      // calls above.
      defaults->setDepthTest(true);
      defaults->setDepthWrite(opaque);
      defaults->setBlend(!opaque);
      defaults->setCullFace(true);
    }
    return;
  }
  if (isDepthTestFor2D_) {
    api.enable(GL_DEPTH_TEST);
  } else {
    api.disable(GL_DEPTH_TEST);
  }
  api.depthMask(isDepthTestFor2D_ ? GL_TRUE : GL_FALSE);
  api.enable(GL_BLEND);
  if (defaults) {
    defaults->setDepthTest(isDepthTestFor2D_);
    defaults->setDepthWrite(isDepthTestFor2D_);
    defaults->setBlend(true);
  }
  api.disable(GL_CULL_FACE);
  if (defaults) defaults->setCullFace(false);
}

void Renderer::processRenderCommand(RenderCommand* command) {
  switch (command->getType()) {
    case RenderCommand::Type::TRIANGLES_COMMAND:
      processTriangles(static_cast<TrianglesCommand*>(command));
      break;
    case RenderCommand::Type::MESH_COMMAND:
      processMesh(static_cast<MeshCommand*>(command));
      break;
    case RenderCommand::Type::GROUP_COMMAND: {
      // Whatever was batched before the group command has to appear beneath the group's own
      // content.
      flush();
      int id = static_cast<GroupCommand*>(command)->getRenderQueueID();
      // Queue 0 is refused as well: it is the root that render() visits, not a group.
      if (id > 0 && id < static_cast<int>(renderGroups_.size())) {
        visitRenderQueue(renderGroups_[id]);
      } else {
        gx::log("Renderer: group command with no render queue %d", id);
      }
      break;
    }
    case RenderCommand::Type::CUSTOM_COMMAND:
      flush();
      static_cast<CustomCommand*>(command)->execute();
      break;
    case RenderCommand::Type::BATCH_COMMAND:
      flush();
      static_cast<BatchCommand*>(command)->execute();
      break;
    case RenderCommand::Type::PRIMITIVE_COMMAND:
      flush();
      static_cast<PrimitiveCommand*>(command)->execute();
      break;
    default:
      break;
  }
}

// Consecutive meshes with one material id share their setup. For materials 7, 7, 9 the first runs
// preBatchDraw and batchDraw, the second only batchDraw; the third closes the batch with
// postBatchDraw on the first command, then opens its own.
void Renderer::processMesh(MeshCommand* command) {
  drawBatchedTriangles();
  if (!command->isSkipBatching() && lastBatchedMeshCommand_ &&
      lastBatchedMeshCommand_->getMaterialID() == command->getMaterialID()) {
    command->batchDraw();
    return;
  }
  endMeshBatch();
  if (command->isSkipBatching()) {
    command->execute();
  } else {
    command->preBatchDraw();
    command->batchDraw();
    lastBatchedMeshCommand_ = command;
  }
}

void Renderer::endMeshBatch() {
  if (!lastBatchedMeshCommand_) return;
  lastBatchedMeshCommand_->postBatchDraw();
  lastBatchedMeshCommand_ = nullptr;
}

void Renderer::flush() {
  drawBatchedTriangles();
  endMeshBatch();
}

void Renderer::clear() {
  gl::Api& api = gl::api();
  // glClear leaves the depth buffer untouched while depth writes are masked, so they are switched
  // on for the clear and off again after it.
  api.depthMask(GL_TRUE);
  api.clearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  api.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  api.depthMask(GL_FALSE);
  if (RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState()) defaults->setDepthWrite(false);
}

void Renderer::setDepthTest(bool enable) {
  gl::Api& api = gl::api();
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  if (enable) {
    api.clearDepthf(1.0f);
    api.enable(GL_DEPTH_TEST);
    // Fragments of equal depth pass, so of two draws at the same depth the later one covers the
    // earlier.
    api.depthFunc(GL_LEQUAL);
    if (defaults) {
      defaults->setDepthTest(true);
      defaults->setDepthFunction(GL_LEQUAL);
    }
  } else {
    api.disable(GL_DEPTH_TEST);
    if (defaults) defaults->setDepthTest(false);
  }
  isDepthTestFor2D_ = enable;
}

const Renderer::VisibilityView* Renderer::visibilityViewFor(Camera* camera) {
  // A camera class with its own projection is asked every time.
  if (typeid(*camera) != typeid(Camera)) return nullptr;
  if (!visibilityView_) visibilityView_.reset(new VisibilityView());
  VisibilityView& view = *visibilityView_;
  if (view.valid && view.camera == camera && view.visitSerial == Camera::getVisitSerial()) return &view;
  Director* director = Director::peekInstance();
  Scene* scene = director ? director->getRunningScene() : nullptr;
  view.camera = camera;
  view.visitSerial = Camera::getVisitSerial();
  view.valid = true;
  view.cullsThisCamera = scene && scene->getDefaultCamera() == camera;
  if (view.cullsThisCamera) {
    view.viewProjection = camera->getViewProjectionMatrix();
    view.window = director->getWinSize();
    view.origin = director->getVisibleOrigin();
    view.visible = director->getVisibleSize();
  }
  return &view;
}

// True means draw. With no visiting camera, or one other than the running scene's default, nothing
// is culled.
bool Renderer::checkVisibility(const Mat4& transform, const Size& size) {
  Camera* camera = Camera::getVisitingCamera();
  if (!camera) return true;
  const VisibilityView* kept = visibilityViewFor(camera);
  Vec2 origin;
  Size visible;
  if (kept) {
    if (!kept->cullsThisCamera) return true;
    origin = kept->origin;
    visible = kept->visible;
  } else {
    Director* director = Director::peekInstance();
    Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene || scene->getDefaultCamera() != camera) return true;
    origin = director->getVisibleOrigin();
    visible = director->getVisibleSize();
  }
  float hx = size.width / 2;
  float hy = size.height / 2;
  const float* m = transform.m;
  // The node's middle, (width/2, height/2, 0), moved by the column-major transform.
  Vec3 centre(m[0] * hx + m[4] * hy + m[12], m[1] * hx + m[5] * hy + m[13], m[2] * hx + m[6] * hy + m[14]);
  Vec2 screen = kept ? Camera::projectGLThrough(kept->viewProjection, kept->window, centre) : camera->projectGL(centre);
  // Half the size of the upright box around the transformed rectangle; the two diagonals give the
  // extremes. A 100 by 50 node has extents 50 and 25; turned by 90 degrees it has 25 and 50.
  float extentX = std::max(std::fabs(hx * m[0] + hy * m[4]), std::fabs(hx * m[0] - hy * m[4]));
  float extentY = std::max(std::fabs(hx * m[1] + hy * m[5]), std::fabs(hx * m[1] - hy * m[5]));
  // Growing the visible area by the extents lets the centre alone be tested. With origin 0 and
  // extent 50, a centre at x = -40 passes, since the node still reaches to 10.
  float left = origin.x - extentX;
  float bottom = origin.y - extentY;
  float width = visible.width + 2 * extentX;
  float height = visible.height + 2 * extentY;
  return screen.x >= left && screen.x <= left + width && screen.y >= bottom && screen.y <= bottom + height;
}

}  // namespace gx
