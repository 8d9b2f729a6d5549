/*
 * Paints a simple moving picture with scissored clears, without shaders or vertex data. The touch
 * listener lives from onEnter to onExit and leaves the last position for render, which draws the
 * background first and the marker last, so later rectangles cover earlier ones.
 */
#include "DemoScene.h"

#include <GLES2/gl2.h>

#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/Touch.h"
#include "platform/GLView.h"

namespace tolvik {

namespace {

// Fills a rectangle given in design units (origin bottom-left) with one colour.
void fill(gx::GLView* view, float x, float y, float w, float h, float r, float g, float b) {
  view->setScissorInPoints(x, y, w, h);
  glClearColor(r, g, b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

DemoScene* DemoScene::create() {
  auto* scene = new (std::nothrow) DemoScene();
  if (scene && scene->init()) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

void DemoScene::onEnter() {
  gx::Scene::onEnter();
  auto* listener = gx::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](gx::Touch* touch, gx::Event*) {
    touched_ = true;
    touch_ = touch->getLocation();
    // Claiming the touch is what brings its later moves to onTouchMoved.
    return true;
  };
  listener->onTouchMoved = [this](gx::Touch* touch, gx::Event*) { touch_ = touch->getLocation(); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void DemoScene::onExit() {
  gx::Scene::onExit();
  getEventDispatcher()->removeEventListenersForTarget(this);
}

void DemoScene::render(gx::Renderer*, const gx::Mat4&, const gx::Mat4*) {
  gx::GLView* view = gx::Director::getInstance()->getOpenGLView();
  if (!view) return;
  const gx::Size size = view->getDesignResolutionSize();
  const float w = size.width, h = size.height;
  glEnable(GL_SCISSOR_TEST);
  fill(view, 0, 0, w, h, 0.10f, 0.12f, 0.20f);
  fill(view, w * 0.05f, h * 0.55f, w * 0.40f, h * 0.35f, 0.85f, 0.20f, 0.20f);
  fill(view, w * 0.55f, h * 0.55f, w * 0.40f, h * 0.35f, 0.20f, 0.70f, 0.30f);
  fill(view, w * 0.05f, h * 0.10f, w * 0.90f, h * 0.35f, 0.20f, 0.35f, 0.85f);
  const float side = h * 0.12f;
  const float travel = w * 0.90f - side;
  // The remainder is taken before the cast, so a long run loses no float precision. With w 1000
  // and h 500, side is 60 and travel 840: x is 50 at frame 0, 470 at frame 120, and 50 again at
  // frame 240.
  const float x = w * 0.05f + static_cast<float>(frame_ % 240) / 240.0f * travel;
  fill(view, x, h * 0.21f, side, side, 1.0f, 1.0f, 1.0f);
  if (touched_) fill(view, touch_.x - 8, touch_.y - 8, 16, 16, 1.0f, 0.85f, 0.0f);
  // glClear obeys the scissor box, so a test left on would confine later clears to the last
  // rectangle.
  glDisable(GL_SCISSOR_TEST);
  ++frame_;
}

}  // namespace tolvik
