#include "host/Backlight.h"

#include <gio/gio.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "host/SystemBus.h"
#include "platform/host/SysfsAttributes.h"

namespace tolvik::desktop {

namespace {

constexpr char kDefaultFolder[] = "/sys/class/backlight";
// logind's name for the caller's own session.
constexpr char kOwnSession[] = "/org/freedesktop/login1/session/auto";

struct BacklightDevice {
  std::string name;
  long max = 0;
  long current = 0;
};

struct BrightnessState {
  std::string folder = kDefaultFolder;
  float kept = 1.0f;
  bool keeping = false;  // no backlight to read or to set: reads answer `kept`
  int calls = 0;         // changes on their way to logind
  float asked = 1.0f;    // the last of them
  unsigned generation = 0;
  bool told = false;
};

BrightnessState& brightness() {
  static BrightnessState state;
  return state;
}

// A sysfs attribute: one non-negative whole number.
bool readCount(const std::string& path, long* value) {
  double number = 0;
  if (!gx::host::readNumberAttribute(path, &number) || number < 0 || number > 1e15 || number != std::floor(number)) {
    return false;
  }
  *value = static_cast<long>(number);
  return true;
}

// The first backlight, by name, with a usable range.
bool firstBacklight(BacklightDevice* out) {
  for (const std::string& name : gx::host::folderEntries(brightness().folder)) {
    const std::string base = brightness().folder + "/" + name + "/";
    BacklightDevice device;
    device.name = name;
    if (readCount(base + "max_brightness", &device.max) && device.max > 0 &&
        readCount(base + "brightness", &device.current)) {
      *out = device;
      return true;
    }
  }
  return false;
}

void keepFromNowOn(const char* why) {
  BrightnessState& state = brightness();
  state.keeping = true;
  if (state.told) return;
  state.told = true;
  gx::log("brightness: the screen has no adjustable backlight (%s); a brightness set is kept for this run", why);
}

void onSetBrightness(GObject* source, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (reply) g_variant_unref(reply);
  BrightnessState& state = brightness();
  if (GPOINTER_TO_UINT(data) == state.generation) {
    --state.calls;
    if (error) keepFromNowOn(error->message);
  }
  g_clear_error(&error);
}

}  // namespace

void setBacklightFolder(const std::string& folder) { brightness().folder = folder; }
const std::string& backlightFolder() { return brightness().folder; }

float screenBrightness() {
  const BrightnessState& state = brightness();
  if (state.calls > 0) return state.asked;
  BacklightDevice device;
  if (state.keeping || !firstBacklight(&device)) return state.kept;
  return static_cast<float>(std::min(1.0, static_cast<double>(device.current) / static_cast<double>(device.max)));
}

void setScreenBrightness(float value) {
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  BrightnessState& state = brightness();
  state.kept = value;
  BacklightDevice device;
  if (state.keeping) return;
  if (!firstBacklight(&device)) {
    keepFromNowOn(("none under " + state.folder).c_str());
    return;
  }
  const auto raw = static_cast<guint32>(std::lround(static_cast<double>(value) * static_cast<double>(device.max)));
  ++state.calls;
  state.asked = value;
  const unsigned generation = state.generation;
  withSystemBus([generation, name = device.name, raw](GDBusConnection* connection) {
    BrightnessState& now = brightness();
    if (generation != now.generation) return;
    if (!connection) {
      --now.calls;
      keepFromNowOn("no system bus for logind");
      return;
    }
    g_dbus_connection_call(connection, "org.freedesktop.login1", kOwnSession, "org.freedesktop.login1.Session",
                           "SetBrightness", g_variant_new("(ssu)", "backlight", name.c_str(), raw), nullptr,
                           G_DBUS_CALL_FLAGS_NONE, kServiceCallTimeoutMs, nullptr, onSetBrightness,
                           GUINT_TO_POINTER(generation));
  });
}

void resetScreenBrightness() {
  BrightnessState& state = brightness();
  const std::string folder = state.folder;
  const unsigned generation = state.generation + 1;
  state = BrightnessState();
  state.folder = folder;
  state.generation = generation;
}

}  // namespace tolvik::desktop
