/*
 * Holds the outgoing and incoming scenes, draws both while a change runs and then gives the
 * incoming one to the director. Initialisation retains the scenes, onEnter turns input off and
 * enters the incoming scene, and subclasses run their effects through runTransitionAction. An
 * effect ends in finish, which schedules handOverScene, and the director's switch then leads to
 * onExit, where input comes back. If another scene is asked for first, finishTransitionNow ends
 * the change without a hand-over.
 */
#include "actions/transitions/TransitionScene.h"

#include "actions/Action.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"

namespace gx {

namespace {

// Marks the actions a transition runs on its scenes, proxies and children.
constexpr int kTransitionOwnActionTag = 0x7A45C0DE;

// Undoes what an effect may have left in position, scale, rotation and additional transform. The
// cast picks the pointer overload, where null clears the transform.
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
  releaseTransitionActions(true);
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
  // A second initialisation would overwrite the two retained pointers and lose their references.
  if (hasScenes()) {
    log("TransitionScene: already initialised");
    return false;
  }
  if (!Scene::init()) return false;

  duration_ = duration;
  inScene_ = scene;
  inScene_->retain();
  outScene_ = director->getRunningScene();
  // With no scene running yet, an empty one takes the outgoing place. It is entered here so that
  // the exit calls it gets later have a matching enter.
  if (!outScene_) {
    outScene_ = Scene::create();
    outScene_->onEnter();
  }
  outScene_->retain();
  // Virtual, and run during initialisation: anything an override reads must be set before this
  // method is called.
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
  // Its actions are done by now, or were stopped by finishTransitionNow.
  releaseTransitionActions(false);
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
  // The flag stays false until handOverScene or finishTransitionNow sets it, so until then the
  // outgoing scene is not cleaned up along with the transition.
  if (isSendCleanupToScene_ && outScene_) outScene_->cleanup();
}

void TransitionScene::finish() {
  if (!hasScenes()) {
    log("TransitionScene: finished without scenes");
    return;
  }
  transitionResetScene(inScene_, true);
  transitionResetScene(outScene_, false);
  // Often called from inside a running action sequence, so the switch waits for the scheduler.
  // Interval 0 means the next update, and handOverScene unschedules itself to run once.
  schedule(GX_SCHEDULE_SELECTOR(TransitionScene::handOverScene), 0.0f);
}

void TransitionScene::handOverScene(float) {
  unschedule(GX_SCHEDULE_SELECTOR(TransitionScene::handOverScene));
  Director* director = Director::getInstance();
  // Another scene was asked for meanwhile: the director's switch finishes this
  // transition and goes on to that scene.
  if (director->isSceneSwitchPending()) return;
  // Read before replaceScene is called, so this is the director's value from before the new
  // request.
  isSendCleanupToScene_ = director->isSendCleanupToScene();
  director->replaceScene(inScene_);
  // finish hid the outgoing scene; without this it would stay invisible if it were shown again
  // later.
  outScene_->setVisible(true);
}

void TransitionScene::finishTransitionNow(bool sendCleanup) {
  // Stopping the actions first keeps a later step from calling finish; the unschedule covers a
  // finish that has already run.
  releaseTransitionActions(true);
  unschedule(GX_SCHEDULE_SELECTOR(TransitionScene::handOverScene));
  isSendCleanupToScene_ = sendCleanup;
  if (!hasScenes()) return;
  transitionResetScene(inScene_, true);
  transitionResetScene(outScene_, true);
}

void TransitionScene::takeOutgoingFrom(TransitionScene* finished) {
  if (!finished || outScene_ != finished || !finished->inScene_) return;
  Scene* incoming = finished->inScene_;
  // Retained before the finished transition is released, because that release may destroy it and
  // drop its own hold on the incoming scene.
  incoming->retain();
  outScene_->release();
  outScene_ = incoming;
}

void TransitionScene::runTransitionAction(Node* node, Action* action) {
  if (!node || !action) return;
  action->setTag(kTransitionOwnActionTag);
  node->retain();
  // One entry and one retain per call: a node given two actions is listed twice and released
  // twice.
  transitionActionNodes_.push_back(node);
  node->runAction(action);
}

void TransitionScene::releaseTransitionActions(bool stop) {
  std::vector<Node*> nodes;
  // The list is emptied before any node is released, so a nested or repeated call finds nothing to
  // release again.
  nodes.swap(transitionActionNodes_);
  for (Node* node : nodes) {
    if (stop) node->stopAllActionsByTag(kTransitionOwnActionTag);
    node->release();
  }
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
  // Set after the base initialisation, so a chooseSceneOrder override would still read orientation
  // 0.
  orientation_ = orientation;
  return true;
}

}  // namespace gx
