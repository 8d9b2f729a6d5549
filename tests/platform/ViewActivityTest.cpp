// The window's activity (minimised, hidden, back) reaches everyone who listens
// to the native view: the application, which listens before the engine's GL view
// adopts it, and the engine's frame caller. A listener may change the list or
// end the GL view while its event is being delivered.
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/GLViewImpl.h"
#include "platform/host/DirectorCaller.h"
#include "platform/host/NativeGLView.h"
#include "support/ChildTranscript.h"
#include "support/EnvironmentMissing.h"
#include "support/SceneDoubles.h"
#include "support/StdoutLog.h"
#include "support/VirtualDisplay.h"

namespace gx {
namespace {

std::unique_ptr<NativeGLView> activityView(NativeGLView::Flavour flavour) {
  NativeGLView::Options options;
  options.flavour = flavour;
  options.width = 64;
  options.height = 48;
  return NativeGLView::create(options);
}

TEST(ViewActivity, TheApplicationAndTheFrameCallerBothHearEachChangeOnce) {
  DirectorCaller::destroy();
  std::unique_ptr<NativeGLView> native = activityView(NativeGLView::Flavour::Headless);
  ASSERT_NE(native, nullptr);
  std::vector<std::string> heard;
  native->addActiveListener([&](bool active) {
    heard.push_back(std::string(active ? "active" : "inactive") + " caller " +
                    (DirectorCaller::sharedDirectorCaller()->isAppActive() ? "on" : "off"));
  });
  NativeGLView* raw = native.get();
  GLViewImpl* view = GLViewImpl::createWithEAGLView(std::move(native));
  ASSERT_NE(view, nullptr);
  view->retain();

  raw->activeChanged(false);
  raw->activeChanged(false);  // minimised is also hidden: one change
  EXPECT_FALSE(DirectorCaller::sharedDirectorCaller()->isAppActive());
  EXPECT_FALSE(raw->isActive());
  raw->activeChanged(true);
  EXPECT_TRUE(DirectorCaller::sharedDirectorCaller()->isAppActive());
  // The application listened first: it hears each change before the caller.
  EXPECT_EQ(heard, (std::vector<std::string>{"inactive caller on", "active caller off"}));

  view->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  DirectorCaller::destroy();
}

// The view's scale is a divisor of every point it converts: one out of range is
// refused (logged, the old one kept), as the director's content scale is.
TEST(ViewActivity, AScaleOutOfRangeIsRefused) {
  GLViewImpl* view = GLViewImpl::createWithEAGLView(activityView(NativeGLView::Flavour::Headless));
  ASSERT_NE(view, nullptr);
  view->retain();
  for (float factor : {1e-10f, 0.0f, -2.0f, 100.5f, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(factor);
    test::StdoutLog log;
    EXPECT_FALSE(view->setContentScaleFactor(factor));
    EXPECT_EQ(view->getScaleX(), 1.0f);
    EXPECT_EQ(view->getScaleY(), 1.0f);
    EXPECT_TRUE(log.has("GLView: content scale factor")) << log.text();
  }
  EXPECT_TRUE(view->setContentScaleFactor(Director::kMaxContentScaleFactor));
  EXPECT_EQ(view->getScaleX(), 100.0f);
  view->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  DirectorCaller::destroy();
}

TEST(ViewActivity, AListenerMayRemoveListenersAndOneRemovedIsNotCalledForTheEvent) {
  std::unique_ptr<NativeGLView> native = activityView(NativeGLView::Flavour::Headless);
  ASSERT_NE(native, nullptr);
  std::vector<std::string> heard;
  int second = 0;
  int first = 0;
  first = native->addActiveListener([&](bool active) {
    heard.push_back("first");
    native->removeListener(second);
    if (!active) native->removeListener(first);  // itself
  });
  second = native->addActiveListener([&](bool) { heard.push_back("second"); });
  native->addActiveListener([&](bool) { heard.push_back("third"); });
  native->activeChanged(false);
  native->activeChanged(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "third"}));
}

// In a window: the view is ended by the listener of its minimising, inside its
// own delivery of events; the native view goes once the delivery is over and the
// rest of the queue reaches nobody.
std::string endTheViewFromItsOwnEvent() {
  std::unique_ptr<NativeGLView> native = activityView(NativeGLView::Flavour::Window);
  if (!native) return "no window";
  std::string transcript;
  GLViewImpl* view = nullptr;
  // Before the GL view's own listener, as the application listens.
  native->addActiveListener([&](bool active) {
    transcript += active ? ";active" : ";inactive";
    if (!active) view->end();
  });
  view = GLViewImpl::createWithEAGLView(std::move(native));
  view->retain();  // the test's, dropped by the end
  for (Uint8 kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
  }
  view->pollEvents();
  transcript += view->getNativeView() ? ";running" : ";ended";
  view->pollEvents();  // nothing more to deliver, nothing to deliver to
  PoolManager::getInstance()->getCurrentPool()->clear();  // the last reference
  return transcript;
}

TEST(ViewActivity, AListenerMayEndTheViewInsideItsOwnDelivery) {
  test::VirtualDisplay display;
  if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");
  const test::ChildResult child = test::runInChild(endTheViewFromItsOwnEvent);
  EXPECT_TRUE(child.exitedCleanly) << child.transcript;
  EXPECT_EQ(child.transcript, ";inactive;ended");
}

}  // namespace
}  // namespace gx
