// The director's frame loop: main loop, time step, drawing, scene switch, the
// frame-skip query, reset, purge and restart.
#include <sys/time.h>

#include <cstdlib>
#include <optional>

#include "actions/transitions/TransitionScene.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/MainThreadPlace.h"
#include "base/RenderBackend.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "actions/ActionManager.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "scene/Scene.h"

namespace gx {

namespace {

uint32_t s_mainLoopTime = 0;
std::function<uint32_t()> s_mainLoopTimeSource;
bool s_purificationPending = false;
std::function<void()> s_purificationCallback;
std::function<void()> s_endRequestHandler;
std::function<void()> s_endNoticeHandler;

// Frame-skip counters of checkSkipRender.
int s_lowRateCount = 0;
int s_skipPhase = 1;

void storeMainLoopTime() {
  if (s_mainLoopTimeSource) {
    s_mainLoopTime = s_mainLoopTimeSource();
    return;
  }
  timeval now{};
  gettimeofday(&now, nullptr);
  // 32-bit arithmetic on purpose: the value wraps.
  s_mainLoopTime = static_cast<uint32_t>(now.tv_sec) * 1000u +
                   static_cast<uint32_t>(now.tv_usec / 1000);
}

}  // namespace

uint32_t Director::getMainLoopTime() { return s_mainLoopTime; }

void Director::setMainLoopTimeSource(std::function<uint32_t()> source) {
  s_mainLoopTimeSource = std::move(source);
}

void Director::clearPurification() {
  s_purificationPending = false;
  s_purificationCallback = nullptr;
}

void Director::setEndRequestHandler(std::function<void()> handler) { s_endRequestHandler = std::move(handler); }

void Director::setEndNoticeHandler(std::function<void()> handler) { s_endNoticeHandler = std::move(handler); }

void Director::runPurification(std::function<void()> callback) {
  if (!callback) return;
  s_purificationCallback = std::move(callback);
  s_purificationPending = true;
  purgeDirectorInNextLoop_ = true;
}

// ---- main loop ----------------------------------------------------------

void Director::mainLoop(float dt) {
  deltaTime_ = dt;
  deltaTimePassedByCaller_ = true;
  mainLoop();
}

void Director::mainLoop() {
  storeMainLoopTime();
  if (purgeDirectorInNextLoop_) {
    purgeDirectorInNextLoop_ = false;
    purgeDirector(this);  // this director is gone now
    return;
  }
  if (restartDirectorInNextLoop_) {
    restartDirectorInNextLoop_ = false;
    restartDirector();
    return;
  }
  if (!invalid_) {
    drawScene();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
}

void Director::calculateDeltaTime() {
  if (nextDeltaTimeZero_) {
    deltaTime_ = 0;
    nextDeltaTimeZero_ = false;
  } else if (!deltaTimePassedByCaller_) {
    const auto now = std::chrono::steady_clock::now();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now - lastUpdate_).count();
    deltaTime_ = static_cast<float>(micros) / 1000000.0f;
    lastUpdate_ = now;
  }
  if (deltaTime_ < 0) deltaTime_ = 0;
}

void Director::dispatchDirectorEvent(EventCustom* event) {
  if (eventDispatcher_ && event) eventDispatcher_->dispatchEvent(event);
}

void Director::drawScene() {
  calculateDeltaTime();

  if (openGLView_) openGLView_->pollEvents();

  if (!paused_) {
    const MainThreadPlace place("a frame's scripts");
    dispatchDirectorEvent(eventBeforeUpdate_);
    if (Scheduler* scheduler = scheduler_.load()) scheduler->update(deltaTime_);
    dispatchDirectorEvent(eventAfterUpdate_);
  }

  // The GL library of a window may wait on the display server anywhere in here.
  std::optional<MainThreadPlace> drawing(std::in_place, "a frame's drawing");
  backend_->clear();
  backend_->clearAllFrameBuffers();

  dispatchDirectorEvent(eventBeforeDraw_);

  if (nextScene_) setNextScene();

  pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);

  if (runningScene_) {
    backend_->clearDrawStats();
    runningScene_->render(getRenderer(), Mat4::IDENTITY, nullptr);
    dispatchDirectorEvent(eventAfterVisit_);
  }

  if (notificationNode_) notificationNode_->visit(getRenderer(), Mat4::IDENTITY, 0);

  frameRate_ = 1.0f / deltaTime_;  // a zero step gives an infinite rate

  if (displayStats_.load()) showStats(true);

  backend_->render();

  dispatchDirectorEvent(eventAfterDraw_);

  popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  drawing.reset();

  ++totalFrames_;

  if (openGLView_) openGLView_->swapBuffers();

  if (displayStats_.load()) {
    static float s_previousSecondsPerFrame = 0.0f;
    secondsPerFrame_ = deltaTime_ * 0.1f + s_previousSecondsPerFrame * 0.9f;
    s_previousSecondsPerFrame = secondsPerFrame_;
  }
}

void Director::setNextScene() {
  dispatchDirectorEvent(eventBeforeSetNextScene_);

  // A transition hands over by asking for its incoming scene; any other scene asked
  // for while it runs replaces it.
  if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_)) {
    if (nextScene_ != transition->getInScene()) finishRunningTransition();
  }

  const bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
  const bool newIsTransition = dynamic_cast<TransitionScene*>(nextScene_) != nullptr;

  if (!newIsTransition && runningScene_) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    if (sendCleanupToScene_) runningScene_->cleanup();
  }

  // Retain the incoming scene first: it may be the outgoing one.
  nextScene_->retain();
  if (runningScene_) runningScene_->release();
  runningScene_ = nextScene_;
  nextScene_ = nullptr;

  if (!runningIsTransition && runningScene_) {
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
  }

  if (newIsTransition) transitionSendCleanup_ = sendCleanupToScene_;

  dispatchDirectorEvent(eventAfterSetNextScene_);
}

void Director::finishRunningTransition() {
  auto* transition = static_cast<TransitionScene*>(runningScene_);
  Scene* incoming = transition->getInScene();
  if (!incoming) return;  // never initialised: it holds no scene to leave or enter
  transition->retain();
  transition->finishTransitionNow(transitionSendCleanup_);
  // The switch the transition's own hand-over would have made.
  transition->onExitTransitionDidStart();
  transition->onExit();
  if (transitionSendCleanup_) transition->cleanup();
  incoming->retain();
  runningScene_ = incoming;
  transition->release();  // the running scene's reference
  for (Scene*& entry : scenesStack_) {
    if (entry != transition) continue;
    incoming->retain();
    entry->release();
    entry = incoming;
  }
  if (auto* next = dynamic_cast<TransitionScene*>(nextScene_)) next->takeOutgoingFrom(transition);
  transition->release();
}

bool Director::checkSkipRender() {
  if (frameRate_ < 30) {
    s_lowRateCount = s_lowRateCount > 9999 ? 60 : s_lowRateCount + 1;
  } else {
    s_lowRateCount = 0;
  }
  const int period = s_lowRateCount >= 60 ? 3 : 2;
  const bool render = s_skipPhase < period;
  s_skipPhase = s_skipPhase >= period ? 1 : s_skipPhase + 1;
  return render;
}

// ---- reset, purge, restart ------------------------------------------------

void Director::reset() {
  if (runningScene_) {
    runningScene_->onExit();
    runningScene_->cleanup();
    runningScene_->release();
  }
  runningScene_ = nullptr;
  nextScene_ = nullptr;

  dispatchDirectorEvent(eventResetDirector_);

  if (Scheduler* scheduler = scheduler_.load()) scheduler->unscheduleAll();
  if (eventDispatcher_) eventDispatcher_->removeAllEventListeners();

  if (notificationNode_) {
    notificationNode_->onExit();
    notificationNode_->cleanup();
    notificationNode_->release();
  }
  notificationNode_ = nullptr;

  for (Scene* scene : scenesStack_) scene->release();
  scenesStack_.clear();
  invalid_ = true;

  releaseStatsLabels(false);

  // Background loaders stop first: they write into the caches torn down below.
  runEngineHook(EngineHook::StopSkinPreloader);
  // Singletons of other subsystems go in a fixed order; each comes back on its
  // next getInstance.
  for (EngineHook hook : {EngineHook::PurgeFontConfigurations, EngineHook::PurgeFontAtlases,
                          EngineHook::ShutdownFontRasteriser, EngineHook::FreeImmediateDrawing,
                          EngineHook::DestroyAnimationCache, EngineHook::DestroySpriteFrameCache,
                          EngineHook::DestroyProgramCache, EngineHook::DestroyProgramStateCache}) {
    runEngineHook(hook);
  }
  runEngineHook(EngineHook::DestroyUserDefault);
  backend_->invalidateStateCache();
  backend_->finalizeRenderState();
  destroyTextureCache();
  // The file utilities go last: the texture loader and running file jobs read
  // through them, so both are stopped first.
  AsyncTaskPool::destroyInstance();
  FileUtils::destroyInstance();
}

void Director::purgeDirector(Director* director) {
  if (!s_purificationPending && s_endNoticeHandler) {
    // A copy: the handler may set another.
    std::function<void()> notice = s_endNoticeHandler;
    notice();
  }
  director->reset();

  if (director->openGLView_ && !s_purificationPending) {
    GLView* view = director->openGLView_;
    director->openGLView_ = nullptr;
    view->end();
  }

  // A restart keeps the GL view: the director's may be its only reference, so
  // it is held across the director's end until the next run has adopted it.
  GLView* kept = s_purificationPending ? director->openGLView_ : nullptr;
  if (kept) kept->retain();

  // The director is destroyed here; nothing below may touch it.
  director->release();

  if (!s_purificationPending) {
    if (!s_endRequestHandler) std::exit(0);
    // A copy: the handler may set another.
    std::function<void()> handler = s_endRequestHandler;
    handler();
    return;
  }

  s_purificationPending = false;
  // Moved out first: the callback builds the next director, whose init empties
  // the stored one.
  std::function<void()> callback = std::move(s_purificationCallback);
  s_purificationCallback = nullptr;
  callback();
  // The next director holds its own reference once it has adopted the view.
  if (kept) kept->release();
}

void Director::restartDirector() {
  reset();
  backend_->initializeRenderState();
  createTextureCache();
  if (Scheduler* scheduler = scheduler_.load()) {
    if (actionManager_) scheduler->scheduleUpdate(actionManager_, kPrioritySystem, false);
  }
  PoolManager::getInstance()->getCurrentPool()->clear();
  startAnimation(kReasonEngine);
  if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
    ScriptEvent event{ScriptEventKind::Restart, nullptr};
    engine->dispatchScriptEvent(&event);
  }
}

void Director::purgeCachedData() {
  runEngineHook(EngineHook::PurgeFontConfigurations);
  runEngineHook(EngineHook::PurgeFontAtlases);
  if (openGLView_) {
    runEngineHook(EngineHook::RemoveUnusedSpriteFrames);
    if (textureCache_) {
      backend_->removeUnusedTextures(textureCache_);
      gx::log("%s\n", backend_->getCachedTextureInfo(textureCache_).c_str());
    }
  }
  if (FileUtils* fileUtils = FileUtils::getInstance()) fileUtils->purgeCachedEntries();
}

}  // namespace gx
