// Local notifications handed to the user's service manager, on the test's private
// session bus: python3-dbusmock's systemd template (on the session bus, where a
// user's manager answers) and its notification daemon, a manager that never
// answers, and none at all. Also the files the handed notifications wait in.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "host/HandOverWriter.h"
#include "host/LocalNotificationHost.h"
#include "host/NotificationHandOver.h"
#include "host/UserTimers.h"
#include "notify/KXPushNotificationCenterIOS.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "platform/host/ToolkitLoop.h"
#include "support/BusFake.h"
#include "support/EnvironmentMissing.h"
#include "support/PlantedFiles.h"
#include "support/SceneDoubles.h"
#include "support/StdoutLog.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

using tolvik::desktop::HandedNotification;
using tolvik::desktop::Taken;

const char kProgram[] = "/opt/tolvik/tolvik";

bool pumpUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    gx::host::pumpToolkit();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

size_t occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

size_t filesIn(const std::string& folder) {
  std::error_code error;
  size_t count = 0;
  for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
       it.increment(error)) {
    ++count;
  }
  return count;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fakes of one suite, started for it and stopped after it.
struct SuiteFakes {
  TempDir folder;
  BusFake manager;
  BusFake daemon;
  std::string why;
  bool up = false;
};

class HandOverFixture : public ::testing::Test {
 protected:
  static void startFakes(const std::function<bool(SuiteFakes&)>& start) {
    fakes_ = new SuiteFakes();
    fakes_->up = start(*fakes_);
  }
  static bool startDaemon(SuiteFakes& fakes) {
    return fakes.daemon.startTemplate("notification_daemon", "org.freedesktop.Notifications", "",
                                      fakes.folder.path() + "daemon.log", &fakes.why);
  }
  static void TearDownTestSuite() {
    delete fakes_;
    fakes_ = nullptr;
  }

  void SetUp() override {
    if (!fakes_->up) return environmentMissing(fakes_->why);
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle(root.path(), "org.tolvik.test");
    root.write("Info.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleName</key><string>Tolvik</string>"
               "<key>CFBundleIdentifier</key><string>org.tolvik.test</string></dict></plist>");
    host().reset();
    host().setClock([this] { return now; });
    host().setHandOverFolder(root.path() + "notifications/");
    host().setProgram(kProgram);
    ios = KXPushNotificationCenter_iOS::getInstance();
    // What the tests before sent (the stops of their reset among them) is
    // counted before this one starts.
    for (const BusFake* fake : {&fakes_->manager, &fakes_->daemon}) {
      ASSERT_TRUE(!fake->running() || fake->caughtUp()) << "a fake service did not answer";
    }
    startsBefore = fakes_->manager.calls("StartTransientUnit").size();
    stopsBefore = fakes_->manager.calls("StopUnit").size();
    notifiesBefore = fakes_->daemon.calls("Notify").size();
  }
  void TearDown() override {
    KXPushNotificationCenter_iOS::destroyInstance();
    host().reset();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
  }

  static tolvik::LocalNotificationHost& host() { return tolvik::LocalNotificationHost::instance(); }
  static std::vector<std::string> since(const BusFake& fake, const char* method, size_t before) {
    std::vector<std::string> all = fake.calls(method);
    return std::vector<std::string>(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
  }
  std::vector<std::string> starts() const { return since(fakes_->manager, "StartTransientUnit", startsBefore); }
  std::vector<std::string> stops() const { return since(fakes_->manager, "StopUnit", stopsBefore); }
  std::vector<std::string> notifies() const { return since(fakes_->daemon, "Notify", notifiesBefore); }
  std::string file(const std::string& unit) const { return host().handOverFolder() + unit + ".notification"; }
  // The units of the requests handed over, in the order they wait.
  std::vector<std::string> handedUnits() const {
    std::vector<std::string> units;
    for (const auto& request : host().scheduled) {
      if (!request.unit.empty()) units.push_back(request.unit);
    }
    return units;
  }
  void settle() {
    ASSERT_TRUE(pumpUntil([] { return host().pendingWithSystem() == 0 && host().unansweredOnDesktop() == 0; }))
        << "still on their way: " << host().pendingWithSystem() << " to the service manager, "
        << host().unansweredOnDesktop() << " to the desktop";
  }

  static SuiteFakes* fakes_;

  testing::DirectorScope director;
  TempDir root;
  KXPushNotificationCenter_iOS* ios = nullptr;
  int64_t now = 1767700000;  // 2026-01-06 11:46:40 UTC
  size_t startsBefore = 0;
  size_t stopsBefore = 0;
  size_t notifiesBefore = 0;
};
SuiteFakes* HandOverFixture::fakes_ = nullptr;

// The user's manager as dbusmock fakes it, and the desktop's notification daemon.
class NotificationHandOverTest : public HandOverFixture {
 protected:
  static void SetUpTestSuite() {
    startFakes([](SuiteFakes& fakes) {
      return fakes.manager.startTemplate("systemd", "org.freedesktop.systemd1", "", fakes.folder.path() + "manager.log",
                                         &fakes.why) &&
             startDaemon(fakes);
    });
  }

  static GDBusConnection* bus() { return g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr); }
  // The manager loads a unit it started: the fake learns of it, so stopping it answers.
  static void loaded(const std::string& unit) {
    GDBusConnection* connection = bus();
    GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                                  "org.freedesktop.DBus.Mock", "AddMockUnit",
                                                  g_variant_new("(s)", unit.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                  5000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
    g_object_unref(connection);
  }
  // "active" or "inactive", as the fake keeps the unit's state.
  static std::string activeState(const std::string& unit) {
    std::string path = "/org/freedesktop/systemd1/unit/" + unit;
    for (size_t i = path.rfind('/') + 1; i < path.size(); ++i) {
      if (path[i] == '.' || path[i] == '-') path[i] = '_';
    }
    GDBusConnection* connection = bus();
    GVariant* reply = g_dbus_connection_call_sync(
        connection, "org.freedesktop.systemd1", path.c_str(), "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.systemd1.Unit", "ActiveState"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    g_object_unref(connection);
    if (!reply) return "";
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    std::string state = g_variant_get_string(value, nullptr);
    g_variant_unref(value);
    g_variant_unref(reply);
    return state;
  }
  // Hands over what waits and lets the manager load each timer.
  void handOver() {
    host().handOverToSystem();
    settle();
    for (const std::string& unit : handedUnits()) loaded(unit + ".timer");
  }
};

TEST_F(NotificationHandOverTest, WaitingRequestsBecomeTimersAtTheirTimesAndTheirTextStaysInTheirFiles) {
  const std::string script = "回来领奖励 $HOME %h\"; rm -rf ~ `id`\n[Notification]\nBody=evil";
  ios->addLocalNotificationSinceTime(7200, "later");
  ios->addLocalNotificationSinceTime(3600, script.c_str());
  ios->addLocalNotificationSinceTime(0, "due now");
  ios->active();

  host().handOverToSystem();
  // How many go in this first slice depends on the frame's budget, which work
  // just before may have used: what counts is that none was waited for.
  EXPECT_GT(host().pendingWithSystem(), 0u) << "asked without waiting for the answers";
  settle();
  const std::vector<std::string> calls = starts();
  ASSERT_EQ(calls.size(), 2u) << "the one due now is the game's";
  const std::vector<std::string> units = handedUnits();
  ASSERT_EQ(units.size(), 2u);
  const std::regex name("tolvik-notification-org\\.tolvik\\.test-[0-9a-f]{16}");
  const struct {
    int64_t fireDate;
    std::string body;
  } expected[] = {{now + 3600, script}, {now + 7200, "later"}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::string& call = calls[i];
    EXPECT_TRUE(std::regex_match(units[i], name)) << units[i];
    EXPECT_EQ(call.rfind("StartTransientUnit \"" + units[i] + ".timer\" \"fail\" ", 0), 0u) << call;
    EXPECT_NE(call.find("dbus.String('OnCalendar'), dbus.String('" + tolvik::desktop::calendarTime(expected[i].fireDate) +
                        "')"),
              std::string::npos)
        << call;
    EXPECT_NE(call.find("dbus.String('" + units[i] + ".service')"), std::string::npos) << call;
    EXPECT_NE(call.find("dbus.String('" + std::string(kProgram) + "'), dbus.Array([dbus.String('" + kProgram +
                        "'), dbus.String('--show-notification'), dbus.String('" + file(units[i]) + "')]"),
              std::string::npos)
        << call;
    EXPECT_NE(call.find("dbus.String('no-env-expand')"), std::string::npos) << call;
    // The script's text reaches neither a unit name nor the command line.
    EXPECT_EQ(call.find("rm -rf"), std::string::npos) << call;
    EXPECT_EQ(call.find("$HOME"), std::string::npos) << call;
    struct stat info {};
    ASSERT_EQ(::stat(file(units[i]).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(tolvik::desktop::calendarTime(now + 3600), "2026-01-06 12:46:40 UTC");

  // Each is handed once.
  host().handOverToSystem();
  settle();
  EXPECT_EQ(starts().size(), 2u);

  // The file holds the text exactly, and only as a notification's body.
  HandedNotification read;
  ASSERT_EQ(tolvik::desktop::takeHandedNotification(file(units[0]), &read), Taken::kNotification);
  EXPECT_EQ(read.body, script);
  EXPECT_EQ(read.summary, "Tolvik");
  EXPECT_EQ(read.badge, 2);
}

TEST_F(NotificationHandOverTest, AtItsTimeTheGameOrTheTimerShowsItOnce) {
  ios->addLocalNotificationSinceTime(60, "first");
  ios->addLocalNotificationSinceTime(120, "second");
  ios->active();
  handOver();
  const std::vector<std::string> units = handedUnits();
  ASSERT_EQ(units.size(), 2u);

  // The second's timer fires while the game is away: its run shows it.
  const StdoutLog stdoutLog;
  EXPECT_EQ(tolvik::desktop::showHandedNotification(file(units[1]), host().handOverFolder()), 0);
  ASSERT_TRUE(pumpUntil([&] { return notifies().size() == 1; }));
  EXPECT_NE(notifies()[0].find("\"Tolvik\" \"second\""), std::string::npos) << notifies()[0];

  // The game, running at the first's time, shows it and stops its timer; the
  // timer's run, should it come, finds nothing to show.
  // Stopping a timer is idempotent: the game may also stop the second's, whose
  // claimed file it may not have seen go yet; what counts is that the first's stops.
  const std::string firstStop = "StopUnit \"" + units[0] + ".timer\" \"replace\"";
  now += 60;
  host().showDue();
  ASSERT_TRUE(pumpUntil([&] {
    return notifies().size() == 2 && std::find(stops().begin(), stops().end(), firstStop) != stops().end();
  }));
  EXPECT_NE(notifies()[1].find("\"first\""), std::string::npos);
  EXPECT_EQ(activeState(units[0] + ".timer"), "inactive");
  EXPECT_EQ(tolvik::desktop::showHandedNotification(file(units[0]), host().handOverFolder()), 0);

  now += 60;
  host().showDue();
  settle();
  const std::string log = stdoutLog.text();
  EXPECT_EQ(notifies().size(), 2u) << "each shows once";
  EXPECT_TRUE(host().scheduled.empty());
  EXPECT_EQ(occurrences(log, "showed"), 1u) << log;
}

TEST_F(NotificationHandOverTest, RemovingAllAndTheNextStartStopTheTimers) {
  ios->addLocalNotificationSinceTime(600, "one");
  ios->addLocalNotificationSinceTime(900, "two");
  ios->active();
  handOver();
  const std::vector<std::string> units = handedUnits();
  ASSERT_EQ(units.size(), 2u);
  for (const std::string& unit : units) EXPECT_EQ(activeState(unit + ".timer"), "inactive");

  // The game comes back: the timers stop and their files go.
  ios->removeAllNotification();
  settle();
  ASSERT_EQ(stops().size(), 2u);
  for (const std::string& unit : units) {
    EXPECT_NE(std::find(stops().begin(), stops().end(), "StopUnit \"" + unit + ".timer\" \"replace\""), stops().end());
    EXPECT_NE(::access(file(unit).c_str(), F_OK), 0);
  }

  // What an earlier run left: two of this game's, and files that are not.
  const std::string left1 = "tolvik-notification-org.tolvik.test-0123456789abcdef";
  const std::string left2 = "tolvik-notification-org.tolvik.test-fedcba9876543210";
  for (const std::string& unit : {left1, left2}) {
    ASSERT_TRUE(tolvik::desktop::writeHandedNotification(file(unit), {"Tolvik", "left", "", 1}));
    loaded(unit + ".timer");
  }
  const std::vector<std::string> others = {"tolvik-notification-org.other-0123456789abcdef.notification",
                                           "tolvik-notification-org.tolvik.test-zz.notification",
                                           "tolvik-notification-org.tolvik.test-0123456789abcdef.txt", "notes.txt"};
  for (const std::string& other : others) root.write("notifications/" + other, "x");
  host().takeBackFromSystem();
  settle();
  ASSERT_EQ(stops().size(), 4u) << ::testing::PrintToString(stops());
  for (const std::string& unit : {left1, left2}) {
    EXPECT_EQ(activeState(unit + ".timer"), "inactive");
    EXPECT_NE(::access(file(unit).c_str(), F_OK), 0);
  }
  for (const std::string& other : others) EXPECT_EQ(::access((host().handOverFolder() + other).c_str(), F_OK), 0);
}

TEST_F(NotificationHandOverTest, TheEndOfTheGameShowsWhatIsDueAndHandsTheRestOverBeforeItReturns) {
  ios->addLocalNotificationSinceTime(0, "due");
  ios->addLocalNotificationSinceTime(86400, "tomorrow");
  ios->active();
  host().handOverAtExit();
  // Nothing more is pumped: the calls were answered before it returned.
  EXPECT_EQ(host().pendingWithSystem(), 0u);
  EXPECT_EQ(starts().size(), 1u);
  EXPECT_NE(starts()[0].find(tolvik::desktop::calendarTime(now + 86400)), std::string::npos);
  EXPECT_EQ(notifies().size(), 1u);
  EXPECT_EQ(handedUnits().size(), 1u);
}

// Ten thousand requests handed over as the game goes to the background: the
// call returns at once and no frame after it holds the main thread, while the
// files are written elsewhere and the manager is asked a slice at a time.
TEST_F(NotificationHandOverTest, TenThousandRequestsNeverHoldAFrame) {
  constexpr int kRequests = 10000;
  for (int i = 0; i < kRequests; ++i) {
    tolvik::LocalNotificationRequest request;
    request.fireDate = now + 3600 + i;
    request.body = "request " + std::to_string(i);
    request.sound = tolvik::kDefaultNotificationSound;
    host().schedule(request);
  }
  double longest = 0;
  const auto frame = [&longest](const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  };
  frame([] { host().handOverToSystem(); });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  while (host().pendingWithSystem() > 0 && std::chrono::steady_clock::now() < end) {
    frame([] { gx::host::pumpToolkit(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("hand-over of %d requests: longest frame %.1f ms\n", kRequests, longest * 1000);
  ASSERT_EQ(host().pendingWithSystem(), 0u);
  EXPECT_EQ(handedUnits().size(), size_t(kRequests));
  EXPECT_EQ(starts().size(), size_t(kRequests));
  EXPECT_EQ(filesIn(host().handOverFolder()), size_t(kRequests));
  // Generous for a sanitised build on a fully loaded machine (0.27 s seen with
  // every core busy); every write of the files on the main thread took a
  // hundred seconds, a hundred of them a second.
  EXPECT_LT(longest, 1.0);
}

TEST_F(NotificationHandOverTest, ALongBundleIdentifierGivesABoundedNameOfItsOwn) {
  const auto prefixFor = [this](const std::string& bundle) {
    root.write("Info.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                             "<key>CFBundleIdentifier</key><string>" + bundle + "</string></dict></plist>");
    FileUtils::destroyInstance();
    return host().unitPrefix();
  };
  const std::string a = prefixFor("com." + std::string(300, 'a') + ".one");
  const std::string b = prefixFor("com." + std::string(300, 'a') + ".two");
  EXPECT_LE(a.size(), 130u) << a;
  EXPECT_NE(a, b);
  EXPECT_EQ(prefixFor("com." + std::string(300, 'a') + ".one"), a);
  EXPECT_EQ(prefixFor("com.x-y"), "tolvik-notification-com.x_2dy-");
}

// No user manager on the bus: the game shows what falls due while it runs, as
// before, and says once that nothing outlives it.
class NoServiceManagerTest : public HandOverFixture {
 protected:
  static void SetUpTestSuite() { startFakes(startDaemon); }
};

TEST_F(NoServiceManagerTest, TheGameKeepsItsRequestsAndSaysSoOnce) {
  const StdoutLog stdoutLog;
  ios->addLocalNotificationSinceTime(60, "one");
  ios->active();
  host().handOverToSystem();
  settle();
  ios->addLocalNotificationSinceTime(120, "two");
  ios->active();
  host().handOverToSystem();
  host().handOverAtExit();
  settle();
  const std::string log = stdoutLog.text();
  EXPECT_EQ(occurrences(log, "no user service manager"), 1u) << log;
  EXPECT_TRUE(handedUnits().empty());
  EXPECT_EQ(filesIn(host().handOverFolder()), 0u) << "a file whose timer was not taken goes";
  now += 120;
  host().showDue();
  ASSERT_TRUE(pumpUntil([&] { return notifies().size() == 2; }));
}

// A manager that takes the calls and never answers: the frame never waits on it,
// the end of the game waits its bound, and the requests stay the game's.
class SilentServiceManagerTest : public HandOverFixture {
 protected:
  static void SetUpTestSuite() {
    startFakes([](SuiteFakes& fakes) {
      return fakes.manager.startSilent("systemd", "StartTransientUnit,StopUnit", fakes.folder.path() + "manager.log",
                                       &fakes.why) &&
             startDaemon(fakes);
    });
  }
};

TEST_F(SilentServiceManagerTest, NothingWaitsButTheEndAndItsBound) {
  const StdoutLog stdoutLog;
  ios->addLocalNotificationSinceTime(60, "one");
  ios->active();
  host().handOverToSystem();
  EXPECT_EQ(host().pendingWithSystem(), 1u);
  EXPECT_EQ(handedUnits().size(), 1u);
  const auto start = std::chrono::steady_clock::now();
  host().handOverAtExit();
  // Generous: the bound is two seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  settle();
  const std::string log = stdoutLog.text();
  EXPECT_EQ(occurrences(log, "did not answer a timer within 2000 ms"), 1u) << log;
  EXPECT_TRUE(handedUnits().empty()) << "the game keeps it";
  now += 60;
  host().showDue();
  ASSERT_TRUE(pumpUntil([&] { return notifies().size() == 1; }));
}

TEST(HandedNotificationFile, ItHoldsOneNotificationAndIsTakenOnce) {
  TempDir folder;
  const std::string path = folder.path() + "sub/n.notification";
  const HandedNotification written{"星辰", "line one\nBody=evil\n[Notification]\tend \\ \xff", "/s/bell.caf", 3};
  ASSERT_TRUE(tolvik::desktop::writeHandedNotification(path, written));
  struct stat info {};
  ASSERT_EQ(::stat((folder.path() + "sub").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  HandedNotification read;
  ASSERT_EQ(tolvik::desktop::takeHandedNotification(path, &read), Taken::kNotification);
  EXPECT_EQ(read.summary, "星辰");
  EXPECT_EQ(read.body, "line one\nBody=evil\n[Notification]\tend \\ \xef\xbf\xbd");
  EXPECT_EQ(read.soundFile, "/s/bell.caf");
  EXPECT_EQ(read.badge, 3);
  EXPECT_EQ(tolvik::desktop::takeHandedNotification(path, &read), Taken::kGone);
  EXPECT_FALSE(tolvik::desktop::claimHandedNotification(path));

  // What is no notification of ours is neither shown nor removed: too large,
  // not a key file, a link (never followed).
  const std::string target = folder.write("target", "[Notification]\nBody=linked\n");
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"too large", [&](const std::string& p) { std::ofstream(p) << "[Notification]\nBody=" << std::string(300000, 'x'); }},
      {"not a key file", [](const std::string& p) { std::ofstream(p) << "\x01\x02 garbage"; }},
      {"no body", [](const std::string& p) { std::ofstream(p) << "[Notification]\nSummary=x\n"; }},
      {"a link", [&](const std::string& p) { ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bad = folder.path() + "bad.notification";
    std::filesystem::remove(bad);
    c.make(bad);
    struct stat before {};
    ASSERT_EQ(::lstat(bad.c_str(), &before), 0);
    EXPECT_EQ(tolvik::desktop::takeHandedNotification(bad, &read), Taken::kNoNotification);
    struct stat after {};
    ASSERT_EQ(::lstat(bad.c_str(), &after), 0) << "left where it is";
    EXPECT_EQ(after.st_size, before.st_size);
  }
  EXPECT_EQ(fileText(target), "[Notification]\nBody=linked\n");

  // Nor does the timer's run wait on, show or remove what a hostile program
  // planted in the folder: a link, a FIFO or a folder is not acted on at all.
  for (const PlantedCase& c : plantedCases()) {
    SCOPED_TRACE(c.name);
    const std::string planted = folder.path() + "planted.notification";
    ASSERT_TRUE(plant(planted, c.planted, PlantedFormat::kText));
    int status = -1;
    {
      const StdoutLog quiet;
      returnsWithin(10, "showing a planted notification",
                    [&] { status = tolvik::desktop::showHandedNotification(planted, folder.path()); });
    }
    const bool regular = c.planted != Planted::kFifo && c.planted != Planted::kLinkToDevZero &&
                         c.planted != Planted::kFolder;
    EXPECT_EQ(status, regular ? 1 : 2) << "it holds no notification, or is no file to act on";
    EXPECT_TRUE(stillPlanted(planted, c.planted));
  }
}

// The timer's run acts only on a regular file right inside the hand-over
// folder, named as a hand-over file is; any other path is left as it is, with
// one line and status 2.
TEST(HandedNotificationFile, TheTimersRunLeavesEveryPathOutsideItsFolderUntouched) {
  TempDir home;
  const std::string folder = home.path() + "notifications/";
  const HandedNotification note{"T", "body", "", 0};
  ASSERT_TRUE(tolvik::desktop::writeHandedNotification(folder + "inside.notification", note));
  const std::string text = home.write("diary.txt", "dear diary");
  const std::string shaped = home.write("outside.notification", "[Notification]\nBody=outside\n");
  const std::string linkedFolder = home.path() + "linked/";
  ASSERT_EQ(::symlink(folder.c_str(), (home.path() + "linked").c_str()), 0);
  std::filesystem::create_directories(folder + "sub");
  const std::string nested = home.write("notifications/sub/deep.notification", "[Notification]\nBody=deep\n");
  const struct {
    const char* what;
    std::string path;
    std::string folder;
  } cases[] = {
      {"a text file elsewhere", text, folder},
      {"a notification-shaped file elsewhere", shaped, folder},
      {"a way out through ..", folder + "../outside.notification", folder},
      {"a folder below", nested, folder},
      {"not a hand-over name", home.write("notifications/readme.txt", "keep"), folder},
      {"through a linked folder", linkedFolder + "inside.notification", linkedFolder},
      {"a relative path", "notifications/inside.notification", "notifications/"},
      {"no folder known", folder + "inside.notification", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string real = c.path.find("linked") != std::string::npos || c.path[0] != '/'
                                 ? folder + "inside.notification"
                                 : c.path;
    struct stat before {};
    ASSERT_EQ(::lstat(real.c_str(), &before), 0);
    std::string log;
    {
      const StdoutLog stdoutLog;
      EXPECT_EQ(tolvik::desktop::showHandedNotification(c.path, c.folder), 2);
      log = stdoutLog.text();
    }
    EXPECT_EQ(occurrences(log, "is not shown: "), 1u) << log;
    struct stat after {};
    ASSERT_EQ(::lstat(real.c_str(), &after), 0) << "left where it is";
    EXPECT_EQ(after.st_size, before.st_size);
  }
  EXPECT_EQ(fileText(text), "dear diary");

  // The notification it is meant for is taken (the desktop need not answer).
  HandedNotification read;
  EXPECT_EQ(tolvik::desktop::takeHandedNotification(folder + "inside.notification", &read), Taken::kNotification);
  EXPECT_EQ(read.body, "body");
}

// The files' writer tells what it wrote from the main context: its answer may
// destroy it, and a writer destroyed first is never heard from.
TEST(HandOverWriterTest, AnAnswerMayDestroyTheWriterAndNoneComesAfterIt) {
  TempDir folder;
  using tolvik::desktop::HandOverFile;
  using tolvik::desktop::HandOverWriter;
  const auto files = [&folder](const std::string& name) {
    return std::vector<HandOverFile>{{name + "-1", folder.path() + name + "-1.notification", {"T", "one", "", 1}},
                                     {name + "-2", folder.path() + name + "-2.notification", {"T", "two", "", 2}}};
  };
  std::vector<std::pair<std::string, bool>> heard;
  std::unique_ptr<HandOverWriter> writer;
  writer = std::make_unique<HandOverWriter>([&](const std::vector<std::pair<std::string, bool>>& units) {
    heard = units;
    writer.reset();
  });
  writer->write(files("a"));
  EXPECT_EQ(writer->pending(), 2u);
  ASSERT_TRUE(pumpUntil([&] { return writer == nullptr; }));
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"a-1", true}, {"a-2", true}}));
  HandedNotification read;
  EXPECT_EQ(tolvik::desktop::takeHandedNotification(folder.path() + "a-2.notification", &read), Taken::kNotification);
  EXPECT_EQ(read.body, "two");

  bool spoke = false;
  auto gone = std::make_unique<HandOverWriter>([&](const std::vector<std::pair<std::string, bool>>&) { spoke = true; });
  gone->write(files("b"));
  gone.reset();
  // Its files are still written; nobody hears of them.
  ASSERT_TRUE(pumpUntil([&] { return ::access((folder.path() + "b-2.notification").c_str(), F_OK) == 0; }));
  for (int i = 0; i < 20; ++i) gx::host::pumpToolkit();
  EXPECT_FALSE(spoke);
}

TEST(UserTimerNames, CalendarTimesAndNamePartsAreWhatTheManagerReads) {
  EXPECT_EQ(tolvik::desktop::calendarTime(0), "1970-01-01 00:00:00 UTC");
  EXPECT_EQ(tolvik::desktop::calendarTime(1767700000), "2026-01-06 11:46:40 UTC");
  EXPECT_EQ(tolvik::desktop::calendarTime(4102444799), "2099-12-31 23:59:59 UTC");
  const struct {
    std::string text;
    std::string part;
  } rows[] = {
      {"org.tolvik.test", "org.tolvik.test"},
      {"com.game-co.app_2", "com.game_2dco.app_5f2"},
      {".hidden", "_2ehidden"},
      {"a/b c;$x%h\\", "a_2fb_20c_3b_24x_25h_5c"},
      {"星", "_e6_98_9f"},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(tolvik::desktop::unitNamePart(row.text), row.part) << row.text;
}

}  // namespace

}  // namespace gx::test
