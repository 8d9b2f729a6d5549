#pragma once
// The desktop's low-memory warnings as the application's memory warnings: GIO's
// memory monitor (the low-memory-monitor service on the system bus, or the
// portal inside a sandbox) raises them, and the toolkit's per-frame pump
// delivers them on the main thread. Nothing is waited for: where no monitor
// answers, no warning ever comes.
#include <functional>

namespace tolvik {

// Starts listening (again: the last handler wins); `warned` runs once per warning.
void startMemoryWarnings(std::function<void()> warned);
void stopMemoryWarnings();

}  // namespace tolvik
