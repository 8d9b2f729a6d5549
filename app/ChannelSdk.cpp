/*
 * Records the calls made to the channel SDK and finds the life-cycle plug-in through a replaceable
 * source function.
 */
#include "ChannelSdk.h"

namespace tolvik {

namespace {

std::function<LifecyclePlugin*()>& lifecyclePluginSource() {
  static std::function<LifecyclePlugin*()> source;
  return source;
}

}  // namespace

ChannelSdk& ChannelSdk::shared() {
  static ChannelSdk sdk;
  return sdk;
}

void ChannelSdk::call(const std::string& name, std::vector<std::string> arguments) {
  // With 32 calls kept, the 33rd drops the first, so the list never grows past kKeptCalls.
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin());
  calls_.push_back({name, std::move(arguments)});
}

LifecyclePlugin* lifecyclePlugin() {
  auto& source = lifecyclePluginSource();
  return source ? source() : nullptr;
}

void setLifecyclePluginSource(std::function<LifecyclePlugin*()> source) {
  lifecyclePluginSource() = std::move(source);
}

}  // namespace tolvik
