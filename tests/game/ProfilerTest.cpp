// The Lua profiler: the statistics on made-up events, and one live run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "profiler/LuaProfiler.h"
#include "scripting/LuaHeaders.h"

namespace tolvik {

namespace {

ProfilerEvent profilerTestEvent(int64_t timeMicros, bool isCall, const std::string& name = "f",
                                const std::string& source = "@a.lua") {
  ProfilerEvent event;
  event.time = timeMicros;
  event.source = source;
  event.name = name;
  event.line = 12;
  event.isCall = isCall;
  return event;
}

TEST(ProfilerStatsTest, CallsAreMatchedWithTheirReturns) {
  ProfilerStats stats;
  const int64_t ms = 1000;
  // 2, 4 and 6 ms calls; a 1.5 s call is not counted and stays open until the
  // next call replaces its start; a return without a call changes nothing.
  const std::vector<ProfilerEvent> events = {
      profilerTestEvent(0, false),
      profilerTestEvent(10 * ms, true),
      profilerTestEvent(12 * ms, false),
      profilerTestEvent(20 * ms, true),
      profilerTestEvent(24 * ms, false),
      profilerTestEvent(30 * ms, true),
      profilerTestEvent(1530 * ms, false),
      profilerTestEvent(2000 * ms, true),
      profilerTestEvent(2006 * ms, false),
      // Recursion collapses: the inner call overwrites the start, the outer return is ignored.
      profilerTestEvent(3000 * ms, true, "r"),
      profilerTestEvent(3001 * ms, true, "r"),
      profilerTestEvent(3004 * ms, false, "r"),
      profilerTestEvent(3009 * ms, false, "r"),
  };
  for (const ProfilerEvent& e : events) stats.fold(e);
  const std::vector<ProfilerRow> rows = stats.takeReport(1000 * ms);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, "@a.lua[12]f");
  EXPECT_DOUBLE_EQ(rows[0].totalMs, 12);
  EXPECT_DOUBLE_EQ(rows[0].longestMs, 6);
  EXPECT_EQ(rows[0].count, 3);
  EXPECT_EQ(rows[1].key, "@a.lua[12]r");
  EXPECT_DOUBLE_EQ(rows[1].totalMs, 3);
  EXPECT_EQ(rows[1].count, 1);
  EXPECT_TRUE(stats.takeReport(1000 * ms).empty()) << "the map is emptied";
}

TEST(ProfilerStatsTest, OnlyFunctionsOverAThousandthOfTheRunAreReported) {
  ProfilerStats stats;
  const int64_t ms = 1000;
  for (const auto& [name, length] : std::vector<std::pair<std::string, int64_t>>{{"short", 99}, {"long", 101}}) {
    stats.fold(profilerTestEvent(10 * ms, true, name));
    stats.fold(profilerTestEvent((10 + length) * ms, false, name));
  }
  const std::string longSource(300, 's');
  stats.fold(profilerTestEvent(1 * ms, true, "nil", longSource));
  stats.fold(profilerTestEvent(501 * ms, false, "nil", longSource));
  const std::vector<ProfilerRow> rows = stats.takeReport(100000 * ms);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, longSource + "[12]nil") << "keys are not cut";
  EXPECT_EQ(rows[1].key, "@a.lua[12]long");
}

TEST(ProfilerLiveTest, StartAndStopFromLuaReportTheBusyFunction) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  registerProfilerFunctions(L);
  const char* script =
      "local function busy() local t = os.clock() while os.clock() - t < 0.02 do end end\n"
      "profiler_start() profiler_start()\n"
      "for i = 1, 5 do busy() end\n"
      "profiler_stop()\n";
  ASSERT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
  EXPECT_EQ(lua_gethook(L), nullptr);
  profilerShutdown(L);
  const std::vector<ProfilerRow> rows = lastProfilerReport();
  bool found = false;
  for (const ProfilerRow& row : rows) {
    if (row.key.find("]busy") == std::string::npos) continue;
    found = true;
    EXPECT_EQ(row.count, 5);
    EXPECT_GE(row.totalMs, 90);
  }
  EXPECT_TRUE(found);
  // A new run starts from empty statistics.
  ASSERT_EQ(luaL_dostring(L, "profiler_start() profiler_stop()"), 0);
  profilerShutdown(L);
  for (const ProfilerRow& row : lastProfilerReport()) EXPECT_EQ(row.key.find("]busy"), std::string::npos);
  lua_close(L);
}

// The hook names a function once, the first time it meets it: a function reached
// under two names has one row keyed by the first name; closures made from one
// definition and called under one name share a row.
TEST(ProfilerLiveTest, AFunctionIsKeyedByTheNameItWasFirstCalledUnder) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  registerProfilerFunctions(L);
  const char* script =
      "local function spin() local t = os.clock() while os.clock() - t < 0.01 do end end\n"
      "local function make()\n"
      "  return function() local t = os.clock() while os.clock() - t < 0.01 do end end\n"
      "end\n"
      "profiler_start()\n"
      "first = spin second = spin\n"
      "for i = 1, 3 do first() end\n"
      "for i = 1, 2 do second() end\n"
      "for i = 1, 4 do local made = make() made() end\n"
      "profiler_stop()\n"
      "first, second = nil, nil\n";
  ASSERT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
  profilerShutdown(L);
  std::map<std::string, int> counts;  // name after "]" -> calls
  for (const ProfilerRow& row : lastProfilerReport()) counts[row.key.substr(row.key.rfind(']') + 1)] += row.count;
  EXPECT_EQ(counts["first"], 5);
  EXPECT_EQ(counts.count("second"), 0u);
  EXPECT_EQ(counts["made"], 4);
  lua_close(L);
}


// A restart closes the game's state without "profiler_stop": the next state's
// start ends that run, so neither its rows nor its function ids (whose addresses
// the new state may reuse) leak into the new run.
TEST(ProfilerLiveTest, ARunLeftOpenByAClosedStateEndsWhenTheNextStateStarts) {
  const char* spin = "local t = os.clock() while os.clock() - t < 0.02 do end";
  lua_State* old = luaL_newstate();
  luaL_openlibs(old);
  registerProfilerFunctions(old);
  const std::string first =
      std::string("local function oldBusy() ") + spin + " end\nprofiler_start()\nfor i = 1, 3 do oldBusy() end\n";
  ASSERT_EQ(luaL_dostring(old, first.c_str()), 0) << lua_tostring(old, -1);
  lua_close(old);

  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  registerProfilerFunctions(L);
  const std::string second = std::string("local function newBusy() ") + spin +
                             " end\nprofiler_start()\nfor i = 1, 2 do newBusy() end\nprofiler_stop()\n";
  ASSERT_EQ(luaL_dostring(L, second.c_str()), 0) << lua_tostring(L, -1);
  profilerShutdown(L);
  std::map<std::string, int> counts;  // name after "]" -> calls
  for (const ProfilerRow& row : lastProfilerReport()) counts[row.key.substr(row.key.rfind(']') + 1)] += row.count;
  EXPECT_EQ(counts["newBusy"], 2);
  EXPECT_EQ(counts.count("oldBusy"), 0u);
  lua_close(L);
}

}  // namespace

}  // namespace tolvik
