// Received RMI packets through a connection's packet handling: message types,
// call and reply heads, replies read in place from a batched frame or from a
// copy, pushes, and the bodies read by Lua handlers through the shared script
// stream. Three calls wait for replies in every run, their reply objects the
// scripts' own; whatever is left times out at the end of the run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "LuaCdeSerializestream.h"
#include "LuaRmiReplies.h"
#include "base/ScriptEngineManager.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/Session.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/reactor/Reactor.h"
#include "qd_rmi_bindings.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"

namespace {

// The handlers read what the packet holds in an order its first byte picks, and
// stop after a few reported failures (each report runs a chunk).
const char kScripts[] = R"(
failures = 0
function __G__TRACKBACK__(message) failures = failures + 1 end
function readBody()
  local s = CLuaCdeSerializestream:getInstance(false)
  local program = s:readByte()
  for i = 1, 24 do
    if failures > 2 then return end
    local k = (program + i) % 12
    if k == 0 then s:readBool() elseif k == 1 then s:readShort() elseif k == 2 then s:readInt()
    elseif k == 3 then s:readLong64() elseif k == 4 then s:readFloat() elseif k == 5 then s:readDouble()
    elseif k == 6 then s:readString() elseif k == 7 then s:readSize() elseif k == 8 then s:readDate()
    elseif k == 9 then s:setUseBitMark(i % 3 == 0) elseif k == 10 then s:readException()
    else s:readByte() end
  end
end
function onReply() readBody() end
function onFailure(code, message) lastFailure = tostring(code) .. #message end
function onPush(id) readBody() end
)";

// Pushes of these ids reach the Lua handler; others go nowhere.
constexpr int32_t kPushIds[] = {0, 0x63, 300};

struct Fixture {
  gx::LuaEngine* engine = nullptr;
  cdf::CHandle<cde::CRMIConnection> connection;
};

lua_State* luaOf(Fixture& f) { return f.engine->getLuaStack()->luaState(); }

int storeGlobalFunction(lua_State* L, const char* name) {
  lua_getglobal(L, name);
  const int id = toluafix_store_function(L, lua_gettop(L), 0);
  lua_settop(L, 0);
  return id;
}

Fixture& fixture() {
  static Fixture* f = [] {
    auto* made = new Fixture();
    made->engine = gx::LuaEngine::getInstance();
    gx::ScriptEngineManager::getInstance()->setScriptEngine(made->engine);
    lua_State* L = made->engine->getLuaStack()->luaState();
    registerQdRmiBindings(L);
    if (luaL_dostring(L, kScripts) != 0) __builtin_trap();
    const int push = storeGlobalFunction(L, "onPush");
    for (int32_t id : kPushIds) CDELuaMessageHandler::registerHandler(push, id);
    // One connection for every run: its first packet arms its receive timer once.
    made->connection = new cde::CRMIConnection(
        new cdf::CCdfGroupProtocol(0x40000, new cdf::CCdfProtocol(0x80000, 0x80000, false, 4096, false), 0, 0),
        nullptr, cde::CRMIConnection::kAcceptPush);
    return made;
  }();
  return *f;
}

// A batched frame of the packets, as the group protocol receives it.
std::string groupFrame(const std::string& body) {
  std::string out(1, '\x10');
  const uint32_t n = static_cast<uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
  return out + body;
}

}  // namespace

// Input: one mode byte, then packets, each a length byte and that many bytes.
// Mode bit 0: the packets come in one batched frame (replies read in place);
// else each is handed over alone (read from a copy).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 16384) return 0;
  Fixture& f = fixture();
  lua_State* L = luaOf(f);
  luaL_dostring(L, "failures = 0");
  CLuaCdeSerializestream::getInstance(true);

  // A session per run, so the calls get ids 1 to 3; their time-outs are due at once
  // and fire in the reactor pass at the end.
  cdf::CHandle<cde::CSession> session(new cde::CSession());
  for (int i = 0; i < 3; ++i) {
    cdf::CHandle<cde::CRMIObjectBind> bind(new cde::CRMIObjectBind());
    bind->setState(1);
    const int reply = i == 2 ? 0 : storeGlobalFunction(L, "onReply");
    bind->setRMIObject(cdf::CHandle<cde::CRMIObject>(new CDELuaRmiFunction(reply, storeGlobalFunction(L, "onFailure"))));
    bind->setSession(session);
    session->registerCall(bind, 0);
  }
  f.connection->setSession(session);

  const bool grouped = data[0] & 1;
  std::string body;
  for (size_t at = 1; at < size;) {
    const size_t n = data[at] == 0xFF ? 0 : data[at];  // 255 would announce a longer length
    ++at;
    const size_t take = n < size - at ? n : size - at;
    const char* packet = reinterpret_cast<const char*>(data + at);
    if (grouped) {
      body += static_cast<char>(take);
      body.append(packet, take);
    } else {
      f.connection->handlePacket(packet, static_cast<int32_t>(take), nullptr);
    }
    at += take;
  }
  if (grouped) {
    const std::string frame = groupFrame(body);
    f.connection->onRecv(frame.data(), static_cast<int32_t>(frame.size()));
  }

  cdf::CReactor::getInstance()->runOnce();
  f.connection->setSession(cdf::CHandle<cde::CSession>());
  cde::BindList left;
  session->takeAllPendingCalls(left);
  lua_settop(L, 0);
  return 0;
}
