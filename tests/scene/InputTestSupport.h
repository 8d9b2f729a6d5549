#pragma once
// Input on a running scene: touches pushed through the director's event
// dispatcher, and a way to build nodes that no script engine watches.
#include <initializer_list>
#include <vector>

#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "platform/host/AccelerometerDispatcher.h"
#include "scene/Scene.h"
#include "SceneTestSupport.h"

namespace gx::test {

class InputTest : public SceneTest {
 protected:
  void TearDown() override {
    for (Touch* t : touches_) t->release();
    AccelerometerDispatcher::destroyInstance();
    SceneTest::TearDown();
  }

  // A running scene the test adds its nodes to; one frame makes it current.
  Scene* runScene() {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    director()->mainLoop(1.0f / 60);
    return scene;
  }

  // Touch `id` at view point (x, y); the same id keeps the same touch object.
  Touch* touchAt(int id, float x, float y) {
    for (Touch* t : touches_) {
      if (t->getID() == id) {
        t->setTouchInfo(id, x, y);
        return t;
      }
    }
    auto* t = new Touch();
    t->setTouchInfo(id, x, y);
    touches_.push_back(t);
    return t;
  }

  void dispatch(EventTouch::EventCode code, std::initializer_list<Touch*> touches) {
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(std::vector<Touch*>(touches));
    director()->getEventDispatcher()->dispatchEvent(&event);
  }
  // One finger down, moved and lifted at view points.
  void tap(float x, float y) {
    dispatch(EventTouch::EventCode::BEGAN, {touchAt(1, x, y)});
    dispatch(EventTouch::EventCode::ENDED, {touchAt(1, x, y)});
  }

  // Builds a node while no script engine is installed (script kind 0), then puts
  // a fresh recording engine back.
  template <typename Make>
  auto unscripted(Make make) {
    ScriptEngineManager::getInstance()->setScriptEngine(nullptr);
    auto* node = make();
    script = new RecordingScriptEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(script);
    return node;
  }

 private:
  std::vector<Touch*> touches_;
};

}  // namespace gx::test
