// The Lua component: loading its script, keeping the script table, calling it.
#include "scripting/ComponentLua.h"

#include <new>

#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptFileSource.h"

namespace gx {

namespace {

const char kComponentRegistryTable[] = "component";
const char kComponentLuaType[] = "gx.ComponentLua";
// Counts scripts that loaded, not components made: storeScriptTable raises it, and a failed load
// never gets there. Numbers are not handed back when a component dies, so a new key does not meet
// an old one.
int g_componentSequence = 0;

bool componentEndsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first because the subtraction is unsigned and would wrap for a text
  // shorter than the suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

lua_State* componentState() { return LuaEngine::getInstance()->getLuaStack()->luaState(); }

// Leaves an existing table in place, as replacing it would lose the script tables of components
// already loaded. The stack ends as it began.
void ensureComponentRegistryTable(lua_State* L) {
  lua_pushstring(L, kComponentRegistryTable);
  lua_rawget(L, LUA_REGISTRYINDEX);
  const bool present = lua_istable(L, -1);
  lua_pop(L, 1);
  if (present) return;
  lua_pushstring(L, kComponentRegistryTable);
  lua_newtable(L);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// Pushes registry "component"; false (nothing pushed) when it is missing.
bool pushComponentRegistryTable(lua_State* L) {
  lua_pushstring(L, kComponentRegistryTable);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

}  // namespace

ComponentLua* ComponentLua::create(const std::string& path) {
  std::string chosen = path;
  // The swapped name is not checked here; if it is missing too, loadScript gets no data and the
  // component stays unloaded.
  if (!scriptFileSource()->isFileExist(path)) {
    if (componentEndsWith(path, LuaStack::kSourceSuffix)) {
      chosen = path + "c";
    } else if (componentEndsWith(path, LuaStack::kCompiledSuffix)) {
      chosen = path.substr(0, path.size() - 1);
    }
  }
  auto* component = new (std::nothrow) ComponentLua(chosen);
  if (component) component->autorelease();
  return component;
}

// Scripts may make a component with "new" before any create: the registry table is
// made here so both ways serve the script alike.
ComponentLua::ComponentLua(const std::string& path) : scriptFileName_(path) {
  ensureComponentRegistryTable(componentState());
  loaded_ = loadScript();
}

ComponentLua::~ComponentLua() {
  // An unloaded component has no key and no registry entry, so there is nothing to drop.
  if (loaded_) dropScriptTable();
}

bool ComponentLua::loadScript() {
  LuaStack* stack = LuaEngine::getInstance()->getLuaStack();
  lua_State* L = stack->luaState();
  ScriptFileSource* files = scriptFileSource();
  const std::string fullPath = files->fullPathForFilename(scriptFileName_);
  const Data data = files->getDataFromFile(fullPath);
  if (data.isNull()) return false;
  // Each way out after this point returns the stack to this height, which also drops the error
  // message or a result that is not a table.
  const int top = lua_gettop(L);
  // Only a file that the source reports as a read-only resource gets that origin; any other path
  // is passed to loadChunk as Untrusted.
  const ChunkOrigin origin = files->isReadOnlyResource(fullPath) ? ChunkOrigin::ReadOnlyResource : ChunkOrigin::Untrusted;
  if (stack->loadChunk(L, reinterpret_cast<const char*>(data.getBytes()), static_cast<int>(data.getSize()),
                       fullPath.c_str(), origin) != 0) {
    lua_settop(L, top);
    return false;
  }
  // Run directly: the script's own errors are not the scripts' traceback's business.
  if (lua_pcall(L, 0, 1, 0) != 0 || !lua_istable(L, -1)) {
    lua_settop(L, top);
    return false;
  }
  storeScriptTable();
  lua_settop(L, top);
  return true;
}

// Expects the script's table on top of the stack and removes it before returning. It files the
// table under a fresh key, then copies the fields to the metatable of the component's Lua object.
void ComponentLua::storeScriptTable() {
  lua_State* L = componentState();
  const int table = lua_gettop(L);
  // The key starts empty, so the first loaded script gets "1". It is a string key, and lookups
  // have to push it as a string: the number 1 would be another key to Lua.
  instanceKey_ += std::to_string(++g_componentSequence);
  if (pushComponentRegistryTable(L)) {
    lua_pushstring(L, instanceKey_.c_str());
    lua_pushvalue(L, table);
    lua_rawset(L, -3);
  }
  // The class of the component's Lua objects takes the script's fields.
  luaconv_push_object(L, kComponentLuaType, this);
  if (lua_getmetatable(L, -1)) {
    const int metatable = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
      // lua_next leaves key and value on the stack. Copying the key and moving the copy under the
      // value gives key, key, value; rawset takes the upper two, and the remaining key drives the
      // next lua_next.
      lua_pushvalue(L, -2);
      lua_insert(L, -2);
      lua_rawset(L, metatable);
    }
  }
  lua_settop(L, table - 1);
}

void ComponentLua::dropScriptTable() {
  // A component can die after the engine, so this uses currentInstance, tests each link down to
  // the state and quietly returns when one is absent.
  LuaEngine* engine = LuaEngine::currentInstance();
  if (!engine || !engine->getLuaStack()) return;
  lua_State* L = engine->getLuaStack()->luaState();
  if (!L || !pushComponentRegistryTable(L)) return;
  lua_pushstring(L, instanceKey_.c_str());
  // Assigning nil removes the entry, which lets Lua collect the script's table once nothing else
  // refers to it.
  lua_pushnil(L);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

bool ComponentLua::hasScriptFunction(const char* name) {
  lua_State* L = componentState();
  if (!pushComponentRegistryTable(L)) return false;
  lua_pushstring(L, instanceKey_.c_str());
  lua_rawget(L, -2);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 2);
    return false;
  }
  lua_pushstring(L, name);
  lua_rawget(L, -2);
  // The stack holds registry table, script table and looked-up value; the two removals take out
  // the tables beneath, leaving the value alone.
  lua_remove(L, -2);
  lua_remove(L, -2);
  if (lua_isfunction(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

void ComponentLua::callScriptFunction(const char* name) {
  // Testing loaded_ first keeps an unloaded component from touching the Lua stack. On success the
  // function is already on the stack, so the component pushed next becomes its argument.
  if (!loaded_ || !hasScriptFunction(name)) return;
  luaconv_push_object(componentState(), kComponentLuaType, this);
  LuaEngine::getInstance()->getLuaStack()->callFunction(1);
}

// Looks the function up again on every call, so a script may add or replace "update" in its table
// while running. Two arguments follow the function: the component, then delta.
void ComponentLua::update(float delta) {
  if (!loaded_ || !hasScriptFunction("update")) return;
  lua_State* L = componentState();
  luaconv_push_object(L, kComponentLuaType, this);
  lua_pushnumber(L, delta);
  LuaEngine::getInstance()->getLuaStack()->callFunction(2);
}

void ComponentLua::onEnter() { callScriptFunction("onEnter"); }

void ComponentLua::onExit() { callScriptFunction("onExit"); }

}  // namespace gx
