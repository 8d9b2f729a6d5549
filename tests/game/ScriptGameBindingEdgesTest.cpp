// The edge cases of the game's global class tables and their hand-written handler
// forms: error texts, handlers that replace and release their predecessors, the
// path search against the same search from C++, the account plug-in's texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CryptoUtils.h"
#include "GameFixture.h"
#include "GameLuaSupport.h"
#include "KXEngineUtil.h"
#include "MapWriter.h"
#include "Tolvik.h"
#include "astar/AStarSearch.h"
#include "astar/MapAStar.h"
#include "base/LegacyValues.h"
#include "base/NotificationCenter.h"
#include "base/ScriptEngineManager.h"
#include "bridge/KXCameraManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "user/UserSystemBase.h"
#include "user/UserSystemManager.h"

// Runs Lua snippets against the game's global class tables and compares the outcome, as text, with
// fixed strings or with the same operation done from C++. The fixture prepares one Lua state with
// small helper functions. Tests then put objects in Lua globals through run, read them back
// through eval, and fire callbacks from Lua or C++. Handler lifetime is observed through a weak
// table, so a released function shows up as a missing entry after garbage collection. Singletons
// carry state within a test, so the order of calls inside a test matters.
int register_qd_script_modules(lua_State* L);

namespace gx::test {

namespace {

// A plug-in whose channel id holds a zero byte.
class EdgeChannelPlugin : public tolvik::UserSystemBase {
 public:
  // The explicit length 5 keeps the zero byte and the two letters after it. Building the string
  // from the literal alone would stop at "ch", and the channel id check in the account test would
  // no longer cover embedded zeros.
  std::string getChannelId() override { return std::string("ch\0an", 5); }
};

class ScriptGameBindingEdgesTest : public GameFixture {
 protected:
  // The plug-in factory is registered before any script asks for UserSystemManager, and L is
  // fetched before anything is registered in it or run on it. A test that needs other globals adds
  // them afterwards with its own run.
  void SetUp() override {
    GameFixture::SetUp();
    tolvik::registerUserSystemClass("UserSystemImpl", [] { return std::make_unique<EdgeChannelPlugin>(); });
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    register_qd_script_modules(L);
    // In failing, code that does not compile makes loadstring return nil, so pcall reports a
    // failed call instead of raising an error in the test. In watched the functions are the keys
    // and the names are the values. Since only the keys are weak, an entry lives exactly as long
    // as something else still holds the function. That is why scripts pass watch(function...)
    // inline: keeping the function in a global would make released answer false forever.
    run("dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/common.lua')\n"
        "function failing(code)\n"
        "  local ok, message = pcall(loadstring(code))\n"
        "  return ok and 'no error' or bindingText(message)\n"
        "end\n"
        // Functions put in `watched` are weakly kept: released() says whether Lua let them go.
        "watched = setmetatable({}, {__mode = 'k'})\n"
        "function watch(f, name) watched[f] = name return f end\n"
        "function released(name)\n"
        "  collectgarbage() collectgarbage()\n"
        "  for _, n in pairs(watched) do if n == name then return false end end\n"
        "  return true\n"
        "end\n");
  }

  // The singletons go before the base fixture is torn down, and the factory is replaced by null so
  // that the plug-in of this file is not left registered for other tests.
  void TearDown() override {
    KXCameraManager::destroyInstance();
    UserSystemManager::destroyInstance();
    tolvik::registerUserSystemClass("UserSystemImpl", nullptr);
    __NotificationCenter::destroyInstance();
    GameFixture::TearDown();
  }

  void run(const std::string& code) { runLuaForGameTest(L, code); }
  // Results come back as text, so the tests compare booleans, numbers and nil with strings such as
  // "false", "0" and "nil".
  std::string eval(const std::string& expression) { return evalLuaForGameTest(L, expression); }

  // Writes a map with a wall across the middle and returns its search (cached).
  AStarSearch* writtenMapSearch() {
    // The grid has 8 columns, 0 to 7, and 4 rows. The second row is blocked in columns 2 to 5 and
    // the third in column 4. A failed write only records the error text and carries on, so callers
    // check the returned search for null themselves.
    std::string bytes, error;
    EXPECT_TRUE(mapwriter::writeMapFile("mapId 9\ncellSize 10 10\ngrid\n"
                                        "........\n"
                                        "..####..\n"
                                        "....#...\n"
                                        "........\nend\n",
                                        bytes, error))
        << error;
    root.write("nine.map", bytes);
    // The id 9 repeats the mapId in the written text. Scripts must use the same id and file name
    // to reach this search.
    return MapAStar::getInstance()->getMapSearch(9, "nine.map");
  }

  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
};

// Checks the exact wording, including trailing spaces and line breaks, which differ between
// functions.
TEST_F(ScriptGameBindingEdgesTest, ErrorTextsOfTheGeneratedAndHandWrittenFunctions) {
  ASSERT_NE(writtenMapSearch(), nullptr);
  // These globals must exist before the table is walked, because its snippets name them. The
  // lookup of map 9 relies on the search made one line earlier.
  run("astar = GXUMapAStarDDA:getInstance():gLookupAFloderChildren(9, 'nine.map')\n"
      "server = RemoveKXHttpServerChildren:new()\n"
      "rm = ResourceManager:getInstance()\n"
      "users = UserSystemManager:getInstance()\n");
  // Each pair holds a snippet and its expected text. A dot call such as
  // GXUMapAStarDDA.geVMAltATargetA(1, 'm', print) puts 1 in the place of the object and so fails
  // on 'cobj', while a colon call with a bad count or type fails later. Counts leave out the
  // object: findPath with six numbers reports 6, not 7. Several messages use a different name from
  // the one the script called, and that is part of what is checked.
  const std::string cases[][2] = {
      {"GXUTolvikChildren.run()", "invalid 'cobj' in function 'lua_tqrnvbmkds_CCUTolvikChildren_run'"},
      {"GXUTolvikChildren:getTextNewlineInfoByPixel(0, 100, 'a', 'f.ttf')",
       "GXUTolvikChildren:getTextNewlineInfoByPixel has wrong number of arguments: 4, was expecting 5\n "},
      {"MyKXEngineUtilTarget.sIFlagIHisMy(1, 2)",
       "invalid 'cobj' in function 'lua_tqrnvbmkds_MyKXEngineUtilTarget_sIFlagIHisMy'"},
      {"MyKXEngineUtilTarget:new(1)",
       "MyKXEngineUtilTarget:MyKXEngineUtilTarget has wrong number of arguments: 1, was expecting 0 \n"},
      {"server:timHisParentDDACal('x')",
       "invalid arguments in function 'lua_tqrnvbmkds_RemoveKXHttpServerChildren_timHisParentDDACal'"},
      {"astar:findPath(0, 0, 1, 1, 1, 1)", "RemoveAStarVM:findPath has wrong number of arguments: 6, was expecting 4 \n"},
      {"GXUMapAStarDDA:getInstance():geVMAltATargetA(1, 'm')",
       "MapAStar:getAStarAsync has wrong number of arguments: 2, was expecting 3 \n"},
      {"GXUMapAStarDDA:getInstance():geVMAltATargetA({}, 'm', print)",
       "invalid arguments in function 'lua_qd_util_MapAStar_getAStarAsync'"},
      {"GXUMapAStarDDA.geVMAltATargetA(1, 'm', print)", "invalid 'cobj' in function 'lua_qd_util_MapAStar_getAStarAsync'"},
      {"ResourceManager:isFileExistGame('a')", "invalid 'cobj' in function 'lua_tqrnvbmkds_ResourceManager_isFileExistGame'"},
      {"rm:getImageSizeCheck('a.png', {})",
       "invalid arguments in function 'lua_tqrnvbmkds_ResourceManager_getImageSizeCheck'"},
      {"users:purchase('x')", "UserSystemManager:purchase has wrong number of arguments: 1, was expecting 2 \n"},
      {"users:purchase({}, print)", "invalid arguments in function 'lua_qd_usersystem_UserSystemManager_purchase'"},
      {"UserSystemManager.registerInitCallback(1, print)",
       "invalid 'cobj' in function 'lua_qd_usersystem_UserSystemManager_registerInitCallback'"},
      {"MCKXCameraManagerVM.uTargetShiftGateH(1, print)",
       "invalid 'cobj' in function 'lua_qd_usersystem_KXCameraManager_unregisterHandler'"},
      {"RemoveKXHttpServerChildren.rTargetReqCCUScInfo(1, print)",
       "invalid 'cobj' in function 'lua_qd_util_KXHttpServer_registerRequestScript'"},
      {"MCKXCameraManagerVM:new(1)", "MCKXCameraManagerVM:MCKXCameraManagerVM has wrong number of arguments: 1, was expecting 0 \n"},
      {"UserSystemManager:getInstance(1)", "UserSystemManager:getInstance has wrong number of arguments: 1, was expecting 0\n "},
  };
  for (const auto& c : cases) {
    std::string code = c[0];
    // The snippet goes inside a single-quoted Lua string, so each quote needs a backslash. After
    // the insert the quote has moved to at + 1, so the search resumes at at + 2. In x('a') the
    // first quote is at 2, moves to 3, and the search goes on from 4. Resuming any earlier would
    // find the same quote again and never end.
    for (size_t at = code.find('\''); at != std::string::npos; at = code.find('\'', at + 2)) code.insert(at, "\\");
    EXPECT_EQ(eval("failing('" + code + "')"), c[1]) << c[0];
  }
  // After the fixed text, the game's hand-written bindings name what did not fit under
  // the name the script called.
  EXPECT_EQ(eval("select(2, pcall(GXUMapAStarDDA:getInstance().geVMAltATargetA, GXUMapAStarDDA:getInstance(), 1, {}, "
                 "print))"),
            "invalid arguments in function 'lua_qd_util_MapAStar_getAStarAsync': "
            "argument #2 (to GXUMapAStarDDA:geVMAltATargetA) expected string, got table");
  // Here pcall gets the function and its object directly, and the message skips bindingText. That
  // shows the argument detail which the same purchase call in the table above lacks. The argument
  // number leaves out the object, so the table passed first is #1.
  EXPECT_EQ(eval("select(2, pcall(users.purchase, users, {}, print))"),
            "invalid arguments in function 'lua_qd_usersystem_UserSystemManager_purchase': "
            "argument #1 (to UserSystemManager:purchase) expected string, got table");
  // Refused searches and purchases left nothing behind: no search waits, no handler kept.
  EXPECT_FALSE(MapAStar::getInstance()->isWaitingForDownload());
}

// Every hand-written function and global, each in a protected call: the number of
// results and the first one, or the error text.
TEST_F(ScriptGameBindingEdgesTest, HandWrittenFunctionsAndGlobalsInProtectedCalls) {
  // The pcall status is counted among the values, hence n - 1. A call returning nothing gives
  // "0:nil", one returning an empty string gives "1:", and two results with an empty first one
  // give "2:". The gsub removes the chunk name and line number that Lua puts before an error, so
  // the texts do not depend on how the snippet was loaded.
  run("local function counted(...) return select('#', ...), {...} end\n"
      "function outcome(code)\n"
      "  local n, r = counted(pcall(loadstring(code)))\n"
      "  if not r[1] then return 'error: ' .. tostring(r[2]):gsub('^%[string .-%]:%d+: ', '') end\n"
      "  return (n - 1) .. ':' .. tostring(r[2])\n"
      "end\n"
      "f = function() end\n"
      "util = MyKXEngineUtilTarget:getInstance() shell = GXUTolvikChildren:getInstance()\n"
      "rm = ResourceManager:getInstance() net = QDNetworkUtil:getInstance()\n"
      "status = MCQDDeviceStatusListenerChildren:getInstance() maps = GXUMapAStarDDA:getInstance()\n"
      "server = RemoveKXHttpServerChildren:new() voice = SomethingKXAudioManagerSomething:getInstance()\n"
      "centre = GateKXPushNotificationCenterMark:getInstance() camera = MCKXCameraManagerVM:getInstance()\n"
      "users = UserSystemManager:getInstance()\n");
  const std::string missing = data.path() + "missing.bin";
  // The snippets run in order on shared globals, and some build on earlier ones. The camera
  // handler is registered, then survives a call with two arguments, and is then cleared to 0 by a
  // call with one. The clipboard case expects length 3 because the zero byte between a and b
  // counts.
  const std::string cases[][2] = {
      // The utility handlers.
      {"return util:reInvInHaCCUShieldToday(f)", "0:nil"},
      {"server:rTargetReqCCUScInfo(5) return server:getPort()", "1:"},  // not a function: nothing happens
      {"return shell:adCtrlEntLookupForBacWeiGroEveLis(f, f)", "0:nil"},
      {"return rm:addDownloadResEventHandler(f)", "0:nil"},
      {"return NetMD5TaskMark:create():fInfoMDRemove5AsAction({}, f)", "0:nil"},
      {"return net:addNetworkStatusEventListener()",
       "error: QDNetworkUtil:addNetworkStatusEventListener has wrong number of arguments: 0, was expecting 1\n "},
      {"return status:addPlatSMyOriELiTime(f)", "0:nil"},
      {"return status:addCongRMWarEveCongLDDA(f)", "0:nil"},
      {"return status:addDDALiEveLMCTarget(f)", "0:nil"},
      {"return maps:geVMAltATargetA(1, 'm')", "error: MapAStar:getAStarAsync has wrong number of arguments: 2, was expecting 3 \n"},
      {"QDDeviceUtil:setClipboardStr('a\\0b') return #QDDeviceUtil:getClipboardStr()", "1:3"},
      // The globals.
      {"return millisecondNow(1)", "0:nil"},
      {"return KXMD5('abc', 3)", "1:" + KXMD5("abc", 3)},
      {"return KXAesEncrypt('data', 'key')", "0:nil"},
      {"return select('#', KXAesEncrypt2('data', 'key'))", "1:3"},
      {"return KXFileMD5('" + missing + "')", "2:"},
      // The request functions, with too few arguments.
      {"return YourKXHttpClientKO:sCongLookupPNet('u', 'b')", "0:nil"},
      {"return YourKXHttpClientKO:senDDACtrlParentGet('u')", "0:nil"},
      {"return YourKXHttpClientKO:toBeingSegisteringPYourFi(f, f, 'u')", "0:nil"},
      {"return YourKXHttpClientKO:toGetBBCFDNARemove(f, f, 'u')", "0:nil"},
      {"return YourKXHttpClientKO:dMarkSomethingInfo('u', 'd', 'n', f)", "0:nil"},
      // The bridges' handlers.
      {"voice:regPlatPlaKFCHanHis(f) return voice:getPlayHandler() > 0", "1:true"},
      {"voice:rRHaFloderCBAAlt(f) return voice:getRecordHandler() > 0", "1:true"},
      {"return centre:rAdultNotTodayMarkHan(f)", "0:nil"},
      {"camera:regCapTimeCBAHanKFC(f) return camera:getCaptureHandler() > 0", "1:true"},
      {"camera:uTargetShiftGateH(f, f) return camera:getCaptureHandler() > 0", "1:true"},  // wrong count: kept
      {"camera:uTargetShiftGateH(f) return camera:getCaptureHandler()", "1:0"},
      {"return users:registerInitCallback(f)", "0:nil"},
      {"return users:registerLogoutCallback(f)", "0:nil"},
      {"return users:registerLoginCallback(f)", "0:nil"},
      {"return users:registerExtraApiCallBack('x')", "0:nil"},
      {"return users:purchase('{}', f)", "0:nil"},
  };
  for (const auto& c : cases) {
    std::string code = c[0];
    // Only quotes are escaped here. A backslash already in a snippet is read by the outer Lua
    // string first, so \0 reaches the inner chunk as a real zero byte.
    for (size_t at = code.find('\''); at != std::string::npos; at = code.find('\'', at + 2)) code.insert(at, "\\");
    EXPECT_EQ(eval("outcome('" + code + "')"), c[1]) << c[0];
  }
}

// An object made with new must not share state with the singleton. The handler is set on the
// singleton only, so the new object has to keep 0.
TEST_F(ScriptGameBindingEdgesTest, NewMakesObjectsOfTheirOwn) {
  run("util = MyKXEngineUtilTarget:new()\n"
      "MyKXEngineUtilTarget:getInstance():reInvInHaCCUShieldToday(function() end)\n"
      "camera = MCKXCameraManagerVM:new()\n");
  EXPECT_EQ(eval("util == MyKXEngineUtilTarget:getInstance()"), "false");
  lua_getglobal(L, "util");
  auto* made = static_cast<KXEngineUtil*>(tolua_tousertype(L, -1, nullptr));
  // Emptying the stack does not drop the object, since the global util still refers to it and made
  // stays usable below.
  lua_settop(L, 0);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, KXEngineUtil::getInstance());
  EXPECT_EQ(made->invokeInfoHandler(), 0);
  EXPECT_NE(KXEngineUtil::getInstance()->invokeInfoHandler(), 0);
  // The expression gives the type name only if the two objects differ. If they were the same it
  // would give "false" and fail the comparison.
  EXPECT_EQ(eval("camera ~= MCKXCameraManagerVM:getInstance() and tolua.type(camera)"), "MCKXCameraManagerVM");
}

TEST_F(ScriptGameBindingEdgesTest, FindPathFromLuaMatchesTheSearchFromCpp) {
  AStarSearch* search = writtenMapSearch();
  ASSERT_NE(search, nullptr);
  std::string expected;
  {
    // The straight line from column 0 to column 7 in row 2 meets the wall, so the route has to
    // bend. The Lua call below passes only the four coordinates and must give the same route as
    // this call with 1 as its fifth argument.
    PathCopy path = search->findPath(0, 2, 7, 2, 1);
    ASSERT_GT(path.size(), 1u) << "the wall makes a path of several waypoints";
    // The route is flattened to "x,y " for each node, the same format the script builds, so one
    // string comparison covers length, order and coordinates.
    for (PathNode* node : path) expected += std::to_string(node->getX()) + "," + std::to_string(node->getY()) + " ";
  }
  // Column 8 is the first one past the grid's last column, 7, so the node lookup gives nil. A
  // search whose start is also its goal gives an empty table, not nil.
  run("local astar = GXUMapAStarDDA:getInstance():gLookupAFloderChildren(9, 'nine.map')\n"
      "local path = astar:findPath(0, 2, 7, 2)\n"
      "got, types = '', ''\n"
      "for i, node in ipairs(path) do\n"
      "  got = got .. node:gChenCloseAltX() .. ',' .. node:getYCongGateDNA() .. ' '\n"
      "  types = types .. tolua.type(node) .. ' '\n"
      "end\n"
      "count = #path\n"
      "outside = tostring(astar:geGrFlagIFlagTarget(8, 0))\n"
      "empty = #astar:findPath(0, 0, 0, 0)\n");
  EXPECT_EQ(eval("got"), expected);
  EXPECT_EQ(eval("types:match('^(%S+)')"), "ChildrenPathNodeHis");
  EXPECT_EQ(eval("outside"), "nil");
  EXPECT_EQ(eval("empty"), "0");
}

// Shows that the callback may run before the requesting call returns, so a script must have its
// state ready beforehand.
TEST_F(ScriptGameBindingEdgesTest, MapSearchRequestsAnswerAtOnceForACachedMapAndNilForAnUnlistedFile) {
  ASSERT_NE(writtenMapSearch(), nullptr);
  // The list names only listed.map, which makes unlisted.map a file the resource manager has no
  // entry for.
  packList("files", root.path() + "files.list", std::string(32, 'A') + "\tlisted.map,0,0\n");
  run("ResourceManager:getInstance():updateGameFileList('files.list')\n"
      "local maps = GXUMapAStarDDA:getInstance()\n"
      "order = ''\n"
      "maps:geVMAltATargetA(9, 'nine.map', function(s) order = order .. 'cached:' .. tolua.type(s) .. ' ' end)\n"
      "order = order .. 'returned '\n"
      "maps:geVMAltATargetA(11, 'unlisted.map', function(s) order = order .. 'unlisted:' .. tostring(s) end)\n");
  // "cached" standing before "returned" proves that the first callback ran inside the call. The
  // unlisted file's callback has also run by the time the script ends, with nil in place of a
  // search.
  EXPECT_EQ(eval("order"), "cached:RemoveAStarVM returned unlisted:nil");
}

TEST_F(ScriptGameBindingEdgesTest, ImageSizeCheckWithoutARecordAnswersOnly) {
  // The two numbers after the name are the width and height that the size check reports further
  // down.
  packList("files", root.path() + "files.list", std::string(32, 'A') + "\timg/a.png,8,6\n");
  run("rm = ResourceManager:getInstance() rm:updateGameFileList('files.list')");
  EXPECT_EQ(eval("rm:getImageSizeCheck('img/a.png', nil)"), "true");
  EXPECT_EQ(eval("rm:getImageSizeCheck('img/b.png', nil)"), "false");
  // Starting from 1 by 1 makes sure that the 8 by 6 was really written by the call.
  Size size(1, 1);
  EXPECT_TRUE(ResourceManager::getInstance()->getImageSizeCheck("img/a.png", &size));
  EXPECT_EQ(size, Size(8, 6));
  // With a null record the check gives the same answer and has nowhere to write the size.
  EXPECT_TRUE(ResourceManager::getInstance()->getImageSizeCheck("img/a.png", static_cast<Size*>(nullptr)));
}

TEST_F(ScriptGameBindingEdgesTest, ASecondListenerReplacesTheFirstAndItsRecordAtOnce) {
  // The last line triggers the listener once. Only "second " may be recorded, which shows that
  // registering again replaces the listener and does not add to it.
  run("calls = ''\n"
      "shell = GXUTolvikChildren:getInstance()\n"
      "shell:adCtrlEntLookupForBacWeiGroEveLis(watch(function(fg) calls = calls .. 'first ' end, 'first'))\n"
      "shell:adCtrlEntLookupForBacWeiGroEveLis(watch(function(fg) calls = calls .. 'second ' end, 'second'))\n"
      "shell:doEntTimeFoFloderBGrDNA(true)\n");
  EXPECT_EQ(eval("calls"), "second ");
  EXPECT_EQ(eval("released('first')"), "true");
  EXPECT_EQ(eval("released('second')"), "false");
  // The manager's own list is checked as well, because a leftover record for the first listener
  // would not show in the calls text.
  const auto* entries = ScriptHandlerMgr::getInstance()->entriesOf(Tolvik::getInstance());
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries->size(), 1u);
  // Removing the listener lets the last one go too.
  run("shell:reEntFoBGrInfoEvDescLiAlt()");
  EXPECT_EQ(eval("released('second')"), "true");
  // The list is fetched again after the removal, not reused from the earlier pointer. Both a
  // missing list and an empty one count as nothing registered.
  entries = ScriptHandlerMgr::getInstance()->entriesOf(Tolvik::getInstance());
  EXPECT_TRUE(entries == nullptr || entries->empty());
}

TEST_F(ScriptGameBindingEdgesTest, AccountHandlersReplaceAndReleaseTheirPredecessors) {
  UserSystemManager* users = UserSystemManager::getInstance();
  // The second login handler takes the place of the first. Passing 5 to registerExtraApiCallBack
  // leaves the earlier function in place, as "extra:x" is still expected below. This differs from
  // the login handler, which nil clears.
  run("got = ''\n"
      "users = UserSystemManager:getInstance()\n"
      "users:registerLoginCallback(watch(function(t) got = got .. 'first:' .. tostring(t) .. ' ' end, 'login1'))\n"
      "users:registerLoginCallback(watch(function(t) got = got .. 'second:' .. tostring(t) .. ' ' end, 'login2'))\n"
      "users:registerExtraApiCallBack(watch(function(t) got = got .. 'extra:' .. t .. ' ' end, 'extra'))\n"
      "users:registerExtraApiCallBack(5)\n"
      "users:purchase('{\"id\":1}', watch(function(t) got = got .. 'bought:' .. t .. ' ' end, 'purchase'))\n");
  // A refused order keeps the handler it had and keeps no new function.
  EXPECT_EQ(eval("failing('users:purchase({}, watch(function() got = got .. \"refused\" end, \"refused\"))')"),
            "invalid arguments in function 'lua_qd_usersystem_UserSystemManager_purchase'");
  // The callbacks are fired from C++ with one string each, and the order of these three calls
  // fixes the order of the parts in got.
  users->loginCallback(__String::create("token"));
  users->extraAPICallback(__String::create("x"));
  users->purchaseCallback(__String::create("ok"));
  EXPECT_EQ(eval("got"), "second:token extra:x bought:ok ");
  EXPECT_EQ(eval("released('login1')"), "true");
  EXPECT_EQ(eval("released('login2')"), "false");
  EXPECT_EQ(eval("released('refused')"), "true");
  // The purchase handler stays held after it has been called, so it is not dropped after a single
  // answer.
  EXPECT_EQ(eval("released('purchase')"), "false");
  // Anything but a function clears a handler.
  run("users:registerLoginCallback(nil)");
  EXPECT_EQ(eval("released('login2')"), "true");
  // With the handler cleared, this call must be harmless and leave got as it was.
  users->loginCallback(__String::create("again"));
  EXPECT_EQ(eval("got"), "second:token extra:x bought:ok ");
  EXPECT_EQ(eval("users:getChannelId() == 'ch\\0an'"), "true");
}

// The function passed when unregistering is not the one registered, yet the handler is cleared.
// Neither function may stay referenced afterwards: g because it was removed, f because it was only
// an argument.
TEST_F(ScriptGameBindingEdgesTest, UnregisteringTheCameraHandlerClearsAndReleasesIt) {
  run("camera = MCKXCameraManagerVM:getInstance()\n"
      "camera:regCapTimeCBAHanKFC(watch(function() end, 'g'))\n"
      "before = camera:getCaptureHandler()\n"
      "camera:uTargetShiftGateH(watch(function() end, 'f'))\n");
  EXPECT_NE(eval("before"), "0");
  EXPECT_EQ(eval("camera:getCaptureHandler()"), "0");
  EXPECT_EQ(eval("released('g')"), "true");
  EXPECT_EQ(eval("released('f')"), "true");
  // The generated form forgets only the id it is given.
  run("camera:regCapTimeCBAHanKFC(watch(function() end, 'h'))");
  // The id that Lua reads and the one held by the C++ singleton must be the same number.
  EXPECT_EQ(KXCameraManager::getInstance()->getCapturedImageHandler(), std::stoi(eval("camera:getCaptureHandler()")));
}

TEST_F(ScriptGameBindingEdgesTest, AesRoundTripOfACiphertextHoldingAZeroByte) {
  std::string text;
  // Whether a ciphertext holds a zero byte depends on the text, so numbered texts are tried until
  // one does. The loop ends as soon as text is set, and the limit keeps it finite, with the
  // assertion after it catching a search that found nothing.
  for (int i = 0; i < 10000 && text.empty(); ++i) {
    const std::string candidate = "text " + std::to_string(i);
    if (KXAesEncrypt(candidate, "edge-key", true).find('\0') != std::string::npos) text = candidate;
  }
  ASSERT_FALSE(text.empty());
  run("local cipher = KXAesEncrypt('" + text + "', 'edge-key', true)\n"
      "cipherLength = #cipher\n"
      "plain = KXAesEncrypt(cipher, 'edge-key', false)\n");
  // The longest candidate, "text 9999", has nine characters and fits in one 16-byte AES block. A
  // shorter length here would mean that the ciphertext was cut at its zero byte on the way into
  // Lua.
  EXPECT_EQ(eval("cipherLength"), "16");
  EXPECT_EQ(eval("plain"), text);
}

}  // namespace

}  // namespace gx::test
