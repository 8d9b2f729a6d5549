// The framework's client against the loopback server running as a process of its
// own, on the real clock.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/rmi/BigMessageQueue.h"
#include "framework/message/MessageHandler.h"
#include "support/RmiDoubles.h"
#include "support/RmiLoopbackProcess.h"
#include "support/RmiLoopbackServer.h"
#include "support/SpawnedCommand.h"

namespace {

using cdf::CHandle;
using gx::test::RecordingReply;
using gx::test::RmiLoopbackProcess;
using gx::test::SpawnedCommand;

// Drives the framework's client in the test process against a loopback server running as a
// separate process, over 127.0.0.1. One test makes echo, failing, push and close calls on a single
// session and checks what the reply objects and the push handler recorded. The other starts the
// server executable in three ways and checks what ends it and with which exit status. Answers
// arrive asynchronously, so each result is awaited with pumpUntil before it is checked.
class ProcessPushRecorder : public cdf::IMessageHandler {
 public:
  // A push handed over without a stream still adds an entry, -1, so it shows as a wrong value and
  // not as a missing push.
  void handle(const cdf::CMessageBlockPtr&, cdf::CSerializeStream* stream) override {
    int32_t value = -1;
    if (stream) stream->read(value);
    values.push_back(value);
  }
  std::vector<int32_t> values;
};

class RMIProcessTest : public gx::test::RmiFixture {};

TEST_F(RMIProcessTest, CallsExceptionsPushesAndACloseAcrossProcesses) {
  RmiLoopbackProcess process(TOLVIK_RMI_LOOPBACK_SERVER);
  ASSERT_NE(process.port(), 0);
  const std::string endpoint = "127.0.0.1:" + std::to_string(process.port());
  auto session = connectSession(1, endpoint);
  ASSERT_TRUE(session);
  CHandle<ProcessPushRecorder> pushes(new ProcessPushRecorder());
  // Registered before the push call is made, so the push cannot arrive while there is no handler
  // for it.
  cde::CBigMessageQueue::getInstance().registerHandler(gx::test::kLoopPushId, pushes);

  CHandle<RecordingReply> echo(new RecordingReply());
  CHandle<RecordingReply> failing(new RecordingReply());
  CHandle<RecordingReply> pushing(new RecordingReply());
  call(session, gx::test::kLoopEcho, {64}, echo);
  call(session, gx::test::kLoopThrowCdf, {1}, failing);
  call(session, gx::test::kLoopPush, {8}, pushing);
  // outcomes() counts responses and errors alike, so the failing call adds to the sum of 3 as
  // well.
  ASSERT_TRUE(pumpUntil([&] { return echo->outcomes() + failing->outcomes() + pushing->outcomes() == 3; }));
  EXPECT_EQ(echo->responses, std::vector<int32_t>{64});
  ASSERT_EQ(failing->errors.size(), 1u);
  EXPECT_EQ(failing->errors[0], std::make_pair(std::string("loopback failure"), gx::test::kLoopErrorCode));
  // The push is a message of its own beside the answer to the call that asked for it, so it needs
  // its own wait.
  ASSERT_TRUE(pumpUntil([&] { return !pushes->values.empty(); }));
  EXPECT_EQ(pushes->values, std::vector<int32_t>{8});
  // The queue is a singleton that outlives this test, so an empty handle takes the recorder's
  // place.
  cde::CBigMessageQueue::getInstance().registerHandler(gx::test::kLoopPushId, CHandle<cdf::IMessageHandler>());

  // The server closes the connection: the pending call hears of it.
  CHandle<RecordingReply> closing(new RecordingReply());
  call(session, gx::test::kLoopClose, {1}, closing);
  ASSERT_TRUE(pumpUntil([&] { return closing->outcomes() == 1; }));
  ASSERT_EQ(closing->errors.size(), 1u);
  EXPECT_EQ(closing->errors[0], std::make_pair(std::string("CConnectionClosedException"), 20005));
  EXPECT_FALSE(session->getConnection());

  // The status is a raw wait status: a server killed by the signal would fail WIFEXITED, so it has
  // to handle the signal and exit with 0.
  const int status = process.terminate();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// How the server ends, whatever started it: a script's background job (stdin at
// its end, SIGINT ignored) and a terminal's command serve until a signal; the
// test helpers' form also ends when its stdin closes.
TEST_F(RMIProcessTest, TheServerServesUntilASignalWhateverItsStdinIs) {
  struct Case {
    const char* what;
    // In the sh row the argument after the script becomes $0, and exec replaces the shell by the
    // server under the same pid, so the later kill reaches the server itself. The ignored SIGINT
    // is inherited through exec.
    std::vector<std::string> command;
    bool closeStdin;
    int signal;  // 0: none is sent, the stdin's end ends it
  } cases[] = {
      {"a script's background job", {"sh", "-c", "trap '' INT; exec \"$0\" 0", TOLVIK_RMI_LOOPBACK_SERVER}, true,
       SIGINT},
      {"in a terminal", {TOLVIK_RMI_LOOPBACK_SERVER}, false, SIGTERM},
      {"a test helper's", {TOLVIK_RMI_LOOPBACK_SERVER, "--until-stdin-closes", "0"}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpawnedCommand server;
    ASSERT_TRUE(server.start(c.command));
    if (c.closeStdin) server.closeInput();
    // Waits for a whole line, since output may come in pieces and a port cut short would still
    // parse as a number.
    ASSERT_TRUE(server.waitUntil([&] { return server.output().find('\n') != std::string::npos; }, nullptr, 60));
    ASSERT_EQ(server.output().rfind("port ", 0), 0u) << server.output();
    if (c.signal == 0) {
      ASSERT_TRUE(server.waitWhile(nullptr, 60));
      EXPECT_EQ(server.status(), 0);
      continue;
    }
    // Skips the five characters of "port "; for "port 40123" atoi reads 40123 and stops at the
    // newline.
    const std::string endpoint = "127.0.0.1:" + std::to_string(std::atoi(server.output().c_str() + 5));
    // The row's index plus one is the channel, so the two rows that connect use 1 and 2.
    auto session = connectSession(static_cast<int32_t>(&c - cases) + 1, endpoint);
    ASSERT_TRUE(session);
    CHandle<RecordingReply> echo(new RecordingReply());
    call(session, gx::test::kLoopEcho, {5}, echo);
    ASSERT_TRUE(pumpUntil([&] { return echo->outcomes() == 1; }));
    EXPECT_EQ(echo->responses, std::vector<int32_t>{5});
    // Still running after a served call, and in the first row with stdin closed, so the exit below
    // comes from the signal.
    ASSERT_TRUE(server.running());
    ::kill(server.pid(), c.signal);
    ASSERT_TRUE(server.waitWhile(nullptr, 60));
    EXPECT_EQ(server.status(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !session->getConnection(); }));
  }
}

}  // namespace
