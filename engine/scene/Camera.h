#pragma once

#include <cstdint>

#include "base/Mat4.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/FrameBuffer.h"
#include "scene/Node.h"

namespace gx {

class AABB;
class CameraBackgroundBrush;
class Frustum;
class Scene;

// A node that owns a projection and derives its view from its own world
// transform. A scene renders once per visible camera; while it does, the camera
// is the visiting camera and nodes whose camera mask lacks its flag are skipped.
// The camera also picks the render target (frame buffer and viewport), clears
// the background through its brush and converts between world and window points.
class Camera : public Node {
 public:
  enum class Type : int { PERSPECTIVE = 1, ORTHOGRAPHIC = 2 };

  // Orthographic over the window, depth 0.
  static Camera* create();
  static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane,
                                   float farPlane);
  static Camera* createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);

  ~Camera() override;

  bool initDefault();
  bool initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
  bool initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);
  Type getType() const { return type_; }
  float getNearPlane() const { return nearPlane_; }
  float getFarPlane() const { return farPlane_; }

  const Mat4& getProjectionMatrix() const { return projection_; }
  const Mat4& getViewMatrix() const;
  const Mat4& getViewProjectionMatrix() const;
  // projection = matrix x projection.
  void setAdditionalProjection(const Mat4& matrix);
  bool isViewProjectionUpdated() const { return viewProjectionUpdated_; }

  // Window coordinates, y down (project, unproject) or y up (projectGL,
  // unprojectGL), over the director's window size.
  Vec2 project(const Vec3& src) const;
  virtual Vec2 projectGL(const Vec3& src) const;
  // projectGL's arithmetic over a view-projection and window size the caller holds.
  static Vec2 projectGLThrough(const Mat4& viewProjection, const Size& window, const Vec3& src);
  Vec3 unproject(const Vec3& src) const;
  Vec3 unprojectGL(const Vec3& src) const;
  void unproject(const Size& viewport, const Vec3* src, Vec3* dst) const;
  void unprojectGL(const Size& viewport, const Vec3* src, Vec3* dst) const;
  bool isVisibleInFrustum(const AABB* aabb) const;
  // Minus the z of the transform's translation in this camera's view.
  virtual float getDepthInView(const Mat4& transform) const;

  int8_t getDepth() const { return depth_; }
  void setDepth(int8_t depth);
  virtual uint16_t getCameraFlag() const { return cameraFlag_; }
  void setCameraFlag(uint16_t flag) { cameraFlag_ = flag; }
  int getRenderOrder() const;
  Scene* getCameraScene() const { return scene_; }
  void setScene(Scene* scene);

  void apply();
  void applyFrameBufferObject();
  void applyViewport();
  void restore();
  void restoreFrameBufferObject();
  void restoreViewport();
  void clearBackground();
  void setBackgroundBrush(CameraBackgroundBrush* brush);
  CameraBackgroundBrush* getBackgroundBrush() const;
  bool isBrushValid() const;
  void setFrameBufferObject(experimental::FrameBuffer* frameBuffer);
  experimental::FrameBuffer* getFrameBufferObject() const { return frameBuffer_; }

  void onEnter() override;
  void onExit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  virtual void lookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));

  // The camera whose view of the scene is being visited, null when none.
  static Camera* getVisitingCamera() { return visitingCamera_; }
  static void setVisitingCamera(Camera* camera) {
    visitingCamera_ = camera;
    ++visitSerial_;
  }
  // Changes at every setVisitingCamera: what a caller kept for one camera's visit
  // is stale once it differs.
  static uint32_t getVisitSerial() { return visitSerial_; }
  // The running scene's default camera, or null without a running scene.
  static Camera* getDefaultCamera();

  // The process-wide viewport cameras apply when they draw; the GL view sets it.
  static void storeDefaultViewport(const experimental::Viewport& viewport) {
    defaultViewport_ = viewport;
  }
  static const experimental::Viewport& getDefaultViewport() { return defaultViewport_; }

  // Public: scripts make these with "new".
  Camera();

 protected:

  Scene* scene_ = nullptr;
  Mat4 projection_;
  mutable Mat4 view_;
  mutable Mat4 viewInv_;
  mutable Mat4 viewProjection_;
  Type type_ = Type::ORTHOGRAPHIC;
  float fieldOfView_ = 0;
  float zoom_[2] = {0, 0};
  float aspectRatio_ = 0;
  float nearPlane_ = 0;
  float farPlane_ = 0;
  mutable bool viewProjectionDirty_ = true;
  bool viewProjectionUpdated_ = false;
  uint16_t cameraFlag_ = 1;
  Frustum* frustum_ = nullptr;
  mutable bool frustumDirty_ = true;
  int8_t depth_ = -1;
  // Made on first use: the depth brush needs GL, a camera does not.
  mutable CameraBackgroundBrush* clearBrush_ = nullptr;
  mutable bool clearBrushMade_ = false;
  experimental::Viewport viewport_;
  experimental::FrameBuffer* frameBuffer_ = nullptr;
  int oldViewport_[4] = {0, 0, 0, 0};

 private:
  static inline Camera* visitingCamera_ = nullptr;
  static inline uint32_t visitSerial_ = 0;
  static inline experimental::Viewport defaultViewport_;
};

}  // namespace gx
