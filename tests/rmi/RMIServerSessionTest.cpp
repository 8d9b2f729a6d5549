// Sessions of accepted connections: numbering, going offline and closing on the
// fake clock, and handing calls to a new session.
#include <gtest/gtest.h>

#include <memory>

#include "engine/rmi/RMIObjectBind.h"
#include "support/RmiLoopbackFixture.h"

namespace {

using cdf::CHandle;
using gx::test::RmiLoopbackServer;

// Tests the sessions that the loopback server gives to accepted connections, with client and
// server in one process. serverSessionOf connects a client and answers the session at the server's
// end, which the tests then inspect, lose or put offline. Time for the keep time comes from
// advance, which moves the fake clock and runs a pass after each slice. The last test fills a
// session with hand-made calls and checks which of them cloneSession hands over.
class RMIServerSessionTest : public gx::test::RmiLoopbackFixture {
 protected:
  // Moves in whole slices, so a time that is no multiple of the slice is overshot: advance(250)
  // moves 300 ms.
  void advance(int64_t ms, int64_t slice = 100) {
    for (int64_t done = 0; done < ms; done += slice) {
      clock_.advance(slice);
      pass();
    }
  }
  // Connects a client on the channel and answers the server session of it.
  CHandle<cde::CSession> serverSessionOf(int32_t channel) {
    const size_t before = server_->connections().size();
    auto client = connectSession(channel, server_->endpoint());
    if (!client) return nullptr;
    // A new connection can be listed before it has a session, so the wait goes on until both are
    // there. If it runs out, the handle stays empty and the caller's ASSERT_TRUE catches it.
    CHandle<cde::CSession> session;
    pumpUntil([&] {
      auto all = server_->connections();
      if (all.size() <= before) return false;
      session = all.back()->getSession();
      return static_cast<bool>(session);
    });
    return session;
  }
};

TEST_F(RMIServerSessionTest, AcceptedConnectionsGetNumberedSessionsWithTheirEndpointsObjects) {
  auto first = serverSessionOf(1);
  auto second = serverSessionOf(2);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->isClient());
  // Holds only while no other session is numbered between the two connects.
  EXPECT_EQ(second->getId(), first->getId() + 1);
  EXPECT_EQ(cde::CSessionManager::getInstance()->findSession(first->getId()), first);
  EXPECT_TRUE(first->findObject(1));  // the keep-alive servant
  EXPECT_TRUE(first->findObject(gx::test::kLoopEcho));
  EXPECT_FALSE(first->findObject(999));
}

TEST_F(RMIServerSessionTest, LostSessionsGoOfflineForTheirKeepTime) {
  struct Case {
    int32_t keepTime;
    int64_t closedAfterMs;  // 0: closed at once
  };
  // The keep time is in seconds: 3 keeps the session for 3000 ms, while 0 skips the offline state.
  for (const Case& c : {Case{3, 3000}, Case{0, 0}}) {
    const int32_t channel = 10 + c.keepTime;
    auto session = serverSessionOf(channel);
    ASSERT_TRUE(session);
    session->setKeepTime(c.keepTime);
    const int32_t id = session->getId();
    cdf::CHandle<cde::CCommunicator> gone;
    cde::CCommunicatorManager::getInstance()->removeEndpoint(server_->endpoint(), gone);
    // Either condition ends the wait, because the first row only loses its connection here and the
    // second closes at once.
    ASSERT_TRUE(pumpUntil([&] { return !session->getConnection() || session->isClosed(); }));
    // The id is no longer found even while the session is merely offline.
    EXPECT_FALSE(cde::CSessionManager::getInstance()->findSession(id));
    if (c.closedAfterMs == 0) {
      EXPECT_TRUE(session->isClosed());
      EXPECT_FALSE(session->isOffline());
      continue;
    }
    EXPECT_TRUE(session->isOffline());
    EXPECT_FALSE(session->isClosed());
    // Brackets the 3000 ms: still open after 2800, closed by 3100.
    advance(c.closedAfterMs - 200, 10);
    EXPECT_FALSE(session->isClosed());
    advance(300, 10);
    EXPECT_TRUE(session->isClosed());
  }
}

TEST_F(RMIServerSessionTest, OfflineWithANegativeTimeClosesInTheNextPass) {
  auto session = serverSessionOf(1);
  ASSERT_TRUE(session);
  // The due time is already past, yet offline() itself does not close; that is left to the next
  // pass.
  EXPECT_TRUE(session->offline(-5));
  EXPECT_TRUE(session->isOffline());
  EXPECT_FALSE(session->isClosed());
  step();  // the first pass after the due time
  EXPECT_TRUE(session->isClosed());
}

TEST_F(RMIServerSessionTest, CloneSessionMovesParkedAndWaitingCallsAndKeepsPendingOnes) {
  auto old = serverSessionOf(1);
  ASSERT_TRUE(old);
  CHandle<cde::CSession> fresh(new cde::CSession());
  auto bindOf = [](const CHandle<cde::CSession>& session) {
    CHandle<cde::CRMIObjectBind> bind(new cde::CRMIObjectBind());
    bind->setSession(session);
    return bind;
  };
  auto parked = bindOf(old);
  // Registering the call makes it pending as well as parked, so it counts in both places.
  parked->setCallId(old->registerCall(parked));
  ASSERT_TRUE(old->parkCall(parked));
  auto pendingOnly = bindOf(old);
  pendingOnly->setCallId(old->registerCall(pendingOnly));
  // This bind gets no call id, so parkCall files it under the waiting calls and not the parked
  // ones.
  auto waiting = bindOf(old);
  ASSERT_TRUE(old->parkCall(waiting));
  old->setKeepTime(4);

  old->cloneSession(fresh);
  EXPECT_EQ(old->parkedCount(), 0u);
  EXPECT_EQ(old->waitingCount(), 0u);
  // Both registered calls stay in the old session's pending table, even the parked one whose bind
  // now points to the fresh session.
  EXPECT_EQ(old->pendingCount(), 2u);
  EXPECT_EQ(fresh->parkedCount(), 1u);
  EXPECT_EQ(fresh->waitingCount(), 1u);
  EXPECT_EQ(fresh->pendingCount(), 0u);
  EXPECT_EQ(parked->getSession(), fresh);
  EXPECT_EQ(waiting->getSession(), fresh);
  EXPECT_EQ(pendingOnly->getSession(), old);
  EXPECT_EQ(fresh->getKeepTime(), 4);
  EXPECT_TRUE(fresh->findObject(gx::test::kLoopEcho));
  // Takes the calls left in the two sessions out of them, so that sessions and binds do not keep
  // each other alive.
  cde::BindList drop;
  old->takeAllPendingCalls(drop);
  fresh->takeWaitingCalls(drop);
}

}  // namespace
