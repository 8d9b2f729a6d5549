#include "publisher-sdk/platform/DeviceFacts.h"

#include <sys/utsname.h>

#include <sstream>

#include "publisher-sdk/platform/JsonFile.h"

namespace vx {

std::string osReleaseVersionId(const std::string& osRelease) {
  std::istringstream in(osRelease);
  std::string line;
  while (std::getline(in, line)) {
    static const std::string kKey = "VERSION_ID=";
    if (line.compare(0, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(kKey.size());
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
    if (readWholeFile(path, &text) == FileRead::kOk) return osReleaseVersionId(text);
  }
  return "";
}

std::string systemMachine() {
  struct utsname info {};
  if (::uname(&info) != 0) return "";
  return info.machine;
}

}  // namespace vx
