#include "host/ChannelAccountSdk.h"

namespace tolvik {

namespace {

ChannelAccountSdk*& channelAccountSdkSlot() {
  static ChannelAccountSdk* sdk = nullptr;
  return sdk;
}

}  // namespace

void RecordingChannelAccountSdk::init(const std::string& productKey, const std::string& productCode) {
  // Writes down the lengths alone, not the values: a key of 10 characters and a code of 4 give
  // "init 10/4".
  record(calls, "init " + std::to_string(productKey.size()) + "/" + std::to_string(productCode.size()));
}

void RecordingChannelAccountSdk::pay(const ChannelRole& role, const ChannelOrder& order) {
  record(calls, "pay");
  record(roles, role);
  record(orders, order);
}

void RecordingChannelAccountSdk::updateRole(const ChannelRole& role, bool created) {
  record(calls, created ? "updateRole created" : "updateRole");
  record(roles, role);
}

void RecordingChannelAccountSdk::forward(const std::string& call, const std::string& detail) {
  record(calls, detail.empty() ? call : call + " " + detail);
}

ChannelAccountSdk* channelAccountSdk() {
  if (!channelAccountSdkSlot()) channelAccountSdkSlot() = new RecordingChannelAccountSdk();
  return channelAccountSdkSlot();
}

void setChannelAccountSdk(ChannelAccountSdk* sdk) { channelAccountSdkSlot() = sdk; }

}  // namespace tolvik
