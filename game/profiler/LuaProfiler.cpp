#include "profiler/LuaProfiler.h"

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "scripting/LuaHeaders.h"

namespace tolvik {

namespace {

struct ProfilerBuffer {
  std::recursive_mutex mutex;
  std::vector<ProfilerEvent> events;
};

ProfilerBuffer g_profilerBuffers[2];
std::atomic<int> g_profilerActive{0};
std::atomic<bool> g_profilerStopped{true};
std::atomic<int64_t> g_profilerStartTime{0};

// The worker thread and its wake-up: a stop ends its one-second sleep early.
std::mutex g_profilerWorkerMutex;
std::condition_variable g_profilerWorkerWake;
std::thread* g_profilerWorker = nullptr;  // lives for the process
std::mutex g_profilerReportMutex;
std::vector<ProfilerRow> g_profilerReport;

int64_t profilerNowMicros() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return int64_t(now.tv_sec) * 1000000 + now.tv_usec;
}

void profilerWriteReport(const std::vector<ProfilerRow>& rows) {
  gx::log("profiler: %zu functions over a thousandth of the run (total ms, longest ms, calls)", rows.size());
  for (const ProfilerRow& row : rows) {
    gx::log("profiler: %s %.3f %.3f %d", row.key.c_str(), row.totalMs, row.longestMs, row.count);
  }
  std::lock_guard<std::mutex> lock(g_profilerReportMutex);
  g_profilerReport = rows;
}

void profilerAggregate() {
  ProfilerStats stats;
  for (;;) {
    const int64_t now = profilerNowMicros();
    const int a = g_profilerActive.load();
    {
      std::lock_guard<std::recursive_mutex> lock(g_profilerBuffers[a].mutex);
      for (const ProfilerEvent& event : g_profilerBuffers[a].events) stats.fold(event);
      g_profilerBuffers[a].events.clear();
    }
    g_profilerActive.store(1 - a);
    if (g_profilerStopped.load()) {
      // The hook is off: what it left in the other buffer belongs to the run too.
      std::lock_guard<std::recursive_mutex> lock(g_profilerBuffers[1 - a].mutex);
      for (const ProfilerEvent& event : g_profilerBuffers[1 - a].events) stats.fold(event);
      g_profilerBuffers[1 - a].events.clear();
      profilerWriteReport(stats.takeReport(now - g_profilerStartTime.load()));
      return;
    }
    std::unique_lock<std::mutex> lock(g_profilerWorkerMutex);
    g_profilerWorkerWake.wait_for(lock, std::chrono::seconds(1), [] { return g_profilerStopped.load(); });
  }
}

void profilerJoinWorker() {
  if (g_profilerWorker && g_profilerWorker->joinable()) g_profilerWorker->join();
}

int profilerStartFromLua(lua_State* L) {
  if (g_profilerStopped.load()) {
    // A worker of an earlier run may still be on its last pass: its statistics
    // must not mix with this run's.
    profilerJoinWorker();
    g_profilerStartTime.store(profilerNowMicros());
    for (ProfilerBuffer& buffer : g_profilerBuffers) {
      std::lock_guard<std::recursive_mutex> lock(buffer.mutex);
      buffer.events.clear();
      buffer.events.reserve(10000);
    }
    g_profilerStopped.store(false);
    if (!g_profilerWorker) g_profilerWorker = new std::thread();
    *g_profilerWorker = std::thread(profilerAggregate);
  }
  lua_sethook(L, profilerHook, LUA_MASKCALL | LUA_MASKRET, 0);
  return 0;
}

int profilerStopFromLua(lua_State* L) {
  lua_sethook(L, nullptr, 0, 0);
  {
    std::lock_guard<std::mutex> lock(g_profilerWorkerMutex);
    g_profilerStopped.store(true);
  }
  g_profilerWorkerWake.notify_all();
  return 0;
}

}  // namespace

std::string ProfilerStats::keyOf(const ProfilerEvent& event) {
  // Not cut: long sources keep their whole name.
  return event.source + "[" + std::to_string(event.line) + "]" + event.name;
}

void ProfilerStats::fold(const ProfilerEvent& event) {
  Record& record = records_[keyOf(event)];
  if (event.isCall) {
    record.lastCallStart = event.time;
    return;
  }
  if (record.lastCallStart == 0) return;
  const int64_t d = std::max<int64_t>(0, event.time - record.lastCallStart);
  if (d > 1000000) return;
  record.total += d;
  record.longest = std::max(record.longest, d);
  record.count = static_cast<int16_t>(record.count + 1);
  record.lastCallStart = 0;
}

std::vector<ProfilerRow> ProfilerStats::takeReport(int64_t elapsedMicros) {
  const double elapsedMs = static_cast<double>(elapsedMicros) / 1000.0;
  std::vector<ProfilerRow> rows;
  for (const auto& [key, record] : records_) {
    const double totalMs = static_cast<double>(record.total) / 1000.0;
    if (!(totalMs > elapsedMs * 0.001)) continue;
    rows.push_back({key, totalMs, static_cast<double>(record.longest) / 1000.0,
                    static_cast<int16_t>(record.count < 1 ? 1 : record.count)});
  }
  records_.clear();
  std::sort(rows.begin(), rows.end(), [](const ProfilerRow& a, const ProfilerRow& b) { return a.totalMs > b.totalMs; });
  return rows;
}

void profilerHook(lua_State* L, lua_Debug* ar) {
  lua_getinfo(L, "Sln", ar);
  ProfilerEvent event;
  event.time = profilerNowMicros();
  event.source = ar->source ? ar->source : "nil";
  event.name = ar->name ? ar->name : "nil";
  event.line = static_cast<int16_t>(ar->linedefined);
  event.isCall = ar->event == LUA_HOOKCALL;
  ProfilerBuffer& buffer = g_profilerBuffers[1 - g_profilerActive.load()];
  std::lock_guard<std::recursive_mutex> lock(buffer.mutex);
  buffer.events.push_back(std::move(event));
}

void registerProfilerFunctions(lua_State* L) {
  lua_register(L, "profiler_start", profilerStartFromLua);
  lua_register(L, "profiler_stop", profilerStopFromLua);
}

void profilerShutdown(lua_State* L) {
  if (L)
    profilerStopFromLua(L);
  else {
    std::lock_guard<std::mutex> lock(g_profilerWorkerMutex);
    g_profilerStopped.store(true);
  }
  g_profilerWorkerWake.notify_all();
  profilerJoinWorker();
}

std::vector<ProfilerRow> lastProfilerReport() {
  std::lock_guard<std::mutex> lock(g_profilerReportMutex);
  return g_profilerReport;
}

}  // namespace tolvik
