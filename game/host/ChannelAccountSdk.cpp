#include "host/ChannelAccountSdk.h"

namespace tolvik {

namespace {

ChannelAccountSdk*& channelAccountSdkSlot() {
  static ChannelAccountSdk* sdk = nullptr;
  return sdk;
}

}  // namespace

void RecordingChannelAccountSdk::init(const std::string& productKey, const std::string& productCode) {
  calls.push_back("init " + std::to_string(productKey.size()) + "/" + std::to_string(productCode.size()));
}

void RecordingChannelAccountSdk::pay(const ChannelRole& role, const ChannelOrder& order) {
  calls.push_back("pay");
  roles.push_back(role);
  orders.push_back(order);
}

void RecordingChannelAccountSdk::updateRole(const ChannelRole& role, bool created) {
  calls.push_back(created ? "updateRole created" : "updateRole");
  roles.push_back(role);
}

void RecordingChannelAccountSdk::forward(const std::string& call, const std::string& detail) {
  calls.push_back(detail.empty() ? call : call + " " + detail);
}

ChannelAccountSdk* channelAccountSdk() {
  if (!channelAccountSdkSlot()) channelAccountSdkSlot() = new RecordingChannelAccountSdk();
  return channelAccountSdkSlot();
}

void setChannelAccountSdk(ChannelAccountSdk* sdk) { channelAccountSdkSlot() = sdk; }

}  // namespace tolvik
