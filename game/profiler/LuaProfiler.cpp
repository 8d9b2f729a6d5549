#include "profiler/LuaProfiler.h"

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "scripting/LuaHeaders.h"

namespace tolvik {

namespace {

// Events travel in fixed blocks: the hook fills one without a lock and hands it
// over whole, the worker gives drained blocks back for reuse, so nothing is
// copied or reallocated on the Lua thread once the pool is warm.
constexpr size_t kProfilerBlockEvents = 4096;
struct ProfilerBlock {
  size_t count = 0;
  ProfilerTrace events[kProfilerBlockEvents];
};

struct ProfilerBuffer {
  std::recursive_mutex mutex;
  std::vector<std::unique_ptr<ProfilerBlock>> blocks;
};

std::mutex g_profilerPoolMutex;
std::vector<std::unique_ptr<ProfilerBlock>> g_profilerFreeBlocks;
constexpr size_t kProfilerPoolKeep = 256;  // blocks kept for reuse (16 MB)

std::unique_ptr<ProfilerBlock> profilerTakeBlock() {
  {
    std::lock_guard<std::mutex> lock(g_profilerPoolMutex);
    if (!g_profilerFreeBlocks.empty()) {
      std::unique_ptr<ProfilerBlock> block = std::move(g_profilerFreeBlocks.back());
      g_profilerFreeBlocks.pop_back();
      block->count = 0;
      return block;
    }
  }
  return std::make_unique<ProfilerBlock>();
}

void profilerGiveBackBlocks(std::vector<std::unique_ptr<ProfilerBlock>>& blocks) {
  std::lock_guard<std::mutex> lock(g_profilerPoolMutex);
  for (std::unique_ptr<ProfilerBlock>& block : blocks) {
    if (g_profilerFreeBlocks.size() < kProfilerPoolKeep) g_profilerFreeBlocks.push_back(std::move(block));
  }
  blocks.clear();
}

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

// The functions the hook has met in this run. Their keys ("source[line]name",
// resolved once, under the name of the first call) are appended by the hook and
// read by the worker; the ids index them.
std::mutex g_profilerKeysMutex;
std::vector<std::string> g_profilerKeys;

// Lua thread only: function object -> id, with a small direct-mapped cache in
// front. Every function met is kept alive in a registry table until the run
// stops, so an address cannot be reused by another function meanwhile.
const char kProfilerAnchorKey[] = "tolvik.profiler.functions";
std::unordered_map<const void*, int32_t> g_profilerFunctionIds;
struct ProfilerSeenSlot {
  const void* function = nullptr;
  int32_t id = 0;
};
constexpr size_t kProfilerSeenSlots = 1024;
ProfilerSeenSlot g_profilerSeen[kProfilerSeenSlots];

// Lua thread only: the block the hook is filling, handed to the hook's buffer
// when full (and on stop).
std::unique_ptr<ProfilerBlock> g_profilerPending;

void profilerFlushPending() {
  if (!g_profilerPending || g_profilerPending->count == 0) return;
  {
    ProfilerBuffer& buffer = g_profilerBuffers[1 - g_profilerActive.load()];
    std::lock_guard<std::recursive_mutex> lock(buffer.mutex);
    buffer.blocks.push_back(std::move(g_profilerPending));
  }
  g_profilerPending = profilerTakeBlock();
}

// Forgets the functions met (the anchors go with them when `L` is given).
void profilerForgetFunctions(lua_State* L) {
  g_profilerFunctionIds.clear();
  for (ProfilerSeenSlot& slot : g_profilerSeen) slot = ProfilerSeenSlot{};
  if (L) {
    lua_pushnil(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kProfilerAnchorKey);
  }
}

// First meeting with the function on the top of the stack: resolve its key, keep
// it alive and give it an id.
int32_t profilerResolveFunction(lua_State* L, lua_Debug* ar, const void* function) {
  lua_getinfo(L, "Sln", ar);
  char line[16];
  snprintf(line, sizeof line, "[%d]", static_cast<int16_t>(ar->linedefined));
  std::string key = std::string(ar->source ? ar->source : "nil") + line + (ar->name ? ar->name : "nil");
  int32_t id;
  {
    std::lock_guard<std::mutex> lock(g_profilerKeysMutex);
    id = static_cast<int32_t>(g_profilerKeys.size());
    g_profilerKeys.push_back(std::move(key));
  }
  lua_getfield(L, LUA_REGISTRYINDEX, kProfilerAnchorKey);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, kProfilerAnchorKey);
  }
  lua_pushvalue(L, -2);
  lua_pushinteger(L, id);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  g_profilerFunctionIds.emplace(function, id);
  return id;
}

int64_t profilerNowMicros() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return int64_t(now.tv_sec) * 1000000 + now.tv_usec;
}

// The hook's time stamp: the CPU's time-stamp counter where there is one (a
// fraction of a wall-clock read), turned into wall-clock microseconds by the
// worker; the wall clock elsewhere.
#if defined(__x86_64__) || defined(__i386__)
int64_t profilerTicks() { return static_cast<int64_t>(__rdtsc()); }
#else
int64_t profilerTicks() { return profilerNowMicros(); }
#endif

// A (ticks, microseconds) pair read together; two of them give the scale.
struct ProfilerClockPoint {
  int64_t ticks = 0;
  int64_t micros = 0;
};

ProfilerClockPoint profilerClockPoint() { return {profilerTicks(), profilerNowMicros()}; }

std::atomic<int64_t> g_profilerStartTicks{0};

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
  std::vector<std::string> keys;  // the worker's copy of the keys met so far
  const ProfilerClockPoint origin{g_profilerStartTicks.load(), g_profilerStartTime.load()};
  double microsPerTick = 1.0;
  auto foldBuffer = [&stats, &keys, &origin, &microsPerTick](ProfilerBuffer& buffer) {
    std::lock_guard<std::recursive_mutex> lock(buffer.mutex);
    if (!buffer.blocks.empty()) {
      // The hook adds keys before the events naming them, so the copy covers this buffer.
      std::lock_guard<std::mutex> keysLock(g_profilerKeysMutex);
      keys.insert(keys.end(), g_profilerKeys.begin() + static_cast<std::ptrdiff_t>(keys.size()), g_profilerKeys.end());
    }
    for (const std::unique_ptr<ProfilerBlock>& block : buffer.blocks) {
      for (size_t i = 0; i < block->count; ++i) {
        ProfilerTrace trace = block->events[i];
        trace.time = origin.micros + static_cast<int64_t>(static_cast<double>(trace.time - origin.ticks) * microsPerTick);
        stats.fold(trace, keys);
      }
    }
    profilerGiveBackBlocks(buffer.blocks);
  };
  for (;;) {
    const ProfilerClockPoint point = profilerClockPoint();
    const int64_t now = point.micros;
    if (point.ticks > origin.ticks && point.micros > origin.micros)
      microsPerTick = static_cast<double>(point.micros - origin.micros) / static_cast<double>(point.ticks - origin.ticks);
    const int a = g_profilerActive.load();
    foldBuffer(g_profilerBuffers[a]);
    g_profilerActive.store(1 - a);
    if (g_profilerStopped.load()) {
      // The hook is off: what it left in the other buffer belongs to the run too.
      foldBuffer(g_profilerBuffers[1 - a]);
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

// True when the functions met so far belong to another Lua state: their anchors
// live in the registry of the state that met them.
bool profilerFunctionsOfAnotherState(lua_State* L) {
  if (g_profilerFunctionIds.empty()) return false;
  lua_getfield(L, LUA_REGISTRYINDEX, kProfilerAnchorKey);
  const bool anchored = lua_istable(L, -1);
  lua_pop(L, 1);
  return !anchored;
}

void profilerEndRun() {
  {
    std::lock_guard<std::mutex> lock(g_profilerWorkerMutex);
    g_profilerStopped.store(true);
  }
  g_profilerWorkerWake.notify_all();
}

int profilerStartFromLua(lua_State* L) {
  if (!g_profilerStopped.load() && profilerFunctionsOfAnotherState(L)) {
    // The run began on a state that was closed without "profiler_stop" (the game
    // restarted): that run ends here, and its function ids, whose addresses the
    // new state may reuse, go with it.
    profilerEndRun();
  }
  if (g_profilerStopped.load()) {
    // A worker of an earlier run may still be on its last pass: its statistics
    // must not mix with this run's.
    profilerJoinWorker();
    const ProfilerClockPoint start = profilerClockPoint();
    g_profilerStartTime.store(start.micros);
    g_profilerStartTicks.store(start.ticks);
    if (g_profilerPending) g_profilerPending->count = 0;
    for (ProfilerBuffer& buffer : g_profilerBuffers) {
      std::lock_guard<std::recursive_mutex> lock(buffer.mutex);
      profilerGiveBackBlocks(buffer.blocks);
    }
    {
      // Room for 10,000 events on each side before the first pass.
      std::vector<std::unique_ptr<ProfilerBlock>> room;
      for (size_t n = 0; n < 2 * (10000 / kProfilerBlockEvents + 1); ++n) room.push_back(profilerTakeBlock());
      profilerGiveBackBlocks(room);
    }
    {
      std::lock_guard<std::mutex> lock(g_profilerKeysMutex);
      g_profilerKeys.clear();
    }
    profilerForgetFunctions(L);
    g_profilerStopped.store(false);
    if (!g_profilerWorker) g_profilerWorker = new std::thread();
    *g_profilerWorker = std::thread(profilerAggregate);
  }
  lua_sethook(L, profilerHook, LUA_MASKCALL | LUA_MASKRET, 0);
  return 0;
}

int profilerStopFromLua(lua_State* L) {
  lua_sethook(L, nullptr, 0, 0);
  profilerFlushPending();
  profilerForgetFunctions(L);
  profilerEndRun();
  return 0;
}

}  // namespace

std::string ProfilerStats::keyOf(const ProfilerEvent& event) {
  // Not cut: long sources keep their whole name.
  return event.source + "[" + std::to_string(event.line) + "]" + event.name;
}

void ProfilerStats::fold(const ProfilerEvent& event) { foldInto(records_[keyOf(event)], event.time, event.isCall); }

void ProfilerStats::fold(const ProfilerTrace& trace, const std::vector<std::string>& keys) {
  if (trace.function < 0 || static_cast<size_t>(trace.function) >= keys.size()) return;
  const size_t id = static_cast<size_t>(trace.function);
  if (id >= byFunction_.size()) byFunction_.resize(id + 1, nullptr);
  // Functions with the same key (closures of one definition) share a record.
  if (!byFunction_[id]) byFunction_[id] = &records_[keys[id]];
  foldInto(*byFunction_[id], trace.time, trace.isCall);
}

void ProfilerStats::foldInto(Record& record, int64_t time, bool isCall) {
  if (isCall) {
    record.lastCallStart = time;
    return;
  }
  if (record.lastCallStart == 0) return;
  const int64_t d = std::max<int64_t>(0, time - record.lastCallStart);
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
  byFunction_.clear();
  std::sort(rows.begin(), rows.end(), [](const ProfilerRow& a, const ProfilerRow& b) { return a.totalMs > b.totalMs; });
  return rows;
}

void profilerHook(lua_State* L, lua_Debug* ar) {
  // Only the function object is asked for on every event; its key is resolved
  // the first time it is met.
  lua_getinfo(L, "f", ar);
  const void* function = lua_topointer(L, -1);
  ProfilerSeenSlot& slot = g_profilerSeen[(reinterpret_cast<uintptr_t>(function) >> 4) % kProfilerSeenSlots];
  int32_t id = slot.id;
  if (slot.function != function) {
    const auto found = g_profilerFunctionIds.find(function);
    id = found != g_profilerFunctionIds.end() ? found->second : profilerResolveFunction(L, ar, function);
    slot.function = function;
    slot.id = id;
  }
  lua_pop(L, 1);
  if (!g_profilerPending) g_profilerPending = profilerTakeBlock();
  ProfilerTrace& trace = g_profilerPending->events[g_profilerPending->count++];
  trace.time = profilerTicks();
  trace.function = id;
  trace.isCall = ar->event == LUA_HOOKCALL;
  if (g_profilerPending->count == kProfilerBlockEvents) profilerFlushPending();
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
