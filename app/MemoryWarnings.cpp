#include "MemoryWarnings.h"

#include <gio/gio.h>

#include <utility>

namespace tolvik {

namespace {

struct MemoryWatch {
  GMemoryMonitor* monitor = nullptr;
  gulong handler = 0;
  std::function<void()> warned;
};

MemoryWatch& memoryWatch() {
  static MemoryWatch watch;
  return watch;
}

void onLowMemoryWarning(GMemoryMonitor*, GMemoryMonitorWarningLevel, gpointer) {
  // A copy: the handler may stop the warnings.
  std::function<void()> warned = memoryWatch().warned;
  if (warned) warned();
}

}  // namespace

void startMemoryWarnings(std::function<void()> warned) {
  MemoryWatch& watch = memoryWatch();
  watch.warned = std::move(warned);
  if (watch.monitor) return;
  // Its proxy to the service is made asynchronously on the default main context.
  watch.monitor = g_memory_monitor_dup_default();
  if (!watch.monitor) return;
  watch.handler = g_signal_connect(watch.monitor, "low-memory-warning", G_CALLBACK(onLowMemoryWarning), nullptr);
}

void stopMemoryWarnings() {
  MemoryWatch& watch = memoryWatch();
  if (watch.monitor) {
    g_signal_handler_disconnect(watch.monitor, watch.handler);
    g_object_unref(watch.monitor);
  }
  watch = MemoryWatch{};
}

}  // namespace tolvik
