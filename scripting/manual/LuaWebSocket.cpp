/*
 * Lets scripts create web sockets, send through them and receive their events. The create
 * functions check their arguments and end in pushNewWebSocket, which starts the socket and hands
 * it to Lua's collector. Script functions are kept in ScriptHandlerMgr under the socket's address
 * and an event type; the handle methods look them up there, and an event without a function is
 * dropped. Open, close and error go out as common script events that carry only the handler id,
 * while a message is pushed on the Lua stack as the argument of a direct call. The destructor
 * removes the handlers, so none stays behind under the address of a deleted socket.
 */
#include "scripting/manual/LuaWebSocket.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaValue.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace gx {

namespace {

// Scripts count events from 0: open 0, message 1, close 2, error 3. This base is added to get the
// handler type, so kind 2 becomes WEBSOCKET_OPEN + 2, and the four types must stay consecutive and
// in this order.
const int kWebSocketHandlerBase = static_cast<int>(ScriptHandlerMgr::HandlerType::WEBSOCKET_OPEN);

int webSocketHandler(LuaWebSocket* socket, int type) {
  return ScriptHandlerMgr::getInstance()->findHandler(static_cast<void*>(socket), type);
}

// Reads a list of protocol strings from the table at index.
std::vector<std::string> webSocketProtocolList(lua_State* L, int index) {
  std::vector<std::string> protocols;
  const int count = static_cast<int>(lua_objlen(L, index));
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(L, index, i);
    // Entries that are not strings are skipped, but Lua counts numbers as strings here: {"a",
    // true, 7} gives "a" and "7".
    if (lua_isstring(L, -1)) protocols.emplace_back(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  return protocols;
}

// Makes, starts and pushes a socket that Lua's collector owns.
int pushNewWebSocket(lua_State* L, const std::string& url, const std::vector<std::string>& protocols,
                     const std::string& caFile) {
  auto* socket = new (std::nothrow) LuaWebSocket();
  if (!socket) return 0;
  // The socket is passed as its own delegate, so its handle methods receive the events.
  socket->init(*socket, url, &protocols, caFile);
  // When the push fails Lua never came to own the socket, so it is deleted here and the script
  // gets nil.
  if (!luaPushUserType(L, socket, "gx.WebSocket")) {
    delete socket;
    lua_pushnil(L);
    return 1;
  }
  // The new value must still be on top, since its index is what gets registered. From here on the
  // collector decides when the socket is deleted.
  luaRegisterGc(L, lua_gettop(L));
  return 1;
}

int wsCreate(lua_State* L) {
  tolua_Error err;
  const int top = lua_gettop(L);
  // A missing class table or url fails its own test, which fills the error record.
  if (!luaIsUserTable(L, 1, "gx.WebSocket", 0, &err) || !tolua_isstring(L, 2, 0, &err)) {
    tolua_error(L, "#ferror in function 'create'.", &err);
    return 0;
  }
  const std::string url = luaStringOrEmpty(L, 2);
  std::vector<std::string> protocols;
  std::string caFile;
  // The class table is at index 1 and the url at 2, so a top of 3 means one optional argument, and
  // its type decides its meaning: a table lists protocols, a string names the certificate file.
  // From 4 up the table and the string are both required, in that order, and further values are
  // ignored.
  if (top == 3) {
    if (lua_istable(L, 3)) {
      protocols = webSocketProtocolList(L, 3);
    } else if (lua_isstring(L, 3)) {
      caFile = lua_tostring(L, 3);
    } else {
      return luaL_error(L,
                        "The second parameter should be a table contains protocols of string type or a string "
                        "indicates ca certificate path!");
    }
  } else if (top >= 4) {
    if (!tolua_istable(L, 3, 0, &err) || !tolua_isstring(L, 4, 0, &err)) {
      tolua_error(L, "#ferror in function 'create'.", &err);
      return 0;
    }
    protocols = webSocketProtocolList(L, 3);
    caFile = luaStringOrEmpty(L, 4);
  }
  return pushNewWebSocket(L, url, protocols, caFile);
}

int wsCreateByAProtocol(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserTable(L, 1, "gx.WebSocket", 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
      !tolua_isstring(L, 3, 0, &err) || !tolua_isnoobj(L, 4, &err)) {
    tolua_error(L, "#ferror in function 'createByAProtocol'.", &err);
    return 0;
  }
  // The single string becomes a list of one protocol, and the certificate path stays empty.
  return pushNewWebSocket(L, luaStringOrEmpty(L, 2), {luaStringOrEmpty(L, 3)}, "");
}

// Kept as the class test stands: only the class table registered as "GXArray"
// passes, which no array object is; the body reads an array of strings.
int wsCreateByProtocolArray(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserTable(L, 1, "gx.WebSocket", 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
      !luaIsUserTable(L, 3, "GXArray", 0, &err) || !tolua_isnoobj(L, 4, &err)) {
    tolua_error(L, "#ferror in function 'createByProtocolArray'.", &err);
    return 0;
  }
  std::vector<std::string> protocols;
  // Reading ends at the first entry that is not a string, so {"a", true, "b"} would give only "a",
  // where webSocketProtocolList gives both strings.
  for (int i = 1;; ++i) {
    lua_rawgeti(L, 3, i);
    if (!lua_isstring(L, -1)) {
      lua_pop(L, 1);
      break;
    }
    protocols.emplace_back(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  return pushNewWebSocket(L, luaStringOrEmpty(L, 2), protocols, "");
}

// Self of the socket functions and variables; an object of another class reads as null.
LuaWebSocket* webSocketSelf(lua_State* L) { return static_cast<LuaWebSocket*>(luaSelfOfTypeSlow(L, "gx.WebSocket")); }

int wsGetReadyState(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.WebSocket", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
    tolua_error(L, "#ferror in function 'getReadyState'.", &err);
    return 0;
  }
  LuaWebSocket* self = webSocketSelf(L);
  // A null self gives -1, so the script gets a number in either case.
  lua_pushnumber(L, self ? static_cast<int>(self->getReadyState()) : -1);
  return 1;
}

int wsClose(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.WebSocket", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
    tolua_error(L, "#ferror in function 'close'.", &err);
    return 0;
  }
  if (LuaWebSocket* self = webSocketSelf(L)) self->closeAsync();
  return 0;
}

int wsSendString(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.WebSocket", 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
      !tolua_isnoobj(L, 3, &err)) {
    tolua_error(L, "#ferror in function 'sendString'.", &err);
    return 0;
  }
  LuaWebSocket* self = webSocketSelf(L);
  size_t length = 0;
  const char* bytes = lua_tolstring(L, 2, &length);
  if (!self || !bytes) return 0;
  // A string without a zero byte inside goes out as text, others as raw bytes with their length.
  // "ab" measures 2 both ways and is text; a string of "a", a zero byte and "b" measures 1 against
  // 3 and is sent as bytes.
  if (std::strlen(bytes) == length) {
    self->send(std::string(bytes, length));
  } else {
    self->send(reinterpret_cast<const unsigned char*>(bytes), static_cast<unsigned int>(length));
  }
  return 0;
}

int wsUrl(lua_State* L) {
  LuaWebSocket* self = webSocketSelf(L);
  if (!self) {
    tolua_error(L, "invalid 'self' in accessing variable 'url'", nullptr);
    return 0;
  }
  tolua_pushstring(L, self->getUrl().c_str());
  return 1;
}

int wsProtocol(lua_State* L) {
  LuaWebSocket* self = webSocketSelf(L);
  if (!self) {
    tolua_error(L, "invalid 'self' in accessing variable 'protocol'", nullptr);
    return 0;
  }
  const std::string protocol = self->getProtocol();
  tolua_pushstring(L, protocol.c_str());
  return 1;
}

int wsRegisterScriptHandler(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.WebSocket", 0, &err) || !toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &err) ||
      !tolua_isnumber(L, 3, 0, &err) || !tolua_isnoobj(L, 4, &err)) {
    tolua_error(L, "#ferror in function 'registerScriptHandler'.", &err);
    return 0;
  }
  LuaWebSocket* self = webSocketSelf(L);
  // This test comes before the function is stored, so no id is made that no socket would hold.
  if (!self) return 0;
  const int handler = toluafix_store_function(L, 2, 0);
  const int kind = static_cast<int>(tolua_tonumber(L, 3, 0));
  // The key is the socket's address, the same pointer type that webSocketHandler uses for its
  // lookup. A kind of 1 registers the message handler.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(static_cast<void*>(self), handler,
                                                         kind + kWebSocketHandlerBase);
  return 0;
}

int wsUnregisterScriptHandler(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gx.WebSocket", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
      !tolua_isnoobj(L, 3, &err)) {
    tolua_error(L, "#ferror in function 'unregisterScriptHandler'.", &err);
    return 0;
  }
  LuaWebSocket* self = webSocketSelf(L);
  if (!self) return 0;
  const int kind = static_cast<int>(tolua_tonumber(L, 2, 0));
  // The sum must be formed as in wsRegisterScriptHandler, or the entry would not be found.
  ScriptHandlerMgr::getInstance()->unregisterScriptHandler(static_cast<void*>(self), kind + kWebSocketHandlerBase);
  return 0;
}

int registerLuaWebSocketStep(lua_State* L) {
  // The class has to be made first, because register_websocket_manual adds its functions only to a
  // class table it finds in the registry.
  register_web_socket(L);
  register_websocket_manual(L);
  return 0;
}

}  // namespace

LuaWebSocket::~LuaWebSocket() { ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(static_cast<void*>(this)); }

void LuaWebSocket::sendEmptyEvent(network::WebSocket* ws, int handlerType) {
  auto* socket = dynamic_cast<LuaWebSocket*>(ws);
  // A socket of another class has no script handlers, so its events end here.
  if (!socket) return;
  const int handler = webSocketHandler(socket, handlerType);
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (!handler || !engine) return;
  CommonScriptEventData record{};
  record.handlerId = handler;
  // The event points to a record on this function's stack, so it must not be used after the
  // dispatch returns.
  ScriptEvent event{ScriptEventKind::Common, &record};
  engine->dispatchScriptEvent(&event);
}

void LuaWebSocket::handleOpen(network::WebSocket* ws) { sendEmptyEvent(ws, kWebSocketHandlerBase); }

void LuaWebSocket::handleClose(network::WebSocket* ws) { sendEmptyEvent(ws, kWebSocketHandlerBase + 2); }

// The error code is not passed on; the script learns only that an error happened.
void LuaWebSocket::handleError(network::WebSocket* ws, network::WebSocket::ErrorCode) {
  sendEmptyEvent(ws, kWebSocketHandlerBase + 3);
}

void LuaWebSocket::handleMessage(network::WebSocket* ws, const network::WebSocket::Data& data) {
  auto* socket = dynamic_cast<LuaWebSocket*>(ws);
  if (!socket) return;
  const int handler = webSocketHandler(socket, kWebSocketHandlerBase + 1);
  LuaEngine* engine = LuaEngine::currentInstance();
  if (handler <= 0 || !engine || !engine->getLuaStack()) return;
  LuaStack* stack = engine->getLuaStack();
  if (data.isBinary) {
    // Null bytes with a length above zero cannot be read, so that message is dropped. Null with
    // length 0 goes on and gives an empty array.
    if (!data.bytes && data.len > 0) return;
    LuaValueArray bytes;
    bytes.reserve(static_cast<size_t>(data.len));
    for (int64_t i = 0; i < data.len; ++i) {
      // The cast keeps each number between 0 and 255. Where char is signed, the byte 0xFF would
      // otherwise arrive as -1.
      bytes.push_back(LuaValue::fromInt(static_cast<unsigned char>(data.bytes[i])));
    }
    stack->pushTaggedArray(bytes);
  } else {
    // The length goes along, so zero bytes inside the text survive, and null is replaced by an
    // empty string.
    stack->pushBytes(data.bytes ? data.bytes : "", static_cast<int>(data.len));
  }
  stack->callHandler(handler, 1);
  stack->clearStack();
}

int register_web_socket(lua_State* L) {
  tolua_open(L);
  tolua_usertype(L, "gx.WebSocket");
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  // The collector given here deletes the socket when Lua frees its value, which runs the
  // destructor and so removes the handlers.
  tolua_cclass(L, "WebSocket", "gx.WebSocket", "", luaDeleteCollector<LuaWebSocket>);
  tolua_beginmodule(L, "WebSocket");
  tolua_function(L, "create", luaGuarded<wsCreate>);
  tolua_function(L, "createByAProtocol", luaGuarded<wsCreateByAProtocol>);
  tolua_function(L, "createByProtocolArray", luaGuarded<wsCreateByProtocolArray>);
  tolua_function(L, "getReadyState", luaGuarded<wsGetReadyState>);
  tolua_function(L, "close", luaGuarded<wsClose>);
  tolua_function(L, "sendString", luaGuarded<wsSendString>);
  // The null setter makes the variable read-only for scripts; the same holds for protocol.
  tolua_variable(L, "url", luaGuarded<wsUrl>, nullptr);
  tolua_variable(L, "protocol", luaGuarded<wsProtocol>, nullptr);
  // Each end closes one beginmodule, innermost first: the class, then "gx", then the global table.
  tolua_endmodule(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  return 1;
}

int register_websocket_manual(lua_State* L) {
  lua_pushstring(L, "gx.WebSocket");
  lua_rawget(L, LUA_REGISTRYINDEX);
  // Without the class table nothing is added, and the pop below removes the nil.
  if (lua_istable(L, -1)) {
    lua_pushstring(L, "registerScriptHandler");
    lua_pushcfunction(L, luaGuarded<wsRegisterScriptHandler>);
    // The key and the function lie above the class table, which puts it at -3. The call takes both
    // off, so the next pair finds it at the same place.
    lua_rawset(L, -3);
    lua_pushstring(L, "unregisterScriptHandler");
    lua_pushcfunction(L, luaGuarded<wsUnregisterScriptHandler>);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
  return 0;
}

// This only installs the step; the classes are made when it is run with a Lua state.
void installLuaWebSocket() { setLuaEngineRegistrar(LuaEngineStep::WebSocket, registerLuaWebSocketStep); }

}  // namespace gx
