/*
 * Runs the game's HTTP code against the suite's loopback server and records what its Lua handlers
 * receive. recorder() stores a Lua function under an id, frames let replies reach it, and calls()
 * reads the collected tables back from the global kxCalls. The helpers share one Lua state and
 * empty its stack when done. The server must exist before SetUp, which resets it.
 */
#include "KXHttpFixture.h"

#include <zlib.h>

#include "KXHttpClient.h"
#include "base/Director.h"
#include "base/ScriptEngineManager.h"
#include "network/HttpClient.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"

namespace gx::test {

HttpTestServer* KXHttpFixture::server_ = nullptr;

void KXHttpFixture::SetUp() {
  GameFixture::SetUp();
  server_->reset();
  engine = LuaEngine::getInstance();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  L = engine->getLuaStack()->luaState();
}

void KXHttpFixture::TearDown() {
  // The pool and its limit outlast a test, so both are reset for the next one.
  KXHttpClient::purgeDownloader();
  KXHttpClient::setMaxDownloadCount(6);
  server_->releaseStalls();
  network::HttpClient::destroyInstance();
  GameFixture::TearDown();
}

void KXHttpFixture::frame() { Director::getInstance()->mainLoop(0.1f); }

int KXHttpFixture::recorder(const std::string& tag) {
  // The tag is pasted into a quoted Lua string, so it must not contain a single quote or a
  // backslash.
  const std::string chunk = "return function(t) kxCalls = kxCalls or {}; kxCalls['" + tag + "'] = kxCalls['" + tag +
                            "'] or {}; table.insert(kxCalls['" + tag + "'], t) end";
  EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0);
  const int id = toluafix_store_function(L, lua_gettop(L), 0);
  lua_settop(L, 0);
  return id;
}

std::vector<KXHttpFixture::Table> KXHttpFixture::calls(const std::string& tag) {
  std::vector<Table> result;
  lua_getglobal(L, "kxCalls");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, tag.c_str());
    if (lua_istable(L, -1)) {
      for (int i = 1;; ++i) {
        lua_rawgeti(L, -1, i);
        if (!lua_istable(L, -1)) {
          lua_pop(L, 1);
          break;
        }
        Table table;
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
          size_t length = 0;
          lua_pushvalue(L, -1);  // tostring without touching the key
          const char* text = lua_tolstring(L, -1, &length);
          // A number becomes its text; a boolean or a table has none and is recorded as "?".
          table[lua_tostring(L, -3)] = text ? std::string(text, length) : "?";
          // Drops the copy and the value but leaves the key, which lua_next needs to go on.
          lua_pop(L, 2);
        }
        result.push_back(std::move(table));
        lua_pop(L, 1);
      }
    }
  }
  lua_settop(L, 0);
  return result;
}

bool KXHttpFixture::handlerKept(int handler) {
  toluafix_push_function(L, handler);
  const bool kept = lua_isfunction(L, -1);
  lua_settop(L, 0);
  return kept;
}

std::string deflateForKXHttpTest(const std::string& bytes, bool gzip) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
  // The bound leaves room for the whole stream, so one deflate call with Z_FINISH is enough.
  std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace gx::test
