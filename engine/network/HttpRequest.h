#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace gx::network {

class HttpClient;
class HttpResponse;

enum class RequestMethod : int32_t { GET = 0, POST = 1, PUT = 2, DELETE = 3, NONE = 4 };

using HttpResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;
using HttpResponseHandler = void (Ref::*)(HttpClient*, HttpResponse*);
#define GX_HTTP_RESPONSE_HANDLER(_HANDLER) static_cast<gx::network::HttpResponseHandler>(&_HANDLER)

// One HTTP request and the callback that receives its response. Built on the
// engine thread and not changed after it has been sent.
class HttpRequest : public Ref {
 public:
  HttpRequest() = default;
  ~HttpRequest() override;

  void setMethod(RequestMethod method) { method_ = method; }
  RequestMethod getMethod() const { return method_; }

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }

  // Copies `size` bytes; they are sent with POST and PUT only.
  void setRequestData(const char* data, size_t size);
  const char* getRequestData() const { return body_.data(); }
  size_t getRequestDataSize() const { return body_.size(); }

  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }

  void setResponseCallback(HttpResponseCallback callback) { callback_ = std::move(callback); }
  // The target is retained until the request is deleted.
  void setResponseCallback(Ref* target, HttpResponseHandler handler);
  const HttpResponseCallback& getCallback() const { return callback_; }
  Ref* getTarget() const { return target_; }
  HttpResponseHandler getTargetHandler() const { return targetHandler_; }

  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // Each line is "name:value"; they are sent in order.
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }

 private:
  RequestMethod method_ = RequestMethod::NONE;
  std::string url_;
  std::vector<char> body_;
  std::string tag_;
  Ref* target_ = nullptr;
  HttpResponseHandler targetHandler_ = nullptr;
  HttpResponseCallback callback_;
  void* userData_ = nullptr;
  std::vector<std::string> headers_;
};

}  // namespace gx::network
