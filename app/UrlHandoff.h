#pragma once
// URLs the desktop opens with the game. A desktop entry names the game's URL
// schemes (Info.plist's CFBundleURLTypes) as x-scheme-handler types, so the
// desktop runs `tolvik URL`: that hands the URL to the game already running,
// over the session bus (org.freedesktop.Application's Open, on the bus name of
// the bundle identifier), and ends; where no game runs, the game starts with
// it. The running game takes the bus name without waiting and hears Open on the
// main thread through the toolkit's per-frame pump.
#include <functional>
#include <string>
#include <vector>

namespace tolvik {

struct UrlTargets {
  // The bundle identifier when it is a valid bus name, else empty (no handing over).
  std::string busName;
  // Every declared scheme, lower case.
  std::vector<std::string> schemes;
};

// Read from the program's Info.plist (through the file utilities).
UrlTargets readUrlTargets();

// The longest URL taken; any other application may send one.
constexpr size_t kMaxIncomingUrl = 8192;
// A URL of one of the schemes, no longer than the limit, without control characters.
bool isGameUrl(const std::string& url, const std::vector<std::string>& schemes);

// True when a running game took the URL (it answers within about two seconds or
// counts as absent).
bool handUrlToRunningGame(const std::string& busName, const std::string& url);

// Owns the bus name and passes each game URL an Open brings to `opened`: at most
// a few a second (more are refused with org.freedesktop.DBus.Error.LimitsExceeded),
// and an Open carrying anything but the game's bounded URLs is refused whole
// (org.freedesktop.DBus.Error.InvalidArgs). The log says so once in a while, and
// never shows a URL.
void startUrlService(const UrlTargets& targets, std::function<void(const std::string& url)> opened);
void stopUrlService();

}  // namespace tolvik
