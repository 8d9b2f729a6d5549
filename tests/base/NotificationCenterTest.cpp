/*
 * Exercises the notification center through listeners that append what they hear to one shared
 * list, so a single comparison checks who was called, with which sender and in what order. The
 * fixture supplies the center and two tagged senders, and destroys the center after each test.
 * Callbacks hooked into a listener change registrations or drop references in the middle of a
 * post. The tests unregister their listeners before these go out of scope, because a registration
 * does not keep its target alive.
 */
#include <functional>
#include <string>
#include <vector>

#include "BaseFixture.h"
#include "base/LegacyValues.h"
#include "base/NotificationCenter.h"

namespace gx::test {
namespace {

// Records every notification it hears as "<name>:<sender's tag>"; `onNote` runs
// inside the callback.
class Listener : public Ref {
 public:
  Listener(std::string name, std::vector<std::string>* heard) : name_(std::move(name)), heard_(heard) {}
  // Runs the hook first, while the name and the other members still exist.
  ~Listener() override {
    if (onDeath) onDeath();
  }
  void onNote(Ref* sender) {
    // A null sender, or one that is not a __String, is recorded as "null".
    auto* tag = dynamic_cast<__String*>(sender);
    heard_->push_back(name_ + ":" + (tag ? tag->getString() : std::string("null")));
    // The note is recorded before the hook runs, so it stays in the list whatever the hook
    // changes.
    if (onNote_) onNote_();
  }
  std::function<void()> onNote_;
  std::function<void()> onDeath;

 private:
  std::string name_;
  std::vector<std::string>* heard_;
};

class NotificationCenterTest : public BaseTest {
 protected:
  void SetUp() override {
    center = __NotificationCenter::getInstance();
    s1 = __String::create("s1");
    s2 = __String::create("s2");
    // These references hold the senders until TearDown, whatever the test does with them.
    s1->retain();
    s2->retain();
  }
  void TearDown() override {
    s1->release();
    s2->release();
    __NotificationCenter::destroyInstance();
    BaseTest::TearDown();
  }
  void observe(Listener* l, const std::string& name, Ref* sender) {
    center->addObserver(l, GX_CALLFUNCO_SELECTOR(Listener::onNote), name, sender);
  }

  __NotificationCenter* center = nullptr;
  __String* s1 = nullptr;
  __String* s2 = nullptr;
  std::vector<std::string> heard;
};

TEST_F(NotificationCenterTest, SenderFilteringAndDeduplication) {
  Listener any("any", &heard), only1("only1", &heard), other("other", &heard);
  observe(&any, "login", nullptr);
  observe(&any, "login", nullptr);  // the same registration again: still one observer
  observe(&only1, "login", s1);
  observe(&only1, "login", s2);  // another sender: a second observer
  observe(&other, "logout", nullptr);
  EXPECT_TRUE(center->observerExisted(&only1, "login", s2));
  EXPECT_FALSE(center->observerExisted(&only1, "logout", s2));

  // Expected entries follow registration order. For s1, "any" has no sender of its own and passes
  // on the posted one, while only1's registration for s2 stays silent.
  struct Case {
    Ref* sender;
    std::vector<std::string> expected;
  } cases[] = {
      // Without a sender everyone of the name hears, each with its own registered sender.
      {nullptr, {"any:null", "only1:s1", "only1:s2"}},
      {s1, {"any:s1", "only1:s1"}},
      {s2, {"any:s2", "only1:s2"}},
  };
  for (const auto& c : cases) {
    heard.clear();
    center->postNotification("login", c.sender);
    EXPECT_EQ(heard, c.expected);
  }
  heard.clear();
  center->postNotification("nobody");
  EXPECT_TRUE(heard.empty());

  EXPECT_EQ(center->getObserverHandlerByName("login"), 0);
  EXPECT_EQ(center->getObserverHandlerByName(""), 0);
  // The result counts registrations, not targets: only1 had two. The 1 for "any" below confirms
  // that its repeated registration was not stored.
  EXPECT_EQ(center->removeAllObservers(&only1), 2);
  EXPECT_EQ(center->removeAllObservers(&only1), 0);
  EXPECT_EQ(center->removeAllObservers(&any), 1);
  EXPECT_EQ(center->removeAllObservers(&other), 1);
}

TEST_F(NotificationCenterTest, ChangesDuringAPostApplyToLaterPosts) {
  Listener first("first", &heard), removed("removed", &heard), added("added", &heard);
  observe(&first, "n", nullptr);
  observe(&removed, "n", nullptr);
  first.onNote_ = [&] {
    center->removeAllObservers(&removed);
    observe(&added, "n", nullptr);
  };

  center->postNotification("n");
  // The post works on the observers present at its start: "removed" is still called although it is
  // already unregistered, and "added" must wait.
  EXPECT_EQ(heard, (std::vector<std::string>{"first:null", "removed:null"}));

  heard.clear();
  // Without the hook, the second post shows just the registrations the first one left behind.
  first.onNote_ = nullptr;
  center->postNotification("n");
  EXPECT_EQ(heard, (std::vector<std::string>{"first:null", "added:null"}));
  center->removeAllObservers(&first);
  center->removeAllObservers(&added);
}

TEST_F(NotificationCenterTest, TargetReleasedDuringAPostLivesUntilItEnds) {
  // The later target's last reference goes in the first callback; its destructor
  // unregisters it. It still hears this post (it is in the copy) and dies after.
  Listener first("first", &heard);
  // The test owns the only lasting reference, which the first callback gives up.
  auto* doomed = new Listener("doomed", &heard);
  bool dead = false;
  doomed->onDeath = [&] {
    dead = true;
    center->removeAllObservers(doomed);
  };
  // Order matters: "first" must run before "doomed" for the release to come ahead of the doomed
  // listener's turn.
  observe(&first, "n", nullptr);
  observe(doomed, "n", nullptr);
  first.onNote_ = [&] {
    doomed->release();
    // The running post holds a reference of its own, so the release does not destroy the target
    // yet.
    EXPECT_FALSE(dead);
  };

  center->postNotification("n");
  // That reference is gone by the time the post returns, and the destructor has run.
  EXPECT_TRUE(dead);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:null", "doomed:null"}));
  EXPECT_FALSE(center->observerExisted(doomed, "n", nullptr));
  center->removeAllObservers(&first);
}

}  // namespace
}  // namespace gx::test
