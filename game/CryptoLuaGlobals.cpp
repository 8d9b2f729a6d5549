/*
 * Lets Lua scripts call the digest and AES functions of CryptoUtils. Each wrapper checks the
 * argument count, copies its strings off the stack, calls the function and pushes the result with
 * the input strings behind it, except for KXMD5, which returns the digest alone.
 */
#include "CryptoLuaGlobals.h"

#include <string>

#include "CryptoUtils.h"
#include "scripting/LuaHeaders.h"

namespace {

// A missing or non-string argument counts as the empty string. Numbers are not
// converted in place, so the caller's values stay as they were.
std::string cryptoGlobalString(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TSTRING) return std::string();
  size_t length = 0;
  const char* text = lua_tolstring(L, index, &length);
  return std::string(text, length);
}

// Pushes by length, because ciphertext may hold zero bytes. An argument that was not a string
// comes back as an empty string.
int cryptoPushAesResult(lua_State* L, const std::string& result, const std::string& text, const std::string& key) {
  lua_pushlstring(L, result.data(), result.size());
  lua_pushlstring(L, text.data(), text.size());
  lua_pushlstring(L, key.data(), key.size());
  return 3;
}

}  // namespace

int lua_KXMD5(lua_State* L) {
  if (lua_gettop(L) != 2) return 0;
  const std::string text = cryptoGlobalString(L, 1);
  // A value that is no number reads as 0, so the digest is then that of no bytes.
  const auto length = static_cast<int64_t>(lua_tonumber(L, 2));
  const std::string digest = KXMD5(text, length);
  lua_pushlstring(L, digest.data(), digest.size());
  return 1;
}

int lua_KXAesEncrypt(lua_State* L) {
  if (lua_gettop(L) != 3) return 0;
  const std::string text = cryptoGlobalString(L, 1);
  const std::string key = cryptoGlobalString(L, 2);
  // Lua truth decides the direction: only false and nil decrypt, while 0 encrypts.
  return cryptoPushAesResult(L, KXAesEncrypt(text, key, lua_toboolean(L, 3) != 0), text, key);
}

int lua_KXAesEncrypt2(lua_State* L) {
  const int count = lua_gettop(L);
  if (count != 2 && count != 3) return 0;
  const std::string text = cryptoGlobalString(L, 1);
  const std::string key = cryptoGlobalString(L, 2);
  // Two arguments mean encrypt. An explicit nil in third place still counts as an argument, so it
  // decrypts.
  const bool encrypt = count == 2 || lua_toboolean(L, 3) != 0;
  return cryptoPushAesResult(L, KXAesEncrypt2(text, key, encrypt), text, key);
}

int lua_KXFileMD5(lua_State* L) {
  if (lua_gettop(L) != 1) return 0;
  const std::string path = cryptoGlobalString(L, 1);
  const std::string digest = KXFileMD5(path);
  lua_pushlstring(L, digest.data(), digest.size());
  lua_pushlstring(L, path.data(), path.size());
  return 2;
}

void registerCryptoGlobals(lua_State* L) {
  lua_register(L, "KXMD5", lua_KXMD5);
  lua_register(L, "KXAesEncrypt", lua_KXAesEncrypt);
  lua_register(L, "KXAesEncrypt2", lua_KXAesEncrypt2);
  lua_register(L, "KXFileMD5", lua_KXFileMD5);
}
