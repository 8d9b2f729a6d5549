#pragma once
// The request functions of the scripts' HTTP client that take Lua functions for the
// reply (and download progress), replacing the handler-id forms of the generated table.
struct lua_State;

// Adds them to the class table "YourKXHttpClientKO"; nothing when it is not registered.
void addHttpRequestManualFunctions(lua_State* L);
