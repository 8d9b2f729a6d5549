#pragma once

#include <vector>

#include "scene/Node.h"

namespace gx {

class BaseLight;
class Camera;
class EventCustom;
class EventDispatcher;
class EventListenerCustom;

// The root node the director runs. It owns a default camera, keeps the list of
// the cameras living in its tree and renders itself once per visible camera.
class Scene : public Node {
 public:
  using Cameras = std::vector<Camera*>;

  static Scene* create();
  static Scene* createWithSize(const Size& size);

  // A scene with its default camera and no size; init sets the window size.
  Scene();
  ~Scene() override;
  bool init() override;
  bool initWithSize(const Size& size);

  std::string getDescription() const override;
  // Keep the default camera; removing it on its own leaves the scene without one.
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void removeChild(Node* child, bool cleanup = true) override;

  // Sorts the camera list by render order when it is marked dirty and returns it.
  virtual const Cameras& sortCameraList();
  const Cameras& getCameras() const { return cameras_; }
  void setCameraOrderDirty() { cameraOrderDirty_ = true; }
  // The camera the scene made for itself, null once it was removed; the renderer's
  // visibility test only applies while that camera is being visited.
  virtual Camera* getDefaultCamera() const { return defaultCamera_; }
  void onProjectionChanged(EventCustom* event);

  // Renders the scene once per camera with one eye, submitting its commands to the
  // renderer; no projection means each camera's own.
  virtual void render(Renderer* renderer, const Mat4& eyeTransform, const Mat4* eyeProjection);
  virtual void render(Renderer* renderer, const Mat4* eyeTransforms, const Mat4* eyeProjections,
                      unsigned int multiViewCount);

  // The 3D lights living in the scene (kept by the lights themselves).
  std::vector<BaseLight*>& getLights() { return lights_; }

  // Camera membership, kept by the cameras (Camera::setScene).
  void registerCamera(Camera* camera);
  void unregisterCamera(Camera* camera);

 protected:
  Cameras cameras_;
  Camera* defaultCamera_ = nullptr;
  bool cameraOrderDirty_ = true;
  EventListenerCustom* projectionListener_ = nullptr;
  EventDispatcher* projectionDispatcher_ = nullptr;  // where the listener is, retained
  std::vector<BaseLight*> lights_;
};

}  // namespace gx
