// The user system over the recording channel SDK: results reach Lua handlers as
// JSON text, the scripts' calls reach the SDK, and tokens never reach the log.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/NotificationCenter.h"
#include "base/ScriptEngineManager.h"
#include "host/ChannelAccountSdk.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"
#include "support/RecordingDesktop.h"
#include "user/UserSystemBase.h"
#include "user/UserSystemImpl.h"
#include "user/UserSystemManager.h"
#include "user/UserSystemSettings.h"

namespace gx::test {

namespace {

class UserSystemTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    tolvik::setChannelAccountSdk(&sdk);
    tolvik::UserSystemSettings settings;
    settings.productKey = "12345678";
    settings.productCode = std::string(32, '7');
    settings.phpInterface = "aggregator";
    tolvik::setUserSystemSettings(settings);
    desktop = std::make_unique<RecordingDesktop>();
    tolvik::UserSystemImpl::registerClass();
    manager = UserSystemManager::getInstance();
    plugin = UserSystemManager::getPlugin();
    ASSERT_NE(plugin, nullptr);
  }

  void TearDown() override {
    UserSystemManager::destroyInstance();
    tolvik::registerUserSystemClass("UserSystemImpl", nullptr);
    tolvik::setChannelAccountSdk(nullptr);
    tolvik::setUserSystemSettings(tolvik::UserSystemSettings());
    desktop.reset();
    __NotificationCenter::destroyInstance();
    GameFixture::TearDown();
  }

  // A handler that appends "<name>:<text>|" to the global `got`.
  int recorder(const char* name) {
    const std::string chunk =
        std::string("return function(t) got = (got or '') .. '") + name + ":' .. tostring(t) .. '|' end";
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0);
    const int id = toluafix_store_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return id;
  }

  std::string got() {
    lua_getglobal(L, "got");
    std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pushnil(L);
    lua_setglobal(L, "got");
    lua_settop(L, 0);
    return value;
  }

  std::vector<std::string> alertTexts() { return desktop->alertMessages(); }

  tolvik::RecordingChannelAccountSdk sdk;
  std::unique_ptr<RecordingDesktop> desktop;
  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
  UserSystemManager* manager = nullptr;
  tolvik::UserSystemBase* plugin = nullptr;
};

TEST_F(UserSystemTest, ASuccessfulLoginPostsTheLoginTextOnceAndNoTokenIsLogged) {
  plugin->didFinishLaunching();
  EXPECT_EQ(sdk.calls, std::vector<std::string>{"init 8/32"});
  manager->setLoginHandler(recorder("login"));

  ::testing::internal::CaptureStdout();
  sdk.deliverLogin(-1, {{"user_token", "SECRETTOKEN1"}});
  sdk.userId = "42";
  sdk.deliverLogin(0, {{"user_token", "SECRETTOKEN1"}});
  plugin->extraAPI(103, "{\"token\": \"SECRETTOKEN1\", \"tokenKey\": \"SECRETTOKEN1\"}");
  plugin->openURL("https://example.test/cb?a=1&token=SECRETTOKEN1&b=2", "app");
  // A key no mask knows: the URL is logged only to its host, whatever it carries.
  plugin->openURL("velmar://user:SECRETTOKEN1@example.test:81/SECRETTOKEN1?sid=SECRETTOKEN1#SECRETTOKEN1", "app");
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("SECRETTOKEN1"), std::string::npos) << log;
  EXPECT_NE(log.find("ace>>>登录成功通知"), std::string::npos);
  EXPECT_NE(log.find("ace>>>url https://example.test\n"), std::string::npos) << log;
  EXPECT_NE(log.find("ace>>>url velmar://example.test\n"), std::string::npos) << log;
  EXPECT_TRUE(manager->isLogined());

  const std::string text = got();
  ASSERT_EQ(text.rfind("login:", 0), 0u) << text;
  ASSERT_EQ(text.find("login:", 1), std::string::npos) << "one post only: " << text;
  rapidjson::Document doc;
  doc.Parse(text.substr(6, text.size() - 7).c_str());
  ASSERT_TRUE(doc.IsObject()) << text;
  std::vector<std::string> keys;
  for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) keys.push_back(it->name.GetString());
  EXPECT_EQ(keys, (std::vector<std::string>{"us_type", "tokenKey", "phpInterface", "phpReqParams", "phpRetKeyMap"}));
  EXPECT_STREQ(doc["us_type"].GetString(), "common");
  EXPECT_STREQ(doc["tokenKey"].GetString(), "SECRETTOKEN1");
  EXPECT_STREQ(doc["phpInterface"].GetString(), "aggregator");
  EXPECT_STREQ(doc["phpReqParams"]["channelID"].GetString(), "");
  EXPECT_STREQ(doc["phpReqParams"]["uid"].GetString(), "42");
  EXPECT_STREQ(doc["phpRetKeyMap"]["username"].GetString(), "user_id");
  EXPECT_NE(text.find("\n"), std::string::npos) << "pretty-printed";

  // Without a token the result is not passed on.
  sdk.deliverLogin(0, {});
  EXPECT_EQ(got(), "");
}

// URLs reach the stand-in SDK for as long as the game runs: it keeps the latest only.
TEST_F(UserSystemTest, TheStandInSdkKeepsOnlyTheLatestUrls) {
  for (int i = 0; i < 100; ++i) plugin->openURL("tolvik://open/" + std::to_string(i), "app");
  ASSERT_EQ(sdk.calls.size(), tolvik::RecordingChannelAccountSdk::kKept);
  EXPECT_EQ(sdk.calls.front(), "openURL tolvik://open/" + std::to_string(100 - sdk.calls.size()) + " app");
  EXPECT_EQ(sdk.calls.back(), "openURL tolvik://open/99 app");
}

TEST_F(UserSystemTest, PurchaseResultCodesBecomeResultTexts) {
  plugin->didFinishLaunching();
  manager->setPurchaseHandler(recorder("pay"));
  const struct {
    int code;
    int result;  // 0: nothing posted
  } cases[] = {{0, 1}, {-400, -1}, {-401, -2}, {5, 0}};
  for (const auto& c : cases) {
    sdk.deliverRecharge(c.code, {{"orderId", "o1"}, {"cpOrderId", "c1"}});
    const std::string text = got();
    if (c.result == 0) {
      EXPECT_EQ(text, "") << c.code;
      continue;
    }
    rapidjson::Document doc;
    ASSERT_EQ(text.rfind("pay:", 0), 0u) << text;
    doc.Parse(text.substr(4, text.size() - 5).c_str());
    ASSERT_TRUE(doc.IsObject()) << text;
    EXPECT_EQ(doc["result"].GetInt(), c.result) << c.code;
  }
}

TEST_F(UserSystemTest, ScriptOrdersReachTheSdkAndBadTextIsNil) {
  manager->purchase(recorder("p1"),
                    R"({"productId":"g1","productCount":"3","payMoney":6.5,"roleName":"r","notifyUrl":"https://n"})");
  ASSERT_EQ(sdk.orders.size(), 1u);
  EXPECT_EQ(sdk.orders[0].goodsId, "g1");
  EXPECT_EQ(sdk.orders[0].count, 3);
  EXPECT_FLOAT_EQ(sdk.orders[0].amount, 6.5f);
  EXPECT_EQ(sdk.orders[0].notifyUrl, "https://n");
  EXPECT_EQ(sdk.roles[0].roleName, "r");
  EXPECT_EQ(sdk.roles[0].partyName, "noparty");
  EXPECT_EQ(sdk.roles[0].balance, "0");

  // Text that is not JSON still reaches the SDK as an empty order; the old handler is released.
  const int first = recorder("p2");
  manager->purchase(first, "not json");
  EXPECT_EQ(sdk.orders.size(), 2u);
  EXPECT_EQ(sdk.orders[1].goodsId, "");
  manager->setPurchaseHandler(recorder("p3"));
  toluafix_push_function(L, first);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, 0);

  // Counts past the int range are held at its ends; one that is no number is 0.
  const struct {
    const char* count;
    int expected;
  } counts[] = {{"1e12", INT_MAX}, {"-1e12", INT_MIN}, {"\"nan\"", 0}, {"\"2.9\"", 2}};
  for (const auto& c : counts) {
    sdk.orders.clear();
    manager->purchase(std::string(R"({"productId":"g2","productCount":)") + c.count + "}");
    ASSERT_EQ(sdk.orders.size(), 1u) << c.count;
    EXPECT_EQ(sdk.orders[0].count, c.expected) << c.count;
  }
}

TEST_F(UserSystemTest, ExtraApiFlagsAndBadText) {
  const char* role = R"({"roleName":"hero","remainGold":"7","guildName":"g","roleCreateTime":"99"})";
  const struct {
    int flag;
    const char* text;
    std::vector<std::string> calls;
    std::vector<std::string> alerts;
    bool logined;
  } cases[] = {
      {100, role, {"updateRole created"}, {}, false},
      {101, role, {"updateRole"}, {}, false},
      {102, role, {"updateRole"}, {}, false},
      {7, role, {}, {}, false},
      {312, R"({"event":"e1"})", {}, {}, false},
      {101, "not json", {}, {"extraAPI param msg error2!"}, false},
      {101, nullptr, {}, {"extraAPI param msg error1!"}, false},
      {103, role, {}, {}, true},
  };
  for (const auto& c : cases) {
    sdk.calls.clear();
    sdk.roles.clear();
    desktop->alerts.clear();
    plugin->extraAPI(c.flag, c.text);
    EXPECT_EQ(sdk.calls, c.calls) << c.flag;
    EXPECT_EQ(alertTexts(), c.alerts) << c.flag;
    EXPECT_EQ(manager->isLogined(), c.logined) << c.flag;
    if (!c.calls.empty()) {
      EXPECT_EQ(sdk.roles[0].roleName, "hero");
      EXPECT_EQ(sdk.roles[0].balance, "7");
      EXPECT_EQ(sdk.roles[0].partyName, "g");
      EXPECT_EQ(sdk.roles[0].fightPower, "0");
    }
  }
}

TEST_F(UserSystemTest, InitLoginAndLogoutFlow) {
  EXPECT_EQ(manager->getAppID(), "0");
  EXPECT_EQ(manager->getAppKey(), "");
  manager->setInitHandler(recorder("init"));
  manager->setLogoutHandler(recorder("out"));

  // Before a successful init the alert shows and the SDK is asked anyway.
  manager->login();
  EXPECT_EQ(alertTexts(), std::vector<std::string>{"sdk not inited！"});
  EXPECT_EQ(sdk.calls, std::vector<std::string>{"login"});

  plugin->didFinishLaunching();
  sdk.deliverInit(3);
  EXPECT_EQ(got(), "");
  EXPECT_FALSE(manager->isInited());
  EXPECT_EQ(alertTexts().back(), "初始化失败，请检查手机网络，并重启游戏");
  sdk.deliverInit(0);
  EXPECT_EQ(got(), "init:nil|");
  EXPECT_TRUE(manager->isInited());

  desktop->alerts.clear();
  manager->logout();
  EXPECT_TRUE(alertTexts().empty());
  plugin->extraAPI(103, "{}");
  sdk.deliverLogout(1);
  EXPECT_EQ(got(), "");
  EXPECT_TRUE(manager->isLogined());
  sdk.deliverLogout(0);
  EXPECT_EQ(got(), "out:nil|");
  EXPECT_FALSE(manager->isLogined());

  // Links follow the application's http(s)/mailto rule.
  manager->openURL("https://example.test/a");
  manager->openURL("file:///etc/passwd");
  manager->update("mailto:x@example.test");
  EXPECT_EQ(desktop->urls,
            (std::vector<std::string>{"https://example.test/a", "mailto:x@example.test"}));
}

TEST_F(UserSystemTest, WithoutHandlersOrPluginNothingHappens) {
  plugin->didFinishLaunching();
  sdk.deliverInit(0);
  sdk.deliverRecharge(0, {});
  __NotificationCenter::getInstance()->postNotification("US_EXTRA_API_CALLBACK");
  EXPECT_EQ(got(), "");

  UserSystemManager::destroyInstance();
  tolvik::registerUserSystemClass("UserSystemImpl", nullptr);
  sdk.calls.clear();
  UserSystemManager* bare = UserSystemManager::getInstance();
  EXPECT_EQ(UserSystemManager::getPlugin(), nullptr);
  EXPECT_FALSE(bare->isInited());
  EXPECT_EQ(bare->getAppID(), "");
  bare->login();
  bare->purchase("{}");
  EXPECT_TRUE(sdk.calls.empty());
}

TEST(UserSystemLogMask, TokenValuesAreHidden) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {R"({"user_token":"abc","x":1})", R"({"user_token":"***","x":1})"},
      {"{error = 0; token = abc; uid = 7; }", "{error = 0; token = ***; uid = 7; }"},
      {"https://h/p?token=abc&tokenKey=def", "https://h/p?token=***&tokenKey=***"},
      {R"({"tokens":"keep","mytoken":"keep"})", R"({"tokens":"keep","mytoken":"keep"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(tolvik::maskTokens(c.in), c.out) << c.in;
}

}  // namespace

}  // namespace gx::test
