#pragma once

// Scene-graph doubles for tests of code that walks nodes (the event dispatcher,
// the director, the renderer): thin subclasses of the real Node, Scene and Camera,
// a director scope for tests without GL, and an EventHost standing in for the
// director.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventHost.h"
#include "base/RenderBackend.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace gx::testing {

// A render back end that makes no GL call at all.
class SilentRenderBackend : public RenderBackend {
 public:
  void clear() override {}
  void setDepthTest(bool) override {}
  void setClearColor(const Color4F&) override {}
  void setBlendFunc(unsigned int, unsigned int) override {}
};

// A director whose render back end draws nothing, for tests that build nodes
// without GL; released (with the back-end factory) when the scope ends. Nodes
// take the director's services when they are built, so make one first.
class DirectorScope {
 public:
  DirectorScope() {
    setRenderBackendFactory([] { return std::make_unique<SilentRenderBackend>(); });
    director = Director::getInstance();
  }
  ~DirectorScope() {
    if (Director* d = Director::peekInstance()) d->release();
    setRenderBackendFactory(nullptr);
  }
  DirectorScope(const DirectorScope&) = delete;
  DirectorScope& operator=(const DirectorScope&) = delete;

  Director* director = nullptr;
};

// A real node of any kind, optionally on its own event dispatcher, with a
// settable description for report tests.
template <typename Base>
class NodeDouble : public Base {
 public:
  explicit NodeDouble(EventDispatcher* dispatcher = nullptr) {
    if (dispatcher) this->setEventDispatcher(dispatcher);
  }

  std::string getDescription() const override {
    return description_.empty() ? Base::getDescription() : description_;
  }
  void setDescription(const std::string& text) { description_ = text; }

 private:
  std::string description_;
};

using FakeNode = NodeDouble<Node>;

// A real camera with a given flag whose projection keeps a point's x and y and
// whose depth is minus the translation's z (as a camera at the origin sees them).
class FakeCamera : public NodeDouble<Camera> {
 public:
  explicit FakeCamera(uint16_t flag) { setCameraFlag(flag); }
  float getDepthInView(const Mat4& transform) const override { return -transform.m[14]; }
  Vec2 projectGL(const Vec3& point) const override { return Vec2(point.x, point.y); }
};

// A real scene whose rendering is one plain visit; cameras the test owns join its
// list with addCamera, and a test may name another default camera.
class FakeScene : public NodeDouble<Scene> {
 public:
  using NodeDouble<Scene>::NodeDouble;
  void render(Renderer* renderer, const Mat4& eyeTransform, const Mat4*) override {
    this->visit(renderer, eyeTransform, 0);
  }
  void addCamera(Camera* camera) { camera->setScene(this); }
  Camera* getDefaultCamera() const override {
    return defaultCamera_ ? defaultCamera_ : Scene::getDefaultCamera();
  }
  void setDefaultCamera(Camera* camera) { defaultCamera_ = camera; }

 private:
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
