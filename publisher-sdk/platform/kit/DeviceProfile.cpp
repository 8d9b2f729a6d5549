#include "publisher-sdk/platform/kit/DeviceProfile.h"

#include <cstdlib>

namespace vx::kit {

int DeviceProfile::systemMajorVersion() const { return std::atoi(systemVersion.c_str()); }

bool DeviceProfile::hasHomeIndicator() const { return systemMajorVersion() >= 11 && bottomSafeAreaInset > 0; }

DeviceProfile DeviceProfile::withHomeIndicator() {
  DeviceProfile p;
  p.screenPoints = Size{812, 375};
  p.scale = 3;
  p.bottomSafeAreaInset = 21;
  p.keyboardHeight = 209;
  return p;
}

}  // namespace vx::kit
