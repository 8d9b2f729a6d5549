#pragma once
// "gx.XMLHttpRequest": a small XMLHttpRequest for scripts over the engine's HTTP
// client. One Lua handler per object (handler type 30) hears the response.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/Ref.h"

struct lua_State;

namespace gx {

namespace network {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace network

class LuaMinXmlHttpRequest : public Ref {
 public:
  enum ResponseType { kResponseText = 0, kResponseArrayBuffer = 1, kResponseJson = 4 };

  LuaMinXmlHttpRequest();
  ~LuaMinXmlHttpRequest() override;

  void open(const std::string& method, const std::string& url);
  // body is used only for post and put, and only when it is not empty.
  void send(const std::string* body);
  void abort();
  // False (nothing stored) when the name or value holds a line break: it would
  // split the request into other header lines.
  bool setRequestHeader(const std::string& name, const std::string& value);
  std::string getAllResponseHeaders() const;
  const std::string* getResponseHeader(const std::string& name) const;

  // Runs on the main thread with the transfer's outcome.
  void onResponse(network::HttpClient* client, network::HttpResponse* response);

  int readyState() const { return readyState_; }
  int status() const { return status_; }
  const std::string& statusText() const { return statusText_; }
  int responseType() const { return responseType_; }
  void setResponseType(int type) { responseType_ = type; }
  uint32_t timeout() const { return timeout_; }
  void setTimeout(uint32_t timeout) { timeout_ = timeout; }
  bool withCredentials() const { return withCredentials_; }
  void setWithCredentials(bool value) { withCredentials_ = value; }
  bool failed() const { return failed_; }
  const std::string& responseBody() const { return responseBody_; }

 private:
  void parseHeaderLine(const std::string& line);

  std::string requestUrl_;
  std::string requestMethod_;
  std::string responseBody_;
  int readyState_ = 0;
  int status_ = 0;
  std::string statusText_;
  int responseType_ = kResponseText;
  uint32_t timeout_ = 0;
  network::HttpRequest* request_ = nullptr;
  bool withCredentials_ = true;
  std::unordered_map<std::string, std::string> responseHeaders_;
  std::unordered_map<std::string, std::string> requestHeaders_;
  bool failed_ = false;
  bool aborted_ = false;
};

// Registers the class "gx.XMLHttpRequest" into module "gx".
int register_xml_http_request(lua_State* L);
// Installs it in the engine modules' XMLHttpRequest step.
void installLuaXmlHttpRequest();

}  // namespace gx
