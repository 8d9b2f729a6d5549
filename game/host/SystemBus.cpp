#include "host/SystemBus.h"

#include <gio/gio.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "platform/host/ToolkitLoop.h"

namespace tolvik::desktop {

namespace {

struct SystemBusState {
  GDBusConnection* connection = nullptr;
  bool connecting = false;
  // A close while connecting makes the late connection stale.
  unsigned generation = 0;
  std::vector<std::function<void(GDBusConnection*)>> waiting;
  bool toldMissing = false;
};

SystemBusState& busState() {
  static SystemBusState state;
  return state;
}

void forget(GDBusConnection* connection) {
  g_signal_handlers_disconnect_matched(connection, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &busState());
  g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
  g_object_unref(connection);
}

void onClosed(GDBusConnection* connection, gboolean, GError*, gpointer) {
  SystemBusState& state = busState();
  if (state.connection != connection) return;
  state.connection = nullptr;
  forget(connection);
}

void runWaiting() {
  SystemBusState& state = busState();
  std::vector<std::function<void(GDBusConnection*)>> waiting;
  waiting.swap(state.waiting);
  // Each one reads the connection anew: an earlier one may have closed it.
  for (auto& ready : waiting) ready(state.connection);
}

// On the main thread: the connection made for `generation`, or why there is none.
void onConnected(unsigned generation, GDBusConnection* connection, const std::string& why) {
  SystemBusState& state = busState();
  if (generation != state.generation) {
    if (connection) forget(connection);
    return;
  }
  state.connecting = false;
  if (connection) {
    // A bus that goes away must not end the game.
    g_dbus_connection_set_exit_on_close(connection, FALSE);
    g_signal_connect(connection, "closed", G_CALLBACK(onClosed), &state);
    state.connection = connection;
  } else if (!state.toldMissing) {
    state.toldMissing = true;
    gx::log("desktop services: no system bus (%s); battery and brightness answer as a device without them",
            why.c_str());
  }
  runWaiting();
}

}  // namespace

void withSystemBus(std::function<void(GDBusConnection*)> ready) {
  SystemBusState& state = busState();
  if (state.connection) {
    ready(state.connection);
    return;
  }
  state.waiting.push_back(std::move(ready));
  if (state.connecting) return;
  GError* error = nullptr;
  // Only the address is read here (the environment, or the standard socket).
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
  if (!address) {
    g_clear_error(&error);
    runWaiting();
    return;
  }
  state.connecting = true;
  // Connected on a thread of ours, whose result comes back through the toolkit
  // pump: GLib's thread pool would hand it over under GLib's locks, which
  // ThreadSanitizer cannot see. Detached: a bus that never answers holds no exit.
  std::thread([generation = state.generation, where = std::string(address)] {
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        where.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    std::string why = error ? error->message : "no reason given";
    g_clear_error(&error);
    gx::host::postToMainThread([generation, connection, why] { onConnected(generation, connection, why); });
  }).detach();
  g_free(address);
}

void closeSystemBus() {
  SystemBusState& state = busState();
  ++state.generation;
  state.connecting = false;
  if (GDBusConnection* connection = state.connection) {
    state.connection = nullptr;
    forget(connection);
  }
  // Whoever still waits learns there is no bus.
  runWaiting();
}

}  // namespace tolvik::desktop
