#pragma once
// The program's settings file: the keys of the script bundles, the resource lists
// and the picture container, the channel SDK's product key and code, the debug
// server's ports and token, the debug console's token and the camera's device,
// read once at start-up.
#include <string>

namespace tolvik {

// settings.json in the user's config folder.
std::string defaultSettingsPath();
// The debug console's token: the settings' "consoleToken" when it is a text the
// console takes as a token (16 to 1,024 printable characters without blanks;
// any other is refused with a log line); otherwise one generated for the run,
// written to consoleTokenPath() (owner-only) when the console starts listening,
// the log line naming the file.
void applyConsoleTokenSetting(const std::string& file);
std::string consoleTokenPath();
// The debug HTTP server's token likewise: "debugServerToken", or the run's own,
// written to debugServerTokenPath() when the server starts.
std::string debugServerTokenPath();
// Reads the file (an empty path: the default) and puts its keys in force; the
// container key goes to the image loader. A missing or malformed file or key is
// one log line each, and the program runs on without it.
bool applyStartupSettings(const std::string& path);

}  // namespace tolvik
