#pragma once
// The two outside parties the controller tells about the application's life
// cycle: the channel-aggregation SDK (outside this program: a recorder takes its
// calls, so the flows can be checked) and the user-system plug-in, which the
// user-system manager makes (none until one is installed).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tolvik {

struct LifecycleCall {
  std::string name;  // the delegate method, e.g. "applicationWillResignActive:"
  std::vector<std::string> arguments;
};

class ChannelSdk {
 public:
  // The recorder keeps only the latest calls: URLs come in for as long as the
  // game runs, from any program of the user.
  static constexpr std::size_t kKeptCalls = 32;

  static ChannelSdk& shared();
  void call(const std::string& name, std::vector<std::string> arguments = {});
  // The latest kKeptCalls calls, oldest first.
  const std::vector<LifecycleCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<LifecycleCall> calls_;
};

class LifecyclePlugin {
 public:
  virtual ~LifecyclePlugin() = default;
  // A forwarded delegate call; the answer matters only for the URL calls.
  virtual bool handle(const LifecycleCall& call) = 0;
  virtual int supportedInterfaceOrientations() = 0;
};

// The plug-in the controller forwards to, or null. The source is asked on every call.
LifecyclePlugin* lifecyclePlugin();
void setLifecyclePluginSource(std::function<LifecyclePlugin*()> source);

}  // namespace tolvik
