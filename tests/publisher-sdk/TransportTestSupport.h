#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "SdkTestSupport.h"
#include "support/PublisherFakeServer.h"
#include "support/TestCertificates.h"

namespace vx::test {

// The scramble key table of the transport tests: entry i is the i-th Base64 letter.
std::u16string transportKeys();
// A fake server's options for https with the test key table and this leaf certificate.
PublisherFakeServer::Options secureTransportOptions(const gx::test::TestCertificates& certificates);
// Settings JSON for a fake server's origin: the key table, loopback http allowed.
std::string transportSettings(const std::string& origin, const std::string& extra = "");

// A host and a fake publisher server it talks to over loopback http.
class TransportTest : public SdkHostTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;
  // Pumps the main queue until `done` holds or five seconds of real time pass.
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Pumps for a while, for checks that nothing happens.
  void pumpFor(std::chrono::milliseconds span);
  // Pumps until the HTTP client waits for no reply, then runs the replies' blocks
  // (false after five seconds): a slow build takes longer than a fixed wait.
  bool pumpUntilAnswered();

  // One server for the suite, reset for each test.
  static PublisherFakeServer* fake;
};

}  // namespace vx::test
