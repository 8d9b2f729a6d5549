/*
 * Opens a Lua state, fills it with the engine's globals and bindings, runs script text and files
 * in it, and closes it. Files pass through loadChunk, which deciphers signed chunks and decides
 * whether bytecode is accepted; text and files alike are then run by callFunction. Edits to the
 * script-visible `package` table run under lua_cpcall, so an error there does not escape into
 * native code. Since 0 is also a normal result, runScriptFile reports a failed load through
 * lastCallFailed_.
 */
#include "scripting/LuaStack.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "base/Data.h"
#include "scripting/LuaLogFunctions.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ModuleLoader.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/ScriptHandlerMgrBinding.h"
#include "scripting/Toluafix.h"
#include "scripting/Xxtea.h"

namespace gx {

const char* const LuaStack::kCompiledSuffix = ".luac";
const char* const LuaStack::kSourceSuffix = ".lua";

namespace {

constexpr int kLoadFailed = LUA_ERRSYNTAX;

bool endsWith(const std::string& text, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// Turns a named registry table into an integer reference, which later reads can use without a
// string lookup. The table must already exist, or the reference would stand for nil.
int refRegistryTable(lua_State* L, const char* name) {
  lua_pushstring(L, name);
  lua_rawget(L, LUA_REGISTRYINDEX);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// package.loaders with its entries from 2 on moved up one; runs protected, since
// `package` is script-visible and may have been replaced.
int insertLoaderProtected(lua_State* L) {
  lua_CFunction loader = reinterpret_cast<lua_CFunction>(lua_touserdata(L, 1));
  lua_getglobal(L, "package");
  if (!lua_istable(L, -1)) return 0;
  lua_getfield(L, -1, "loaders");
  if (!lua_istable(L, -1)) return 0;
  const int loaders = lua_gettop(L);
  // Moves from the end down, so no entry is overwritten before it is copied: with four loaders, 4
  // goes to 5, 3 to 4, 2 to 3, and slot 2 is free. Entry 1 keeps its place, and a loader added
  // later comes before one added earlier.
  for (int i = static_cast<int>(lua_objlen(L, loaders)); i >= 2; --i) {
    lua_rawgeti(L, loaders, i);
    lua_rawseti(L, loaders, i + 1);
  }
  lua_pushcfunction(L, loader);
  lua_rawseti(L, loaders, 2);
  return 0;
}

int appendPathProtected(lua_State* L) {
  const char* directory = static_cast<const char*>(lua_touserdata(L, 1));
  lua_getglobal(L, "package");
  if (!lua_istable(L, -1)) return 0;
  const int package = lua_gettop(L);
  lua_getfield(L, package, "path");
  const char* old = lua_tostring(L, -1);
  // A path of "a" and a directory "scripts" give "a;scripts/?.lua". The new pattern goes last, so
  // earlier ones are tried first.
  lua_pushfstring(L, "%s;%s/?.lua", old ? old : "", directory);
  lua_setfield(L, package, "path");
  return 0;
}

int clearLoadedProtected(lua_State* L) {
  const char* name = static_cast<const char*>(lua_touserdata(L, 1));
  lua_getglobal(L, "package");
  if (!lua_istable(L, -1)) return 0;
  lua_getfield(L, -1, "loaded");
  if (!lua_istable(L, -1)) return 0;
  lua_getfield(L, -1, name);
  if (!lua_isnil(L, -1)) {
    lua_pushnil(L);
    // The nil and the old value lie above the loaded table, which is therefore at -3.
    lua_setfield(L, -3, name);
  }
  return 0;
}

}  // namespace

LuaStack* LuaStack::create() {
  auto* stack = new (std::nothrow) LuaStack();
  if (!stack) return nullptr;
  if (!stack->init()) {
    stack->release();
    return nullptr;
  }
  stack->autorelease();
  return stack;
}

LuaStack::~LuaStack() {
  clearDecryptKeyAndSign();
  closeState();
}

void LuaStack::closeState() {
  if (!state_) return;
  // Has to come before lua_close, because it reads the object mapping out of the state's registry.
  forgetScriptIdsOfLiveObjects();
  lua_close(state_);
  state_ = nullptr;
}

bool LuaStack::init() {
  state_ = luaL_newstate();
  if (!state_) return false;
  lua_State* L = state_;
  luaL_openlibs(L);
  trackRunningCoroutines(L, &runningCoroutine_, &callDepth_);
  toluafix_create_registry_tables(L);
  tolua_open(L);
  // These references are taken after the toluafix and tolua set-up calls above, which provide the
  // tables they point to.
  functionTableRef_ = refRegistryTable(L, kToluafixRefIdFunctionMapping);
  valueRootRef_ = refRegistryTable(L, kToluaValueRoot);
  lua_pushliteral(L, "__G__TRACKBACK__");
  tracebackNameRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
  if (!makeHandlerTrampolines()) {
    lua_close(L);
    // Cleared so that the destructor, which runs when create() releases the failed object, does
    // not close the state a second time.
    state_ = nullptr;
    return false;
  }

  registerLuaLogFunctions(L);
  LuaTypeNames::instance().clearRuntimeNames();
  for (int step = 0; step < static_cast<int>(LuaCoreStep::Count); ++step) {
    if (LuaModuleRegistrar registrar = luaCoreRegistrar(static_cast<LuaCoreStep>(step))) {
      registrar(L);
      // Whatever a registrar leaves on the stack is dropped, so the next one starts with an empty
      // stack.
      lua_settop(L, 0);
    }
  }
  register_script_handler_mgr(L);
  addModuleLoader(loader_gx);
  lua_settop(L, 0);
  return true;
}

// Objects that outlive this state must not keep a Lua id that pointed into it: a
// later state would otherwise never record (nor drop) their mappings.
void LuaStack::forgetScriptIdsOfLiveObjects() {
  lua_State* L = state_;
  lua_settop(L, 0);
  lua_pushstring(L, kToluafixRefIdPtrMapping);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    while (lua_next(L, -2)) {
      if (lua_islightuserdata(L, -1)) {
        auto* object = static_cast<Ref*>(lua_touserdata(L, -1));
        if (object) object->setScriptId(0);
      }
      // Removes the value but keeps the key, which lua_next needs to find the following entry.
      lua_pop(L, 1);
    }
  }
  lua_settop(L, 0);
}

void LuaStack::appendPackagePath(const char* directory) {
  if (!directory) return;
  lua_cpcall(state_, appendPathProtected, const_cast<char*>(directory));
}

void LuaStack::addModuleLoader(lua_CFunction loader) {
  if (!loader) return;
  lua_cpcall(state_, insertLoaderProtected, reinterpret_cast<void*>(loader));
}

int LuaStack::reloadModule(const char* moduleName) {
  if (!moduleName || !*moduleName) return 1;
  // require returns the cached value while the name is still in package.loaded; clearing it first
  // makes the module load again.
  lua_cpcall(state_, clearLoadedProtected, const_cast<char*>(moduleName));
  std::string code = std::string("require '") + moduleName + "'";
  return runString(code.c_str());
}

void LuaStack::removeObjectMapping(Ref* object) {
  if (object) toluafix_remove_ref_object(state_, object->getScriptId());
}

void LuaStack::removeHandlerRef(int handlerId) { toluafix_clear_function(state_, handlerId); }

int LuaStack::duplicateHandlerRef(int handlerId) {
  // An id without a function gives -1. Otherwise the same function is stored again and the id
  // returned by that store is handed back.
  if (!pushHandler(handlerId)) return -1;
  return toluafix_store_function(state_, lua_gettop(state_), 0);
}

int LuaStack::runString(const char* source) {
  if (!source) return 0;
  // A syntax error leaves a message on the stack instead of a function. callFunction then meets a
  // value that is not a function, which counts as a failed call.
  luaL_loadstring(state_, source);
  return callFunction(0);
}

int LuaStack::runScriptFile(const char* filename) {
  if (!filename) return 0;
  std::string name(filename);
  std::string cut = name;
  size_t pos = name.rfind(kCompiledSuffix);
  if (pos != std::string::npos) {
    cut = name.substr(0, pos);
  } else if (endsWith(name, kSourceSuffix)) {
    cut = name.substr(0, name.size() - std::strlen(kSourceSuffix));
  }
  ScriptFileSource* files = scriptFileSource();
  // A compiled file wins over a source file even if the caller named the source: "main.lua" is cut
  // to "main", then "main.luac" is tried before "main.lua". If neither exists, the name without
  // its suffix is used.
  std::string chosen = cut;
  if (files->isFileExist(cut + kCompiledSuffix)) {
    chosen = cut + kCompiledSuffix;
  } else if (files->isFileExist(cut + kSourceSuffix)) {
    chosen = cut + kSourceSuffix;
  }
  std::string fullPath = files->fullPathForFilename(chosen);
  Data data = files->getDataFromFile(fullPath);
  if (data.isNull()) {
    lastCallFailed_ = true;
    return 0;
  }
  ChunkOrigin origin = files->isReadOnlyResource(fullPath) ? ChunkOrigin::ReadOnlyResource : ChunkOrigin::Untrusted;
  if (loadChunk(state_, reinterpret_cast<const char*>(data.getBytes()), static_cast<int>(data.getSize()),
                fullPath.c_str(), origin) != 0) {
    lastCallFailed_ = true;
    return 0;
  }
  return callFunction(0);
}

int LuaStack::callGlobalFunction(const char* name) {
  if (!name) return 0;
  lua_pushstring(state_, name);
  // A raw read skips any metatable that scripts put on the global table, so looking up an unknown
  // name cannot run script code or raise an error.
  lua_rawget(state_, LUA_GLOBALSINDEX);
  if (!lua_isfunction(state_, -1)) {
    lua_pop(state_, 1);
    lastCallFailed_ = false;  // nothing to call
    return 0;
  }
  return callFunction(0);
}

// At the outermost level the stack holds only what the engine pushed: empty it.
// Inside a Lua call (a binding whose C++ work fires a handler) the current frame
// is that binding's own, with its self and arguments: leave it to the binding.
void LuaStack::clearStack() {
  if (!insideLuaCall()) lua_settop(state_, 0);
}

bool LuaStack::insideLuaCall() const {
  lua_Debug frame;
  // Level 0 is the function currently running on the main state; lua_getstack returns 0 when there
  // is none.
  return lua_getstack(state_, 0, &frame) != 0;
}

void LuaStack::setDecryptKeyAndSign(const unsigned char* key, int keyLength, const unsigned char* sign,
                                    int signLength) {
  clearDecryptKeyAndSign();
  if (!key || !sign || keyLength <= 0 || signLength <= 0) {
    decryptEnabled_ = false;
    return;
  }
  // The stack keeps its own copies, so the caller's buffers need not outlive this call. Lengths
  // are recorded and decryption enabled once both copies exist; if either allocation fails, both
  // are dropped.
  key_ = static_cast<unsigned char*>(std::malloc(size_t(keyLength)));
  sign_ = static_cast<unsigned char*>(std::malloc(size_t(signLength)));
  if (!key_ || !sign_) {
    clearDecryptKeyAndSign();
    decryptEnabled_ = false;
    return;
  }
  std::memcpy(key_, key, size_t(keyLength));
  std::memcpy(sign_, sign, size_t(signLength));
  keyLength_ = keyLength;
  signLength_ = signLength;
  decryptEnabled_ = true;
}

void LuaStack::clearDecryptKeyAndSign() {
  if (key_) {
    std::memset(key_, 0, size_t(keyLength_));
    std::free(key_);
  }
  std::free(sign_);
  key_ = nullptr;
  sign_ = nullptr;
  keyLength_ = 0;
  signLength_ = 0;
}

int LuaStack::loadChunk(lua_State* L, const char* bytes, int size, const char* chunkName, ChunkOrigin origin) {
  if (!L || !bytes || size < 0) return kLoadFailed;
  unsigned char* decrypted = nullptr;
  // The pointers are tested as well because clearDecryptKeyAndSign leaves decryptEnabled_ as it
  // is. The size test keeps memcmp inside the chunk. With a 4-byte signature, a matching 100-byte
  // chunk has its last 96 bytes deciphered; a chunk without the signature is loaded as it stands.
  if (decryptEnabled_ && key_ && sign_ && size >= signLength_ && std::memcmp(bytes, sign_, size_t(signLength_)) == 0) {
    unsigned int length = 0;
    decrypted = xxtea_decrypt(reinterpret_cast<const unsigned char*>(bytes) + signLength_,
                              static_cast<unsigned int>(size - signLength_), key_,
                              static_cast<unsigned int>(keyLength_), &length);
    if (!decrypted) {
      lua_pushfstring(L, "cannot decrypt chunk '%s'", chunkName ? chunkName : "?");
      return kLoadFailed;
    }
    bytes = reinterpret_cast<const char*>(decrypted);
    size = static_cast<int>(length);
  }
  // A UTF-8 byte order mark is skipped after deciphering, so one inside an enciphered script is
  // dropped too.
  if (size >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF && static_cast<unsigned char>(bytes[1]) == 0xBB &&
      static_cast<unsigned char>(bytes[2]) == 0xBF) {
    bytes += 3;
    size -= 3;
  }
  // "t" makes Lua refuse precompiled chunks; "bt" accepts both forms.
  const char* mode = origin == ChunkOrigin::ReadOnlyResource ? "bt" : "t";
  int code = luaL_loadbufferx(L, bytes, size_t(size), chunkName ? chunkName : "?", mode);
  // Freed after the load, since bytes may point into this buffer. The original pointer is used
  // because bytes may have moved past the mark; for a plain chunk it is null and free does
  // nothing.
  std::free(decrypted);
  return code;
}

}  // namespace gx
