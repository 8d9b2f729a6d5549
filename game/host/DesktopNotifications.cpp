/*
 * Sends notifications to the desktop over the session bus with asynchronous GIO calls, and runs
 * timed and sliced work on GLib's default main context. show hands out an id and either queues the
 * content until the service's capabilities are known or sends it straight away; close looks for
 * that id first in the queue, then among the sent. The callbacks own a small Reply with only a
 * weak pointer to the shared state, so an answer that arrives after the service object is gone
 * just frees its data. The helpers at the end share one time budget, which runMainContextWhile
 * widens while it waits.
 */
#include "host/DesktopNotifications.h"

#include <gio/gio.h>

#include <chrono>
#include <deque>
#include <thread>
#include <map>
#include <utility>

#include "base/Log.h"
#include "platform/host/ToolkitLoop.h"

namespace tolvik::desktop {

namespace {

const char kBusName[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";
const char kInterface[] = "org.freedesktop.Notifications";
// The longest a desktop call may take before the service counts as absent for it.
constexpr int kCallBoundMs = 2000;

// GLib calls this with the heap-allocated function as data. The function's true keeps the source;
// false removes it, and GLib then runs dropTick, the one place that deletes the function.
gboolean runTick(gpointer data) {
  auto* tick = static_cast<std::function<bool()>*>(data);
  return (*tick)() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void dropTick(gpointer data) { delete static_cast<std::function<bool()>*>(data); }

}  // namespace

// A null error matches nothing, so it gives false and State::unanswered then treats the service as
// missing. The first code is GIO's own time limit running out; the other three are the bus's
// replies for the same case.
bool callUnanswered(const GError* error) {
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMEOUT) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMED_OUT);
}

// The copy back through a C string cannot be cut short, since no NUL is left: the three bytes 'a',
// NUL, 'b' come back as five, the mark taking three.
std::string validUtf8(const std::string& text) {
  // g_utf8_make_valid replaces one byte per mark, NUL included when a length is given.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result = valid;
  g_free(valid);
  return result;
}

// Validity comes first because the escaping expects UTF-8. With markup read, "A < B" goes out as
// "A &lt; B"; without it the same text goes out unchanged, or the player would see the entity.
std::string notificationBody(const std::string& text, bool serviceReadsMarkup) {
  std::string valid = validUtf8(text);
  if (!serviceReadsMarkup) return valid;
  gchar* escaped = g_markup_escape_text(valid.data(), static_cast<gssize>(valid.size()));
  std::string result = escaped;
  g_free(escaped);
  return result;
}

struct NotificationService::State {
  // Idle becomes Asking with the first show. Asking becomes Ready on an answer, Idle again on a
  // timeout, or Missing on another error; nothing leads out of Ready or Missing.
  enum class Phase { Idle, Asking, Ready, Missing };
  struct Waiting {
    uint64_t id;
    NotificationContent content;
  };
  // Made by send and erased when the call fails or the notification is closed. desktopId means
  // something only once answered is true; closeAsked records a close that came before that.
  struct Sent {
    uint32_t desktopId = 0;
    bool answered = false;
    bool closeAsked = false;
  };
  // What an answer needs to find its way back: the state, if it still exists.
  struct Reply {
    std::weak_ptr<State> state;
    uint64_t id = 0;
  };

  // Cancelling makes the calls on their way finish with an error. Their callbacks still run later
  // from the main context, find the weak pointer expired and free their Reply.
  ~State() {
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    if (bus) g_object_unref(bus);
  }

  Phase phase = Phase::Idle;
  GCancellable* cancellable = g_cancellable_new();
  GDBusConnection* bus = nullptr;
  bool readsMarkup = false;
  std::deque<Waiting> waiting;  // for the service's first answer
  std::map<uint64_t, Sent> sent;
  uint64_t lastId = 0;
  // Weak, as a strong pointer to itself would keep the state alive for good. The service's
  // constructor sets it, and it must be set before ask or send copies it into a Reply.
  std::weak_ptr<State> self;

  void ask() {
    phase = Phase::Asking;
    // After a timeout the phase is Idle again but the connection is kept, so only the capabilities
    // are asked for anew.
    if (bus) {
      askCapabilities();
      return;
    }
    g_bus_get(G_BUS_TYPE_SESSION, cancellable, busReady, new Reply{self, 0});
  }

  static void busReady(GObject*, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_finish(result, &error);
    std::shared_ptr<State> state = reply->state.lock();
    if (!state) {
      // The finish call hands over a reference to the connection. With no state left to own it, it
      // is released here; otherwise ~State does so.
      if (bus) g_object_unref(bus);
      g_clear_error(&error);
      return;
    }
    if (!bus) {
      state->missing(error ? error->message : "no session bus");
      g_clear_error(&error);
      return;
    }
    state->bus = bus;
    state->askCapabilities();
  }

  void askCapabilities() {
    g_dbus_connection_call(bus, kBusName, kPath, kInterface, "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"),
                           G_DBUS_CALL_FLAGS_NONE, kCallBoundMs, cancellable, capabilitiesReady,
                           new Reply{self, 0});
  }

  static void capabilitiesReady(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
    GError* error = nullptr;
    GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    std::shared_ptr<State> state = reply->state.lock();
    if (!state || !answer) {
      if (state) state->unanswered(error);
      if (answer) g_variant_unref(answer);
      g_clear_error(&error);
      return;
    }
    GVariantIter* caps = nullptr;
    g_variant_get(answer, "(as)", &caps);
    const gchar* cap = nullptr;
    state->readsMarkup = false;
    // "&s" lends a pointer into the answer instead of copying, so the answer may be released only
    // after this loop.
    while (g_variant_iter_next(caps, "&s", &cap)) {
      if (g_strcmp0(cap, "body-markup") == 0) state->readsMarkup = true;
    }
    g_variant_iter_free(caps);
    g_variant_unref(answer);
    // readsMarkup is settled by now, which send needs to build each body. What waited goes out in
    // the order show queued it.
    state->phase = Phase::Ready;
    std::deque<Waiting> due;
    due.swap(state->waiting);
    for (const Waiting& w : due) state->send(w.id, w.content);
  }

  // The first question went unanswered: a slow service drops what waited and is
  // asked again next time; one that is not there is not asked again.
  void unanswered(const GError* error) {
    // A cancelled call says nothing about the service, so the phase stays as it is and nothing is
    // logged.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
    if (!callUnanswered(error)) {
      missing(error ? error->message : "no answer");
      return;
    }
    gx::log("local notifications: the desktop's notification service did not answer within %d ms; %zu "
            "notification(s) due now were not shown",
            kCallBoundMs, waiting.size());
    waiting.clear();
    phase = Phase::Idle;
  }

  void missing(const char* why) {
    gx::log("local notifications: no desktop notification service answers (%s); none will be shown", why);
    phase = Phase::Missing;
    waiting.clear();
  }

  void send(uint64_t id, const NotificationContent& content) {
    // The summary is never escaped, whatever the service reads in a body.
    const std::string summary = validUtf8(content.summary);
    const std::string body = notificationBody(content.body, readsMarkup);
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    if (!content.soundFile.empty()) {
      g_variant_builder_add(&hints, "{sv}", "sound-file", g_variant_new_string(validUtf8(content.soundFile).c_str()));
    }
    g_variant_builder_add(&hints, "{sv}", "x-tolvik-badge", g_variant_new_int32(content.badge));
    // The 0 replaces no earlier notification, the null builder stands for an empty list of
    // actions, and -1 leaves the display time to the service. The call takes over the floating
    // parameters.
    GVariant* parameters = g_variant_new("(susssasa{sv}i)", summary.c_str(), 0u, "", summary.c_str(), body.c_str(),
                                         nullptr, &hints, -1);
    // Recorded before the call goes out, because notifyReady ignores an answer whose id is not in
    // the map.
    sent[id] = Sent{};
    g_dbus_connection_call(bus, kBusName, kPath, kInterface, "Notify", parameters, G_VARIANT_TYPE("(u)"),
                           G_DBUS_CALL_FLAGS_NONE, kCallBoundMs, cancellable, notifyReady, new Reply{self, id});
  }

  static void notifyReady(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
    GError* error = nullptr;
    GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    std::shared_ptr<State> state = reply->state.lock();
    if (!state || state->sent.count(reply->id) == 0) {
      if (answer) g_variant_unref(answer);
      g_clear_error(&error);
      return;
    }
    auto found = state->sent.find(reply->id);
    if (!answer) {
      if (callUnanswered(error)) {
        gx::log("local notifications: the desktop's notification service did not answer within %d ms; a "
                "notification may not have been shown",
                kCallBoundMs);
      } else if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        gx::log("local notifications: the desktop refused one (%s)", error ? error->message : "no reason given");
      }
      g_clear_error(&error);
      state->sent.erase(found);
      return;
    }
    guint32 desktopId = 0;
    g_variant_get(answer, "(u)", &desktopId);
    g_variant_unref(answer);
    found->second.desktopId = desktopId;
    found->second.answered = true;
    // The player's close came while the desktop's id was still unknown; now it can be carried out.
    // Without such a request the entry stays, since a later close needs its desktopId.
    if (found->second.closeAsked) {
      state->closeOnDesktop(desktopId);
      state->sent.erase(found);
    }
  }

  // Fire and forget: one the player dismissed already is gone, and the service's
  // complaint would change nothing.
  void closeOnDesktop(uint32_t desktopId) {
    // No cancellable is passed, so destroying the state does not cancel a close already under way.
    g_dbus_connection_call(bus, kBusName, kPath, kInterface, "CloseNotification", g_variant_new("(u)", desktopId),
                           nullptr, G_DBUS_CALL_FLAGS_NONE, kCallBoundMs, nullptr, nullptr, nullptr);
  }
};

NotificationService::NotificationService() : state_(std::make_shared<State>()) { state_->self = state_; }

NotificationService::~NotificationService() = default;

uint64_t NotificationService::show(const NotificationContent& content) {
  State& state = *state_;
  // Counted up before use, so the first id is 1. An id is given even when the service is missing;
  // it is then tracked nowhere and closing it does nothing.
  const uint64_t id = ++state.lastId;
  switch (state.phase) {
    case State::Phase::Missing:
      break;
    case State::Phase::Ready:
      state.send(id, content);
      break;
    case State::Phase::Idle:
      // Queued before asking, so that the answer finds it. Further ones shown while Asking only
      // join the queue, and one question serves them all.
      state.waiting.push_back({id, content});
      state.ask();
      break;
    case State::Phase::Asking:
      state.waiting.push_back({id, content});
      break;
  }
  return id;
}

void NotificationService::close(uint64_t id) {
  State& state = *state_;
  // One still in the queue was never sent, so dropping it is enough.
  for (auto it = state.waiting.begin(); it != state.waiting.end(); ++it) {
    if (it->id == id) {
      state.waiting.erase(it);
      return;
    }
  }
  auto found = state.sent.find(id);
  if (found == state.sent.end()) return;
  if (!found->second.answered) {
    found->second.closeAsked = true;
    return;
  }
  state.closeOnDesktop(found->second.desktopId);
  state.sent.erase(found);
}

size_t NotificationService::unanswered() const {
  size_t count = state_->waiting.size();
  // With three sent and one answered this adds two. One whose close was asked early still counts
  // until its answer comes.
  for (const auto& [id, sent] : state_->sent) count += sent.answered ? 0 : 1;
  return count;
}

// While the process only waits to end, no frame is drawn: sliced work runs in
// larger slices.
static bool s_noFrames = false;

void runMainContextWhile(const std::function<bool()>& busy, int boundMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  // Restored at the end instead of cleared, so a call nested inside another leaves the outer
  // wait's larger slices on.
  const bool before = s_noFrames;
  s_noFrames = true;
  while (busy() && std::chrono::steady_clock::now() < end) {
    // Both the posted tasks and the main context get a turn in each round; the thread sleeps 1 ms
    // only when neither had work. The bound is checked between rounds, so a long callback can
    // overrun it.
    const bool ran = gx::host::runPostedTasks();
    if (!g_main_context_iteration(nullptr, FALSE) && !ran) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  s_noFrames = before;
}

void everySecond(std::function<bool()> tick) {
  // The heap copy belongs to the source: GLib passes it to dropTick once runTick reports the end.
  g_timeout_add_seconds_full(G_PRIORITY_DEFAULT, 1, runTick, new std::function<bool()>(std::move(tick)), dropTick);
}

bool runSlice(const std::function<bool()>& step) {
  // A frame is about 16 ms; sliced work takes at most 3 ms of each, together
  // (with no frames to draw, 50 ms a slice, so the end's bound is still heard).
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::milliseconds(16);
  const auto slice = s_noFrames ? std::chrono::milliseconds(50) : std::chrono::milliseconds(3);
  static Clock::time_point windowStart;
  static Clock::duration used{};
  Clock::time_point at = Clock::now();
  // The budget is static, so all callers draw on it. If one uses 2 ms, the next has 1 ms left
  // until 16 ms after windowStart; a call that finds it spent returns false without a step. With
  // no frames, every call starts afresh.
  if (at - windowStart >= kFrame || s_noFrames) {
    windowStart = at;
    used = Clock::duration::zero();
  }
  while (used < slice) {
    const bool done = step();
    const Clock::time_point after = Clock::now();
    // A step is not interrupted: one of 5 ms runs to its end, and only then is the 3 ms budget
    // seen as spent. Steps must therefore be short.
    used += after - at;
    at = after;
    if (done) return true;
  }
  return false;
}

void everyFewMilliseconds(std::function<bool()> slice) {
  // "Continue" while the slice is not done.
  g_timeout_add_full(G_PRIORITY_DEFAULT, 4, runTick,
                     new std::function<bool()>([slice = std::move(slice)] { return !slice(); }), dropTick);
}

}  // namespace tolvik::desktop
