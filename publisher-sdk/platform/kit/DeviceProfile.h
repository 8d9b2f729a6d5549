#pragma once

#include <string>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx {
class Settings;
}

namespace vx::kit {

// The device the SDK's screens lay out for. The defaults are the phone the
// engine's host presents: landscape 1136 × 640 pixels at scale 2, no home
// indicator.
struct DeviceProfile {
  Size screenPoints{568, 320};
  double scale = 2;
  std::string systemVersion = "12.0";
  double bottomSafeAreaInset = 0;
  double keyboardHeight = 162;
  double keyboardDuration = 0.25;

  Rect screenBounds() const { return Rect(0, 0, screenPoints.width, screenPoints.height); }
  // Major number of the system version (0 when unreadable).
  int systemMajorVersion() const;
  // iOS 11 or later with a bottom safe-area inset above 0.
  bool hasHomeIndicator() const;
  // Fixed bands of screens that place them in code.
  double navigationBarAllowance() const { return hasHomeIndicator() ? 88 : 64; }
  double tabBarAllowance() const { return hasHomeIndicator() ? 83 : 49; }
  double bottomGap() const { return hasHomeIndicator() ? 34 : 0; }
  // What a phone with a home indicator keeps clear of controls: the home
  // indicator's band below, and held sideways the bands of its rounded corners
  // and sensor housing at both sides (kSideSafeAreaInset each).
  static constexpr double kSideSafeAreaInset = 44;
  EdgeInsets safeAreaInsets() const;

  // The defaults with the device settings that are present; a value that is
  // not a positive number (a size "WxH") keeps its default, with a log line.
  static DeviceProfile fromSettings(const Settings& settings);

  // A phone with a home indicator held sideways (2436 × 1125 pixels at scale 3).
  static DeviceProfile withHomeIndicator();
};

}  // namespace vx::kit
