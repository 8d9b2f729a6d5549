/*
 * Draws a sprite whose quad is turned to the visiting camera. visit first lets the node compute
 * its model-view matrix, then faceCamera replaces the rotation in it, and the result goes on the
 * matrix stack around the drawing of the sprite and its children. draw only queues a transparent
 * 3D triangles command with the matrix it is given. The create functions share one helper and
 * differ in the init call they pass to it.
 */
#include "3d/BillBoard.h"

#include <new>

#include "base/Director.h"
#include "renderer/RenderCommand.h"
#include "renderer/Texture2D.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"

namespace gx {

namespace {

// Deletes directly when init fails, as nothing else owns the object yet; on success the billboard
// comes back autoreleased. The mode is set after init, so init cannot override it.
template <class Init>
BillBoard* billboardCreated(BillBoard::Mode mode, Init init) {
  auto* billboard = new (std::nothrow) BillBoard();
  if (!billboard) return nullptr;
  if (!init(billboard)) {
    delete billboard;
    return nullptr;
  }
  billboard->setMode(mode);
  billboard->autorelease();
  return billboard;
}

// Matrices are stored by column: column 2 is m[8], m[9], m[10].
Vec3 billboardColumn(const Mat4& m, int column) {
  return Vec3(m.m[column * 4], m.m[column * 4 + 1], m.m[column * 4 + 2]);
}

// A zero vector comes back unchanged instead of being divided by its length.
Vec3 billboardNormalized(const Vec3& v) {
  const float length = v.length();
  return length > 0.0f ? v * (1.0f / length) : v;
}

}  // namespace

BillBoard* BillBoard::createWithTexture(Texture2D* texture, Mode mode) {
  return billboardCreated(mode, [&](BillBoard* b) { return b->initWithTexture(texture); });
}

BillBoard* BillBoard::create(const std::string& filename, Mode mode) {
  return billboardCreated(mode, [&](BillBoard* b) { return b->initWithFile(filename); });
}

BillBoard* BillBoard::create(const std::string& filename, const Rect& rect, Mode mode) {
  return billboardCreated(mode, [&](BillBoard* b) { return b->initWithFile(filename, rect); });
}

BillBoard* BillBoard::create(Mode mode) {
  return billboardCreated(mode, [](BillBoard* b) { return b->init(); });
}

BillBoard::BillBoard() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void BillBoard::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const bool visibleByCamera = isVisibleToVisitingCamera();
  // With children the visit goes on even if this node is not seen, since they may be visible
  // themselves.
  if (!visibleByCamera && children_.empty()) return;
  uint32_t flags = processParentTransform(parentTransform, parentFlags);
  faceCamera();
  // The matrix follows the camera and can change while no node has moved, so the children are told
  // to update each time.
  flags |= RenderCommand::FLAGS_RENDER_AS_3D | FLAGS_TRANSFORM_DIRTY;

  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);
  visitChildrenAroundDraw(renderer, flags, visibleByCamera);
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void BillBoard::faceCamera() {
  Camera* camera = Camera::getVisitingCamera();
  const Mat4 cameraWorld = camera ? camera->getNodeToWorldTransform() : Mat4::IDENTITY;
  const Vec2& anchor = getAnchorPointInPoints();
  const Vec3 anchorOffset(anchor.x, anchor.y, 0.0f);
  Mat4 local = modelViewTransform_;
  // Moves the origin to the anchor point, so m[12] to m[14] hold the anchor's place and the turn
  // pivots there.
  local.translate(anchorOffset);

  Vec3 dir;
  if (_mode == Mode::FaceCameraPosition) {
    dir = Vec3(local.m[12] - cameraWorld.m[12], local.m[13] - cameraWorld.m[13], local.m[14] - cameraWorld.m[14]);
  } else if (_mode == Mode::FaceCameraPlane) {
    cameraWorld.transformVector(0.0f, 0.0f, -1.0f, 0.0f, &dir);
  }
  // A camera at the billboard's own position gives no direction: use its Z axis.
  if (dir.length() < 2e-37f) dir = billboardColumn(cameraWorld, 2);
  dir = billboardNormalized(dir);

  Vec3 up;
  cameraWorld.transformVector(0.0f, 1.0f, 0.0f, 0.0f, &up);
  // dir points away from the eye. With the camera looking down -Z, dir (0, 0, -1) and up (0, 1, 0)
  // give x (1, 0, 0) and y (0, 1, 0); the third column is -dir, so the quad's Z points back at the
  // camera.
  Vec3 x, y;
  Vec3::cross(dir, up, &x);
  x = billboardNormalized(x);
  Vec3::cross(x, dir, &y);
  y = billboardNormalized(y);

  // The column lengths are the scale factors, the part of the old axes that is kept.
  const float sx = billboardColumn(local, 0).length();
  const float sy = billboardColumn(local, 1).length();
  const float sz = billboardColumn(local, 2).length();

  Mat4 facing;
  const Vec3 columns[3] = {x * sx, y * sy, -dir * sz};
  for (int c = 0; c < 3; ++c) {
    facing.m[c * 4] = columns[c].x;
    facing.m[c * 4 + 1] = columns[c].y;
    facing.m[c * 4 + 2] = columns[c].z;
  }
  facing.m[12] = local.m[12];
  facing.m[13] = local.m[13];
  facing.m[14] = local.m[14];
  // Undoes the anchor shift along the turned axes, so the anchor itself stays in place.
  facing.translate(-anchorOffset);
  modelViewTransform_ = facing;
}

void BillBoard::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!texture_ || !renderer) return;
  if (renderMode_ == RenderMode::QUAD && polyInfo_.triangles.verts != reinterpret_cast<TexturedVertex*>(&quad_))
    polyInfo_.pointAtQuad(&quad_);
  trianglesCommand_.setDrawCallback(nullptr);
  trianglesCommand_.init(0, texture_->getName(), getGLProgramState(), blendFunc_, polyInfo_.triangles, transform,
                         flags | RenderCommand::FLAGS_RENDER_AS_3D);
  trianglesCommand_.setTransparent(true);
  trianglesCommand_.set3D(true);
  renderer->addCommand(&trianglesCommand_);
}

}  // namespace gx
