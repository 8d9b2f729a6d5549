#include "AppDelegate.h"

#include "DemoScene.h"
#include "base/Director.h"
#include "platform/GLView.h"
#include "platform/GLViewImpl.h"

namespace tolvik {

void AppDelegate::initGLContextAttrs() {
  gx::GLContextAttrs attrs;
  attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  gx::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  gx::Director* director = gx::Director::getInstance();
  if (!director->getOpenGLView()) {
    gx::GLView* view = gx::GLViewImpl::create("tolvik");
    if (!view) return false;
    director->setOpenGLView(view);
  }
  gx::Scene* scene = DemoScene::create();
  if (!scene) return false;
  director->runWithScene(scene);
  return true;
}

void AppDelegate::applicationDidEnterBackground() { gx::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() {
  gx::Director::getInstance()->startAnimation();
}

}  // namespace tolvik
