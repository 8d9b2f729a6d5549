#pragma once
// The Lua side of the script bundles: the package loader that serves `require`
// from the bundle manager's module table, and the start-up steps the shell runs.
#include <string>
#include <vector>

struct lua_State;
class ScriptBundleManager;

// The loader's work: pushes the compiled chunk of the module named by the first
// argument (and drops it from the table), or logs that it was not found. A module
// that does not compile raises "[loader_Script] error loading module %s from file %s :\t%s".
void loader_Script(ScriptBundleManager* manager, lua_State* L);
// The Lua C function installed in package.loaders; always 1 result.
int luaLoaderScriptBundle(lua_State* L);

// Start-up steps; the shell gets the state before each step. It keeps which entry
// modules failed in the last start-up chunk, for the program's exit status.
class StartupScriptState {
 public:
  static StartupScriptState* getInstance();
  // Deletes the installed script engine (and with it the Lua state).
  void resetScriptEngine();
  // Creates the Lua engine when needed and installs the bundle loader.
  void installScriptLoader();
  // Installs the Lua engine as the script engine, loads all bundles and requires
  // Agent, CodeRename and Main; the result of the last chunk. A failing chunk does
  // not stop the next one.
  int runStartupChunk();
  // The entry modules whose chunk failed (a Lua error, or a module not found) in
  // the last runStartupChunk, in the order they ran.
  const std::vector<std::string>& failedEntryModules() const { return failedEntryModules_; }

 private:
  std::vector<std::string> failedEntryModules_;
};
