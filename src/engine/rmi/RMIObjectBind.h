#pragma once
#include <cstdint>

#include "engine/rmi/RMIHeads.h"
#include "framework/alloc/ObjectPool.h"
#include "framework/reactor/EventHandler.h"
#include "framework/util/Atomic.h"
#include "framework/util/DateTime.h"
#include "framework/util/Handle.h"

namespace cdf {
class CException;
class CSerializeStream;
}  // namespace cdf

namespace cde {

class CContext;
class CRMIObject;
class CSession;

// Binds one call to its reply object, session, call id and time-out timer; keeps
// the packed request while the call waits for a connection. Pooled bindings go
// back to the binding pool when their last handle is dropped.
class CRMIObjectBind : public cdf::IEventHandler {
 public:
  CRMIObjectBind();  // stamped with the framework's current time
  explicit CRMIObjectBind(const cdf::CDateTime& stamp);
  ~CRMIObjectBind() override;

  void setCallId(int32_t id) { callId_.set(id); }
  int32_t getCallId() const { return callId_.get(); }
  void setState(int32_t state) { state_ = state; }
  int32_t getState() const { return state_; }
  void setOneWay(int32_t oneWay) { oneWay_ = oneWay; }
  int32_t getOneWay() const { return oneWay_; }
  void setRMIObject(const cdf::CHandle<CRMIObject>& object);
  void setRMIObject(cdf::CHandle<CRMIObject>&& object);
  // Takes a pooled binding for an outgoing call: pooled, state 1, the reply object
  // (taken over) and the call's session.
  void bindCall(cdf::CHandle<CRMIObject>&& object, const cdf::CHandle<CSession>& session);
  cdf::CHandle<CRMIObject> getRMIObject() const;
  void setSession(const cdf::CHandle<CSession>& session);
  cdf::CHandle<CSession> getSession() const;
  // Takes a packed request from the stream pool; one held before goes back.
  void setRequest(cdf::CSerializeStream* request);
  cdf::CSerializeStream* takeRequest();
  bool hasRequest() const { return request_ != nullptr; }
  void setReceivedHead(const CCallHead& head) { head_ = head; }
  const cdf::CDateTime& getStamp() const { return stamp_; }

  // The call's time-out timer fired.
  void handleTimeout(const cdf::CDateTime& now, const void* act) override;
  // Completes the call with the reply in the stream (status in the context).
  virtual void __back(CContext& context, cdf::CSerializeStream& stream);
  // Answers the received call held by this binding with an exception reply.
  virtual void backException(const cdf::CException& error);
  // Drops one reference; the last one recycles a pooled binding.
  bool release() override;
  // Back to the empty state: no call id, no handles, no request.
  void reset();
  void clear() { reset(); }  // the pool's name for it

 private:
  void sendReply(cdf::CSerializeStream& stream, int32_t status);

  cdf::CDateTime stamp_;
  int32_t state_ = 0;
  int32_t oneWay_ = 0;
  cdf::CAtomic callId_;
  CCallHead head_;
  cdf::CHandle<CRMIObject> object_;
  cdf::CSerializeStream* request_ = nullptr;
  cdf::CHandle<cdf::CRefShared> extra_;  // set by nothing in the call road
  cdf::CHandle<CSession> session_;
};

// Taken and given back on every call; the pool calls nothing under its lock, so a
// plain lock does.
using CRMIObjectBindPool = cdf::CObjectPool<CRMIObjectBind, cdf::CPlainLock>;

}  // namespace cde
