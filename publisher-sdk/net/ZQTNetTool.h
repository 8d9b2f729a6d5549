#pragma once

#include <functional>
#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ServerRequest.h"

namespace vx {

// The older scrambled-body transport. Each request keeps its own blocks, and the
// whole reply body is unpacked once (gzip of plain JSON) when it has arrived.
class ZQTNetTool {
 public:
  using Success = std::function<void(std::optional<JsonValue>)>;

  static ZQTNetTool& sharedInstance();
  static void distroyInstance();

  void POST(const std::string& url, const JsonValue& parameters, Success success, NetFailure failure);

 private:
  ZQTNetTool() = default;
};

}  // namespace vx
