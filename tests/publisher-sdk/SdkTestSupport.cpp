/*
 * Gives the SDK tests a log recorder and a fixture that runs a host over a temporary folder. A
 * recorder becomes the log sink when built and hands the former sink back when destroyed, so
 * nested recorders must end in reverse order of creation. The fixture builds its clock and folder
 * paths once; a host installed later in the same test reuses them and so sees the files its
 * forerunner left.
 */
#include "SdkTestSupport.h"

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::test {

LogCapture::LogCapture() {
  // The sink captures this, so the recorder must outlive its time as the sink. Lines may arrive
  // from other threads, hence the lock.
  previous_ = setLogSink([this](const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

// Walks the copy that lines() takes under the lock. Locking here as well would deadlock, because
// std::mutex is not recursive.
std::string LogCapture::joined() const {
  std::string all;
  for (const std::string& line : lines()) all += line + "\n";
  return all;
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

void SdkHostTest::SetUp() {
  clock = std::make_shared<VirtualClock>();
  dataFolder = dir.path() + "data";
  resourceRoot = dir.path() + "resources";
  installHost();
}

void SdkHostTest::installHost() {
  HostConfig config;
  config.clock = clock;
  config.dataFolder = dataFolder;
  config.resourceRoot = resourceRoot;
  // The secret store is new at each install, so secrets kept in memory do not survive a second
  // installHost(), while files in the data folder do.
  config.secrets = std::make_unique<MemorySecretStore>();
  Host::install(std::move(config));
}

void SdkHostTest::TearDown() { Host::shutdown(); }

void SdkHostTest::useSettings(const std::string& json) {
  auto settings = Settings::parse(json);
  // A failed ASSERT returns from this helper only; the calling test carries on with the settings
  // it had.
  ASSERT_TRUE(settings.has_value()) << log.joined();
  Host::get().setSettings(std::move(*settings));
}

}  // namespace vx::test
