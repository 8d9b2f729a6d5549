// Bodies decoded off the main queue (the loopback server decodes on its own
// threads) while the host goes and comes back and its settings are replaced.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "SdkTestSupport.h"
#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::test {
namespace {

const char kScramblerThreadAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string scramblerThreadSettings(int replyCap) {
  std::string json = "{\"scrambleKeys\":[";
  for (int i = 0; i < 64; ++i) json += std::string(i ? "," : "") + "\"" + kScramblerThreadAlphabet[i] + "\"";
  return json + "],\"replyCapBytes\":" + std::to_string(replyCap) + "}";
}

using ScramblerThreadTest = SdkHostTest;

TEST_F(ScramblerThreadTest, DecodesOffTheMainQueueOutliveHostShutdownAndNewSettings) {
  const std::u16string keys(kScramblerThreadAlphabet, kScramblerThreadAlphabet + 64);
  JsonValue value = JsonValue::object();
  value.set("z", 1).set("b", "玩家");
  const std::string body = DecodeGzipBase64::codingJSON(value, keys).value_or("");
  ASSERT_FALSE(body.empty());

  std::atomic<bool> stop{false};
  std::atomic<int> rounds{0};
  std::atomic<int> wrong{0};
  std::thread decoder([&] {
    while (!stop.load()) {
      // The explicit key table decodes whatever the host does; the host's own
      // table decodes while one is installed, and gives nothing otherwise.
      auto keyed = DecodeGzipBase64::decodingJSON(body, keys);
      if (!keyed || !(*keyed == value)) ++wrong;
      auto hosted = DecodeGzipBase64::decodingJSON(body);
      if (hosted && !(*hosted == value)) ++wrong;
      ++rounds;
    }
  });
  while (rounds.load() == 0) std::this_thread::yield();
  for (int i = 0; i < 200; ++i) {
    useSettings(scramblerThreadSettings(4096));
    useSettings(scramblerThreadSettings(1 << 20));
    Host::shutdown();
    installHost();
  }
  const int before = rounds.load();
  while (rounds.load() < before + 2) std::this_thread::yield();
  stop = true;
  decoder.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace vx::test
