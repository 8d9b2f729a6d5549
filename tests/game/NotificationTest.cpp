// Local notifications over the recording scheduler, at an injected moment:
// Tuesday 2026-01-06 19:00 in a zone one hour east of UTC, weeks starting on
// Sunday (so the locale's weekday number is 3).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/ScriptEngineManager.h"
#include "host/LocalNotificationHost.h"
#include "notify/KXPushNotificationCenter.h"
#include "notify/KXPushNotificationCenterIOS.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"

namespace gx::test {

namespace {

// Local midnight comes one hour before UTC midnight in a zone at UTC+1, hence the 3600 subtracted
// from the UTC value. Adding hours to this constant gives local times of day.
const int64_t kTuesdayMidnightLocal = 1767657600 - 3600;  // 2026-01-06 00:00 at UTC+1
const int64_t kNotifyHour = 3600;
const int64_t kNotifyDay = 86400;

class NotificationTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    host().setUtcOffset(3600);
    host().setFirstWeekday(0);
    setNow(kTuesdayMidnightLocal + 19 * kNotifyHour);
    ios = KXPushNotificationCenter_iOS::getInstance();
  }

  // Both singletons and the host outlive a single test, so requests, listeners and host settings
  // are cleared here before the base fixture goes down.
  void TearDown() override {
    KXPushNotificationCenter::destroyInstance();
    KXPushNotificationCenter_iOS::destroyInstance();
    host().reset();
    GameFixture::TearDown();
  }

  static tolvik::LocalNotificationHost& host() { return tolvik::LocalNotificationHost::instance(); }
  // The clock lambda captures this and reads the member at each call, so it must not be called
  // once the fixture is gone.
  void setNow(int64_t at) {
    now = at;
    host().setClock([this] { return now; });
  }

  // Keeps the order in which the center holds its requests and does not sort, so comparisons also
  // check that order.
  std::vector<int64_t> pendingDates() {
    std::vector<int64_t> dates;
    for (const auto& request : ios->notifications()) dates.push_back(request.fireDate);
    return dates;
  }

  int64_t now = 0;
  // Points at the current singleton. A test that calls destroyInstance must fetch it again, or
  // this pointer dangles.
  KXPushNotificationCenter_iOS* ios = nullptr;
};

TEST_F(NotificationTest, TheNextOccurrenceOfEachWeekday) {
  const int64_t todayAt20 = kTuesdayMidnightLocal + 20 * kNotifyHour;
  // The now column is an hour of Tuesday, not a timestamp. Weekday digits count from Sunday as 0,
  // so "2" is today, "0" is five days ahead and "6" four. The "1,3,5" case expects Monday first at
  // +6 days, although Wednesday at +1 fires earlier: dates follow the order of the list.
  const struct {
    int64_t now;
    const char* weekDays;
    std::vector<int64_t> dates;
  } cases[] = {
      {19, "2", {todayAt20}},
      {21, "2", {todayAt20 + 7 * kNotifyDay}},
      {20, "2", {todayAt20 + 7 * kNotifyDay}},  // exactly now moves to next week
      {19, "0", {todayAt20 + 5 * kNotifyDay}},
      {19, "6", {todayAt20 + 4 * kNotifyDay}},
      {19, "1,3,5", {todayAt20 + 6 * kNotifyDay, todayAt20 + 1 * kNotifyDay, todayAt20 + 3 * kNotifyDay}},
  };
  for (const auto& c : cases) {
    // A new center for each case keeps the requests of the previous one out of the comparison.
    KXPushNotificationCenter_iOS::destroyInstance();
    ios = KXPushNotificationCenter_iOS::getInstance();
    setNow(kTuesdayMidnightLocal + c.now * kNotifyHour);
    ios->addLocalNotificationAtNextTime("20:00:00", "b", c.weekDays);
    EXPECT_EQ(pendingDates(), c.dates) << c.now << " " << c.weekDays;
  }
  KXPushNotificationCenter_iOS::destroyInstance();
  ios = KXPushNotificationCenter_iOS::getInstance();
  // An empty weekday list stands for the whole week and gives seven requests.
  ios->addLocalNotificationAtNextTime("20:00:00", "b", "");
  EXPECT_EQ(ios->notifications().size(), 7u);
  ios->addLocalNotificationAtNextTime("25:00", "b", "1");
  ios->addLocalNotificationAtNextTime(nullptr, "b", "1");
  EXPECT_EQ(ios->notifications().size(), 7u) << "a time that is not HH:mm:ss adds nothing";
  EXPECT_TRUE(host().scheduled.empty()) << "nothing reaches the system before active";
}

TEST_F(NotificationTest, QuietWindowsMoveFireDatesAndBadgesFollowFireOrder) {
  // Seven hours from 01:00 make a window that ends at 08:00. Both ends belong to it, so the checks
  // below probe one second outside each end.
  ios->setInvalidNotificationTimeInterval("01:00:00", 7);
  const int64_t tomorrow = kTuesdayMidnightLocal + kNotifyDay;
  const struct {
    int64_t at;
    bool valid;
  } checks[] = {{tomorrow + kNotifyHour - 1, true},
                {tomorrow + kNotifyHour, false},
                {tomorrow + 8 * kNotifyHour, false},
                {tomorrow + 8 * kNotifyHour + 1, true}};
  for (const auto& c : checks)
    EXPECT_EQ(ios->isValidTime(c.at), c.valid) << KXPushNotificationCenter_iOS::timeText(c.at);

  // Added out of fire order on purpose: noon, night, then soon. Badges must still come out as 1
  // for soon, 2 for night and 3 for noon.
  ios->addLocalNotificationAtTime(tomorrow + 12 * kNotifyHour, "noon");
  ios->addLocalNotificationAtTime(tomorrow + 3 * kNotifyHour, "night");
  // The sound applies only to requests added afterwards, so just "soon" gets bell.caf while the
  // two earlier ones keep the default.
  ios->setNotificationSoundName("bell");
  ios->addLocalNotificationSinceTime(3600, "soon");
  // Hands the pending requests to the host and empties the center's own list.
  ios->active();
  EXPECT_TRUE(ios->notifications().empty());
  ASSERT_EQ(host().scheduled.size(), 3u);
  const struct {
    const char* body;
    int64_t date;
    int badge;
    const char* sound;
  } expected[] = {{"soon", now + 3600, 1, "bell.caf"},
                  {"night", tomorrow + 8 * kNotifyHour, 2, "default"},
                  {"noon", tomorrow + 12 * kNotifyHour, 3, "default"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(host().scheduled[i].body, expected[i].body);
    EXPECT_EQ(host().scheduled[i].fireDate, expected[i].date) << expected[i].body;
    EXPECT_EQ(host().scheduled[i].badge, expected[i].badge);
    EXPECT_EQ(host().scheduled[i].sound, expected[i].sound);
  }

  // A window past midnight ends before it starts as a time of day: it blocks nothing.
  KXPushNotificationCenter_iOS::destroyInstance();
  ios = KXPushNotificationCenter_iOS::getInstance();
  // Eight hours from 22:00 end at 06:00, so 23:00 and 02:00 both stay valid.
  ios->setInvalidNotificationTimeInterval("22:00:00", 8);
  EXPECT_TRUE(ios->isValidTime(tomorrow + 23 * kNotifyHour));
  EXPECT_TRUE(ios->isValidTime(tomorrow + 2 * kNotifyHour));
}

TEST_F(NotificationTest, LifeCycleEventsReachTheScriptAndCancelScheduledOnes) {
  LuaEngine* engine = LuaEngine::getInstance();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  lua_State* L = engine->getLuaStack()->luaState();
  // Builds a Lua function that appends its name and the flag to the global got, stores it under a
  // reference id and clears the stack. The id is what the center registers.
  auto handler = [L](const char* name) {
    const std::string chunk =
        std::string("return function(t) got = (got or '') .. '") + name + ":' .. tostring(t.flag) .. '|' end";
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0);
    const int id = toluafix_store_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return id;
  };
  KXPushNotificationCenter* center = KXPushNotificationCenter::getInstance();
  const int first = handler("a");
  center->registerNotificationHandle(first);
  center->registerNotificationHandle(handler("b"));
  // Pushing by id yields nil once the reference has been removed, which shows that registering the
  // second handler released the first.
  toluafix_push_function(L, first);
  EXPECT_TRUE(lua_isnil(L, -1)) << "a replaced handler is forgotten";
  lua_settop(L, 0);

  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->dispatchCustomEvent("US_APP_WILL_RESIGN_ACTIVE");
  lua_getglobal(L, "got");
  EXPECT_STREQ(lua_tostring(L, -1), "b:true|");
  lua_settop(L, 0);

  // "x" is handed to the host by active(), while "later" is added after that call and stays
  // pending. Becoming active must clear the first and the badge, but not the second.
  center->addLocalNotificationSinceTime(60, "x");
  center->active();
  host().setBadge(3);
  center->addLocalNotificationSinceTime(120, "later");
  dispatcher->dispatchCustomEvent("US_APP_DID_BECOME_ACTIVE");
  EXPECT_TRUE(host().scheduled.empty());
  EXPECT_EQ(host().badge, 0);
  EXPECT_EQ(ios->notifications().size(), 1u) << "pending requests stay";

  // Once the center is gone its listeners are too.
  KXPushNotificationCenter::destroyInstance();
  dispatcher->dispatchCustomEvent("US_APP_WILL_RESIGN_ACTIVE");
  // got is not reset between checks, so the unchanged text shows that neither the become-active
  // event nor this last resign event added to it.
  lua_getglobal(L, "got");
  EXPECT_STREQ(lua_tostring(L, -1), "b:true|");
  lua_settop(L, 0);
}

}  // namespace

}  // namespace gx::test
