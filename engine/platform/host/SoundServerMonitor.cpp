/*
 * Follows a PulseAudio server and tells AudioSession whether another process plays sound and which
 * route the default output has. One SoundServer state is shared by asynchronous callbacks on
 * GLib's loop: connect leads to onState, and a ready context subscribes and refreshes. A refresh
 * is a chain of server info, default sink and stream list, and its results are published together
 * when the list ends. A failed context goes through lostServer, which publishes the defaults and
 * sets the reconnect timer. startSoundServerMonitor has to come first, since waiting and stopping
 * do nothing without a loop.
 */
#include "platform/host/SoundServerMonitor.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <unistd.h>

#include <cctype>

#include "base/Log.h"
#include "platform/host/AudioSession.h"
#include "platform/host/ToolkitLoop.h"

namespace gx::host {

namespace {

constexpr char kDefaultRoute[] = "Speaker";
constexpr unsigned kReconnectSeconds = 5;

struct SoundServer {
  pa_glib_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  // Id of the pending GLib timer, 0 when none is set.
  guint reconnect = 0;
  // Each context's number: a loss reported for an earlier one is stale.
  unsigned generation = 0;
  bool told = false;
  // The first answer (or the word that no server answers) has been published.
  bool answered = false;
  bool toldLate = false;
  // One refresh at a time; changes during it ask for one more.
  bool refreshing = false;
  bool again = false;
  std::string route;
  int otherStreams = 0;
};

SoundServer& server() {
  static SoundServer state;
  return state;
}

void publish(bool otherPlaying, const std::string& route) {
  AudioSession::setOtherAudioPlaying(otherPlaying);
  AudioSession::setRoute(route);
}

std::string lowered(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void connect();

gboolean reconnectLater(gpointer) {
  // Returning G_SOURCE_REMOVE destroys this timer, so its id is cleared before
  // stopSoundServerMonitor could try to remove it again.
  server().reconnect = 0;
  connect();
  return G_SOURCE_REMOVE;
}

void dropContext() {
  SoundServer& s = server();
  if (!s.context) return;
  // The callbacks go first: disconnecting moves the context to its terminated state, and onState
  // would then queue a loss for a context dropped on purpose.
  pa_context_set_state_callback(s.context, nullptr, nullptr);
  pa_context_set_subscribe_callback(s.context, nullptr, nullptr);
  pa_context_disconnect(s.context);
  pa_context_unref(s.context);
  s.context = nullptr;
  s.refreshing = false;
  s.again = false;
}

// Out of the context's own callback: the context is dropped and tried again later.
gboolean lostServer(gpointer data) {
  SoundServer& s = server();
  // The number was taken when the loss was queued; a reconnect or a stop since then has raised the
  // generation, and a newer context must not be dropped.
  if (GPOINTER_TO_UINT(data) != s.generation) return G_SOURCE_REMOVE;
  dropContext();
  publish(false, kDefaultRoute);
  s.answered = true;
  // Should one attempt queue this twice, from onState and from connect, the check keeps to a
  // single timer.
  if (s.loop && !s.reconnect) s.reconnect = g_timeout_add_seconds(kReconnectSeconds, reconnectLater, nullptr);
  return G_SOURCE_REMOVE;
}

void refresh();

void onSinkInputs(pa_context*, const pa_sink_input_info* info, int eol, void*) {
  SoundServer& s = server();
  if (info) {
    const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    // Our own streams (OpenAL's, in this process) are not another program's.
    const bool ours = pid && std::to_string(getpid()) == pid;
    // A corked stream is paused, so it does not count; a stream that gives no process id counts as
    // another program's.
    if (!info->corked && !ours) ++s.otherStreams;
    return;
  }
  // eol is positive at the end of the list and negative on an error; both finish the pass, so an
  // error publishes the count reached so far.
  if (eol == 0) return;
  publish(s.otherStreams > 0, s.route);
  s.answered = true;
  // Cleared before the refresh below, which would otherwise only set `again` and return.
  s.refreshing = false;
  if (s.again) {
    s.again = false;
    refresh();
  }
}

void listSinkInputs() {
  SoundServer& s = server();
  s.otherStreams = 0;
  if (pa_operation* op = pa_context_get_sink_input_info_list(s.context, onSinkInputs, nullptr)) {
    pa_operation_unref(op);
  } else {
    s.refreshing = false;
  }
}

void onDefaultSink(pa_context*, const pa_sink_info* info, int eol, void*) {
  SoundServer& s = server();
  if (info) {
    const pa_sink_port_info* port = info->active_port;
    const char* formFactor = pa_proplist_gets(info->proplist, PA_PROP_DEVICE_FORM_FACTOR);
    s.route = soundRouteFor(true, info->mute != 0, port ? port->type : static_cast<uint32_t>(PA_DEVICE_PORT_TYPE_UNKNOWN),
                            port && port->name ? port->name : "", formFactor ? formFactor : "");
    return;
  }
  if (eol != 0) listSinkInputs();  // the end of the list, or no such sink (the route stays "")
}

void onServerInfo(pa_context* context, const pa_server_info* info, void*) {
  SoundServer& s = server();
  // Cleared up front so that a missing default sink publishes an empty route rather than the last
  // one.
  s.route.clear();
  const char* sink = info ? info->default_sink_name : nullptr;
  if (!sink || !*sink) {
    listSinkInputs();
    return;
  }
  if (pa_operation* op = pa_context_get_sink_info_by_name(context, sink, onDefaultSink, nullptr)) {
    pa_operation_unref(op);
  } else {
    s.refreshing = false;
  }
}

void refresh() {
  SoundServer& s = server();
  if (!s.context || pa_context_get_state(s.context) != PA_CONTEXT_READY) return;
  // Passes share otherStreams and route, so two must not overlap. Three events during one pass
  // leave `again` set once and cost one further pass.
  if (s.refreshing) {
    s.again = true;
    return;
  }
  s.refreshing = true;
  if (pa_operation* op = pa_context_get_server_info(s.context, onServerInfo, nullptr)) {
    pa_operation_unref(op);
  } else {
    s.refreshing = false;
  }
}

void onEvent(pa_context*, pa_subscription_event_type_t, uint32_t, void*) { refresh(); }

void onState(pa_context* context, void*) {
  SoundServer& s = server();
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
      pa_context_set_subscribe_callback(context, onEvent, nullptr);
      const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SINK_INPUT |
                                                            PA_SUBSCRIPTION_MASK_SERVER);
      if (pa_operation* op = pa_context_subscribe(context, mask, nullptr, nullptr)) pa_operation_unref(op);
      refresh();
      break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      if (!s.told) {
        s.told = true;
        gx::log("sound: no sound server answers (%s); other programs count as silent and the output as the "
                "speaker until one does",
                pa_strerror(pa_context_errno(context)));
      }
      g_idle_add(lostServer, GUINT_TO_POINTER(s.generation));
      break;
    default:
      break;
  }
}

void connect() {
  SoundServer& s = server();
  if (!s.loop || s.context) return;
  ++s.generation;
  s.context = pa_context_new(pa_glib_mainloop_get_api(s.loop), "tolvik");
  if (!s.context) return;
  pa_context_set_state_callback(s.context, onState, nullptr);
  // The server's address from the environment or its usual place; never started
  // by us.
  if (pa_context_connect(s.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    g_idle_add(lostServer, GUINT_TO_POINTER(s.generation));
  }
}

}  // namespace

std::string soundRouteFor(bool sinkFound, bool muted, unsigned portType, const std::string& portName,
                          const std::string& formFactor) {
  if (!sinkFound || muted) return "";
  switch (portType) {
    case PA_DEVICE_PORT_TYPE_SPEAKER:
      return "Speaker";
    case PA_DEVICE_PORT_TYPE_HEADPHONES:
      return "Headphone";
    case PA_DEVICE_PORT_TYPE_HEADSET:
    case PA_DEVICE_PORT_TYPE_HANDSFREE:
      return "Headset";
    case PA_DEVICE_PORT_TYPE_EARPIECE:
    case PA_DEVICE_PORT_TYPE_HANDSET:
      return "Receiver";
    case PA_DEVICE_PORT_TYPE_HDMI:
    case PA_DEVICE_PORT_TYPE_TV:
      return "HDMI";
    case PA_DEVICE_PORT_TYPE_LINE:
    case PA_DEVICE_PORT_TYPE_SPDIF:
    case PA_DEVICE_PORT_TYPE_AUX:
      return "LineOut";
    case PA_DEVICE_PORT_TYPE_BLUETOOTH:
      return "Bluetooth";
    default:
      break;
  }
  // An unlisted or unknown type falls through to the names: a port called analog-output-headphones
  // contains "headphone" and gives Headphone. The port name is searched for a part, while the form
  // factor has to match whole.
  const std::string name = lowered(portName);
  if (name.find("headphone") != std::string::npos) return "Headphone";
  if (name.find("hdmi") != std::string::npos) return "HDMI";
  const std::string form = lowered(formFactor);
  if (form == "headphone") return "Headphone";
  if (form == "headset" || form == "hands-free") return "Headset";
  return kDefaultRoute;
}

void startSoundServerMonitor() {
  SoundServer& s = server();
  if (s.loop) return;
  s.loop = pa_glib_mainloop_new(nullptr);
  connect();
}

bool awaitFirstSoundServerAnswer(int limitMs) {
  SoundServer& s = server();
  if (!s.loop) return false;
  // A loss counts as an answer too, because lostServer sets the same flag: with no server this
  // returns true once the failure has been handled.
  if (dispatchUntil([&s] { return s.answered; }, limitMs)) return true;
  if (!s.toldLate) {
    s.toldLate = true;
    gx::log("sound: the sound server did not answer within %d ms; other programs count as silent until it does",
            limitMs);
  }
  return false;
}

void stopSoundServerMonitor() {
  SoundServer& s = server();
  if (!s.loop) return;
  // The context goes before the loop is freed, since it runs on that loop's API.
  dropContext();
  // Loss reports still queued in GLib carry the old number and become stale.
  ++s.generation;
  if (s.reconnect) g_source_remove(s.reconnect);
  s.reconnect = 0;
  pa_glib_mainloop_free(s.loop);
  s.loop = nullptr;
  s.told = false;
  s.answered = false;
  s.toldLate = false;
  publish(false, kDefaultRoute);
}

}  // namespace gx::host
