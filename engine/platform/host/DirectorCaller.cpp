#include "platform/host/DirectorCaller.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

#include "base/Director.h"
#include "base/MainThreadPlace.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "platform/host/ToolkitLoop.h"

namespace gx {

namespace {

DirectorCaller* s_caller = nullptr;
bool s_activeAtStart = true;
// Written by a signal handler: a lock-free atomic, nothing else.
std::atomic<bool> s_stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

NativeGLView* nativeViewOf(Director* director) {
  auto* view = director ? dynamic_cast<GLViewImpl*>(director->getOpenGLView()) : nullptr;
  return view ? view->getNativeView() : nullptr;
}

}  // namespace

DirectorCaller* DirectorCaller::sharedDirectorCaller() {
  if (!s_caller) s_caller = new (std::nothrow) DirectorCaller();
  return s_caller;
}

DirectorCaller* DirectorCaller::peek() { return s_caller; }

void DirectorCaller::destroy() {
  if (!s_caller) return;
  s_caller->stopMainLoop();
  if (s_caller->ownsTimeSource_) Director::setMainLoopTimeSource(nullptr);
  delete s_caller;
  s_caller = nullptr;
}

void DirectorCaller::setApplicationActiveAtStart(bool active) { s_activeAtStart = active; }

void DirectorCaller::requestStop() { s_stopRequested.store(true, std::memory_order_relaxed); }
bool DirectorCaller::stopRequested() { return s_stopRequested.load(std::memory_order_relaxed); }
void DirectorCaller::clearStopRequest() { s_stopRequested.store(false, std::memory_order_relaxed); }

DirectorCaller::DirectorCaller() : isAppActive_(s_activeAtStart) {}

void DirectorCaller::startMainLoop() {
  stopMainLoop();
  running_ = true;
}

void DirectorCaller::stopMainLoop() { running_ = false; }

void DirectorCaller::setAnimationInterval(double seconds) {
  stopMainLoop();
  // Below one refresh the truncation would give 0 ticks per frame; one refresh is
  // the fastest the caller can go.
  setInterval(static_cast<int>(seconds * 60));
  startMainLoop();
}

void DirectorCaller::appDidBecomeActive() {
  initLastDisplayTime();
  isAppActive_ = true;
}

void DirectorCaller::appDidBecomeInactive() { isAppActive_ = false; }

double DirectorCaller::now() const {
  if (fixedStep_ > 0) return syntheticTime_;
  using namespace std::chrono;
  return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

void DirectorCaller::initLastDisplayTime() { lastDisplayTime_ = now() - interval_ / 60.0; }

bool DirectorCaller::doCaller(double timestamp) {
  if (!isAppActive_) return false;
  Director* director = Director::getInstance();
  if (NativeGLView* native = nativeViewOf(director)) {
    if (!native->isContextCurrent()) {
      glFlush();
      native->makeContextCurrent();
    }
  }
  // A fixed step is every tick's step: the first of each run of the loop and
  // the first after a resume included.
  const double step = fixedStep_ > 0 ? fixedStep_ : timestamp - lastDisplayTime_;
  lastDisplayTime_ = timestamp;
  lastTickFrame_ = director->getTotalFrames();
  const MainThreadPlace place("a frame");
  director->mainLoop(static_cast<float>(step));
  return true;
}

double DirectorCaller::nextTickTime() const { return lastDisplayTime_ + interval_ / 60.0; }

long DirectorCaller::runLoop(long maxFrames) {
  long frames = 0;
  if (!running_) startMainLoop();
  initLastDisplayTime();
  if (fixedStep_ > 0 && !ownsTimeSource_) {
    using namespace std::chrono;
    timeSourceBase_ = static_cast<uint32_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    ownsTimeSource_ = true;
    Director::setMainLoopTimeSource([this] {
      return timeSourceBase_ + static_cast<uint32_t>(std::llround(syntheticTime_ * 1000.0));
    });
  }
  while (running_ && (maxFrames < 0 || frames < maxFrames) && !stopRequested()) {
    Director* director = Director::peekInstance();
    // Host events are taken even while no frame is drawn, so the window can
    // come back from being minimised or be closed.
    if (GLView* view = director ? director->getOpenGLView() : nullptr) {
      view->pollEvents();
      // An event may have ended the view, and with it this caller.
      if (s_caller != this) return frames;
      view = director->getOpenGLView();
      if (view && view->windowShouldClose()) break;
    }
    // The toolkit's dialogs and the desktop services answer on the same tick.
    {
      const MainThreadPlace place("the desktop toolkit");
      host::pumpToolkit();
    }
    if (fixedStep_ > 0) {
      syntheticTime_ += fixedStep_;
      const bool drew = doCaller(syntheticTime_);
      if (!Director::peekInstance()) return frames;  // its end: a pass that drew nothing
      if (s_caller != this) return frames + (drew ? 1 : 0);
      if (drew) ++frames;
      else std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    const double wait = nextTickTime() - now();
    if (!isAppActive_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    if (wait > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(wait > 0.002 ? 0.002 : wait));
      continue;
    }
    const bool drew = doCaller(now());
    // The pass may have ended the director for good (its purge draws nothing; the
    // loop's owner ends the program), or this caller (a view's end destroys it).
    if (!Director::peekInstance()) return frames;
    if (s_caller != this) return frames + (drew ? 1 : 0);
    if (drew) ++frames;
  }
  return frames;
}

}  // namespace gx
