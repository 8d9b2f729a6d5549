/*
 * Turns requests to start or stop a timer into asynchronous D-Bus calls to systemd's user manager.
 * Each request enters one queue in the shared State; the first one connects to the session bus,
 * and from then on the queue is sent in slices with a bound on the calls in flight. Reply
 * callbacks hold only a weak reference to the State, so a reply that comes after the timers are
 * gone touches nothing. Once the bus or the manager is found missing, that holds for the life of
 * the object: waiting starts are answered false and waiting stops are dropped.
 */
#include "host/UserTimers.h"

#include <gio/gio.h>

#include <cstdio>
#include <ctime>
#include <deque>
#include <utility>

#include "base/Log.h"
#include "host/DesktopNotifications.h"

namespace tolvik::desktop {

namespace {

const char kBusName[] = "org.freedesktop.systemd1";
const char kPath[] = "/org/freedesktop/systemd1";
const char kInterface[] = "org.freedesktop.systemd1.Manager";
constexpr int kCallBoundMs = 2000;
// Calls on their way at once at most: thousands asked together go out a slice
// at a time, and a manager that does not answer is not flooded.
constexpr size_t kMostInFlight = 128;
// The timer fires within a second of its time (the manager's default is a minute).
constexpr guint64 kAccuracyMicroseconds = 1000000;

// No manager: nobody owns its name, or the bus tried to start one from a
// service file and failed (Debian's session bus has one that runs /bin/false).
bool managerAbsent(const GError* error) {
  // GLib gives the standard bus errors this domain; an error of systemd's own is never taken for
  // an absent manager.
  if (!error || error->domain != G_DBUS_ERROR) return false;
  switch (error->code) {
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
    case G_DBUS_ERROR_SPAWN_FORK_FAILED:
    case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
    case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
    case G_DBUS_ERROR_SPAWN_FAILED:
    case G_DBUS_ERROR_SPAWN_SETUP_FAILED:
    case G_DBUS_ERROR_SPAWN_CONFIG_INVALID:
    case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
    case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
    case G_DBUS_ERROR_SPAWN_PERMISSIONS_INVALID:
    case G_DBUS_ERROR_SPAWN_FILE_INVALID:
    case G_DBUS_ERROR_SPAWN_NO_MEMORY:
      return true;
    // Other bus errors, such as a denied access, leave the phase alone, so later calls are still
    // sent.
    default:
      return false;
  }
}

// A unit that is not (or no longer) loaded: stopping it has nothing to do.
bool unitGone(const GError* error) {
  if (!error || !g_dbus_error_is_remote_error(error)) return false;
  // GLib has no code for this systemd error, so it is told by the name the peer sent, a copy that
  // has to be freed.
  gchar* name = g_dbus_error_get_remote_error(error);
  const bool gone = g_strcmp0(name, "org.freedesktop.systemd1.NoSuchUnit") == 0;
  g_free(name);
  return gone;
}

// Returns a floating variant, which the g_variant_new in send() takes over, so neither function
// unrefs it.
GVariant* timerProperties(const UserTimer& timer) {
  GVariantBuilder properties;
  g_variant_builder_init(&properties, G_VARIANT_TYPE("a(sv)"));
  g_variant_builder_add(&properties, "(sv)", "Description", g_variant_new_string(timer.description.c_str()));
  GVariantBuilder calendar;
  g_variant_builder_init(&calendar, G_VARIANT_TYPE("a(ss)"));
  // start() has already refused a date that calendarTime cannot write, so the text is not empty
  // here.
  g_variant_builder_add(&calendar, "(ss)", "OnCalendar", calendarTime(timer.fireDate).c_str());
  g_variant_builder_add(&properties, "(sv)", "TimersCalendar", g_variant_builder_end(&calendar));
  g_variant_builder_add(&properties, "(sv)", "AccuracyUSec", g_variant_new_uint64(kAccuracyMicroseconds));
  // Unloaded once it fired.
  g_variant_builder_add(&properties, "(sv)", "RemainAfterElapse", g_variant_new_boolean(FALSE));
  return g_variant_builder_end(&properties);
}

// The extra units handed over with the timer: a single service of the same name, which is the unit
// a systemd timer starts when it names no other.
GVariant* serviceUnits(const UserTimer& timer) {
  GVariantBuilder service;
  g_variant_builder_init(&service, G_VARIANT_TYPE("a(sv)"));
  g_variant_builder_add(&service, "(sv)", "Description", g_variant_new_string(timer.description.c_str()));
  // The command as given: "no-env-expand" keeps a "$" in it from being read as a variable.
  GVariantBuilder argv;
  g_variant_builder_init(&argv, G_VARIANT_TYPE("as"));
  for (const std::string& word : timer.command) g_variant_builder_add(&argv, "s", word.c_str());
  const char* const flags[] = {"no-env-expand"};
  GVariantBuilder exec;
  g_variant_builder_init(&exec, G_VARIANT_TYPE("a(sasas)"));
  // The program stands twice, as the path to run and as the first argument: {"/bin/echo", "hi"}
  // gives the path "/bin/echo" and the arguments "/bin/echo", "hi". The "@" marks take variants
  // that are already built.
  g_variant_builder_add(&exec, "(s@as@as)", timer.command.empty() ? "" : timer.command[0].c_str(),
                        g_variant_builder_end(&argv), g_variant_new_strv(flags, 1));
  g_variant_builder_add(&service, "(sv)", "ExecStartEx", g_variant_builder_end(&exec));
  // Gone once it ran, also after a failure.
  g_variant_builder_add(&service, "(sv)", "CollectMode", g_variant_new_string("inactive-or-failed"));
  GVariantBuilder units;
  g_variant_builder_init(&units, G_VARIANT_TYPE("a(sa(sv))"));
  g_variant_builder_add(&units, "(s@a(sv))", (timer.name + ".service").c_str(), g_variant_builder_end(&service));
  return g_variant_builder_end(&units);
}

}  // namespace

// Works in UTC so that the local time zone and its clock changes do not move the timer: 86400
// gives "1970-01-02 00:00:00 UTC". A date gmtime_r cannot express gives an empty text, which
// start() reads as a refusal.
std::string calendarTime(int64_t fireDate) {
  const std::time_t at = static_cast<std::time_t>(fireDate);
  std::tm utc{};
  if (!gmtime_r(&at, &utc)) return "";
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

// ".a-b" becomes "_2ea_2db": the leading dot and the dash are escaped, the letters stay. Because
// "_" is escaped as well, each "_" in the result opens an escape, and two different texts never
// give the same name.
std::string unitNamePart(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string part;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A dot is kept only after the first byte, as a unit name part must not begin with one.
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c == '.' && i > 0);
    if (kept) {
      part += static_cast<char>(c);
    } else {
      part += '_';
      part += kHex[c >> 4];
      part += kHex[c & 15];
    }
  }
  return part;
}

// Everything a callback may need after the call that started it has returned. UserTimers holds the
// only lasting shared pointer; callbacks lock a weak one and keep the State alive just while they
// run.
struct UserTimers::State {
  enum class Phase { Idle, Connecting, Ready, Missing };
  // One call, waiting for the bus or sent.
  struct Call {
    bool isStart = true;
    UserTimer timer;  // for a stop, only the name
    Answer answer;
  };
  struct Reply {
    std::weak_ptr<State> state;
    Answer answer;  // empty for a stop
    std::string unit;
  };

  ~State() {
    // Calls still out end as cancelled; their callbacks run later, find the State gone and only
    // free their Reply, so those answers are never given.
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    if (bus) g_object_unref(bus);
  }

  Phase phase = Phase::Idle;
  GCancellable* cancellable = g_cancellable_new();
  GDBusConnection* bus = nullptr;
  std::deque<Call> waiting;  // for the bus, or for their turn
  // Also counts the answers queued by answerLater, which never go to the manager; inFlight leaves
  // them out, so they take no room from the bound.
  size_t sent = 0;           // calls on their way
  size_t inFlight = 0;       // of them, asked of the manager
  // True while a slice is running or due again, so that a second sender is not started beside it.
  bool draining = false;
  bool toldUnanswered = false;
  // Set by the UserTimers constructor. Weak, since a shared pointer to itself would keep the State
  // from ever being freed.
  std::weak_ptr<State> self;

  void queue(Call call) {
    switch (phase) {
      case Phase::Missing:
        // A stop has no one to tell, so it is dropped without a word.
        if (call.isStart) answerLater(std::move(call.answer), false);
        return;
      case Phase::Ready:
        waiting.push_back(std::move(call));
        drainLater();
        return;
      case Phase::Idle:
        waiting.push_back(std::move(call));
        // Set before the bus is asked for, so calls that follow only join the queue and a single
        // connection is requested.
        phase = Phase::Connecting;
        g_bus_get(G_BUS_TYPE_SESSION, cancellable, busReady, new Reply{self, nullptr, ""});
        return;
      case Phase::Connecting:
        waiting.push_back(std::move(call));
        return;
    }
  }

  static void busReady(GObject*, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_finish(result, &error);
    // The Reply is freed on each way out by its unique_ptr, but the bus reference belongs to this
    // callback until the State takes it, hence the unref when the State is gone.
    std::shared_ptr<State> state = reply->state.lock();
    if (!state) {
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
    state->phase = Phase::Ready;
    state->drainLater();
  }

  // Sends what waits a slice at a time, never more than the bound in flight.
  void drainLater() {
    if (draining) return;
    draining = true;
    std::weak_ptr<State> weak = self;
    // Returns true when it need not run again: the State is gone, or nothing can be sent now.
    const auto slice = [weak] {
      std::shared_ptr<State> state = weak.lock();
      if (!state) return true;
      const bool done = runSlice([&state] {
        // With 300 calls waiting, 128 go out and this stops the next one; each answer then lowers
        // inFlight, and finish() starts the sending again.
        if (state->phase != Phase::Ready || state->waiting.empty() || state->inFlight >= kMostInFlight) return true;
        Call call = std::move(state->waiting.front());
        state->waiting.pop_front();
        state->send(call);
        return false;
      });
      // Done for now: an answer or a new call starts it again.
      if (done) state->draining = false;
      return done;
    };
    // The first slice runs at once, so a few calls leave without delay; only what is left over is
    // spread over later turns.
    if (!slice()) everyFewMilliseconds(slice);
  }

  void send(const Call& call) {
    // Both counts go up before the call leaves and come down in finish(), whether the call
    // succeeded or not.
    ++sent;
    ++inFlight;
    if (call.isStart) {
      const UserTimer& timer = call.timer;
      // "fail" has systemd refuse the job rather than replace a conflicting one already queued.
      // The Reply is owned by the pending call until startReady takes it back.
      g_dbus_connection_call(bus, kBusName, kPath, kInterface, "StartTransientUnit",
                             g_variant_new("(ss@a(sv)@a(sa(sv)))", (timer.name + ".timer").c_str(), "fail",
                                           timerProperties(timer), serviceUnits(timer)),
                             G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, kCallBoundMs, cancellable, startReady,
                             new Reply{self, call.answer, timer.name});
    } else {
      // Only the timer is stopped, not the service, so a command that is already running is left
      // to end. "replace" lets the stop take the place of a conflicting queued job.
      g_dbus_connection_call(bus, kBusName, kPath, kInterface, "StopUnit",
                             g_variant_new("(ss)", (call.timer.name + ".timer").c_str(), "replace"),
                             G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, kCallBoundMs, cancellable, stopReady,
                             new Reply{self, nullptr, call.timer.name});
    }
  }

  // The answer of a call sent: the state if it still exists, and the error.
  static std::shared_ptr<State> finish(GObject* source, GAsyncResult* result, Reply& reply, GError** error) {
    // Finished even when the State is gone, to collect the result; the job path in it is not used.
    GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, error);
    if (answer) g_variant_unref(answer);
    std::shared_ptr<State> state = reply.state.lock();
    if (state) {
      // Lowered before the caller hears the answer, so pending() no longer counts this call when
      // the answer runs.
      --state->sent;
      --state->inFlight;
      if (!state->waiting.empty()) state->drainLater();
    }
    return state;
  }

  static void startReady(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
    GError* error = nullptr;
    std::shared_ptr<State> state = finish(source, result, *reply, &error);
    const bool started = error == nullptr;
    if (state && error) state->failed("a timer", error);
    // The manager answers again, so a later silence is worth a new log line.
    if (state && started) state->toldUnanswered = false;
    g_clear_error(&error);
    // Last: the answer may drop the timers.
    if (state && reply->answer) reply->answer(started);
  }

  static void stopReady(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
    GError* error = nullptr;
    std::shared_ptr<State> state = finish(source, result, *reply, &error);
    // A timer that fired or was stopped before is unloaded, which is an expected outcome and not
    // logged.
    if (state && error && !unitGone(error)) state->failed("stopping a timer", error);
    g_clear_error(&error);
  }

  void failed(const char* what, const GError* error) {
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
    // Only this case changes the phase and empties the queue; after a timeout or a refusal the
    // next calls are still tried.
    if (managerAbsent(error)) {
      missing(error->message);
    } else if (callUnanswered(error)) {
      // Once until it answers again: thousands of calls may time out together.
      if (!toldUnanswered) {
        gx::log("local notifications: the user's service manager did not answer %s within %d ms", what, kCallBoundMs);
      }
      toldUnanswered = true;
    } else {
      gx::log("local notifications: the user's service manager refused %s (%s)", what, error->message);
    }
  }

  void missing(const char* why) {
    // Several calls in flight may each report the absence; only the first is logged.
    if (phase != Phase::Missing) {
      gx::log("local notifications: no user service manager on the session bus (%s); notifications still "
              "waiting when the game ends are not shown",
              why);
    }
    phase = Phase::Missing;
    std::deque<Call> dropped;
    // Taken out whole, so the queue is empty at once. Each start moves into a later answer and
    // stays counted by pending().
    dropped.swap(waiting);
    for (Call& call : dropped) {
      if (call.isStart) answerLater(std::move(call.answer), false);
    }
  }

  struct LaterAnswer {
    std::weak_ptr<State> state;
    Answer answer;
    bool started = false;
  };

  // Answers from the main context, as a reply would come.
  void answerLater(Answer answer, bool started) {
    // Without a listener nothing is scheduled or counted.
    if (!answer) return;
    ++sent;
    // Runs at the priority of ordinary events, not the lower idle one. The last argument frees the
    // LaterAnswer when the source is removed, also when the State is gone.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          auto* later = static_cast<LaterAnswer*>(data);
          std::shared_ptr<State> state = later->state.lock();
          if (!state) return G_SOURCE_REMOVE;
          --state->sent;
          // The answer may destroy the UserTimers; the locked state pointer keeps the State alive
          // until this returns.
          Answer answer = std::move(later->answer);
          answer(later->started);
          return G_SOURCE_REMOVE;
        },
        new LaterAnswer{self, std::move(answer), started}, [](gpointer data) { delete static_cast<LaterAnswer*>(data); });
  }
};

UserTimers::UserTimers() : state_(std::make_shared<State>()) { state_->self = state_; }

UserTimers::~UserTimers() = default;

// Checks whatever would go over the bus before anything is queued; a command without words or a
// date that cannot be written is refused in the same way. Even a refusal is answered later, so a
// caller need not expect its answer inside this call.
void UserTimers::start(const UserTimer& timer, Answer answer) {
  // The bus carries UTF-8 only; a path that is not cannot be run by the manager either.
  bool sayable = g_utf8_validate(timer.name.data(), static_cast<gssize>(timer.name.size()), nullptr) &&
                 g_utf8_validate(timer.description.data(), static_cast<gssize>(timer.description.size()), nullptr) &&
                 !timer.command.empty() && !calendarTime(timer.fireDate).empty();
  for (const std::string& word : timer.command)
    sayable = sayable && g_utf8_validate(word.data(), static_cast<gssize>(word.size()), nullptr);
  if (!sayable) {
    gx::log("local notifications: a timer the service manager cannot be told of (a name or path that is not "
            "UTF-8) is not asked for");
    state_->answerLater(std::move(answer), false);
    return;
  }
  State::Call call;
  call.timer = timer;
  call.answer = std::move(answer);
  state_->queue(std::move(call));
}

// Shares the queue with the starts, so a stop asked for after a start of the same name is also
// sent after it.
void UserTimers::stop(const std::string& name) {
  State::Call call;
  call.isStart = false;
  call.timer.name = name;
  state_->queue(std::move(call));
}

// With 300 starts asked for and 128 of them in flight, this is 172 + 128 = 300.
size_t UserTimers::pending() const { return state_->waiting.size() + state_->sent; }

// False before the first call and while connecting too, so false does not prove that there is a
// manager.
bool UserTimers::managerMissing() const { return state_->phase == State::Phase::Missing; }

}  // namespace tolvik::desktop
