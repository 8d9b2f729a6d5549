#include "publisher-sdk/pay/VXPayPlug.h"

#include <memory>
#include <mutex>
#include <utility>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace {

std::mutex& payPlugMutex() {
  static std::mutex m;
  return m;
}

std::unique_ptr<VXPayPlug>& payPlugSlot() {
  static std::unique_ptr<VXPayPlug> plug;
  return plug;
}

// The return scheme: the format's "%@" filled with the game id ("(null)" without one).
std::string payPlugScheme() {
  std::string scheme = Host::get().settings().text(setting::kAliPaySchemeFormat).value_or("VelmarAliPayScheme%@");
  std::string gameId = ShareVale::sharedInstance().gameID().value_or("(null)");
  auto mark = scheme.find("%@");
  if (mark != std::string::npos) scheme.replace(mark, 2, gameId);
  return scheme;
}

std::string payPlugDescribe(const AlipayResult& result) {
  std::string text = "{";
  for (const auto& [key, value] : result) text += (text.size() > 1 ? "; " : "") + key + " = " + value;
  return text + "}";
}

std::string payPlugField(const AlipayResult& result, const char* key) {
  auto found = result.find(key);
  return found == result.end() ? std::string() : found->second;
}

}  // namespace

VXPayPlug& VXPayPlug::sharedInstance() {
  std::lock_guard<std::mutex> lock(payPlugMutex());
  if (!payPlugSlot()) payPlugSlot().reset(new VXPayPlug());
  return *payPlugSlot();
}

void VXPayPlug::distroyInstance() {
  std::unique_ptr<VXPayPlug> old;
  std::lock_guard<std::mutex> lock(payPlugMutex());
  old = std::move(payPlugSlot());
}

void VXPayPlug::doPay(Block newBlock) {
  block = std::move(newBlock);
  if (payWay == kPayWayAlipay) Alipay();
}

AlipayResult VXPayPlug::noAlipayAppResult() {
  // "4000": the order was not paid; neither paid (9000) nor cancelled by the player (6001).
  return {{"resultStatus", "4000"}, {"memo", "未安装支付宝客户端，无法使用支付宝支付"}};
}

void VXPayPlug::Alipay() {
  std::optional<std::string> order = alipayInfo ? textReading(alipayInfo->signStr) : std::nullopt;
  if (!order || order->empty()) {
    logLine("VXPayPlug: no signed Alipay order to pay");
    return;
  }
  if (!Host::get().alipay().appInstalled()) {
    logLine("VXPayPlug: no Alipay app is installed; the payment is answered as failed");
    // As the Alipay app would answer: through the result, once the payer's
    // call has returned.
    Host::get().mainQueue().post([] { VXPayPlug::sharedInstance().setAlipayResultDic(noAlipayAppResult()); });
    return;
  }
  // Results come back only through the result URL; the completion is a log line.
  Host::get().alipay().payOrder(*order, payPlugScheme(),
                                [](const AlipayResult& result) { logLine("回调 = " + payPlugDescribe(result)); });
}

void VXPayPlug::setAlipayResultDic(AlipayResult result) {
  alipayResultDic_ = std::move(result);
  if (!block) return;
  // A copy: the block may replace itself while it runs.
  Block receiver = block;
  const std::string status = payPlugField(*alipayResultDic_, "resultStatus");
  if (status == "9000") {
    receiver(payWay, "充值成功", std::nullopt);
    return;
  }
  PayError error;
  error.code = integerReading(JsonValue(status));
  error.domain = status == "6001" ? "支付失败,用户取消支付" : "支付失败";
  error.userInfo["ErrorInfo"] = payPlugField(*alipayResultDic_, "memo");
  receiver(payWay, status == "6001" ? "取消充值" : "充值失败", error);
}

}  // namespace vx
