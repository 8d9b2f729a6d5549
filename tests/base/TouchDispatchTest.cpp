/*
 * Sends touch events through a dispatcher to fake listeners and checks who sees which touch.
 * One-by-one listeners get single touches and claim them at began; claimed touches then bring them
 * the later phases. All-at-once listeners get whatever was not swallowed, as one list. The
 * listeners write into maps owned by the test, which are compared after the synchronous dispatch.
 * The last test checks a Touch by itself, without a dispatcher.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/EventListenerTouch.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "EventTestSupport.h"

namespace gx::testing {
namespace {

using Touches = std::vector<Touch*>;

// Supplies two touches with different ids and locations, plus helpers that build events and
// recording listeners. The dispatcher and scene come from the base fixture.
class TouchDispatchTest : public DispatcherFixture {
 protected:
  void SetUp() override {
    DispatcherFixture::SetUp();
    t1 = new Touch();
    t2 = new Touch();
    t1->setTouchInfo(1, 10, 10);
    t2->setTouchInfo(2, 20, 20);
  }
  // The base is torn down before the touches are released, so a touch still referred to during
  // that teardown remains alive.
  void TearDown() override {
    DispatcherFixture::TearDown();
    t1->release();
    t2->release();
  }

  // The event lives on the stack for this one dispatch, so listeners may keep the Touch pointers
  // but not the event.
  void send(EventTouch::EventCode code, const Touches& touches) {
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    dispatcher->dispatchEvent(&event);
  }

  // A one-by-one listener that claims what `claims` says and records what it saw.
  EventListenerTouchOneByOne* oneByOne(bool swallow, std::function<bool(Touch*)> claims,
                                       std::map<EventTouch::EventCode, Touches>* seen) {
    // The callbacks copy the seen pointer, not the map, so the map must outlive every dispatch
    // that reaches this listener. Began is recorded before the claim is asked, which means refused
    // touches show up there as well.
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [=](Touch* t, Event*) {
      (*seen)[EventTouch::EventCode::BEGAN].push_back(t);
      return claims(t);
    };
    l->onTouchMoved = [=](Touch* t, Event*) { (*seen)[EventTouch::EventCode::MOVED].push_back(t); };
    l->onTouchEnded = [=](Touch* t, Event*) { (*seen)[EventTouch::EventCode::ENDED].push_back(t); };
    return l;
  }

  // Stores the list of each call as a separate entry, so a test can tell one call with two touches
  // from two calls with one.
  EventListenerTouchAllAtOnce* allAtOnce(std::map<EventTouch::EventCode, std::vector<Touches>>* seen) {
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [=](const Touches& t, Event*) { (*seen)[EventTouch::EventCode::BEGAN].push_back(t); };
    l->onTouchesMoved = [=](const Touches& t, Event*) { (*seen)[EventTouch::EventCode::MOVED].push_back(t); };
    return l;
  }

  Touch* t1 = nullptr;
  Touch* t2 = nullptr;
};

// The first listener claims only t1; a later one-by-one listener claims all; an
// all-at-once listener is registered too. What the later ones see, per phase.
TEST_F(TouchDispatchTest, SwallowClaimMatrix) {
  // hidden is true just when the first listener both swallows and claims; either one alone leaves
  // t1 visible to the others.
  struct Row {
    bool swallow;
    bool claimT1;
    bool hidden;  // t1 hidden from the later listeners at began and moved
  };
  const Row rows[] = {
      {true, true, true},
      {true, false, false},
      {false, true, false},
      {false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "swallow " << row.swallow << " claim " << row.claimT1);
    std::map<EventTouch::EventCode, Touches> firstSeen, laterSeen;
    std::map<EventTouch::EventCode, std::vector<Touches>> allSeen;
    auto* first = oneByOne(row.swallow, [&](Touch* t) { return row.claimT1 && t == t1; }, &firstSeen);
    auto* later = oneByOne(false, [](Touch*) { return true; }, &laterSeen);
    auto* all = allAtOnce(&allSeen);
    // Lower numbers run earlier, so the possible swallower at -1 decides before the listeners at 1
    // and 2 are asked.
    dispatcher->addEventListenerWithFixedPriority(first, -1);
    dispatcher->addEventListenerWithFixedPriority(later, 1);
    dispatcher->addEventListenerWithFixedPriority(all, 2);

    // Began has to go first, because it settles the claims by which moved is delivered.
    send(EventTouch::EventCode::BEGAN, {t1, t2});
    send(EventTouch::EventCode::MOVED, {t1, t2});

    const Touches expected = row.hidden ? Touches{t2} : Touches{t1, t2};
    EXPECT_EQ(laterSeen[EventTouch::EventCode::BEGAN], expected);
    EXPECT_EQ(laterSeen[EventTouch::EventCode::MOVED], expected);
    // The outer vector has a single element: the remaining touches arrive together in one call.
    EXPECT_EQ(allSeen[EventTouch::EventCode::BEGAN], std::vector<Touches>{expected});
    EXPECT_EQ(allSeen[EventTouch::EventCode::MOVED], std::vector<Touches>{expected});
    // Moves reach only what the first listener claimed.
    EXPECT_EQ(firstSeen[EventTouch::EventCode::MOVED], row.claimT1 ? Touches{t1} : Touches{});

    // The end of a touch gives up its claim, so nothing carries over to the next use of the same
    // Touch.
    send(EventTouch::EventCode::ENDED, {t1, t2});
    EXPECT_TRUE(first->getClaimedTouches().empty());
    EXPECT_TRUE(later->getClaimedTouches().empty());
    // The listeners point into maps local to this pass of the loop and must be gone before those
    // are destroyed.
    dispatcher->removeAllEventListeners();
  }
}

TEST_F(TouchDispatchTest, AllAtOnceSkippedWhenEveryTouchIsSwallowed) {
  std::map<EventTouch::EventCode, Touches> seen;
  std::map<EventTouch::EventCode, std::vector<Touches>> allSeen;
  dispatcher->addEventListenerWithFixedPriority(
      oneByOne(true, [](Touch*) { return true; }, &seen), -1);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce(&allSeen), 1);
  send(EventTouch::EventCode::BEGAN, {t1, t2});
  EXPECT_EQ(seen[EventTouch::EventCode::BEGAN], (Touches{t1, t2}));
  // An empty map shows that the callback did not run at all; a call with an empty list would have
  // created an entry.
  EXPECT_TRUE(allSeen.empty());
}

TEST_F(TouchDispatchTest, SwallowingClaimEndsTheWalkWithoutAllAtOnceListeners) {
  std::map<EventTouch::EventCode, Touches> firstSeen, laterSeen;
  dispatcher->addEventListenerWithFixedPriority(
      oneByOne(true, [&](Touch* t) { return t == t1; }, &firstSeen), -1);
  dispatcher->addEventListenerWithFixedPriority(
      oneByOne(false, [](Touch*) { return true; }, &laterSeen), 1);
  send(EventTouch::EventCode::BEGAN, {t1, t2});
  // Swallowing works touch by touch: t1 stops at the first listener, while t2, which it refused,
  // still travels on.
  EXPECT_EQ(laterSeen[EventTouch::EventCode::BEGAN], (Touches{t2}));
}

TEST_F(TouchDispatchTest, StopAbandonsRemainingTouchesAndAppliesChangesAtOnce) {
  std::map<EventTouch::EventCode, std::vector<Touches>> allSeen;
  EventListenerTouchOneByOne* stopper = EventListenerTouchOneByOne::create();
  int began = 0;
  // Removes its own listener in the middle of the dispatch and then stops the event, so neither t2
  // nor the later listener may be reached, although the callback returns true.
  stopper->onTouchBegan = [&](Touch*, Event* e) {
    ++began;
    dispatcher->removeEventListener(stopper);
    e->stopPropagation();
    return true;
  };
  // The extra reference keeps the listener alive after its removal, so that its count can still be
  // read.
  stopper->retain();
  dispatcher->addEventListenerWithFixedPriority(stopper, -1);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce(&allSeen), 1);

  send(EventTouch::EventCode::BEGAN, {t1, t2});
  EXPECT_EQ(began, 1);
  EXPECT_TRUE(allSeen.empty());
  // What remains is the reference from create and the one from retain; a postponed removal would
  // show the dispatcher's as a third.
  EXPECT_EQ(stopper->getReferenceCount(), 2u);  // the removal was applied right away
  stopper->release();
}

TEST_F(TouchDispatchTest, SceneGraphTouchListenerSeesItsCamera) {
  auto* camera = new FakeCamera(1);
  scene->addCamera(camera);
  FakeNode* node = child(scene);
  std::map<EventTouch::EventCode, Touches> seen;
  auto* l = oneByOne(false, [](Touch*) { return true; }, &seen);
  Camera* visiting = nullptr;
  // Replaces the recorder that oneByOne installed. The visiting camera is copied during the
  // callback because that is when the dispatcher must have set it.
  l->onTouchBegan = [&](Touch*, Event* e) {
    visiting = Camera::getVisitingCamera();
    EXPECT_EQ(e->getCurrentTarget(), node);
    return true;
  };
  dispatcher->addEventListenerWithSceneGraphPriority(l, node);
  send(EventTouch::EventCode::BEGAN, {t1});
  EXPECT_EQ(visiting, camera);
  camera->release();
}

TEST(TouchTest, FirstUpdateHasZeroDeltaAndLocationsConvertToGL) {
  // The host must exist before the touch is asked for GL locations, as the conversion goes through
  // it.
  FakeEventHost host;  // flips y in a 480-high view
  auto* touch = new Touch();
  touch->setTouchInfo(7, 10, 100);
  EXPECT_EQ(touch->getDelta(), Vec2(0, 0));
  EXPECT_EQ(touch->getStartLocationInView(), Vec2(10, 100));
  touch->setTouchInfo(7, 15, 90, 0.5f, 1.0f);
  // The flip gives 480 - 90 = 390 now and 480 - 100 = 380 at the start. The delta in y is
  // therefore +10, where view points would give -10.
  EXPECT_EQ(touch->getLocation(), Vec2(15, 390));
  EXPECT_EQ(touch->getDelta(), Vec2(5, 10));  // GL points, not view points
  EXPECT_EQ(touch->getStartLocation(), Vec2(10, 380));
  EXPECT_FLOAT_EQ(touch->getCurrentForce(), 0.5f);
  EXPECT_EQ(touch->getID(), 7);
  touch->release();
}

}  // namespace
}  // namespace gx::testing
