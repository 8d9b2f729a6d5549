/*
 * Keeps the process's one application pointer and links the director's animation interval to the
 * frame caller. The constructor registers a sink that looks the pointer up on each call; run
 * launches the delegate, then starts the main loop.
 */
#include "platform/Application.h"

#include "base/AutoreleasePool.h"
#include "base/EngineHooks.h"
#include "base/ScriptEngineManager.h"
#include "platform/host/DirectorCaller.h"

namespace gx {

namespace {
Application* s_sharedApplication = nullptr;
}

// Base destructors run last, so this teardown waits until the delegate's and Application's own
// destructors have finished.
ApplicationProtocol::~ApplicationProtocol() {
  PoolManager::destroyInstance();
  ScriptEngineManager::destroyInstance();
}

Application::Application() {
  s_sharedApplication = this;
  // The director tells its animation interval to the frame caller through us.
  setAnimationIntervalSink([](float interval, int reason) {
    if (s_sharedApplication) s_sharedApplication->setAnimationInterval(interval, reason);
  });
}

Application::~Application() {
  // When a later instance has taken over the pointer, this one leaves both pointer and sink alone.
  if (s_sharedApplication == this) {
    s_sharedApplication = nullptr;
    setAnimationIntervalSink(nullptr);
  }
}

Application* Application::getInstance() { return s_sharedApplication; }

int Application::run() {
  if (applicationDidFinishLaunching()) {
    if (DirectorCaller* caller = DirectorCaller::sharedDirectorCaller()) caller->startMainLoop();
  }
  return 0;
}

void Application::setAnimationInterval(float seconds) {
  if (DirectorCaller* caller = DirectorCaller::sharedDirectorCaller()) {
    caller->setAnimationInterval(static_cast<double>(seconds));
  }
}

void Application::setAnimationInterval(float seconds, int) { setAnimationInterval(seconds); }

}  // namespace gx
