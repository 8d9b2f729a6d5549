/*
 * Lets scripts start HTTP requests with Lua functions as callbacks. Each binding reads its slots
 * through HttpManualArgs, which turns functions into handler ids and fills in defaults, then calls
 * the matching KXHttpClient function and returns the request object. Slot 1 is what the method was
 * called on, so the script's own arguments begin at slot 2. addHttpRequestManualFunctions puts the
 * bindings into the class table, which must already be registered.
 */
#include "HttpManualBindings.h"

#include <cstdint>
#include <string>

#include "KXHttpClient.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace {

// Reads the arguments of one request call. Every slot of the call is read before the
// outcome is tested, so the functions are stored even when another argument fails.
class HttpManualArgs {
 public:
  // Both limits count slot 1. sendPost's 4 to 8, for example, means three required arguments and
  // up to four optional ones.
  HttpManualArgs(lua_State* L, int minTop, int maxTop) : L_(L), top_(lua_gettop(L)) {
    inRange_ = top_ >= minTop && top_ <= maxTop;
  }
  bool inRange() const { return inRange_; }
  bool ok() const { return ok_; }
  // An argument counts as present by its position alone, so an explicit nil before the last
  // argument is present and goes to the reader instead of taking the default.
  bool present(int slot) const { return slot <= top_; }

  std::string text(int slot, const std::string& fallback = std::string()) {
    std::string value = fallback;
    // The read stands left of `&&` so that it runs even after an earlier failure; in the other
    // order short-circuiting would skip it. Once false, ok_ stays false for the rest of the call.
    if (present(slot)) ok_ = luaconv_read_std_string(L_, slot, &value, "") && ok_;
    return value;
  }
  bool flag(int slot, bool fallback) {
    bool value = fallback;
    if (present(slot)) ok_ = luaconv_read_boolean(L_, slot, &value, "") && ok_;
    return value;
  }
  int32_t integer(int slot, int32_t fallback) {
    int32_t value = fallback;
    if (present(slot)) ok_ = luaconv_read_int32(L_, slot, &value, "") && ok_;
    return value;
  }
  // A value that is not a function gives 0: the reply then calls nothing.
  int32_t function(int slot) {
    // Never touches ok_, so a wrong type here doesn't stop the request, unlike in the other
    // readers.
    return present(slot) && lua_isfunction(L_, slot) ? toluafix_store_function(L_, slot, 0) : 0;
  }

 private:
  lua_State* L_;
  int top_;
  bool inRange_ = false;
  bool ok_ = true;
};

// The type name must be the one the class table was registered under, or the script couldn't call
// the request's methods. The 1 is the count of Lua results.
int pushHttpRequest(lua_State* L, KXHttpClient* request) {
  luaconv_push_object(L, "YourKXHttpClientKO", request);
  return 1;
}

int lua_qd_util_KXHttpClient_sendPost(lua_State* L) {
  HttpManualArgs args(L, 4, 8);
  // Returning 0 gives the script no result, so it sees nil where it expected a request. A wrong
  // argument count leaves before any function has been stored.
  if (!args.inRange()) return 0;
  const std::string url = args.text(2);
  const std::string body = args.text(3);
  const int32_t handler = args.function(4);
  const bool unpack = args.flag(5, true);
  const int32_t connectTimeout = args.integer(6, 30);
  const int32_t readTimeout = args.integer(7, 60);
  const bool immediate = args.flag(8, false);
  // Tested once after all reads, so a single bad argument means that no request is started.
  if (!args.ok()) return 0;
  return pushHttpRequest(L, KXHttpClient::sendPost(url, body, handler, unpack, connectTimeout, readTimeout, immediate));
}

// sendPost without the body: everything after the URL sits one slot lower, with the same defaults.
int lua_qd_util_KXHttpClient_sendGet(lua_State* L) {
  HttpManualArgs args(L, 3, 7);
  if (!args.inRange()) return 0;
  const std::string url = args.text(2);
  const int32_t handler = args.function(3);
  const bool unpack = args.flag(4, true);
  const int32_t connectTimeout = args.integer(5, 30);
  const int32_t readTimeout = args.integer(6, 60);
  const bool immediate = args.flag(7, false);
  if (!args.ok()) return 0;
  return pushHttpRequest(L, KXHttpClient::sendGet(url, handler, unpack, connectTimeout, readTimeout, immediate));
}

int lua_qd_util_KXHttpClient_postFile(lua_State* L) {
  HttpManualArgs args(L, 5, 8);
  if (!args.inRange()) return 0;
  // Here the two functions come first, in slots 2 and 3, and the URL only in slot 4, unlike in
  // sendPost and sendGet.
  const int32_t handler = args.function(2);
  const int32_t unusedHandler = args.function(3);
  const std::string url = args.text(4);
  const std::string localPath = args.text(5);
  const bool unpack = args.flag(6, true);
  const int32_t connectTimeout = args.integer(7, 30);
  const int32_t readTimeout = args.integer(8, 60);
  if (!args.ok()) return 0;
  return pushHttpRequest(L, KXHttpClient::postFile(handler, unusedHandler, url.c_str(), localPath.c_str(), unpack,
                                                   connectTimeout, readTimeout));
}

int lua_qd_util_KXHttpClient_getFileToFolder(lua_State* L) {
  HttpManualArgs args(L, 5, 8);
  if (!args.inRange()) return 0;
  const int32_t handler = args.function(2);
  const int32_t unusedHandler = args.function(3);
  const std::string url = args.text(4);
  const std::string fileName = args.text(5);
  // Tells a folder that was left out from one given as empty text: the first becomes nullptr
  // below, the second is passed on as "".
  const bool hasFolder = args.present(6);
  const std::string folder = args.text(6);
  const int32_t connectTimeout = args.integer(7, 30);
  const int32_t readTimeout = args.integer(8, 60);
  if (!args.ok()) return 0;
  // Without a folder the reply goes to the shell's update folder.
  return pushHttpRequest(L, KXHttpClient::getFileToFolder(handler, unusedHandler, url.c_str(), fileName.c_str(),
                                                          hasFolder ? folder.c_str() : nullptr, connectTimeout,
                                                          readTimeout));
}

int lua_qd_util_KXHttpClient_downloadFile(lua_State* L) {
  // Slots 2 to 6 are required and 7 to 12 optional. Both function slots have to be there, but a
  // value other than a function, such as nil, simply means no callback.
  HttpManualArgs args(L, 6, 12);
  if (!args.inRange()) return 0;
  const std::string url = args.text(2);
  const std::string folder = args.text(3);
  const std::string fileName = args.text(4);
  const int32_t handler = args.function(5);
  const int32_t progressHandler = args.function(6);
  const bool unzip = args.flag(7, true);
  const int32_t unused1 = args.integer(8, 60);
  const int32_t unused2 = args.integer(9, 0);
  const int32_t downloaderCount = args.integer(10, 1);
  // When left out this is the empty string, the fallback of text().
  const std::string md5 = args.text(11);
  const bool resume = args.flag(12, false);
  if (!args.ok()) return 0;
  return pushHttpRequest(L, KXHttpClient::downloadFile(url, folder, fileName, handler, progressHandler, unzip, unused1,
                                                       unused2, downloaderCount, md5, resume));
}

}  // namespace

void addHttpRequestManualFunctions(lua_State* L) {
  // Remembered so that the settop at the end removes the metatable, or the nil found in its place,
  // and the caller's stack is left as it was.
  const int top = lua_gettop(L);
  luaL_getmetatable(L, "YourKXHttpClientKO");
  if (lua_istable(L, -1)) {
    // The quoted names are what scripts call and must stay paired with these functions, because
    // the slot orders differ: "sCongLookupPNet" expects the URL first, "toBeingSegisteringPYourFi"
    // the two functions.
    gx::luaClassFunction(L, "toBeingSegisteringPYourFi", gx::luaGuarded<lua_qd_util_KXHttpClient_postFile>);
    gx::luaClassFunction(L, "sCongLookupPNet", gx::luaGuarded<lua_qd_util_KXHttpClient_sendPost>);
    gx::luaClassFunction(L, "senDDACtrlParentGet", gx::luaGuarded<lua_qd_util_KXHttpClient_sendGet>);
    gx::luaClassFunction(L, "dMarkSomethingInfo", gx::luaGuarded<lua_qd_util_KXHttpClient_downloadFile>);
    gx::luaClassFunction(L, "toGetBBCFDNARemove", gx::luaGuarded<lua_qd_util_KXHttpClient_getFileToFolder>);
  }
  // Runs on both paths, since luaL_getmetatable pushes a value even when the class is unknown.
  lua_settop(L, top);
}
