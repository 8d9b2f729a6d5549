/*
 * Checks the order in which an event dispatcher calls its listeners, when changes requested during
 * a dispatch take hold, and how many references it keeps. Listeners write their tags to the
 * fixture's log, and takeLog() both returns and empties it, so a comparison covers just the
 * dispatches since the last one. Listeners come from factory functions that leave one reference
 * with the autorelease pool, and the expected counts include that reference until the pool is
 * cleared. Scene graph order also depends on host.scene, the running scene whose drawing walk
 * supplies it.
 */
#include <gtest/gtest.h>

#include "base/EventListenerMouse.h"
#include "base/EventMouse.h"
#include "EventTestSupport.h"

namespace gx::testing {
namespace {

using EventDispatcherTest = DispatcherFixture;

// The expected order has three bands: negative priorities ascending, then scene graph listeners in
// reverse drawing order, then positive priorities ascending. The drawing walk is a, b1, b, b2, and
// c follows because its global z of 5 outranks local z, so the reverse is c, b2, b, b1, a. A node
// outside the running scene has no place in the walk and comes last in its band. Equal priorities
// keep registration order, as p1a and p1b show.
TEST_F(EventDispatcherTest, NegativeThenSceneGraphByGlobalZAndDrawingOrderThenPositive) {
  FakeNode* a = child(scene, -1);
  FakeNode* b = child(scene, 0);
  FakeNode* c = child(scene, 0);
  c->setGlobalZOrder(5);
  FakeNode* b1 = child(b, -1);
  FakeNode* b2 = child(b, 1);
  auto* outside = new FakeNode(dispatcher);  // not in the running scene

  // Registration order differs from the expected call order on purpose.
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "outside"), outside);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "a"), a);
  dispatcher->addEventListenerWithFixedPriority(logging("e", "p2"), 2);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "b1"), b1);
  dispatcher->addEventListenerWithFixedPriority(logging("e", "p1a"), 1);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "c"), c);
  dispatcher->addEventListenerWithFixedPriority(logging("e", "n1"), -1);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "b"), b);
  dispatcher->addEventListenerWithFixedPriority(logging("e", "p1b"), 1);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "b2"), b2);
  // Kept in a variable because setPriority() below needs the registered listener itself.
  EventListener* n2 = logging("e", "n2");
  dispatcher->addEventListenerWithFixedPriority(n2, -2);

  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"n2", "n1", "c", "b2", "b", "b1", "a", "outside", "p1a", "p1b", "p2"}));

  // A z-order change re-sorts: b moves in front of a in the drawing walk, so it
  // and its children are now drawn first (called last).
  b->setLocalZOrder(-5);
  // The walk is now b1, b, b2, a, with c still at the end through its global z. Reversed, that
  // gives c, a, b2, b, b1.
  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"n2", "n1", "c", "a", "b2", "b", "b1", "outside", "p1a", "p1b", "p2"}));

  // A fixed listener moved to priority 0 is called after the scene graph.
  dispatcher->setPriority(n2, 0);
  // Priority 0 is accepted here for a listener that is already registered, although
  // RefusalsAndSilentCases shows that registering with 0 is refused.
  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"n1", "c", "a", "b2", "b", "b1", "outside", "n2", "p1a", "p1b", "p2"}));

  // child() leaves its nodes to their parent. This node has no parent, so the test gives up the
  // reference from new itself.
  outside->release();
}

// Here "e" calls self, self dispatches "inner", and that listener removes other while the outer
// dispatch still has other ahead of it. The end of the nested dispatch must not change the lists,
// because the outer one is still walking them. Being unregistered takes effect sooner than leaving
// the list: other is skipped although the list still holds its reference.
TEST_F(EventDispatcherTest, ChangesInsideCallbacksTakeEffectAfterTheOutermostDispatch) {
  EventListener* other = logging("e", "other");
  EventListener* added = logging("e", "added");
  // Declared ahead of the lambda that names it. The capture is by reference, so the callback reads
  // the pointer assigned below and not this null.
  EventListener* self = nullptr;
  EventListener* inner = logging("inner", "inner", [&](EventCustom*) {
    dispatcher->removeEventListener(other);
  });
  self = logging("e", "self", [&](EventCustom*) {
    dispatcher->removeEventListener(self);
    dispatcher->addEventListenerWithFixedPriority(added, 3);
    dispatcher->dispatchCustomEvent("inner");
    // The nested dispatch applied nothing: "other" is still held by its list.
    EXPECT_EQ(other->getReferenceCount(), 2u);
  });
  dispatcher->addEventListenerWithFixedPriority(self, 1);
  dispatcher->addEventListenerWithFixedPriority(other, 2);
  dispatcher->addEventListenerWithFixedPriority(inner, 1);

  dispatcher->dispatchCustomEvent("e");
  // "other" was unregistered by the nested dispatch and is skipped; "added" waits.
  EXPECT_EQ(takeLog(), (Log{"self", "inner"}));
  // A count of 1 is the pool's reference alone, so the dispatcher has let go of self and other.
  // The 2 for added is the pool's plus the dispatcher's.
  EXPECT_EQ(self->getReferenceCount(), 1u);
  EXPECT_EQ(other->getReferenceCount(), 1u);
  EXPECT_EQ(added->getReferenceCount(), 2u);

  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"added"}));

  dispatcher->removeAllEventListeners();
  // self and other had already left the dispatcher, so removing everything must not release them a
  // second time. Their counts stay at 1 while added and inner drop from 2 to 1.
  for (EventListener* l : {self, other, added, inner}) EXPECT_EQ(l->getReferenceCount(), 1u);
}

// Every way of unregistering gives back exactly the dispatcher's reference.
TEST_F(EventDispatcherTest, RemovalReturnsReferenceCountsWhereTheyStarted) {
  // Passed to the rows by reference so that they can change it. The row that destroys the node
  // sets node to null, which prevents the release at the end of the loop.
  struct Listeners {
    EventListener* fixed;   // "e", priority 1
    EventListener* graph;   // "e", on node
    EventListener* other;   // "other", priority -1
    EventListener* late;    // registered inside a callback, if at all
    FakeNode* node;
  };
  // A row sets one of the two functions. If outside is null, the test dispatches "e" and
  // inCallback runs from the fixed listener.
  struct Case {
    const char* name;
    // Runs inside the callback of the fixed listener of "e" (null: outside).
    std::function<void(EventDispatcher*, Listeners&)> inCallback;
    std::function<void(EventDispatcher*, Listeners&)> outside;
  };
  // late is left out because a single row registers it, and that row also removes it.
  auto removeEach = [](EventDispatcher* d, Listeners& l) {
    for (EventListener* x : {l.fixed, l.graph, l.other}) d->removeEventListener(x);
  };
  const Case cases[] = {
      {"outside a dispatch", nullptr, removeEach},
      {"inside a dispatch", removeEach, nullptr},
      {"added then removed inside", [&](EventDispatcher* d, Listeners& l) {
         // The registration is still waiting when the removal arrives, so the two have to cancel
         // out without a lost or an extra reference.
         d->addEventListenerWithFixedPriority(l.late, 5);
         d->removeEventListener(l.late);
         removeEach(d, l);
       }, nullptr},
      {"by id inside", [](EventDispatcher* d, Listeners& l) {
         d->removeCustomEventListeners("e");
         d->removeCustomEventListeners("other");
       }, nullptr},
      {"by target inside, then the rest", [&](EventDispatcher* d, Listeners& l) {
         // This covers graph, which is tied to the node. The two fixed listeners have no target
         // and need removing one by one.
         d->removeEventListenersForTarget(l.node);
         d->removeEventListener(l.fixed);
         d->removeEventListener(l.other);
       }, nullptr},
      {"all inside", [](EventDispatcher* d, Listeners&) { d->removeAllEventListeners(); },
       nullptr},
      {"nested dispatch removes", [](EventDispatcher* d, Listeners& l) {
         d->dispatchCustomEvent("other");  // its listener removes all three
       }, nullptr},
      {"node destroyed inside", [](EventDispatcher* d, Listeners& l) {
         // The node was never given a parent, so this drops its last reference. The row does not
         // remove graph itself: the final checks pass if the node's destruction unregisters it.
         l.node->release();
         l.node = nullptr;
         d->removeEventListener(l.fixed);
         d->removeEventListener(l.other);
       }, nullptr},
  };

  // The rows share the fixture's dispatcher, so each has to leave it without listeners for "e" and
  // "other" before the next one begins.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Listeners l{};
    l.node = new FakeNode(dispatcher);
    l.late = logging("e", "late");
    l.other = logging("other", "other", [&](EventCustom*) {
      // The row is recognised by its name, so renaming it in the table means changing this string
      // as well. In the other rows this listener just logs.
      if (std::string(c.name) == "nested dispatch removes") {
        for (EventListener* x : {l.fixed, l.graph, l.other}) dispatcher->removeEventListener(x);
      }
    });
    l.graph = logging("e", "graph");
    l.fixed = logging("e", "fixed", [&](EventCustom*) {
      if (c.inCallback) c.inCallback(dispatcher, l);
    });
    for (EventListener* x : {l.fixed, l.graph, l.other, l.late}) x->retain();  // keep for checks

    dispatcher->addEventListenerWithFixedPriority(l.fixed, 1);
    dispatcher->addEventListenerWithSceneGraphPriority(l.graph, l.node);
    dispatcher->addEventListenerWithFixedPriority(l.other, -1);
    // The three references are the pool's, the test's retain and the dispatcher's. After a
    // removal, two must be left.
    EXPECT_EQ(l.fixed->getReferenceCount(), 3u);

    if (c.outside) {
      c.outside(dispatcher, l);
    } else {
      // Scene graph listeners precede positive priorities, so graph has already been called when
      // fixed runs its row. The removals thus hit a listener already called, the one running now
      // and one under another id.
      dispatcher->dispatchCustomEvent("e");
    }
    // Flush whatever the dispatch left for the other id, then check.
    dispatcher->dispatchCustomEvent("other");
    dispatcher->dispatchCustomEvent("e");
    EXPECT_FALSE(dispatcher->hasEventListener("e"));
    EXPECT_FALSE(dispatcher->hasEventListener("other"));
    for (EventListener* x : {l.fixed, l.graph, l.other, l.late}) {
      EXPECT_FALSE(x->isRegistered());
      EXPECT_EQ(x->getReferenceCount(), 2u);  // the pool's and ours
      x->release();
    }
    if (l.node) l.node->release();
    // The test's own references are gone, so clearing the pool takes the counts from 1 to 0. The
    // listeners die before l goes out of scope, which matters because their callbacks refer to it.
    PoolManager::getInstance()->getCurrentPool()->clear();
    takeLog();
  }
}

// Stopping ends the whole dispatch and not just the band of negative priorities, so neither
// "graph" nor "p" is logged.
TEST_F(EventDispatcherTest, StopInNegativeListenerSkipsSceneGraphAndPositive) {
  FakeNode* node = child(scene);
  dispatcher->addEventListenerWithFixedPriority(
      logging("e", "n", [](EventCustom* e) { e->stopPropagation(); }), -1);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "graph"), node);
  dispatcher->addEventListenerWithFixedPriority(logging("e", "p"), 1);
  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"n"}));
}

// Uses a dispatcher of its own because destroying it is part of the check. A registered listener
// that the test retained counts 3, so a count of 2 shows that the dispatcher's reference was given
// back. For plain that happens in removeAllEventListeners(), for the three internal ids not before
// the destructor.
TEST_F(EventDispatcherTest, InternalIdsSurviveRemoveAllAndGoWithTheDispatcher) {
  auto* d = new EventDispatcher();
  d->setEnabled(true);
  const char* internal[] = {"event_come_to_foreground", "event_come_to_background",
                            "event_renderer_recreated"};
  std::vector<EventListener*> kept;
  for (const char* id : internal) kept.push_back(d->addCustomEventListener(id, [](EventCustom*) {}));
  EventListener* plain = d->addCustomEventListener("plain", [](EventCustom*) {});
  for (EventListener* l : kept) l->retain();
  plain->retain();

  d->removeAllEventListeners();
  for (const char* id : internal) EXPECT_TRUE(d->hasEventListener(id)) << id;
  EXPECT_FALSE(d->hasEventListener("plain"));
  EXPECT_EQ(plain->getReferenceCount(), 2u);
  for (EventListener* l : kept) EXPECT_TRUE(l->isRegistered());

  d->release();  // destruction drops the internal ones too
  for (EventListener* l : kept) {
    EXPECT_EQ(l->getReferenceCount(), 2u);
    l->release();
  }
  plain->release();
}

// Without a running scene there is no drawing walk to sort by, so the listeners are called in
// registration order. The dispatch runs twice to show that an attempt which could not sort does
// not clear the pending sort. The global z is set before registration, so no later z change can be
// what triggers it.
TEST_F(EventDispatcherTest, SceneGraphOrderStaysDirtyWhileNoSceneRuns) {
  FakeNode* low = child(scene);
  FakeNode* high = child(scene);
  high->setGlobalZOrder(3);
  host.scene = nullptr;
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "low"), low);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "high"), high);

  dispatcher->dispatchCustomEvent("e");
  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"low", "high", "low", "high"}));

  host.scene = scene;  // nothing else changes: the pending sort now runs
  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"high", "low"}));
}

// A camera delivers to a node when its flag and the node's mask share a bit: mask 3 covers flags 1
// and 2, mask 4 covers neither. The hidden camera's flag 1 would match too, but it is invisible,
// so seen gets two calls and not three. Fixed priority listeners are not called per camera and get
// the event once.
TEST_F(EventDispatcherTest, MouseReachesSceneGraphListenerOncePerVisibleMatchingCamera) {
  auto* first = new FakeCamera(1);
  auto* second = new FakeCamera(2);
  auto* hidden = new FakeCamera(1);
  hidden->setVisible(false);
  for (FakeCamera* cam : {first, second, hidden}) scene->addCamera(cam);

  FakeNode* seen = child(scene);
  seen->setCameraMask(3);
  FakeNode* unseen = child(scene);
  unseen->setCameraMask(4);

  std::vector<Camera*> visiting;
  int fixedCalls = 0;
  int unseenCalls = 0;
  auto* onSeen = EventListenerMouse::create();
  onSeen->onMouseDown = [&](EventMouse*) { visiting.push_back(Camera::getVisitingCamera()); };
  auto* onUnseen = EventListenerMouse::create();
  onUnseen->onMouseDown = [&](EventMouse*) { ++unseenCalls; };
  auto* fixed = EventListenerMouse::create();
  fixed->onMouseDown = [&](EventMouse*) { ++fixedCalls; };
  dispatcher->addEventListenerWithSceneGraphPriority(onSeen, seen);
  dispatcher->addEventListenerWithSceneGraphPriority(onUnseen, unseen);
  dispatcher->addEventListenerWithFixedPriority(fixed, 1);

  EventMouse down(EventMouse::MouseEventType::MOUSE_DOWN);
  dispatcher->dispatchEvent(&down);
  EXPECT_EQ(visiting, (std::vector<Camera*>{second, first}));  // last camera first
  EXPECT_EQ(Camera::getVisitingCamera(), nullptr);
  EXPECT_EQ(unseenCalls, 0);
  EXPECT_EQ(fixedCalls, 1);

  for (FakeCamera* cam : {first, second, hidden}) cam->release();
}

TEST_F(EventDispatcherTest, RefusalsAndSilentCases) {
  // An empty callback: returned, but not registered.
  EventListenerCustom* empty = dispatcher->addCustomEventListener("e", nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->isRegistered());
  EXPECT_FALSE(dispatcher->hasEventListener("e"));

  // Zero priority, null node and double registration are refused.
  EventListener* l = logging("e", "l");
  dispatcher->addEventListenerWithFixedPriority(l, 0);
  dispatcher->addEventListenerWithSceneGraphPriority(l, nullptr);
  EXPECT_FALSE(l->isRegistered());
  dispatcher->addEventListenerWithFixedPriority(l, 1);
  dispatcher->addEventListenerWithFixedPriority(l, 2);
  // The pool's reference and one from the dispatcher. Had the second registration been accepted,
  // this would be 3.
  EXPECT_EQ(l->getReferenceCount(), 2u);

  // A disabled dispatcher delivers nothing; an unknown event type reaches no one.
  dispatcher->setEnabled(false);
  dispatcher->dispatchCustomEvent("e");
  dispatcher->setEnabled(true);
  Event unknown(static_cast<Event::Type>(42));
  dispatcher->dispatchEvent(&unknown);
  EXPECT_TRUE(takeLog().empty());

  // Removing a null or unknown listener does nothing.
  dispatcher->removeEventListener(nullptr);
  dispatcher->removeEventListener(logging("e", "never"));
  dispatcher->dispatchCustomEvent("e");
  // A single "l" shows that the refused registrations and the removals above left the one valid
  // registration as it was.
  EXPECT_EQ(takeLog(), (Log{"l"}));
}

// Pausing with true covers the node and its descendants, while resuming without the flag wakes the
// node alone. The grandchild therefore stays silent although its parent is active again.
TEST_F(EventDispatcherTest, PausedTargetIsSkippedUntilResumed) {
  FakeNode* node = child(scene);
  FakeNode* grandchild = child(node);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "node"), node);
  dispatcher->addEventListenerWithSceneGraphPriority(logging("e", "grandchild"), grandchild);

  dispatcher->pauseEventListenersForTarget(node, true);
  dispatcher->dispatchCustomEvent("e");
  EXPECT_TRUE(takeLog().empty());

  dispatcher->resumeEventListenersForTarget(node);  // not recursive
  dispatcher->dispatchCustomEvent("e");
  EXPECT_EQ(takeLog(), (Log{"node"}));
}

}  // namespace
}  // namespace gx::testing
