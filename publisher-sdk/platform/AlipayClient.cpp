#include "publisher-sdk/platform/AlipayClient.h"

#include "publisher-sdk/platform/Log.h"

namespace vx {

void HostAlipayClient::payOrder(const std::string&, const std::string& scheme, ResultBlock) {
  // The order string is signed payment data: it stays out of the log.
  logLine("Alipay: no Alipay app on this host; the order for " + scheme + " is not paid");
}

void HostAlipayClient::processOrderWithPaymentResult(const std::string&, ResultBlock) {
  logLine("Alipay: no Alipay app on this host; the result URL is ignored");
}

}  // namespace vx
