/*
 * Follows UPower's display device on the system bus and keeps its last values in one shared state,
 * so a battery query is answered from memory without a bus call. Once the bus is there, follow
 * subscribes to property changes and watches the service's name; the service appearing starts a
 * full read, and its answer makes the values usable. Later change signals are merged into them,
 * and the service vanishing clears them. Stopping raises a generation number that callbacks
 * compare with their own, so late answers are dropped and monitoring can be started again.
 */
#include "host/BatteryMonitor.h"

#include <gio/gio.h>

#include <cmath>
#include <cstring>

#include "base/Log.h"
#include "host/SystemBus.h"

namespace tolvik::desktop {

namespace {

constexpr char kService[] = "org.freedesktop.UPower";
constexpr char kDisplayDevice[] = "/org/freedesktop/UPower/devices/DisplayDevice";
constexpr char kDeviceInterface[] = "org.freedesktop.UPower.Device";

// UPower's numbers.
constexpr unsigned kKindBattery = 2;
// The numbers come from the order, from 0 for kUpUnknown to 4 for kUpFull and 6 for the last, so
// entries must not be moved.
enum UpState : unsigned { kUpUnknown, kUpCharging, kUpDischarging, kUpEmpty, kUpFull, kUpPendingCharge, kUpPendingDischarge };

// The display device's values as last heard.
struct DisplayDevice {
  unsigned type = 0;
  unsigned state = 0;
  double percentage = 0;
  bool present = false;
};

struct BatteryMonitor {
  bool started = false;
  // A stop makes the answers of calls made before it stale.
  unsigned generation = 0;
  GDBusConnection* connection = nullptr;  // a reference of its own
  guint watch = 0;
  guint subscription = 0;
  // Set while a full read is in flight, null otherwise; change signals are not merged while it is
  // set.
  GCancellable* pending = nullptr;
  DisplayDevice device;
  bool heard = false;  // the service has answered since it appeared
};

BatteryMonitor& monitor() {
  static BatteryMonitor state;
  return state;
}

// Merges a dictionary into the stored values: a property that is absent, or has an unexpected
// type, leaves its field as it was. That lets one function serve both full answers and partial
// change signals.
void applyProperties(GVariant* properties) {
  BatteryMonitor& m = monitor();
  GVariantIter iter;
  const gchar* name = nullptr;
  GVariant* value = nullptr;
  g_variant_iter_init(&iter, properties);
  // The loop frees the name and value of each round itself, so neither may be kept past its round.
  while (g_variant_iter_loop(&iter, "{&sv}", &name, &value)) {
    if (std::strcmp(name, "Type") == 0 && g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) {
      m.device.type = g_variant_get_uint32(value);
    } else if (std::strcmp(name, "State") == 0 && g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) {
      m.device.state = g_variant_get_uint32(value);
    } else if (std::strcmp(name, "Percentage") == 0 && g_variant_is_of_type(value, G_VARIANT_TYPE_DOUBLE)) {
      m.device.percentage = g_variant_get_double(value);
    } else if (std::strcmp(name, "IsPresent") == 0 && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN)) {
      m.device.present = g_variant_get_boolean(value);
    }
  }
}

void cancelPending() {
  BatteryMonitor& m = monitor();
  if (!m.pending) return;
  g_cancellable_cancel(m.pending);
  g_object_unref(m.pending);
  m.pending = nullptr;
}

void onAllProperties(GObject* source, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  BatteryMonitor& m = monitor();
  // A cancelled call still ends up here. It must leave m.pending alone, which may already belong
  // to a newer read.
  if (GPOINTER_TO_UINT(data) != m.generation || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    if (reply) g_variant_unref(reply);
    g_clear_error(&error);
    return;
  }
  g_clear_object(&m.pending);
  if (!reply) {
    gx::log("battery: the power service did not answer (%s); the battery stays unknown",
            error ? error->message : "no reason given");
    g_clear_error(&error);
    return;
  }
  GVariant* properties = g_variant_get_child_value(reply, 0);
  // Start from defaults, so a property missing from a full answer does not keep its older value.
  m.device = DisplayDevice();
  applyProperties(properties);
  m.heard = true;
  g_variant_unref(properties);
  g_variant_unref(reply);
}

void readAllProperties() {
  BatteryMonitor& m = monitor();
  // A newer read replaces the one in flight, so at most one answer is applied.
  cancelPending();
  m.pending = g_cancellable_new();
  g_dbus_connection_call(m.connection, kService, kDisplayDevice, "org.freedesktop.DBus.Properties", "GetAll",
                         g_variant_new("(s)", kDeviceInterface), G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NONE,
                         kServiceCallTimeoutMs, m.pending, onAllProperties, GUINT_TO_POINTER(m.generation));
}

void onPropertiesChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                         GVariant* parameters, gpointer) {
  BatteryMonitor& m = monitor();
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv}as)"))) return;
  GVariant* changed = g_variant_get_child_value(parameters, 1);
  GVariant* invalidated = g_variant_get_child_value(parameters, 2);
  // Values from before the full read would be mixed with defaults: the read
  // brings them all.
  if (m.heard && !m.pending) applyProperties(changed);
  // Invalidated properties are named without their values, so only a full read can bring them.
  if (g_variant_n_children(invalidated) > 0) readAllProperties();
  g_variant_unref(changed);
  g_variant_unref(invalidated);
}

void onAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer) { readAllProperties(); }

// Also called when the watch starts and nobody owns the name; clearing the defaults again does no
// harm.
void onVanished(GDBusConnection*, const gchar*, gpointer) {
  BatteryMonitor& m = monitor();
  cancelPending();
  m.device = DisplayDevice();
  m.heard = false;
}

void follow(GDBusConnection* connection) {
  BatteryMonitor& m = monitor();
  // The bus may arrive after a stop, or when a connection is already followed.
  if (!m.started || m.connection) return;
  if (!connection) return;  // no bus: the battery stays unknown
  m.connection = G_DBUS_CONNECTION(g_object_ref(connection));
  // Subscribed before the name watch, which triggers the first full read, so changes are already
  // heard when that read goes out.
  m.subscription = g_dbus_connection_signal_subscribe(connection, kService, "org.freedesktop.DBus.Properties",
                                                      "PropertiesChanged", kDisplayDevice, kDeviceInterface,
                                                      G_DBUS_SIGNAL_FLAGS_NONE, onPropertiesChanged, nullptr, nullptr);
  m.watch = g_bus_watch_name_on_connection(connection, kService, G_BUS_NAME_WATCHER_FLAGS_NONE, onAppeared,
                                           onVanished, nullptr, nullptr);
}

}  // namespace

// An absent device or one of another type gives the default reading. Otherwise the percentage is
// clamped and scaled: 55 gives 0.55 and 120 gives 1.0, while a value that is not finite leaves the
// default level.
BatteryReading batteryReadingFor(unsigned type, unsigned state, double percentage, bool present) {
  BatteryReading reading;
  if (!present || type != kKindBattery) return reading;
  if (std::isfinite(percentage)) reading.level = static_cast<float>(std::fmin(100.0, std::fmax(0.0, percentage)) / 100.0);
  switch (state) {
    case kUpCharging:
    case kUpPendingCharge:  // plugged in, waiting to charge
      reading.state = 2;
      break;
    case kUpDischarging:
    case kUpEmpty:
    case kUpPendingDischarge:
      reading.state = 1;
      break;
    case kUpFull:
      reading.state = 3;
      break;
    default:
      reading.state = 0;
      break;
  }
  return reading;
}

void startBatteryMonitoring() {
  BatteryMonitor& m = monitor();
  if (m.started) return;
  m.started = true;
  // If a stop and a new start come before the bus does, the first start's callback finds another
  // number and does nothing.
  const unsigned generation = m.generation;
  withSystemBus([generation](GDBusConnection* connection) {
    if (generation == monitor().generation) follow(connection);
  });
}

void stopBatteryMonitoring() {
  BatteryMonitor& m = monitor();
  // Raised before the cancel, so the cancelled call's answer is already stale when it arrives.
  ++m.generation;
  cancelPending();
  if (m.watch) g_bus_unwatch_name(m.watch);
  // Needs the connection it was made on, so this comes before that reference is dropped below.
  if (m.subscription && m.connection) g_dbus_connection_signal_unsubscribe(m.connection, m.subscription);
  m.watch = 0;
  m.subscription = 0;
  g_clear_object(&m.connection);
  m.device = DisplayDevice();
  m.heard = false;
  m.started = false;
}

BatteryReading batteryReading() {
  const BatteryMonitor& m = monitor();
  // Until a full read has been answered the fields are only defaults, so the default reading is
  // returned.
  if (!m.heard) return BatteryReading();
  return batteryReadingFor(m.device.type, m.device.state, m.device.percentage, m.device.present);
}

}  // namespace tolvik::desktop

