#pragma once
// The RMI call road under test: a fixture with the asio reactor, the fake
// framework clock and the runtime's time settings, recording reply objects and
// connection events, and helpers that make calls and build golden frames.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/rmi/ChannelManager.h"
#include "engine/rmi/Communicator.h"
#include "engine/rmi/Context.h"
#include "engine/rmi/ObjectAdapter.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIConfig.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIConnectionEvent.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/Session.h"
#include "engine/rmi/SessionManager.h"
#include "framework/reactor/AsioTimerReactorImpl.h"
#include "framework/reactor/Reactor.h"
#include "framework/serialize/SerializeStream.h"
#include "support/CounterBaseline.h"
#include "support/FakeFrameworkClock.h"
#include "support/RawPeer.h"

namespace gx::test {

// Records every outcome that reaches it; onResponse reads one int.
class RecordingReply : public cde::CRMIObject {
 public:
  void onResponse(cdf::CSerializeStream& stream) override {
    if (throwOnResponse) throw cdf::CException("reply handler failed", 4711);
    int32_t value = -1;
    if (stream.remaining() > 0 || stream.isUseBitMark()) stream.read(value);
    responses.push_back(value);
  }
  void onException(const cdf::CException& error) override { errors.emplace_back(error.what(), error.code()); }
  size_t outcomes() const { return responses.size() + errors.size(); }

  bool throwOnResponse = false;
  std::vector<int32_t> responses;
  std::vector<std::pair<std::string, int32_t>> errors;
};

// The default connection event, also counting what it hears.
class RecordingEvent : public cde::CRMIConnectionEvent {
 public:
  void onConnected(const cdf::CHandle<cde::CRMIConnection>& connection,
                   const cdf::CHandle<cde::CSession>& session) override {
    ++connected;
    connectedAt = cdf::CDateTime::now().getTotalMill();
    connectedOn = std::this_thread::get_id();
    cde::CRMIConnectionEvent::onConnected(connection, session);
  }
  void onClose(const cdf::CHandle<cde::CRMIConnection>& connection) override {
    ++closed;
    cde::CRMIConnectionEvent::onClose(connection);
  }
  void onError(const std::string& endpoint, const cdf::CHandle<cde::CSession>& session, int32_t code) override {
    errors.push_back(code);
    cde::CRMIConnectionEvent::onError(endpoint, session, code);
  }
  int connected = 0;
  int64_t connectedAt = 0;
  std::thread::id connectedOn;
  int closed = 0;
  std::vector<int32_t> errors;
};

// Golden bytes: a frame around a group of packets, each with its size.
inline std::string groupFrame(const std::vector<std::string>& packets) {
  std::string body;
  for (const std::string& p : packets) {
    body += static_cast<char>(p.size());  // test packets stay below 255 bytes
    body += p;
  }
  const uint32_t n = static_cast<uint32_t>(body.size());
  std::string out(1, '\x10');
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
  return out + body;
}

inline std::string hexBytes(const std::string& text) { return RawPeer::unhex(text); }

// A port nothing listens on: bound once, then closed.
uint16_t refusedPort();

class RmiFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One pass, the fake clock one millisecond on.
  void step() {
    clock_.advance(1);
    cdf::CReactor::getInstance()->runOnce();
  }
  // A pass at the current fake time.
  void pass() { cdf::CReactor::getInstance()->runOnce(); }
  bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      step();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
  }
  void pumpFor(int ms) { pumpUntil([] { return false; }, ms); }

  // The client session of a channel on the endpoint, with the recording event.
  cdf::CHandle<cde::CClientSession> openSession(int32_t channel, const std::string& endpoint);
  // Opens the session and waits for its connection.
  cdf::CHandle<cde::CClientSession> connectSession(int32_t channel, const std::string& endpoint);
  // Makes a call of operation op with the int arguments (bit marks on); the reply
  // object may be null.
  void call(const cdf::CHandle<cde::CSession>& session, uint16_t op, const std::vector<int32_t>& args,
            const cdf::CHandle<cde::CRMIObject>& reply);
  void finishPeer(RawPeer& peer);

  FakeFrameworkClock clock_;
  cdf::CHandle<RecordingEvent> event_{new RecordingEvent()};  // made before the baseline
  CounterBaseline baseline_;
  cdf::CAsioTimerReactorImpl* reactor_ = nullptr;
  std::vector<std::string> endpoints_;
};

}  // namespace gx::test
