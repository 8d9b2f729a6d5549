#pragma once
// The scripts' HTTP requests and downloads against a loopback HTTP server shared
// by the suite (civetweb takes long to stop; the replies are reset per test),
// with Lua handlers that record the tables they get.
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "support/HttpTestServer.h"

struct lua_State;

namespace gx {
class LuaEngine;
}

namespace gx::test {

class KXHttpFixture : public GameFixture {
 protected:
  using Table = std::map<std::string, std::string>;

  static void SetUpTestSuite() { server_ = new HttpTestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override;
  void TearDown() override;

  // A Lua handler that appends each table it gets to the list of `tag`.
  int recorder(const std::string& tag);
  // The tables `tag` got, each as key -> tostring(value).
  std::vector<Table> calls(const std::string& tag);
  // Whether the Lua function of a handler id is still kept.
  bool handlerKept(int handler);

  // Frames of 0.1 s until the condition holds; about 15 s at most.
  template <class Condition>
  bool framesUntil(Condition condition, int limitMs = 15000) {
    for (int waited = 0; waited < limitMs; waited += 5) {
      if (condition()) return true;
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
  }
  // Frames for a while so late calls would show.
  void settle(int ms = 300) {
    for (int waited = 0; waited < ms; waited += 5) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void frame();

  static HttpTestServer& server() { return *server_; }
  static HttpTestServer* server_;
  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
};

// The bytes compressed as a zlib stream (gzip when asked).
std::string deflateForKXHttpTest(const std::string& bytes, bool gzip);

}  // namespace gx::test
