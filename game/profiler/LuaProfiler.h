#pragma once
// An instrumenting Lua function profiler switched on and off by the globals
// "profiler_start" and "profiler_stop". While it runs a debug hook records every
// call and return; a worker folds them once a second into per-function counts
// and times, and on stop writes a report of the functions that took more than a
// thousandth of the profiled time to the log, one line per function.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct lua_State;
struct lua_Debug;

namespace tolvik {

struct ProfilerEvent {
  int64_t time = 0;  // microseconds of the wall clock
  std::string source;
  std::string name;
  int16_t line = 0;
  bool isCall = false;
};

// What the hook records on the Lua thread: a fixed-size event naming the
// function by the id it was given the first time the hook met it.
struct ProfilerTrace {
  int64_t time = 0;  // clock ticks from the hook; wall-clock microseconds once folded
  int32_t function = 0;
  bool isCall = false;
};

struct ProfilerRow {
  std::string key;
  double totalMs = 0;
  double longestMs = 0;
  int16_t count = 0;
};

// The worker's statistics: calls are matched with their returns per key
// ("source[line]name"); a call longer than a second is not counted.
class ProfilerStats {
 public:
  void fold(const ProfilerEvent& event);
  // The same for a trace; `keys` holds the key of every function id seen so far.
  void fold(const ProfilerTrace& trace, const std::vector<std::string>& keys);
  // The rows over a thousandth of the elapsed time, largest total first; empties the map.
  std::vector<ProfilerRow> takeReport(int64_t elapsedMicros);
  static std::string keyOf(const ProfilerEvent& event);

 private:
  struct Record {
    int64_t lastCallStart = 0;
    int64_t total = 0;
    int64_t longest = 0;
    int16_t count = 0;
  };
  void foldInto(Record& record, int64_t time, bool isCall);
  std::unordered_map<std::string, Record> records_;
  std::vector<Record*> byFunction_;  // function id -> its key's record (nodes do not move)
};

// Sets the globals "profiler_start" and "profiler_stop".
void registerProfilerFunctions(lua_State* L);
// The hook's recording step, the part the benchmark measures.
void profilerHook(lua_State* L, lua_Debug* ar);
// Stops the profiler on this state and waits for the worker's last pass.
void profilerShutdown(lua_State* L);
// The last report (also written to the log).
std::vector<ProfilerRow> lastProfilerReport();

}  // namespace tolvik
