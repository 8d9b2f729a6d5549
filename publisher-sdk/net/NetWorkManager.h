#pragma once

#include <functional>
#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ServerRequest.h"

namespace vx {

// The scrambled transport: the parameters travel as the scrambled body and the
// reply is unscrambled the same way. Blocks run on the main queue.
class NetWorkManager {
 public:
  // The unscrambled reply, or nothing when the body does not decode.
  using Success = std::function<void(std::optional<JsonValue>)>;

  static NetWorkManager& sharedInstance();

  // Base URL and path joined as plain text.
  void PostCouponURL(const std::string& path, const JsonValue& parameters, Success success, NetFailure failure);
  // Any body that arrives goes to success, whatever its status or content type;
  // failure only when the transfer failed with no body.
  void POST(const std::string& url, const JsonValue& parameters, Success success, NetFailure failure);

 private:
  NetWorkManager() = default;
};

}  // namespace vx
