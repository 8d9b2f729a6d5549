// The hand-written widget, focus-listener and video-player bindings: Lua functions as
// listeners, where their ids are kept and when they are forgotten, and the error texts.
#include <string>
#include <utility>
#include <vector>

#include "UIModuleFixture.h"
#include "base/EventListenerFocus.h"
#include "base/ScriptEngineManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "ui/EditBox.h"
#include "ui/EditBoxImpl.h"
#include "ui/RadioButton.h"
#include "ui/VideoPlayer.h"

namespace gx::test {
namespace {

using UIManualBindingsTest = UIModuleTest;

// Sets Lua functions as listeners on widgets, video players and focus listeners, fires the events
// from C++ or from the script, and checks what arrives. Handler ids are kept by ScriptHandlerMgr
// under the address of the object they belong to, and this helper reads their types in stored
// order; an object without entries gives an empty list. Several tests clear the autorelease pool
// by hand to make objects die at a known moment, so what must survive is retained first. The
// remaining tests cover the order in which the modules are registered and the exact error texts.
std::vector<int> uiManualTypesOf(void* object) {
  std::vector<int> types;
  if (const auto* entries = ScriptHandlerMgr::getInstance()->entriesOf(object))
    for (const auto& e : *entries) types.push_back(e.type);
  return types;
}

const char* const kVideoClasses[] = {"VideoPlayer"};

TEST_F(UIManualBindingsTest, VideoPlayerScriptCallsEveryRegisteredName) {
  // The last argument names the module table that holds the class, and the 1 is the length of the
  // array.
  EXPECT_EQ(uncalledAfter("gxexp_video_player.lua", kVideoClasses, 1, "gxexp"), "");
}

// Each listener set records its own id under the widget; the widget's death forgets both.
TEST_F(UIManualBindingsTest, ListenerIdsLiveAsLongAsTheirWidget) {
  // The widget gets two touch listeners, to show that the second is stored beside the first and
  // does not replace its entry.
  run("w = gxui.Widget:create() w:addTouchEventListener(function() end) w:addTouchEventListener(function() end)\n"
      "v = gxexp.VideoPlayer:create() v:addEventListener(function() end)");
  auto* widget = objectGlobal<ui::Widget>("w");
  auto* video = objectGlobal<experimental::ui::VideoPlayer>("v");
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(uiManualTypesOf(widget), (std::vector<int>{10000, 10001}));
  // Numbering starts again at 10000 for the video player although the widget has already used
  // 10000 and 10001, so it runs per object.
  EXPECT_EQ(uiManualTypesOf(video), (std::vector<int>{10000}));
  // The pool holds the only references, so both objects die here even though the globals w and v
  // still name them.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // The dead objects' addresses serve only as lookup keys; the pointers must not be dereferenced
  // any more.
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->entriesOf(widget), nullptr);
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->entriesOf(video), nullptr);
}

TEST_F(UIManualBindingsTest, ListenersReceiveTheirArguments) {
  // Button b was added second, so its index arrives as 1, counted from 0. The player sends kinds 0
  // to 3, which makes four entries. After addEventListener(5) another event still leaves four, so
  // the earlier function is no longer called either.
  run("got = {}\n"
      "group = gxui.RadioButtonGroup:create() a = gxui.RadioButton:create() b = gxui.RadioButton:create()\n"
      "group:addRadioButton(a) group:addRadioButton(b)\n"
      "group:addEventListener(function(button, index, kind) got.group = {tolua.type(button), button == b, index, kind} end)\n"
      "group:setSelectedButton(b)\n"
      "assert(got.group[1] == 'gxui.RadioButton' and got.group[2] and got.group[3] == 1 and got.group[4] == 0)\n"
      "video = gxexp.VideoPlayer:create() kinds = {}\n"
      "video:addEventListener(function(sender, kind) assert(sender == video) kinds[#kinds + 1] = kind end)\n"
      "for k = 0, 3 do video:onPlayEvent(k) end\n"
      "assert(table.concat(kinds, ',') == '0,1,2,3')\n"
      // A value that is no function stores nothing and calls nothing.
      "video:addEventListener(5) video:onPlayEvent(0) assert(#kinds == 4)");
}

// The list's own events and its scroll events reach separate functions.
TEST_F(UIManualBindingsTest, ListViewSeparatesListAndScrollEvents) {
  // Four items of height 16 make 64 units of content in a list 16 high, so jumpToBottom has
  // somewhere to go. The layout is forced before the listeners are set, which keeps its events out
  // of the counts. Selecting index 1 must give one list event and no scroll event, and the jump
  // must give scroll events without adding to the list's.
  run("list = gxui.ListView:create() list:setContentSize({width = 16, height = 16})\n"
      "for i = 1, 4 do local w = gxui.Widget:create() w:ignoreContentAdaptWithSize(false)\n"
      "  w:setContentSize({width = 16, height = 16}) list:pushBackCustomItem(w) end\n"
      "list:forceDoLayout() listEvents, scrollEvents = {}, {}\n"
      "list:addEventListener(function(sender, kind) assert(sender == list) listEvents[#listEvents + 1] = kind end)\n"
      "list:addScrollViewEventListener(function(sender, kind) assert(sender == list) scrollEvents[#scrollEvents + 1] = kind end)\n"
      "list:setCurSelectedIndex(1)\n"
      "assert(#listEvents == 1 and listEvents[1] == 1 and #scrollEvents == 0)\n"
      "list:jumpToBottom()\n"
      "assert(#scrollEvents > 0 and #listEvents == 1)");
}

// A scroll view whose scroll listener takes it out of its parent, the parent holding
// the last reference: the drag goes on without reaching the freed view, and no
// further event comes from it.
TEST_F(UIManualBindingsTest, ScrollViewTakingItselfOutDuringADrag) {
  // The content is 64 high in a view of 16, so there is room to scroll. The drag goes from y 8
  // through 11 to 14, and the frames after it would let further scrolling report events; fired
  // staying at 1 shows that none came. The second argument of assert prints the real count on
  // failure.
  run("holder = gx.Node:create() scene:addChild(holder)\n"
      "sv = gxui.ScrollView:create() sv:setClippingEnabled(false) sv:setContentSize({width = 16, height = 16})\n"
      "sv:setInnerContainerSize({width = 16, height = 64}) holder:addChild(sv)\n"
      "fired = 0 sv:addEventListener(function(s) fired = fired + 1 s:removeFromParent() end)\n"
      "frame()\n"
      "touch(0, 8, 8) touch(1, 8, 11) touch(1, 8, 14) touch(2, 8, 14) frame() frame()\n"
      "assert(fired == 1, fired) assert(holder:getChildrenCount() == 0)");
}

// The edit box keeps its id and sends its events by name.
TEST_F(UIManualBindingsTest, EditBoxEventsReachTheFunction) {
  run("box = gxui.EditBox:create({width = 20, height = 10}, '') names = {}\n"
      "box:registerScriptEditBoxHandler(function(name, sender) assert(sender == box) names[#names + 1] = name end)");
  auto* box = objectGlobal<ui::EditBox>("box");
  ASSERT_NE(box, nullptr);
  // The cast is valid only for an implementation derived from EditBoxImplCommon. It lets the test
  // raise the editing events directly, without a real input field or keyboard.
  auto* impl = static_cast<ui::EditBoxImplCommon*>(box->getImpl());
  ASSERT_NE(impl, nullptr);
  impl->editBoxEditingDidBegin();
  impl->editBoxEditingChanged("a");
  impl->editBoxEditingDidEnd("a");
  // Three calls produce four names, because the end of editing sends both "ended" and "return".
  run("assert(table.concat(names, ',') == 'began,changed,ended,return', table.concat(names, ','))");
}

// A clone owns a copy of the function, so it keeps calling after its source is gone.
TEST_F(UIManualBindingsTest, ClonedFocusListenerOutlivesItsSource) {
  run("source = gx.EventListenerFocus:create()\n"
      "source:registerScriptHandler(function(lost, gained) got = {lost == nil, tolua.type(gained)} end)\n"
      "copy = source:clone() w = gxui.Widget:create()");
  auto* copy = objectGlobal<EventListenerFocus>("copy");
  auto* widget = objectGlobal<ui::Widget>("w");
  ASSERT_NE(copy, nullptr);
  // Both objects are otherwise held only by the pool. Without these references, clearing it would
  // destroy the copy and the widget along with the source.
  copy->retain();
  widget->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();  // the source dies
  ASSERT_TRUE(copy->onFocusChanged);
  // No widget loses the focus here, and the null pointer has to arrive in Lua as nil.
  copy->onFocusChanged(nullptr, widget);
  run("assert(got[1] == true and got[2] == 'gxui.Widget')");
  // These balance the two retains above and drop the last references.
  widget->release();
  copy->release();
}

// A widget that fires after the Lua state went calls nothing.
TEST_F(UIManualBindingsTest, ListenerFiringAfterItsStateWentCallsNothing) {
  run("w = gxui.Widget:create() w:addClickEventListener(function() error('called') end)\n"
      "v = gxexp.VideoPlayer:create() v:addEventListener(function() error('called') end)");
  auto* video = objectGlobal<experimental::ui::VideoPlayer>("v");
  // The player has to outlive the state its listener was registered in, so it needs a reference of
  // its own.
  video->retain();
  ScriptEngineManager::destroyInstance();
  // The fixture's engine is replaced, so a new state exists when the event fires. The listener
  // still carries an id from the old one, which must not be looked up in the new state.
  engine = LuaEngine::getInstance();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  video->onPlayEvent(0);
  video->release();
}

// The generated module run again keeps its types and type names and puts its own
// entries back; the UI step puts the hand-written ones back over them.
TEST_F(UIManualBindingsTest, RunningTheModulesAgain) {
  // The return value tells which binding is installed: the hand-written addEventListener returns
  // nothing, the generated one returns the check box itself.
  run("check = gxui.CheckBox:create() f = function() end\n"
      "assert(check:addEventListener(f) == nil and gxui.Widget.addTouchEventListener ~= nil)\n"
      "meta = getmetatable(check)");
  // This runs the generated module alone, so its addEventListener replaces the hand-written one
  // until the full registration below.
  EXPECT_EQ(register_ui_module(L()), 1);
  // An equal metatable means that the type was kept and not created anew, so objects pushed
  // earlier still match it.
  run("assert(check:addEventListener(f) == check and getmetatable(gxui.CheckBox:create()) == meta)\n"
      "assert(tolua.type(gxui.RichText:create()) == 'gxui.RichText')");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::RadioButton)), "gxui.RadioButton");
  EXPECT_EQ(register_ui_modules(L()), 1);
  run("assert(check:addEventListener(f) == nil and getmetatable(gxexp.VideoPlayer:create()) ~= nil)");
}

TEST_F(UIManualBindingsTest, ErrorTexts) {
  // The objects are globals because the rows below use them in separate chunks. The node is there
  // as a self of the wrong class.
  run("w = gxui.Widget:create() p = gxui.LayoutParameter:create() box = gxui.EditBox:create({width = 4, height = 4}, '')\n"
      "video = gxexp.VideoPlayer:create() focus = gx.EventListenerFocus:create() node = gx.Node:create()");
  // The wording, the doubled space after EditBox and the order of space and line break differ
  // between bindings. They are part of the expected text and must not be made uniform.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"w:addTouchEventListener()",
       "'addTouchEventListener' function of Widget has wrong number of arguments: 0, was expecting 1\n"},
      {"gxui.Widget.addClickEventListener(node, print)",
       "invalid 'self' in function 'lua_gx_Widget_addClickEventListener'\n"},
      {"p:setMargin()", "'setMargin' function of LayoutParameter has wrong number of arguments: 0, was expecting 1\n"},
      {"p:getMargin(1)", "'getMargin' function of LayoutParameter has wrong number of arguments: 1, was expecting 0\n"},
      {"box:registerScriptEditBoxHandler()",
       "gxui.EditBox:registerScriptEditBoxHandler function of EditBox  has wrong number of arguments: 0, was expecting 1\n"},
      {"box:getPadding(1)", "gxui.EditBox:getPadding has wrong number of arguments: 1, was expecting 0 \n"},
      {"video:addEventListener()", "gxexp.VideoPlayer:addEventListener has wrong number of arguments: 0, was expecting 1\n "},
      {"gxexp.VideoPlayer.addEventListener(node, print)",
       "invalid 'cobj' in function 'lua_gx_experimental_video_VideoPlayer_addEventListener'"},
      {"focus:clone(1)", "gx.EventListenerFocus:clone has wrong number of arguments: 1, was expecting 0\n"},
      {"video:seekTo({})", "invalid arguments in function 'lua_gx_experimental_video_VideoPlayer_seekTo'"},
      {"video:onPlayEvent()", "gxexp.VideoPlayer:onPlayEvent has wrong number of arguments: 0, was expecting 1 \n"},
  };
  for (const auto& c : cases) {
    const std::string error = runError(c.first);
    EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
  }
  // A numeric string is accepted where a number is wanted, unlike the table in the rows above, and
  // both setters return the player so that calls can be chained.
  run("assert(video:seekTo('2') == video and video:setTouchEnabled(true) == video)");
}

}  // namespace
}  // namespace gx::test
