#pragma once
// A listening RMI peer for tests and benches (the client never listens): accepts
// on 127.0.0.1 on the framework's I/O service and serves every accepted socket
// with an RMI connection that is not client-side, so the framework's own server
// path answers the framework's client. Its scripted servants record every call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/Context.h"
#include "framework/util/Handle.h"

namespace gx::test {

// The operations the loopback servant answers (each also has a route).
enum LoopbackOperation : uint16_t {
  kLoopEcho = 10,       // answers its one int argument
  kLoopFixed = 11,      // answers kLoopFixedResult
  kLoopThrowCdf = 12,   // throws cdf::CException("loopback failure", kLoopErrorCode)
  kLoopThrowStd = 13,   // throws std::runtime_error("loopback std failure")
  kLoopThrowOther = 14, // throws an int
  kLoopStatus5 = 15,    // answers status 5: no reply at all
  kLoopLate = 16,       // keeps the call; answerLate replies later
  kLoopPush = 17,       // pushes kLoopPushId with its argument, then answers with an empty result
  kLoopClose = 18,      // closes its connection in the next timer pass, no reply
  kLoopNoRoute = 40,    // has a servant but no route
};
constexpr int32_t kLoopFixedResult = 4242;
constexpr int32_t kLoopErrorCode = 31337;
constexpr int32_t kLoopPushId = 300;

struct LoopbackCall {
  uint16_t operation;
  int32_t callId;
  int32_t argument;  // the first int argument, 0 when none
};

class RmiLoopbackServer {
 public:
  enum class Framing { Cdf, Gateway };
  // The adapter's key for the accepted connections' objects.
  static constexpr const char* kEndpointName = "loopback";

  // Registers the servants and routes with the object adapter and listens.
  // flushAfterRead: each accepted connection sends the replies of received bytes
  // at once instead of at the next idle check (which waits for the millisecond
  // clock to move on); the bench measures the call road without that wait.
  // port: 0 lets the system pick one.
  explicit RmiLoopbackServer(Framing framing = Framing::Cdf, bool flushAfterRead = false, uint16_t port = 0);
  // Stops accepting and closes the accepted connections at once.
  ~RmiLoopbackServer();
  RmiLoopbackServer(const RmiLoopbackServer&) = delete;
  RmiLoopbackServer& operator=(const RmiLoopbackServer&) = delete;

  uint16_t port() const;
  std::string endpoint() const { return "127.0.0.1:" + std::to_string(port()); }

  // The accepted connections, oldest first: the open ones and the last few closed.
  std::vector<cdf::CHandle<cde::CRMIConnection>> connections() const;
  // The newest accepted connection that is still open, or empty.
  cdf::CHandle<cde::CRMIConnection> lastOpen() const;
  std::vector<LoopbackCall> calls() const;
  // Replies to the oldest kept late call with the value; false when none waits.
  bool answerLate(int32_t value);
  size_t lateWaiting() const;

  // A server push on the connection: type 4, the block head, then the int payload
  // with bit marks. 0 when the connection's protocol took it.
  static int sendPush(const cdf::CHandle<cde::CRMIConnection>& connection, int32_t messageId, int32_t payload);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace gx::test
