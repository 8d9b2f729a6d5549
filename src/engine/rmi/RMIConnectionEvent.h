#pragma once
#include <cstdint>
#include <string>

#include "framework/util/Handle.h"
#include "framework/util/RefShared.h"

namespace cde {

class CRMIConnection;
class CSession;

// Told about connects, closes and connect errors of a communicator's connections.
class IRMIConnectionEvent : public virtual cdf::CRefShared {
 public:
  ~IRMIConnectionEvent() override = default;
  virtual void onConnected(const cdf::CHandle<CRMIConnection>& connection, const cdf::CHandle<CSession>& session) = 0;
  virtual void onClose(const cdf::CHandle<CRMIConnection>& connection) = 0;
  virtual void onError(const std::string& endpoint, const cdf::CHandle<CSession>& session, int32_t code) = 0;
};

// The default: sends the calls parked before the connect, and fails the pending
// calls when the connection closes or the connect fails.
class CRMIConnectionEvent : public IRMIConnectionEvent {
 public:
  void onConnected(const cdf::CHandle<CRMIConnection>& connection, const cdf::CHandle<CSession>& session) override;
  void onClose(const cdf::CHandle<CRMIConnection>& connection) override;
  void onError(const std::string& endpoint, const cdf::CHandle<CSession>& session, int32_t code) override;
};

}  // namespace cde
