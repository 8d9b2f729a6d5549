#pragma once

#include "base/Ref.h"

namespace gx {

// Steps the running actions of every target once per frame. The director creates
// one and schedules its update at the system priority, before every other
// per-frame callback. The action classes fill it in; until then there is
// nothing to step.
class ActionManager : public Ref {
 public:
  ActionManager() = default;
  ~ActionManager() override = default;

  virtual void update(float dt) {}
};

}  // namespace gx
