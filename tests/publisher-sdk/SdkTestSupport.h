#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Log.h"
#include "support/TempDir.h"

namespace vx::test {

// Collects the SDK's log lines for its lifetime, then restores the previous sink.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> lines() const;
  std::string joined() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  LogSink previous_;
};

// A fresh host per test: a virtual clock, a temp data folder, a resource root
// and an in-memory keychain. TearDown shuts it down again.
class SdkHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh host (clock, folders and an empty keychain) in place of the current one.
  void installHost();
  // The host's own settings replaced by the given JSON (which must parse).
  void useSettings(const std::string& json);

  gx::test::TempDir dir;
  std::shared_ptr<VirtualClock> clock;
  std::string dataFolder;
  std::string resourceRoot;
  LogCapture log;
};

}  // namespace vx::test
