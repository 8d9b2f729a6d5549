/*
 * Builds a device profile from text settings and derives the safe-area insets from it.
 * fromSettings starts with the defaults and overwrites a field only when its text passes
 * profileNumber, so one bad setting leaves the others intact.
 */
#include "publisher-sdk/platform/kit/DeviceProfile.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "publisher-sdk/platform/Settings.h"

namespace vx::kit {

namespace {
// The setting's text as a number within its range; otherwise the line that
// says so, and nothing.
std::optional<double> profileNumber(const char* key, const std::string& text) {
  char* end = nullptr;
  const double v = text.empty() ? 0 : std::strtod(text.c_str(), &end);
  // The whole text must be consumed, so "12px" is refused; the empty check comes first because end
  // is still null then.
  if (text.empty() || end != text.c_str() + text.size() || !settingInRange(key, v)) {
    logSettingRefused(key);
    return std::nullopt;
  }
  return v;
}
}  // namespace

DeviceProfile DeviceProfile::fromSettings(const Settings& settings) {
  DeviceProfile p;
  if (auto size = settings.text(setting::kScreenPoints)) {
    auto x = size->find('x');
    auto w = x == std::string::npos ? std::nullopt : profileNumber(setting::kScreenPoints, size->substr(0, x));
    // Height is parsed only after a good width, so a bad size is logged once. "812x375" gives 812
    // and 375.
    auto h = w ? profileNumber(setting::kScreenPoints, size->substr(x + 1)) : std::nullopt;
    if (w && h) p.screenPoints = Size{*w, *h};
    else if (x == std::string::npos) logSettingRefused(setting::kScreenPoints);
  }
  for (const auto& [key, target] : {std::pair{setting::kScreenScale, &p.scale},
                                    std::pair{setting::kBottomSafeAreaInset, &p.bottomSafeAreaInset},
                                    std::pair{setting::kKeyboardHeight, &p.keyboardHeight}}) {
    if (auto text = settings.text(key)) {
      if (auto v = profileNumber(key, *text)) *target = *v;
    }
  }
  if (auto version = settings.text(setting::kSystemVersion)) {
    // Only the part before the first dot is checked, but the full text is stored: "12.4.1" is
    // tested as 12.
    if (profileNumber(setting::kSystemVersion, version->substr(0, version->find('.')))) p.systemVersion = *version;
  }
  return p;
}

// Parsing stops at the first dot, so "12.0" gives 12.
int DeviceProfile::systemMajorVersion() const { return std::atoi(systemVersion.c_str()); }

bool DeviceProfile::hasHomeIndicator() const { return systemMajorVersion() >= 11 && bottomSafeAreaInset > 0; }

EdgeInsets DeviceProfile::safeAreaInsets() const {
  EdgeInsets insets;
  if (!hasHomeIndicator()) return insets;
  insets.bottom = bottomSafeAreaInset;
  // Side insets apply only in landscape: 812 by 375 with a bottom inset of 21 gives 44 left and
  // right.
  if (screenPoints.width > screenPoints.height) insets.left = insets.right = kSideSafeAreaInset;
  return insets;
}

// systemVersion keeps its default "12.0", which hasHomeIndicator needs along with the inset.
DeviceProfile DeviceProfile::withHomeIndicator() {
  DeviceProfile p;
  p.screenPoints = Size{812, 375};
  p.scale = 3;
  p.bottomSafeAreaInset = 21;
  p.keyboardHeight = 209;
  return p;
}

}  // namespace vx::kit
