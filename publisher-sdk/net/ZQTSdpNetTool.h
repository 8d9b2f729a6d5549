#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ServerRequest.h"

namespace vx {

// The form transport: parameters as UTF-8 form fields, replies as plain JSON.
// Blocks run on the main queue.
class ZQTSdpNetTool {
 public:
  using Success = std::function<void(const JsonValue&)>;

  static ZQTSdpNetTool& sharedTool();

  // Base URL and path joined as plain text, sent as a POST (method 0).
  void PostWithURLString(const std::string& path, const JsonValue& parameters, Success success,
                         NetFailure failure);
  // Method 0: POST with a form body; 1: GET with the fields as the query; any
  // other method sends nothing and fails with "unsupported method". Success needs a 2xx
  // status, a JSON (or HTML) content type and a JSON body.
  void requestWithURLString(const std::string& url, const JsonValue& parameters, std::int64_t method,
                            Success success, NetFailure failure);

 private:
  ZQTSdpNetTool() = default;
};

// Form fields of an object: "a=1&b=x", keys in order, percent-encoded UTF-8;
// nested objects as "k[sub]=", lists as "k[]=", null as an empty value.
std::string formEncode(const JsonValue& parameters);

}  // namespace vx
