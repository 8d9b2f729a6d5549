#include "publisher-sdk/platform/kit/DeviceProfile.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::kit {

namespace {
std::optional<double> profilePositiveNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

void profileBadSetting(const char* key) {
  logLine(std::string("publisher settings: ") + key + ": not usable, the default stays");
}
}  // namespace

DeviceProfile DeviceProfile::fromSettings(const Settings& settings) {
  DeviceProfile p;
  if (auto size = settings.text(setting::kScreenPoints)) {
    auto x = size->find('x');
    auto w = x == std::string::npos ? std::nullopt : profilePositiveNumber(size->substr(0, x));
    auto h = x == std::string::npos ? std::nullopt : profilePositiveNumber(size->substr(x + 1));
    if (w && h) p.screenPoints = Size{*w, *h};
    else profileBadSetting(setting::kScreenPoints);
  }
  struct NumberSetting {
    const char* key;
    double* target;
    bool zeroAllowed;
  };
  for (const NumberSetting& n : {NumberSetting{setting::kScreenScale, &p.scale, false},
                                 NumberSetting{setting::kBottomSafeAreaInset, &p.bottomSafeAreaInset, true},
                                 NumberSetting{setting::kKeyboardHeight, &p.keyboardHeight, false}}) {
    auto text = settings.text(n.key);
    if (!text) continue;
    if (n.zeroAllowed && *text == "0") *n.target = 0;
    else if (auto v = profilePositiveNumber(*text)) *n.target = *v;
    else profileBadSetting(n.key);
  }
  if (auto version = settings.text(setting::kSystemVersion)) {
    if (profilePositiveNumber(version->substr(0, version->find('.')))) p.systemVersion = *version;
    else profileBadSetting(setting::kSystemVersion);
  }
  return p;
}

int DeviceProfile::systemMajorVersion() const { return std::atoi(systemVersion.c_str()); }

bool DeviceProfile::hasHomeIndicator() const { return systemMajorVersion() >= 11 && bottomSafeAreaInset > 0; }

EdgeInsets DeviceProfile::safeAreaInsets() const {
  EdgeInsets insets;
  if (!hasHomeIndicator()) return insets;
  insets.bottom = bottomSafeAreaInset;
  if (screenPoints.width > screenPoints.height) insets.left = insets.right = kSideSafeAreaInset;
  return insets;
}

DeviceProfile DeviceProfile::withHomeIndicator() {
  DeviceProfile p;
  p.screenPoints = Size{812, 375};
  p.scale = 3;
  p.bottomSafeAreaInset = 21;
  p.keyboardHeight = 209;
  return p;
}

}  // namespace vx::kit
