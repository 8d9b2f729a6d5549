/*
 * Turns a dotted module name into a path, reads that file through the installed source and leaves
 * the compiled chunk, not yet run, for require to call.
 */
#include "scripting/ModuleLoader.h"

#include <string>

#include "base/Data.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/ScriptFileSource.h"

namespace gx {

namespace {

int loaderImpl(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  std::string path(name);
  for (char& c : path) {
    // Each dot becomes a slash, so "ui.Menu" gives "ui/Menu.lua" while "Menu.lua" would give
    // "Menu/lua.lua".
    if (c == '.') c = '/';
  }
  path += ".lua";

  ScriptFileSource* files = scriptFileSource();
  const std::string fullPath = files->fullPathForFilename(path);
  Data data = files->getDataFromFile(fullPath);
  // Returning no result lets require go on to its next searcher.
  if (data.isNull()) return 0;

  // Update and writable folders may only hand us source text.
  const char* mode = files->isReadOnlyResource(fullPath) ? "bt" : "t";
  if (luaL_loadbufferx(L, reinterpret_cast<const char*>(data.getBytes()), size_t(data.getSize()), path.c_str(),
                       mode) != 0) {
    return luaL_error(L, "[loader_gx] error loading module %s from file %s :\n\t%s", name, path.c_str(),
                      lua_tostring(L, -1));
  }
  return 1;
}

}  // namespace

int loader_gx(lua_State* L) { return luaGuarded<loaderImpl>(L); }

}  // namespace gx
