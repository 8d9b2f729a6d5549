#pragma once

#include <functional>
#include <vector>

#include "base/EventListener.h"

namespace gx {

class Touch;

// Sees touches one at a time: claims a touch by answering true to onTouchBegan,
// then receives only what it claimed; when it swallows, what it claims is hidden
// from later listeners.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  bool checkAvailable() override;
  EventListenerTouchOneByOne* clone() override;

  void setSwallowTouches(bool needSwallow) { needSwallow_ = needSwallow; }
  bool isSwallowTouches() const { return needSwallow_; }

  // Touches claimed and not yet ended or cancelled; plain pointers.
  const std::vector<Touch*>& getClaimedTouches() const { return claimedTouches_; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  // Scripts make listeners with these and register them without callbacks.
  EventListenerTouchOneByOne() = default;
  bool init();

 private:
  friend class EventDispatcher;

  std::vector<Touch*> claimedTouches_;
  bool needSwallow_ = false;
};

// Receives, in one call per phase, every touch no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static EventListenerTouchAllAtOnce* create();

  bool checkAvailable() override;
  EventListenerTouchAllAtOnce* clone() override;

  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

  // Scripts make listeners with these and register them without callbacks.
  EventListenerTouchAllAtOnce() = default;
  bool init();
};

}  // namespace gx
