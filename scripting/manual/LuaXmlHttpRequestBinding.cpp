// The Lua side of "gx.XMLHttpRequest".
#include <string>

#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaValue.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/LuaXmlHttpRequest.h"

namespace gx {

namespace {

// Both the registration and the self check use this name; if they differed, no object would pass
// as self.
const char kXhrType[] = "gx.XMLHttpRequest";

// Callers use the result without a null test, so they count on the raise not coming back.
// bindingName goes to the raise to tell which binding was called.
LuaMinXmlHttpRequest* xhrSelf(lua_State* L, const char* bindingName) {
  // An object of another class reads as null, as a destroyed request does.
  auto* self = static_cast<LuaMinXmlHttpRequest*>(luaSelfOfTypeSlow(L, kXhrType));
  if (!self) luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, bindingName);
  return self;
}

// luaL_error does not return; the int result only lets callers write "return xhrCountError(...)".
// Callers check the count before they build any std::string, since a jump out of the function
// could skip its destructor.
int xhrCountError(lua_State* L, const char* function, int argc, int expected) {
  return luaL_error(L, "'%s' function of XMLHttpRequest wrong number of arguments: %d, was expecting %d\n", function,
                    argc, expected);
}

// Numbers pass lua_isstring too and are converted to text in place on the Lua stack. Any other
// type, or a missing argument, gives an empty string. The explicit length keeps zero bytes inside
// the text.
std::string xhrString(lua_State* L, int index) {
  size_t length = 0;
  const char* text = lua_isstring(L, index) ? lua_tolstring(L, index, &length) : nullptr;
  return text ? std::string(text, length) : std::string();
}

// Lua's collector calls this with the userdata, whose block holds the object pointer. The slot is
// cleared first, so a second call finds null. It releases instead of deleting because a running
// transfer may still hold the reference taken in send.
int xhrCollect(lua_State* L) {
  void* slot = lua_touserdata(L, 1);
  if (slot) {
    auto* object = static_cast<LuaMinXmlHttpRequest*>(*static_cast<void**>(slot));
    *static_cast<void**>(slot) = nullptr;
    if (object) object->release();
  }
  return 0;
}

// The reference from construction belongs to the Lua userdata and is given back by xhrCollect. If
// the push fails, no userdata owns the object, so it is released here.
int xhrNew(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, "XMLHttpRequest", argc, 0);
  auto* object = new (std::nothrow) LuaMinXmlHttpRequest();
  if (!object) return 0;
  if (!luaPushUserType(L, object, kXhrType)) {
    object->release();
    return 1;
  }
  // The top of the stack is the userdata just pushed.
  luaRegisterGc(L, lua_gettop(L));
  return 1;
}

int xhrOpen(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_open");
  const int argc = luaArgCount(L);
  // More than two arguments are accepted, so a script may also pass the usual third one.
  if (argc < 2) return xhrCountError(L, "open", argc, 2);
  self->open(xhrString(L, 2), xhrString(L, 3));  // an async flag has no effect
  return 0;
}

// A nil argument becomes an empty body, which send treats like none. With a count other than one,
// the request goes out without a body.
int xhrSend(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_send");
  if (luaArgCount(L) == 1) {
    const std::string body = xhrString(L, 2);
    self->send(&body);
  } else {
    self->send(nullptr);
  }
  return 0;
}

int xhrAbort(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_abort");
  if (luaArgCount(L) == 0) self->abort();
  return 0;
}

int xhrSetRequestHeader(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_setRequestHeader");
  const int argc = luaArgCount(L);
  if (argc != 2) return xhrCountError(L, "setRequestHeader", argc, 2);
  // The bool result is not handed to Lua; a refused header shows only in the log.
  self->setRequestHeader(xhrString(L, 2), xhrString(L, 3));
  return 0;
}

int xhrGetAllResponseHeaders(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_getAllResponseHeaders");
  const int argc = luaArgCount(L);
  if (argc != 0) return xhrCountError(L, "getAllResponseHeaders", argc, 0);
  // The text is built after the count check, and lua_pushlstring copies it, so the local may go
  // out of scope.
  const std::string text = self->getAllResponseHeaders();
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int xhrGetResponseHeader(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_getResponseHeader");
  const int argc = luaArgCount(L);
  if (argc != 1) return xhrCountError(L, "getResponseHeader", argc, 1);
  const std::string* value = self->getResponseHeader(xhrString(L, 2));
  // Tells a missing header (nil) from one with an empty value (an empty string).
  if (value) {
    lua_pushlstring(L, value->data(), value->size());
  } else {
    lua_pushnil(L);
  }
  return 1;
}

int xhrRegisterScriptHandler(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_registerScriptHandler");
  const int argc = luaArgCount(L);
  if (argc != 1) return xhrCountError(L, "registerScriptHandler", argc, 1);
  // The function is stored outside the Lua stack and known by an integer from here on. Anything
  // but a function gives 0, which onResponse takes as no handler.
  const int handler = lua_isfunction(L, 2) ? toluafix_store_function(L, 2, 0) : 0;
  ScriptHandlerMgr::getInstance()->registerScriptHandler(static_cast<void*>(self), handler,
                                                         ScriptHandlerMgr::HandlerType::XML_HTTP_REQUEST_STATE);
  return 0;
}

int xhrUnregisterScriptHandler(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_gx_XMLHttpRequest_unregisterScriptHandler");
  const int argc = luaArgCount(L);
  if (argc != 0) return xhrCountError(L, "unregisterScriptHandler", argc, 0);
  ScriptHandlerMgr::getInstance()->unregisterScriptHandler(static_cast<void*>(self),
                                                           ScriptHandlerMgr::HandlerType::XML_HTTP_REQUEST_STATE);
  return 0;
}

// Property accessors: tolua++ calls getters with (self) and setters with (self, value).
int xhrGetResponseType(lua_State* L) {
  // Unlike the other getters, this one raises nothing for a null self but reads as 0, the text
  // type.
  auto* self = static_cast<LuaMinXmlHttpRequest*>(luaSelfOfTypeSlow(L, kXhrType));
  lua_pushnumber(L, self ? self->responseType() : 0);
  return 1;
}

int xhrSetResponseType(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_set_XMLHttpRequest_responseType");
  const int argc = luaArgCount(L);
  if (argc != 1) return xhrCountError(L, "setResponseType", argc, 1);
  // A value that is not a number becomes 0, the text type. Numbers other than 1 and 4 are stored
  // as they are, and xhrGetResponse then treats them as text.
  self->setResponseType(static_cast<int>(lua_tonumber(L, 2)));
  return 0;
}

int xhrGetWithCredentials(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_get_XMLHttpRequest_withCredentials");
  lua_pushboolean(L, self->withCredentials() ? 1 : 0);
  return 1;
}

int xhrSetWithCredentials(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_set_XMLHttpRequest_withCredentials");
  const int argc = luaArgCount(L);
  if (argc != 1) return xhrCountError(L, "setWithCredentials", argc, 1);
  // Lua's truth rule applies: only nil and false turn it off, while 0 and "" turn it on.
  self->setWithCredentials(lua_toboolean(L, 2) != 0);
  return 0;
}

int xhrGetTimeout(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_get_XMLHttpRequest_timeout");
  lua_pushnumber(L, self->timeout());
  return 1;
}

int xhrSetTimeout(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_set_XMLHttpRequest_timeout");
  const int argc = luaArgCount(L);
  if (argc != 1) return xhrCountError(L, "setTimeout", argc, 1);
  const lua_Number value = lua_tonumber(L, 2);
  // Converting a double outside the range of uint32_t is undefined in C++, so the range is tested
  // first. 1.9 becomes 1; -1, 4294967296 and NaN (which fails both comparisons) become 0.
  self->setTimeout(value > 0 && value < 4294967296.0 ? static_cast<uint32_t>(value) : 0u);
  return 0;
}

// Gives 0 before open and after abort, 1 after open, and 4 once onResponse has stored a body.
int xhrGetReadyState(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_get_XMLHttpRequest_readyState");
  lua_pushnumber(L, self->readyState());
  return 1;
}

int xhrGetStatus(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_get_XMLHttpRequest_status");
  lua_pushnumber(L, self->status());
  return 1;
}

int xhrGetStatusText(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_get_XMLHttpRequest_statusText");
  lua_pushlstring(L, self->statusText().data(), self->statusText().size());
  return 1;
}

// Returns the body whatever the response type or state, so it is an empty string until one has
// arrived.
int xhrGetResponseText(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_get_XMLHttpRequest_responseText");
  lua_pushlstring(L, self->responseBody().data(), self->responseBody().size());
  return 1;
}

// The result depends on the response type: an array of byte values for array buffers, the
// undecoded text for JSON, and the text otherwise. The first two return no value until the
// transfer is done, which a script sees as nil; plain text does not wait.
int xhrGetResponse(lua_State* L) {
  LuaMinXmlHttpRequest* self = xhrSelf(L, "lua_get_XMLHttpRequest_response");
  const std::string& body = self->responseBody();
  const bool done = self->readyState() == 4 && !self->failed();
  if (self->responseType() == LuaMinXmlHttpRequest::kResponseArrayBuffer) {
    LuaEngine* engine = LuaEngine::currentInstance();
    if (!done || !engine || !engine->getLuaStack()) return 0;
    LuaValueArray bytes;
    bytes.reserve(body.size());
    // char may be signed, so the cast keeps byte 0xFF at 255 instead of -1.
    for (char c : body) bytes.push_back(LuaValue::fromInt(static_cast<unsigned char>(c)));
    engine->getLuaStack()->pushTaggedArray(bytes);
    return 1;
  }
  if (self->responseType() == LuaMinXmlHttpRequest::kResponseJson && !done) return 0;
  lua_pushlstring(L, body.data(), body.size());
  return 1;
}

}  // namespace

// Opens the global table, then "gx", then the class, and closes them in reverse; each
// tolua_beginmodule needs its tolua_endmodule, or later registrations would land in the wrong
// table.
int register_xml_http_request(lua_State* L) {
  tolua_open(L);
  tolua_usertype(L, kXhrType);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  // "gx.Ref" is the base, so its methods can be called on requests too, and xhrCollect is the
  // collector for objects Lua owns.
  tolua_cclass(L, "XMLHttpRequest", kXhrType, "gx.Ref", xhrCollect);
  tolua_beginmodule(L, "XMLHttpRequest");
  tolua_function(L, "new", luaGuarded<xhrNew>);
  tolua_function(L, "open", luaGuarded<xhrOpen>);
  tolua_function(L, "send", luaGuarded<xhrSend>);
  tolua_function(L, "abort", luaGuarded<xhrAbort>);
  tolua_function(L, "setRequestHeader", luaGuarded<xhrSetRequestHeader>);
  tolua_function(L, "getAllResponseHeaders", luaGuarded<xhrGetAllResponseHeaders>);
  tolua_function(L, "getResponseHeader", luaGuarded<xhrGetResponseHeader>);
  tolua_function(L, "registerScriptHandler", luaGuarded<xhrRegisterScriptHandler>);
  tolua_function(L, "unregisterScriptHandler", luaGuarded<xhrUnregisterScriptHandler>);
  tolua_variable(L, "responseType", luaGuarded<xhrGetResponseType>, luaGuarded<xhrSetResponseType>);
  tolua_variable(L, "withCredentials", luaGuarded<xhrGetWithCredentials>, luaGuarded<xhrSetWithCredentials>);
  tolua_variable(L, "timeout", luaGuarded<xhrGetTimeout>, luaGuarded<xhrSetTimeout>);
  // A null setter makes the property read-only; this and the four below change only through the
  // object's own methods.
  tolua_variable(L, "readyState", luaGuarded<xhrGetReadyState>, nullptr);
  tolua_variable(L, "status", luaGuarded<xhrGetStatus>, nullptr);
  tolua_variable(L, "statusText", luaGuarded<xhrGetStatusText>, nullptr);
  tolua_variable(L, "responseText", luaGuarded<xhrGetResponseText>, nullptr);
  tolua_variable(L, "response", luaGuarded<xhrGetResponse>, nullptr);
  tolua_endmodule(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  return 1;
}

// Only stores the registrar; the class appears in Lua when the engine runs that step.
void installLuaXmlHttpRequest() { setLuaEngineRegistrar(LuaEngineStep::XMLHttpRequest, register_xml_http_request); }

}  // namespace gx
