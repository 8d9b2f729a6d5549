#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/platform/AlipayClient.h"

namespace vx {

// The error a payment result carries: a domain text, a code and user info.
struct PayError {
  std::string domain;
  std::int64_t code = 0;
  std::map<std::string, std::string> userInfo;

  bool operator==(const PayError& other) const {
    return domain == other.domain && code == other.code && userInfo == other.userInfo;
  }
};

// Hands an order to the Alipay app and turns the result it returns into a
// status text and an error. The result arrives through a URL that any local
// application can open, so what this reports is only a hint of the outcome:
// an order counts as paid once the server confirms it, never on "9000" alone.
class VXPayPlug {
 public:
  // Pay way, status text, error (none when the result reads as paid).
  using Block = std::function<void(std::uint64_t payWay, const std::string& status,
                                   const std::optional<PayError>& error)>;

  static constexpr std::uint64_t kPayWayAlipay = 0;

  static VXPayPlug& sharedInstance();
  // Drops the instance; the next sharedInstance() starts empty.
  static void distroyInstance();

  // Stores `block`; with the Alipay pay way, hands the signed order of
  // `alipayInfo` to the Alipay client. Other pay ways only store the block.
  // Where no Alipay app is installed, the payment is answered as failed
  // through the result (noAlipayAppResult()) on the next turn of the main queue.
  void doPay(Block block);

  // The result a payment gets where no Alipay app is installed.
  static AlipayResult noAlipayAppResult();

  // Stores the result and reports it to the stored block, if any; the block
  // stays and hears later results too.
  void setAlipayResultDic(AlipayResult result);
  const std::optional<AlipayResult>& alipayResultDic() const { return alipayResultDic_; }

  std::uint64_t payWay = kPayWayAlipay;
  std::optional<AlipayInfo> alipayInfo;
  Block block;

 private:
  VXPayPlug() = default;
  void Alipay();

  std::optional<AlipayResult> alipayResultDic_;
};

}  // namespace vx
