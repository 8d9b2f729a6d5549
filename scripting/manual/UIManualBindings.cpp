/*
 * Binds the listeners of widgets, video players and focus changes, the edit box handler, and
 * layout margins and paddings to Lua methods. A listener setter checks self and the argument
 * count, stores the Lua function found at stack index 2 and gives the widget a C++ callback that
 * holds just two ids. When the event fires, the callback looks up the live engine stack, pushes
 * its arguments, calls the function and clears the stack. The register functions at the end put
 * these methods into class tables, so they have to run after the modules that create those tables.
 */
#include "scripting/manual/UIManualBindings.h"

#include <cstdint>

#include "base/EventListenerFocus.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/auto/extension/extension_bindings.h"
#include "scripting/auto/gxui/gxui_bindings.h"
#include "scripting/auto/video/video_bindings.h"
#include "scripting/manual/ManualClassFunctions.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"
#include "ui/LayoutParameter.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/UITextField.h"
#include "ui/VideoPlayer.h"
#include "ui/Widget.h"

namespace gx {

namespace {

// Takes two strings and then two integers, so function, class, actual count and expected count
// must follow in that order. Calling setMargin with two values gives: 'setMargin' function of
// LayoutParameter has wrong number of arguments: 2, was expecting 1.
const char* const kUiManualListenerCount = "'%s' function of %s has wrong number of arguments: %d, was expecting %d\n";

// What a listener keeps: the engine stack's id (never the calling state, which may be a
// coroutine collected by the time the widget fires) and the stored function's id.
struct UiManualHandler {
  // An id rather than a pointer, so a callback that outlives the engine stack finds null instead
  // of a dangling address.
  uint32_t stackId;
  int handler;

  // The engine's live stack, or null when the state has gone or nothing was stored.
  LuaStack* stack() const { return handler ? luaLiveEngineStack(stackId) : nullptr; }
};

// Steps shared by every widget listener setter: self of the class, one argument, the
// function stored (0 for anything else). Raises on a wrong self or count.
template <typename W>
W* uiManualListenerSelf(lua_State* L, const char* luaType, const char* binding, const char* function,
                        const char* className) {
  // The cast checks nothing itself, so luaType has to name the same class as W.
  auto* self = static_cast<W*>(luaSelfOfType(L, luaType));
  // The setters use the returned pointer without testing it. That holds only because both failure
  // branches leave through a Lua error and never reach their return.
  if (!self) {
    luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, binding);
    return nullptr;
  }
  // The count leaves out self: widget:addClickEventListener(f) counts 1, and f sits at stack index
  // 2.
  const int argc = luaArgCount(L);
  if (argc != 1) {
    luaL_error(L, kUiManualListenerCount, function, className, argc, 1);
    return nullptr;
  }
  return self;
}

// Must run after the self and count checks, so a rejected call stores nothing. A value that is no
// function gives handler 0; the widget still receives a callback, but each event then stops at the
// null stack and no Lua code runs.
UiManualHandler uiManualStore(lua_State* L, void* owner) {
  const int handler = toluafix_store_function(L, 2, 0);
  // Recorded under the widget so its death forgets the function.
  ScriptHandlerMgr::getInstance()->addHandlerUnderNewType(owner, handler);
  return UiManualHandler{luaEngineStackId(L), handler};
}

// (sender as "gx.Ref", event as an integer): the common listener shape.
template <typename Event>
auto uiManualSenderEvent(UiManualHandler h) {
  // The handler is captured by value because the setter has returned long before the event fires.
  // The stack is looked up anew for each event, since it may have closed in between.
  return [h](Ref* sender, Event event) {
    LuaStack* stack = h.stack();
    if (!stack) return;
    stack->pushObject(sender, "gx.Ref");
    stack->pushInteger(static_cast<int>(event));
    // The count has to match the pushes above: sender and event make 2.
    stack->callHandler(h.handler, 2);
    // Drops whatever the call left behind, so repeated events do not pile up values on the shared
    // engine stack.
    stack->clearStack();
  };
}

int lua_gx_Widget_addTouchEventListener(lua_State* L) {
  auto* self = uiManualListenerSelf<ui::Widget>(L, "gxui.Widget", "lua_gx_Widget_addTouchEventListener",
                                                "addTouchEventListener", "Widget");
  // The inner call runs first, so the function is stored and recorded before the widget gets a
  // callback that refers to it.
  self->addTouchEventListener(uiManualSenderEvent<ui::Widget::TouchEventType>(uiManualStore(L, self)));
  return 0;
}

int lua_gx_Widget_addClickEventListener(lua_State* L) {
  auto* self = uiManualListenerSelf<ui::Widget>(L, "gxui.Widget", "lua_gx_Widget_addClickEventListener",
                                                "addClickEventListener", "Widget");
  const UiManualHandler h = uiManualStore(L, self);
  // A click carries no event value, so the shared two-argument callback does not fit. Lua gets the
  // sender alone and the count is 1.
  self->addClickEventListener([h](Ref* sender) {
    LuaStack* stack = h.stack();
    if (!stack) return;
    stack->pushObject(sender, "gx.Ref");
    stack->callHandler(h.handler, 1);
    stack->clearStack();
  });
  return 0;
}

// addEventListener of the widgets whose listener is (sender, event).
template <typename W, typename Event>
int uiManualAddEventListener(lua_State* L, const char* luaType, const char* binding, const char* className) {
  // W decides which class's setter is called and Event which enum the callback accepts; both must
  // belong to the class that luaType names. A script receives the plain integer and has to compare
  // it with the values of that widget's own enum.
  auto* self = uiManualListenerSelf<W>(L, luaType, binding, "addEventListener", className);
  self->addEventListener(uiManualSenderEvent<Event>(uiManualStore(L, self)));
  return 0;
}

int lua_gx_CheckBox_addEventListener(lua_State* L) {
  return uiManualAddEventListener<ui::CheckBox, ui::CheckBox::EventType>(
      L, "gxui.CheckBox", "lua_gx_CheckBox_addEventListener", "CheckBox");
}

int lua_gx_Slider_addEventListener(lua_State* L) {
  return uiManualAddEventListener<ui::Slider, ui::Slider::EventType>(L, "gxui.Slider", "lua_gx_Slider_addEventListener",
                                                                      "Slider");
}

int lua_gx_TextField_addEventListener(lua_State* L) {
  return uiManualAddEventListener<ui::TextField, ui::TextField::EventType>(
      L, "gxui.TextField", "lua_gx_TextField_addEventListener", "TextField");
}

int lua_gx_PageView_addEventListener(lua_State* L) {
  return uiManualAddEventListener<ui::PageView, ui::PageView::EventType>(
      L, "gxui.PageView", "lua_gx_PageView_addEventListener", "PageView");
}

int lua_gx_ListView_addEventListener(lua_State* L) {
  return uiManualAddEventListener<ui::ListView, ui::ListView::EventType>(
      L, "gxui.ListView", "lua_gx_ListView_addEventListener", "ListView");
}

int lua_gx_ScrollView_addEventListener(lua_State* L) {
  auto* self = uiManualListenerSelf<ui::ScrollView>(L, "gxui.ScrollView", "lua_gx_ScrollView_addEventListener",
                                                    "addEventListener", "ScrollView");
  // Through the virtual setter, so a derived view's own handling of it is kept.
  const ui::ScrollView::ScrollViewCallback callback =
      uiManualSenderEvent<ui::ScrollView::EventType>(uiManualStore(L, self));
  // The lambda has already been turned into the named callback type, so the overload is chosen by
  // that exact type and not by whatever a bare lambda could convert to.
  self->addEventListener(callback);
  return 0;
}

int lua_gx_ListView_addScrollViewEventListener(lua_State* L) {
  auto* self = uiManualListenerSelf<ui::ListView>(L, "gxui.ListView", "lua_gx_ListView_addScrollViewEventListener",
                                                  "addScrollViewEventListener", "ListView");
  // A list view takes two separate listeners. This one gets scroll events numbered by
  // ScrollView::EventType, while addEventListener gets ListView::EventType, so the same integer
  // can mean different things in the two Lua functions. Each setter stores a function of its own.
  self->addScrollViewEventListener(uiManualSenderEvent<ui::ScrollView::EventType>(uiManualStore(L, self)));
  return 0;
}

int lua_gx_RadioButton_addEventListener(lua_State* L) {
  auto* self = uiManualListenerSelf<ui::RadioButton>(L, "gxui.RadioButton", "lua_gx_RadioButton_addEventListener",
                                                     "addEventListener", "RadioButton");
  const UiManualHandler h = uiManualStore(L, self);
  // Differs from the shared callback in the type name given to Lua: the sender goes in as
  // gxui.RadioButton, not as gx.Ref.
  self->addEventListener([h](ui::RadioButton* button, ui::RadioButton::EventType event) {
    LuaStack* stack = h.stack();
    if (!stack) return;
    stack->pushObject(button, "gxui.RadioButton");
    stack->pushInteger(static_cast<int>(event));
    stack->callHandler(h.handler, 2);
    stack->clearStack();
  });
  return 0;
}

int lua_gx_RadioButtonGroup_addEventListener(lua_State* L) {
  auto* self = uiManualListenerSelf<ui::RadioButtonGroup>(
      L, "gxui.RadioButtonGroup", "lua_gx_RadioButtonGroup_addEventListener", "addEventListener", "RadioButtonGroup");
  const UiManualHandler h = uiManualStore(L, self);
  // Lua receives button, index and event in push order, so the count is 3. The index is passed on
  // as the group reports it, with no shift to Lua's counting from 1: index 0 arrives as 0.
  self->addEventListener([h](ui::RadioButton* button, int index, ui::RadioButtonGroup::EventType event) {
    LuaStack* stack = h.stack();
    if (!stack) return;
    stack->pushObject(button, "gxui.RadioButton");
    stack->pushInteger(index);
    stack->pushInteger(static_cast<int>(event));
    stack->callHandler(h.handler, 3);
    stack->clearStack();
  });
  return 0;
}

// ---- margins and paddings ----

float uiManualField(lua_State* L, int index, const char* name) {
  // A missing or non-numeric field counts as 0, while a numeric string is converted because
  // lua_isnumber accepts it. For a table with left = 5 and top = "7" the four reads give 5, 7, 0
  // and 0.
  lua_getfield(L, index, name);
  const float value = lua_isnumber(L, -1) ? static_cast<float>(lua_tonumber(L, -1)) : 0.0f;
  // Leaves the stack as it was found. The four reads for one margin are constructor arguments,
  // which C++ may evaluate in any order, so none may shift the stack for the next.
  lua_pop(L, 1);
  return value;
}

// Leaves exactly one new table on top of the stack, which is why a getter can return 1 right after
// it. Each number is pushed above the table, so the table is at -2 when lua_setfield stores the
// value and pops it.
void uiManualPushBox(lua_State* L, float left, float top, float right, float bottom) {
  lua_createtable(L, 0, 4);
  lua_pushnumber(L, left);
  lua_setfield(L, -2, "left");
  lua_pushnumber(L, top);
  lua_setfield(L, -2, "top");
  lua_pushnumber(L, right);
  lua_setfield(L, -2, "right");
  lua_pushnumber(L, bottom);
  lua_setfield(L, -2, "bottom");
}

int lua_gx_LayoutParameter_setMargin(lua_State* L) {
  auto* self = static_cast<ui::LayoutParameter*>(luaSelfOfType(L, "gxui.LayoutParameter"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_gx_LayoutParameter_setMargin");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaL_error(L, kUiManualListenerCount, "setMargin", "LayoutParameter", argc, 1);
  if (!lua_istable(L, 2)) {
    return luaRaiseBadArguments(L, "lua_gx_LayoutParameter_setMargin", "gxui.LayoutParameter:setMargin", "table");
  }
  // All four sides are replaced together: a side missing from the table becomes 0 and does not
  // keep its old value. With only left = 10 given, the margin becomes 10, 0, 0, 0.
  self->setMargin(ui::Margin(uiManualField(L, 2, "left"), uiManualField(L, 2, "top"), uiManualField(L, 2, "right"),
                             uiManualField(L, 2, "bottom")));
  return 0;
}

int lua_gx_LayoutParameter_getMargin(lua_State* L) {
  auto* self = static_cast<ui::LayoutParameter*>(luaSelfOfType(L, "gxui.LayoutParameter"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_gx_LayoutParameter_getMargin");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaL_error(L, kUiManualListenerCount, "getMargin", "LayoutParameter", argc, 0);
  const ui::Margin& m = self->getMargin();
  // The script gets a snapshot. Changing a field of the table does not move the layout until the
  // table is passed to setMargin.
  uiManualPushBox(L, m.left, m.top, m.right, m.bottom);
  return 1;
}

int lua_gx_ui_EditBox_getPadding(lua_State* L) {
  auto* self = static_cast<ui::EditBox*>(luaSelfOfType(L, "gxui.EditBox"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getPadding");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, "gxui.EditBox:getPadding", argc, 0);
  const ui::EditBox::Padding& p = self->getPadding();
  uiManualPushBox(L, p.left, p.top, p.right, p.bottom);
  return 1;
}

// ---- the edit box's script handler ----

// Two blanks before "has", as scripts have always seen it.
const char* const kUiManualEditBoxCount =
    "%s function of EditBox  has wrong number of arguments: %d, was expecting %d\n";

int tolua_gx_EditBox_registerScriptEditBoxHandler(lua_State* L) {
  auto* self = static_cast<ui::EditBox*>(luaSelfOfType(L, "gxui.EditBox"));
  if (!self)
    return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_EditBox_registerScriptEditBoxHandler");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kUiManualEditBoxCount, "gxui.EditBox:registerScriptEditBoxHandler", argc, 1);
  // The edit box gets the bare function id: no stack id goes with it, and nothing is recorded with
  // ScriptHandlerMgr here, unlike the widget listeners. Removal therefore goes through the edit
  // box as well.
  self->registerScriptEditBoxHandler(toluafix_store_function(L, 2, 0));
  return 0;
}

int tolua_gx_EditBox_unregisterScriptEditBoxHandler(lua_State* L) {
  auto* self = static_cast<ui::EditBox*>(luaSelfOfType(L, "gxui.EditBox"));
  if (!self)
    return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_EditBox_unregisterScriptEditBoxHandler");
  const int argc = luaArgCount(L);
  if (argc != 0)
    return luaRaiseCount(L, kUiManualEditBoxCount, "gxui.EditBox:unregisterScriptEditBoxHandler", argc, 0);
  self->unregisterScriptEditBoxHandler();
  return 0;
}

// ---- the video player ----

int lua_gx_experimental_video_VideoPlayer_addEventListener(lua_State* L) {
  using experimental::ui::VideoPlayer;
  // These checks are written out because the shared helper would raise differently worded
  // messages. The order is the same: nothing is stored until both have passed.
  auto* self = static_cast<VideoPlayer*>(luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!self)
    return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_addEventListener");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat3, "gxexp.VideoPlayer:addEventListener", argc, 1);
  // Recorded under the player like the widget listeners, so a replaced function and
  // what it holds go with the player rather than living for the process.
  self->addEventListener(uiManualSenderEvent<VideoPlayer::VideoEvent>(uiManualStore(L, self)));
  return 0;
}

// ---- the focus listener ----

const int kUiManualFocusType = static_cast<int>(ScriptHandlerMgr::HandlerType::FOCUS_CHANGED);

void uiManualSetFocusCallback(EventListenerFocus* listener, UiManualHandler h) {
  // Assigning replaces the earlier callback, so after a second registration focus changes reach
  // only the newest function.
  listener->onFocusChanged = [h](ui::Widget* lost, ui::Widget* gained) {
    LuaStack* stack = h.stack();
    if (!stack) return;
    // Either widget may be null. A nil takes its place so the positions stay fixed: with nothing
    // losing focus, the function is called with nil and the gained widget.
    if (lost) stack->pushObject(lost, "gxui.Widget"); else stack->pushNil();
    if (gained) stack->pushObject(gained, "gxui.Widget"); else stack->pushNil();
    stack->callHandler(h.handler, 2);
    stack->clearStack();
  };
}

// Called on the class and not on an object, so no self is read or checked.
int tolua_gx_EventListenerFocus_create(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.EventListenerFocus:create", argc, 0);
  EventListenerFocus* listener = EventListenerFocus::create();
  if (!listener) return 0;
  luaconv_push_object(L, "gx.EventListenerFocus", listener);
  return 1;
}

int tolua_gx_EventListenerFocus_registerScriptHandler(lua_State* L) {
  auto* self = static_cast<EventListenerFocus*>(luaSelfOfType(L, "gx.EventListenerFocus"));
  if (!self)
    return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_EventListenerFocus_registerScriptHandler");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.EventListenerFocus:registerScriptHandler", argc, 1);
  const int handler = toluafix_store_function(L, 2, 0);
  // The manager and the callback get the same id and must stay in step: clone finds the handler
  // through the manager by listener and type, while a focus change uses the id held in the
  // callback.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(self, handler, kUiManualFocusType);
  uiManualSetFocusCallback(self, UiManualHandler{luaEngineStackId(L), handler});
  return 0;
}

int tolua_gx_EventListenerFocus_clone(lua_State* L) {
  auto* self = static_cast<EventListenerFocus*>(luaSelfOfType(L, "gx.EventListenerFocus"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_EventListenerFocus_clone");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.EventListenerFocus:clone", argc, 0);
  // The copy is a fresh listener, and only the script handler is carried over. The source's
  // callback cannot be reused, because it holds the source's handler id.
  EventListenerFocus* copy = EventListenerFocus::create();
  if (!copy) return 0;
  ScriptHandlerMgr* handlers = ScriptHandlerMgr::getInstance();
  const int handler = handlers->findHandler(self, kUiManualFocusType);
  const uint32_t stackId = luaEngineStackId(L);
  // Duplicating needs a running engine, so the current instance is used only while the stack
  // behind L is live. Otherwise the copy is still returned, but without a callback.
  LuaEngine* engine = luaLiveEngineStack(stackId) ? LuaEngine::currentInstance() : nullptr;
  if (handler != 0 && engine) {
    // The copy owns a handler of its own, so it keeps calling after the source dies.
    const int copied = engine->duplicateScriptHandler(handler);
    handlers->registerScriptHandler(copy, copied, kUiManualFocusType);
    // If the source holds handler 7 and the duplicate is 12, the copy is registered with 12 and
    // calls 12, while 7 stays with the source.
    uiManualSetFocusCallback(copy, UiManualHandler{stackId, copied});
  }
  luaconv_push_object(L, "gx.EventListenerFocus", copy);
  return 1;
}

}  // namespace

// Classes that share the name addEventListener still get an entry each, because the callback
// arguments and the event enum differ from class to class.
int register_ui_manual(lua_State* L) {
  if (!L) return 0;
  const LuaManualFunction widget[] = {
      {"addTouchEventListener", luaGuarded<lua_gx_Widget_addTouchEventListener>},
      {"addClickEventListener", luaGuarded<lua_gx_Widget_addClickEventListener>}};
  const LuaManualFunction checkBox[] = {{"addEventListener", luaGuarded<lua_gx_CheckBox_addEventListener>}};
  const LuaManualFunction radio[] = {{"addEventListener", luaGuarded<lua_gx_RadioButton_addEventListener>}};
  const LuaManualFunction group[] = {{"addEventListener", luaGuarded<lua_gx_RadioButtonGroup_addEventListener>}};
  const LuaManualFunction slider[] = {{"addEventListener", luaGuarded<lua_gx_Slider_addEventListener>}};
  const LuaManualFunction field[] = {{"addEventListener", luaGuarded<lua_gx_TextField_addEventListener>}};
  const LuaManualFunction pages[] = {{"addEventListener", luaGuarded<lua_gx_PageView_addEventListener>}};
  const LuaManualFunction scroll[] = {{"addEventListener", luaGuarded<lua_gx_ScrollView_addEventListener>}};
  const LuaManualFunction list[] = {
      {"addEventListener", luaGuarded<lua_gx_ListView_addEventListener>},
      {"addScrollViewEventListener", luaGuarded<lua_gx_ListView_addScrollViewEventListener>}};
  const LuaManualFunction parameter[] = {{"setMargin", luaGuarded<lua_gx_LayoutParameter_setMargin>},
                                         {"getMargin", luaGuarded<lua_gx_LayoutParameter_getMargin>}};
  const LuaManualFunction editBox[] = {
      {"registerScriptEditBoxHandler", luaGuarded<tolua_gx_EditBox_registerScriptEditBoxHandler>},
      {"unregisterScriptEditBoxHandler", luaGuarded<tolua_gx_EditBox_unregisterScriptEditBoxHandler>},
      {"getPadding", luaGuarded<lua_gx_ui_EditBox_getPadding>}};
  luaAddClassFunctions(L, "gxui.Widget", widget);
  luaAddClassFunctions(L, "gxui.CheckBox", checkBox);
  luaAddClassFunctions(L, "gxui.RadioButton", radio);
  luaAddClassFunctions(L, "gxui.RadioButtonGroup", group);
  luaAddClassFunctions(L, "gxui.Slider", slider);
  luaAddClassFunctions(L, "gxui.TextField", field);
  luaAddClassFunctions(L, "gxui.PageView", pages);
  luaAddClassFunctions(L, "gxui.ScrollView", scroll);
  luaAddClassFunctions(L, "gxui.ListView", list);
  luaAddClassFunctions(L, "gxui.LayoutParameter", parameter);
  luaAddClassFunctions(L, "gxui.EditBox", editBox);
  return 0;
}

int register_video_manual(lua_State* L) {
  if (!L) return 0;
  const LuaManualFunction video[] = {
      {"addEventListener", luaGuarded<lua_gx_experimental_video_VideoPlayer_addEventListener>}};
  luaAddClassFunctions(L, "gxexp.VideoPlayer", video);
  return 0;
}

void register_focus_listener_manual(lua_State* L) {
  if (!L) return;
  const LuaManualFunction focus[] = {
      {"create", luaGuarded<tolua_gx_EventListenerFocus_create>},
      {"registerScriptHandler", luaGuarded<tolua_gx_EventListenerFocus_registerScriptHandler>},
      {"clone", luaGuarded<tolua_gx_EventListenerFocus_clone>}};
  luaAddClassFunctions(L, "gx.EventListenerFocus", focus);
}

int register_ui_modules(lua_State* L) {
  if (!L) return 1;
  lua_getglobal(L, "_G");
  const bool hasGlobals = lua_istable(L, -1);
  lua_pop(L, 1);
  // The probed value is already popped, so the stack is unchanged on this path too. The result is
  // 1 whether or not anything was registered, so a caller cannot tell the cases apart by it.
  if (!hasGlobals) return 1;
  // Each generated module comes before its hand-written part. Classes that do not exist yet are
  // skipped, so swapping a pair would lose those methods without an error.
  register_ui_module(L);
  register_ui_manual(L);
  register_video_module(L);
  register_video_manual(L);
  register_focus_listener_manual(L);
  return 1;
}

int register_extension_modules(lua_State* L) {
  if (!L) return 1;
  lua_getglobal(L, "_G");
  const bool hasGlobals = lua_istable(L, -1);
  lua_pop(L, 1);
  // The extension module has no hand-written step to follow it, so the global table test guards
  // this single call.
  if (hasGlobals) register_extension_module(L);
  return 1;
}

}  // namespace gx
