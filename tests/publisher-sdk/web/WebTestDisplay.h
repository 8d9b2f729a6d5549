#pragma once
// One virtual X display for a whole test program whose web views draw with the
// desktop toolkit: the toolkit stays open on it until the program ends, so it
// is started once, before the first test, and stopped after the last.
#include <chrono>
#include <functional>

namespace vx::test {

// Whether the display came up and the toolkit opened on it.
bool webTestDisplayReady();
// Runs what GLib's default main context has pending (the application's frame
// does this in the game).
void pumpWebToolkit();
// Pumps the toolkit and the SDK's main queue until `done` holds; false after
// `limit` of real time. Web pages load in another process: waits are long.
bool pumpWebUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace vx::test
