// The game's utility classes as scripts see them after the registration hub: the
// generated class tables in the global table, and the hand-written handler forms that
// take Lua functions.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "CryptoUtils.h"
#include "DeviceStatus.h"
#include "GameFixture.h"
#include "GameLuaSupport.h"
#include "KXEngineUtil.h"
#include "Tolvik.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/ScriptEngineManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"

namespace gx::test {

namespace {

// A network monitor the test drives.
class ScriptUtilReachability : public NetworkReachability {
 public:
  // The monitor does nothing on its own here. Changes come from report(), so the test decides when
  // the network status moves.
  void start() override {}
  void stop() override {}
  int currentStatus() override { return status; }
  // The status is stored before onChange runs, so a callback that asks currentStatus() already
  // gets the new value. With no callback set, just the stored status changes.
  void report(int next) {
    status = next;
    if (onChange) onChange(next);
  }
  int status = 0;
};

class ScriptUtilBindingsTest : public GameFixture {
 protected:
  // The order matters: the fixture comes first, then the engine is made known to
  // ScriptEngineManager, then the hub registers the classes, and last come the Lua helpers that
  // the expressions below call.
  void SetUp() override {
    GameFixture::SetUp();
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    register_qd_script_modules(L);
    // failing() compiles and runs a snippet under pcall and returns the error text, or 'no error'
    // if it ran through. A snippet that does not compile makes loadstring return nil, so the text
    // is then about calling a nil value and not about the syntax.
    run("dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/common.lua')\n"
        "function failing(code)\n"
        "  local ok, message = pcall(loadstring(code))\n"
        "  return ok and 'no error' or bindingText(message)\n"
        "end");
  }

  void run(const std::string& code) { runLuaForGameTest(L, code); }
  // Results come back as text, which is why the tests compare with "true", "1066" or "nil" and not
  // with typed values.
  std::string eval(const std::string& expression) { return evalLuaForGameTest(L, expression); }

  // Both pointers are borrowed from the engine singleton and are set in SetUp. The fixture does
  // not free them.
  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
};

// The rows run in order on one Lua state, and some depend on earlier ones: the row that writes
// written.txt must come before the row that reads it.
TEST_F(ScriptUtilBindingsTest, ScriptsReachEachUtilityClassAndItsFunctions) {
  // Scripts pass the bare name 'written.txt'. Reading it back from this full path shows that the
  // name was resolved inside the data folder.
  const std::string written = data.path() + "written.txt";
  // The temporary stream closes at the end of this statement, so the three bytes are on disk
  // before the KXFileMD5 row hashes them.
  std::ofstream(root.path() + "digest.bin", std::ios::binary) << "abc";
  struct Case {
    std::string expression;
    std::string expected;
  };
  // A colon call on the class table passes the table itself as the object, which static functions
  // accept and instance functions refuse with "invalid 'cobj'". A dot call with 1 in front passes
  // 1 as the object and is refused the same way. The rows with select('#', ...) count returned
  // values, so "0" means nothing at all came back, not even nil. The KXMD5 row takes its expected
  // text from the C++ function, so it checks that the binding agrees with it.
  const Case cases[] = {
      {"type(GXUTolvikChildren) == 'table' and type(MyKXEngineUtilTarget) == 'table'", "true"},
      {"type(NetMD5TaskMark) == 'table' and type(ResourceManager) == 'table'", "true"},
      {"tolua.type(GXUTolvikChildren:getInstance())", "GXUTolvikChildren"},
      {"GXUTolvikChildren:geEngCCUVerBeingShift()", "1066"},
      {"GXUTolvikChildren:getLuShiftYourScTyBeing()", "1"},
      {"GXUTolvikChildren:deDescRMMCCCUIns() == GXUTolvikChildren", "true"},
      {"GXUTolvikChildren:getStringLength(nil)", "0"},
      {"GXUTolvikChildren:getInstance():geAltUpAdultFolRNAPa()", data.path() + "update/"},
      {"GXUTolvikChildren:getInstance():geUpDNAInCBAFWeiP()", data.path() + "updateInfo.db"},
      {"failing('GXUTolvikChildren:getTextNewlineInfoByPixel(0, 100, \"a\", \"f.ttf\")')",
       "GXUTolvikChildren:getTextNewlineInfoByPixel has wrong number of arguments: 4, was expecting 5\n "},
      {"tolua.type(MyKXEngineUtilTarget:getInstance())", "MyKXEngineUtilTarget"},
      {"MyKXEngineUtilTarget:getInstance():wrWFStMarkDatAltOpen('written.txt', 'hello')", "true"},
      {"MyKXEngineUtilTarget:getInstance():rWriMyFiStBeingDaGate('written.txt')", "hello"},
      {"MyKXEngineUtilTarget:getInstance():filGateSChildrenDDA('plain words')", "plain words"},
      {"failing('MyKXEngineUtilTarget.sIFlagIHisMy(1, 2)')",
       "invalid 'cobj' in function 'lua_tqrnvbmkds_MyKXEngineUtilTarget_sIFlagIHisMy'"},
      {"tolua.type(NetMD5TaskMark:create())", "NetMD5TaskMark"},
      {"tolua.type(ResourceManager:getInstance())", "gx.ResourceManager"},
      {"ResourceManager:getInstance():isFileExistGame('nowhere.png')", "false"},
      {"ResourceManager:getInstance():getImageSize('nowhere.png').width", "0"},
      {"failing('ResourceManager:isFileExistGame(\"a.png\")')",
       "invalid 'cobj' in function 'lua_tqrnvbmkds_ResourceManager_isFileExistGame'"},
      {"KXFileMD5('" + root.path() + "digest.bin')", "900150983cd24fb0d6963f7d28e17f72"},
      {"KXMD5('abc', 3)", KXMD5("abc", 3)},
      {"select('#', KXAesEncrypt('data', 'key'))", "0"},
      {"type(millisecondNow()) == 'number' and millisecondNow() > 1.6e12", "true"},
      {"select('#', millisecondNow(1))", "0"},
  };
  // The expression is added to the failure text, since every row shares this one line.
  for (const Case& c : cases) EXPECT_EQ(eval(c.expression), c.expected) << c.expression;
  std::ifstream in(written);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "hello");
  // The C++ class name maps to the same Lua name that tolua.type gave for the instance above.
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOfClass("ResourceManager"), "gx.ResourceManager");
}

// Handlers append to the global string calls, so one comparison checks which functions ran, with
// what arguments and in what order.
TEST_F(ScriptUtilBindingsTest, HandlerFormsTakeLuaFunctionsAndTheLatestOneIsCalled) {
  packList("files", root.path() + "files.list", std::string(32, 'A') + "\timg/a.png,8,8\n");
  run("calls = ''\n"
      "local shell = GXUTolvikChildren:getInstance()\n"
      "shell:adCtrlEntLookupForBacWeiGroEveLis(function(fg) calls = calls .. 'first:' .. tostring(fg) .. ' ' end)\n"
      "shell:adCtrlEntLookupForBacWeiGroEveLis(function(fg) calls = calls .. 'second:' .. tostring(fg) .. ' ' end)\n"
      "shell:adCtrlEntLookupForBacWeiGroEveLis()\n"  // wrong count: ignored
      "shell:doEntTimeFoFloderBGrDNA(false)\n"
      "shell:doEntTimeFoFloderBGrDNA(true)\n"
      "local resources = ResourceManager:getInstance()\n"
      "resources:updateGameFileList('files.list')\n"
      "resources:addDownloadResEventHandler(function(path) calls = calls .. 'download:' .. path end)\n"
      "resources:toDownloadRes('img/a.png')\n"
      "MyKXEngineUtilTarget:getInstance():reInvInHaCCUShieldToday(function() end)\n");
  // No main loop runs between the script and this check, so the handlers were called inside run().
  // The text has no 'first:' because the second function replaced the first, and the call without
  // arguments did not clear the second one.
  EXPECT_EQ(eval("calls"), "second:false second:true download:img/a.png");
  // The empty function is not called here. A non-zero handler shows that it was stored in the C++
  // singleton.
  EXPECT_NE(KXEngineUtil::getInstance()->invokeInfoHandler(), 0);
  // The function name in the message starts with lua_qd_util_, unlike the generated ones above, so
  // the hand-written form is the one in the class table.
  EXPECT_EQ(eval("failing('ResourceManager.addDownloadResEventHandler(1, function() end)')"),
            "invalid 'cobj' in function 'lua_qd_util_ResourceManager_addDownloadResEventHandler'");
}

// The middle path does not exist, which tests that a failed digest keeps its place in the result.
TEST_F(ScriptUtilBindingsTest, FileDigestsArriveInTheLuaFunctionInRequestOrder) {
  std::ofstream(data.path() + "one.bin", std::ios::binary) << "one";
  std::ofstream(data.path() + "three.bin", std::ios::binary) << "three";
  const std::string one = data.path() + "one.bin";
  const std::string three = data.path() + "three.bin";
  // The task keeps itself alive until it has delivered.
  run("NetMD5TaskMark:create():fInfoMDRemove5AsAction({'" + one + "', 'missing.bin', '" + three +
      "'}, function(t) digests = table.concat(t.data, ',') end)\n"
      // Refused forms start nothing: a path that is no string, no function.
      "NetMD5TaskMark:create():fInfoMDRemove5AsAction({1}, function() bad = true end)\n"
      "NetMD5TaskMark:create():fInfoMDRemove5AsAction({'" + one + "'})\n");
  // A file that cannot be read gives an empty string, so the joined text has two commas in a row:
  // digest of one, nothing, digest of three.
  const std::string expected = KXFileMD5(one) + ",," + KXFileMD5(three);
  // Delivery needs the main loop to turn, so the test runs frames with 2 ms pauses until the
  // global is set. After 2000 rounds, at least four seconds, it gives up and the comparison below
  // fails on "nil".
  for (int i = 0; i < 2000 && eval("digests") == "nil"; ++i) {
    Director::getInstance()->mainLoop();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(eval("digests"), expected);
  // The global bad is set by nothing but the function passed along with {1}, so nil means that
  // function was not called.
  EXPECT_EQ(eval("bad"), "nil");
}

TEST_F(ScriptUtilBindingsTest, DeviceClassesAndTheirListeners) {
  auto owned = std::make_unique<ScriptUtilReachability>();
  // The raw pointer is taken before the move, because owned is empty afterwards. QDNetworkUtil
  // owns the monitor from then on, so the pointer is good only while it keeps that monitor.
  ScriptUtilReachability* monitor = owned.get();
  QDNetworkUtil::setReachability(std::move(owned));
  // The listeners are added before init() and before the orientation is set to 3, so that change
  // already reaches the script while this chunk runs.
  run("calls = ''\n"
      "local status = MCQDDeviceStatusListenerChildren:getInstance()\n"
      "status:addPlatSMyOriELiTime(function(o) calls = calls .. 'orientation:' .. o .. ' ' end)\n"
      "status:addCongRMWarEveCongLDDA(function() calls = calls .. 'warning ' end)\n"
      "status:addDDALiEveLMCTarget(function(c) calls = calls .. 'life:' .. c .. ' ' end)\n"
      "status:init()\n"
      "status:setScOTargetMyOpen(3)\n"
      "QDNetworkUtil:getInstance():addNetworkStatusEventListener(function(s) calls = calls .. 'net:' .. s end)\n");
  QDNetworkUtil::getInstance()->startMonitoring();
  // The event carries a pointer to this local. The dispatch calls its listeners before it returns,
  // so the variable outlives its use.
  int code = 4;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->dispatchCustomEvent("DEVICE_LIFECYCLE_CHANGED", &code);
  dispatcher->dispatchCustomEvent("DEVICE_RECEIVE_MEMORY_WARNING");
  monitor->report(2);
  // The entries follow the order of the triggers: 3 from the script, 4 from the life cycle event,
  // the warning, then 2 from report(2).
  EXPECT_EQ(eval("calls"), "orientation:3 life:4 warning net:2");
  QDNetworkUtil::getInstance()->stopMonitoring();

  // Argument counts leave out the object, so the dot call without arguments gives 0 - 1 = -1. The
  // nil orientation is refused before it changes anything, and the last row therefore still reads
  // 3.
  const std::string cases[][2] = {
      {"QDPlatform:getCurrentPlatform()", "1"},
      {"QDDeviceUtil:setScreenMode(1) == QDDeviceUtil", "true"},
      {"QDDeviceUtil:getCPUType()", "arm"},
      {"failing('QDDeviceUtil.getCPUType()')", "QDDeviceUtil:getCPUType has wrong number of arguments: -1, was expecting 0\n "},
      {"QDNetworkUtil:getInstance():getNetworkStatus()", "2"},
      {"failing('QDNetworkUtil:getInstance():addNetworkStatusEventListener()')",
       "QDNetworkUtil:addNetworkStatusEventListener has wrong number of arguments: 0, was expecting 1\n "},
      {"failing('QDNetworkUtil:getNetworkStatus()')",
       "invalid 'cobj' in function 'lua_tqrnvbmkds_QDNetworkUtil_getNetworkStatus'"},
      {"failing('MCQDDeviceStatusListenerChildren:getInstance():setScOTargetMyOpen(nil)')",
       "invalid arguments in function 'lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_setScOTargetMyOpen'"},
      {"MCQDDeviceStatusListenerChildren:getInstance():gSCongLookupOriChildren()", "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c[0]), c[1]) << c[0];
}

}  // namespace

}  // namespace gx::test
