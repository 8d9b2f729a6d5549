#pragma once

#include "base/Acceleration.h"
#include "base/Event.h"

namespace gx {

// An accelerometer sample; the sample is copied in.
class EventAcceleration : public Event {
 public:
  explicit EventAcceleration(const Acceleration& sample) : Event(Type::ACCELERATION) {
    acc_.x = sample.x;
    acc_.y = sample.y;
    acc_.z = sample.z;
    acc_.timestamp = sample.timestamp;
  }

  Acceleration* getAcceleration() { return &acc_; }

 private:
  Acceleration acc_;
};

}  // namespace gx
