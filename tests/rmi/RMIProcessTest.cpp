// The framework's client against the loopback server running as a process of its
// own, on the real clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rmi/BigMessageQueue.h"
#include "framework/message/MessageHandler.h"
#include "support/RmiDoubles.h"
#include "support/RmiLoopbackProcess.h"
#include "support/RmiLoopbackServer.h"

namespace {

using cdf::CHandle;
using gx::test::RecordingReply;
using gx::test::RmiLoopbackProcess;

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
  RmiLoopbackProcess process(TOLVIK_RMI_LOOPBACK_SERVER);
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
