// The Lua stack: start-up sequence, running text and files, protected calls.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "LuaFixture.h"
#include "base/LegacyArray.h"
#include "base/StatsDisplay.h"
#include "scripting/ModuleLoader.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/Toluafix.h"

namespace gx::test {

using LuaStackTest = LuaFixture;

namespace {
// Stores the global function `name` as a handler; returns its id.
int storeGlobalAsHandler(lua_State* l, const char* name) {
  // Unlike a helper that pops only its own value, this clears the whole stack afterwards, so it
  // must not be called while a test keeps something there.
  lua_getglobal(l, name);
  const int id = toluafix_store_function(l, lua_gettop(l), 0);
  lua_settop(l, 0);
  return id;
}
}  // namespace

// Two Lua libraries in one process would export the same C API names, and calls could end up in
// the wrong one. The Linux memory map lists the shared objects that are really loaded.
TEST_F(LuaStackTest, OnlyLuaJitIsLoaded) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  EXPECT_EQ(text.str().find("liblua5.1.so"), std::string::npos);
  EXPECT_NE(text.str().find("libluajit-5.1"), std::string::npos);
  run("assert(jit and jit.version:find('LuaJIT'))");
}

TEST_F(LuaStackTest, InitInstallsLoaderSecondAndTheGlobals) {
  lua_State* l = L();
  lua_getglobal(l, "package");
  lua_getfield(l, -1, "loaders");
  // Standard Lua 5.1 starts with four loaders; the engine's own makes five.
  EXPECT_EQ(lua_objlen(l, -1), 5u);  // preload, loader_gx, Lua, C, all-in-one
  // Index 2 puts loader_gx after package.preload, which still wins, but ahead of the stock search
  // along package.path.
  lua_rawgeti(l, -1, 2);
  EXPECT_EQ(lua_tocfunction(l, -1), &loader_gx);
  lua_settop(l, 0);
  run("assert(type(LuaLog) == 'function' and type(LuaLogE) == 'function')");
  run("assert(type(release_print) == 'function' and type(ScriptHandlerMgr) == 'table')");
  run("assert(type(gx.Thing) == 'table')");  // the core registrar ran
}

TEST_F(LuaStackTest, LogFunctionsWriteTheirLines) {
  ::testing::internal::CaptureStdout();
  run("LuaLog(true, 5) release_print(1, nil, 'x')");
  std::string out = ::testing::internal::GetCapturedStdout();
  // LuaLog writes a boolean as its type name, not its value, and puts blanks between values.
  // release_print uses tostring and tabs, so nil shows as "nil".
  EXPECT_NE(out.find("[lua-log] boolean 5\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[LUA-print] 1\tnil\tx\n"), std::string::npos) << out;

  ::testing::internal::CaptureStderr();
  run("LuaLogE('bad', 2)");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("[lua-logE] bad 2\n"), std::string::npos);

  // release_print looks up the global tostring when called, so a script can replace it with one
  // returning a table. The replacement stays in this Lua state, which is why this check comes
  // last.
  EXPECT_NE(runError("tostring = function() return {} end release_print(1)")
                .find("'tostring' must return a string to 'print'"),
            std::string::npos);
}

TEST_F(LuaStackTest, PackagePathAndLoaderInsertion) {
  run("package.path = 'base'");
  stack()->appendPackagePath("scripts");
  // The folder becomes a search template: 'base' and "scripts" give 'base;scripts/?.lua'. The
  // second argument of assert shows the actual path when the check fails.
  run("assert(package.path == 'base;scripts/?.lua', package.path)");

  // Plain strings serve as placeholders because nothing here calls require. Inserting at position
  // 2 must move 'b', 'c' and 'd' up by one and overwrite none of them.
  run("package.loaders = {'p', 'b', 'c', 'd'}");
  stack()->addModuleLoader(loader_gx);
  run("assert(#package.loaders == 5 and package.loaders[1] == 'p' and type(package.loaders[2]) == 'function')");
  run("assert(package.loaders[3] == 'b' and package.loaders[4] == 'c' and package.loaders[5] == 'd')");
  // A null loader is ignored and leaves the list at five entries.
  stack()->addModuleLoader(nullptr);
  run("assert(#package.loaders == 5)");
  // A replaced package table makes both a no-op instead of an unprotected error.
  run("package = 7");
  stack()->appendPackagePath("x");
  stack()->addModuleLoader(loader_gx);
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaStackTest, RunScriptFilePrefersCompiledThenSourceThenTheName) {
  // Each row gives the files on disk, the name asked for and the file that must run. The request
  // is reduced to a stem first: "x.luac.bak" becomes "x", then "x.luac" is tried before "x.lua".
  // The bare name comes last, as the "noext" rows show by dropping one candidate at a time.
  struct Case {
    std::vector<std::string> files;
    const char* request;
    const char* ran;
  } cases[] = {
      {{"a/b.luac", "a/b.lua"}, "a/b.lua", "a/b.luac"},
      {{"a/b.lua"}, "a/b.lua", "a/b.lua"},
      {{"x.luac", "x.lua"}, "x.luac.bak", "x.luac"},
      {{"x.lua"}, "x.luac.bak", "x.lua"},
      {{"noext.luac", "noext.lua", "noext"}, "noext", "noext.luac"},
      {{"noext.lua", "noext"}, "noext", "noext.lua"},
      {{"noext"}, "noext", "noext"},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps files of earlier rows from satisfying a later one.
    TempDir files;
    auto source = std::make_unique<DirectoryScriptFileSource>();
    source->setSearchPaths({files.path()});
    setScriptFileSource(std::move(source));
    // Each file stores its own name in "ran", so the global tells which candidate was picked. The
    // .luac files hold plain source here, so the extension decides the order of the search, not
    // how the text is read.
    for (const std::string& f : c.files) files.write(f, "ran = '" + f + "'");
    run("ran = nil");
    stack()->runScriptFile(c.request);
    EXPECT_EQ(global("ran"), c.ran) << c.request;
  }
  // A file that is not found leaves no message on the stack, unlike one that fails to compile.
  EXPECT_EQ(stack()->runScriptFile("missing.lua"), 0);
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaStackTest, FileResultsByteOrderMarkAndCompileErrors) {
  // The three bytes are the UTF-8 byte order mark, which must be skipped before compiling. The hex
  // escape ends at the "r" of "return"; a script starting with a letter from a to f would need the
  // literal split in two.
  dir.write("seven.lua", "\xEF\xBB\xBFreturn 7");
  EXPECT_EQ(stack()->runScriptFile("seven.lua"), 7);
  dir.write("broken.lua", "return (");
  EXPECT_EQ(stack()->runScriptFile("broken.lua"), 0);
  EXPECT_EQ(lua_gettop(L()), 1);  // the compile message stays for the caller
  stack()->clearStack();
  dir.write("empty.lua", "");
  // An empty file is a valid chunk without results, so its 0 looks the same as that of a failure.
  EXPECT_EQ(stack()->runScriptFile("empty.lua"), 0);
}

TEST_F(LuaStackTest, CallFunctionResultRules) {
  // The result is an int made from the first returned value: booleans give 1 or 0, numbers lose
  // their fraction towards zero (-7.9 gives -7), and numeric strings are converted. Other values
  // and errors give 0.
  struct Case {
    const char* body;
    int result;
  } cases[] = {
      {"return true", 1}, {"return false", 0}, {"return 7.9", 7},  {"return -7.9", -7}, {"return '12'", 12},
      {"return 'x'", 0},  {"return {}", 0},    {"return nil", 0},  {"error('boom')", 0}, {"return 3, 4", 3},
  };
  for (const Case& c : cases) {
    luaL_loadstring(L(), c.body);
    EXPECT_EQ(stack()->callFunction(0), c.result) << c.body;
    EXPECT_EQ(lua_gettop(L()), 0) << c.body;
  }
  // A non-function below two arguments: three values popped.
  lua_pushinteger(L(), 1);
  // With two arguments announced, 3 and 4 are the arguments and 2 sits where the function should
  // be. Those three are popped and the 1 below them stays.
  lua_pushinteger(L(), 2);
  lua_pushinteger(L(), 3);
  lua_pushinteger(L(), 4);
  EXPECT_EQ(stack()->callFunction(2), 0);
  EXPECT_EQ(lua_gettop(L()), 1);
  stack()->clearStack();
  // runString drops the compile message, whereas runScriptFile leaves it on the stack.
  EXPECT_EQ(stack()->runString("return ("), 0);
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaStackTest, ErrorsGoToTheTracebackHandlerWhenPresent) {
  run("seen = nil function __G__TRACKBACK__(msg) seen = msg return msg end");
  EXPECT_EQ(stack()->runString("error('kaboom')"), 0);
  // Lua puts the position before the message, so the test looks for the text inside it.
  EXPECT_NE(global("seen").find("kaboom"), std::string::npos);
  EXPECT_EQ(lua_gettop(L()), 0);
  // A strict-mode globals table must not turn the handler lookup into an error.
  run("__G__TRACKBACK__ = nil setmetatable(_G, {__index = function(_, k) error('undeclared ' .. k) end})");
  // The lookup of the traceback handler must bypass the __index metamethod, because it would raise
  // for a name that is not set. The same holds for the missing global function on the next line.
  EXPECT_EQ(stack()->runString("return 5"), 5);
  EXPECT_EQ(stack()->callGlobalFunction("nothingHere"), 0);
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaStackTest, HandlersCallDuplicateAndClear) {
  run("function add(a, b) return a + b end");
  lua_getglobal(L(), "add");
  // The stack was empty before the push, so the function is at index 1.
  const int id = toluafix_store_function(L(), 1, 0);
  lua_settop(L(), 0);
  stack()->pushInteger(2);
  stack()->pushInteger(3);
  EXPECT_EQ(stack()->callHandler(id, 2), 5);
  EXPECT_EQ(lua_gettop(L()), 0);

  // The copy gets an id of its own for the same function. It must go on working after the original
  // id is removed, which the call with 4 and 4 shows.
  const int copy = engine->duplicateScriptHandler(id);
  EXPECT_GT(copy, id);
  stack()->removeHandlerRef(id);
  stack()->pushInteger(1);
  EXPECT_EQ(stack()->callHandler(id, 1), 0);  // cleared: nothing called, stack cleared
  EXPECT_EQ(lua_gettop(L()), 0);
  stack()->pushInteger(4);
  stack()->pushInteger(4);
  EXPECT_EQ(stack()->callHandler(copy, 2), 8);
  // An id that has been removed can no longer be duplicated and gives -1.
  EXPECT_EQ(engine->duplicateScriptHandler(id), -1);

  // Results read back by a callback, in order, while on the stack.
  run("function pair(x) return x, x * 2 end");
  lua_getglobal(L(), "pair");
  const int pair = toluafix_store_function(L(), 1, 0);
  lua_settop(L(), 0);
  std::vector<double> got;
  stack()->pushInteger(21);
  // The callback gets the number of results while they are still on the stack. With n = 2 it reads
  // index -2 and then -1, which are 21 and 42, so counting down from n yields the order in which
  // the script returned them.
  EXPECT_EQ(stack()->callHandlerWithCallback(pair, 1, 2,
                                             [&](lua_State* l, int n) {
                                               for (int i = n; i >= 1; --i) got.push_back(lua_tonumber(l, -i));
                                             }),
            1);
  EXPECT_EQ(got, (std::vector<double>{21, 42}));
  EXPECT_EQ(lua_gettop(L()), 2);  // unread results stay for the caller
  stack()->clearStack();
  // The id was removed above, so there are no results to read; as with the array variant, a
  // missing function gives 1, not 0.
  EXPECT_EQ(stack()->callHandlerWithCallback(id, 0, 1, nullptr), 1);  // no function: nothing called
}

// A handler call's error goes to "__G__TRACKBACK__" as it is at the time of the call
// (a message handler only when it is a function); the caller gets 0 and an empty stack.
TEST_F(LuaStackTest, HandlerErrorsReachTheCurrentTracebackHandler) {
  run("function fail(x) error('bad ' .. tostring(x)) end function ok(x) return x end");
  const int fail = storeGlobalAsHandler(L(), "fail");
  const int ok = storeGlobalAsHandler(L(), "ok");
  struct Case {
    const char* traceback;  // script run before the call
    int handler;
    const char* expectedSeen;  // in "seen" afterwards; "" when it stays nil
    int expectedResult;
  };
  // Each row's script replaces the traceback handler of the row before. The handler ids were
  // stored earlier, so this shows that the lookup happens at call time. In the last row the
  // traceback function itself raises, which must still end in 0 with "seen" left nil.
  const Case cases[] = {
      {"function __G__TRACKBACK__(msg) seen = msg end", fail, "bad 7", 0},
      {"__G__TRACKBACK__ = {}", fail, "", 0},
      {"__G__TRACKBACK__ = nil", fail, "", 0},
      {"function __G__TRACKBACK__(msg) seen = msg end", ok, "", 7},
      {"function __G__TRACKBACK__(msg) error('again') end", fail, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.traceback);
    run(std::string("seen = nil ") + c.traceback);
    // callHandler empties the whole stack, unlike callHandlerIntoArray, which keeps what the
    // caller had below the arguments.
    lua_pushstring(L(), "below");  // callers' leftovers are cleared too
    stack()->pushInteger(7);
    EXPECT_EQ(stack()->callHandler(c.handler, 1), c.expectedResult);
    EXPECT_EQ(lua_gettop(L()), 0);
    EXPECT_EQ(stack()->callDepth(), 0);
    const std::string seen = global("seen");
    if (*c.expectedSeen) {
      EXPECT_NE(seen.find(c.expectedSeen), std::string::npos) << seen;
    } else {
      // The fixture reads globals through tostring, so an unset one comes back as the text "nil".
      EXPECT_EQ(seen, "nil");
    }
  }
  run("__G__TRACKBACK__ = nil");
}

// Calls the stored handler named by the global "innerHandler" through the stack,
// as an engine event fired from inside a running chunk would.
int callInnerHandler(lua_State* l) {
  // The id is read from the global at each call, so a chunk can choose the handler just before
  // calling this function.
  lua_getglobal(l, "innerHandler");
  const int id = static_cast<int>(lua_tointeger(l, -1));
  lua_pop(l, 1);
  // The inner call's result is not passed on to Lua. An error in the handler ends inside
  // callHandler, and the surrounding chunk goes on.
  LuaEngine::getInstance()->getLuaStack()->callHandler(id, 0);
  return 0;
}

// Every way into Lua records whether it failed, without a word and without changing
// what it returns; a call nested in a chunk does not decide for the chunk.
TEST_F(LuaStackTest, TheLastCallRecordsWhetherItFailed) {
  run("function fail() error('bad') end function ok() return 3 end");
  const int fail = storeGlobalAsHandler(L(), "fail");
  const int ok = storeGlobalAsHandler(L(), "ok");
  lua_register(L(), "callInnerHandler", callInnerHandler);
  __Array* results = __Array::create();
  struct Case {
    const char* what;
    std::function<int()> call;
    int result;
    bool failed;
  };
  LuaStack* s = stack();
  // Several outcomes share the return value 0, so only the record tells them apart. A missing file
  // or a chunk that does not compile counts as a failure; a handler id or a global without a
  // function does not, because nothing was run. The last two rows nest a call in both directions:
  // a failing handler inside a good chunk, and a good handler inside a failing chunk.
  const Case cases[] = {
      {"chunk", [s] { return s->runString("return 4"); }, 4, false},
      {"chunk raising", [s] { return s->runString("error('x')"); }, 0, true},
      {"chunk not compiling", [s] { return s->runString("return ("); }, 0, true},
      {"missing file", [s] { return s->runScriptFile("absent.lua"); }, 0, true},
      {"handler", [s, ok] { return s->callHandler(ok, 0); }, 3, false},
      {"handler raising", [s, fail] { return s->callHandler(fail, 0); }, 0, true},
      {"handler id without a function", [s] { return s->callHandler(999999, 0); }, 0, false},
      {"global without a function", [s] { return s->callGlobalFunction("nothingHere"); }, 0, false},
      {"handler into an array", [s, ok, results] { return s->callHandlerIntoArray(ok, 0, 1, results); }, 1, false},
      {"handler into an array raising",
       [s, fail, results] { return s->callHandlerIntoArray(fail, 0, 1, results); }, 0, true},
      {"handler with a reader", [s, ok] { return s->callHandlerWithCallback(ok, 0, 1, nullptr); }, 1, false},
      {"handler with a reader raising", [s, fail] { return s->callHandlerWithCallback(fail, 0, 1, nullptr); }, 0,
       true},
      {"chunk whose inner handler raised",
       [s, fail] {
         return s->runString(("innerHandler = " + std::to_string(fail) + " callInnerHandler() return 2").c_str());
       },
       2, false},
      {"chunk raising after its inner handler ran",
       [s, ok] {
         return s->runString(("innerHandler = " + std::to_string(ok) + " callInnerHandler() error('late')").c_str());
       },
       0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The opposite outcome first, so each case shows that it sets the record itself.
    s->runString(c.failed ? "return 1" : "error('before')");
    ASSERT_EQ(s->lastCallFailed(), !c.failed);
    // Whatever the preparing call left is removed, so the case starts from an empty stack.
    s->clearStack();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(s->lastCallFailed(), c.failed);
    // Capturing begins after the preparing call, so only output of the case itself counts. Reading
    // the text also ends the capture, which must happen before the next case starts one.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Some cases leave values for the caller, such as the unread result of the handler with a
    // reader.
    s->clearStack();
  }
}

// Inside a protected call reportAssert raises a Lua error, so the return below it is not reached.
int callAssert(lua_State* l) {
  LuaEngine::getInstance()->getLuaStack()->reportAssert("size > 0");
  return 0;
}

TEST_F(LuaStackTest, AssertionsBecomeLuaErrorsOnlyInsideProtectedCalls) {
  // With no protected call running there is nothing to catch a Lua error, so reportAssert only
  // returns false.
  EXPECT_FALSE(stack()->reportAssert("outside"));
  lua_register(L(), "engineAssert", callAssert);
  run("seen = nil function __G__TRACKBACK__(msg) seen = msg end");
  EXPECT_EQ(stack()->runString("engineAssert() return 1"), 0);
  EXPECT_NE(global("seen").find("ASSERT FAILED ON LUA EXECUTE: size > 0"), std::string::npos);
  // The error jumps out of a C function in the middle of the call, and the depth must still be
  // counted back down. Otherwise later assertions would be taken as being inside a protected call.
  EXPECT_EQ(stack()->callDepth(), 0);
}

// Calls back into the main state through the stack, as an engine event raised from
// inside a coroutine would.
int callMainSide(lua_State*) {
  // The state passed in is the coroutine's and is deliberately not used: the function is pushed
  // and called on the main state. Its error ends in callFunction, so the coroutine carries on
  // after this returns.
  LuaStack* s = LuaEngine::getInstance()->getLuaStack();
  lua_getglobal(s->luaState(), "mainSide");
  s->callFunction(0);
  return 0;
}

TEST_F(LuaStackTest, AssertionsInsideACoroutineRaiseInThatCoroutine) {
  lua_register(L(), "engineAssert", callAssert);
  lua_register(L(), "callMainSide", callMainSide);
  run("mainSideRan = false function mainSide() engineAssert() mainSideRan = true end");
  // The first resume stops at the yield. The second runs callMainSide, whose assertion fails on
  // the main state only, then sets afterMainSide and fails at its own assertion. That error must
  // end the coroutine and come back from resume as false and a message. The wrapped coroutine
  // passes its error on to pcall instead.
  EXPECT_EQ(stack()->runString(R"(
    local co = coroutine.create(function()
      coroutine.yield(1)
      callMainSide()    -- fails on the main state, not here
      afterMainSide = true
      engineAssert()
      afterAssert = true
    end)
    coroutine.resume(co)
    ok, message = coroutine.resume(co)
    status = coroutine.status(co)
    wrapOk, wrapMessage = pcall(coroutine.wrap(function() engineAssert() end))
    local gen = coroutine.wrap(function(a) local b = coroutine.yield(a + 1) return b * 2 end)
    sequence = gen(1) .. ',' .. gen(5)
    return 7)"),
            7);
  EXPECT_EQ(global("ok"), "false");
  EXPECT_NE(global("message").find("ASSERT FAILED ON LUA EXECUTE: size > 0"), std::string::npos);
  // A coroutine that ended with an error is dead, not suspended, so the error was really raised in
  // it.
  EXPECT_EQ(global("status"), "dead");
  EXPECT_EQ(global("afterMainSide"), "true");
  EXPECT_EQ(global("mainSideRan"), "false");
  EXPECT_EQ(global("afterAssert"), "nil");
  EXPECT_EQ(global("wrapOk"), "false");
  EXPECT_NE(global("wrapMessage").find("ASSERT FAILED ON LUA EXECUTE: size > 0"), std::string::npos);
  // Ordinary coroutines must keep working: gen(1) yields 1 + 1 = 2, and gen(5) makes 5 the result
  // of the yield and returns 5 * 2 = 10.
  EXPECT_EQ(global("sequence"), "2,10");
  EXPECT_EQ(stack()->callDepth(), 0);
  // Back on the main state, an assertion raises there again.
  EXPECT_EQ(stack()->runString("engineAssert() return 1"), 0);
}

TEST_F(LuaStackTest, ReloadModuleRequiresAgain) {
  // An empty or null name gives 1 and is not an error.
  EXPECT_EQ(stack()->reloadModule(""), 1);
  EXPECT_EQ(stack()->reloadModule(nullptr), 1);
  // The file counts its own runs. The first require makes 1, the reload makes 2, and the last
  // require finds the reloaded module in the cache and leaves it at 2.
  dir.write("counter.lua", "loads = (loads or 0) + 1 return {}");
  run("require 'counter'");
  stack()->reloadModule("counter");
  EXPECT_EQ(global("loads"), "2");
  run("require 'counter'");
  EXPECT_EQ(global("loads"), "2");
}

TEST_F(LuaStackTest, BytecodeOnlyFromTheReadOnlyResourceRoot) {
  run("bc = string.dump(function() ran = 'bytecode' return 3 end)");
  lua_getglobal(L(), "bc");
  size_t size = 0;
  const char* bytes = lua_tolstring(L(), -1, &size);
  // Bytecode can contain zero bytes, so it is copied with its length. The copy is made before the
  // stack is cleared because Lua keeps the pointer valid only while the string is on it.
  std::string bytecode(bytes, size);
  lua_settop(L(), 0);

  TempDir resources;
  TempDir updates;
  resources.write("game.luac", bytecode);
  updates.write("patch.luac", bytecode);
  updates.write("mod/b.lua", bytecode);
  resources.write("mod/a.lua", bytecode);
  auto files = std::make_unique<DirectoryScriptFileSource>();
  // Both folders are searched, updates first, but only the second is also the resource root. The
  // same bytecode is placed in both, so the folder alone decides whether it loads.
  files->setSearchPaths({updates.path(), resources.path()});
  files->setResourceRoot(resources.path());
  setScriptFileSource(std::move(files));

  EXPECT_EQ(stack()->runScriptFile("game.lua"), 3);
  EXPECT_EQ(stack()->runScriptFile("patch.lua"), 0);
  // The refusal leaves Lua's own message on the stack, as a compile error does, and it must be
  // read before clearStack.
  const std::string message = lua_tostring(L(), -1);
  EXPECT_NE(message.find("wrong mode"), std::string::npos) << message;
  stack()->clearStack();
  // The rule also applies to require, and to bytecode in a file named .lua.
  run("assert(require('mod.a') == 3)");
  EXPECT_NE(runError("require('mod.b')").find("[loader_gx] error loading module mod.b"), std::string::npos);
}

TEST_F(LuaStackTest, EncipheredChunksNeedTheRuntimeKey) {
  // Ciphertext of "return 41 + 1" made by the test's own encryptor.
  extern std::string xxteaEncryptForTest(const std::string& plain, const std::string& key);
  // The key has 16 characters, which is the 128 bits that XXTEA works with.
  const std::string key = "test-key-0123456";
  const std::string sign = "SIGN";
  // The sign stands in front of the ciphertext as plain text and marks the file as enciphered.
  dir.write("secret.lua", sign + xxteaEncryptForTest("return 41 + 1", key));
  EXPECT_EQ(stack()->runScriptFile("secret.lua"), 0);  // no key: compiled as is, fails
  stack()->clearStack();
  stack()->setDecryptKeyAndSign(reinterpret_cast<const unsigned char*>(key.data()), int(key.size()),
                                reinterpret_cast<const unsigned char*>(sign.data()), int(sign.size()));
  EXPECT_EQ(stack()->runScriptFile("secret.lua"), 42);
  // The sign still matches, so the file is deciphered with the wrong key. The outcome is no
  // runnable chunk, and the call gives 0.
  stack()->setDecryptKeyAndSign(reinterpret_cast<const unsigned char*>("wrong"), 5,
                                reinterpret_cast<const unsigned char*>(sign.data()), int(sign.size()));
  EXPECT_EQ(stack()->runScriptFile("secret.lua"), 0);
  stack()->clearStack();
  dir.write("plain.lua", "return 9");
  EXPECT_EQ(stack()->runScriptFile("plain.lua"), 9);  // unsigned chunks load unchanged
}

TEST_F(LuaStackTest, TheHeapSizeFollowsWhatScriptsHold) {
  const size_t before = engine->getScriptHeapBytes();
  EXPECT_GT(before, 0u);
  run("heapTestHeld = {} for i = 1, 100000 do heapTestHeld[i] = i end");
  const size_t held = engine->getScriptHeapBytes();
  // A LuaJIT table slot takes 8 bytes, so 100,000 numbers need at least 800,000. The lower limit
  // of 500,000 leaves room for garbage freed in the meantime.
  EXPECT_GT(held, before + 500000) << "100,000 numbers";
  // The overlay shows megabytes of 1024 * 1024 bytes; the tolerance of 0.05 is about 52 KB.
  EXPECT_NEAR(getLuaMemoryMB(), static_cast<double>(held) / 1024 / 1024, 0.05) << "the overlay's figure";
  // Clearing the global only makes the table unreachable. The full collection is what frees it, so
  // the size is lower at the next reading.
  run("heapTestHeld = nil collectgarbage()");
  EXPECT_LT(engine->getScriptHeapBytes(), held);
}

}  // namespace gx::test
