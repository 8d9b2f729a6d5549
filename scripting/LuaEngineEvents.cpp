// How engine events become Lua handler calls: script event kinds 0-9 and the
// typed handler events that do not involve input devices.
#include <cstring>

#include "base/Ref.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"

namespace gx {

namespace {

int findHandler(void* object, ScriptHandlerMgr::HandlerType type) {
  ScriptHandlerMgr* handlers = ScriptHandlerMgr::getInstance();
  return handlers ? handlers->findHandler(object, type) : 0;
}

// This overload takes the handler type as a plain number, for callers that receive it as an int or
// compute it. Both overloads answer 0 when there is no manager, and the callers take 0 to mean
// that no handler is set.
int findHandler(void* object, int type) {
  ScriptHandlerMgr* handlers = ScriptHandlerMgr::getInstance();
  return handlers ? handlers->findHandler(object, type) : 0;
}

// Copies a fixed 64-byte text field up to its zero byte (or its end).
std::string fixedText(const char (&field)[64]) { return std::string(field, strnlen(field, sizeof field)); }

}  // namespace

// The kind alone decides which record type the untyped data pointer is cast to, so kind and data
// must belong together. A result of 0 is ambiguous: it can come from a handler, but also stands
// for a null event, an unknown kind, an incomplete record or an object without a handler.
int LuaEngine::dispatchScriptEvent(ScriptEvent* event) {
  if (!event) return 0;
  switch (event->kind) {
    case ScriptEventKind::Node: return handleNodeEvent(event->data);
    case ScriptEventKind::MenuItem: return handleMenuItemEvent(event->data);
    case ScriptEventKind::CallFunc: return handleCallFuncEvent(event->data);
    case ScriptEventKind::Schedule: return handleScheduleEvent(event->data);
    case ScriptEventKind::Touch: return handleTouchEvent(event->data);
    case ScriptEventKind::Touches: return handleTouchesEvent(event->data);
    case ScriptEventKind::Keypad: return handleKeypadEvent(event->data);
    case ScriptEventKind::Accelerometer: return handleAccelerometerEvent(event->data);
    case ScriptEventKind::Control: return handleControlEvent(event->data);
    case ScriptEventKind::Common: return handleCommonEvent(event->data);
    default: return 0;
  }
}

int LuaEngine::handleNodeEvent(void* data) {
  auto* record = static_cast<NodeScriptEventData*>(data);
  if (!record || !record->node || !record->actionCode) return 0;
  const int handler = findHandler(record->node, ScriptHandlerMgr::HandlerType::NODE_EVENT);
  if (!handler) return 0;
  static const char* const kNames[] = {"enter", "exit", "enterTransitionFinish", "exitTransitionStart", "cleanup"};
  const int code = *record->actionCode;
  // The code indexes kNames, so it is checked against the table's bounds before anything is
  // pushed. Code 4 sends "cleanup"; code 5 returns 0 with the Lua stack untouched. A new name
  // needs this limit raised with it.
  if (code < 0 || code > 4) return 0;
  stack_->pushString(kNames[code]);
  const int result = stack_->callHandler(handler, 1);
  stack_->clearStack();
  return result;
}

int LuaEngine::handleMenuItemEvent(void* data) {
  auto* record = static_cast<MenuItemScriptEventData*>(data);
  if (!record || !record->item) return 0;
  const int handler = findHandler(record->item, ScriptHandlerMgr::HandlerType::MENU_ITEM_TAP);
  if (!handler) return 0;
  // Push order is argument order: the script function receives the tag first and the item second.
  // The count given to callHandler has to match the number of pushes.
  stack_->pushInteger(record->tag);
  stack_->pushObject(record->item, "gx.MenuItem");
  const int result = stack_->callHandler(handler, 2);
  stack_->clearStack();
  return result;
}

int LuaEngine::handleCallFuncEvent(void* data) {
  auto* record = static_cast<CallFuncScriptEventData*>(data);
  if (!record || !record->action) return 0;
  const int handler = findHandler(record->action, ScriptHandlerMgr::HandlerType::CALL_FUNC);
  if (!handler) return 0;
  int count = 0;
  // The target is optional. Without one the handler is called with no arguments at all, rather
  // than with a nil, so count follows what was really pushed.
  if (record->target) {
    stack_->pushObject(record->target, "gx.Node");
    count = 1;
  }
  const int result = stack_->callHandler(handler, count);
  stack_->clearStack();
  return result;
}

int LuaEngine::handleScheduleEvent(void* data) {
  auto* record = static_cast<ScheduleScriptEventData*>(data);
  if (!record) return 0;
  // The record carries the handler id itself, so unlike the node and menu events this needs no
  // lookup by object.
  return callHandlerWithFloat(record->handlerId, record->elapsed);
}

int LuaEngine::handleKeypadEvent(void* data) {
  auto* record = static_cast<KeypadScriptEventData*>(data);
  if (!record || !record->layer) return 0;
  const int handler = findHandler(record->layer, ScriptHandlerMgr::HandlerType::LAYER_KEYPAD);
  if (!handler) return 0;
  // Only the back and menu keys have names scripts know; other keys call nothing.
  const char* name = nullptr;
  if (record->keyCode == 6) name = "backClicked";
  if (record->keyCode == 18) name = "menuClicked";
  // Leaving before the push keeps the Lua stack as it was for keys without a name.
  if (!name) return 0;
  stack_->pushString(name);
  const int result = stack_->callHandler(handler, 1);
  stack_->clearStack();
  return result;
}

int LuaEngine::handleControlEvent(void* data) {
  auto* record = static_cast<ControlScriptEventData*>(data);
  if (!record || !record->control || !record->eventMask) return 0;
  // The mask is copied once, so a handler that changes the caller's value cannot alter which of
  // the remaining bits are visited.
  const int mask = *record->eventMask;
  int result = 0;
  // Each set bit from 0 to 8 has its own handler type, counted up from CONTROL_EVENT_0. A mask of
  // 5 has bits 0 and 2 set, so the handlers for CONTROL_EVENT_0 and the type two above it are
  // called, in that order. Bits above 8 are ignored, and a bit without a handler does not stop the
  // loop.
  for (int bit = 0; bit <= 8; ++bit) {
    if (!(mask & (1 << bit))) continue;
    const int handler = findHandler(record->control, static_cast<int>(ScriptHandlerMgr::HandlerType::CONTROL_EVENT_0) + bit);
    if (!handler) continue;
    stack_->pushObject(record->control, "gx.Ref");
    // The handler gets the whole mask, not the single bit that selected it: with a mask of 5 both
    // handlers see 5.
    stack_->pushInteger(mask);
    // Each call overwrites the result, so the caller sees that of the last handler called, or 0 if
    // none was.
    result = stack_->callHandler(handler, 2);
    stack_->clearStack();
  }
  return result;
}

int LuaEngine::handleCommonEvent(void* data) {
  auto* record = static_cast<CommonScriptEventData*>(data);
  if (!record || record->handlerId == 0) return 0;
  // The record's fields need not end in a zero byte when all 64 are used, so they are copied into
  // strings before their c_str() is passed on.
  const std::string name = fixedText(record->eventName);
  const std::string typeName = fixedText(record->sourceTypeName);
  return callHandlerWithEventName(record->handlerId, name.c_str(), record->source, typeName.c_str());
}

// Entry point for handler types given as numbers. Types 21-26 and 36-51 go to their own methods,
// which use data without testing it again and so rely on the null checks made here. Types 31-33
// are handled in place. The types of handleEventWithResults, 27-29, reach the default branch and
// call nothing.
int LuaEngine::handleEventByType(int handlerType, LuaHandlerEventData* data) {
  if (!data || !data->object || !data->value) return 0;
  if (handlerType >= 21 && handlerType <= 26) return handleTableViewEvent(handlerType, data);
  if (handlerType >= 36 && handlerType <= 51) return handleListenerEvent(handlerType, data);
  const int handler = findHandler(data->object, handlerType);
  if (!handler) return 0;
  int count = 0;
  switch (handlerType) {
    case 31:
    case 33:
      stack_->pushInteger(*static_cast<int*>(data->value));
      count = 1;
      break;
    // Type 32 passes no arguments, yet the check at the top still requires a non-null value for
    // it.
    case 32:
      break;
    default:
      // 35 (armature events) belongs to a module this program does not have.
      return 0;
  }
  const int result = stack_->callHandler(handler, count);
  stack_->clearStack();
  return result;
}

int LuaEngine::handleTableViewEvent(int handlerType, LuaHandlerEventData* data) {
  const int handler = findHandler(data->object, handlerType);
  if (!handler) return 0;
  int count = 1;
  // Types 21 and 22 pass the table view alone; 23 to 26 add a cell, read from the value record.
  // The cell is tested before the first push, so a missing one returns with nothing left on the
  // stack.
  if (handlerType >= 23) {
    Ref* cell = static_cast<LuaTableCellEventValue*>(data->value)->cell;
    if (!cell) return 0;
    stack_->pushObject(data->object, "gx.TableView");
    stack_->pushObject(cell, "gx.TableViewCell");
    count = 2;
  } else {
    stack_->pushObject(data->object, "gx.TableView");
  }
  const int result = stack_->callHandler(handler, count);
  stack_->clearStack();
  return result;
}

int LuaEngine::handleEventWithResults(int handlerType, LuaHandlerEventData* data, int resultCount,
                                      const std::function<void(lua_State*, int)>& reader) {
  // Accepts the three types whose handlers answer with values. The reader is given to
  // callHandlerWithCallback because it must see those results while they are still on the Lua
  // stack.
  if (handlerType < 27 || handlerType > 29 || resultCount <= 0 || !data || !data->object || !data->value) return 0;
  const int handler = findHandler(data->object, handlerType);
  if (!handler) return 0;
  // The record holds a pointer to the index, and that pointer may be null; types 27 and 28 then
  // pass 0. Type 29 does not use it.
  const long long* index = static_cast<LuaTableIndexEventValue*>(data->value)->index;
  stack_->pushObject(data->object, "gx.TableView");
  // The type fixes both counts in the calls below, arguments first and results second: 27 sends
  // the table view and the index and asks for two results, 28 sends the same and asks for one, 29
  // sends the table view alone and asks for one.
  switch (handlerType) {
    case 27:
      stack_->pushLong(index ? static_cast<long>(*index) : 0);
      return stack_->callHandlerWithCallback(handler, 2, 2, reader);
    case 28:
      stack_->pushLong(index ? static_cast<long>(*index) : 0);
      return stack_->callHandlerWithCallback(handler, 2, 1, reader);
    default:
      return stack_->callHandlerWithCallback(handler, 1, 1, reader);
  }
}

}  // namespace gx
