/*
 * Checks which delegate holds the input method, when the attach and detach hooks run, and where
 * text and keyboard notices go. The fake delegates answer the permission questions from
 * constructor arguments and log the hooks they receive in one list, which takeCalls() returns and
 * empties. The dispatcher is a shared object, so an attachment lasts until the delegate detaches,
 * gives way to another or is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/IMEDelegate.h"
#include "base/IMEDispatcher.h"

namespace gx {
namespace {

std::vector<std::string> g_calls;

class FakeDelegate : public IMEDelegate {
 public:
  // The name starts each log entry, so one list shows both who was called and in which order.
  FakeDelegate(std::string name, bool canAttach, bool canDetach)
      : name_(std::move(name)), canAttach_(canAttach), canDetach_(canDetach) {}

  bool canAttachWithIME() override { return canAttach_; }
  bool canDetachWithIME() override { return canDetach_; }
  void didAttachWithIME() override { g_calls.push_back(name_ + " attached"); }
  void didDetachWithIME() override { g_calls.push_back(name_ + " detached"); }
  // Builds the string from len, not from the terminator, so the log shows the length that was
  // passed on: "abcdef" with 2 is logged as "ab".
  void insertText(const char* text, size_t len) override {
    g_calls.push_back(name_ + " text " + std::string(text, len));
  }
  void deleteBackward() override { g_calls.push_back(name_ + " back"); }
  void controlKey(EventKeyboard::KeyCode code) override {
    g_calls.push_back(name_ + " key " + std::to_string(static_cast<int>(code)));
  }
  void keyboardWillShow(IMEKeyboardNotificationInfo&) override { g_calls.push_back(name_ + " show"); }

 private:
  std::string name_;
  bool canAttach_;
  bool canDetach_;
};

std::vector<std::string> takeCalls() {
  std::vector<std::string> out;
  out.swap(g_calls);
  return out;
}

IMEDispatcher* ime() { return IMEDispatcher::sharedDispatcher(); }

// "current" is attached first (when it agrees); then "next" asks to attach.
TEST(IMEDispatcherTest, AttachRefusals) {
  // Attaching needs consent from both sides, and no hook runs until both have agreed. In the
  // fourth row current would detach but next cannot attach, so current stays and nothing is
  // logged.
  struct Row {
    bool currentAttached, currentCanDetach, nextCanAttach;
    bool result;
    const char* attachedAfter;  // "current", "next" or ""
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {false, false, false, false, "", {}},
      {false, false, true, true, "next", {"next attached"}},
      {true, false, true, false, "current", {}},
      {true, true, false, false, "current", {}},  // refusal after the current one agreed
      {true, true, true, true, "next", {"current detached", "next attached"}},
  };
  for (const Row& row : rows) {
    // Fresh delegates for each row: their destruction at its end clears the attachment for the
    // next row, even where current refuses to detach.
    FakeDelegate current("current", true, row.currentCanDetach);
    FakeDelegate next("next", row.nextCanAttach, true);
    if (row.currentAttached) {
      ASSERT_TRUE(current.attachWithIME());
    }
    // Drops the "current attached" entry, which belongs to the setup.
    takeCalls();

    EXPECT_EQ(next.attachWithIME(), row.result);
    IMEDelegate* expected = std::string(row.attachedAfter) == "current" ? &current
                            : std::string(row.attachedAfter) == "next"  ? static_cast<IMEDelegate*>(&next)
                                                                        : nullptr;
    EXPECT_EQ(ime()->getAttachedDelegate(), expected);
    EXPECT_EQ(takeCalls(), row.calls);
  }
  EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
}

// Attaching the attached delegate again succeeds even though it would refuse to detach. That
// refusal does not outlast the test, because destruction ends the attachment anyway.
TEST(IMEDispatcherTest, DetachRefusalsAndReattachingTheAttachedOne) {
  FakeDelegate stubborn("stubborn", true, false);
  FakeDelegate other("other", true, true);
  ASSERT_TRUE(stubborn.attachWithIME());
  takeCalls();
  EXPECT_TRUE(stubborn.attachWithIME());  // already attached: no hook
  EXPECT_FALSE(stubborn.detachWithIME());  // refuses
  EXPECT_FALSE(other.detachWithIME());     // not the attached one
  EXPECT_FALSE(ime()->attachDelegateWithIME(nullptr));
  EXPECT_FALSE(ime()->detachDelegateWithIME(nullptr));
  EXPECT_TRUE(takeCalls().empty());
  EXPECT_EQ(ime()->getAttachedDelegate(), &stubborn);
}

TEST(IMEDispatcherTest, DestroyingTheAttachedDelegateLeavesNoneAndCallsNoHook) {
  // A second living delegate shows that the attachment is not handed on. If it were, its text,
  // back or key entries would turn up in the list.
  FakeDelegate survivor("survivor", true, true);
  {
    FakeDelegate doomed("doomed", true, true);
    ASSERT_TRUE(doomed.attachWithIME());
    takeCalls();
  }
  EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
  ime()->dispatchInsertText("x", 1);
  ime()->dispatchDeleteBackward();
  ime()->dispatchControlKey(EventKeyboard::KeyCode::KEY_HOME);
  EXPECT_TRUE(takeCalls().empty());
}

TEST(IMEDispatcherTest, TextGoesToTheAttachedOneKeyboardToAllNewestFirst) {
  FakeDelegate older("older", true, true);
  FakeDelegate newer("newer", true, true);
  ASSERT_TRUE(older.attachWithIME());
  takeCalls();

  // Zero length and null text are each enough to drop the call, whatever the other argument holds.
  ime()->dispatchInsertText("abc", 0);
  ime()->dispatchInsertText(nullptr, 3);
  EXPECT_TRUE(takeCalls().empty());

  ime()->dispatchInsertText("abcdef", 2);
  ime()->dispatchDeleteBackward();
  ime()->dispatchControlKey(EventKeyboard::KeyCode::KEY_LEFT_ARROW);
  IMEKeyboardNotificationInfo info;
  // newer was never attached and still gets the notice, ahead of older because it was created
  // later.
  ime()->dispatchKeyboardWillShow(info);
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"older text ab", "older back", "older key 26", "newer show",
                                                   "older show"}));
  // Detaching logs an entry too, so the shared list is emptied once more for whichever test
  // follows.
  older.detachWithIME();
  takeCalls();
}

}  // namespace
}  // namespace gx
