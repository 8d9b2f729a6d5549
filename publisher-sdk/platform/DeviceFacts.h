#pragma once

#include <string>

namespace vx {

// What the running system says about itself, the defaults of the device settings.
std::string systemOsVersion();  // VERSION_ID of os-release; "" when unknown
std::string systemMachine();    // uname's machine

// VERSION_ID out of an os-release text (quotes removed); "" when absent.
std::string osReleaseVersionId(const std::string& osRelease);

}  // namespace vx
