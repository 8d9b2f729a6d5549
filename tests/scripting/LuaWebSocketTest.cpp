// "gx.WebSocket" driven by Lua against the loopback echo server.
#include <gtest/gtest.h>

#include <string>

#include "LuaNetworkFixture.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/manual/LuaWebSocket.h"
#include "support/WsTestServer.h"

namespace gx::test {
namespace {

// Each test gets its own echo server and finds its address in the Lua global url. Scripts store
// what their handlers receive in globals, and until waits for a condition on those globals to
// hold.
class LuaWebSocketTest : public LuaNetworkFixture {
 protected:
  void installRegistrars() override { installLuaWebSocket(); }
  void SetUp() override {
    // The base set-up comes first because run needs the Lua state.
    LuaNetworkFixture::SetUp();
    // Stops the test before a url with port 0 is built, since nothing could connect to it.
    ASSERT_NE(server.port(), 0);
    run("url = 'ws://127.0.0.1:" + std::to_string(server.port()) + "/'");
  }

  gxtest::WsTestServer server;
};

TEST_F(LuaWebSocketTest, EchoesTextAndBytesToTheMessageHandler) {
  // The second argument of registerScriptHandler picks the event: 0 for open, 1 for a message, 2
  // for close and 3 for an error. state0 is read before any waiting, while the socket is still
  // connecting.
  run("got = {} opened = nil "
      "ws = gx.WebSocket:create(url) "
      "state0 = ws:getReadyState() "
      "ws:registerScriptHandler(function(a) opened = 'first' end, 0) "
      "ws:registerScriptHandler(function(a) opened = a end, 0) "
      "ws:registerScriptHandler(function(m) got[#got + 1] = m end, 1)");
  EXPECT_EQ(global("state0"), "0");
  ASSERT_TRUE(until("opened ~= nil"));
  // Kind 0 registered twice keeps the second: it receives "".
  run("assert(opened == '', tostring(opened)) assert(ws:getReadyState() == 1) assert(ws.url == url)");
  // Each send waits for its echo before the next one, so the positions in got match the order of
  // sending.
  run("ws:sendString('abc')");
  ASSERT_TRUE(until("#got == 1"));
  run("ws:sendString('xy')");  // no zero byte: goes out as text
  ASSERT_TRUE(until("#got == 2"));
  // The doubled backslash leaves the escape for Lua to read, giving the three bytes 97, 0, 98. The
  // zero byte makes the message go out as binary, and it comes back as a table of numbers instead
  // of a string.
  run("ws:sendString('a\\0b')");
  ASSERT_TRUE(until("#got == 3"));
  run("assert(got[1] == 'abc')");
  run("assert(got[2] == 'xy')");
  run("assert(type(got[3]) == 'table' and #got[3] == 3 and got[3][1] == 97 and got[3][2] == 0 and got[3][3] == 98)");
  const auto frames = server.frames();
  ASSERT_EQ(frames.size(), 3u);
  // The server saw all three bytes. A send that stopped at the zero byte would have given a size
  // of 1.
  EXPECT_EQ(frames[2].size, 3u);
}

TEST_F(LuaWebSocketTest, BinaryBytesArriveAsNumbers) {
  run("got = nil ws = gx.WebSocket:create(url) "
      "ws:registerScriptHandler(function(m) got = m end, 1) "
      "ws:registerScriptHandler(function() opened = true end, 0)");
  ASSERT_TRUE(until("opened"));
  // The zero in second place selects binary, and 255 checks that bytes arrive unsigned and not as
  // -1.
  run("ws:sendString(string.char(1, 0, 2, 255))");
  ASSERT_TRUE(until("got ~= nil"));
  run("assert(type(got) == 'table' and #got == 4 and got[1] == 1 and got[2] == 0 and got[3] == 2 and got[4] == 255)");
}

TEST_F(LuaWebSocketTest, CloseAndErrorHandlersGetTheEmptyString) {
  run("ws = gx.WebSocket:create(url) "
      "ws:registerScriptHandler(function() opened = true end, 0) "
      "ws:registerScriptHandler(function(a) closed = a end, 2)");
  ASSERT_TRUE(until("opened"));
  // Closing waits for the open event, so this covers an established connection and not an
  // interrupted handshake.
  run("ws:close()");
  ASSERT_TRUE(until("closed ~= nil"));
  run("assert(closed == '')");

  // The server is expected to turn this path down, so the socket reports through handler 3 without
  // having opened.
  run("bad = gx.WebSocket:create('ws://127.0.0.1:" + std::to_string(server.port()) +
      "/refuse') "
      "bad:registerScriptHandler(function(a) failed = a end, 3)");
  ASSERT_TRUE(until("failed ~= nil"));
  run("assert(failed == '') bad = nil");
}

TEST_F(LuaWebSocketTest, ArgumentErrors) {
  // Each script must raise an error containing the given text. The search is for a substring, so a
  // position in front of the message or further text after it does not matter.
  struct Case {
    const char* code;
    const char* error;
  } cases[] = {
      // Too few values: the record names the first missing one.
      {"gx.WebSocket.create()", "error in function 'create'.\n     argument #1 is '[no object]'; 'gx.WebSocket' expected."},
      {"gx.WebSocket:create()", "error in function 'create'.\n     argument #2 is '[no object]'; 'string' expected."},
      {"gx.WebSocket:create(url, true)",
       "The second parameter should be a table contains protocols of string type or a string indicates ca "
       "certificate path!"},
      {"gx.WebSocket:create(url, 'ca.pem', 'x')", "error in function 'create'."},
      {"gx.WebSocket:createByAProtocol(url)", "error in function 'createByAProtocol'."},
      {"gx.WebSocket:createByProtocolArray(url, {'a'})", "error in function 'createByProtocolArray'."},
      {"gx.WebSocket:create(''):sendString({})", "error in function 'sendString'."},
      {"gx.WebSocket:create(''):registerScriptHandler(5, 0)", "error in function 'registerScriptHandler'."},
  };
  for (const Case& c : cases) {
    // The script after the arrow runs again just when the check fails, as the streamed part is
    // evaluated on failure alone.
    EXPECT_NE(runError(c.code).find(c.error), std::string::npos) << c.code << " -> " << runError(c.code);
  }
  // An empty url still gives a socket; it never connects.
  run("local s = gx.WebSocket:create('', {'chat'}) assert(s:getReadyState() == 0 and s.protocol == '')");
  // The state is read straight after creation, so it is still 0 although this url can be reached.
  run("local s = gx.WebSocket:createByAProtocol(url, 'chat') assert(s:getReadyState() == 0)");
}

// The type tests let nil through as a string: it reads as empty, like an empty url.
TEST_F(LuaWebSocketTest, NilStringsReadAsEmpty) {
  const char* const scripts[] = {
      "s = gx.WebSocket:create(nil)",
      "s = gx.WebSocket:create('', {'chat'}, nil)",
      "s = gx.WebSocket:createByAProtocol(nil, nil)",
  };
  for (const char* script : scripts) {
    // Each pass overwrites s, leaving the previous socket to the collector.
    run(std::string(script) + " assert(s:getReadyState() == 0 and s.url == '')");
  }
  run("s = nil");
}

// Its variables refuse an object of another class, as they refuse a destroyed socket.
TEST_F(LuaWebSocketTest, VariablesRefuseSelfOfAnotherClass) {
  // The test keeps the reference from new until the release at the end, so the object is alive
  // during both accesses.
  auto* thing = new Thing();
  luaconv_push_object(L(), "gx.Thing", thing);
  lua_setglobal(L(), "thing");
  run("s = gx.WebSocket:create('')");
  // The getter is taken out of the metatable's '.get' table and called by hand, because the plain
  // s.url would pass s itself and could not supply a wrong object.
  EXPECT_NE(runError("rawget(getmetatable(s), '.get').url(thing)").find("invalid 'self' in accessing variable 'url'"),
            std::string::npos);
  EXPECT_NE(runError("rawget(getmetatable(s), '.get').protocol(thing)")
                .find("invalid 'self' in accessing variable 'protocol'"),
            std::string::npos);
  // Two collections are needed to be thorough: userdata finalized in the first cycle are freed in
  // the second. They run before the release, while the object still exists.
  run("thing = nil s = nil collectgarbage() collectgarbage()");
  thing->release();
}

}  // namespace
}  // namespace gx::test
