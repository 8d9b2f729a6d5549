/*
 * Drives the login screen against the fake publisher world and checks what the game hears through
 * its callbacks. The ways that end in a success share one parameterised test: a table row supplies
 * the player's steps, and the test body launches, runs them and compares the success block, the
 * failures and the stored sub-account name. Separate tests cover the update refusal, a refused
 * sub-account, the notice and the role report. Steps work on the fixture's driver and world, so
 * launch and login must come before them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScenarioTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx::test {
namespace {

std::size_t scenarioUpdateViews() {
  std::size_t n = 0;
  // The cast gives null for other kinds of view, and the comparison adds 1 or 0, so only update
  // views count.
  for (const auto& view : kit::UiHost::get().gameWindow()->subviews()) n += dynamic_cast<VXUpdateView*>(view.get()) != nullptr;
  return n;
}

TEST_F(PublisherScenarioTest, LaunchWithAnUpdateAddressRefusesEveryLoginElseOpensTheScreen) {
  for (bool update : {true, false}) {
    SCOPED_TRACE(update);
    // SetUp has already started a game, so each round starts a fresh one with an empty outcome.
    // The address is set before launch because the first update view is expected straight after
    // it.
    restartGame();
    world->setUpdateUrl(update ? "https://update.example/new" : "");
    launch();
    const std::size_t views = scenarioUpdateViews();
    EXPECT_EQ(views, update ? 1u : 0u);
    login();
    // The second call shows that a refusal repeats and is not a one-time answer. With an update
    // address there is one view from the launch and one more for each refused login, 1 + 2 = 3.
    login();
    if (update) {
      EXPECT_EQ(out.loginFailures, (std::vector<std::string>{"-10|SDK需要更新", "-10|SDK需要更新"}));
      EXPECT_EQ(scenarioUpdateViews(), 3u);
      EXPECT_FALSE(loginScreenShown());
      ASSERT_TRUE(driver->tap("goToUrl"));
      EXPECT_EQ(opener->opened().back(), "https://update.example/new");
    } else {
      EXPECT_TRUE(out.loginFailures.empty());
      EXPECT_TRUE(loginScreenShown());
      EXPECT_NE(driver->find("phoneF"), nullptr);
    }
  }
}

// One way through the login screen: the setup of the world, the player's steps,
// and the sub-account the success block must name.
struct LoginWay {
  const char* name;
  std::function<void(PublisherScenarioTest&)> steps;
  bool phoneAccount;  // else the password account
  // The failures the game must have heard by the end, in order, written as "code|message" the way
  // the fixture's login() records them. Empty means that none is allowed.
  std::vector<std::string> failures;
  const char* sub = nullptr;  // the sub-account the steps added, when not the account's own
};

// GoogleTest finds this by argument lookup and prints the row's name in messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const LoginWay& way, std::ostream* os) { *os << way.name; }

// Runs the phone login with the real-name step switched on. The mandatory form is filled in and
// committed, which must send one login/idcheck; the optional one is closed, which must send none.
// Either way the notice and the chooser follow, so finishLoginSteps() ends both.
void scenarioRealName(PublisherScenarioTest& t, bool mandatory) {
  t.world->accounts().setRealNameStep(true, mandatory);
  // A failed ASSERT inside a helper returns from that helper only. The wrapper stops this function
  // too, so later steps do not run on a screen that never came up.
  ASSERT_NO_FATAL_FAILURE(t.submitPhoneLogin());
  ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("doCommit") != nullptr; }));
  if (mandatory) {
    // No way round it: no close button, the game's forms covered.
    EXPECT_EQ(t.driver->find("doClose"), nullptr);
    ASSERT_TRUE(t.driver->typeInto("nameF", "张三"));
    ASSERT_TRUE(t.driver->typeInto("codeF", "110101199001011234"));
    ASSERT_TRUE(t.driver->tap("doCommit"));
  } else {
    ASSERT_TRUE(t.driver->tap("doClose"));
  }
  t.finishLoginSteps();
  EXPECT_EQ(t.world->count("login/idcheck"), mandatory ? 1u : 0u);
}

const LoginWay kLoginWays[] = {
    {"PhoneAndSmsCode", [](PublisherScenarioTest& t) { t.phoneLogin(); }, true, {}},
    {"Password",
     [](PublisherScenarioTest& t) {
       t.submitPasswordLogin(FakePublisherWorld::kPassword);
       t.finishLoginSteps();
     },
     false,
     {}},
    {"OneTapRegistration",
     [](PublisherScenarioTest& t) {
       // The account must own a sub-account called 大号 before the login, because finishLoginSteps()
       // waits for that row in the chooser and taps it.
       t.world->accounts().addSubAccount("vx_auto_1001", "大号");
       ASSERT_TRUE(t.driver->tap("tab2"));
       // The proposed name fills the form when the world's reply is in.
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("vx_auto_1001") != nullptr; }));
       ASSERT_TRUE(t.driver->typeInto("pwdF", "onetap12"));
       ASSERT_TRUE(t.driver->tap("doLoginBtnClick:"));
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.world->count("login/register") == 1; }));
       t.driver->settle();
       // The name in an alert, no screenshot; the login follows at once.
       ASSERT_TRUE(t.driver->tapAlert("确定"));
       t.finishLoginSteps();
       EXPECT_EQ(t.world->accounts().password("vx_auto_1001"), "onetap12");
       // One login request in all: the registration leads into the login by itself, without a
       // second submit of the form.
       EXPECT_EQ(t.world->requestsOn("login/dologin").size(), 1u);
     },
     false,
     {},
     "vx_auto_1001-sub3"},
    {"RefusedPasswordThenRight",
     [](PublisherScenarioTest& t) {
       t.submitPasswordLogin("wrong-pass");
       // The refusal has to arrive before finishLoginSteps() runs. That helper counts the failures
       // present at its start and treats only later ones as the end of its wait.
       ASSERT_TRUE(t.driver->waitUntil([&] { return !t.out.loginFailures.empty(); }));
       t.driver->settle();
       // The pages stay usable: the right password goes through.
       auto* field = t.driver->find("pwdF");
       ASSERT_NE(field, nullptr);
       ASSERT_TRUE(t.driver->tap("pwdF"));
       // The tap put the caret in the middle of the dots: from the end, all of them go.
       kit::UiHost::get().moveCaret(kit::CaretMove::kLineEnd);
       // Ten deletions for the ten characters of "wrong-pass". A longer wrong password needs a
       // higher count, or its first characters stay in front of the right one.
       for (int i = 0; i < 10; ++i) kit::UiHost::get().deleteBackward();
       t.driver->type(FakePublisherWorld::kPassword);
       ASSERT_TRUE(t.driver->tap("loginBtnClick:"));
       t.finishLoginSteps();
     },
     false,
     {"2|账号或密码错误"}},
    {"MandatoryRealName", [](PublisherScenarioTest& t) { scenarioRealName(t, true); }, true, {}},
    {"OptionalRealNameClosed", [](PublisherScenarioTest& t) { scenarioRealName(t, false); }, true, {}},
    {"TokenAutoLoginInASecondRun",
     [](PublisherScenarioTest& t) {
       t.phoneLogin();
       ASSERT_EQ(t.out.loginSuccesses.size(), 1u);
       // The restart clears the recorded outcome but keeps the data folder, which is how the token
       // survives. The single success checked at the end of the test therefore belongs to the
       // second run.
       t.restartGame();
       t.launch();
       t.login();
       // Nothing touched: the stored token logs in, then the steps follow.
       t.finishLoginSteps();
       EXPECT_EQ(t.world->count("Login/auto_login"), 1u);
     },
     true,
     {}},
};

class LoginWayScenarioTest : public PublisherScenarioTest, public ::testing::WithParamInterface<LoginWay> {};

TEST_P(LoginWayScenarioTest, EndsWithTheChosenSubAccountInTheSuccessBlock) {
  launch();
  login();
  ASSERT_TRUE(loginScreenShown());
  GetParam().steps(*this);
  // The steps' ASSERTs only leave the lambda, so a fatal failure is looked up here before the
  // outcome is judged.
  if (HasFatalFailure()) return;
  std::string sub = GetParam().phoneAccount ? world->phoneSub() : world->accountSub();
  if (GetParam().sub) sub = GetParam().sub;
  ASSERT_EQ(out.loginSuccesses.size(), 1u) << ScreenDriver::dumpViewTree();
  // The block is recorded as four fields joined by '|'. Cutting at the last '|' drops the fourth,
  // which is not compared: "1700000100|x|sign-x|rest" becomes "1700000100|x|sign-x".
  EXPECT_EQ(out.loginSuccesses[0].substr(0, out.loginSuccesses[0].rfind('|')), "1700000100|" + sub + "|sign-" + sub);
  EXPECT_EQ(out.loginFailures, GetParam().failures);
  EXPECT_FALSE(loginScreenShown());
  EXPECT_EQ(ShareVale::sharedInstance().subUserName().value_or(""), sub);
}

INSTANTIATE_TEST_SUITE_P(Ways, LoginWayScenarioTest, ::testing::ValuesIn(kLoginWays),
                         [](const ::testing::TestParamInfo<LoginWay>& info) { return std::string(info.param.name); });

TEST_F(PublisherScenarioTest, ARefusedSubAccountGoesBackToTheFormsWithoutAFailure) {
  // The false argument makes this the sub-account the world turns down, the case this test is
  // about.
  world->accounts().addSubAccount(FakePublisherWorld::kPhone, "禁号", false);
  launch();
  login();
  ASSERT_NO_FATAL_FAILURE(submitPhoneLogin());
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("doCloseBtnClick") != nullptr; }));
  ASSERT_TRUE(driver->tap("doCloseBtnClick"));
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("禁号") != nullptr; }));
  ASSERT_TRUE(driver->tapRow("禁号"));
  // Waiting for the request first matters: the checks below expect empty lists, and they would
  // also pass if the choice had not been sent yet.
  ASSERT_TRUE(driver->waitUntil([this] { return world->count("Index/adddllog") == 1; }));
  driver->settle();
  driver->advance(1);
  EXPECT_TRUE(out.loginSuccesses.empty());
  EXPECT_TRUE(out.loginFailures.empty());
  EXPECT_TRUE(loginScreenShown());
  EXPECT_NE(driver->find("phoneF"), nullptr) << ScreenDriver::dumpViewTree();
}

TEST_F(PublisherScenarioTest, TheNoticeShowsOncePerId) {
  launch();
  login();
  phoneLogin();
  ASSERT_EQ(out.loginSuccesses.size(), 1u);
  // Logging out keeps the same game running, with its stored data and recorded outcome. The first
  // success stays in the list, so this test does not count successes again after the second login.
  VelmarSDK::LoginOut();
  driver->settle();
  // The same notice again: straight to the chooser.
  login();
  ASSERT_NO_FATAL_FAILURE(submitPhoneLogin());
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("大号") != nullptr; }));
  EXPECT_EQ(driver->find("doCloseBtnClick"), nullptr);
  // The notice was asked for in both logins although it showed only in the first. What stops it
  // the second time is the id in the reply, not a request left out.
  EXPECT_EQ(world->count("Sdkmsg/getmsg"), 2u);
}

// Three reports in one session. An accepted one gives 1 after one request, an empty zone name
// gives 2 with no request sent, and a connection closed by the server gives 0 although the request
// did reach it.
TEST_F(PublisherScenarioTest, RoleReportOneOnAcceptanceTwoForAnEmptyFieldZeroOnAClosedConnection) {
  struct Row {
    const char* zone;
    bool closed;
    std::int64_t result;
    std::size_t requests;
  } rows[] = {{"一区", false, 1, 1}, {"", false, 2, 0}, {"一区", true, 0, 1}};
  launch();
  login();
  phoneLogin();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.result);
    // The list is emptied for each row, so the comparison below also catches a callback that fires
    // twice.
    out.roles.clear();
    // Requests add up over the rows, so only the difference from this count belongs to the current
    // report.
    const std::size_t before = world->count("User/setRole");
    if (row.closed) server->script("User/setRole", FakeReply::closed());
    reportRole(row.zone);
    ASSERT_TRUE(driver->waitUntil([this] { return !out.roles.empty(); }));
    driver->settle();
    EXPECT_EQ(out.roles, std::vector<std::int64_t>{row.result});
    EXPECT_EQ(world->count("User/setRole") - before, row.requests);
  }
}

}  // namespace
}  // namespace vx::test
