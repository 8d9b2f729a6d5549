#pragma once
// The call-func action of scripts: its Lua handler lives in ScriptHandlerMgr under
// the action itself, so every clone owns a handler id of its own.
#include <functional>

#include "actions/ActionInstant.h"

namespace gx {

class Node;

class LuaCallFunc : public CallFuncN {
 public:
  // Called with (the action being executed, its target).
  using Callback = std::function<void(void* action, Node* target)>;

  LuaCallFunc() = default;
  ~LuaCallFunc() override = default;

  bool initWithFunction(const Callback& callback);

  // Null when this action has no script handler; otherwise a copy carrying the same
  // callback and a second id for the same Lua function.
  LuaCallFunc* clone() const override;
  void execute() override;

 private:
  Callback callback_;
};

}  // namespace gx
