#pragma once

namespace gx {

// One Lua module's source text compiled into the program.
struct EmbeddedLuaSource {
  const char* moduleName;  // the name require uses, e.g. "socket.http"
  const char* chunkName;   // shown in tracebacks
  const unsigned char* bytes;
  int size;
};

// LuaSocket's Lua modules in the order they go into package.preload.
extern const EmbeddedLuaSource kLuaSocketSources[];
extern const int kLuaSocketSourceCount;

}  // namespace gx
