// "gx.XMLHttpRequest" driven by Lua against the loopback HTTP server.
#include <gtest/gtest.h>

#include <string>

#include "LuaNetworkFixture.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/manual/LuaXmlHttpRequest.h"
#include "support/HttpTestServer.h"

namespace gx::test {
namespace {

// Scripts build their requests from the global base, which holds the address of this test's
// server. Replies are set with server.on before a script sends, and requestsTo shows what reached
// the server.
class LuaXmlHttpRequestTest : public LuaNetworkFixture {
 protected:
  void installRegistrars() override { installLuaXmlHttpRequest(); }
  void SetUp() override {
    LuaNetworkFixture::SetUp();
    // The writable path points at the fixture's folder before any script can start a request.
    FileUtils::getInstance()->setWritablePath(dir.path());
    ASSERT_NE(server.port(), 0);
    run("base = 'http://127.0.0.1:" + std::to_string(server.port()) + "'");
  }
  // The order matters: settle needs a living Lua state to deliver into, the client goes before
  // that state is closed, and FileUtils goes last.
  void TearDown() override {
    // Let transfers still in flight deliver before their objects and the client go.
    settle(100);
    network::HttpClient::destroyInstance();
    LuaNetworkFixture::TearDown();
    FileUtils::destroyInstance();
  }

  HttpTestServer server;
};

TEST_F(LuaXmlHttpRequestTest, JsonResponseOnlyAfterA200) {
  // The length is given because the body holds a zero byte: seven bytes of JSON, the zero and the
  // z make 9. Without it the string would end after the seventh.
  server.on("/data/a.json", HttpReply{200, std::string("{\"a\":1}\0z", 9), {{"X-Kind", "json"}}});
  // The response is read once before sending, and the table around it stays empty because the
  // value is nil.
  run("x = gx.XMLHttpRequest:new() "
      "x:open('GET', base .. '/data/a.json') "
      "before = {x.response} "
      "x:registerScriptHandler(function(a) heard = a end) "
      "x:send('ignored body')");
  // The script did not set a type; open chose 4 from the .json ending of the url.
  run("rt = x.responseType");
  EXPECT_EQ(global("rt"), "4");
  // Sending leaves the state at 1 until the answer is delivered, which happens while until waits.
  run("assert(#before == 0 and x.readyState == 1)");
  ASSERT_TRUE(until("heard ~= nil"));
  run("assert(heard == '')");
  // The status text carries the code as well as the reason. The second argument of assert prints
  // the text found if the check fails.
  run("assert(x.readyState == 4 and x.status == 200 and x.statusText == '200 OK', x.statusText)");
  run("assert(x.response == '{\"a\":1}\\0z' and #x.responseText == 9)");
  // The value keeps the blank that follows the colon on the wire, and names are compared with
  // case, so 'x-kind' finds nothing.
  run("assert(x:getResponseHeader('X-Kind') == ' json') assert(x:getResponseHeader('x-kind') == nil)");
  // The list puts its own colon and blank before a value that already starts with a blank, hence
  // two blanks. The last argument of find turns off patterns, so the dash is taken literally.
  run("assert(x:getAllResponseHeaders():find('X-Kind:  json\\n', 1, true))");
  const auto seen = server.requestsTo("/data/a.json");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  // A body given to send is dropped for GET.
  EXPECT_EQ(seen[0].body, "");
}

TEST_F(LuaXmlHttpRequestTest, HeadersJoinAndLineBreaksAreRefused) {
  server.on("/post", HttpReply{200, "ok"});
  // Setting X twice joins the values with a comma instead of replacing the first. The value of Y
  // carries a line break that would start a header of its own if it were sent.
  run("x = gx.XMLHttpRequest:new() "
      "x:open('POST', base .. '/post') "
      "x:setRequestHeader('X', '1') x:setRequestHeader('X', '2') "
      "x:setRequestHeader('Y', 'a\\r\\nInjected: yes') "
      "x:setRequestHeader('Z\\n', 'b') "
      "x:registerScriptHandler(function() done = true end) "
      "x:send('a\\0b')");
  ASSERT_TRUE(until("done"));
  const auto seen = server.requestsTo("/post");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].header("X"), "1,2");
  EXPECT_FALSE(seen[0].hasHeader("Injected"));
  // The whole header is refused, not just the part after the line break.
  EXPECT_FALSE(seen[0].hasHeader("Y"));
  // The explicit length makes the comparison cover the byte after the zero, so a body cut at the
  // zero would fail.
  EXPECT_EQ(seen[0].body, std::string("a\0b", 3));
  run("assert(x.responseText == 'ok' and x.response == 'ok')");
}

TEST_F(LuaXmlHttpRequestTest, NotFoundKeepsStateAndCallsTheHandler) {
  run("x = gx.XMLHttpRequest:new() x.responseType = 1 "
      "x:open('GET', base .. '/missing') "
      "x:registerScriptHandler(function(a) heard = a end) x:send()");
  ASSERT_TRUE(until("heard ~= nil"));
  // After a 404 the handler runs, but the state stays 1 and the status 0. A script can learn of
  // the 404 from statusText alone among these fields.
  run("assert(heard == '' and x.readyState == 1 and x.status == 0)");
  run("st = x.statusText");
  EXPECT_EQ(global("st"), "404 Not Found");
  run("assert(select('#', x.response) == 1 and x.response == nil)");
}

TEST_F(LuaXmlHttpRequestTest, FailureAndArrayBuffer) {
  // Three bytes with a zero in the middle and 0xff at the end. With type 1 they come back as a
  // table, where the last must read 255.
  server.on("/bytes", HttpReply{200, std::string("\x01\x00\xff", 3)});
  run("x = gx.XMLHttpRequest:new() x.responseType = 1 "
      "x:open('GET', base .. '/bytes') x:registerScriptHandler(function(a) heard = a end) x:send()");
  ASSERT_TRUE(until("heard ~= nil"));
  run("local r = x.response assert(#r == 3 and r[1] == 1 and r[2] == 0 and r[3] == 255)");

  // Nothing listens on this port, so the connection itself fails. The handler still runs, and
  // statusText stays empty, unlike after a 404.
  run("y = gx.XMLHttpRequest:new() y.responseType = 4 "
      "y:open('GET', 'http://127.0.0.1:" + std::to_string(closedLoopbackPort()) +
      "/a.json') y:registerScriptHandler(function(a) failed = a end) y:send()");
  ASSERT_TRUE(until("failed ~= nil"));
  run("assert(failed == '' and y.status == 0 and y.statusText == '' and y.response == nil)");
}

TEST_F(LuaXmlHttpRequestTest, AbortIgnoresTheLateResponse) {
  HttpReply slow{200, "late"};
  // The reply is held back for 300 ms, so abort comes first, and the 700 ms waits below are long
  // enough for it to arrive.
  slow.delayMs = 300;
  server.on("/slow", slow);
  run("x = gx.XMLHttpRequest:new() x:open('GET', base .. '/slow') "
      "x:registerScriptHandler(function() heard = true end) x:send() x:abort()");
  run("x = nil collectgarbage() collectgarbage()");  // the send still holds it
  settle(700);
  // Abort does not withdraw the request: it still reaches the server, and just its result is
  // ignored.
  EXPECT_EQ(server.requestsTo("/slow").size(), 1u);
  run("assert(heard == nil)");

  // This request stays in a global, so its fields can be read after the late reply: abort has put
  // the state back to 0 and nothing was filled in.
  run("z = gx.XMLHttpRequest:new() z:open('GET', base .. '/slow') z:send() z:abort()");
  settle(700);
  run("assert(z.readyState == 0 and z.status == 0 and z.responseText == '')");
}

TEST_F(LuaXmlHttpRequestTest, PropertiesAndArgumentErrors) {
  run("x = gx.XMLHttpRequest:new()");
  run("assert(x.readyState == 0 and x.status == 0 and x.statusText == '' and x.responseType == 0)");
  run("assert(x.withCredentials == true and x.timeout == 0)");
  run("x.timeout = 25 x.withCredentials = false x.responseType = 7");
  run("assert(x.timeout == 25 and x.withCredentials == false and x.responseType == 7)");
  // An url ending in .json replaces even a type the script has set, here 7.
  run("x:open('GET', base .. '/long.json') assert(x.responseType == 4)");
  run("x:open('GET', '.json') assert(x.responseType == 4)");  // kept from before
  // A fresh request shows that the bare suffix is not recognized: the type stays 0.
  run("y = gx.XMLHttpRequest:new() y:open('GET', '.json') assert(y.responseType == 0)");
  // Methods are called with a dot where the case has to supply its own self. The counts in the
  // messages leave self out, so x:open('GET') reports 1.
  struct Case {
    const char* code;
    const char* error;
  } cases[] = {
      {"gx.XMLHttpRequest:new(1)", "XMLHttpRequest has wrong number of arguments: 1, was expecting 0 \n"},
      {"x:open('GET')", "'open' function of XMLHttpRequest wrong number of arguments: 1, was expecting 2\n"},
      {"x:setRequestHeader('a')",
       "'setRequestHeader' function of XMLHttpRequest wrong number of arguments: 1, was expecting 2\n"},
      {"x:getResponseHeader()",
       "'getResponseHeader' function of XMLHttpRequest wrong number of arguments: 0, was expecting 1\n"},
      {"x:registerScriptHandler()",
       "'registerScriptHandler' function of XMLHttpRequest wrong number of arguments: 0, was expecting 1\n"},
      {"x.open(nil, 'GET', 'u')", "invalid 'self' in function 'lua_gx_XMLHttpRequest_open'\n"},
      // An object of another class is no request.
      {"x.open(thing, 'GET', 'u')", "invalid 'self' in function 'lua_gx_XMLHttpRequest_open'\n"},
      {"x.abort(thing)", "invalid 'self' in function 'lua_gx_XMLHttpRequest_abort'\n"},
      {"rawget(getmetatable(x), '.get').status(thing)", "invalid 'self' in function 'lua_get_XMLHttpRequest_status'\n"},
      {"rawget(getmetatable(x), '.set').timeout(thing, 5)",
       "invalid 'self' in function 'lua_set_XMLHttpRequest_timeout'\n"},
  };
  // The global has to exist before the loop, because several cases pass it as a self of the wrong
  // class.
  auto* thing = new Thing();
  luaconv_push_object(L(), "gx.Thing", thing);
  lua_setglobal(L(), "thing");
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
  // This getter differs from the status getter above: for an object of another class it gives 0
  // and raises no error.
  run("assert(rawget(getmetatable(x), '.get').responseType(thing) == 0)");
  // Lua lets go of its userdata before the test gives up the reference from new.
  run("thing = nil collectgarbage() collectgarbage()");
  thing->release();
}

}  // namespace
}  // namespace gx::test
