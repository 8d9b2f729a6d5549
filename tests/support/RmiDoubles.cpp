/*
 * Gives RMI tests a fresh framework around each test and short ways to open sessions, send calls
 * and finish a scripted peer. SetUp installs the configuration and a timer reactor, and TearDown
 * takes the singletons down again and compares live-object counts with the baseline. In between,
 * the framework's side advances while the test pumps, so the helpers that wait do so with
 * pumpUntil rather than by sleeping.
 */
#include "support/RmiDoubles.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/rmi/BigMessageQueue.h"

namespace gx::test {

// The socket is bound to port 0 to obtain a free port but never listens, and it is closed before
// the number is returned, so a connection attempt finds no listener there.
uint16_t refusedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

void RmiFixture::SetUp() {
  cde::CRMIConfig* config = cde::CRMIConfig::getInstance();
  config->setIncomingTimeoutSeconds(10);
  config->setKeepActiveIntervalSeconds(10);
  config->setConnectTimerSeconds(10);
  config->setReceiveTimeoutSeconds(60);
  reactor_ = new cdf::CAsioTimerReactorImpl(0, nullptr, nullptr);
  cdf::CReactor::setInstance(new cdf::CReactor(reactor_));
  // The reactor reaches the channel and session managers only through these two callbacks, each of
  // which passes on the current time.
  reactor_->setTimeoutChecks(
      [](const cdf::CDateTime& now) { cde::CChannelManager::getInstance().checkTimeouts(now); },
      [](const cdf::CDateTime& now) { cde::CSessionManager::getInstance()->checkTimeouts(now); });
}

void RmiFixture::TearDown() {
  // Every endpoint goes, so sessions close and sockets are closed; the cancelled
  // socket operations then finish in the next passes and let the connections go.
  cde::CCommunicatorManager::destroyInstance();
  // This has to happen while the reactor still exists, since the cancelled operations finish
  // through it. The wait ends early once the connection count is back at the baseline, and after 3
  // s at the latest.
  pumpUntil([&] { return baseline_.delta("CRMIConnection") == 0; }, 3000);
  pumpFor(20);
  cde::CRMIObjectBindPool::instance().clear();
  cde::CRMIObjectBindPool::instance().reopen();
  cde::CSessionManager::destroyInstance();
  cde::CObjectAdapter::destroyInstance();
  cdf::CReactor::destroyInstance();
  cde::CRMIConfig::destroyInstance();
  // Live-object counters only: the socket and timer counters also count events.
  for (const char* name : {"CRMIConnection", "CRMIObject", "CRMIProxyObject", "CSession", "CRMIObjectBind",
                           "CASIONetConnectionImpl", "FastEventHandler", "CRefShared"}) {
    EXPECT_EQ(baseline_.delta(name), 0) << "live count of \"" << name << "\" changed";
  }
  // TearDown does not destroy the channel manager, so a channel left in it could reach into the
  // next test.
  EXPECT_EQ(cde::CChannelManager::getInstance().size(), 0u);
}

cdf::CHandle<cde::CClientSession> RmiFixture::openSession(int32_t channel, const std::string& endpoint) {
  cdf::CHandle<cde::CClientSession> session;
  cde::CCommunicatorManager::getInstance()->createSession(channel, endpoint, session, event_);
  return session;
}

cdf::CHandle<cde::CClientSession> RmiFixture::connectSession(int32_t channel, const std::string& endpoint) {
  cdf::CHandle<cde::CClientSession> session = openSession(channel, endpoint);
  if (!session) return nullptr;
  session->getCommunicator()->connect();
  // A session can exist before its connection does, so this pumps until there is one. Callers get
  // null on a time-out as well as when no session was created.
  if (!pumpUntil([&] { return static_cast<bool>(session->getConnection()); })) return nullptr;
  return session;
}

void RmiFixture::call(const cdf::CHandle<cde::CSession>& session, uint16_t op, const std::vector<int32_t>& args,
                      const cdf::CHandle<cde::CRMIObject>& reply) {
  cde::CContext context;
  context.session = session;
  context.connection = session->getConnection();
  cdf::CSerializeStream stream;
  cde::CCallHead head;
  head.operation = op;
  cdf::CHandle<cde::CRMIObjectBind> bind;
  cde::COutgoing outgoing;
  // The order matters: the operation is set in the head before this call, and the arguments go
  // into the same stream after it and before invoke() takes the stream. With args {7, 9}, two ints
  // follow in that order.
  outgoing.perpareInvoke(context, stream, head, reply, bind, cde::kMessageCall);
  for (int32_t a : args) stream.writeInt(a);
  outgoing.invoke(context, head, stream, bind);
}

void RmiFixture::finishPeer(RawPeer& peer) {
  // The peer runs on its own thread but may be waiting for bytes from the framework, so this
  // thread must keep pumping. A time-out does not return early, so the peer's own messages are
  // still reported.
  EXPECT_TRUE(pumpUntil([&] { return peer.done(); }));
  for (const std::string& f : peer.failures()) ADD_FAILURE() << f;
}

}  // namespace gx::test
