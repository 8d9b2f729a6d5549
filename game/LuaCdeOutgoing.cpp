/*
 * Prepares one script call at a time and sends it. Preparing binds a reply object to the session
 * and writes the call head into the shared script stream; sending hands stream, head and binding
 * to the base class and then empties the object. The session handle doubles as the "call is ready"
 * mark, so each path that cannot prepare must leave it empty.
 */
#include "LuaCdeOutgoing.h"

#include <new>

#include "LuaCdeSerializestream.h"
#include "LuaRmiReplies.h"
#include "LuaSessionManager.h"
#include "engine/rmi/Incomming.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/Session.h"
#include "framework/util/DateTime.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"

namespace {

CLuaCdeOutgoing* gSharedLuaOutgoing = nullptr;

// Hands handler ids that no reply object will own back to the script engine.
void forgetUnownedHandlers(int32_t responseHandler, int32_t exceptionHandler) {
  // The object exists only for its destructor, which forgets both ids when the handle goes out of
  // scope.
  cdf::CHandle<CDELuaRmiObject> owner(new (std::nothrow) CDELuaRmiObject(responseHandler, exceptionHandler));
}

}  // namespace

CLuaCdeOutgoing::CLuaCdeOutgoing() { head_.flag = 1; }

CLuaCdeOutgoing::~CLuaCdeOutgoing() = default;

CLuaCdeOutgoing* CLuaCdeOutgoing::getInstance() {
  // A failed allocation leaves the pointer null, so the next call tries again.
  if (!gSharedLuaOutgoing) gSharedLuaOutgoing = new (std::nothrow) CLuaCdeOutgoing();
  return gSharedLuaOutgoing;
}

void CLuaCdeOutgoing::perpareInvoke(int32_t responseHandler, int32_t exceptionHandler, int32_t sessionId,
                                    uint16_t operation) {
  if (responseHandler == 0 && exceptionHandler == 0) return;
  CLuaSessionManager* sessions = CLuaSessionManager::getInstance();
  session_ = sessions ? sessions->findSession(sessionId) : nullptr;
  // False keeps the attached stream, so a reply handler can prepare its next call while still
  // reading the reply.
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(false);
  auto* reply = new (std::nothrow) CDELuaRmiFunction(responseHandler, exceptionHandler);
  if (!session_ || !shared || !reply) {
    session_.release();
    if (reply) {
      // Wrapping the unused reply in a handle destroys it at the end of this block, and its
      // destructor forgets the ids.
      cdf::CHandle<CDELuaRmiFunction> dropped(reply);
    } else {
      forgetUnownedHandlers(responseHandler, exceptionHandler);
    }
    return;
  }
  context_.session = session_;
  context_.connection = session_->getConnection();

  cde::CRMIObjectBind* bind = cde::CRMIObjectBindPool::instance().newObject();
  bind->setPooled(true);
  bind->setState(1);
  bind->setRMIObject(cdf::CHandle<cde::CRMIObject>(reply));
  bind->setSession(session_);
  bind_ = bind;
  head_.operation = operation;
  // The operation must be set by now, and the head is written only afterwards, so that it goes out
  // as prepare left it.
  cde::CIncomming().prepare(session_, head_, bind_);

  cde::writeMessageType(*shared, cde::kMessageCall);
  cde::writeCallHead(*shared, head_);
  shared->setUseBitMarkBoth(true);
}

void CLuaCdeOutgoing::invokeAsyncInAMIF() {
  // The default argument would clear the stream and with it the head and arguments waiting to be
  // sent.
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(false);
  if (session_ && shared) {
    invoke(context_, head_, *shared, bind_);
  } else if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) {
    if (gx::LuaStack* stack = engine->getLuaStack()) stack->clearStack();
    engine->runString("SessionManager:invokeError()");
  }
  clear();
}

void CLuaCdeOutgoing::clear() {
  bind_.release();
  session_.release();
  head_.callId = 0;
  head_.operation = 0;
  context_.time = cdf::CDateTime::now();
  context_.session.release();
  context_.connection.release();
}

void CLuaCdeOutgoing::invokeAsyncInAMIO(int32_t responseHandler, int32_t sessionId, const std::string&) {
  CLuaSessionManager* sessions = CLuaSessionManager::getInstance();
  cdf::CHandle<cde::CClientSession> session = sessions ? sessions->findSession(sessionId) : nullptr;
  // What this form should send is not settled: the session is checked and the
  // handler id, which nothing will call, is forgotten.
  (void)session;
  forgetUnownedHandlers(responseHandler, 0);
}
