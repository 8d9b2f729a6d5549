#pragma once
// The program's settings file: the keys of the script bundles, the resource lists
// and the picture container, the channel SDK's product key and code, the debug
// server's ports and token, and the camera's device, read once at start-up.
#include <string>

namespace tolvik {

// settings.json in the user's config folder.
std::string defaultSettingsPath();
// Reads the file (an empty path: the default) and puts its keys in force; the
// container key goes to the image loader. A missing or malformed file or key is
// one log line each, and the program runs on without it.
bool applyStartupSettings(const std::string& path);

}  // namespace tolvik
