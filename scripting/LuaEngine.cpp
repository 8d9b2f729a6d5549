/*
 * Keeps one engine object around a Lua stack and passes script runs, handler calls and handler-id
 * upkeep on to it. A handler call pushes its arguments first, tells the stack how many there are,
 * saves the result and then clears the stack, so nothing is left over for the next call. Most
 * methods use the stack without checking it, so they rely on an engine whose init succeeded, which
 * is the only kind getInstance hands out.
 */
#include "scripting/LuaEngine.h"

#include <new>

#include "base/NotificationCenter.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"

namespace gx {

namespace {
LuaEngine* g_instance = nullptr;
}

LuaEngine* LuaEngine::getInstance() {
  if (!g_instance) {
    auto* engine = new (std::nothrow) LuaEngine();
    // A failed init leaves the instance null, so the next call tries again; the destructor copes
    // with the stack that was never created.
    if (engine && !engine->init()) {
      delete engine;
      engine = nullptr;
    }
    g_instance = engine;
  }
  return g_instance;
}

LuaEngine* LuaEngine::currentInstance() { return g_instance; }

bool LuaEngine::init() {
  stack_ = LuaStack::create();
  if (!stack_) return false;
  // This reference is the one the destructor releases.
  stack_->retain();
  return true;
}

LuaEngine::~LuaEngine() {
  if (stack_) {
    // Closed explicitly before the release, so closing does not depend on this being the last
    // reference.
    stack_->closeState();
    stack_->release();
  }
  stack_ = nullptr;
  // Lets currentInstance answer null after destruction and getInstance build a new engine.
  if (g_instance == this) g_instance = nullptr;
}

void LuaEngine::dropObjectMappings(Ref* object) {
  if (!object) return;
  stack_->removeObjectMapping(object);
  if (ScriptHandlerMgr* handlers = ScriptHandlerMgr::getInstance()) handlers->removeObjectAllHandlers(object);
}

void LuaEngine::forgetHandlerId(int handlerId) { stack_->removeHandlerRef(handlerId); }

size_t LuaEngine::getScriptHeapBytes() {
  lua_State* L = stack_ ? stack_->luaState() : nullptr;
  if (!L) return 0;
  // Lua reports whole kilobytes and the remaining bytes separately: 3 and 100 give 3 * 1024 + 100
  // = 3172.
  return static_cast<size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 + static_cast<size_t>(lua_gc(L, LUA_GCCOUNTB, 0));
}

int LuaEngine::duplicateScriptHandler(int handlerId) {
  const int id = stack_->duplicateHandlerRef(handlerId);
  stack_->clearStack();
  return id;
}

int LuaEngine::runString(const char* source) {
  const int result = stack_->runString(source);
  stack_->clearStack();
  return result;
}

int LuaEngine::runScriptFile(const char* filename) {
  const int result = stack_->runScriptFile(filename);
  stack_->clearStack();
  return result;
}

int LuaEngine::callGlobalFunction(const char* name) {
  const int result = stack_->callGlobalFunction(name);
  stack_->clearStack();
  return result;
}

bool LuaEngine::reportAssert(const char* text) {
  const bool raised = stack_->reportAssert(text);
  stack_->clearStack();
  return raised;
}

bool LuaEngine::parseConfigThroughScript(int kind, const std::string& text) {
  lua_State* L = stack_->luaState();
  lua_pushliteral(L, "__onParseConfig");
  // The raw lookup skips metamethods, so an __index on the globals table is not run when the
  // function is undefined.
  lua_rawget(L, LUA_GLOBALSINDEX);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  // The function already lies on the stack, so its two arguments go above it in call order.
  stack_->pushInteger(kind);
  stack_->pushBytes(text.data(), static_cast<int>(text.size()));
  return stack_->callFunction(2) != 0;
}

void LuaEngine::addScriptSearchPath(const char* directory) { stack_->appendPackagePath(directory); }
void LuaEngine::addModuleLoader(lua_CFunction loader) { stack_->addModuleLoader(loader); }
int LuaEngine::reloadModule(const char* moduleName) { return stack_->reloadModule(moduleName); }

int LuaEngine::callNamedHandler(__NotificationCenter* centre, const std::string& name) {
  // A null centre and a name without an observer both give 0, and the call ends before anything is
  // pushed.
  const int handlerId = centre ? centre->getObserverHandlerByName(name) : 0;
  if (handlerId == 0) return 0;
  stack_->pushString(name.c_str());
  const int result = stack_->callHandler(handlerId, 1);
  stack_->clearStack();
  return result;
}

int LuaEngine::callHandlerWithFloat(int handlerId, float value) {
  if (handlerId == 0) return 0;
  stack_->pushFloat(value);
  const int result = stack_->callHandler(handlerId, 1);
  stack_->clearStack();
  return result;
}

int LuaEngine::callHandlerWithEventName(int handlerId, const char* eventName, Ref* object, const char* typeName) {
  stack_->pushString(eventName);
  // Must match the number of values pushed: 1 for the name alone, 2 when an object follows.
  int count = 1;
  if (object) {
    stack_->pushObject(object, typeName && *typeName ? typeName : "gx.Ref");
    count = 2;
  }
  const int result = stack_->callHandler(handlerId, count);
  stack_->clearStack();
  return result;
}

}  // namespace gx
