#pragma once

#include <functional>
#include <map>
#include <string>

namespace vx {

// What the Alipay app hands back: "resultStatus", "memo" and whatever else it sends.
using AlipayResult = std::map<std::string, std::string>;

// The Alipay payment client. The game hands it a signed order; the Alipay app
// answers later by opening the game with a result URL, which the client turns
// into a result map. Anything on the device can open such a URL, so a result
// says what the player saw, never that the order was paid.
class AlipayClient {
 public:
  using ResultBlock = std::function<void(const AlipayResult& result)>;

  virtual ~AlipayClient() = default;
  // Whether an Alipay app is there to take orders.
  virtual bool appInstalled() const { return true; }
  // Hands `orderString` to the Alipay app, which returns to `scheme`.
  virtual void payOrder(const std::string& orderString, const std::string& scheme, ResultBlock completion) = 0;
  // Reads a result URL the Alipay app opened the game with.
  virtual void processOrderWithPaymentResult(const std::string& url, ResultBlock block) = 0;
};

// This host has no Alipay app (there is none for Linux): the pay plug answers
// each payment as failed itself; the operations log one line and deliver nothing.
class HostAlipayClient : public AlipayClient {
 public:
  bool appInstalled() const override { return false; }
  void payOrder(const std::string& orderString, const std::string& scheme, ResultBlock completion) override;
  void processOrderWithPaymentResult(const std::string& url, ResultBlock block) override;
};

}  // namespace vx
