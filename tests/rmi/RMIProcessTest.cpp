// The framework's client against the loopback server running as a process of its
// own, on the real clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/rmi/BigMessageQueue.h"
#include "framework/message/MessageHandler.h"
#include "support/RmiDoubles.h"
#include "support/RmiLoopbackServer.h"

extern char** environ;

namespace {

using cdf::CHandle;
using gx::test::RecordingReply;

// Starts the server process with pipes on stdin and stdout; reads its port.
class LoopbackProcess {
 public:
  LoopbackProcess() {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(TOLVIK_RMI_LOOPBACK_SERVER), nullptr};
    if (posix_spawn(&pid_, TOLVIK_RMI_LOOPBACK_SERVER, &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    std::string line;
    char c;
    pollfd ready{stdout_, POLLIN, 0};
    while (pid_ > 0 && line.size() < 64 && ::poll(&ready, 1, 10000) > 0 && ::read(stdout_, &c, 1) == 1 && c != '\n') {
      line += c;
    }
    if (line.rfind("port ", 0) == 0) port_ = static_cast<uint16_t>(std::stoi(line.substr(5)));
  }
  ~LoopbackProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (stdin_ >= 0) ::close(stdin_);
    if (stdout_ >= 0) ::close(stdout_);
  }
  // Ends the process by its pid; its exit status.
  int terminate() {
    ::kill(pid_, SIGTERM);
    int status = -1;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  uint16_t port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  uint16_t port_ = 0;
};

class ProcessPushRecorder : public cdf::IMessageHandler {
 public:
  void handle(const cdf::CMessageBlockPtr&, cdf::CSerializeStream* stream) override {
    int32_t value = -1;
    if (stream) stream->read(value);
    values.push_back(value);
  }
  std::vector<int32_t> values;
};

class RMIProcessTest : public gx::test::RmiFixture {};

TEST_F(RMIProcessTest, CallsExceptionsPushesAndACloseAcrossProcesses) {
  LoopbackProcess process;
  ASSERT_NE(process.port(), 0);
  const std::string endpoint = "127.0.0.1:" + std::to_string(process.port());
  auto session = connectSession(1, endpoint);
  ASSERT_TRUE(session);
  CHandle<ProcessPushRecorder> pushes(new ProcessPushRecorder());
  cde::CBigMessageQueue::getInstance().registerHandler(gx::test::kLoopPushId, pushes);

  CHandle<RecordingReply> echo(new RecordingReply());
  CHandle<RecordingReply> failing(new RecordingReply());
  CHandle<RecordingReply> pushing(new RecordingReply());
  call(session, gx::test::kLoopEcho, {64}, echo);
  call(session, gx::test::kLoopThrowCdf, {1}, failing);
  call(session, gx::test::kLoopPush, {8}, pushing);
  ASSERT_TRUE(pumpUntil([&] { return echo->outcomes() + failing->outcomes() + pushing->outcomes() == 3; }));
  EXPECT_EQ(echo->responses, std::vector<int32_t>{64});
  ASSERT_EQ(failing->errors.size(), 1u);
  EXPECT_EQ(failing->errors[0], std::make_pair(std::string("loopback failure"), gx::test::kLoopErrorCode));
  ASSERT_TRUE(pumpUntil([&] { return !pushes->values.empty(); }));
  EXPECT_EQ(pushes->values, std::vector<int32_t>{8});
  cde::CBigMessageQueue::getInstance().registerHandler(gx::test::kLoopPushId, CHandle<cdf::IMessageHandler>());

  // The server closes the connection: the pending call hears of it.
  CHandle<RecordingReply> closing(new RecordingReply());
  call(session, gx::test::kLoopClose, {1}, closing);
  ASSERT_TRUE(pumpUntil([&] { return closing->outcomes() == 1; }));
  ASSERT_EQ(closing->errors.size(), 1u);
  EXPECT_EQ(closing->errors[0], std::make_pair(std::string("CConnectionClosedException"), 20005));
  EXPECT_FALSE(session->getConnection());

  const int status = process.terminate();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
