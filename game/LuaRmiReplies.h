#pragma once
// Reply objects of script calls and the handler of script-registered server
// pushes. Both point the shared script stream at the packet being delivered and
// call the script's handler on the main thread during the network tick.
#include <cstdint>

#include "engine/rmi/RMIObject.h"
#include "framework/message/MessageHandler.h"

// Owns a reply handler id and an exception handler id (0 for none); forgets both
// when it dies, that is when its call has completed and its binding is pooled again.
class CDELuaRmiObject : public cde::CRMIObject {
 public:
  CDELuaRmiObject() = default;
  CDELuaRmiObject(int32_t responseHandler, int32_t exceptionHandler);
  ~CDELuaRmiObject() override;

  void setResponseHandler(int32_t handlerId) { responseHandler_ = handlerId; }
  void setExceptionHandler(int32_t handlerId) { exceptionHandler_ = handlerId; }
  int32_t responseHandler() const { return responseHandler_; }
  int32_t exceptionHandler() const { return exceptionHandler_; }

  // Attaches the reply to the shared stream and calls the reply handler with no
  // arguments; the reply is detached again when the handler returns.
  void onResponse(cdf::CSerializeStream& stream) override;
  // Calls the exception handler with (code, message).
  void onException(const cdf::CException& error) override;

 private:
  int32_t responseHandler_ = 0;
  int32_t exceptionHandler_ = 0;
};

// The reply object the script's outgoing calls make: the same behaviour.
class CDELuaRmiFunction : public CDELuaRmiObject {
 public:
  CDELuaRmiFunction(int32_t responseHandler, int32_t exceptionHandler)
      : CDELuaRmiObject(responseHandler, exceptionHandler) {}
};

// Delivers the server pushes of one message id to a Lua handler, which reads the
// push's body from the shared stream. The handler id is not forgotten here.
class CDELuaMessageHandler : public cdf::IMessageHandler {
 public:
  explicit CDELuaMessageHandler(int32_t handlerId) : handlerId_(handlerId) {}

  // Registers a new handler for the id with the runtime's message queue,
  // replacing an earlier one.
  static void registerHandler(int32_t handlerId, int32_t messageId);

  void handle(const cdf::CMessageBlockPtr& block, cdf::CSerializeStream* stream) override;
  int32_t handlerId() const { return handlerId_; }

 private:
  int32_t handlerId_ = 0;
};
