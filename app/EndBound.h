#pragma once
// The end of a run in bounded time, whatever the X display does meanwhile.
// The teardown of the window (and of the SDK's toolkit) waits on the X server
// for answers a server that froze never gives, and Xlib, once its connection
// broke, can spin for ever in a wait for an event. While the bound is armed,
// the connection breaking finishes the end at once, and past the bound's
// seconds the end is finished without the rest of the teardown: `finish` runs
// (the sound's end, the user store written) and the process exits with the
// end's status.
#include <functional>

namespace tolvik {

constexpr int kEndBoundSeconds = 8;

void armEndBound(int status, std::function<void()> finish);
// The teardown that waits on X is over: the end goes on as usual.
void disarmEndBound();

}  // namespace tolvik
