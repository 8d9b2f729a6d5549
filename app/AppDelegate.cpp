/*
 * Describes the GL surface the game wants, starts the game shell, and stops or restarts frames and
 * sound as the application leaves the foreground and returns. AppController calls
 * initGLContextAttrs before it makes the native view, so the attributes are in place when the
 * view's formats are worked out. The shell hears of a background or foreground change last, once
 * frames and sound have been switched.
 */
#include "AppDelegate.h"

#include "DemoScene.h"
#include "Tolvik.h"
#include "audio/AudioEngine.h"
#include "base/Director.h"
#include "network/HttpClient.h"
#include "platform/GLView.h"
#include "platform/GLViewImpl.h"

namespace tolvik {

AppDelegate::~AppDelegate() { gx::network::HttpClient::destroyInstance(); }

void AppDelegate::initGLContextAttrs() {
  gx::GLContextAttrs attrs;
  attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  gx::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  gx::Director* director = gx::Director::getInstance();
  // AppController::launch sets a view before it runs the application, so this one is made only on
  // another path.
  if (!director->getOpenGLView()) {
    gx::GLView* view = gx::GLViewImpl::create("whale");
    if (!view) return false;
    director->setOpenGLView(view);
  }
  Tolvik::getInstance()->run();
  // Scripts that cannot reach the scene graph leave the screen empty: show the demo.
  director = gx::Director::getInstance();
  if (director->getSceneStackSize() == 0) {
    if (gx::Scene* scene = DemoScene::create()) director->runWithScene(scene);
  }
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  gx::Director::getInstance()->stopAnimation();
  gx::experimental::AudioEngine::pauseAll();
  Tolvik::getInstance()->dispatchEnterForeBackGround(false);
}

void AppDelegate::applicationWillEnterForeground() {
  gx::Director::getInstance()->startAnimation();
  gx::experimental::AudioEngine::resumeAll();
  Tolvik::getInstance()->dispatchEnterForeBackGround(true);
}

}  // namespace tolvik
