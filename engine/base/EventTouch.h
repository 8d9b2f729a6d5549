#pragma once

#include <vector>

#include "base/Event.h"

namespace gx {

class Touch;

// One phase of a set of touches. The touches are not retained; the poster keeps
// them alive for the dispatch.
class EventTouch : public Event {
 public:
  static constexpr int kMaxTouches = 15;

  enum class EventCode : int { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3 };

  EventTouch() : Event(Type::TOUCH) { touches_.reserve(kMaxTouches); }

  EventCode getEventCode() const { return eventCode_; }
  void setEventCode(EventCode eventCode) { eventCode_ = eventCode; }
  const std::vector<Touch*>& getTouches() const { return touches_; }
  void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

 private:
  EventCode eventCode_ = EventCode::BEGAN;
  std::vector<Touch*> touches_;
};

}  // namespace gx
