#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace gx::network {

class HttpRequest;

// The result of one performed request. Made by the HTTP client, filled by the
// transfer on a worker thread, read in the request's callback on the engine thread.
class HttpResponse : public Ref {
 public:
  // Retains the request until the response is deleted.
  explicit HttpResponse(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return request_; }
  bool isSucceed() const { return succeeded_; }
  const std::vector<char>& getResponseData() const { return body_; }
  // The status line and the header lines, without a final newline.
  const std::vector<char>& getResponseHeader() const { return headerBytes_; }
  // The HTTP status, or -1 when the transfer failed.
  int64_t getResponseCode() const { return statusCode_; }
  const std::string& getErrorText() const { return errorText_; }

  // Written by the transfer.
  void setSucceed(bool succeeded) { succeeded_ = succeeded; }
  std::vector<char>& responseData() { return body_; }
  std::vector<char>& responseHeader() { return headerBytes_; }
  void setResponseCode(int64_t code) { statusCode_ = code; }
  void setErrorText(const std::string& text) { errorText_ = text; }

 private:
  HttpRequest* request_;
  bool succeeded_ = false;
  std::vector<char> body_;
  std::vector<char> headerBytes_;
  int64_t statusCode_ = 0;
  std::string errorText_;
};

}  // namespace gx::network
