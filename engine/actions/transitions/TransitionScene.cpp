#include "actions/transitions/TransitionScene.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"

namespace gx {

namespace {

void transitionResetScene(Scene* scene, bool visible) {
  scene->setVisible(visible);
  scene->setPosition(0, 0);
  scene->setScale(1.0f);
  scene->setRotation(0.0f);
  scene->setAdditionalTransform(static_cast<const Mat4*>(nullptr));
}

}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
  auto* transition = new TransitionScene();
  if (transition->initWithDuration(duration, scene)) {
    transition->autorelease();
    return transition;
  }
  delete transition;
  return nullptr;
}

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene) {
    log("TransitionScene: no incoming scene");
    return false;
  }
  Director* director = Director::getInstance();
  if (scene == director->getRunningScene()) {
    log("TransitionScene: the incoming scene is already running");
    return false;
  }
  if (hasScenes()) {
    log("TransitionScene: already initialised");
    return false;
  }
  if (!Scene::init()) return false;

  duration_ = duration;
  inScene_ = scene;
  inScene_->retain();
  outScene_ = director->getRunningScene();
  if (!outScene_) {
    outScene_ = Scene::create();
    outScene_->onEnter();
  }
  outScene_->retain();
  chooseSceneOrder();
  return true;
}

void TransitionScene::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  Scene::draw(renderer, transform, flags);
  if (!hasScenes()) return;
  if (isInSceneOnTop_) {
    outScene_->visit(renderer, transform, flags);
    inScene_->visit(renderer, transform, flags);
  } else {
    inScene_->visit(renderer, transform, flags);
    outScene_->visit(renderer, transform, flags);
  }
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  if (!hasScenes()) {
    log("TransitionScene: entered without scenes");
    return;
  }
  if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->setInputEnabled(false);
  outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  if (!hasScenes()) {
    log("TransitionScene: exited without scenes");
    return;
  }
  if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->setInputEnabled(true);
  outScene_->onExit();
  inScene_->onEnterTransitionDidFinish();
  if (ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine())
    engine->onTransitionFinished();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  if (isSendCleanupToScene_ && outScene_) outScene_->cleanup();
}

void TransitionScene::finish() {
  if (!hasScenes()) {
    log("TransitionScene: finished without scenes");
    return;
  }
  transitionResetScene(inScene_, true);
  transitionResetScene(outScene_, false);
  schedule(GX_SCHEDULE_SELECTOR(TransitionScene::handOverScene), 0.0f);
}

void TransitionScene::handOverScene(float) {
  unschedule(GX_SCHEDULE_SELECTOR(TransitionScene::handOverScene));
  Director* director = Director::getInstance();
  isSendCleanupToScene_ = director->isSendCleanupToScene();
  director->replaceScene(inScene_);
  outScene_->setVisible(true);
}

void TransitionScene::hideOutShowIn() {
  if (!hasScenes()) return;
  inScene_->setVisible(true);
  outScene_->setVisible(false);
}

TransitionSceneOriented* TransitionSceneOriented::create(float duration, Scene* scene, int orientation) {
  auto* transition = new TransitionSceneOriented();
  if (transition->initWithDuration(duration, scene, orientation)) {
    transition->autorelease();
    return transition;
  }
  delete transition;
  return nullptr;
}

bool TransitionSceneOriented::initWithDuration(float duration, Scene* scene, int orientation) {
  if (!TransitionScene::initWithDuration(duration, scene)) return false;
  orientation_ = orientation;
  return true;
}

}  // namespace gx
