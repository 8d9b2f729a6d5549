#pragma once
#include <cstdint>
#include <vector>

#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/Session.h"
#include "framework/util/DateTime.h"
#include "framework/util/Handle.h"

namespace cde {

// One call's connection, session, status, call id and time, carried between the
// steps of sending a call or a reply and matching a reply.
class CContext {
 public:
  // Made for every call and every reply: inline, and no clock reading.
  CContext() = default;
  virtual ~CContext() = default;
  CContext(const CContext&) = delete;
  CContext& operator=(const CContext&) = delete;

  cdf::CHandle<CRMIConnection> connection;
  cdf::CHandle<CSession> session;
  int32_t status = 0;
  int32_t callId = 0;
  cdf::CDateTime time{0, 0};
  std::vector<int32_t> values;  // kept empty by the call road
  int32_t value = 0;
};

}  // namespace cde
