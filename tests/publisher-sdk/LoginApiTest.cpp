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
using Event = std::vector<std::string>;
using Events = std::vector<Event>;

constexpr const char* kLoginApiPhone = "13800000000";

std::string apiText(const ReplyValue& value) { return textOrEmpty(value); }

JsonValue apiObject(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
  JsonValue object = JsonValue::object();
  for (const auto& field : fields) object.set(field.first, field.second);
  return object;
}

// Block adapters: each call of a block becomes one event.
api::LoginSuccess loginSuccess(Events* out) {
  return [out](const LoginResult& m) {
    out->push_back({"success", apiText(m.code), apiText(m.mesage), apiText(m.userName)});
  };
}
api::MessageCodeBlock codeFailure(Events* out) {
  return [out](const std::string& message, const std::string& code) { out->push_back({"failed", message, code}); };
}
api::MessageBlock messageFailure(Events* out) {
  return [out](const std::string& message) { out->push_back({"failed", message}); };
}

// The identity the settings give every call.
std::string loginApiSettings(const std::string& origin, bool withAdvertisingId = true) {
  return transportSettings(origin, std::string(R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"app9","channel":"ch3",)") +
                                       R"("osVersion":"12.1")" +
                                       (withAdvertisingId ? R"(,"advertisingId":"ad-id-1")" : ""));
}

class LoginApiTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    useSettings(loginApiSettings(fake->origin()));
    accounts = std::make_unique<FakeAccountServer>(*fake);
  }
  void TearDown() override {
    accounts.reset();
    TransportTest::TearDown();
  }

  ShareVale& vale() { return ShareVale::sharedInstance(); }

  // One row: the reply (the fake's own route when none is scripted) and the
  // block calls it must give.
  struct Row {
    const char* name;
    std::optional<FakeReply> scripted;
    Events want;
  };

  // Runs `call` once per row against `path` and checks the events; the fake's
  // request log of the last row is left for the caller.
  void runRows(const char* path, const std::vector<Row>& rows, const std::function<void(Events*)>& call) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      fake->reset();
      accounts = std::make_unique<FakeAccountServer>(*fake);
      if (prepare) prepare();
      if (row.scripted) fake->script(path, *row.scripted);
      Events events;
      call(&events);
      if (row.want.empty()) {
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
    auto seen = fake->requests();
    EXPECT_EQ(seen.size(), 1u);
    return seen.empty() || !seen[0].params ? JsonValue() : *seen[0].params;
  }

  static FakeReply undecodable() { return FakeReply::bytes("%%not a scrambled body%%", "text/html"); }

  std::function<void()> prepare;
  std::unique_ptr<FakeAccountServer> accounts;
};

TEST_F(LoginApiTest, PhoneCodeLogin) {
  prepare = [this] { accounts->addSmsCode(kLoginApiPhone, "6061"); };
  auto call = [](Events* out) {
    api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginSuccess(out), codeFailure(out));
  };
  runRows("Login/telregister",
          {{"another status",
            FakeReply::scrambled(apiObject({{"z", "4"}, {"x", "验证码错误"}})),
            {{"failed", "验证码错误", "4"}}},
           {"undecodable", undecodable(), {{"failed", "", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误", "501"}}},
           {"success", std::nullopt, {{"success", "1", "登录成功", kLoginApiPhone}}}},
          call);
  EXPECT_EQ(onlyRequest(), apiObject({{"z", kLoginApiPhone},
                                      {"c", "3"},
                                      {"d", "g7"},
                                      {"e", "AD-ID-1"},
                                      {"f", "ch3"},
                                      {"x", "app9"},
                                      {"h", "12.1"},
                                      {"i", "6061"}}));
}

TEST_F(LoginApiTest, TokenLogin) {
  prepare = [this] {
    vale().setUserName(std::string("alice"));
    vale().setLoginToken(std::string("tk-old"));
    accounts->addToken("tk-old", "alice");
  };
  auto call = [](Events* out) { api::doNoPwdLoginWithSuccess(loginSuccess(out), codeFailure(out)); };
  runRows("Login/auto_login",
          {{"another status",
            FakeReply::scrambled(apiObject({{"z", 0}, {"x", "登录已过期"}})),
            {{"failed", "登录已过期", "0"}}},
           {"undecodable", undecodable(), {{"failed", "", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "无法连接服务器", "501"}}},
           {"success", std::nullopt, {{"success", "1", "登录成功", "alice"}}}},
          call);
  EXPECT_EQ(onlyRequest(), apiObject({{"z", "alice"},
                                      {"b", ""},
                                      {"c", "3"},
                                      {"d", "g7"},
                                      {"e", "AD-ID-1"},
                                      {"f", "ch3"},
                                      {"x", "app9"},
                                      {"tk", "tk-old"}}));
  EXPECT_EQ(vale().loginToken(), "tk-1");
}

TEST_F(LoginApiTest, SmsCodeReadsOnlyTheShortStatus) {
  auto call = [](Events* out) {
    api::getSdkCodeWithNumber(
        kLoginApiPhone, "alice", "8",
        [out](const VXBaseResponse& m) {
          out->push_back({"success", apiText(m.mesage), apiText(m.code)});
        },
        messageFailure(out));
  };
  runRows(
      "Sdkhome/yzm",
      {{"another status", FakeReply::plainJson(apiObject({{"a", 0}, {"b", "发送太频繁"}})), {{"failed", "发送太频繁"}}},
       {"letter status is not read",
        FakeReply::plainJson(apiObject({{"z", 1}, {"b", "z only"}})),
        {{"failed", "z only"}}},
       {"short status with a failing letter status",
        FakeReply::plainJson(apiObject({{"a", "1"}, {"z", 0}})),
        {{"success", "验证码已发送", ""}}},
       {"undecodable", FakeReply::bytes("{not json", "application/json"), {{"failed", "服务器错误"}}},
       {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
       {"success", std::nullopt, {{"success", "验证码已发送", ""}}}},
      call);
  EXPECT_EQ(onlyRequest(), apiObject({{"sj", kLoginApiPhone}, {"username", "alice"}, {"type", "8"}}));
}

TEST_F(LoginApiTest, PasswordLogin) {
  prepare = [this] { accounts->addAccount("bob", "pw-1"); };
  auto call = [](Events* out) { api::LonginWithUsername("bob", "pw-1", loginSuccess(out), codeFailure(out)); };
  runRows("login/dologin",
          {{"another status",
            FakeReply::scrambled(apiObject({{"z", 2}, {"x", "账号或密码错误"}})),
            {{"failed", "账号或密码错误", "2"}}},
           {"status of another kind",
            FakeReply::scrambled(apiObject({{"z", JsonValue::array()}, {"x", JsonValue::object()}})),
            {{"failed", "", ""}}},
           {"undecodable", undecodable(), {{"failed", "", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误", "501"}}},
           {"success", std::nullopt, {{"success", "1", "登录成功", "bob"}}}},
          call);
  EXPECT_EQ(
      onlyRequest(),
      apiObject({{"z", "bob"}, {"b", "pw-1"}, {"c", "3"}, {"d", "g7"}, {"e", "AD-ID-1"}, {"f", "ch3"}, {"x", "app9"}}));
}

TEST_F(LoginApiTest, Register) {
  auto call = [](Events* out) {
    api::registerNewWithUsername(
        "carol", "pw-2",
        [out](const RegisterResult& m) {
          out->push_back({"success", apiText(m.userName), apiText(m.mesage)});
        },
        messageFailure(out));
  };
  runRows(
      "login/register",
      {{"another status", FakeReply::scrambled(apiObject({{"z", 0}, {"d", "账号已存在"}})), {{"failed", "账号已存在"}}},
       {"undecodable", undecodable(), {{"failed", ""}}},
       {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
       {"success", std::nullopt, {{"success", "carol", "注册成功"}}}},
      call);
  EXPECT_EQ(onlyRequest(), apiObject({{"z", "carol"},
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
  auto call = [](Events* out) {
    api::postRealNameToServerWithRealName(
        "张三", "110101199003070000",
        [out](const rzResult& m) {
          out->push_back({"success", apiText(m.mesage), m.isMustRZ ? "must" : "free", apiText(m.rzStatus)});
        },
        messageFailure(out));
  };
  runRows("login/idcheck",
          {{"another status",
            FakeReply::scrambled(apiObject({{"z", 0}, {"b", "身份证号错误"}})),
            {{"failed", "身份证号错误"}}},
           {"undecodable", undecodable(), {{"failed", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
           {"success", std::nullopt, {{"success", "认证成功", "free", "1"}}}},
          call);
  EXPECT_EQ(onlyRequest(), apiObject({{"id", "110101199003070000"}, {"r", "张三"}, {"i", "dave"}, {"g", "g7"}}));
}

TEST_F(LoginApiTest, Notice) {
  prepare = [this] { vale().setUserName(std::string("erin")); };
  auto call = [](Events* out) {
    api::GetNoticeWithSuccess(
        [out](const GetNotice& m) {
          out->push_back({"success", apiText(m.content), m.status.value_or("-"), apiText(m.noticeId)});
        },
        codeFailure(out));
  };
  runRows("Sdkmsg/getmsg",
          {{"another status",
            FakeReply::scrambled(apiObject({{"code", 3}, {"msg", "无公告"}})),
            {{"failed", "获取失败", "3"}}},
           {"undecodable", undecodable(), {{"failed", "获取失败", ""}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误", "501"}}},
           {"success", std::nullopt, {{"success", "维护公告", "1", "7"}}}},
          call);
  EXPECT_EQ(onlyRequest(), apiObject({{"z", "erin"}, {"b", "ch3"}, {"c", "g7"}}));
}

TEST_F(LoginApiTest, LogoutClearsTheAccountOnAnyReplyWithABody) {
  struct Case {
    const char* name;
    std::optional<FakeReply> scripted;
    std::optional<std::string> after;
  };
  const Case cases[] = {
      {"success", std::nullopt, ""},
      {"failure status", FakeReply::scrambled(apiObject({{"z", 0}, {"b", "失败"}})), ""},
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
    if (c.after == "") {
      ASSERT_TRUE(pumpUntil([&] { return vale().userName() == ""; }));
    } else {
      ASSERT_TRUE(pumpUntil([&] { return fake->requestCount() > 0; }));
      pumpFor(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(vale().userName(), c.after);
    EXPECT_EQ(
        onlyRequest(),
        apiObject(
            {{"z", "frank"}, {"b", "3"}, {"c", "g7"}, {"d", "AD-ID-1"}, {"e", "ch3"}, {"f", "app9"}, {"h", "12.1"}}));
  }
}

TEST_F(LoginApiTest, RoleReportSendsTheSixInfoKeysThatArePresent) {
  prepare = [this] {
    vale().setUserName(std::string("gina"));
    vale().setSubUserName(std::string("gina-2"));
  };
  const JsonValue fullInfo = apiObject({{"roleId", "r1"},
                                        {"roleName", "勇者"},
                                        {"roleLevel", 30},
                                        {"zoneId", "z9"},
                                        {"zoneName", "一区"},
                                        {"ext", "x"},
                                        {"other", "ignored"}});
  auto callWith = [](JsonValue info) {
    return [info](Events* out) {
      api::SetRoleInfoWithInfoDic(
          info, [out] { out->push_back({"success"}); }, messageFailure(out));
    };
  };
  runRows("User/setRole",
          {{"another status", FakeReply::scrambled(apiObject({{"code", 0}, {"msg", "x"}})), {{"failed", "信息错误"}}},
           {"undecodable", undecodable(), {{"failed", "信息错误"}}},
           {"closed", FakeReply::closed(), {{"failed", "服务器错误"}}},
           {"success", std::nullopt, {{"success"}}}},
          callWith(fullInfo));
  EXPECT_EQ(onlyRequest(), apiObject({{"z", "gina"},
                                      {"b", "g7"},
                                      {"c", "r1"},
                                      {"d", "勇者"},
                                      {"e", 30},
                                      {"f", "z9"},
                                      {"x", "一区"},
                                      {"h", "x"},
                                      {"i", "app9"},
                                      {"xh", "gina-2"}}));

  runRows("User/setRole", {{"partial info", std::nullopt, {{"success"}}}},
          callWith(apiObject({{"roleId", "r1"}, {"zoneId", "z9"}, {"zoneName", JsonValue()}})));
  EXPECT_EQ(onlyRequest(),
            apiObject({{"z", "gina"}, {"b", "g7"}, {"c", "r1"}, {"f", "z9"}, {"i", "app9"}, {"xh", "gina-2"}}));
}

TEST_F(LoginApiTest, OnlineTimeUploadSpeaksOnlyAtTheLimit) {
  prepare = [this] { vale().setUserName(std::string("hank")); };
  auto call = [](Events* out) {
    api::doUploadUserOlineTimeBlock([out](const std::string& message) { out->push_back({"block", message}); });
  };
  runRows("login/setTime",
          {{"limit",
            FakeReply::scrambled(apiObject({{"z", -2}, {"b", "今日游戏时间已用完"}})),
            {{"block", "今日游戏时间已用完"}}},
           {"limit as text", FakeReply::scrambled(apiObject({{"z", "-2"}})), {{"block", ""}}},
           {"success", std::nullopt, {}},
           {"zero", FakeReply::scrambled(apiObject({{"z", 0}, {"b", "x"}})), {}},
           {"undecodable", undecodable(), {}},
           {"closed", FakeReply::closed(), {}}},
          call);
  EXPECT_EQ(onlyRequest(), apiObject({{"n", "hank"}, {"g", "g7"}}));
}

TEST_F(LoginApiTest, PhoneCodeLoginReplacesTheTokenAndPasswordLoginLeavesIt) {
  vale().setLoginToken(std::string("tk-old"));
  accounts->addSmsCode(kLoginApiPhone, "6061");
  Events events;
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginSuccess(&events), codeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(vale().loginToken(), "tk-1");
  EXPECT_EQ(vale().iosWapBoxUrl, FakeAccountServer::kBoxUrl);

  // A successful reply without "tk" (or with one of another kind) removes the token.
  for (const JsonValue& tk : {JsonValue(), JsonValue::array()}) {
    vale().setLoginToken(std::string("tk-old"));
    JsonValue reply = apiObject({{"z", 1}, {"b", kLoginApiPhone}});
    if (!tk.isNull()) reply.set("tk", tk);
    fake->script("Login/telregister", FakeReply::scrambled(reply));
    events.clear();
    api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginSuccess(&events), codeFailure(&events));
    ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(vale().loginToken(), std::nullopt);
    EXPECT_EQ(vale().iosWapBoxUrl, std::nullopt);
  }

  // A failed phone login leaves the token alone.
  vale().setLoginToken(std::string("tk-keep"));
  fake->script("Login/telregister", FakeReply::scrambled(apiObject({{"z", 0}, {"tk", "tk-new"}})));
  events.clear();
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "6061", loginSuccess(&events), codeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(vale().loginToken(), "tk-keep");

  // The password login sets the box address and never the token, even when the reply carries one.
  accounts->addAccount("ivy", "pw");
  vale().iosWapBoxUrl.reset();
  fake->script("login/dologin",
               FakeReply::scrambled(apiObject({{"z", 1}, {"tk", "tk-other"}, {"url", "http://box/2"}})));
  events.clear();
  api::LonginWithUsername("ivy", "pw", loginSuccess(&events), codeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(vale().loginToken(), "tk-keep");
  EXPECT_EQ(vale().iosWapBoxUrl, "http://box/2");
}

TEST_F(LoginApiTest, SmsCodeThenPhoneLoginOnTheFake) {
  Events events;
  api::getSdkCodeWithNumber(
      kLoginApiPhone, "", "8",
      [&](const VXBaseResponse& m) {
        events.push_back({"sent", apiText(m.mesage)});
      },
      messageFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, "0000", loginSuccess(&events), codeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 2; }));
  api::doPhoneYzmLoginWithNumber(kLoginApiPhone, FakeAccountServer::kSmsCode, loginSuccess(&events),
                                 codeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(
      events,
      (Events{{"sent", "验证码已发送"}, {"failed", "验证码错误", "0"}, {"success", "1", "登录成功", kLoginApiPhone}}));
}

TEST_F(LoginApiTest, AnAbsentAdvertisingIdentifierLeavesItsKeyOut) {
  useSettings(loginApiSettings(fake->origin(), false));
  accounts->addAccount("jay", "pw");
  Events events;
  api::LonginWithUsername("jay", "pw", loginSuccess(&events), codeFailure(&events));
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(onlyRequest(),
            apiObject({{"z", "jay"}, {"b", "pw"}, {"c", "3"}, {"d", "g7"}, {"f", "ch3"}, {"x", "app9"}}));
}

TEST_F(LoginApiTest, EmptyBlocksAreNotCalled) {
  accounts->addAccount("kim", "pw");
  api::LonginWithUsername("kim", "pw", nullptr, nullptr);
  api::LonginWithUsername("kim", "wrong", nullptr, nullptr);
  api::GetNoticeWithSuccess(nullptr, nullptr);
  api::SetRoleInfoWithInfoDic(JsonValue(), nullptr, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return fake->requestCount() == 4; }));
  pumpFor(std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace vx::test
