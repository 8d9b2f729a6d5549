/*
 * Builds a camera's projection, derives its view from the node's world transform, and uses both to
 * convert points and test visibility. The matrices are lazy: reading the view compares the current
 * world transform with the one last inverted, and a difference marks the combined matrix and the
 * frustum stale, to be rebuilt by the method that needs them. A camera belongs to one scene at a
 * time and tells it when its depth or frame buffer changes, since both feed the render order.
 * Drawing is bracketed: apply saves the GL viewport and sets the target, and restore undoes this.
 */
#include "scene/Camera.h"

#include <cstring>
#include <new>

#include "3d/AABB.h"
#include "3d/Frustum.h"
#include "base/Director.h"
#include "base/Vec4.h"
#include "renderer/GLApi.h"
#include "scene/CameraBackgroundBrush.h"
#include "scene/Scene.h"

namespace gx {

namespace {

constexpr float kCameraDefaultNear = -10240.0f;
constexpr float kCameraDefaultFar = 10240.0f;
// Takes the place of the frame buffer id in getRenderOrder when the camera has none.
constexpr int kCameraNoFrameBufferOrder = 127;

// Bitwise and without tolerance, so the smallest change counts as movement. 0.0 and -0.0 also
// differ, which costs only a needless rebuild.
bool cameraSameMatrix(const Mat4& a, const Mat4& b) {
  return std::memcmp(a.m, b.m, sizeof(a.m)) == 0;
}

Size cameraWindowSize() {
  Director* director = Director::getInstance();
  return director ? director->getWinSize() : Size::ZERO;
}

}  // namespace

Camera::Camera() : frustum_(new Frustum()) {}

Camera::~Camera() {
  // A camera released without leaving its scene must not stay in its list.
  if (scene_) scene_->unregisterCamera(this);
  // Both references were retained when stored, while the frustum is owned outright and deleted.
  if (frameBuffer_) frameBuffer_->release();
  if (clearBrush_) clearBrush_->release();
  delete frustum_;
}

Camera* Camera::create() {
  auto* camera = new (std::nothrow) Camera();
  if (!camera) return nullptr;
  camera->initDefault();
  camera->autorelease();
  // The member starts at -1. createPerspective and createOrthographic leave it there, so their
  // cameras get a lower render order than this one for the same target.
  camera->setDepth(0);
  return camera;
}

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane,
                                  float farPlane) {
  auto* camera = new (std::nothrow) Camera();
  if (!camera) return nullptr;
  camera->initPerspective(fieldOfView, aspectRatio, nearPlane, farPlane);
  camera->autorelease();
  return camera;
}

Camera* Camera::createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane) {
  auto* camera = new (std::nothrow) Camera();
  if (!camera) return nullptr;
  camera->initOrthographic(zoomX, zoomY, nearPlane, farPlane);
  camera->autorelease();
  return camera;
}

Camera* Camera::getDefaultCamera() {
  Director* director = Director::peekInstance();
  Scene* scene = director ? director->getRunningScene() : nullptr;
  return scene ? scene->getDefaultCamera() : nullptr;
}

bool Camera::initDefault() {
  Director* director = Director::getInstance();
  const Size size = cameraWindowSize();
  const Director::Projection projection =
      director ? director->getProjection() : Director::Projection::DEFAULT;
  if (projection == Director::Projection::_2D || projection == Director::Projection::_3D) {
    // With the node at the origin, one world unit is one window unit: in an 800 x 600 window the
    // point (400, 300, 0) falls in the centre.
    initOrthographic(size.width, size.height, kCameraDefaultNear, kCameraDefaultFar);
    setPosition3D(Vec3(0, 0, 0));
    setRotation3D(Vec3(0, 0, 0));
  }
  return true;
}

bool Camera::initPerspective(float fieldOfView, float aspectRatio, float nearPlane,
                             float farPlane) {
  fieldOfView_ = fieldOfView;
  aspectRatio_ = aspectRatio;
  nearPlane_ = nearPlane;
  farPlane_ = farPlane;
  Mat4::createPerspective(fieldOfView_, aspectRatio_, nearPlane_, farPlane_, &projection_);
  // getViewMatrix notices only movement of the node, so a new projection has to mark both caches
  // stale itself.
  viewProjectionDirty_ = true;
  frustumDirty_ = true;
  type_ = Type::PERSPECTIVE;
  return true;
}

bool Camera::initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane) {
  zoom_[0] = zoomX;
  zoom_[1] = zoomY;
  nearPlane_ = nearPlane;
  farPlane_ = farPlane;
  // The volume starts at the camera's lower left corner instead of being centred on it; zoomX and
  // zoomY are the visible width and height in world units.
  Mat4::createOrthographicOffCenter(0, zoom_[0], 0, zoom_[1], nearPlane_, farPlane_, &projection_);
  viewProjectionDirty_ = true;
  frustumDirty_ = true;
  type_ = Type::ORTHOGRAPHIC;
  return true;
}

// ---- matrices ----

const Mat4& Camera::getViewMatrix() const {
  const Mat4 world = getNodeToWorldTransform();
  // Two flags are raised because they are cleared apart: getViewProjectionMatrix clears the first
  // and isVisibleInFrustum the second.
  if (!cameraSameMatrix(world, viewInv_)) {
    viewProjectionDirty_ = true;
    frustumDirty_ = true;
    viewInv_ = world;
    view_ = world.getInversed();
  }
  return view_;
}

const Mat4& Camera::getViewProjectionMatrix() const {
  // Called for its side effect: it refreshes view_ and raises the flag tested next if the node has
  // moved.
  getViewMatrix();
  if (viewProjectionDirty_) {
    viewProjectionDirty_ = false;
    Mat4::multiplyInto(projection_, view_, &viewProjection_);
  }
  return viewProjection_;
}

void Camera::setAdditionalProjection(const Mat4& matrix) {
  // Multiplying on the left applies the matrix after the projection, in clip space. Repeated calls
  // accumulate until an init method builds a new projection.
  projection_ = matrix * projection_;
  viewProjectionDirty_ = true;
  getViewProjectionMatrix();
}

// ---- conversions ----

Vec2 Camera::project(const Vec3& src) const {
  const Size size = cameraWindowSize();
  Vec4 clip;
  getViewProjectionMatrix().transformVector(Vec4(src.x, src.y, src.z, 1.0f), &clip);
  const float ndcX = clip.x / clip.w, ndcY = clip.y / clip.w;
  // NDC runs from -1 to 1 with y up, so y is flipped here: in an 800 x 600 window NDC (0, 0.5)
  // gives (400, 150).
  return Vec2((ndcX + 1.0f) * 0.5f * size.width, (1.0f - (ndcY + 1.0f) * 0.5f) * size.height);
}

Vec2 Camera::projectGL(const Vec3& src) const {
  return projectGLThrough(getViewProjectionMatrix(), cameraWindowSize(), src);
}

Vec2 Camera::projectGLThrough(const Mat4& viewProjection, const Size& window, const Vec3& src) {
  Vec4 clip;
  viewProjection.transformVector(Vec4(src.x, src.y, src.z, 1.0f), &clip);
  const float ndcX = clip.x / clip.w, ndcY = clip.y / clip.w;
  return Vec2((ndcX + 1.0f) * 0.5f * window.width, (ndcY + 1.0f) * 0.5f * window.height);
}

namespace {

// Takes window fractions from 0 to 1 with y up, and a depth from 0 (near) to 1 (far), maps them to
// NDC and applies the inverse matrix. The divide by w undoes the perspective and is skipped when w
// is zero.
Vec3 cameraUnprojectNdc(const Mat4& viewProjection, float sx, float sy, float sz) {
  Vec4 screen(sx * 2.0f - 1.0f, sy * 2.0f - 1.0f, sz * 2.0f - 1.0f, 1.0f);
  viewProjection.getInversed().transformVector(&screen);
  if (screen.w != 0.0f) {
    screen.x /= screen.w;
    screen.y /= screen.w;
    screen.z /= screen.w;
  }
  return Vec3(screen.x, screen.y, screen.z);
}

}  // namespace

// Turns y down into y up before normalising: y = 150 in a viewport 600 high gives 0.75, which is
// NDC 0.5. A null pointer leaves dst untouched.
void Camera::unproject(const Size& viewport, const Vec3* src, Vec3* dst) const {
  if (!src || !dst) return;
  *dst = cameraUnprojectNdc(getViewProjectionMatrix(), src->x / viewport.width,
                            (viewport.height - src->y) / viewport.height, src->z);
}

void Camera::unprojectGL(const Size& viewport, const Vec3* src, Vec3* dst) const {
  if (!src || !dst) return;
  *dst = cameraUnprojectNdc(getViewProjectionMatrix(), src->x / viewport.width,
                            src->y / viewport.height, src->z);
}

Vec3 Camera::unproject(const Vec3& src) const {
  Vec3 dst;
  unproject(cameraWindowSize(), &src, &dst);
  return dst;
}

Vec3 Camera::unprojectGL(const Vec3& src) const {
  Vec3 dst;
  unprojectGL(cameraWindowSize(), &src, &dst);
  return dst;
}

bool Camera::isVisibleInFrustum(const AABB* aabb) const {
  if (!aabb) return false;
  getViewMatrix();  // marks the frustum stale when the camera moved
  if (frustumDirty_) {
    frustum_->initFrustum(this);
    frustumDirty_ = false;
  }
  return !frustum_->isOutOfFrustum(*aabb);
}

float Camera::getDepthInView(const Mat4& transform) const {
  const Mat4& view = getViewMatrix();
  // Only the third row of view x transform is worked out. The camera looks along its negative z,
  // so the minus makes points in front positive: view z -50 gives depth 50.
  return -(view.m[2] * transform.m[12] + view.m[6] * transform.m[13] +
           view.m[10] * transform.m[14] + view.m[14]);
}

// ---- order and scene ----

void Camera::setDepth(int8_t depth) {
  if (depth_ == depth) return;
  depth_ = depth;
  if (scene_) scene_->setCameraOrderDirty();
}

int Camera::getRenderOrder() const {
  const int base = frameBuffer_ ? static_cast<int>(frameBuffer_->getFBO()) : kCameraNoFrameBufferOrder;
  // A depth fits in 256 steps, so the target always outweighs it: frame buffer 1 covers 128 to 383
  // and frame buffer 2 starts at 384. Without a frame buffer, depth 0 gives 32512.
  return base * 256 + depth_;
}

void Camera::setScene(Scene* scene) {
  if (scene_ == scene) return;
  if (scene_) {
    // The camera leaves the old scene before joining the new one. The scene pointer is not
    // retained.
    scene_->unregisterCamera(this);
    scene_ = nullptr;
  }
  if (scene) {
    scene_ = scene;
    scene->registerCamera(this);
  }
}

void Camera::onEnter() {
  // A scene chosen earlier through setScene is kept.
  if (!scene_) {
    if (Scene* scene = getScene()) setScene(scene);
  }
  Node::onEnter();
}

void Camera::onExit() {
  setScene(nullptr);
  Node::onExit();
}

void Camera::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  viewProjectionUpdated_ = transformUpdated_;
  Node::visit(renderer, parentTransform, parentFlags);
}

void Camera::lookAt(const Vec3& target, const Vec3& up) {
  Vec3 upv = up;
  upv.normalize();
  // The z axis points from the target back to the camera, as it looks along negative z. A camera
  // at (0, 0, 10) facing the origin gets the identity rotation. The up vector must not be parallel
  // to this axis, or the cross product below is zero.
  Vec3 zaxis = getPosition3D() - target;
  zaxis.normalize();
  Vec3 xaxis;
  Vec3::cross(upv, zaxis, &xaxis);
  xaxis.normalize();
  Vec3 yaxis;
  Vec3::cross(zaxis, xaxis, &yaxis);
  yaxis.normalize();
  Mat4 rotation;
  rotation.m[0] = xaxis.x;
  rotation.m[1] = xaxis.y;
  rotation.m[2] = xaxis.z;
  rotation.m[4] = yaxis.x;
  rotation.m[5] = yaxis.y;
  rotation.m[6] = yaxis.z;
  rotation.m[8] = zaxis.x;
  rotation.m[9] = zaxis.y;
  rotation.m[10] = zaxis.z;
  Quaternion quaternion;
  Quaternion::fromRotationMatrix(rotation, &quaternion);
  quaternion.normalize();
  setRotationQuat(quaternion);
}

// ---- render target and background ----

void Camera::apply() {
  viewProjectionUpdated_ = transformUpdated_;
  applyFrameBufferObject();
  applyViewport();
}

void Camera::applyFrameBufferObject() {
  if (frameBuffer_) frameBuffer_->applyFBO();
}

void Camera::applyViewport() {
  // There is one slot for the saved viewport, so each applyViewport needs its restoreViewport
  // before the next.
  gl::api().getIntegerv(GL_VIEWPORT, oldViewport_);
  // Frame buffers do not carry their own size yet: the default viewport is
  // the right one for the view's own frame buffer, the only kind there is.
  const experimental::Viewport& vp = defaultViewport_;
  gl::api().viewport(static_cast<GLint>(vp._left), static_cast<GLint>(vp._bottom),
                     static_cast<GLsizei>(vp._width), static_cast<GLsizei>(vp._height));
}

void Camera::restore() {
  restoreFrameBufferObject();
  restoreViewport();
}

void Camera::restoreFrameBufferObject() {
  if (frameBuffer_) frameBuffer_->restoreFBO();
}

void Camera::restoreViewport() {
  gl::api().viewport(oldViewport_[0], oldViewport_[1], oldViewport_[2], oldViewport_[3]);
}

CameraBackgroundBrush* Camera::getBackgroundBrush() const {
  if (!clearBrushMade_) {
    // Set before the attempt, so a failed creation is not repeated at each call.
    clearBrushMade_ = true;
    clearBrush_ = CameraBackgroundBrush::createDepthBrush(1.0f);
    if (clearBrush_) clearBrush_->retain();
  }
  return clearBrush_;
}

void Camera::clearBackground() {
  if (CameraBackgroundBrush* brush = getBackgroundBrush()) brush->drawBackground(this);
}

void Camera::setBackgroundBrush(CameraBackgroundBrush* brush) {
  // Retained before the old one is released, so setting the current brush again cannot destroy it.
  if (brush) brush->retain();
  if (clearBrush_) clearBrush_->release();
  clearBrush_ = brush;
  // Set for null too: a camera whose brush was removed stays without one instead of getting the
  // default depth brush.
  clearBrushMade_ = true;
}

bool Camera::isBrushValid() const {
  CameraBackgroundBrush* brush = getBackgroundBrush();
  return brush && brush->isValid();
}

void Camera::setFrameBufferObject(experimental::FrameBuffer* frameBuffer) {
  if (frameBuffer) frameBuffer->retain();
  if (frameBuffer_) frameBuffer_->release();
  frameBuffer_ = frameBuffer;
  // The frame buffer id is part of getRenderOrder, so the scene has to sort its cameras again.
  if (scene_) scene_->setCameraOrderDirty();
}

}  // namespace gx
