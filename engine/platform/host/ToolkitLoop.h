#pragma once

#include <functional>

namespace gx::host {

// The desktop toolkit (GTK) that the host's dialogs, choosers and embedded pages
// are drawn with, and GLib's default main context that it and the desktop
// services (notifications, the secret store) run their events on. There is one
// of each per process, shared by every host service, and it belongs to the main
// thread.

// Opens the toolkit on first use; false where no display can be opened (headless
// runs), and then for the rest of the process.
bool openToolkit();
// Whether openToolkit succeeded; never opens it.
bool toolkitOpen();

// Dispatches what the toolkit and the default main context have pending without
// waiting, a bounded number of events so a busy source cannot hold the frame.
// The frame caller calls it once a frame; tests that drive a service without the
// frame loop call it themselves.
void pumpToolkit();

// Hands a task from any thread to the main thread, where pumpToolkit runs it,
// after everything the posting thread did before the call. The tasks travel
// through a lock of ours and no GLib call is made off the main thread, so
// ThreadSanitizer sees that order too (GLib's own locks it cannot see). Tasks run
// in the order posted, a bounded number per pump.
void postToMainThread(std::function<void()> task);

// Runs tasks posted so far (a bounded number); true when it ran any. pumpToolkit
// calls it; a loop that pumps GLib's context itself calls it too.
bool runPostedTasks();

// Dispatches the default main context's events, waiting for them, until `done`
// holds or `limitMs` have passed; whether `done` held. For a service's first
// answer at start-up, never inside a frame.
bool dispatchUntil(const std::function<bool()>& done, int limitMs);

}  // namespace gx::host
