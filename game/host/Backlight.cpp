#include "host/Backlight.h"

#include <gio/gio.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "host/SystemBus.h"
#include "platform/host/SysfsAttributes.h"
#include "platform/host/ToolkitLoop.h"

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

// What the reader found under a folder.
struct BacklightReading {
  bool answered = false;
  bool found = false;
  BacklightDevice device;
  unsigned long serial = 0;  // of the request it answers
};

struct BrightnessState {
  std::string folder = kDefaultFolder;
  float kept = 1.0f;
  bool keeping = false;  // no backlight to read or to set: reads answer `kept`
  int calls = 0;         // changes on their way to logind, or waiting for a reading
  float asked = 1.0f;    // the last of them
  bool setWaiting = false;  // a change asked for before the first reading
  unsigned generation = 0;
  bool told = false;
  BacklightReading reading;  // the latest, for this generation
  // Reads answer `asked` until a reading asked for after the last change came.
  unsigned long readingAfterChange = 0;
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
bool firstBacklight(const std::string& folder, BacklightDevice* out) {
  for (const std::string& name : gx::host::folderEntries(folder)) {
    const std::string base = folder + "/" + name + "/";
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

void applyReading(unsigned generation, const BacklightReading& reading);

// The backlight's files are read on a thread of their own: a driver may take
// its time, and what stands in a file's place may be anything. The main thread
// asks and goes on; the reading comes back through the toolkit pump. One
// request waits at most: asking again while a read runs asks for one more.
class BacklightReader {
 public:
  // The request's serial: its reading, or a later one, carries it or a higher one.
  unsigned long ask(const std::string& folder, unsigned generation) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->folder = folder;
    shared_->generation = generation;
    shared_->asked = true;
    const unsigned long serial = ++shared_->serial;
    if (!shared_->started) {
      shared_->started = true;
      // Detached: it lives for the process and never holds an exit.
      std::thread([shared = shared_] { run(shared); }).detach();
    }
    shared_->wake.notify_one();
    return serial;
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool started = false;
    bool asked = false;
    std::string folder;
    unsigned generation = 0;
    unsigned long serial = 0;
  };

  static void run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
      shared->wake.wait(lock, [&shared] { return shared->asked; });
      shared->asked = false;
      const std::string folder = shared->folder;
      const unsigned generation = shared->generation;
      BacklightReading reading;
      reading.serial = shared->serial;
      lock.unlock();
      reading.answered = true;
      reading.found = firstBacklight(folder, &reading.device);
      gx::host::postToMainThread([generation, reading] { applyReading(generation, reading); });
      lock.lock();
    }
  }

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

BacklightReader& reader() {
  static BacklightReader* reader = new BacklightReader();  // never destroyed: its thread may still deliver
  return *reader;
}

unsigned long askForReading() { return reader().ask(brightness().folder, brightness().generation); }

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
    else state.readingAfterChange = askForReading();
  }
  g_clear_error(&error);
}

// Asks logind for the value on the backlight of the latest reading.
void sendBrightness(float value) {
  BrightnessState& state = brightness();
  if (!state.reading.found) {
    keepFromNowOn(("none under " + state.folder).c_str());
    return;
  }
  const BacklightDevice& device = state.reading.device;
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

void applyReading(unsigned generation, const BacklightReading& reading) {
  BrightnessState& state = brightness();
  if (generation != state.generation) return;  // an older folder's, or from before a reset
  if (!reading.found && state.reading.found) {
    // The backlight found before failed one read (a driver busy, a value caught
    // mid-write): it is still there, and its last value still the best known.
    // A backlight really gone is told by logind's answer to the next change.
    state.reading.serial = reading.serial;
  } else {
    state.reading = reading;
  }
  if (!state.setWaiting) return;
  // The change asked for before the backlight answered goes out now.
  state.setWaiting = false;
  --state.calls;
  if (!state.keeping) sendBrightness(state.kept);
}

}  // namespace

void setBacklightFolder(const std::string& folder) {
  BrightnessState& state = brightness();
  state.folder = folder;
  ++state.generation;
  state.reading = BacklightReading();
  if (state.setWaiting) {
    state.setWaiting = false;
    --state.calls;
  }
  // Read at once, so the first question finds an answer.
  askForReading();
}

const std::string& backlightFolder() { return brightness().folder; }

bool backlightRead() { return brightness().reading.answered; }

float screenBrightness() {
  BrightnessState& state = brightness();
  if (state.calls > 0) return state.asked;
  if (state.keeping) return state.kept;
  askForReading();
  if (state.reading.serial < state.readingAfterChange) return state.asked;
  if (!state.reading.found) return state.kept;
  const BacklightDevice& device = state.reading.device;
  return static_cast<float>(std::min(1.0, static_cast<double>(device.current) / static_cast<double>(device.max)));
}

void setScreenBrightness(float value) {
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  BrightnessState& state = brightness();
  state.kept = value;
  if (state.keeping) return;
  if (state.reading.answered) {
    sendBrightness(value);
    return;
  }
  // The backlight has not answered yet: the change waits for its reading, and
  // reads answer the value asked for meanwhile.
  if (!state.setWaiting) {
    state.setWaiting = true;
    ++state.calls;
  }
  state.asked = value;
  askForReading();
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
