#pragma once
// Pressable widgets on a running scene over the recording GL: images written to
// the bundle, touches at world points through the director's event dispatcher
// and frames that step the action manager.
#include <string>

#include "FontFixture.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "scene/Scene.h"

namespace gx::test {

class PressableTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    scene = Scene::create();
    director->runWithScene(scene);
    frame();
  }
  void TearDown() override {
    if (finger) finger->release();
    scene->removeAllChildren();
    frame();
    FontTest::TearDown();
  }
  void frame(float dt = 1.0f / 60) { director->mainLoop(dt); }

  // One finger at a world point (y up); the view has y down.
  void touch(EventTouch::EventCode code, float x, float y) {
    if (!finger) finger = new Touch();
    finger->setTouchInfo(1, x, 320 - y);
    EventTouch event;
    event.setEventCode(code);
    event.setTouches({finger});
    director->getEventDispatcher()->dispatchEvent(&event);
  }
  void press(float x, float y) { touch(EventTouch::EventCode::BEGAN, x, y); }
  void release(float x, float y) { touch(EventTouch::EventCode::ENDED, x, y); }
  void tap(float x, float y) {
    press(x, y);
    release(x, y);
  }

  Scene* scene = nullptr;
  Touch* finger = nullptr;
};

}  // namespace gx::test
