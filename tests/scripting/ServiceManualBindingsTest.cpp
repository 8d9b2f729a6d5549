// Script timers on the generated scheduler table, and file contents and directory
// walks through the file utilities.
#include <fstream>
#include <string>

#include "LuaFixture.h"
#include "ManualTestClassesActions.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/manual/ServiceManualBindings.h"

namespace gx::test {
namespace {

// Runs the hand-written scheduler and file bindings from Lua against a private scheduler and the
// shared file utilities, with real files in a temporary folder. SetUp puts both objects into the
// globals "scheduler" and "files"; the tests run script text, drive the timer by hand and read the
// results back as global strings. Results, log lines and error texts are compared, along with the
// number of functions left in the Lua registry.
class ServiceBindingsTest : public LuaFixture {
 protected:
  // The script source and the core module are installed before the engine is requested. FileUtils
  // then gets a minimal class, and the bindings are added last so that they find the class tables
  // they extend.
  void SetUp() override {
    auto files = std::make_unique<DirectoryScriptFileSource>();
    files->setSearchPaths({dir.path()});
    setScriptFileSource(std::move(files));
    installLuaCoreModule();
    engine = LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    static const MinimalGxClass kFileUtilsClass[] = {{"FileUtils", "Ref"}};
    registerMinimalGxClasses(L(), kFileUtilsClass, 1);
    addServiceManualBindings(L());
    // The test holds this reference until TearDown. Time passes only when a test calls update,
    // which makes the timer values predictable.
    scheduler = new Scheduler();
    luaconv_push_object(L(), "gx.Scheduler", scheduler);
    lua_setglobal(L(), "scheduler");
    tolua_pushusertype(L(), FileUtils::getInstance(), "gx.FileUtils");
    lua_setglobal(L(), "files");
  }
  void TearDown() override {
    scheduler->release();
    FileUtils::destroyInstance();
    LuaFixture::TearDown();
  }
  // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of its
  // statement, so the file is complete when the path is returned. Folders in the name must already
  // exist.
  std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir.path() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  Scheduler* scheduler = nullptr;
};

TEST_F(ServiceBindingsTest, ScriptFunctionFiresWithElapsedTimeUntilUnscheduled) {
  run("ticks = {}\n"
      "entry = scheduler:scheduleScriptFunc(function(dt) ticks[#ticks + 1] = dt end, 0, false)\n");
  EXPECT_NE(global("entry"), "0");
  scheduler->update(0.1f);  // the first update only starts the timer
  // An interval of 0 fires on each update after the first. 0.25 and 0.5 are exact in binary, so
  // they print without rounding noise.
  scheduler->update(0.25f);
  scheduler->update(0.5f);
  run("scheduler:unscheduleScriptEntry(entry)");
  scheduler->update(0.5f);
  scheduler->update(0.5f);
  run("r = table.concat(ticks, ',')");
  // The two updates after unscheduling would have added ",0.5,0.5".
  EXPECT_EQ(global("r"), "0.25,0.5");
}

TEST_F(ServiceBindingsTest, FileContentsKeepZeroBytesAndMissingFilesGiveNil) {
  // The explicit length 5 is needed: without it the string would end at the zero byte and hold
  // only "ab". Lua's byte(3) then reads that zero, which gives "5,0".
  const std::string withZero = writeFile("zero.bin", std::string("ab\0cd", 5));
  writeFile("empty.bin", "");
  writeFile("text.txt", "hello");
  run("data = files:getDataFromFile('" + withZero + "')\n"
      "r = #data .. ',' .. data:byte(3)\n"
      "missing = tostring(files:getDataFromFile('" + dir.path() + "/none.bin'))\n"
      "empty = tostring(files:getDataFromFile('" + dir.path() + "/empty.bin'))\n"
      "text = files:getStringFromFile('" + dir.path() + "/text.txt')\n"
      "noText = tostring(files:getStringFromFile('" + dir.path() + "/none.txt'))\n");
  EXPECT_EQ(global("r"), "5,0");
  EXPECT_EQ(global("missing"), "nil");
  // An empty file gives nil just as a missing one does, so a script cannot tell them apart by this
  // call.
  EXPECT_EQ(global("empty"), "nil");
  EXPECT_EQ(global("text"), "hello");
  EXPECT_EQ(global("noText"), "nil");
}

// A script's text file that is not there is named in the log once per name;
// the answer stays nil, and a file that is there says nothing.
TEST_F(ServiceBindingsTest, AMissingTextFileIsNamedOnceInTheLog) {
  // The list of reported names outlives a single test, so it is cleared here to make the first
  // miss count as new, and again at the end for the tests that follow.
  forgetReportedMissingFiles();
  writeFile("there.txt", "here");
  const std::string missing = dir.path() + "/not-there.txt";
  ::testing::internal::CaptureStdout();
  run("a = tostring(files:getStringFromFile('" + missing + "'))\n"
      "b = tostring(files:getStringFromFile('" + missing + "'))\n"
      "c = files:getStringFromFile('" + dir.path() + "/there.txt')\n"
      "d = tostring(files:getStringFromFile('notes/nowhere.txt'))\n");
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(global("a") + global("b") + global("c") + global("d"), "nilnilherenil");
  const std::string line = "FileUtils: cannot find the file \"" + missing + "\"\n";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  // The second search starts one character after the first match, so finding nothing means the
  // line was printed a single time even though the file was asked for twice.
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "named once: " << log;
  EXPECT_NE(log.find("FileUtils: cannot find the file \"notes/nowhere.txt\"\n"), std::string::npos) << log;
  EXPECT_EQ(log.find(dir.path() + "/there.txt"), std::string::npos) << log;
  forgetReportedMissingFiles();
}

TEST_F(ServiceBindingsTest, VisitDirectoryCallsOnceWithNumberedEntries) {
  const std::string folder = dir.path() + "/walk";
  // writeFile does not create folders, so this one must exist before the two files are written
  // into it.
  ASSERT_EQ(system(("mkdir -p '" + folder + "'").c_str()), 0);
  writeFile("walk/a.txt", "a");
  writeFile("walk/b.txt", "b");
  // The handler gets one table for the whole folder, keyed by number strings. pairs has no fixed
  // order, hence the sort before joining. select('#') counts results, so a call without a folder
  // must return none at all, not even nil.
  run("calls, keys = 0, {}\n"
      "files:visitDirectory(function(t) calls = calls + 1\n"
      "  for k, v in pairs(t) do keys[#keys + 1] = k .. (v.isdir and 'd' or 'f') end end, '" + folder + "')\n"
      "table.sort(keys)\n"
      "r = calls .. ':' .. table.concat(keys, ',')\n"
      "quiet = select('#', files:visitDirectory(function() end))\n");
  EXPECT_EQ(global("r"), "1:1f,2f");
  EXPECT_EQ(global("quiet"), "0");

  // Asked for inside a coroutine, the walk still reaches its handler and the coroutine
  // goes on as before.
  run("co = coroutine.create(function(a)\n"
      "  files:visitDirectory(function(t) inside = (inside or 0) + 1; two = t['2'] ~= nil end, '" + folder + "')\n"
      "  return a + coroutine.yield(a)\n"
      "end)\n"
      "ok1, v1 = coroutine.resume(co, 1)\n"
      "ok2, v2 = coroutine.resume(co, 5)\n"
      "r = tostring(ok1) .. v1 .. tostring(ok2) .. v2 .. ':' .. tostring(inside) .. tostring(two)");
  // The first resume passes 1 and yields it back; the second sends 5 into the yield, so the
  // coroutine returns 1 + 5 = 6. The part after the colon says that the handler ran once and saw
  // entry '2'.
  EXPECT_EQ(global("r"), "true1true6:1true");

  // Unreadable arguments after the handler leave no stored function behind.
  const auto storedFunctions = [this] {
    lua_getfield(L(), LUA_REGISTRYINDEX, "toluafix_refid_function_mapping");
    int count = 0;
    lua_pushnil(L());
    while (lua_next(L(), -2)) {
      // Only the value is popped; the key must stay on the stack for lua_next to continue from.
      // The pop after the loop removes the mapping table.
      lua_pop(L(), 1);
      ++count;
    }
    lua_pop(L(), 1);
    return count;
  };
  const int before = storedFunctions();
  run("files:visitDirectory(function() end, {})\n"
      "files:visitDirectory(function() end, '" + folder + "', 'not a flag')\n");
  EXPECT_EQ(storedFunctions(), before);
}

TEST_F(ServiceBindingsTest, ErrorTextsAreExact) {
  // Each call is an argument list for pcall: the function, then self, then the arguments. Passing
  // self explicitly allows nil or an object of another class there. The reported counts leave self
  // out, and an argument of the wrong type can produce the count message too, as in "1, was
  // expecting 1".
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {"scheduler.scheduleScriptFunc, scheduler, print",
       "gx.Scheduler:scheduleScriptFunc has wrong number of arguments: 1, was expecting 3\n"},
      {"scheduler.unscheduleScriptEntry, scheduler",
       "gx.Scheduler:unscheduleScriptEntry has wrong number of arguments: 0, was expecting 1\n"},
      {"scheduler.unscheduleScriptEntry, nil, 1",
       "invalid 'self' in function 'tolua_gx_Scheduler_unscheduleScriptEntry'\n"},
      {"files.getDataFromFile, files, {}", "gx.FileUtils:getDataFromFile has wrong number of arguments: 1, was expecting 1\n"},
      {"files.getStringFromFile, files", "gx.FileUtils:getStringFromFile has wrong number of arguments: 0, was expecting 1\n"},
      {"files.visitDirectory, nil, print, '.'", "invalid 'self' in function 'tolua_gx_FileUtils_visitDirectory'\n"},
      // An object of the other class is refused as a missing one is.
      {"scheduler.scheduleScriptFunc, files, print, 1, false",
       "invalid 'self' in function 'tolua_gx_Scheduler_scheduleScriptFunc'\n"},
      {"scheduler.unscheduleScriptEntry, files, 1", "invalid 'self' in function 'tolua_gx_Scheduler_unscheduleScriptEntry'\n"},
      {"files.getStringFromFile, scheduler, 'a'", "invalid 'self' in function 'tolua_gx_FileUtils_getStringFromFile'\n"},
      {"files.getDataFromFile, scheduler, 'a'", "invalid 'self' in function 'tolua_gx_FileUtils_getDataFromFile'\n"},
      {"files.visitDirectory, scheduler, print, '.'", "invalid 'self' in function 'tolua_gx_FileUtils_visitDirectory'\n"},
  };
  for (const auto& c : cases) {
    run(std::string("ok, err = pcall(") + c.call + ")");
    EXPECT_EQ(global("ok"), "false") << c.call;
    // The whole text is compared, including the final newline, so no script position may be put in
    // front of it.
    EXPECT_EQ(global("err"), c.message) << c.call;
  }
}

}  // namespace
}  // namespace gx::test
