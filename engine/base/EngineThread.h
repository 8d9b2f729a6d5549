#pragma once

namespace gx {

// The engine thread is the one that runs the frame loop; reference counts, pools,
// the live-object set and the scheduler's lists belong to it. The pool manager
// records it when it is created; hosts may record it earlier.
void setMainThread();

// True on the recorded engine thread, and on every thread while none is recorded.
bool isMainThread();

}  // namespace gx
