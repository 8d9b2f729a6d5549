#pragma once

#include <optional>
#include <string>

namespace vx {

class Settings;

// What the running system says about itself, the defaults of the device settings.
std::string systemOsVersion();  // VERSION_ID of os-release; "" when unknown
std::string systemMachine();    // uname's machine

// The advertising identifier as the device reports it at this moment: the
// "advertisingId" setting's UUID text in upper case; absent when not set.
std::optional<std::string> advertisingIdentifier(const Settings& settings);

// VERSION_ID out of an os-release text (quotes removed); "" when absent.
std::string osReleaseVersionId(const std::string& osRelease);

}  // namespace vx
