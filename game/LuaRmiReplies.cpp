/*
 * Carries replies, failures and server pushes from the network layer to Lua handlers. Replies and
 * pushes are read by the script through the shared stream, attached only while the handler runs;
 * failures are passed as plain arguments. Each delivery clears the Lua stack, pushes its arguments
 * and calls the stored handler id.
 */
#include "LuaRmiReplies.h"

#include <new>

#include "LuaCdeSerializestream.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "engine/rmi/BigMessageQueue.h"
#include "framework/message/MessageBlock.h"
#include "framework/util/Exception.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"

namespace {

gx::LuaStack* replyLuaStack() {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  return engine ? engine->getLuaStack() : nullptr;
}

void forgetReplyHandler(int32_t& handlerId) {
  if (handlerId == 0) return;
  // Without an engine the id is still zeroed below, so it is forgotten at most once.
  if (gx::ScriptEngineProtocol* engine = gx::ScriptEngineManager::currentEngine()) engine->forgetHandlerId(handlerId);
  handlerId = 0;
}

// Points the shared stream at `packet` for the duration of `call`, then detaches
// it: the packet is gone once delivery returns, and a later read must not reach it.
template <typename Call>
void withPacketAttached(cdf::CSerializeStream* packet, Call call) {
  // True also clears the stream's own data, so anything a script wrote there but did not send is
  // lost on delivery.
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(true);
  if (shared) shared->attach(packet);
  call();
  // The handler may have caused another stream to be attached; only this packet is detached.
  if (shared && shared->attached() == packet) shared->attach(nullptr);
}

}  // namespace

CDELuaRmiObject::CDELuaRmiObject(int32_t responseHandler, int32_t exceptionHandler)
    : responseHandler_(responseHandler), exceptionHandler_(exceptionHandler) {}

CDELuaRmiObject::~CDELuaRmiObject() {
  forgetReplyHandler(responseHandler_);
  forgetReplyHandler(exceptionHandler_);
}

void CDELuaRmiObject::onResponse(cdf::CSerializeStream& stream) {
  withPacketAttached(&stream, [this] {
    gx::LuaStack* stack = replyLuaStack();
    if (!stack) return;
    stack->clearStack();
    stack->callHandler(responseHandler_, 0);
  });
}

void CDELuaRmiObject::onException(const cdf::CException& error) {
  gx::LuaStack* stack = replyLuaStack();
  if (!stack) return;
  stack->clearStack();
  // Pushed in the order the handler receives them; the count passed to callHandler must match.
  stack->pushInteger(error.code());
  stack->pushString(error.what().c_str());
  stack->callHandler(exceptionHandler_, 2);
}

void CDELuaMessageHandler::registerHandler(int32_t handlerId, int32_t messageId) {
  auto* handler = new (std::nothrow) CDELuaMessageHandler(handlerId);
  // When memory is short the earlier handler for this message id stays registered.
  if (!handler) return;
  cde::CBigMessageQueue::getInstance().registerHandler(messageId, cdf::CHandle<cdf::IMessageHandler>(handler));
}

void CDELuaMessageHandler::handle(const cdf::CMessageBlockPtr& block, cdf::CSerializeStream* stream) {
  withPacketAttached(stream, [this, &block] {
    if (handlerId_ == 0) return;
    gx::LuaStack* stack = replyLuaStack();
    if (!stack) return;
    stack->clearStack();
    // A push without a block is reported as message id 0.
    stack->pushInteger(block ? block->messageId : 0);
    stack->callHandler(handlerId_, 1);
  });
}
