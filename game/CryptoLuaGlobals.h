#pragma once
// The script globals KXMD5, KXAesEncrypt, KXAesEncrypt2 and KXFileMD5. A global
// called with an argument count it does not take returns nothing and raises no error.
struct lua_State;

int lua_KXMD5(lua_State* L);
int lua_KXAesEncrypt(lua_State* L);
int lua_KXAesEncrypt2(lua_State* L);
int lua_KXFileMD5(lua_State* L);

// Sets the four globals on the state.
void registerCryptoGlobals(lua_State* L);
