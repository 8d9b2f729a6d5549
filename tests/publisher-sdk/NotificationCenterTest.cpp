/*
 * Checks that observers are called in the order they were added, and that adding or removing them
 * during a delivery does not upset it: a removed one is skipped, an added one waits for the next
 * post.
 */
#include <gtest/gtest.h>

#include "publisher-sdk/platform/NotificationCenter.h"

namespace vx {
namespace {

TEST(NotificationCenterTest, DeliversInRegistrationOrderWithThePayload) {
  NotificationCenter centre;
  std::string calls;
  centre.addObserver(notification::kKeyboardWillShow, [&](const Notification& n) { calls += "a" + n.payload.at("h"); });
  auto other = centre.addObserver(notification::kKeyboardWillHide, [&](const Notification&) { calls += "x"; });
  centre.addObserver(notification::kKeyboardWillShow, [&](const Notification& n) { calls += "b" + n.payload.at("h"); });
  centre.post(notification::kKeyboardWillShow, {{"h", "216"}});
  EXPECT_EQ(calls, "a216b216");
  centre.removeObserver(other);
  centre.post(notification::kKeyboardWillHide);
  EXPECT_EQ(calls, "a216b216");
}

TEST(NotificationCenterTest, ObserverRemovedDuringADeliveryIsNotCalledAfter) {
  NotificationCenter centre;
  std::string calls;
  // The tokens are captured by reference because each is assigned only after a lambda that uses it
  // has been made.
  NotificationCenter::Token second = 0;
  NotificationCenter::Token third = 0;
  centre.addObserver(notification::kSendQuickLogin, [&](const Notification&) {
    calls += "1";
    centre.removeObserver(second);
    centre.addObserver(notification::kSendQuickLogin, [&](const Notification&) { calls += "new"; });
  });
  second = centre.addObserver(notification::kSendQuickLogin, [&](const Notification&) { calls += "2"; });
  third = centre.addObserver(notification::kSendQuickLogin, [&](const Notification&) {
    calls += "3";
    centre.removeObserver(third);  // removing itself while it runs
  });
  centre.post(notification::kSendQuickLogin);
  EXPECT_EQ(calls, "13");
  // This post runs the first observer and the one it added, giving "1new"; it also adds another,
  // so the count is 1 + 2 = 3.
  centre.post(notification::kSendQuickLogin);
  EXPECT_EQ(calls, "131new");
  EXPECT_EQ(centre.observerCount(notification::kSendQuickLogin), 3u);  // the first added one more
}

}  // namespace
}  // namespace vx
