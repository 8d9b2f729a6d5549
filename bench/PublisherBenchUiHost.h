#pragma once
// The host the publisher SDK's screen benchmarks run in: a temporary data folder,
// a virtual clock, secrets in memory, the UI host, and a silent log; all undone,
// folder included, when it goes.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/kit/UiHost.h"

class PublisherBenchUiHost {
 public:
  // `name` tells the temporary folders of the benchmarks apart.
  explicit PublisherBenchUiHost(const std::string& name) {
    std::string pattern = "/tmp/tolvik-bench-" + name + "-XXXXXX";
    folder_ = mkdtemp(pattern.data()) ? pattern : "/tmp";
    previousSink_ = vx::setLogSink([](const std::string&) {});
    clock = std::make_shared<vx::VirtualClock>();
    vx::HostConfig config;
    config.clock = clock;
    config.dataFolder = folder_;
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    vx::Host::install(std::move(config));
    vx::kit::UiHost::install();
  }
  ~PublisherBenchUiHost() {
    vx::kit::UiHost::shutdown();
    vx::Host::shutdown();
    vx::setLogSink(std::move(previousSink_));
    std::error_code ec;
    if (folder_ != "/tmp") std::filesystem::remove_all(folder_, ec);
  }
  PublisherBenchUiHost(const PublisherBenchUiHost&) = delete;
  PublisherBenchUiHost& operator=(const PublisherBenchUiHost&) = delete;

  std::shared_ptr<vx::VirtualClock> clock;

 private:
  std::string folder_;
  vx::LogSink previousSink_;
};
