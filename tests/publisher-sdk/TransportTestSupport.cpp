/*
 * Supplies the key table, the settings text and the fixture that let transport tests talk to a
 * fake publisher server. The server and the settings must use the same keys, so both take them
 * from one function. The server lives for the whole suite and is reset around each test, while the
 * host and singletons are renewed. Replies are handed over through the main queue, which runs only
 * when a test pumps it.
 */
#include "TransportTestSupport.h"

#include <thread>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ZQTNetTool.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/MainQueue.h"

namespace vx::test {

std::u16string transportKeys() {
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // The array has 65 elements with its terminating NUL; stopping at 64 leaves that out.
  return std::u16string(alphabet, alphabet + 64);
}

std::string transportSettings(const std::string& origin, const std::string& extra) {
  std::string json = "{\"scrambleKeys\":[";
  std::u16string keys = transportKeys();
  // All the keys are ASCII and none needs escaping in JSON, so the narrowing cast loses nothing.
  for (int i = 0; i < 64; ++i) json += std::string(i ? "," : "") + "\"" + static_cast<char>(keys[i]) + "\"";
  // extra goes in just before the closing brace, so it must bring its own leading comma, as in
  // ,"scrambledTimeoutSeconds":0.2.
  return json + "],\"apiBaseUrl\":\"" + origin + "\",\"allowLoopbackHttp\":true" + extra + "}";
}

PublisherFakeServer::Options secureTransportOptions(const gx::test::TestCertificates& certificates) {
  PublisherFakeServer::Options options;
  options.keys = transportKeys();
  options.certificateFile = certificates.serverFile;
  return options;
}

PublisherFakeServer* TransportTest::fake = nullptr;

void TransportTest::SetUpTestSuite() {
  PublisherFakeServer::Options options;
  options.keys = transportKeys();
  fake = new PublisherFakeServer(options);
}

void TransportTest::TearDownTestSuite() {
  delete fake;
  fake = nullptr;
}

// The base set-up comes first because the settings are applied to the host it makes.
void TransportTest::SetUp() {
  SdkHostTest::SetUp();
  fake->reset();
  useSettings(transportSettings(fake->origin()));
}

void TransportTest::TearDown() {
  // The worker goes with the host, before the server it may still be talking to.
  ShareVale::distroyInstance();
  ZQTNetTool::distroyInstance();
  SdkHostTest::TearDown();
  fake->reset();
}

// Tests the condition before the time, so one made true by the last pump still counts, and one
// that already holds returns without pumping.
bool TransportTest::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Host::get().mainQueue().pump();
    // Leaves the worker time to post its blocks instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void TransportTest::pumpFor(std::chrono::milliseconds span) {
  // The condition never holds, so the whole span is used and the false result means nothing.
  pumpUntil([] { return false; }, span);
}

bool TransportTest::pumpUntilAnswered() {
  const bool answered = pumpUntil([] { return Host::get().http().inFlight() == 0; });
  // A transfer ends after posting its block: the next pump runs it, and the one
  // after that what the block posted.
  Host::get().mainQueue().pump();
  // Both pumps run after a timeout too, so replies that did arrive are still delivered before
  // false is returned.
  Host::get().mainQueue().pump();
  return answered;
}

}  // namespace vx::test
