/*
 * Reads the system version and machine name from the running system, and the advertising
 * identifier from the settings. Unknown system facts come back as empty text, not as errors.
 */
#include "publisher-sdk/platform/DeviceFacts.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "publisher-sdk/platform/Settings.h"
#include "platform/StoredFile.h"

namespace vx {

std::optional<std::string> advertisingIdentifier(const Settings& settings) {
  auto id = settings.text(setting::kAdvertisingId);
  if (!id) return std::nullopt;
  // The unsigned char parameter matters: toupper is undefined for negative char values.
  std::transform(id->begin(), id->end(), id->begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

std::string osReleaseVersionId(const std::string& osRelease) {
  std::istringstream in(osRelease);
  std::string line;
  while (std::getline(in, line)) {
    static const std::string kKey = "VERSION_ID=";
    if (line.compare(0, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(kKey.size());
    // The length test keeps a lone quote from being treated as a pair. VERSION_ID="22.04" yields
    // 22.04.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return "";
}

std::string systemOsVersion() {
  std::string text;
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    // The first readable file decides, even if it has no VERSION_ID.
    if (gx::readStoredFile(path, gx::StoredFileKind::kSystemRelease, &text).ok()) return osReleaseVersionId(text);
  }
  return "";
}

std::string systemMachine() {
  struct utsname info {};
  if (::uname(&info) != 0) return "";
  return info.machine;
}

}  // namespace vx
