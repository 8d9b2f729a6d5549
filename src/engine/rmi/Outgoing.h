#pragma once
#include <cstdint>

#include "engine/rmi/Session.h"
#include "framework/util/Handle.h"

namespace cdf {
class CSerializeStream;
}

namespace cde {

class CContext;
class CRMIConnection;
class CRMIObject;
class CRMIObjectBind;
struct CCallHead;

// Sends calls: writes the call head, registers the pending reply, and sends the
// request on the session's connection or parks it until the session is connected.
// Every failure reaches the call's reply object, never the caller.
class COutgoing {
 public:
  virtual ~COutgoing() = default;

  // Writes the message type and call head into an empty stream and switches bit
  // marks on. With a reply object a pooled binding is registered (call id in head).
  void perpareInvoke(CContext& context, cdf::CSerializeStream& stream, CCallHead& head,
                     const cdf::CHandle<CRMIObject>& back, cdf::CHandle<CRMIObjectBind>& bind, int32_t messageType);
  // The same, the binding taking the reply object over (a reply object made for the
  // call: no count changes).
  void perpareInvoke(CContext& context, cdf::CSerializeStream& stream, CCallHead& head,
                     cdf::CHandle<CRMIObject>&& back, cdf::CHandle<CRMIObjectBind>& bind, int32_t messageType);
  void invoke(CContext& context, CCallHead& head, cdf::CSerializeStream& stream,
              const cdf::CHandle<CRMIObjectBind>& bind);
  void invokeAsyncBack(CContext& context, CCallHead& head, cdf::CSerializeStream& stream,
                       const cdf::CHandle<CRMIObjectBind>& bind);
  void invokeOneway(const cdf::CHandle<CSession>& session, CCallHead& head, cdf::CSerializeStream& stream,
                    int32_t messageType);
  // Sends the calls parked in the session; bindings with a call id whose send
  // failed are appended to failed.
  void sendWaitingCalls(const cdf::CHandle<CSession>& session, const cdf::CHandle<CRMIConnection>& connection,
                        BindList& failed);
  // Sends the reply to a received call (none for call id 0); false when the send failed.
  bool dispatch(CContext& context, cdf::CSerializeStream& reply, const CCallHead& head);
  void prepareReply(cdf::CSerializeStream& stream, const CCallHead& head, int32_t status);
};

}  // namespace cde
