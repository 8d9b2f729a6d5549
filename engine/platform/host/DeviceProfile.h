#pragma once

#include <string>

#include "base/Size.h"

namespace gx {

// The device the host presents itself as, so platform queries answer as they
// would on it: an iOS phone by default, a tablet when TOLVIK_DEVICE is "tablet"
// or when set so. One record for the process; tests may replace it.
struct DeviceProfile {
  enum class Idiom : int { Phone = 0, Tablet = 1 };

  Idiom idiom = Idiom::Phone;
  float screenScale = 2.0f;
  std::string model = "iPhone";
  // The screen in pixels, landscape.
  int screenWidth = 1136;
  int screenHeight = 640;

  Size screenSizeInPoints() const {
    return Size(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  }

  static DeviceProfile phone();
  static DeviceProfile tablet();
  // The active profile; on first use chosen from the environment.
  static const DeviceProfile& get();
  static void set(const DeviceProfile& profile);
};

}  // namespace gx
