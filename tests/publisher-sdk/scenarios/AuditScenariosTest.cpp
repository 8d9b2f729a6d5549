/*
 * Plays a whole session against a fake world, with two logins, a role report, a payment and a
 * logout, and then searches what it left behind. Known secrets are fed in along the way, and
 * afterwards the data folder and the log are read as plain text and must contain none of them. The
 * recorded requests are checked for the bearer token between the first login and the logout. A
 * separate test loads settings files that differ only in their base URL, to show that plain http
 * to another host is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScenarioTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/WebView.h"

namespace vx::test {
namespace {

constexpr const char* kAuditIdCard = "110101199001011234";
constexpr const char* kAuditAppKey = "ak-S3CRET-9f3e";

// Every file's bytes under `folder`, those under `skip` left out.
std::string auditFolderText(const std::string& folder, const std::string& skip = "") {
  std::string all;
  // A missing folder reads as empty text, in which no secret can be found, so callers must check
  // that something was read.
  if (!std::filesystem::exists(folder)) return all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test on the path.
    if (!skip.empty() && entry.path().string().rfind(skip, 0) == 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}

// Goes by the file extension alone, in lower case. The folder must exist, since the iterator
// throws if it does not.
std::vector<std::string> auditImages(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    auto ext = entry.path().extension().string();
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") found.push_back(entry.path().string());
  }
  return found;
}

// One whole run of the game over the world, then what it left behind: the data
// folder, the log and the requests the world saw.
TEST_F(PublisherScenarioTest, AWholeRunKeepsSecretsOutOfFilesAndLogsAndSendsTheTokenEverywhere) {
  webHosts = R"(["127.0.0.1"])";
  // The extra text starts with a comma because it is joined to members already in the settings
  // object. It is set before the restart so that the new run loads it.
  settingsExtra = std::string(R"(,"VELMAR_APPKEY":")") + kAuditAppKey + "\"";
  restartGame();
  int quickLogins = 0;
  Host::get().notifications().addObserver("SendQuickLogin", [&](const Notification&) { ++quickLogins; });
  // The real-name step is switched on so that an ID card number really passes through the form; it
  // is switched off again before the second login.
  world->accounts().setRealNameStep(true, true);

  launch();
  login();
  // A fatal failure inside a helper ends only the helper, so the wrapper is needed to stop the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(submitPhoneLogin());
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("doCommit") != nullptr; }));
  ASSERT_TRUE(driver->typeInto("nameF", "张三"));
  ASSERT_TRUE(driver->typeInto("codeF", kAuditIdCard));
  ASSERT_TRUE(driver->tap("doCommit"));
  finishLoginSteps();
  ASSERT_EQ(out.loginSuccesses.size(), 1u);

  reportRole("一区");
  ASSERT_TRUE(driver->waitUntil([this] { return !out.roles.empty(); }));
  // A WeChat page on a host the settings do not list loads in the game's own
  // pay page (a payment may lead anywhere on the web); nothing opens outside.
  pay("100");
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find(world->coinBalanceText()) != nullptr; }));
  driver->settle();
  ASSERT_TRUE(driver->tapRow("微信支付"));
  ASSERT_TRUE(driver->tap("doPay"));
  ASSERT_TRUE(driver->waitUntil([this] {
    auto* web = dynamic_cast<kit::ScriptedWebView*>(driver->find("webView"));
    // Until the page is up the cast gives null and the wait goes on. Waiting for a started request
    // also makes the [0] below valid.
    return web && !web->startedRequests().empty();
  }));
  const std::string wxPage = dynamic_cast<kit::ScriptedWebView*>(driver->find("webView"))->startedRequests()[0].url;
  EXPECT_EQ(wxPage.rfind(FakePayServer::kWxPage, 0), 0u) << wxPage;
  EXPECT_TRUE(opener->opened().empty());

  // Quick-login URLs change nothing.
  const std::string user = ShareVale::sharedInstance().userName().value_or("");
  // The URL carries a user name and a password. The password is on the list of secrets below, so
  // it must not turn up in a file or the log either.
  VelmarSDK::handleOpenURL("VelmarAliPaySchemeg7://VEL_QUICK&alice&s3cret-pw");
  driver->settle();
  EXPECT_EQ(ShareVale::sharedInstance().userName().value_or(""), user);
  EXPECT_EQ(quickLogins, 0);

  VelmarSDK::LoginOut();
  driver->settle();
  // Taken once the logout has settled, this count splits the record: lower indexes belong to the
  // first session, and the second login's requests start here.
  const std::size_t loggedOut = world->requests().size();
  world->accounts().setRealNameStep(false, false);
  login();
  ASSERT_NO_FATAL_FAILURE(submitPasswordLogin(FakePublisherWorld::kPassword));
  finishLoginSteps();
  ASSERT_EQ(out.loginSuccesses.size(), 2u);

  const std::vector<std::string> secrets = {FakePublisherWorld::kPassword, FakeAccountServer::kSmsCode, kAuditIdCard,
                                            kAuditAppKey, "s3cret-pw"};
  const std::string keychain = dataFolder + "/keychain";
  // The keychain is left out because the token may be stored there.
  const std::string stored = auditFolderText(dataFolder, keychain);
  const std::string logged = log.joined();
  // With nothing read, every search below would pass without proving anything.
  ASSERT_FALSE(stored.empty());
  for (const std::string& secret : secrets) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(stored.find(secret), std::string::npos);
    EXPECT_EQ(logged.find(secret), std::string::npos);
  }
  // The token lived in the keychain only, and never in the log; nor did reply bodies.
  EXPECT_EQ(stored.find(FakePublisherWorld::kToken), std::string::npos);
  EXPECT_EQ(logged.find(FakePublisherWorld::kToken), std::string::npos);
  for (const char* body : {"维护公告", "sign-", "fake-sign", "app_id="}) EXPECT_EQ(logged.find(body), std::string::npos) << body;
  // No screenshot or album write anywhere.
  EXPECT_TRUE(auditImages(dataFolder).empty());

  // From the phone login's reply to the logout, every request carried the bearer.
  auto requests = world->requests();
  // The token comes with the reply to this request, so the check starts at the one after it. If it
  // stood at index 4 with loggedOut at 15, indexes 5 to 14 would be checked, ten requests in all.
  std::size_t first = 0;
  while (first < requests.size() && requests[first].path != "Login/telregister") ++first;
  // Fails when the request was never made, since first then equals the full size, and also when it
  // came only after the logout.
  ASSERT_LT(first, loggedOut);
  std::size_t checked = 0;
  for (std::size_t i = first + 1; i < loggedOut; ++i, ++checked)
    EXPECT_EQ(requests[i].header("authorization"), std::string("Bearer ") + FakePublisherWorld::kToken)
        << requests[i].path;
  // Keeps the loop from passing on an empty or very short range.
  EXPECT_GT(checked, 5u);
  // The logout is the last request in the checked range, so it too must have carried the token.
  EXPECT_EQ(requests[loggedOut - 1].path, "login/logout");
}

// Both rows use the same host and differ only in the scheme, so the https row shows that nothing
// else in the file causes the refusal.
TEST_F(PublisherScenarioTest, ASettingsFileWithAPlainHttpBaseUrlElsewhereIsRefusedAtLoad) {
  struct Row {
    const char* base;
    bool loads;
  } rows[] = {{"http://api.example.com", false}, {"https://api.example.com", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.base);
    const std::string file = dir.path() + "settings.json";
    std::string json = settingsJson();
    // Relies on the server's origin being in the settings text; if it were not found, replace
    // would throw.
    json.replace(json.find(server->origin()), server->origin().size(), row.base);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(file) << json;
    EXPECT_EQ(Settings::loadFile(file).has_value(), row.loads) << log.joined();
  }
}

}  // namespace
}  // namespace vx::test
