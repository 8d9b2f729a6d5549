/*
 * Runs a script's callback as an action and gives each clone a handler id of its own. clone finds
 * the id kept under this action, duplicates it and registers the copy under the new action.
 */
#include "scripting/manual/LuaCallFunc.h"

#include <new>

#include "scripting/LuaEngine.h"
#include "scripting/ScriptHandlerMgr.h"

namespace gx {

bool LuaCallFunc::initWithFunction(const Callback& callback) {
  callback_ = callback;
  return true;
}

void LuaCallFunc::execute() {
  // Without a callback the base class decides what happens.
  if (callback_) {
    callback_(this, target_);
    return;
  }
  CallFuncN::execute();
}

LuaCallFunc* LuaCallFunc::clone() const {
  auto* handlers = ScriptHandlerMgr::getInstance();
  const int handler = handlers->findHandler(const_cast<LuaCallFunc*>(this), ScriptHandlerMgr::HandlerType::CALL_FUNC);
  if (handler == 0) return nullptr;
  auto* action = new (std::nothrow) LuaCallFunc();
  if (!action) return nullptr;
  if (callback_) action->callback_ = callback_;
  action->autorelease();
  LuaEngine* engine = LuaEngine::currentInstance();
  // Without an engine nothing can be duplicated, and the clone is registered with id 0.
  const int copy = engine ? engine->duplicateScriptHandler(handler) : 0;
  handlers->registerScriptHandler(action, copy, ScriptHandlerMgr::HandlerType::CALL_FUNC);
  return action;
}

}  // namespace gx
