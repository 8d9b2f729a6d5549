// The generated event, listener, file, user-default and property-tree classes of
// module "gx" as scripts see them.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "CoreModuleFixture.h"
#include "base/Acceleration.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/EventAcceleration.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerAcceleration.h"
#include "base/EventListenerKeyboard.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "platform/host/UserFolders.h"
#include "scene/Node.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/EventListenerBindings.h"
#include "scripting/manual/MoreServiceManualBindings.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

// Exercises the generated Lua classes for events, listeners, files, user defaults and property
// trees. For each group a script file must call every name registered on the listed classes, and a
// table of bad calls must raise the expected error texts; further tests look at behaviour such as
// cloning and data limits. The fixtures prepare temporary folders, a director and Lua globals
// first, and the native side then checks those globals, the files on disk and the singletons.
const char* const kEventClasses[] = {"EventAcceleration", "EventCustom", "EventFocus", "EventMouse",
                                     "EventController"};
const char* const kListenerClasses[] = {"EventListener",           "EventDispatcher",
                                        "EventListenerAcceleration", "EventListenerCustom",
                                        "EventListenerFocus",      "EventListenerKeyboard",
                                        "EventListenerMouse",      "EventListenerController",
                                        "EventListenerTouchOneByOne", "EventListenerTouchAllAtOnce"};
const char* const kFileClass[] = {"FileUtils"};
const char* const kUserDefaultClass[] = {"UserDefault"};
const char* const kPropertiesClass[] = {"Properties"};

// A piece of script that must fail, and a text that has to occur somewhere in its error message.
struct ErrorCase {
  const char* code;
  const char* error;
};

// The generated classes with the hand-written service entries that hand out stores
// and trees, on a director without a GL view; files and settings in temporary folders.
class ServiceModulesTest : public CoreModuleTest {
 protected:
  // The user folders and the manual-bindings step are set before the base SetUp, so both are in
  // place when it brings up the scripting side. The search path and the global root follow because
  // they need the running state.
  void SetUp() override {
    host::setUserFolders(config.path(), cache.path());
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, [](lua_State* L) {
      addMoreServiceManualBindings(L);
      return 0;
    });
    CoreModuleTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({files.path()});
    run("root = '" + files.path() + "'");
  }
  // The task pool goes before the singletons that its tasks may use. The user folders are reset so
  // that later tests do not keep pointing into this test's temporary folders.
  void TearDown() override {
    AsyncTaskPool::destroyInstance();
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    host::setUserFolders("", "");
    CoreModuleTest::TearDown();
  }
  // The cases run in order in one Lua state, so a case can change what later ones see. The message
  // is searched, not compared whole, which allows a position or other text around it.
  void expectErrors(const ErrorCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const std::string error = runError(cases[i].code);
      EXPECT_NE(error.find(cases[i].error), std::string::npos) << cases[i].code << " -> " << error;
    }
  }

  // As members, the director and the folders exist before SetUp runs and are destroyed only after
  // TearDown has finished.
  testing::DirectorScope directorScope;
  TempDir config, cache, files;
};

TEST_F(ServiceModulesTest, EventsScriptCallsEveryRegisteredName) {
  // uncalledAfter gives back the registered names that the script did not call, so an empty string
  // means full coverage and a failure shows what is left out.
  EXPECT_EQ(uncalledAfter("events.lua", kEventClasses, sizeof kEventClasses / sizeof *kEventClasses), "");
}

TEST_F(ServiceModulesTest, ListenersScriptCallsEveryRegisteredName) {
  Node* node = Node::create();
  Node* child = Node::create();
  node->addChild(child);
  // No scene runs these nodes, so the parent is entered by hand to make it and its child active
  // while the script attaches listeners. The onExit below is its counterpart.
  node->onEnter();
  luaconv_push_object(L(), "gx.Node", node);
  lua_setglobal(L(), "node");
  luaconv_push_object(L(), "gx.Node", child);
  lua_setglobal(L(), "child");
  EXPECT_EQ(uncalledAfter("listeners.lua", kListenerClasses, sizeof kListenerClasses / sizeof *kListenerClasses), "");
  node->onExit();
}

TEST_F(ServiceModulesTest, EventAndListenerErrorTexts) {
  // These globals are the receivers and arguments in the cases below, so they must exist before
  // expectErrors runs.
  run("d = gx.EventDispatcher:new() n = gx.Node:create() k = gx.EventListenerKeyboard:new()");
  // Two kinds of refusal appear here. Some functions report invalid arguments; others fall back to
  // the count message even when the count is right, as in "3, was expecting 3" for EventController
  // with arguments of the wrong type. The spaces before the newlines belong to the texts.
  const ErrorCase cases[] = {
      {"gx.EventCustom:new()", "gx.EventCustom:EventCustom has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.EventCustom:new({})", "invalid arguments in function 'lua_gx_EventCustom_constructor'"},
      {"gx.EventFocus:new({}, nil)", "invalid arguments in function 'lua_gx_EventFocus_constructor'"},
      {"gx.EventMouse:new('x')", "invalid arguments in function 'lua_gx_EventMouse_constructor'"},
      {"gx.EventController:new(1, nil, 'x')",
       "gx.EventController:EventController has wrong number of arguments: 3, was expecting 3 \n"},
      {"gx.EventController:new('a', nil, true)",
       "gx.EventController:EventController has wrong number of arguments: 3, was expecting 3 \n"},
      {"gx.EventMouse.getCursorX(nil)", "invalid 'cobj' in function 'lua_gx_EventMouse_getCursorX'"},
      {"d:pauseEventListenersForTarget(n, 1)",
       "invalid arguments in function 'lua_gx_EventDispatcher_pauseEventListenersForTarget'"},
      {"d:pauseEventListenersForTarget(n, true, 1)",
       "gx.EventDispatcher:pauseEventListenersForTarget has wrong number of arguments: 3, was expecting 1 \n"},
      // Nil would reach the dispatcher as a null listener, event or target: refused.
      {"d:addEventListenerWithFixedPriority(nil, 1)",
       "invalid arguments in function 'lua_gx_EventDispatcher_addEventListenerWithFixedPriority'"},
      {"d:addEventListenerWithSceneGraphPriority(nil, n)",
       "invalid arguments in function 'lua_gx_EventDispatcher_addEventListenerWithSceneGraphPriority'"},
      {"d:dispatchEvent(nil)", "invalid arguments in function 'lua_gx_EventDispatcher_dispatchEvent'"},
      {"d:pauseEventListenersForTarget(nil)",
       "invalid arguments in function 'lua_gx_EventDispatcher_pauseEventListenersForTarget'"},
      {"d:resumeEventListenersForTarget(nil, true)",
       "invalid arguments in function 'lua_gx_EventDispatcher_resumeEventListenersForTarget'"},
      {"d:removeEventListenersForTarget(nil)",
       "invalid arguments in function 'lua_gx_EventDispatcher_removeEventListenersForTarget'"},
      {"d:dispatchEvent(n)", "invalid arguments in function 'lua_gx_EventDispatcher_dispatchEvent'"},
      {"d:addCustomEventListener('x')",
       "gx.EventDispatcher:addCustomEventListener has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.EventDispatcher:new(1)", "gx.EventDispatcher:EventDispatcher has wrong number of arguments: 1, was expecting 0 \n"},
      {"k:init(1)", "gx.EventListenerKeyboard:init has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.EventListenerAcceleration:new():init()",
       "gx.EventListenerAcceleration:init has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.EventListenerTouchOneByOne:new():setSwallowTouches('x')",
       "invalid arguments in function 'lua_gx_EventListenerTouchOneByOne_setSwallowTouches'"},
      {"gx.EventListener.isEnabled(d)", "invalid 'cobj' in function 'lua_gx_EventListener_isEnabled'"},
  };
  expectErrors(cases, sizeof cases / sizeof *cases);
  // These names must be absent from the classes altogether, which a failing call alone would not
  // prove.
  run("assert(gx.EventListenerController.new == nil and gx.EventListenerCustom.init == nil)");
}

TEST_F(ServiceModulesTest, AnAccelerationListenerWithoutCallbackDropsItsEvents) {
  run("a = gx.EventListenerAcceleration:new() a:init(function() end)\n"
      "gx.Director:getInstance():getEventDispatcher():addEventListenerWithFixedPriority(a, 1)");
  // This is the dispatcher the script reached through gx.Director, so both sides see the same
  // listener.
  EventDispatcher* dispatcher = directorScope.director->getEventDispatcher();
  ASSERT_TRUE(dispatcher->hasEventListener(kListenerIdAcceleration));
  Acceleration sample;
  EventAcceleration event(sample);
  // The script function is empty and records nothing; what counts is that the dispatch returns
  // normally and the listener can still be removed afterwards.
  dispatcher->dispatchEvent(&event);
  run("gx.Director:getInstance():getEventDispatcher():removeEventListener(a)");
  EXPECT_FALSE(dispatcher->hasEventListener(kListenerIdAcceleration));
}

TEST_F(ServiceModulesTest, HandWrittenCloneReplacesTheGeneratedOne) {
  // The generated function is saved first, because adding the manual bindings replaces the entry
  // it is read from.
  run("generatedClone = gx.EventListenerKeyboard.clone");
  addEventListenerManualBindings(L());
  run("local k = gx.EventListenerKeyboard:create()\n"
      "k:registerScriptHandler(function() end, 1)\n"
      "local copy = k:clone()\n"
      "replaced = gx.EventListenerKeyboard.clone ~= generatedClone and gx.EventListener.clone == generatedClone\n"
      "copied = tolua.type(copy) .. ' ' .. tostring(copy ~= k)\n");
  // Only the keyboard class gets the new clone. The base class still holds the saved function,
  // which also shows that the keyboard class had inherited it.
  EXPECT_EQ(global("replaced"), "true");
  EXPECT_EQ(global("copied"), "gx.EventListenerKeyboard true");
}

TEST_F(ServiceModulesTest, FilesScriptCallsEveryRegisteredName) {
  // Lets the script wait for file work that finishes on another thread. It checks up to 500 times
  // with 10 ms between, about 5 seconds, and returns whether the wanted state was reached. Without
  // a second argument it waits for the path to appear; with false it waits for it to vanish.
  lua_register(L(), "waitFor", [](lua_State* L) -> int {
    const std::string path = luaL_checkstring(L, 1);
    const bool wanted = lua_gettop(L) < 2 || lua_toboolean(L, 2);
    FileUtils* files = FileUtils::getInstance();
    for (int i = 0; i < 500; ++i) {
      // Either a file or a folder counts as present, so waiting for absence needs both checks to
      // fail.
      if ((files->isFileExist(path) || files->isDirectoryExist(path)) == wanted) {
        lua_pushboolean(L, 1);
        return 1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    lua_pushboolean(L, 0);
    return 1;
  });
  EXPECT_EQ(uncalledAfter("files.lua", kFileClass, 1), "");
}

TEST_F(ServiceModulesTest, FileErrorTexts) {
  run("fu = gx.FileUtils:getInstance()");
  // The function scripts call loadFilenameLookup names itself loadFilenameLookupDictionaryFromFile
  // in its errors. Static functions such as getInstance end their count message with a newline and
  // then a space, the reverse of the methods. Calling a method on the class table itself fails on
  // the object, not on the arguments.
  const ErrorCase cases[] = {
      {"fu:addSearchPath(root, 'x')", "invalid arguments in function 'lua_gx_FileUtils_addSearchPath'"},
      {"fu:addSearchPath()", "gx.FileUtils:addSearchPath has wrong number of arguments: 0, was expecting 1 \n"},
      {"fu:loadFilenameLookup()",
       "gx.FileUtils:loadFilenameLookupDictionaryFromFile has wrong number of arguments: 0, was expecting 1 \n"},
      {"fu:loadFilenameLookup({})", "invalid arguments in function 'lua_gx_FileUtils_loadFilenameLookupDictionaryFromFile'"},
      {"fu:removeFile({})", "gx.FileUtils:removeFile has wrong number of arguments: 1, was expecting 1 \n"},
      {"fu:renameFile('a', {}, 'c')", "gx.FileUtils:renameFile has wrong number of arguments: 3, was expecting 3 \n"},
      {"fu:listFilesRecursively(root, nil)", "invalid arguments in function 'lua_gx_FileUtils_listFilesRecursively'"},
      {"fu:listFilesRecursively(root, {})", "invalid arguments in function 'lua_gx_FileUtils_listFilesRecursively'"},
      {"fu:getValueMapFromData('x')", "gx.FileUtils:getValueMapFromData has wrong number of arguments: 1, was expecting 2 \n"},
      {"fu:setSearchPaths('x')", "invalid arguments in function 'lua_gx_FileUtils_setSearchPaths'"},
      {"gx.FileUtils:getInstance(1)", "gx.FileUtils:getInstance has wrong number of arguments: 1, was expecting 0\n "},
      {"gx.FileUtils:isAbsolutePath('/a')", "invalid 'cobj' in function 'lua_gx_FileUtils_isAbsolutePath'"},
  };
  expectErrors(cases, sizeof cases / sizeof *cases);
}

TEST_F(ServiceModulesTest, ValueMapFromDataReadsOnlyTheStringsBytes) {
  // A dictionary cut short: the size given past the end reads nothing more.
  const std::string plist =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><integer>4</integer></dict></plist>";
  // The string's own length limits the first call, so the extra 100 bytes are not read. The XML
  // declaration alone is 21 characters, so 20 bytes stop just before its closing bracket and no
  // entry can come out. A negative size also gives an empty map, for which next returns nil.
  run("local fu = gx.FileUtils:getInstance()\n"
      "local s = '" + plist + "'\n"
      "whole = fu:getValueMapFromData(s, #s + 100).k\n"
      "cut = tostring(next(fu:getValueMapFromData(s, 20)))\n"
      "negative = tostring(next(fu:getValueMapFromData(s, -1)))\n");
  EXPECT_EQ(global("whole"), "4");
  EXPECT_EQ(global("cut"), "nil");
  EXPECT_EQ(global("negative"), "nil");
}

TEST_F(ServiceModulesTest, UserDefaultScriptCallsEveryRegisteredName) {
  // "old" sits in the legacy file and, with another value, in the database.
  UserDefault::getInstance()->setStringForKey("old", "database");
  // The value has to reach the database before the instance is destroyed. The script then opens a
  // new store that finds both the database and the legacy file written below.
  UserDefault::getInstance()->flush();
  UserDefault::destroyInstance();
  std::ofstream(cache.path() + "UserDefault.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot><old>legacy</old><keep>1</keep></userDefaultRoot>\n";
  EXPECT_EQ(uncalledAfter("userdefault.lua", kUserDefaultClass, 1), "");
  std::ifstream legacy(cache.path() + "UserDefault.xml");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(legacy)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("<old>"), std::string::npos);
  EXPECT_NE(text.find("<keep>"), std::string::npos);
  // The legacy value wins over the one in the database. By now its entry has left the old file,
  // while "keep" is still there.
  EXPECT_EQ(UserDefault::getInstance()->getStringForKey("old"), "legacy");
}

TEST_F(ServiceModulesTest, UserDefaultErrorTexts) {
  run("ud = gx.UserDefault:getInstance()");
  // Order matters: the last case destroys the store, after which the ud global is stale. The
  // earlier destroyInstance(1) is refused for its argument, so the store survives until then.
  const ErrorCase cases[] = {
      {"ud:getBoolForKey('k', 'x')", "gx.UserDefault:getBoolForKey has wrong number of arguments: 2, was expecting 1 \n"},
      {"ud:getIntegerForKey({})", "gx.UserDefault:getIntegerForKey has wrong number of arguments: 1, was expecting 1 \n"},
      {"ud:setStringForKey('k', {})", "invalid arguments in function 'lua_gx_UserDefault_setStringForKey'"},
      {"ud:setIntegerForKey('k')", "gx.UserDefault:setIntegerForKey has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.UserDefault:destroyInstance(1)", "gx.UserDefault:destroyInstance has wrong number of arguments: 1, was expecting 0\n "},
      {"gx.UserDefault:flush()", "invalid 'cobj' in function 'lua_gx_UserDefault_flush'"},
      // A value kept past destroyInstance names no store any more.
      {"gx.UserDefault:destroyInstance() ud:flush()", "invalid 'cobj' in function 'lua_gx_UserDefault_flush'"},
  };
  expectErrors(cases, sizeof cases / sizeof *cases);
  // peekInstance does not create a store, so null shows that the failed flush on the stale value
  // did not bring one back.
  EXPECT_EQ(UserDefault::peekInstance(), nullptr);
}

// Adds a material file with one namespace to the service fixture and puts its path into the global
// "file". The keys cover numbers, vectors, a colour, a matrix, a variable and a nested namespace,
// plus a value with two decimal points that is no valid number.
class PropertiesModuleTest : public ServiceModulesTest {
 protected:
  void SetUp() override {
    ServiceModulesTest::SetUp();
    std::string matrix = "1";
    // One leading 1 and fifteen zeros make the 16 numbers of a 4x4 matrix.
    for (int i = 0; i < 15; ++i) matrix += ",0";
    // The stream is a temporary, so the file is closed and complete before a script opens it. The
    // key "long" refers to a variable whose name has 300 characters and which the file never
    // defines.
    std::ofstream(files.path() + "look.material")
        << "scene top\n{\n  ${v} = 5\n  ref = ${v}\n  n = -3.5\n  odd = 3.5.1\n  pair = 1,2\n  v3 = 1,2,3\n"
           "  q = 0,0,1,90\n  c = #FF0000FF\n  flag = true\n  m = " << matrix
        << "\n  long = ${" << std::string(300, 'x') << "}\n  child leaf\n  {\n    x = 1\n  }\n}\n";
    run("file = root .. 'look.material'");
  }
};

TEST_F(PropertiesModuleTest, PropertiesScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("properties.lua", kPropertiesClass, 1), "");
}

TEST_F(PropertiesModuleTest, PropertiesErrorTextsAndLongReferences) {
  // The keys v3, m and c exist in the file with fitting values, so those calls fail because of the
  // plain table given as the output argument, not because of a missing property.
  const ErrorCase cases[] = {
      {"props:getString('n')", "gx.Properties:getString has wrong number of arguments: 1, was expecting 2 \n"},
      {"props:getVec3('v3', {})", "invalid arguments in function 'lua_gx_Properties_getVec3'"},
      {"props:getMat4('m', {})", "invalid arguments in function 'lua_gx_Properties_getMat4'"},
      {"props:getColor('c', {})", "gx.Properties:getColor has wrong number of arguments: 2, was expecting 2 \n"},
      {"props:getNamespace({})", "gx.Properties:getNamespace has wrong number of arguments: 1, was expecting 1 \n"},
      {"gx.Properties:parseColor('#FF0000FF', 1)",
       "gx.Properties:parseColor has wrong number of arguments: 2, was expecting 2"},
      {"gx.Properties:parseVec2('1,2')", "gx.Properties:parseVec2 has wrong number of arguments: 1, was expecting 2\n "},
      {"gx.Properties.getId(nil)", "invalid 'cobj' in function 'lua_gx_Properties_getId'"},
  };
  // The cases above are only text until expectErrors runs them, so creating props here is early
  // enough.
  run("tree = gx.Properties:createNonRefCounted(file) props = tree:getNamespace('top')");
  expectErrors(cases, sizeof cases / sizeof *cases);
  // A 300-character reference is read in full (no cut copy): absent until a variable
  // of that name exists.
  run("local name = '${' .. string.rep('x', 300) .. '}'\n"
      "longValue = props:getString('long', 'absent') .. ' ' .. props:getType('long')\n"
      "props:setVariable(string.rep('x', 300), 'found')\n"
      "longFound = props:getString('long', 'absent') .. ' ' .. props:getString(name, 'absent')\n");
  // The variable is not set yet, so the caller's default comes back and getType answers 0.
  EXPECT_EQ(global("longValue"), "absent 0");
  // Once the variable is set, the value is found through the key "long" and also by passing the
  // ${...} reference itself as the name.
  EXPECT_EQ(global("longFound"), "found found");
}

}  // namespace
}  // namespace gx::test
