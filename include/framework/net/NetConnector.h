#pragma once
#include <cstdint>

#include "framework/net/ConnectState.h"
#include "framework/util/Handle.h"
#include "framework/util/LightLock.h"

namespace cdf {

class INetConnectionImpl;
class INetConnection;
class INetConnectorImpl;

// The RMI layer's side of opening connections; results arrive in later network
// passes as createConnection or onConnectError.
class INetConnector : public virtual CRefShared {
 public:
  // Makes the asio connector and becomes its owner.
  INetConnector();
  ~INetConnector() override;

  virtual int init();
  // Unlinks and drops the connector; nothing happens afterwards.
  virtual void close();
  // Starts a connect; 0 once it is under way. Throws CNullHandleException after close.
  virtual int connect(const ConnectState& state, int reserved);
  // Makes the connection for a new socket (attaching it with setImpl); false
  // leaves the socket unopened.
  virtual bool createConnection(const CHandle<INetConnectionImpl>& impl, CHandle<INetConnection>& out) = 0;
  // A resolve, connect or open failed; code is the error number.
  virtual void onConnectError(int32_t code, int reserved) = 0;
  virtual void onNotify() = 0;

  CHandle<INetConnectorImpl> getConnector();

 private:
  CHandle<INetConnectorImpl> connector_;
  CLightLock lock_;
};

class INetConnectorImpl : public virtual CRefShared {
 public:
  virtual int init() = 0;
  virtual int connect(const ConnectState& state) = 0;

  void setOwner(const CHandle<INetConnector>& owner) { owner_ = owner; }

 protected:
  CHandle<INetConnector> owner_;
};

}  // namespace cdf
