#pragma once
// Owners for the transport under test: a connection that records its events and
// can run a framing protocol over its socket, and a connector that records its
// outcomes. Both stand where the RMI connection and the communicator will.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/net/ASIONetConnectionImpl.h"
#include "framework/net/IOHandler.h"
#include "framework/net/NetConnection.h"
#include "framework/net/NetConnector.h"
#include "framework/protocol/Protocol.h"
#include "framework/reactor/AsioTimerReactorImpl.h"
#include "framework/reactor/Reactor.h"

namespace rmi_test {

using cdf::CHandle;

class TestConnection : public cdf::INetConnection, public cdf::IIOHandler, public cdf::IBusinessHandler {
 public:
  bool onConnected() override {
    ++connected;
    if (whenConnected) whenConnected(*this);
    return acceptConnect;
  }
  // Lets go of the socket as the RMI connection does, so nothing stays linked.
  void onClose(int sendSide) override {
    closes.push_back(sendSide);
    closeImpl();
    setImpl(nullptr);
  }
  void onError(int32_t) override {}
  void onCallTimeout() override {}
  bool onRecv(const char* bytes, int32_t length) override {
    ++recvCalls;
    received.append(bytes, length);
    if (!protocol) return true;
    return protocol->handleData(bytes, length, this, this, nullptr) != -1;
  }

  int sendData(const char* bytes, int32_t length, void*) override {
    writes.emplace_back(bytes, length);
    return send(bytes, length);
  }
  int handlePacket(const char* bytes, int32_t length, void*) override {
    packets.emplace_back(bytes, length);
    packetCalls.push_back(recvCalls);
    return 1;
  }

  // The socket it was made for, kept by the test even after the connection let go.
  cdf::CASIONetConnectionImpl* socket() { return firstSocket.get(); }

  CHandle<cdf::CASIONetConnectionImpl> firstSocket;

  bool acceptConnect = true;
  std::function<void(TestConnection&)> whenConnected;
  cdf::CProtocol* protocol = nullptr;  // not owned
  int connected = 0;
  int recvCalls = 0;
  std::vector<int> closes;
  std::string received;
  std::vector<std::string> writes;   // what the protocol handed down, per call
  std::vector<std::string> packets;  // what the protocol handed up
  std::vector<int> packetCalls;      // the receive call each packet came in
};

class TestConnector : public cdf::INetConnector {
 public:
  bool createConnection(const CHandle<cdf::INetConnectionImpl>& impl, CHandle<cdf::INetConnection>& out) override {
    CHandle<TestConnection> connection(new TestConnection());
    connection->setImpl(impl);
    connection->firstSocket = CHandle<cdf::CASIONetConnectionImpl>::dynamicCast(impl);
    connection->setClient(true);
    impl->setRecvSize(4096);
    impl->setSendSize(65536);
    if (whenCreated) whenCreated(*connection);
    out = connection;
    connections.push_back(connection);
    return true;
  }
  void onConnectError(int32_t code, int) override { errors.push_back(code); }
  void onNotify() override {}

  std::function<void(TestConnection&)> whenCreated;
  std::vector<CHandle<TestConnection>> connections;
  std::vector<int32_t> errors;
};

// Installs an asio reactor as the process reactor for one test.
class ReactorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    impl_ = new cdf::CAsioTimerReactorImpl(100, nullptr, nullptr);
    cdf::CReactor::setInstance(new cdf::CReactor(impl_));
  }
  void TearDown() override {
    // Unlink every owner and socket, then let the cancelled operations finish so
    // sockets and owners are released.
    for (auto& connector : connectors_) {
      for (auto& connection : connector->connections) {
        connection->closeImpl();
        connection->setImpl(nullptr);
        if (connection->firstSocket) connection->firstSocket->close();
        connection->firstSocket.release();
      }
      connector->close();
    }
    pumpFor(50);
    connectors_.clear();
    cdf::CReactor::destroyInstance();
  }

  CHandle<TestConnector> makeConnector() {
    CHandle<TestConnector> connector(new TestConnector());
    connectors_.push_back(connector);
    return connector;
  }

  void pass() { cdf::CReactor::getInstance()->runOnce(); }

  // Runs network passes until the condition holds; false after the time-out.
  bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      pass();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
  }

  // Connects a fresh connector to the endpoint and waits for the connection.
  CHandle<TestConnection> connectTo(const CHandle<TestConnector>& connector, const std::string& endpoint) {
    cdf::ConnectState state;
    cdf::splitHostPort(state, endpoint);
    const size_t connections = connector->connections.size();
    const size_t errors = connector->errors.size();
    connector->connect(state, 0);
    if (!pumpUntil([&] {
          return connector->connections.size() > connections || connector->errors.size() > errors;
        })) {
      return nullptr;
    }
    if (connector->connections.size() == connections) return nullptr;
    return connector->connections.back();
  }

  cdf::CAsioTimerReactorImpl* impl_ = nullptr;
  std::vector<CHandle<TestConnector>> connectors_;
};

inline std::string pattern(size_t n, unsigned seed) {
  std::string out(n, '\0');
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 8)) & 0xFF);
  return out;
}

}  // namespace rmi_test
