/*
 * Holds the one host pointer, which is not owned, and forwards scene, point and stamp requests to
 * it, with a neutral answer when none is set.
 */
#include "base/EventHost.h"

namespace gx {

namespace {
EventHost* g_eventHost = nullptr;
}

EventHost* EventHost::getInstance() { return g_eventHost; }

void EventHost::setInstance(EventHost* host) { g_eventHost = host; }

Scene* runningSceneForEvents() {
  return g_eventHost ? g_eventHost->getRunningSceneForEvents() : nullptr;
}

Vec2 viewPointToGL(const Vec2& point) {
  return g_eventHost ? g_eventHost->convertViewPointToGL(point) : point;
}

uint64_t viewConversionStamp() { return g_eventHost ? g_eventHost->viewConversionStamp() : 0; }

}  // namespace gx
