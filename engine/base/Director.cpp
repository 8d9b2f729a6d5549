// The director's life: creation, owned services, the scene stack and animation
// control. The frame loop, reset and purge live in DirectorLoop.cpp; the view,
// projection and matrix stacks in DirectorProjection.cpp.
#include "base/Director.h"

#include <mutex>
#include <new>

#include "actions/ActionManager.h"
#include "actions/transitions/TransitionScene.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/EngineHooks.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/RenderBackend.h"
#include "base/Scheduler.h"
#include "platform/GLView.h"
#include "scene/Scene.h"
#include "ui/WidgetRegistry.h"

namespace gx {

const char* const Director::EVENT_BEFORE_SET_NEXT_SCENE = "director_before_set_next_scene";
const char* const Director::EVENT_AFTER_SET_NEXT_SCENE = "director_after_set_next_scene";
const char* const Director::EVENT_AFTER_DRAW = "director_after_draw";
const char* const Director::EVENT_BEFORE_DRAW = "director_before_draw";
const char* const Director::EVENT_AFTER_VISIT = "director_after_visit";
const char* const Director::EVENT_BEFORE_UPDATE = "director_before_update";
const char* const Director::EVENT_AFTER_UPDATE = "director_after_update";
const char* const Director::EVENT_PROJECTION_CHANGED = "director_projection_changed";
const char* const Director::EVENT_RESET = "director_reset";

namespace {

// The singleton as the engine thread sees it: set before init so that init may
// reach the director again.
Director* s_sharedDirector = nullptr;
// The same director, published to other threads only once its init is done.
std::atomic<Director*> s_publishedDirector{nullptr};

// Held while a log line is handed to the published director's console, and by
// the director while it unpublishes itself and takes its console away.
std::mutex& logForwardMutex() {
  static std::mutex mutex;
  return mutex;
}

// Pixel-format numbers of the texture subsystem.
constexpr int kPixelFormatRGBA8888 = 2;
constexpr int kPixelFormatRGBA4444 = 8;
constexpr int kPixelFormatRGB5A1 = 9;

EventCustom* makeDirectorEvent(const char* name, Director* director) {
  auto* event = new (std::nothrow) EventCustom(name);
  if (event) event->setUserData(director);
  return event;
}

void releaseIfSet(Ref* object) {
  if (object) object->release();
}

}  // namespace

Director* Director::getInstance() {
  if (!s_sharedDirector) {
    s_sharedDirector = new (std::nothrow) Director();
    if (s_sharedDirector) {
      s_sharedDirector->init();
      s_publishedDirector.store(s_sharedDirector, std::memory_order_release);
    }
  }
  return s_sharedDirector;
}

Director* Director::peekInstance() { return s_publishedDirector.load(std::memory_order_acquire); }

void Director::forwardLogLine(const char* line) {
  std::lock_guard<std::mutex> lock(logForwardMutex());
  Director* director = s_publishedDirector.load(std::memory_order_acquire);
  if (!director) return;
  if (Console* console = director->console_.load()) console->log(line);
}

Director::Director() = default;

bool Director::init() {
  // Set up once: a second call (scripts can make one) would leak the services and
  // drop the running scene.
  if (backend_) return true;
  backend_ = createRenderBackend();
  setDefaultValues();

  notificationNode_ = nullptr;
  runningScene_ = nullptr;
  nextScene_ = nullptr;
  scenesStack_.reserve(15);
  frameRate_ = 0.0f;
  totalFrames_ = 0;
  lastUpdate_ = std::chrono::steady_clock::now();
  secondsPerFrame_ = 1.0f;
  paused_ = false;
  purgeDirectorInNextLoop_ = false;
  restartDirectorInNextLoop_ = false;
  winSizeInPoints_ = Size::ZERO;
  invalid_ = false;
  openGLView_ = nullptr;
  contentScaleFactor_ = 1.0f;

  console_.store(new (std::nothrow) Console());
  auto* scheduler = new (std::nothrow) Scheduler();
  scheduler_.store(scheduler);
  actionManager_ = new (std::nothrow) ActionManager();
  if (scheduler && actionManager_) {
    scheduler->scheduleUpdate(actionManager_, kPrioritySystem, false);
  }

  eventDispatcher_ = new (std::nothrow) EventDispatcher();
  eventBeforeSetNextScene_ = makeDirectorEvent(EVENT_BEFORE_SET_NEXT_SCENE, this);
  eventAfterSetNextScene_ = makeDirectorEvent(EVENT_AFTER_SET_NEXT_SCENE, this);
  eventAfterDraw_ = makeDirectorEvent(EVENT_AFTER_DRAW, this);
  eventBeforeDraw_ = makeDirectorEvent(EVENT_BEFORE_DRAW, this);
  eventAfterVisit_ = makeDirectorEvent(EVENT_AFTER_VISIT, this);
  eventBeforeUpdate_ = makeDirectorEvent(EVENT_BEFORE_UPDATE, this);
  eventAfterUpdate_ = makeDirectorEvent(EVENT_AFTER_UPDATE, this);
  eventProjectionChanged_ = makeDirectorEvent(EVENT_PROJECTION_CHANGED, this);
  eventResetDirector_ = makeDirectorEvent(EVENT_RESET, this);

  createTextureCache();
  initMatrixStack();
  // Widget classes made by name (scripts, layout files) find their creators.
  ui::registerWidgetTypes();

  backend_->initializeRenderState();

  // The stored purification callback is emptied here; purgeDirector moved it
  // out before calling it, so a callback that builds this director survives.
  clearPurification();
  EventHost::setInstance(this);
  return true;
}

void Director::setDefaultValues() {
  Configuration* conf = Configuration::getInstance();

  const double fps = conf->getValue("gx.fps", Value(60)).asDouble();
  if (fps > 0) {
    oldAnimationInterval_ = animationInterval_ = static_cast<float>(1.0 / fps);
  }

  displayStats_.store(conf->getValue("gx.display_fps", Value(false)).asBool());

  const std::string projection = conf->getValue("gx.gl.projection", Value("3d")).asString();
  if (projection == "3d") projection_.store(Projection::_3D);
  else if (projection == "2d") projection_.store(Projection::_2D);
  else if (projection == "custom") projection_.store(Projection::CUSTOM);

  const std::string pixelFormat =
      conf->getValue("gx.texture.pixel_format_for_png", Value("rgba8888")).asString();
  if (pixelFormat == "rgba8888") backend_->setDefaultPNGPixelFormat(kPixelFormatRGBA8888);
  else if (pixelFormat == "rgba4444") backend_->setDefaultPNGPixelFormat(kPixelFormatRGBA4444);
  else if (pixelFormat == "rgba5551") backend_->setDefaultPNGPixelFormat(kPixelFormatRGB5A1);

  backend_->setPVRv2HasPremultipliedAlpha(
      conf->getValue("gx.texture.pvrv2_has_alpha_premultiplied", Value(false)).asBool());
}

Director::~Director() {
  // Other threads stop seeing this director first; the console's thread queues
  // work on the scheduler, so it ends before any service goes.
  Console* console = nullptr;
  {
    // Waits for log forwards in flight; later ones find no director.
    std::lock_guard<std::mutex> lock(logForwardMutex());
    if (s_publishedDirector.load() == this) s_publishedDirector.store(nullptr);
    console = console_.exchange(nullptr);
  }
  if (EventHost::getInstance() == this) EventHost::setInstance(nullptr);
  if (console) {
    console->stop();
    console->release();
  }

  releaseStatsLabels(true);
  releaseIfSet(runningScene_);
  releaseIfSet(notificationNode_);
  releaseIfSet(scheduler_.exchange(nullptr));
  // Entries retain their nodes and nodes the manager: a node still running
  // actions would keep both alive for good.
  if (actionManager_) actionManager_->removeAllActions();
  releaseIfSet(actionManager_);
  for (EventCustom* event :
       {eventBeforeSetNextScene_, eventAfterSetNextScene_, eventAfterDraw_, eventBeforeDraw_,
        eventAfterVisit_, eventBeforeUpdate_, eventAfterUpdate_, eventProjectionChanged_,
        eventResetDirector_}) {
    releaseIfSet(event);
  }
  // A director released without a reset still owns its texture cache and the
  // render state it set up: the next director starts from the defaults.
  destroyTextureCache();
  if (backend_) backend_->finalizeRenderState();
  backend_.reset();
  releaseIfSet(eventDispatcher_);
  Configuration::destroyInstance();
  if (s_sharedDirector == this) s_sharedDirector = nullptr;
  for (Scene* scene : scenesStack_) scene->release();
  // The director's own reference to the view; a running view keeps its own.
  releaseIfSet(openGLView_);
}

Renderer* Director::getRenderer() const { return backend_ ? backend_->getRenderer() : nullptr; }

void Director::setScheduler(Scheduler* scheduler) {
  Scheduler* old = scheduler_.load();
  if (old == scheduler) return;
  if (scheduler) scheduler->retain();
  scheduler_.store(scheduler);
  releaseIfSet(old);
}

void Director::setActionManager(ActionManager* actionManager) {
  if (actionManager_ == actionManager) return;
  if (actionManager) actionManager->retain();
  releaseIfSet(actionManager_);
  actionManager_ = actionManager;
}

void Director::setEventDispatcher(EventDispatcher* dispatcher) {
  if (eventDispatcher_ == dispatcher) return;
  if (dispatcher) dispatcher->retain();
  releaseIfSet(eventDispatcher_);
  eventDispatcher_ = dispatcher;
}

void Director::createTextureCache() { textureCache_ = backend_->createTextureCache(); }

void Director::destroyTextureCache() {
  if (!textureCache_) return;
  backend_->destroyTextureCache(textureCache_);
  textureCache_ = nullptr;
}

void Director::setNotificationNode(Node* node) {
  if (notificationNode_) {
    notificationNode_->onExitTransitionDidStart();
    notificationNode_->onExit();
    notificationNode_->cleanup();
    notificationNode_->release();
  }
  notificationNode_ = node;
  if (node) {
    node->onEnter();
    node->onEnterTransitionDidFinish();
    node->retain();
  }
}

// ---- scene stack --------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  pushScene(scene);
  startAnimation(kReasonEngine);
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  sendCleanupToScene_ = false;
  scene->retain();
  scenesStack_.push_back(scene);
  nextScene_ = scene;
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (!runningScene_) {
    runWithScene(scene);
    return;
  }
  if (scene == nextScene_) return;
  if (nextScene_) {
    // A transition's pending hand-over: its incoming scene is entered already, and
    // the switch finishes the transition, which exits what it entered.
    auto* transition = dynamic_cast<TransitionScene*>(runningScene_);
    const bool handOver = transition && transition->getInScene() == nextScene_;
    if (!handOver) {
      if (nextScene_->isRunning()) nextScene_->onExit();
      nextScene_->cleanup();
    }
    nextScene_ = nullptr;
  }
  sendCleanupToScene_ = true;
  scene->retain();
  if (scenesStack_.empty()) {
    scenesStack_.push_back(scene);
  } else {
    scenesStack_.back()->release();
    scenesStack_.back() = scene;
  }
  nextScene_ = scene;
}

void Director::popScene() {
  if (scenesStack_.empty()) return;
  scenesStack_.back()->release();
  scenesStack_.pop_back();
  if (scenesStack_.empty()) {
    end();
  } else {
    sendCleanupToScene_ = true;
    nextScene_ = scenesStack_.back();
  }
}

void Director::popToSceneStackLevel(int level) {
  if (level == 0) {
    end();
    return;
  }
  if (level < 0 || static_cast<size_t>(level) >= scenesStack_.size()) return;

  if (scenesStack_.back() == runningScene_) {
    scenesStack_.back()->release();
    scenesStack_.pop_back();
  }
  while (scenesStack_.size() > static_cast<size_t>(level)) {
    Scene* current = scenesStack_.back();
    if (current->isRunning()) current->onExit();
    current->cleanup();
    current->release();
    scenesStack_.pop_back();
  }
  nextScene_ = scenesStack_.back();
  sendCleanupToScene_ = true;
}

// ---- animation ----------------------------------------------------------

void Director::startAnimation(int reason) {
  lastUpdate_ = std::chrono::steady_clock::now();
  invalid_ = false;
  notifyAnimationInterval(animationInterval_, reason);
  nextDeltaTimeZero_ = true;
}

void Director::stopAnimation() { invalid_ = true; }

void Director::setAnimationInterval(float interval, int reason) {
  animationInterval_ = interval;
  if (!invalid_) {
    invalid_ = true;
    startAnimation(reason);
  }
}

void Director::pause() {
  if (paused_) return;
  oldAnimationInterval_ = animationInterval_;
  setAnimationInterval(0.25f, kReasonPause);
  paused_ = true;
}

void Director::resume() {
  if (!paused_) return;
  setAnimationInterval(oldAnimationInterval_, kReasonEngine);
  paused_ = false;
  deltaTime_ = 0;
  setNextDeltaTimeZero(true);
}

// ---- touches ------------------------------------------------------------

void Director::handleTouchesBegin(intptr_t id, float x, float y) {
  if (openGLView_) openGLView_->handleTouchesBegin(1, &id, &x, &y);
}

void Director::handleTouchesMove(intptr_t id, float x, float y) {
  if (openGLView_) openGLView_->handleTouchesMove(1, &id, &x, &y);
}

void Director::handleTouchesEnd(intptr_t id, float x, float y) {
  if (openGLView_) openGLView_->handleTouchesEnd(1, &id, &x, &y);
}

void Director::handleTouchesCancel(intptr_t id, float x, float y) {
  if (openGLView_) openGLView_->handleTouchesCancel(1, &id, &x, &y);
}

}  // namespace gx
