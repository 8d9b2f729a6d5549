#pragma once
// The end of a run in bounded time, whatever holds the main thread meanwhile
// (a frozen X server, a script that never returns, the launch still running,
// the window's teardown, the process's exit handlers). A watch thread starts
// at main's first step and catches SIGINT, SIGTERM and SIGHUP from there on.
// The bound starts at the end's first cause (a signal, the window closed, the
// display lost, the game's own end, the run's last frame). If the process is
// still there when it passes, the watch finishes the end itself: the stores
// are written (under their own locks), one line says where the main thread
// was held, and the process exits with the end's status. A second signal
// finishes the end so at once.
#include <functional>

namespace tolvik {

constexpr int kEndBoundSeconds = 8;

struct EndEssentials {
  // Writes what must outlive the process (the user store, the SDK's stores);
  // safe from any thread while the main thread is held anywhere.
  std::function<void()> stores;
  // The sound's end (its threads joined, the device closed): only where the
  // main thread is in the end's teardown or is the one finishing.
  std::function<void()> sound;
};

// Main's first step: the watch thread, the end's signals caught.
void startEndWatch(EndEssentials essentials);
// The end has a cause (a static text such as "the window's closing"): the bound
// starts at the first one; a later one changes nothing. `status` is the
// process's status should the watch finish the end.
void endCaused(const char* cause, int status);
// The main thread has worked out the end's status: it replaces the cause's.
void setEndStatus(int status);
// Whether a signal asked for the end.
bool endSignalled();

// The teardown that waits on X begins (main thread): a connection that breaks
// from now on finishes the end at once, and a watch that finishes the end
// meanwhile may end the sound too. Done: the end goes on as usual.
void endTeardownBegins();
void endTeardownDone();

// Finishes the end at once from the calling thread (a broken X connection
// where nothing can go on): the essentials, the line, the status.
[[noreturn]] void finishTheEndNow(const char* why, int status);

}  // namespace tolvik
