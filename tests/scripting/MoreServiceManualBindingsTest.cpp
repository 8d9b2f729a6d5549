// The console's waits, sends and script commands, the user-defaults singleton and
// the application's platform queries, driven from scripts.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "LuaFixture.h"
#include "ManualTestClassesActions.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "platform/Application.h"
#include "platform/UserDefault.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/manual/MoreServiceManualBindings.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

class MoreServiceBindingsTest : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    static const MinimalGxClass kClasses[] = {{"Console", "Ref"}, {"UserDefault", ""}, {"Application", ""}};
    registerMinimalGxClasses(L(), kClasses, 3);
    addMoreServiceManualBindings(L());
    console = new Console();
    luaconv_push_object(L(), "gx.Console", console);
    lua_setglobal(L(), "console");
  }
  void TearDown() override {
    ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(console);
    console->release();
    LuaFixture::TearDown();
  }

  Console* console = nullptr;
};

TEST_F(MoreServiceBindingsTest, SendWritesNothingToADescriptorThatIsNotAConnectedClient) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  run("console:send(" + std::to_string(pair[0]) + ", 'secret')");
  char buffer[16];
  EXPECT_EQ(recv(pair[1], buffer, sizeof buffer, MSG_DONTWAIT), -1);
  EXPECT_EQ(errno, EAGAIN);
  const int closed = pair[0];
  close(pair[0]);
  run("console:send(" + std::to_string(closed) + ", 'secret')");
  EXPECT_FALSE(console->sendToClient(closed, "x", 1));
  close(pair[1]);
}

TEST_F(MoreServiceBindingsTest, WaitReturnsAtOnceForZeroOrNegativeSeconds) {
  run("console:wait(0) console:wait(-3) done = true");
  EXPECT_EQ(global("done"), "true");
}

TEST_F(MoreServiceBindingsTest, AddCommandKeepsItsHandlerUnderANewTypeAndReturnsSelf) {
  run("same = console:addCommand({name = 'hello'}, function(fd, args) end) == console\n"
      "second = console:addCommand({name = 'bye', help = 'h'}, function(fd, args) end) == console\n"
      "bad = console:addCommand(5, function() end) == console\n");
  EXPECT_EQ(global("same"), "true");
  EXPECT_EQ(global("second"), "true");
  EXPECT_EQ(global("bad"), "true");
  auto* handlers = ScriptHandlerMgr::getInstance();
  EXPECT_NE(handlers->findHandler(console, 10000), 0);
  EXPECT_NE(handlers->findHandler(console, 10001), 0);
  EXPECT_EQ(handlers->findHandler(console, 10002), 0);  // a table that does not read stores nothing
}

TEST_F(MoreServiceBindingsTest, WrongCountsAndDestroyedObjectsRaiseTheirTexts) {
  const struct {
    const char* code;
    const char* message;
  } cases[] = {
      {"console:wait()", "gx.Console:wait has wrong number of arguments: 0, was expecting 1"},
      {"console:send(1)", "gx.Console:send has wrong number of arguments: 1, was expecting 2"},
      {"console:addCommand({})",
       "gx.Console:addCommand has wrong number of arguments: 1, was expecting 2"},
      {"gx.UserDefault:getInstance(1)", "gx.UserDefault:getInstance has wrong number of arguments: 1, was expecting 0\n"},
      {"gx.Console.wait(nil, 1)", "invalid 'cobj' in function 'lua_gx_Console_wait'"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(runError(c.code).find(c.message), std::string::npos) << c.code << " -> " << runError(c.code);
  }
}

// An object of another class at slot 1 is refused like a destroyed one: its memory is
// no console's or application's.
TEST_F(MoreServiceBindingsTest, MethodsRefuseSelfOfAnotherClass) {
  auto* thing = new Thing();
  luaconv_push_object(L(), "gx.Thing", thing);
  lua_setglobal(L(), "thing");
  const struct {
    const char* code;
    const char* message;
  } cases[] = {
      {"gx.Console.wait(thing, 0)", "invalid 'cobj' in function 'lua_gx_Console_wait'"},
      {"gx.Console.send(thing, 1, 'x')", "invalid 'cobj' in function 'lua_gx_Console_send'"},
      {"gx.Console.addCommand(thing, {name = 'x'}, print)", "invalid 'cobj' in function 'lua_gx_Console_addCommand'"},
      {"gx.Application.isIOS64bit(console)", "invalid 'cobj' in function 'lua_gx_Application_isIOS64bit'"},
      {"gx.Application.is64BitIOSDevice(thing)", "invalid 'cobj' in function 'lua_gx_Application_is64BitIOSDevice'"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(runError(c.code).find(c.message), std::string::npos) << c.code << " -> " << runError(c.code);
  }
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->findHandler(thing, 10000), 0);
  run("thing = nil collectgarbage() collectgarbage()");
  thing->release();
}

TEST_F(MoreServiceBindingsTest, UserDefaultIsTheSingleton) {
  run("u = gx.UserDefault:getInstance()");
  lua_getglobal(L(), "u");
  EXPECT_EQ(*static_cast<void**>(lua_touserdata(L(), -1)), UserDefault::getInstance());
  lua_pop(L(), 1);
  UserDefault::destroyInstance();
}

// A console client on loopback that reads with a time limit.
class ConsoleBindingClient {
 public:
  explicit ConsoleBindingClient(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~ConsoleBindingClient() { close(fd_); }
  ConsoleBindingClient(const ConsoleBindingClient&) = delete;
  ConsoleBindingClient& operator=(const ConsoleBindingClient&) = delete;

  void send(const std::string& text) { ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL); }
  // Reads until the text received ends with the suffix, or the time is up.
  std::string readUntil(const std::string& suffix, int limitMs = 5000) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
      pollfd p{fd_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char buffer[1024];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
    return text;
  }
  // Reads the greeting and presents the token.
  bool authorise() {
    if (!connected_ || readUntil("> ") != "> ") return false;
    send("auth " + Console::getAuthToken() + "\n");
    return readUntil("> ") == "> ";
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// A console listening on loopback, with the director whose scheduler runs the
// script commands on the engine thread.
class ConsoleClientBindingsTest : public MoreServiceBindingsTest {
 protected:
  void SetUp() override {
    MoreServiceBindingsTest::SetUp();
    ASSERT_TRUE(console->listenOnTCP(0));
    run("console:addCommand({name = 'echo', help = 'says it back'}, function(fd, args)\n"
        "  calls = (calls or 0) + 1 clientFd = fd\n"
        "  console:send(fd, 'got ' .. args .. '\\0!')\n"
        "end)\n"
        "console:addCommand({name = 'quiet'}, function() end)\n");
  }
  void TearDown() override {
    console->stop();
    MoreServiceBindingsTest::TearDown();
  }
  // Runs frames of the engine thread until the global is set or the time is up.
  bool framesUntil(const char* name) {
    Scheduler* scheduler = directorScope.director->getScheduler();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (global(name) == "nil" && std::chrono::steady_clock::now() < deadline) {
      scheduler->update(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return global(name) != "nil";
  }

  testing::DirectorScope directorScope;
};

TEST_F(ConsoleClientBindingsTest, ACommandTypedByAClientRunsItsHandlerOnTheEngineThreadAndSendReachesTheClient) {
  ConsoleBindingClient client(console->getListenPort());
  ASSERT_TRUE(client.authorise());
  client.send("echo hello world\n");
  // The console answers with its prompt once the command was handed on; the
  // handler itself waits for the engine thread's next frame.
  ASSERT_EQ(client.readUntil("> "), "> ");
  EXPECT_EQ(global("calls"), "nil");
  ASSERT_TRUE(framesUntil("calls"));
  EXPECT_EQ(global("calls"), "1");
  EXPECT_EQ(client.readUntil("!"), std::string("got hello world\0!", 17));
}

// The handler runs on the engine's state, also when the command was added from a
// coroutine that is gone by the time a client types it.
TEST_F(ConsoleClientBindingsTest, ACommandAddedInsideACoroutineRunsItsHandler) {
  run("local co = coroutine.create(function()\n"
      "  console:addCommand({name = 'fromco'}, function(fd, args) coArgs = args end)\n"
      "end)\n"
      "assert(coroutine.resume(co))\n"
      "co = nil collectgarbage() collectgarbage()\n");
  ConsoleBindingClient client(console->getListenPort());
  ASSERT_TRUE(client.authorise());
  client.send("fromco a b\n");
  ASSERT_EQ(client.readUntil("> "), "> ");
  ASSERT_TRUE(framesUntil("coArgs"));
  EXPECT_EQ(global("coArgs"), "a b");
}

TEST_F(ConsoleClientBindingsTest, HelpListsScriptCommandsAndAMissingHelpTextIsEmpty) {
  ConsoleBindingClient client(console->getListenPort());
  ASSERT_TRUE(client.authorise());
  client.send("help\n");
  const std::string listing = client.readUntil("> ");
  EXPECT_NE(listing.find("\techo\t\t\tsays it back\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("\tquiet\t\t\t\n"), std::string::npos) << listing;
}

TEST_F(ConsoleClientBindingsTest, SendToAClientThatLeftReachesNothingEvenWhenItsNumberIsReused) {
  int clientFd = -1;
  {
    ConsoleBindingClient client(console->getListenPort());
    ASSERT_TRUE(client.authorise());
    client.send("echo x\n");
    ASSERT_TRUE(framesUntil("clientFd"));
    clientFd = std::stoi(global("clientFd"));
    ASSERT_EQ(client.readUntil("!"), std::string("> got x\0!", 9));
  }
  // The console notices the hang-up and closes its end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (console->sendToClient(clientFd, "", 0) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(console->sendToClient(clientFd, "", 0));
  run("console:send(clientFd, 'late')");  // closed: nothing happens

  // The same descriptor number now names a socket of someone else: the lowest
  // free numbers usually come back at once, else the number is taken on purpose.
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  const bool reused = pair[0] == clientFd || pair[1] == clientFd;
  int peer = pair[0] == clientFd ? pair[1] : pair[0];
  if (!reused) {
    ASSERT_EQ(fcntl(clientFd, F_GETFD), -1);  // still free
    ASSERT_EQ(dup2(pair[0], clientFd), clientFd);
    peer = pair[1];
  }
  run("console:send(clientFd, 'late')");
  char buffer[8];
  EXPECT_EQ(recv(peer, buffer, sizeof buffer, MSG_DONTWAIT), -1);
  EXPECT_EQ(errno, EAGAIN);
  if (!reused) close(clientFd);
  close(pair[0]);
  close(pair[1]);
}

}  // namespace
}  // namespace gx::test
