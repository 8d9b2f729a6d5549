/*
 * Builds scenes, keeps their list of cameras and draws the node tree once for each visible camera.
 * The constructor makes the default camera and listens for projection changes, which reinitialise
 * that camera. Cameras enter and leave the list through registerCamera and unregisterCamera, and
 * render sorts the list when it is marked dirty. For each camera, render loads the projection
 * stacks, applies the camera, visits the tree and flushes the renderer before it restores the
 * state. The matrix used to detect movement is shared by all scenes, not held per scene.
 */
#include "scene/Scene.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"

namespace gx {

namespace {

// The local matrix of the scene rendered last, to tell whether a scene moved.
struct SceneLastTransform {
  // False until the first render, which stores its matrix without reporting a move.
  bool set = false;
  Mat4 matrix;
};

// One static instance serves all scenes, so rendering a second scene whose matrix differs from the
// first one's also counts as a move.
SceneLastTransform& sceneLastTransform() {
  static SceneLastTransform last;
  return last;
}

}  // namespace

Scene* Scene::create() {
  auto* scene = new (std::nothrow) Scene();
  if (scene && scene->init()) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

// Skips init, so the window size is not applied and the given size stands.
Scene* Scene::createWithSize(const Size& size) {
  auto* scene = new (std::nothrow) Scene();
  if (!scene) return nullptr;
  scene->setContentSize(size);
  scene->autorelease();
  return scene;
}

Scene::Scene() {
  ignoreAnchorPointForPosition_ = true;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  cameraOrderDirty_ = true;
  defaultCamera_ = Camera::create();
  if (defaultCamera_) addChild(defaultCamera_);
  if (eventDispatcher_) {
    // The lambda captures this, so the destructor has to take the listener out of the dispatcher
    // before the scene is gone.
    projectionListener_ = eventDispatcher_->addCustomEventListener(
        Director::EVENT_PROJECTION_CHANGED, [this](EventCustom* event) { onProjectionChanged(event); });
    if (projectionListener_) {
      projectionListener_->retain();
      projectionDispatcher_ = eventDispatcher_;
      projectionDispatcher_->retain();
    }
  }
  Camera::setVisitingCamera(nullptr);
}

// The camera loop runs over a copy of the list, because setScene on a camera can lead to
// unregisterCamera, which would erase from the list being walked.
Scene::~Scene() {
  // Removed from the dispatcher it was added to, even if the scene moved to another.
  if (projectionListener_) {
    projectionDispatcher_->removeEventListener(projectionListener_);
    projectionListener_->release();
    projectionDispatcher_->release();
  }
  // The cameras of the tree go with it: none may point back at a dead scene.
  for (Camera* camera : Cameras(cameras_)) camera->setScene(nullptr);
}

bool Scene::init() {
  Director* director = Director::getInstance();
  setContentSize(director ? director->getWinSize() : Size::ZERO);
  return true;
}

bool Scene::initWithSize(const Size& size) {
  setContentSize(size);
  return true;
}

std::string Scene::getDescription() const {
  return "<Scene | tag = " + std::to_string(tag_) + ">";
}

void Scene::removeAllChildrenWithCleanup(bool cleanup) {
  Camera* camera = defaultCamera_;
  // Removing the children drops their references; this extra one keeps the camera alive until it
  // is added again.
  if (camera) camera->retain();
  Node::removeAllChildrenWithCleanup(cleanup);
  if (camera) {
    addChild(camera);
    camera->release();
  }
}

void Scene::removeChild(Node* child, bool cleanup) {
  // The children hold the default camera: once it leaves, the scene must not reach it.
  if (child && child == defaultCamera_) defaultCamera_ = nullptr;
  Node::removeChild(child, cleanup);
}

const Scene::Cameras& Scene::sortCameraList() {
  if (cameraOrderDirty_) {
    // A stable sort keeps cameras of equal render order in the order they registered.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
      return a->getRenderOrder() < b->getRenderOrder();
    });
    cameraOrderDirty_ = false;
  }
  return cameras_;
}

void Scene::registerCamera(Camera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end()) return;
  cameras_.push_back(camera);
  cameraOrderDirty_ = true;
}

void Scene::unregisterCamera(Camera* camera) {
  auto it = std::find(cameras_.begin(), cameras_.end(), camera);
  // Erasing leaves the others in order, so a sorted list needs no new sort.
  if (it != cameras_.end()) cameras_.erase(it);
}

void Scene::onProjectionChanged(EventCustom*) {
  if (defaultCamera_) defaultCamera_->initDefault();
}

void Scene::render(Renderer* renderer, const Mat4& eyeTransform, const Mat4* eyeProjection) {
  render(renderer, &eyeTransform, eyeProjection, 1);
}

void Scene::render(Renderer* renderer, const Mat4* eyeTransforms, const Mat4* eyeProjections,
                   unsigned int multiViewCount) {
  if (multiViewCount > Director::kMaxProjectionStacks) {
    gx::log("Scene::render: %u views asked, %zu drawn", multiViewCount,
            Director::kMaxProjectionStacks);
    multiViewCount = static_cast<unsigned int>(Director::kMaxProjectionStacks);
  }
  Director* director = director_;
  const Mat4& transform = getNodeToParentTransform();
  SceneLastTransform& last = sceneLastTransform();
  if (!last.set) {
    last.set = true;
    last.matrix = transform;
  }
  uint32_t flags = 0;
  // The comparison is bytewise, so even 0 against -0 counts as a change. The flags are worked out
  // once and passed to the visit of each camera.
  if (std::memcmp(last.matrix.m, transform.m, sizeof(transform.m)) != 0) {
    last.matrix = transform;
    flags = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY;
  }
  // A copy of the local matrix: the visit may change the scene's own.
  const Mat4 sceneTransform = transform;

  // Held for the loop: a visit may remove a camera from the tree.
  Cameras cameras = sortCameraList();
  // The loop walks its own copy of the list, so cameras registered or removed during a visit do
  // not disturb it; the references taken here are given back after the loop.
  for (Camera* camera : cameras) camera->retain();
  bool cleared = false;
  for (Camera* camera : cameras) {
    if (!camera->isVisible()) continue;
    Camera::setVisitingCamera(camera);
    if (director) {
      if (director->getProjectionMatrixStackCount() < multiViewCount) {
        director->initProjectionMatrixStack(multiViewCount);
      }
      for (unsigned int i = 0; i < multiViewCount; ++i) {
        if (eyeProjections) {
          // For eye projection E and camera projection P this is E * inverse(P), the factor which,
          // multiplied by P, gives E again.
          camera->setAdditionalProjection(eyeProjections[i] *
                                          camera->getProjectionMatrix().getInversed());
        }
        if (eyeTransforms) {
          const Mat4 inverse = eyeTransforms[i].getInversed();
          camera->setAdditionalTransform(&inverse);
        }
        director->pushProjectionMatrix(i);
        director->loadProjectionMatrix(camera->getViewProjectionMatrix(), i);
      }
    }
    camera->apply();
    // The first visible camera clears the background; later ones draw over what is already there.
    if (!cleared) {
      camera->clearBackground();
      cleared = true;
    }
    visit(renderer, sceneTransform, flags);
    // Flushed inside the loop, so the queued commands run while this camera's projection and state
    // are still in place.
    if (renderer) renderer->render();
    camera->restore();
    if (director) {
      // Pops one matrix from each stack pushed above, so the stacks are balanced before the next
      // camera.
      for (unsigned int i = 0; i < multiViewCount; ++i) director->popProjectionMatrix(i);
    }
  }
  for (Camera* camera : cameras) camera->release();
  Camera::setVisitingCamera(nullptr);
}

}  // namespace gx
