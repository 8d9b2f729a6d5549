/*
 * Drives the asio connector through refused ports, failed resolves, failing socket options, a
 * time-out and an early close, checking that an attempt ends in at most one outcome. A
 * TestConnector records the connections and errors it is handed, and these turn up once the test
 * runs reactor passes or expires the timer queue by hand. Tests that check for a single error
 * therefore pump until the first one arrives, then pump on so that a second would show. The table
 * test covers endpoint splitting alone and needs no reactor.
 */
#include <gtest/gtest.h>

#include <asio/ip/tcp.hpp>
#include <cerrno>
#include <string>

#include "NetDoubles.h"
#include "framework/net/ASIONetConnectorImpl.h"
#include "framework/util/Exception.h"
#include "support/CounterBaseline.h"
#include "support/FakeFrameworkClock.h"
#include "support/RawPeer.h"

namespace {

using gx::test::CounterBaseline;
using gx::test::FakeFrameworkClock;
using gx::test::RawPeer;
using rmi_test::TestConnection;

class NetConnectorTest : public rmi_test::ReactorFixture {
 protected:
  // A loopback port nobody listens on.
  static uint16_t closedPort() {
    asio::io_context service;
    // Port 0 lets the system choose a free port. The acceptor closes when the function returns, so
    // a later connect to that number is refused.
    asio::ip::tcp::acceptor acceptor(service, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
  }
  static cdf::ConnectState state(const std::string& endpoint) {
    cdf::ConnectState s;
    cdf::splitHostPort(s, endpoint);
    return s;
  }
};

TEST(SplitHostPort, Table) {
  struct Case {
    const char* text;
    const char* host;
    const char* port;
  };
  // The split is made at the first colon, so "a:1:2" gives host "a" and port "1:2". Brackets get
  // no special treatment.
  const Case cases[] = {
      {"10.0.0.1:7000", "10.0.0.1", "7000"},
      {"abc", "abc", ""},
      {"a:1:2", "a", "1:2"},
      {":x", "", "x"},
      {"x:", "x", ""},
      {"", "", ""},
      {"[::1]:80", "[", ":1]:80"},
  };
  for (const Case& c : cases) {
    cdf::ConnectState s;
    cdf::splitHostPort(s, c.text);
    EXPECT_EQ(s.getHost(), c.host) << c.text;
    EXPECT_EQ(s.getPort(), c.port) << c.text;
    EXPECT_EQ(s.address, 0);
    EXPECT_EQ(s.portNumber, 0);
  }
  // Without a colon the port is left as it was.
  cdf::ConnectState s;
  s.port = "9";
  cdf::splitHostPort(s, "host");
  EXPECT_EQ(s.host, "host");
  EXPECT_EQ(s.port, "9");
}

TEST_F(NetConnectorTest, RefusedPortGivesExactlyOneConnectError) {
  auto connector = makeConnector();
  EXPECT_EQ(connector->init(), 0);
  // A return of 0 only means that the attempt has started; the refusal arrives through
  // onConnectError in a later pass.
  EXPECT_EQ(connector->connect(state("127.0.0.1:" + std::to_string(closedPort())), 0), 0);
  ASSERT_TRUE(pumpUntil([&] { return !connector->errors.empty(); }));
  pumpFor(100);
  EXPECT_EQ(connector->errors, (std::vector<int32_t>{ECONNREFUSED}));
  EXPECT_TRUE(connector->connections.empty());
}

TEST_F(NetConnectorTest, ResolveFailureGivesOneErrorAndNoSocket) {
  CounterBaseline counters;
  auto connector = makeConnector();
  connector->connect(state("127.0.0.1:no-such-service"), 0);
  ASSERT_TRUE(pumpUntil([&] { return !connector->errors.empty(); }));
  pumpFor(50);
  EXPECT_EQ(connector->errors.size(), 1u);
  EXPECT_TRUE(connector->connections.empty());
  // The delta falls again when objects go away, as the time-out test shows, so 0 here means no
  // socket object is left alive.
  EXPECT_EQ(counters.delta("CASIONetConnectionImpl"), 0);
}

TEST_F(NetConnectorTest, FailingSocketOptionsAreAConnectError) {
  RawPeer peer;
  peer.expectClosed();
  peer.start();
  auto connector = makeConnector();
  // A socket closed under the connector makes its options fail on open.
  connector->whenCreated = [](TestConnection& c) { c.socket()->socket().close(); };
  connector->connect(state(peer.endpoint()), 0);
  ASSERT_TRUE(pumpUntil([&] { return !connector->errors.empty(); }));
  pumpFor(50);
  EXPECT_EQ(connector->errors, (std::vector<int32_t>{EBADF}));
  // The owner was created, but it hears neither onConnected nor onClose: the failure is reported
  // through the connector alone.
  ASSERT_EQ(connector->connections.size(), 1u);
  EXPECT_EQ(connector->connections[0]->connected, 0);
  EXPECT_TRUE(connector->connections[0]->closes.empty());
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
}

TEST_F(NetConnectorTest, ConnectTimeOutIsOffByDefaultAndEndsTheAttemptOnceWhenSet) {
  FakeFrameworkClock clock;
  CounterBaseline counters;
  RawPeer peer;
  peer.start();
  auto connector = makeConnector();
  auto* impl = dynamic_cast<cdf::CASIONetConnectorImpl*>(connector->getConnector().get());
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->connectTimeout(), 0);
  impl->setConnectTimeout(2000);
  connector->connect(state(peer.endpoint()), 0);
  // The armed time-out is the one live FastEventHandler; the count must be back at 0 once the
  // attempt has ended.
  EXPECT_EQ(counters.delta("FastEventHandler"), 1);
  // The time runs out before any network pass handles the resolve.
  clock.advance(2001);
  // Expiring the queue directly runs the timer without a network pass, at 2001 ms against a limit
  // of 2000. The resolve handled afterwards must add neither an error nor a connection.
  impl_->timerQueue()->expire();
  EXPECT_EQ(connector->errors, (std::vector<int32_t>{ETIMEDOUT}));
  pumpFor(100);
  EXPECT_EQ(connector->errors.size(), 1u);
  EXPECT_TRUE(connector->connections.empty());
  EXPECT_EQ(counters.delta("FastEventHandler"), 0);

  // Without a time-out no timer is armed and the connect goes through.
  impl->setConnectTimeout(0);
  auto connection = connectTo(connector, peer.endpoint());
  ASSERT_TRUE(connection);
  EXPECT_EQ(connection->connected, 1);
  EXPECT_EQ(counters.delta("FastEventHandler"), 0);
}

TEST_F(NetConnectorTest, ClosedConnectorDropsResultsAndRefusesConnects) {
  RawPeer peer;
  peer.expectClosed();
  peer.start();
  auto connector = makeConnector();
  connector->connect(state(peer.endpoint()), 0);
  // Closes before any pass has run, so the connect result comes in when the connector no longer
  // wants it.
  connector->close();
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
  EXPECT_TRUE(peer.failures().empty());  // the new socket was closed and discarded
  EXPECT_TRUE(connector->connections.empty());
  EXPECT_TRUE(connector->errors.empty());
  try {
    connector->connect(state(peer.endpoint()), 0);
    ADD_FAILURE() << "connect after close must throw";
  } catch (const cdf::CNullHandleException& e) {
    EXPECT_EQ(e.code(), cdf::kExceptionNullHandle);
  }
}

}  // namespace
