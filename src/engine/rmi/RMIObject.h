#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "framework/util/Handle.h"
#include "framework/util/RefShared.h"

namespace cdf {
class CException;
class CSerializeStream;
}  // namespace cdf

namespace cde {

class CContext;
class CSession;
struct CCallHead;

// Operation number -> (interface name, operation name).
using OperationTable = std::map<uint16_t, std::pair<std::string, std::string>>;

// Receives the outcome of a call: the reply's results or the exception that
// replaces them. Servants also answer calls through __dispatch.
class CRMIObject : public virtual cdf::CRefShared {
 public:
  CRMIObject();
  ~CRMIObject() override;

  // Answers a received call, writing the reply body; returns the reply status.
  // An object that serves nothing answers 4.
  virtual int32_t __dispatch(const CCallHead& head, CContext& context, cdf::CSerializeStream& request,
                             cdf::CSerializeStream& reply);
  virtual void onResponse(cdf::CSerializeStream& stream) {}
  virtual void onException(const cdf::CException& error) {}
  virtual const OperationTable& getOperationTable() const { return operations_; }

 protected:
  OperationTable operations_;
};

// The client-side representative of a remote object: calls go through its session.
class CRMIProxyObject : public CRMIObject {
 public:
  CRMIProxyObject();
  ~CRMIProxyObject() override;

  void setSession(const cdf::CHandle<CSession>& session);
  cdf::CHandle<CSession> getSession();

 private:
  cdf::CHandle<CSession> session_;
  std::string name_;
};

}  // namespace cde
