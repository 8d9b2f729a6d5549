#pragma once
// A Lua function kept for native code that reports later: its handler id and the
// engine stack that stored it. Copies share the id. The id is forgotten when the
// last copy goes (so a replaced or dropped handler is forgotten at once), after the
// first call of a one-shot handler, after a call marked final, or on release. It is
// called only while the state that stored it still runs: after a purge nothing is
// called and nothing is forgotten in the new state.
#include <cstdint>
#include <memory>

struct lua_State;

namespace gx {

class LuaStack;

class ScriptHandlerCallable {
 public:
  enum class Kind { Lasting, OneShot };

  ScriptHandlerCallable() = default;
  // The function at `index` (id 0, which calls nothing, for any other value).
  static ScriptHandlerCallable store(lua_State* L, int index, Kind kind = Kind::Lasting);

  // Pushes the payload with `push(stack)`, which returns how many values it pushed,
  // and calls the function; its results are dropped and the stack cleared. Nothing
  // happens without a live id. `final` forgets the id after the call.
  template <typename Push>
  void call(Push&& push, bool final = false) const {
    std::shared_ptr<Record> record = record_;  // the call may drop the last other copy
    LuaStack* stack = record ? record->liveStack() : nullptr;
    if (!stack) return;
    const int count = push(stack);
    record->callAndClear(stack, count, final || record->kind == Kind::OneShot);
  }

  // Forgets the id now; later calls do nothing.
  void release() const {
    if (record_) record_->forget();
  }
  int handlerId() const { return record_ ? record_->handlerId : 0; }

 private:
  struct Record {
    Record(uint32_t stack, int id, Kind k) : stackId(stack), handlerId(id), kind(k) {}
    ~Record() { forget(); }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    LuaStack* liveStack() const;
    void callAndClear(LuaStack* stack, int count, bool forgetAfter);
    void forget();

    uint32_t stackId;
    int handlerId;
    Kind kind;
  };

  std::shared_ptr<Record> record_;
};

}  // namespace gx
