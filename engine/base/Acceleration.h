#pragma once

#include "base/Ref.h"

namespace gx {

// One accelerometer sample as the device services deliver it.
class Acceleration : public Ref {
 public:
  double x = 0;
  double y = 0;
  double z = 0;
  double timestamp = 0;
};

}  // namespace gx
