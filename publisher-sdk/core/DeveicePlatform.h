#pragma once

#include <string>

namespace vx {

// The device's model name.
class DeveicePlatform {
 public:
  // The model of the machine identifier the settings give.
  static std::string platform();
  // The model name of one machine identifier; unknown ones come back unchanged.
  static std::string platformFor(const std::string& machine);
};

}  // namespace vx
