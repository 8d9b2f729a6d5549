#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/net/NetConnector.h"
#include "framework/util/Handle.h"
#include "framework/util/LightLock.h"
#include "framework/util/RefShared.h"

namespace cdf {
class CProtocol;
}

namespace cde {

class CClientSession;
class CContext;
class CRMIObject;
class CSession;
class IRMIConnectionEvent;
struct CCallHead;

// Offered every call of a client session before it is sent; false drops the call.
class ICallFilter : public virtual cdf::CRefShared {
 public:
  virtual bool filter(const CCallHead& head, CContext& context, const cdf::CHandle<CRMIObject>& back) {
    return true;
  }
};

// One endpoint (host:port): its framing protocols, connection event and client
// session, and the connects that turn into RMI connections.
class CCommunicator : public cdf::INetConnector {
 public:
  static constexpr int32_t kGroupLimit = 0x40000;
  static constexpr int32_t kFrameLimit = 0x80000;
  static constexpr int32_t kCompressThreshold = 4096;
  static constexpr int32_t kRecvSize = 4096;
  static constexpr int32_t kSendSize = 0x100000;
  static constexpr int32_t kConnectionFlags = 7;

  CCommunicator();
  ~CCommunicator() override;

  bool createConnection(const cdf::CHandle<cdf::INetConnectionImpl>& impl,
                        cdf::CHandle<cdf::INetConnection>& out) override;
  void onConnectError(int32_t code, int reserved) override;
  void onNotify() override {}
  using cdf::INetConnector::connect;
  // Starts a connect to the endpoint unless one is running: 0 once under way (or
  // already running), -1 without an endpoint or when the connector refused.
  virtual int connect();

  void setEndpoint(const std::string& endpoint);
  const std::string& getEndpoint() const { return endpoint_; }
  void setConnectionEvent(const cdf::CHandle<IRMIConnectionEvent>& event);
  cdf::CHandle<IRMIConnectionEvent> getConnectionEvent();
  void setSession(const cdf::CHandle<CClientSession>& session);
  cdf::CHandle<CClientSession> getSession();
  void setConnecting(bool on);
  bool isConnecting();
  void setConnected(bool on);
  bool isConnected();
  cdf::CHandle<ICallFilter> getCallFilter() { return callFilter_; }
  // Replaces both protocols (owned); connections made later get copies.
  void setProtocols(cdf::CProtocol* protocol, cdf::CProtocol* preProtocol);
  cdf::CProtocol* getProtocol() const { return protocol_.get(); }

 private:
  cdf::CHandle<CClientSession> session_;
  std::string endpoint_;
  cdf::CHandle<IRMIConnectionEvent> event_;
  cdf::CLightLock lock_;
  bool connecting_ = false;
  bool connected_ = false;
  cdf::CHandle<ICallFilter> callFilter_;  // nothing installs one; fixed for the communicator's life
  std::unique_ptr<cdf::CProtocol> preProtocol_;
  std::unique_ptr<cdf::CProtocol> protocol_;
  int32_t recvSize_ = kRecvSize;
  int32_t sendSize_ = kSendSize;
};

// The communicators by endpoint text; makes the client session of a channel.
class CCommunicatorManager {
 public:
  static CCommunicatorManager* getInstance();
  static void destroyInstance();

  CCommunicatorManager();
  virtual ~CCommunicatorManager();
  CCommunicatorManager(const CCommunicatorManager&) = delete;
  CCommunicatorManager& operator=(const CCommunicatorManager&) = delete;

  // The channel's session, else the endpoint's session, else a new one.
  bool createSession(int32_t channelId, const std::string& endpoint, cdf::CHandle<CClientSession>& out,
                     const cdf::CHandle<IRMIConnectionEvent>& event);
  // Closes the endpoint's session and forgets its communicator.
  bool removeEndpoint(const std::string& endpoint, cdf::CHandle<CCommunicator>& out);
  bool closeAll();
  cdf::CHandle<CCommunicator> findCommunicator(const std::string& endpoint);

 private:
  cdf::CLightLock lock_;
  std::unordered_map<std::string, cdf::CHandle<CCommunicator>> table_;
};

}  // namespace cde
