#pragma once
// "gx.WebSocket": a WebSocket owned by a script. It is its own delegate and
// forwards open, message, close and error to the Lua functions registered for it
// (handler types 16 to 19). Lua's collector deletes it.
#include "network/WebSocket.h"

struct lua_State;

namespace gx {

class LuaWebSocket : public network::WebSocket, public network::WebSocket::Delegate {
 public:
  ~LuaWebSocket() override;

  void handleOpen(network::WebSocket* ws) override;
  void handleMessage(network::WebSocket* ws, const network::WebSocket::Data& data) override;
  void handleClose(network::WebSocket* ws) override;
  void handleError(network::WebSocket* ws, network::WebSocket::ErrorCode error) override;

 private:
  void sendEmptyEvent(network::WebSocket* ws, int handlerType);
};

// Registers the class "gx.WebSocket" into module "gx".
int register_web_socket(lua_State* L);
// Adds "registerScriptHandler" and "unregisterScriptHandler" to "gx.WebSocket".
int register_websocket_manual(lua_State* L);

// Installs both in the engine modules' WebSocket step.
void installLuaWebSocket();

}  // namespace gx
