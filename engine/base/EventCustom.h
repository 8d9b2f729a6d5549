#pragma once

#include <string>

#include "base/Event.h"

namespace gx {

// A named event with an untyped, unowned payload: the common currency between
// subsystems. It is delivered to the listeners filed under its name.
class EventCustom : public Event {
 public:
  explicit EventCustom(std::string eventName)
      : Event(Type::CUSTOM), eventName_(std::move(eventName)) {}

  const std::string& getEventName() const { return eventName_; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

 private:
  void* userData_ = nullptr;
  std::string eventName_;
};

}  // namespace gx
