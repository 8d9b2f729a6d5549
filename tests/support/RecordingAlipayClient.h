#pragma once

#include <string>
#include <utility>
#include <vector>

#include "publisher-sdk/platform/AlipayClient.h"

namespace vx::test {

// An Alipay client that records what the SDK hands it and lets a test play the
// Alipay app: deliver a result map to the last pay call or result URL.
class RecordingAlipayClient : public AlipayClient {
 public:
  struct Order {
    std::string orderString;
    std::string scheme;
  };

  void payOrder(const std::string& orderString, const std::string& scheme, ResultBlock completion) override {
    orders.push_back({orderString, scheme});
    payCompletion = std::move(completion);
  }
  void processOrderWithPaymentResult(const std::string& url, ResultBlock block) override {
    urls.push_back(url);
    urlBlock = std::move(block);
  }

  // False when no pay call (or result URL) has a block to deliver to.
  bool deliverPayResult(const AlipayResult& result) {
    if (!payCompletion) return false;
    payCompletion(result);
    return true;
  }
  bool deliverUrlResult(const AlipayResult& result) {
    if (!urlBlock) return false;
    urlBlock(result);
    return true;
  }

  std::vector<Order> orders;
  std::vector<std::string> urls;
  ResultBlock payCompletion;
  ResultBlock urlBlock;
};

}  // namespace vx::test
