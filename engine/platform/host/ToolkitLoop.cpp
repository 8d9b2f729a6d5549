#include "platform/host/ToolkitLoop.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <deque>
#include <mutex>
#include <utility>

#include "platform/host/DisplayEnds.h"

namespace gx::host {

namespace {

enum class ToolkitState { Unopened, Open, Unavailable };
ToolkitState s_state = ToolkitState::Unopened;

// Events dispatched per pump at most; what is left waits for the next frame.
constexpr int kMaxDispatchesPerPump = 64;
// Posted tasks run per pump at most, so a flood of them cannot hold a frame.
constexpr int kMaxTasksPerPump = 256;

struct PostedTasks {
  std::mutex mutex;
  std::deque<std::function<void()>> tasks;
};

// Never destroyed: a worker thread may still post while the process ends.
PostedTasks& postedTasks() {
  static auto* posted = new PostedTasks();
  return *posted;
}

}  // namespace

bool openToolkit() {
  if (s_state == ToolkitState::Unopened) {
    // gtk_init_check reports a missing display as false instead of exiting.
    s_state = gtk_init_check(nullptr, nullptr) ? ToolkitState::Open : ToolkitState::Unavailable;
#ifdef GDK_WINDOWING_X11
    // Its connection going away ends the game as the game's own does.
    GdkDisplay* display = s_state == ToolkitState::Open ? gdk_display_get_default() : nullptr;
    if (display && GDK_IS_X11_DISPLAY(display)) watchToolkitDisplay(gdk_x11_display_get_xdisplay(display));
#endif
  }
  return s_state == ToolkitState::Open;
}

bool toolkitOpen() { return s_state == ToolkitState::Open; }

void postToMainThread(std::function<void()> task) {
  if (!task) return;
  PostedTasks& posted = postedTasks();
  std::lock_guard<std::mutex> lock(posted.mutex);
  posted.tasks.push_back(std::move(task));
}

bool runPostedTasks() {
  PostedTasks& posted = postedTasks();
  int ran = 0;
  for (; ran < kMaxTasksPerPump; ++ran) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> lock(posted.mutex);
      if (posted.tasks.empty()) break;
      task = std::move(posted.tasks.front());
      posted.tasks.pop_front();
    }
    task();
  }
  return ran > 0;
}

bool dispatchUntil(const std::function<bool()>& done, int limitMs) {
  const gint64 end = g_get_monotonic_time() + static_cast<gint64>(limitMs) * 1000;
  // The timer wakes the blocking iteration when nothing else comes.
  bool late = false;
  const guint timer = g_timeout_add(
      static_cast<guint>(limitMs > 0 ? limitMs : 0),
      [](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
      },
      &late);
  while (!done() && !late && g_get_monotonic_time() < end) g_main_context_iteration(nullptr, TRUE);
  if (!late) g_source_remove(timer);
  return done();
}

void pumpToolkit() {
  runPostedTasks();
  for (int i = 0; i < kMaxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

}  // namespace gx::host
