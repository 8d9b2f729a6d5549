#pragma once
// The one wrapper of the Lua state: opens it with the engine's globals and core
// bindings, runs script text and files, calls Lua functions and stored handler ids
// as protected calls under the scripts' "__G__TRACKBACK__", and pushes engine
// values. Every call from native code into Lua goes through here. Main thread only.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "scripting/LuaCoroutineTracking.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaValue.h"

namespace gx {

class Ref;
class __Array;

// Where a chunk's bytes came from: only the read-only resource root may hand us
// precompiled bytecode.
enum class ChunkOrigin { Untrusted, ReadOnlyResource };

class LuaStack : public Ref {
 public:
  static const char* const kCompiledSuffix;  // ".luac"
  static const char* const kSourceSuffix;    // ".lua"

  // Autoreleased; null when the state cannot be opened.
  static LuaStack* create();
  ~LuaStack() override;

  bool init();
  lua_State* luaState() const { return state_; }

  virtual void appendPackagePath(const char* directory);
  virtual void addModuleLoader(lua_CFunction loader);
  virtual int reloadModule(const char* moduleName);
  virtual void removeObjectMapping(Ref* object);
  virtual void removeHandlerRef(int handlerId);
  virtual int duplicateHandlerRef(int handlerId);
  virtual int runString(const char* source);
  virtual int runScriptFile(const char* filename);
  virtual int callGlobalFunction(const char* name);
  virtual void clearStack();
  virtual void pushInteger(int value);
  virtual void pushFloat(float value);
  virtual void pushLong(long value);
  virtual void pushBoolean(bool value);
  virtual void pushString(const char* text);
  virtual void pushBytes(const char* bytes, int length);
  virtual void pushNil();
  // The object must not be null. Pushed as its most derived registered Lua type.
  virtual void pushObject(Ref* object, const char* typeName);
  virtual void pushTaggedValue(const LuaValue& value);
  virtual void pushTaggedDict(const LuaValueDict& dict);
  virtual void pushTaggedArray(const LuaValueArray& array);
  virtual bool pushHandler(int handlerId);
  virtual int callFunction(int argumentCount);
  virtual int callHandler(int handlerId, int argumentCount);
  // Calls the handler with the `argumentCount` values on the top and appends its
  // `resultCount` results to `out`, last result first (booleans, numbers and strings
  // boxed, engine objects as themselves). The arguments are consumed. 1 after a call
  // or when the id has no function (nothing called), 0 on a Lua error or with no
  // results asked for.
  virtual int callHandlerIntoArray(int handlerId, int argumentCount, int resultCount, __Array* out);
  // Results are handed to the reader as (state, result count) while on the stack.
  virtual int callHandlerWithCallback(int handlerId, int argumentCount, int resultCount,
                                      const std::function<void(lua_State*, int)>& reader);
  virtual bool reportAssert(const char* text);
  // Runtime-supplied key and signature for enciphered chunks; never built in.
  virtual void setDecryptKeyAndSign(const unsigned char* key, int keyLength, const unsigned char* sign,
                                    int signLength);
  virtual void clearDecryptKeyAndSign();

  // Compiles without running: 0 with the function on the stack, else an error code
  // with the message on the stack. Bytecode is refused unless the origin vouches for it.
  int loadChunk(lua_State* L, const char* bytes, int size, const char* chunkName,
                ChunkOrigin origin = ChunkOrigin::Untrusted);

  int callDepth() const { return callDepth_; }
  // Whether the last chunk run or protected call failed: a Lua error, a chunk that
  // did not load, or a value that was not a function. A handler id or a global
  // without a function calls nothing and counts as no failure. Nothing is logged: the
  // scripts' "__G__TRACKBACK__" shows the error.
  bool lastCallFailed() const { return lastCallFailed_; }
  // True while a function runs on the main state (a binding, say): its frame is
  // then not the engine's to clear.
  bool insideLuaCall() const;

  // Closes the Lua state now (the stack object itself may live on in an
  // autorelease pool); objects that outlive it forget their Lua ids.
  void closeState();

 protected:
  LuaStack() = default;

 private:
  // Pushes "__G__TRACKBACK__" below the function at `functionIndex` when it is a
  // function; returns the handler's index or 0.
  int insertTraceback(int functionIndex);
  // Pushes the global "__G__TRACKBACK__"; returns its index when it is a function, else 0.
  int pushTracebackCandidate();
  // A call's result as callers get it: numbers and numeric strings truncated,
  // booleans 1 or 0, anything else 0.
  int resultAsInt(int index);
  // lua_pcall of the function at functionIndex with the traceback handler; pops
  // everything from the function up and returns the first result as an int.
  int protectedCall(int functionIndex, int argumentCount);
  void forgetScriptIdsOfLiveObjects();
  // Builds the Lua functions callHandler calls through (one per argument count up to
  // kFixedArityTrampolines, then one for any count) and keeps them in the registry.
  bool makeHandlerTrampolines();
  static constexpr int kFixedArityTrampolines = 6;

  lua_State* state_ = nullptr;
  RunningCoroutine runningCoroutine_;
  int callDepth_ = 0;
  bool lastCallFailed_ = false;
  bool decryptEnabled_ = false;
  unsigned char* key_ = nullptr;
  int keyLength_ = 0;
  unsigned char* sign_ = nullptr;
  int signLength_ = 0;
  // Registry references to tables the hot paths read on every call.
  int functionTableRef_ = LUA_NOREF;
  int valueRootRef_ = LUA_NOREF;
  int tracebackNameRef_ = LUA_NOREF;
  int handlerTrampolineRefs_[kFixedArityTrampolines + 1] = {};
};

}  // namespace gx
