// Sessions, the binding pool, communicators and the channel table.
#include <gtest/gtest.h>

#include <climits>

#include "support/RmiDoubles.h"
#include "engine/rmi/KeepActive.h"
#include "framework/net/ASIONetConnectionImpl.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"

namespace {

using gx::test::RawPeer;
using cdf::CHandle;
using gx::test::RecordingReply;

using RMISessionTest = gx::test::RmiFixture;

// Takes a binding from the process-wide pool and marks it pooled, so that dropping the last handle
// gives it back for reuse instead of deleting it. The recycling test below depends on that mark.
CHandle<cde::CRMIObjectBind> pooledBind(int32_t oneWay = 0) {
  CHandle<cde::CRMIObjectBind> bind(cde::CRMIObjectBindPool::instance().newObject());
  bind->setPooled(true);
  bind->setState(1);
  bind->setOneWay(oneWay);
  return bind;
}

TEST_F(RMISessionTest, CallIdsCountUpSkipPendingOnesAndWrap) {
  CHandle<cde::CSession> session(new cde::CSession());
  std::vector<CHandle<cde::CRMIObjectBind>> binds;
  for (int i = 0; i < 3; ++i) binds.push_back(pooledBind());
  EXPECT_EQ(session->registerCall(binds[0]), 1);
  EXPECT_EQ(session->registerCall(binds[1]), 2);
  EXPECT_EQ(session->registerCall(binds[2]), 3);
  // Frees 1 and 3 but leaves 2 pending, which sets up the reuse cases below. Removing 3 a second
  // time reports false because the entry is already gone.
  EXPECT_TRUE(session->removeCall(1));
  EXPECT_TRUE(session->removeCall(3));
  EXPECT_FALSE(session->removeCall(3));
  // Counting goes on from the last id: 2 is the next candidate but is taken, so the call gets 3,
  // which was freed above.
  session->setLastCallId(1);
  EXPECT_EQ(session->registerCall(pooledBind()), 3);  // 2 is still pending
  // The largest int has no successor, so counting starts over at 1, which is free again by now.
  session->setLastCallId(INT_MAX);
  EXPECT_EQ(session->registerCall(pooledBind()), 1);
  // A negative last id also leads back to 1. The ids 1 to 3 are now in use, so the first free one
  // is 4.
  session->setLastCallId(-7);
  EXPECT_EQ(session->registerCall(pooledBind()), 4);  // 1, 2, 3 pending
}

// A session keeps two lists besides its pending calls: parked calls, which have a pending id, and
// waiting calls, which have no id or are one-way. The five parkCall() results below split into b,
// a, c on the parked side and noId, oneWay on the waiting side.
TEST_F(RMISessionTest, WaitingCallsComeParkedFirstAndOnlyWhilePending) {
  CHandle<cde::CSession> session(new cde::CSession());
  auto a = pooledBind();
  auto b = pooledBind();
  auto c = pooledBind();
  auto oneWay = pooledBind(1);
  a->setCallId(session->registerCall(a));
  b->setCallId(session->registerCall(b));
  c->setCallId(session->registerCall(c));
  oneWay->setCallId(session->registerCall(oneWay));
  // Never registered, so it has no entry among the pending calls and yet may be parked.
  auto noId = pooledBind();
  EXPECT_TRUE(session->parkCall(noId));    // no id: waiting
  EXPECT_TRUE(session->parkCall(b));
  EXPECT_TRUE(session->parkCall(a));
  EXPECT_TRUE(session->parkCall(c));
  EXPECT_TRUE(session->parkCall(oneWay));  // one-way mark: waiting despite its id
  EXPECT_EQ(session->parkedCount(), 3u);
  EXPECT_EQ(session->waitingCount(), 2u);
  CHandle<cde::CRMIObjectBind> taken;
  // Taking c removes it from the pending calls and from the parked ones, so the parked count falls
  // from 3 to 2.
  EXPECT_TRUE(session->takeCall(c->getCallId(), taken));  // also leaves the parked calls
  EXPECT_EQ(taken, c);
  EXPECT_FALSE(session->takeCall(99, taken));
  EXPECT_EQ(session->parkedCount(), 2u);
  // Dropping b's pending entry is enough to keep it out of the list handed out below, and it can't
  // be parked again either.
  EXPECT_TRUE(session->removeCall(b->getCallId()));
  EXPECT_FALSE(session->parkCall(b));  // no longer pending

  cde::BindList out;
  session->takeWaitingCalls(out);
  // Parked calls come first, then the waiting ones in the order they were added. The parked call a
  // therefore precedes noId, although noId was handed in earlier.
  EXPECT_EQ(std::vector<CHandle<cde::CRMIObjectBind>>(out.begin(), out.end()),
            (std::vector<CHandle<cde::CRMIObjectBind>>{a, noId, oneWay}));
  EXPECT_EQ(session->parkedCount(), 0u);
  EXPECT_EQ(session->waitingCount(), 0u);
  // Four calls were registered; c was taken and b removed, which leaves two. Handing out waiting
  // calls doesn't end them, as their replies are matched by id later.
  EXPECT_EQ(session->pendingCount(), 2u);  // a and the one-way call stay pending
}

TEST_F(RMISessionTest, ClientSessionOutlivesItsConnectionAndClosesOnce) {
  auto session = openSession(7, "127.0.0.1:1");
  ASSERT_TRUE(session);
  auto bind = pooledBind();
  bind->setCallId(session->registerCall(bind));
  ASSERT_TRUE(session->parkCall(bind));
  CHandle<cde::CRMIConnection> connection(
      new cde::CRMIConnection(session->getCommunicator()->getProtocol()->clone(), nullptr, 7));
  session->setConnection(connection);
  // The report counts only when it names the session's current connection. The second report for
  // the same connection is false too, because the first one already detached it.
  EXPECT_FALSE(session->connectionClosed(nullptr));  // not its connection
  EXPECT_TRUE(session->connectionClosed(connection.get()));
  EXPECT_FALSE(session->connectionClosed(connection.get()));
  // Losing the connection leaves the parked call in place and the session neither offline nor
  // closed.
  EXPECT_EQ(session->parkedCount(), 1u);
  EXPECT_FALSE(session->isOffline());
  EXPECT_FALSE(session->isClosed());

  // Closing takes the session out of the channel table, resets its channel id and drops its
  // communicator. A second close finds nothing to do and returns false.
  EXPECT_TRUE(session->close());
  EXPECT_TRUE(session->isClosed());
  EXPECT_EQ(session->getChannelId(), 0);
  EXPECT_FALSE(cde::CChannelManager::getInstance().findChannel(7));
  EXPECT_FALSE(session->getCommunicator());
  EXPECT_FALSE(session->close());
  // Cleans up the call and the endpoint entry, since the communicator manager is shared by the
  // whole process and would carry the endpoint into later tests.
  session->removeCall(bind->getCallId());
  CHandle<cde::CCommunicator> removed;
  cde::CCommunicatorManager::getInstance()->removeEndpoint("127.0.0.1:1", removed);
}

TEST_F(RMISessionTest, ReleasedBindingsAreRecycledEmptyUntilThePoolIsCleared) {
  auto& pool = cde::CRMIObjectBindPool::instance();
  CHandle<cde::CSession> session(new cde::CSession());
  // Kept only to compare addresses; once the scope below ends, the object belongs to the pool.
  cde::CRMIObjectBind* raw;
  {
    auto bind = pooledBind();
    raw = bind.get();
    bind->setCallId(4);
    bind->setRMIObject(new RecordingReply());
    bind->setSession(session);
    bind->setRequest(new cdf::CSerializeStream());
  }
  EXPECT_EQ(baseline_.delta("CRMIObject"), 0);  // the reply object went with the reset
  CHandle<cde::CRMIObjectBind> again(pool.newObject());
  // The same address shows that the binding was reused, and the checks after it show that call id,
  // reply object, session and request were cleared on the way.
  EXPECT_EQ(again.get(), raw);
  EXPECT_EQ(again->getCallId(), 0);
  EXPECT_FALSE(again->getRMIObject());
  EXPECT_FALSE(again->getSession());
  EXPECT_FALSE(again->hasRequest());
  again->setPooled(true);

  // Clears the pool while one binding is still out. When that binding is released afterwards it is
  // deleted rather than kept, so both the pool count and the live count end at 0.
  pool.clear();
  again.release();
  EXPECT_EQ(pool.pooledCount(), 0u);
  EXPECT_EQ(baseline_.delta("CRMIObjectBind"), 0);
  // The pool is shared by the process, so it has to accept bindings again before other tests run.
  pool.reopen();
}

// An endpoint and a channel id each lead to an existing session. Asking for channel 6 on a known
// endpoint gives the session of channel 5, and asking for channel 5 on another endpoint gives it
// as well, without adding a channel entry or a communicator.
TEST_F(RMISessionTest, OneSessionPerEndpointAndOneChannelEntry) {
  auto five = openSession(5, "127.0.0.1:1");
  auto fiveAgain = openSession(5, "127.0.0.1:1");
  auto six = openSession(6, "127.0.0.1:1");
  auto otherEndpoint = openSession(5, "127.0.0.1:2");
  ASSERT_TRUE(five);
  EXPECT_EQ(five, fiveAgain);
  EXPECT_EQ(five, six);
  EXPECT_EQ(five, otherEndpoint);
  EXPECT_EQ(baseline_.delta("CSession"), 1);
  EXPECT_EQ(cde::CChannelManager::getInstance().findChannel(5), five);
  EXPECT_FALSE(cde::CChannelManager::getInstance().findChannel(6));
  EXPECT_FALSE(cde::CCommunicatorManager::getInstance()->findCommunicator("127.0.0.1:2"));

  auto manager = cde::CCommunicatorManager::getInstance();
  CHandle<cde::CCommunicator> removed;
  EXPECT_FALSE(manager->removeEndpoint("127.0.0.1:2", removed));
  // Holding this handle keeps the old communicator alive, so the new one made below can't have the
  // same address and the last comparison is meaningful.
  CHandle<cde::CCommunicator> first = five->getCommunicator();
  // Removing the endpoint also closes its session and frees channel 5, which lets the next
  // openSession() build a new pair.
  EXPECT_TRUE(manager->removeEndpoint("127.0.0.1:1", removed));
  EXPECT_EQ(removed, first);
  EXPECT_TRUE(five->isClosed());
  EXPECT_FALSE(cde::CChannelManager::getInstance().findChannel(5));
  auto fresh = openSession(5, "127.0.0.1:1");
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, five);
  EXPECT_NE(fresh->getCommunicator(), first);
}

TEST_F(RMISessionTest, TwoConnectsStartOneAttempt) {
  // Nobody accepts on this port, so the attempt fails after connect() has already returned 0. That
  // result means an attempt is under way, not that the connection exists.
  const std::string endpoint = "127.0.0.1:" + std::to_string(gx::test::refusedPort());
  auto session = openSession(5, endpoint);
  auto communicator = session->getCommunicator();
  EXPECT_EQ(communicator->connect(), 0);
  EXPECT_EQ(communicator->connect(), 0);
  ASSERT_TRUE(pumpUntil([&] { return !communicator->isConnecting(); }));
  // Leaves time for a second error to arrive, in case the repeated connect() had started an
  // attempt of its own.
  pumpFor(30);
  EXPECT_EQ(event_->errors.size(), 1u);
  EXPECT_FALSE(communicator->isConnected());
  EXPECT_EQ(communicator->connect(), 0);  // a new attempt after the failure
  ASSERT_TRUE(pumpUntil([&] { return event_->errors.size() == 2; }));

  CHandle<cde::CCommunicator> empty(new cde::CCommunicator());
  EXPECT_EQ(empty->connect(), -1);  // no endpoint
  EXPECT_FALSE(empty->isConnecting());
  empty->close();
}

TEST_F(RMISessionTest, ConnectionsGetTheEndpointsFramingAndSocketSizes) {
  RawPeer peer;
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  auto connection = session->getConnection();
  EXPECT_EQ(connection->getFlags(), 7);
  EXPECT_TRUE(connection->isClient());
  EXPECT_EQ(connection->getEndpoint(), peer.endpoint());
  // The group protocol wraps the framing protocol, so the limits are read in two layers: 262144
  // bytes (256 KiB) on the outer one and 524288 bytes (512 KiB) each way on the inner one.
  auto* group = dynamic_cast<cdf::CCdfGroupProtocol*>(connection->getProtocol());
  ASSERT_NE(group, nullptr);
  EXPECT_NE(group, session->getCommunicator()->getProtocol());  // its own copy
  EXPECT_EQ(group->groupLimit(), 262144);
  auto* frames = dynamic_cast<cdf::CCdfProtocol*>(group->inner());
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(frames->maxRecvLength(), 524288);
  EXPECT_EQ(frames->maxSendLength(), 524288);
  auto socket = connection->getImpl();
  EXPECT_EQ(socket->recvSize(), 4096);
  EXPECT_EQ(socket->sendSize(), 1048576);
  EXPECT_TRUE(session->getCommunicator()->isConnected());
  EXPECT_EQ(event_->connected, 1);
  finishPeer(peer);
}

TEST_F(RMISessionTest, KeepAliveServantAndTheAdapterDefaults) {
  auto* adapter = cde::CObjectAdapter::getInstance();
  cde::ObjectMap objects;
  objects[5] = new RecordingReply();
  // Occupies the servant's slot beforehand, to show that getObjects() replaces entry 1 and leaves
  // entry 5 alone, even though it returns false.
  objects[1] = new RecordingReply();
  EXPECT_FALSE(adapter->getObjects("anyone", objects));
  ASSERT_EQ(objects.size(), 2u);
  auto servant = CHandle<Engine::RMI::IKeepActive>::dynamicCast(objects[1]);
  ASSERT_TRUE(servant);
  EXPECT_TRUE(CHandle<RecordingReply>::dynamicCast(objects[5]));
  EXPECT_EQ(servant->getOperationTable().at(1), std::make_pair(std::string("IKeepActive"), std::string("keepActive")));
  cde::ObjectMap again;
  adapter->getObjects("anyone", again);
  EXPECT_NE(again[1], objects[1]);  // a new servant each time
  cde::CObjectAdapter::Route route;
  // A failed lookup leaves both halves of the route empty.
  EXPECT_FALSE(adapter->findRoute(1, route));
  EXPECT_TRUE(route.first.empty() && route.second.empty());

  cde::CContext context;
  cdf::CSerializeStream request;
  cdf::CSerializeStream reply;
  cde::CCallHead head;
  // An operation number the servant doesn't handle gives 4; operation 1 gives 0 and writes nothing
  // to the reply.
  head.operation = 2;
  EXPECT_EQ(servant->__dispatch(head, context, request, reply), 4);
  head.operation = 1;
  EXPECT_EQ(servant->__dispatch(head, context, request, reply), 0);
  EXPECT_EQ(reply.size(), 0);
}

}  // namespace
