/*
 * Holds the process's single device profile, chosen on first use: TOLVIK_DEVICE must be exactly
 * "tablet" for the tablet, and anything else gives the phone.
 */
#include "platform/host/DeviceProfile.h"

#include <cstdlib>
#include <cstring>

namespace gx {

namespace {

DeviceProfile& active() {
  static DeviceProfile profile = [] {
    const char* choice = std::getenv("TOLVIK_DEVICE");
    return choice && std::strcmp(choice, "tablet") == 0 ? DeviceProfile::tablet()
                                                        : DeviceProfile::phone();
  }();
  return profile;
}

}  // namespace

DeviceProfile DeviceProfile::phone() { return DeviceProfile(); }

DeviceProfile DeviceProfile::tablet() {
  DeviceProfile profile;
  profile.idiom = Idiom::Tablet;
  profile.model = "iPad";
  profile.screenWidth = 2048;
  profile.screenHeight = 1536;
  return profile;
}

// The reference is to the shared record itself, so a later set shows through it.
const DeviceProfile& DeviceProfile::get() { return active(); }
void DeviceProfile::set(const DeviceProfile& profile) { active() = profile; }

}  // namespace gx
