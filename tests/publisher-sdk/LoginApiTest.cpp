/*
 * Runs the login API against a fake account server and checks the callbacks it fires, the
 * parameters it sends and what it changes in ShareVale. Callbacks become lists of strings, so a
 * whole exchange compares in one step. Most functions go through a table of replies (refusal,
 * unreadable body, closed connection, success), after which the request left by the last row is
 * inspected. Replies arrive asynchronously, so results are read only after pumping until they show
 * up. The later tests cover sequences and stored state, such as token replacement, absent settings
 * and empty callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeAccountServer.h"
#include "TransportTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/VXLoginAPI.h"

namespace vx::test {
namespace {

namespace api = VXLoginAPI;
using LoginApiEvent = std::vector<std::string>;
using LoginApiEvents = std::vector<LoginApiEvent>;

constexpr const char* kLoginApiPhone = "13800000000";

// Folds an absent value into empty text, so events can hold plain strings.
std::string loginApiText(const ReplyValue& value) { return textOrEmpty(value); }

JsonValue loginApiObject(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
  JsonValue object = JsonValue::object();
  for (const auto& field : fields) object.set(field.first, field.second);
  return object;
}

// Block adapters: each call of a block becomes one event.
api::LoginSuccess loginApiSuccess(LoginApiEvents* out) {
  // Only the pointer is captured, so the list must stay alive until the reply has been handled.
  return [out](const LoginResult& m) {
    out->push_back({"success", loginApiText(m.code), loginApiText(m.mesage), loginApiText(m.userName)});
  };
}
// Some API calls report a message with a code, others the message alone. The length of the event,
// three strings or two, shows which kind of block ran.
api::MessageCodeBlock loginApiCodeFailure(LoginApiEvents* out) {
  return [out](const std::string& message, const std::string& code) { out->push_back({"failed", message, code}); };
}
api::MessageBlock loginApiMessageFailure(LoginApiEvents* out) {
  return [out](const std::string& message) { out->push_back({"failed", message}); };
}

// The identity the settings give every call.
std::string loginApiSettings(const std::string& origin, bool withAdvertisingId = true) {
  // The fragment opens with a comma because it continues settings that transportSettings has
  // begun. The advertising identifier is given in lower case here, while the requests below are
  // expected to carry it as "AD-ID-1".
  return transportSettings(origin, std::string(R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"app9","channel":"ch3",)") +
                                       R"("osVersion":"12.1")" +
                                       (withAdvertisingId ? R"(,"advertisingId":"ad-id-1")" : ""));
}

class LoginApiTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    // Needs the base set-up first, because the origin comes from its fake.
    useSettings(loginApiSettings(fake->origin()));
    accounts = std::make_unique<FakeAccountServer>(*fake);
  }
  void TearDown() override {
    // Released before the base teardown, as it was built on the base fixture's fake.
    accounts.reset();
    TransportTest::TearDown();
  }

  ShareVale& vale() { return ShareVale::sharedInstance(); }

  // One row: the reply (the fake's own route when none is scripted) and the
  // block calls it must give.
  struct Row {
    const char* name;
    std::optional<FakeReply> scripted;
    // An empty list means that no block may be called at all.
    LoginApiEvents want;
  };

  // Runs `call` once per row against `path` and checks the events; the fake's
  // request log of the last row is left for the caller.
  void runRows(const char* path, const std::vector<Row>& rows, const std::function<void(LoginApiEvents*)>& call) {
    // Each row starts clean: the log is emptied, a new account server replaces the one holding the
    // last row's accounts, codes and tokens, and prepare fills the new one, so it must run after
    // the swap. The reset is also why only the last row's request is left to inspect; a table that
    // ends on "success" leaves that of an ordinary exchange. A failed ASSERT ends runRows only,
    // not the test that called it.
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      fake->reset();
      accounts = std::make_unique<FakeAccountServer>(*fake);
      if (prepare) prepare();
      if (row.scripted) fake->script(path, *row.scripted);
      LoginApiEvents events;
      call(&events);
      if (row.want.empty()) {
        // Silence gives no event to wait for. The request's arrival proves that the call went out,
        // then 100 ms of pumping gives a wrongly fired block time to show.
        ASSERT_TRUE(pumpUntil([&] { return fake->requestCount() > 0; }));
        pumpFor(std::chrono::milliseconds(100));
      } else {
        ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
      }
      EXPECT_EQ(events, row.want);
    }
  }

  // The parameters of the one request logged.
  JsonValue onlyRequest() {
    // EXPECT does not stop the function, so an empty log or a request without parameters is
    // handled below and gives a null value, which then fails the caller's comparison.
    auto seen = fake->requests();
    EXPECT_EQ(seen.size(), 1u);
    return seen.empty() || !seen[0].params ? JsonValue() : *seen[0].params;
  }

  static FakeReply undecodable() { return FakeReply::bytes("%%not a scrambled body%%", "text/html"); }

  // Optional set-up of a test, run for every row and kept for later runRows calls in the same
  // test.
  std::function<void()> prepare;
  std::unique_ptr<FakeAccountServer> accounts;
};

TEST_F(LoginApiTest, PhoneCodeLogin) {
  prepare = [this] { accounts->addSmsCode(kLoginApiPhone, "6061"); };
  auto call = [](LoginApiEvents* out) {
    api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginApiSuccess(out), loginApiCodeFailure(out));
  };
  // The failure block gets its text from "x" and its code from "z" of the reply. An unreadable
  // body still fires it, with both strings empty, whereas a closed connection gives a message made
  // on the client and "501".
  runRows("Login/telregister",
          {{"another status",
            FakeReply::scrambled(loginApiObject({{"z", "4"}, {"x", "验证码错误"}})),
            {{"failed", "验证码错误", "4"}}},
           {"undecodable", undecodable(), {{"failed", "", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误", "501"}}},
           {"success", std::nullopt, {{"success", "1", "登录成功", kLoginApiPhone}}}},
          call);
  // The phone number and the typed code come from the call; "d", "e", "f", "x" and "h" come from
  // the settings.
  EXPECT_EQ(onlyRequest(), loginApiObject({{"z", kLoginApiPhone},
                                           {"c", "3"},
                                           {"d", "g7"},
                                           {"e", "AD-ID-1"},
                                           {"f", "ch3"},
                                           {"x", "app9"},
                                           {"h", "12.1"},
                                           {"i", "6061"}}));
}

TEST_F(LoginApiTest, TokenLogin) {
  // The call takes no name or token. Both are read from ShareVale, so they are set again for every
  // row, and the fake has to know the same pair.
  prepare = [this] {
    vale().setUserName(std::string("alice"));
    vale().setLoginToken(std::string("tk-old"));
    accounts->addToken("tk-old", "alice");
  };
  auto call = [](LoginApiEvents* out) { api::doNoPwdLoginWithSuccess(loginApiSuccess(out), loginApiCodeFailure(out)); };
  // The numeric status 0 reaches the block as the text "0".
  runRows("Login/auto_login",
          {{"another status",
            FakeReply::scrambled(loginApiObject({{"z", 0}, {"x", "登录已过期"}})),
            {{"failed", "登录已过期", "0"}}},
           {"undecodable", undecodable(), {{"failed", "", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "无法连接服务器", "501"}}},
           {"success", std::nullopt, {{"success", "1", "登录成功", "alice"}}}},
          call);
  EXPECT_EQ(onlyRequest(), loginApiObject({{"z", "alice"},
                                           {"b", ""},
                                           {"c", "3"},
                                           {"d", "g7"},
                                           {"e", "AD-ID-1"},
                                           {"f", "ch3"},
                                           {"x", "app9"},
                                           {"tk", "tk-old"}}));
  // Success stores the reply's token over the one just used: "tk-old" went out, "tk-1" came back.
  EXPECT_EQ(vale().loginToken(), "tk-1");
}

TEST_F(LoginApiTest, SmsCodeReadsOnlyTheShortStatus) {
  auto call = [](LoginApiEvents* out) {
    api::getSdkCodeWithNumber(
        kLoginApiPhone, "alice", "8",
        [out](const VXBaseResponse& m) {
          out->push_back({"success", loginApiText(m.mesage), loginApiText(m.code)});
        },
        loginApiMessageFailure(out));
  };
  // Status is read from "a" and the message from "b". So z = 1 without "a" is a failure, while a =
  // "1" succeeds even with z = 0. That last reply has no message, so the success text is filled in
  // on the client. An unreadable body and a closed connection give the same message here, unlike
  // in the password and token logins.
  runRows("Sdkhome/yzm",
          {{"another status",
            FakeReply::plainJson(loginApiObject({{"a", 0}, {"b", "发送太频繁"}})),
            {{"failed", "发送太频繁"}}},
           {"letter status is not read",
            FakeReply::plainJson(loginApiObject({{"z", 1}, {"b", "z only"}})),
            {{"failed", "z only"}}},
           {"short status with a failing letter status",
            FakeReply::plainJson(loginApiObject({{"a", "1"}, {"z", 0}})),
            {{"success", "验证码已发送", ""}}},
           {"undecodable", FakeReply::bytes("{not json", "application/json"), {{"failed", "服务器错误"}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
           {"success", std::nullopt, {{"success", "验证码已发送", ""}}}},
          call);
  // Only the three arguments go out; none of the identity settings are added.
  EXPECT_EQ(onlyRequest(), loginApiObject({{"sj", kLoginApiPhone}, {"username", "alice"}, {"type", "8"}}));
}

TEST_F(LoginApiTest, PasswordLogin) {
  prepare = [this] { accounts->addAccount("bob", "pw-1"); };
  auto call = [](LoginApiEvents* out) {
    api::LonginWithUsername("bob", "pw-1", loginApiSuccess(out), loginApiCodeFailure(out));
  };
  // An array as status and an object as message are treated as absent: the login fails with two
  // empty strings instead of breaking on the type.
  runRows("login/dologin",
          {{"another status",
            FakeReply::scrambled(loginApiObject({{"z", 2}, {"x", "账号或密码错误"}})),
            {{"failed", "账号或密码错误", "2"}}},
           {"status of another kind",
            FakeReply::scrambled(loginApiObject({{"z", JsonValue::array()}, {"x", JsonValue::object()}})),
            {{"failed", "", ""}}},
           {"undecodable", undecodable(), {{"failed", "", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误", "501"}}},
           {"success", std::nullopt, {{"success", "1", "登录成功", "bob"}}}},
          call);
  // The phone login's keys without "h" and "i", plus the password in "b".
  EXPECT_EQ(onlyRequest(),
            loginApiObject(
                {{"z", "bob"}, {"b", "pw-1"}, {"c", "3"}, {"d", "g7"}, {"e", "AD-ID-1"}, {"f", "ch3"}, {"x", "app9"}}));
}

TEST_F(LoginApiTest, Register) {
  auto call = [](LoginApiEvents* out) {
    api::registerNewWithUsername(
        "carol", "pw-2",
        [out](const RegisterResult& m) {
          out->push_back({"success", loginApiText(m.userName), loginApiText(m.mesage)});
        },
        loginApiMessageFailure(out));
  };
  // Registration takes its refusal text from "d", where the logins use "x". Its failure block has
  // no code, so an unreadable body leaves just one empty string.
  runRows("login/register",
          {{"another status",
            FakeReply::scrambled(loginApiObject({{"z", 0}, {"d", "账号已存在"}})),
            {{"failed", "账号已存在"}}},
           {"undecodable", undecodable(), {{"failed", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
           {"success", std::nullopt, {{"success", "carol", "注册成功"}}}},
          call);
  // The password login's keys plus "h", the OS version from the settings.
  EXPECT_EQ(onlyRequest(), loginApiObject({{"z", "carol"},
                                           {"b", "pw-2"},
                                           {"c", "3"},
                                           {"d", "g7"},
                                           {"e", "AD-ID-1"},
                                           {"f", "ch3"},
                                           {"x", "app9"},
                                           {"h", "12.1"}}));
}

TEST_F(LoginApiTest, RealNameCheck) {
  prepare = [this] { vale().setUserName(std::string("dave")); };
  auto call = [](LoginApiEvents* out) {
    api::postRealNameToServerWithRealName(
        "张三", "110101199003070000",
        [out](const rzResult& m) {
          out->push_back({"success", loginApiText(m.mesage), m.isMustRZ ? "must" : "free", loginApiText(m.rzStatus)});
        },
        loginApiMessageFailure(out));
  };
  // The refusal text sits in "b" here. For a success the event also records the flag and the
  // status of the result, so "free" and "1" are checked along with the message.
  runRows("login/idcheck",
          {{"another status",
            FakeReply::scrambled(loginApiObject({{"z", 0}, {"b", "身份证号错误"}})),
            {{"failed", "身份证号错误"}}},
           {"undecodable", undecodable(), {{"failed", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
           {"success", std::nullopt, {{"success", "认证成功", "free", "1"}}}},
          call);
  // The name in "i" is not an argument; it is the user name held by ShareVale.
  EXPECT_EQ(onlyRequest(), loginApiObject({{"id", "110101199003070000"}, {"r", "张三"}, {"i", "dave"}, {"g", "g7"}}));
}

TEST_F(LoginApiTest, Notice) {
  prepare = [this] { vale().setUserName(std::string("erin")); };
  auto call = [](LoginApiEvents* out) {
    api::GetNoticeWithSuccess(
        [out](const GetNotice& m) {
          // The status is optional; "-" keeps an absent one apart from an empty one.
          out->push_back({"success", loginApiText(m.content), m.status.value_or("-"), loginApiText(m.noticeId)});
        },
        loginApiCodeFailure(out));
  };
  // The reply's own "msg" is dropped: code 3 yields a fixed failure text plus "3". An unreadable
  // body gives the same text with an empty code.
  runRows("Sdkmsg/getmsg",
          {{"another status",
            FakeReply::scrambled(loginApiObject({{"code", 3}, {"msg", "无公告"}})),
            {{"failed", "获取失败", "3"}}},
           {"undecodable", undecodable(), {{"failed", "获取失败", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误", "501"}}},
           {"success", std::nullopt, {{"success", "维护公告", "1", "7"}}}},
          call);
  EXPECT_EQ(onlyRequest(), loginApiObject({{"z", "erin"}, {"b", "ch3"}, {"c", "g7"}}));
}

TEST_F(LoginApiTest, LogoutClearsTheAccountOnAnyReplyWithABody) {
  struct Case {
    const char* name;
    std::optional<FakeReply> scripted;
    // The user name expected once the exchange is over.
    std::optional<std::string> after;
  };
  // A refusal or an unreadable body clears the name just as a success does. With a closed
  // connection no body arrived, and "frank" stays.
  const Case cases[] = {
      {"success", std::nullopt, ""},
      {"failure status", FakeReply::scrambled(loginApiObject({{"z", 0}, {"b", "失败"}})), ""},
      {"undecodable", undecodable(), ""},
      {"closed", FakeReply::closed(), "frank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake->reset();
    accounts = std::make_unique<FakeAccountServer>(*fake);
    if (c.scripted) fake->script("login/logout", *c.scripted);
    vale().setUserName(std::string("frank"));
    api::LonginOutSendToService();
    // Logout takes no block, so the stored name is the only sign that a reply was handled. Where
    // it should stay, the test waits for the request and then 100 ms more, in which a wrong clear
    // would show.
    if (c.after == "") {
      ASSERT_TRUE(pumpUntil([&] { return vale().userName() == ""; }));
    } else {
      ASSERT_TRUE(pumpUntil([&] { return fake->requestCount() > 0; }));
      pumpFor(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(vale().userName(), c.after);
    // "z" still carries "frank" even where ShareVale is empty by now: the request is built before
    // the name is cleared.
    EXPECT_EQ(
        onlyRequest(),
        loginApiObject(
            {{"z", "frank"}, {"b", "3"}, {"c", "g7"}, {"d", "AD-ID-1"}, {"e", "ch3"}, {"f", "app9"}, {"h", "12.1"}}));
  }
}

TEST_F(LoginApiTest, RoleReportSendsTheSixInfoKeysThatArePresent) {
  prepare = [this] {
    vale().setUserName(std::string("gina"));
    vale().setSubUserName(std::string("gina-2"));
  };
  // Seven fields go in and six are sent on; "other" has no key in the request. The level is a
  // number and must arrive as one.
  const JsonValue fullInfo = loginApiObject({{"roleId", "r1"},
                                             {"roleName", "勇者"},
                                             {"roleLevel", 30},
                                             {"zoneId", "z9"},
                                             {"zoneName", "一区"},
                                             {"ext", "x"},
                                             {"other", "ignored"}});
  auto callWith = [](JsonValue info) {
    return [info](LoginApiEvents* out) {
      api::SetRoleInfoWithInfoDic(
          info, [out] { out->push_back({"success"}); }, loginApiMessageFailure(out));
    };
  };
  // The reply's own "msg" does not reach the caller: a refusal and an unreadable body share one
  // fixed message, and a closed connection has another.
  runRows(
      "User/setRole",
      {{"another status", FakeReply::scrambled(loginApiObject({{"code", 0}, {"msg", "x"}})), {{"failed", "信息错误"}}},
       {"undecodable", undecodable(), {{"failed", "信息错误"}}},
       {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
       {"success", std::nullopt, {{"success"}}}},
      callWith(fullInfo));
  // roleId, roleName, roleLevel, zoneId, zoneName and ext travel as "c", "d", "e", "f", "x" and
  // "h".
  EXPECT_EQ(onlyRequest(), loginApiObject({{"z", "gina"},
                                           {"b", "g7"},
                                           {"c", "r1"},
                                           {"d", "勇者"},
                                           {"e", 30},
                                           {"f", "z9"},
                                           {"x", "一区"},
                                           {"h", "x"},
                                           {"i", "app9"},
                                           {"xh", "gina-2"}}));

  // A null zoneName counts as absent, so its key "x" is left out instead of being sent as null,
  // just like the keys of fields that were not given. prepare is still set from above and supplies
  // both user names.
  runRows("User/setRole", {{"partial info", std::nullopt, {{"success"}}}},
          callWith(loginApiObject({{"roleId", "r1"}, {"zoneId", "z9"}, {"zoneName", JsonValue()}})));
  EXPECT_EQ(onlyRequest(),
            loginApiObject({{"z", "gina"}, {"b", "g7"}, {"c", "r1"}, {"f", "z9"}, {"i", "app9"}, {"xh", "gina-2"}}));
}

TEST_F(LoginApiTest, OnlineTimeUploadSpeaksOnlyAtTheLimit) {
  prepare = [this] { vale().setUserName(std::string("hank")); };
  auto call = [](LoginApiEvents* out) {
    api::doUploadUserOlineTimeBlock([out](const std::string& message) { out->push_back({"block", message}); });
  };
  // Only status -2 calls the block, whether it comes as a number or as text; without "b" the
  // message is empty. The four rows with an empty list expect silence, the closed connection
  // included, so a caller cannot tell those outcomes apart.
  runRows("login/setTime",
          {{"limit",
            FakeReply::scrambled(loginApiObject({{"z", -2}, {"b", "今日游戏时间已用完"}})),
            {{"block", "今日游戏时间已用完"}}},
           {"limit as text", FakeReply::scrambled(loginApiObject({{"z", "-2"}})), {{"block", ""}}},
           {"success", std::nullopt, {}},
           {"zero", FakeReply::scrambled(loginApiObject({{"z", 0}, {"b", "x"}})), {}},
           {"undecodable", undecodable(), {}},
           {"closed", FakeReply::closed(), {}}},
          call);
  EXPECT_EQ(onlyRequest(), loginApiObject({{"n", "hank"}, {"g", "g7"}}));
}

TEST_F(LoginApiTest, PhoneCodeLoginReplacesTheTokenAndPasswordLoginLeavesIt) {
  vale().setLoginToken(std::string("tk-old"));
  accounts->addSmsCode(kLoginApiPhone, "6061");
  LoginApiEvents events;
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginApiSuccess(&events), loginApiCodeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(vale().loginToken(), "tk-1");
  EXPECT_EQ(vale().iosWapBoxUrl, FakeAccountServer::kBoxUrl);

  // A successful reply without "tk" (or with one of another kind) removes the token.
  for (const JsonValue& tk : {JsonValue(), JsonValue::array()}) {
    // Set back each round, so a missing token afterwards proves removal. The null entry makes a
    // reply with no "tk" key at all, the array one whose "tk" has the wrong type.
    vale().setLoginToken(std::string("tk-old"));
    JsonValue reply = loginApiObject({{"z", 1}, {"b", kLoginApiPhone}});
    if (!tk.isNull()) reply.set("tk", tk);
    fake->script("Login/telregister", FakeReply::scrambled(reply));
    events.clear();
    api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginApiSuccess(&events), loginApiCodeFailure(&events));
    ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(vale().loginToken(), std::nullopt);
    // These replies carry no box address, so the one stored by the earlier login is cleared as
    // well.
    EXPECT_EQ(vale().iosWapBoxUrl, std::nullopt);
  }

  // A failed phone login leaves the token alone.
  vale().setLoginToken(std::string("tk-keep"));
  // The refusal carries a token on purpose: status 0 must keep it from being stored.
  fake->script("Login/telregister", FakeReply::scrambled(loginApiObject({{"z", 0}, {"tk", "tk-new"}})));
  events.clear();
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginApiSuccess(&events), loginApiCodeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(vale().loginToken(), "tk-keep");

  // The password login sets the box address and never the token, even when the reply carries one.
  accounts->addAccount("ivy", "pw");
  // Emptied first, so the address found at the end can only come from this login.
  vale().iosWapBoxUrl.reset();
  fake->script("login/dologin",
               FakeReply::scrambled(loginApiObject({{"z", 1}, {"tk", "tk-other"}, {"url", "http://box/2"}})));
  events.clear();
  api::LonginWithUsername("ivy", "pw", loginApiSuccess(&events), loginApiCodeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(vale().loginToken(), "tk-keep");
  EXPECT_EQ(vale().iosWapBoxUrl, "http://box/2");
}

TEST_F(LoginApiTest, SmsCodeThenPhoneLoginOnTheFake) {
  // One list records all three steps, and each waits for its own event before the next call, which
  // fixes the order. "0000" is refused with status 0, yet the right code still works afterwards: a
  // wrong try does not use it up.
  LoginApiEvents events;
  api::getSdkCodeWithNumber(
      kLoginApiPhone, "", "8",
      [&](const VXBaseResponse& m) {
        events.push_back({"sent", loginApiText(m.mesage)});
      },
      loginApiMessageFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "0000", loginApiSuccess(&events), loginApiCodeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 2; }));
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, FakeAccountServer::kSmsCode, loginApiSuccess(&events),
                                 loginApiCodeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events, (LoginApiEvents{{"sent", "验证码已发送"},
                                    {"failed", "验证码错误", "0"},
                                    {"success", "1", "登录成功", kLoginApiPhone}}));
}

TEST_F(LoginApiTest, AnAbsentAdvertisingIdentifierLeavesItsKeyOut) {
  // Replaces the settings made in SetUp, leaving out just the advertising identifier. "e" then
  // disappears from the request instead of being sent empty, and the other keys stay as in the
  // password login.
  useSettings(loginApiSettings(fake->origin(), false));
  accounts->addAccount("jay", "pw");
  LoginApiEvents events;
  api::LonginWithUsername("jay", "pw", loginApiSuccess(&events), loginApiCodeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(onlyRequest(),
            loginApiObject({{"z", "jay"}, {"b", "pw"}, {"c", "3"}, {"d", "g7"}, {"f", "ch3"}, {"x", "app9"}}));
}

// Covers a password login that succeeds and one that is refused, then two calls without any useful
// argument. Even null role info must still send its request, and replies must be handled with no
// block to call.
TEST_F(LoginApiTest, EmptyBlocksAreNotCalled) {
  accounts->addAccount("kim", "pw");
  api::LonginWithUsername("kim", "pw", nullptr, nullptr);
  api::LonginWithUsername("kim", "wrong", nullptr, nullptr);
  api::GetNoticeWithSuccess(nullptr, nullptr);
  api::SetRoleInfoWithInfoDic(JsonValue(), nullptr, nullptr);
  // Waits for all four requests, then pumps on, because the replies come later and no event
  // announces them.
  ASSERT_TRUE(pumpUntil([&] { return fake->requestCount() == 4; }));
  pumpFor(std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace vx::test
