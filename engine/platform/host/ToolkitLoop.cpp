#include "platform/host/ToolkitLoop.h"

#include <gtk/gtk.h>

#include <deque>
#include <mutex>
#include <utility>

namespace gx::host {

namespace {

enum class ToolkitState { Unopened, Open, Unavailable };
ToolkitState s_state = ToolkitState::Unopened;

// Events dispatched per pump at most; what is left waits for the next frame.
constexpr int kMaxDispatchesPerPump = 64;
// Posted tasks run per dispatch at most, so a flood of them cannot hold a frame.
constexpr int kMaxTasksPerDispatch = 64;

struct PostedTasks {
  std::mutex mutex;
  std::deque<std::function<void()>> tasks;
  bool scheduled = false;  // an idle source is attached to run them
};

// Never destroyed: a worker thread may still post while the process ends.
PostedTasks& postedTasks() {
  static auto* posted = new PostedTasks();
  return *posted;
}

gboolean runPostedTasks(gpointer) {
  PostedTasks& posted = postedTasks();
  for (int i = 0; i < kMaxTasksPerDispatch; ++i) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> lock(posted.mutex);
      if (posted.tasks.empty()) {
        posted.scheduled = false;
        return G_SOURCE_REMOVE;
      }
      task = std::move(posted.tasks.front());
      posted.tasks.pop_front();
    }
    task();
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

bool openToolkit() {
  if (s_state == ToolkitState::Unopened) {
    // gtk_init_check reports a missing display as false instead of exiting.
    s_state = gtk_init_check(nullptr, nullptr) ? ToolkitState::Open : ToolkitState::Unavailable;
  }
  return s_state == ToolkitState::Open;
}

bool toolkitOpen() { return s_state == ToolkitState::Open; }

void runOnMainContext(std::function<void()> task) {
  if (!task) return;
  PostedTasks& posted = postedTasks();
  bool schedule = false;
  {
    std::lock_guard<std::mutex> lock(posted.mutex);
    posted.tasks.push_back(std::move(task));
    schedule = !posted.scheduled;
    posted.scheduled = true;
  }
  if (schedule) g_idle_add(runPostedTasks, nullptr);
}

void pumpToolkit() {
  for (int i = 0; i < kMaxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

}  // namespace gx::host
