#pragma once

#include <cstdint>

#include "base/Vec2.h"

namespace gx {

class Scene;

// The director's side of event delivery. The director registers itself with
// setInstance when it starts and clears it when it goes; without a host there is
// no running scene and view points are taken as GL points unchanged.
class EventHost {
 public:
  virtual ~EventHost() = default;

  // The scene being shown, null when none runs.
  virtual Scene* getRunningSceneForEvents() = 0;
  // A point in view coordinates (origin top-left) in GL coordinates.
  virtual Vec2 convertViewPointToGL(const Vec2& point) = 0;
  // Changes whenever that conversion may change (its matrices, the view); 0: it may
  // change at any time, so a converted point cannot be kept.
  virtual uint64_t viewConversionStamp() const { return 0; }

  static EventHost* getInstance();
  static void setInstance(EventHost* host);
};

// Shorthands that tolerate a missing host.
Scene* runningSceneForEvents();
Vec2 viewPointToGL(const Vec2& point);
uint64_t viewConversionStamp();

}  // namespace gx
