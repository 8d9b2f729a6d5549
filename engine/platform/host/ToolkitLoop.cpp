#include "platform/host/ToolkitLoop.h"

#include <gtk/gtk.h>

namespace gx::host {

namespace {

enum class ToolkitState { Unopened, Open, Unavailable };
ToolkitState s_state = ToolkitState::Unopened;

// Events dispatched per pump at most; what is left waits for the next frame.
constexpr int kMaxDispatchesPerPump = 64;

}  // namespace

bool openToolkit() {
  if (s_state == ToolkitState::Unopened) {
    // gtk_init_check reports a missing display as false instead of exiting.
    s_state = gtk_init_check(nullptr, nullptr) ? ToolkitState::Open : ToolkitState::Unavailable;
  }
  return s_state == ToolkitState::Open;
}

bool toolkitOpen() { return s_state == ToolkitState::Open; }

void pumpToolkit() {
  for (int i = 0; i < kMaxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

}  // namespace gx::host
