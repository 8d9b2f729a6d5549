/*
 * Keeps the scripts' sessions by id and reports their connection events to Lua. createSession
 * makes, reuses or replaces a session; each new one gets an event object that owns the script's
 * handler id and calls it on connect, close and error. A close also leads back into the table,
 * which drops the entry if it still belongs to that endpoint. The table therefore changes during
 * callbacks, and the code copies handles and erases entries before it fires events.
 */
#include "LuaSessionManager.h"

#include <new>
#include <vector>

#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "engine/rmi/Communicator.h"
#include "engine/rmi/Incomming.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/Session.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/protocol/TGWCdfProtocol.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"

namespace {

CLuaSessionManager* gLuaSessionManager = nullptr;

constexpr int32_t kScriptFrameLimit = 0x80000;
constexpr int32_t kScriptGroupLimit = 0x40000;
constexpr int32_t kScriptCompressThreshold = 4096;

// Only the boolean true selects the gateway framing; a missing engine counts as false.
bool scriptWantsGatewayFraming() {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  gx::LuaStack* stack = engine ? engine->getLuaStack() : nullptr;
  lua_State* L = stack ? stack->luaState() : nullptr;
  if (!L) return false;
  const int top = lua_gettop(L);
  lua_getglobal(L, "__IS_TX__");
  // lua_toboolean alone would accept any value except nil and false, such as the number 0, so the
  // type is tested too.
  const bool on = lua_type(L, -1) == LUA_TBOOLEAN && lua_toboolean(L, -1) != 0;
  // Removes the global's value, leaving the script's stack as it was found.
  lua_settop(L, top);
  return on;
}

// Builds two layers: a frame protocol, gateway or plain, wrapped in a group protocol. Both
// framings get the same frame limit and compression threshold; only the gateway one is told the
// endpoint, as its host.
cdf::CProtocol* scriptSessionProtocol(const std::string& endpoint) {
  cdf::CProtocol* frames = nullptr;
  if (scriptWantsGatewayFraming()) {
    auto* gateway = new cdf::CTGWCdfProtocol(true, true, kScriptFrameLimit, kScriptFrameLimit, false,
                                             kScriptCompressThreshold);
    gateway->setHost(endpoint);
    frames = gateway;
  } else {
    frames = new cdf::CCdfProtocol(kScriptFrameLimit, kScriptFrameLimit, false, kScriptCompressThreshold, false);
  }
  return new cdf::CCdfGroupProtocol(kScriptGroupLimit, frames, 0, 0);
}

cdf::CHandle<cde::CRMIConnection> currentConnectionOf(const cdf::CHandle<cde::CClientSession>& session) {
  return session ? session->getConnection() : cdf::CHandle<cde::CRMIConnection>();
}

int32_t packetCountOf(const cdf::CHandle<cde::CRMIConnection>& connection) {
  // A session that has no connection or no protocol yet counts 0 packets.
  cdf::CProtocol* protocol = connection ? connection->getProtocol() : nullptr;
  return protocol ? protocol->getFrameCount() : 0;
}

}  // namespace

// --- CLuaConnectionEvent ----------------------------------------------------------

CLuaConnectionEvent::CLuaConnectionEvent(int32_t handlerId, int32_t sessionId, const std::string& endpoint)
    : handlerId_(handlerId), sessionId_(sessionId), endpoint_(endpoint) {}

// The handler id lives as long as this event object, so events can still reach the script after
// the session has left the table.
CLuaConnectionEvent::~CLuaConnectionEvent() {
  if (handlerId_ == 0) return;
  if (gx::ScriptEngineProtocol* engine = gx::ScriptEngineManager::currentEngine()) engine->forgetHandlerId(handlerId_);
}

void CLuaConnectionEvent::onConnected(const cdf::CHandle<cde::CRMIConnection>& connection,
                                      const cdf::CHandle<cde::CSession>& session) {
  // Calls parked while connecting go out first (unsent ones fail with 20006).
  cde::CRMIConnectionEvent::onConnected(connection, session);
  callScript(kConnected, 0, endpoint_, 0);
}

void CLuaConnectionEvent::onClose(const cdf::CHandle<cde::CRMIConnection>& connection) {
  // Pending calls are failed by the closing connection itself, after this event.
  callScript(kClosed, 0, endpoint_, packetCountOf(connection));
  // Runs after the script's handler. peekInstance is used so that a late close does not create a
  // new session table.
  if (CLuaSessionManager* manager = CLuaSessionManager::peekInstance()) manager->forgetClosed(sessionId_, endpoint_);
}

// The table entry is kept after a failed connect, so a later createSession with the same id and
// endpoint finds it and can connect again.
void CLuaConnectionEvent::onError(const std::string& endpoint, const cdf::CHandle<cde::CSession>& session,
                                  int32_t code) {
  // Calls parked while connecting fail with 20004 instead of waiting for their time-out.
  cde::CRMIConnectionEvent::onError(endpoint, session, code);
  callScript(kConnectError, code, endpoint, 0);
}

void CLuaConnectionEvent::callScript(int32_t event, int32_t code, const std::string& endpoint, int32_t count) {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  gx::LuaStack* stack = engine ? engine->getLuaStack() : nullptr;
  if (!stack) return;
  // The handler receives session id, event, code, endpoint and count. A close of session 7 after
  // 12 counted packets gives (7, kClosed, 0, endpoint, 12).
  stack->clearStack();
  stack->pushInteger(sessionId_);
  stack->pushInteger(event);
  stack->pushInteger(code);
  // Passing the length keeps the endpoint whole even if it contains a zero byte.
  stack->pushBytes(endpoint.data(), static_cast<int>(endpoint.size()));
  stack->pushInteger(count);
  stack->callHandler(handlerId_, 5);
}

// --- CLuaSessionManager -----------------------------------------------------------

CLuaSessionManager* CLuaSessionManager::getInstance() {
  if (!gLuaSessionManager) gLuaSessionManager = new (std::nothrow) CLuaSessionManager();
  return gLuaSessionManager;
}

// Unlike getInstance this never creates the table, so callers must expect null.
CLuaSessionManager* CLuaSessionManager::peekInstance() { return gLuaSessionManager; }

void CLuaSessionManager::destroyInstance() {
  CLuaSessionManager* manager = gLuaSessionManager;
  // The global is cleared only after the delete: close events fired by the destructor still find
  // the table through peekInstance, and forgetClosed then meets entries already erased.
  delete manager;
  gLuaSessionManager = nullptr;
}

CLuaSessionManager::~CLuaSessionManager() {
  // The ids are copied first because abandon erases from the map and would invalidate a running
  // iterator.
  std::vector<int32_t> ids;
  for (const auto& entry : sessions_) ids.push_back(entry.first);
  for (int32_t id : ids) abandon(id);
}

// An unknown id is made. A known id with the same endpoint is reused and answers false; with
// another endpoint, or without a communicator, the old session is abandoned and a new one made.
// For example, id 1 on "a:1" followed by id 1 on "b:2" closes the first and opens the second.
bool CLuaSessionManager::createSession(int32_t handlerId, int32_t sessionId, const std::string& endpoint) {
  auto it = sessions_.find(sessionId);
  if (it == sessions_.end()) return makeSession(handlerId, sessionId, endpoint);
  cdf::CHandle<cde::CCommunicator> communicator = it->second ? it->second->getCommunicator() : nullptr;
  if (communicator && communicator->getEndpoint() == endpoint) {
    if (communicator->isConnected()) {
      cdf::CHandle<cde::IRMIConnectionEvent> event = communicator->getConnectionEvent();
      // A copy of the handle keeps the session alive during onConnected, where the script may
      // change the table and invalidate the iterator.
      cdf::CHandle<cde::CClientSession> session = it->second;
      // The connection is already up and will not announce itself again, so the event is fired by
      // hand for the script that is waiting for it.
      if (event) event->onConnected(currentConnectionOf(session), cdf::CHandle<cde::CSession>(session.get()));
    } else if (!communicator->isConnecting()) {
      communicator->connect();
    }
    return false;
  }
  // Must come first: it takes the old entry out and tells its handler of the close before the id
  // is used again.
  abandon(sessionId);
  makeSession(handlerId, sessionId, endpoint);
  return true;
}

bool CLuaSessionManager::makeSession(int32_t handlerId, int32_t sessionId, const std::string& endpoint) {
  auto* made = new (std::nothrow) CLuaConnectionEvent(handlerId, sessionId, endpoint);
  if (!made) return false;
  // From here the event owns the handler id; if session creation fails and nobody else holds the
  // event, its destructor forgets the id.
  cdf::CHandle<cde::IRMIConnectionEvent> event(made);
  cdf::CHandle<cde::CClientSession> session;
  if (!cde::CCommunicatorManager::getInstance()->createSession(sessionId, endpoint, session, event) || !session) {
    return false;
  }
  cdf::CHandle<cde::CCommunicator> communicator = session->getCommunicator();
  if (communicator) {
    // An id that joins an endpoint already connected shares its connection: a
    // second connect would open another socket and orphan the first one.
    if (!communicator->isConnected()) communicator->connect();
    communicator->setProtocols(scriptSessionProtocol(endpoint), nullptr);
  }
  // Entered only after creation succeeded, so a failed attempt leaves no entry behind.
  sessions_[sessionId] = session;
  return true;
}

cdf::CHandle<cde::CClientSession> CLuaSessionManager::findSession(int32_t sessionId) {
  auto it = sessions_.find(sessionId);
  // Uses find because operator[] would insert an empty session for each unknown id asked about.
  return it == sessions_.end() ? cdf::CHandle<cde::CClientSession>() : it->second;
}

// Drops only the table entry: no close event is fired and the endpoint is not removed. abandon
// does both.
void CLuaSessionManager::removeSession(int32_t sessionId) { sessions_.erase(sessionId); }

void CLuaSessionManager::abandon(int32_t sessionId) {
  auto it = sessions_.find(sessionId);
  if (it == sessions_.end()) return;
  cdf::CHandle<cde::CClientSession> session = it->second;
  // Erased before the close event, which calls forgetClosed for the same id; finding no entry
  // there, it returns instead of removing the endpoint a second time.
  sessions_.erase(it);
  if (!session) return;
  // Connection and event are fetched before the endpoint is removed, because onClose still needs
  // the connection for its packet count.
  cdf::CHandle<cde::CRMIConnection> connection = currentConnectionOf(session);
  cdf::CHandle<cde::CCommunicator> communicator = session->getCommunicator();
  if (!communicator) return;
  cdf::CHandle<cde::IRMIConnectionEvent> event = communicator->getConnectionEvent();
  cdf::CHandle<cde::CCommunicator> removed;
  cde::CCommunicatorManager::getInstance()->removeEndpoint(communicator->getEndpoint(), removed);
  if (event) event->onClose(connection);
}

void CLuaSessionManager::forgetClosed(int32_t sessionId, const std::string& endpoint) {
  auto it = sessions_.find(sessionId);
  if (it == sessions_.end() || !it->second) return;
  cdf::CHandle<cde::CCommunicator> communicator = it->second->getCommunicator();
  // A late close from an old endpoint must not drop a session that has since been made under the
  // same id for a new one.
  if (!communicator || communicator->getEndpoint() != endpoint) return;
  sessions_.erase(it);
  cdf::CHandle<cde::CCommunicator> removed;
  cde::CCommunicatorManager::getInstance()->removeEndpoint(endpoint, removed);
}

int64_t CLuaSessionManager::getSendSize(int32_t sessionId) {
  cdf::CHandle<cde::CRMIConnection> connection = currentConnectionOf(findSession(sessionId));
  // An unknown id or a session without a connection answers 0, the same as a connection that has
  // sent nothing.
  return connection ? static_cast<int64_t>(connection->getSendBytes()) : 0;
}

int64_t CLuaSessionManager::getRecvSize(int32_t sessionId) {
  cdf::CHandle<cde::CRMIConnection> connection = currentConnectionOf(findSession(sessionId));
  return connection ? static_cast<int64_t>(connection->getRecvBytes()) : 0;
}

int32_t CLuaSessionManager::getNumPacketReceived(int32_t sessionId) {
  return packetCountOf(currentConnectionOf(findSession(sessionId)));
}

void CLuaSessionManager::clearPacketReceived(int32_t count, int32_t sessionId) {
  cdf::CHandle<cde::CRMIConnection> connection = currentConnectionOf(findSession(sessionId));
  cdf::CProtocol* protocol = connection ? connection->getProtocol() : nullptr;
  if (!protocol) return;
  const int32_t current = protocol->getFrameCount();
  // A negative count means all of them, and a larger one is cut to what is there: with 10 counted,
  // 4 consumes 4, while 25 and -1 both consume 10.
  protocol->consumeFrameCount(count < 0 || count > current ? current : count);
}
