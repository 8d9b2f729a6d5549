/*
 * Serves Lua's require from script modules held in memory and runs the entry scripts.
 * luaLoaderScriptBundle passes a request to loader_Script, which finds the module by its dotted
 * name, compiles it and drops it from the manager's list. runStartupChunk fills that list and then
 * requires the entry modules in a fixed order. installScriptLoader must run before it, or those
 * requires do not reach the bundles through this loader.
 */
#include "ScriptBundleLoader.h"

#include <cstring>
#include <iterator>
#include <string>

#include "ScriptBundleManager.h"
#include "Tolvik.h"
#include "framework/alloc/PageAllocator.h"
#include "base/Log.h"
#include "base/ScriptEngineManager.h"
#include "platform/FileUtils.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"

namespace {

// Bundle names are compared in dotted form, so "ui/shop\Item" becomes "ui.shop.Item". A null name
// gives an empty string.
std::string dottedModuleName(const char* name) {
  std::string dotted(name ? name : "");
  for (char& c : dotted) {
    if (c == '/' || c == '\\') c = '.';
  }
  return dotted;
}

std::vector<ScriptModule>::iterator findBundleModule(std::vector<ScriptModule>& modules, const std::string& key) {
  for (auto it = modules.begin(); it != modules.end(); ++it) {
    if (it->name == key) return it;
  }
  return modules.end();
}

int compileBundleModule(lua_State* L, const ScriptModule& module, const std::string& chunkName) {
  // The origin follows where the bundle came from and decides which chunk formats are accepted: in
  // the fallback below, "t" refuses precompiled chunks and "bt" takes both kinds.
  const gx::ChunkOrigin origin =
      module.fromResourceRoot ? gx::ChunkOrigin::ReadOnlyResource : gx::ChunkOrigin::Untrusted;
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  if (engine && engine->getLuaStack()) {
    return engine->getLuaStack()->loadChunk(L, module.content.data(), static_cast<int>(module.content.size()),
                                            chunkName.c_str(), origin);
  }
  return luaL_loadbufferx(L, module.content.data(), module.content.size(), chunkName.c_str(),
                          origin == gx::ChunkOrigin::ReadOnlyResource ? "bt" : "t");
}

// Pushes the chunk (0), or the error message (1), or nothing (-1: not found).
int findAndCompileBundleModule(ScriptBundleManager* manager, lua_State* L, const char* argument) {
  const std::string dotted = dottedModuleName(argument);
  std::string key = dotted, secondKey;
  bool secondTry = false;
  // These three are looked up without a language prefix. For others, with language "de_" and base
  // "en_", "ui.Shop" is tried as "de_ui.Shop" and then as "en_ui.Shop".
  if (dotted != "Main" && dotted != "Agent" && dotted != "CodeRename") {
    gx::FileUtils* files = gx::FileUtils::getInstance();
    const std::string language = files->getLanguage(), base = files->getLanguageBase();
    key = language + dotted;
    // When both languages are the same, a second search would only repeat the first.
    secondTry = language != base;
    secondKey = base + dotted;
  }
  std::vector<ScriptModule>& modules = manager->modules();
  auto it = findBundleModule(modules, key);
  std::string lastKey = key;
  if (it == modules.end() && secondTry) {
    it = findBundleModule(modules, secondKey);
    lastKey = secondKey;
  }
  if (it == modules.end()) {
    gx::logToNSLog("[loader_Script] can not get file data of \"%s\" => \"%s\" ", argument, lastKey.c_str());
    return -1;
  }
  // On failure the module stays in the list, so a later require can try it again.
  if (compileBundleModule(L, *it, dotted) != 0) {
    const char* message = lua_tostring(L, -1);
    lua_pushfstring(L, "[loader_Script] error loading module %s from file %s :\t%s", argument, dotted.c_str(),
                    message ? message : "");
    return 1;
  }
  // Each module is handed out once per load of the bundles.
  modules.erase(it);
  return 0;
}

}  // namespace

void loader_Script(ScriptBundleManager* manager, lua_State* L) {
  const char* argument = lua_tostring(L, 1);
  if (!manager || !argument) return;
  // No C++ object may be alive while lua_error unwinds, so the work is done first.
  if (findAndCompileBundleModule(manager, L, argument) == 1) lua_error(L);
}

int luaLoaderScriptBundle(lua_State* L) {
  loader_Script(ScriptBundleManager::getInstance(), L);
  // If nothing was pushed, the top of the stack is still the name that require passed in. A string
  // result means "not found" to require, which then goes on to its next loader.
  return 1;
}

StartupScriptState* StartupScriptState::getInstance() {
  static StartupScriptState state;
  return &state;
}

void StartupScriptState::resetScriptEngine() { gx::ScriptEngineManager::getInstance()->removeScriptEngine(); }

void StartupScriptState::installScriptLoader() {
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  if (engine) engine->addModuleLoader(gx::luaGuarded<luaLoaderScriptBundle>);
}

int StartupScriptState::runStartupChunk() {
  static const char* const kEntryModules[] = {"Agent", "CodeRename", "Main"};
  failedEntryModules_.clear();
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  if (!engine || !engine->getLuaStack()) {
    // The result is 0 here as well, so callers can recognise this case only by the failed list,
    // which names every entry module.
    failedEntryModules_.assign(std::begin(kEntryModules), std::end(kEntryModules));
    return 0;
  }
  gx::ScriptEngineManager::getInstance()->setScriptEngine(engine);
  const std::string& root = Tolvik::getLuaDirectory();
  // With root "game" the first chunk becomes require 'game.Agent'; with an empty root it is
  // require 'Agent'.
  const std::string prefix = "require '" + root + (root.empty() ? "" : ".");

  // Option 99 is on only while the bundles load and is set back before any entry module runs.
  cdf::CPageAllocator::getInstance()->setOption(99, 1);
  ScriptBundleManager* manager = ScriptBundleManager::getInstance();
  if (manager) manager->loadAllBundles();
  cdf::CPageAllocator::getInstance()->setOption(99, 0);

  int result = 0;
  for (const char* module : kEntryModules) {
    // A failing module does not stop the loop, and result ends up as the value for Main alone.
    // Failures of the earlier two show only in failedEntryModules_.
    result = engine->runString((prefix + module + "'").c_str());
    if (engine->getLuaStack()->lastCallFailed()) failedEntryModules_.emplace_back(module);
  }
  return result;
}
