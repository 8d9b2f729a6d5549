#pragma once

// Scene-graph doubles for tests of code that walks nodes (the event dispatcher):
// just enough Node, Scene and Camera behaviour, plus an EventHost standing in for
// the director.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/EventDispatcher.h"
#include "base/EventHost.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace gx::testing {

// Node behaviour over any of the node interfaces. Children are retained; a node
// removes its listeners from its dispatcher when destroyed, like the real one.
template <typename Base>
class NodeDouble : public Base {
 public:
  explicit NodeDouble(EventDispatcher* dispatcher = nullptr) : dispatcher_(dispatcher) {}
  ~NodeDouble() override {
    if (dispatcher_) dispatcher_->removeEventListenersForTarget(this);
    for (Node* child : children_) {
      static_cast<NodeDouble<Node>*>(child)->parentReorderDirty_ = nullptr;
      child->release();
    }
  }

  bool isRunning() const override { return running_; }
  void sortAllChildren() override {
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](Node* a, Node* b) {
      return a->getLocalZOrder() < b->getLocalZOrder();
    });
    reorderDirty_ = false;
    if (dispatcher_) dispatcher_->setDirtyForNode(this);
  }
  const Node::Children& getChildren() const override { return children_; }
  int getLocalZOrder() const override { return localZ_; }
  float getGlobalZOrder() const override { return globalZ_; }
  uint16_t getCameraMask() const override { return cameraMask_; }
  bool isVisible() const override { return visible_; }

  // Entering and leaving a running scene; the rest of the director's calls do
  // nothing here.
  void onEnter() override { setRunning(true); }
  void onEnterTransitionDidFinish() override {}
  void onExitTransitionDidStart() override {}
  void onExit() override { setRunning(false); }
  void cleanup() override {}
  void visit(Renderer*, const Mat4&, uint32_t) override {}
  std::string getDescription() const override { return description_; }
  GLProgramState* getGLProgramState() const override { return programState_; }
  void setGLProgramState(GLProgramState* state) { programState_ = state; }
  void setDescription(const std::string& text) { description_ = text; }

  void addChild(NodeDouble<Node>* child, int localZ = 0) {
    child->retain();
    child->parentReorderDirty_ = &reorderDirty_;
    child->localZ_ = localZ;
    children_.push_back(child);
    reorderDirty_ = true;
  }
  void setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parentReorderDirty_) *parentReorderDirty_ = true;
    if (dispatcher_) dispatcher_->setDirtyForNode(this);
  }
  void setGlobalZOrder(float z) {
    if (z == globalZ_) return;
    globalZ_ = z;
    if (dispatcher_) dispatcher_->setDirtyForNode(this);
  }
  void setCameraMask(uint16_t mask) { cameraMask_ = mask; }
  void setVisible(bool visible) { visible_ = visible; }
  // Enter/exit of a running scene, with the listener pause and resume it implies.
  void setRunning(bool running) {
    running_ = running;
    if (dispatcher_) {
      if (running) {
        dispatcher_->resumeEventListenersForTarget(this);
      } else {
        dispatcher_->pauseEventListenersForTarget(this);
      }
    }
    for (Node* child : children_) static_cast<NodeDouble<Node>*>(child)->setRunning(running);
  }

 private:
  template <typename>
  friend class NodeDouble;

  EventDispatcher* dispatcher_;
  bool* parentReorderDirty_ = nullptr;  // the parent's re-sort mark
  Node::Children children_;
  int localZ_ = 0;
  float globalZ_ = 0;
  uint16_t cameraMask_ = 1;
  bool visible_ = true;
  bool running_ = false;
  bool reorderDirty_ = false;
  std::string description_ = "<Node | Tag = -1";
  GLProgramState* programState_ = nullptr;
};

using FakeNode = NodeDouble<Node>;

class FakeCamera : public NodeDouble<Camera> {
 public:
  explicit FakeCamera(uint16_t flag) : flag_(flag) {}
  uint16_t getCameraFlag() const override { return flag_; }
  // Depth: minus the translation's z; projection: the point's x and y as they are.
  float getDepthInView(const Mat4& transform) const override { return -transform.m[14]; }
  Vec2 projectGL(const Vec3& point) const override { return Vec2(point.x, point.y); }

 private:
  uint16_t flag_;
};

// A scene with a camera list (not retained; the test owns the cameras).
class FakeScene : public NodeDouble<Scene> {
 public:
  using NodeDouble<Scene>::NodeDouble;
  const Scene::Cameras& sortCameraList() override { return cameras_; }
  void render(Renderer* renderer, const Mat4& eyeTransform, const Mat4*) override {
    this->visit(renderer, eyeTransform, 0);
  }
  void addCamera(Camera* camera) { cameras_.push_back(camera); }
  Camera* getDefaultCamera() const override { return defaultCamera_; }
  void setDefaultCamera(Camera* camera) { defaultCamera_ = camera; }

 private:
  Scene::Cameras cameras_;
  Camera* defaultCamera_ = nullptr;
};

// The director's part: a running scene and a view flipped vertically, 480 high.
class FakeEventHost : public EventHost {
 public:
  FakeEventHost() { EventHost::setInstance(this); }
  ~FakeEventHost() override { EventHost::setInstance(nullptr); }

  Scene* getRunningSceneForEvents() override { return scene; }
  Vec2 convertViewPointToGL(const Vec2& point) override { return Vec2(point.x, 480 - point.y); }

  Scene* scene = nullptr;
};

}  // namespace gx::testing
