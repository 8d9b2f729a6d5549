// A notification a script sets and the player never sees in the game: the real
// `tolvik` ends with it waiting and hands it to the user's service manager
// (python3-dbusmock's systemd template on the test's private session bus); the
// command the manager's timer would run shows it through the notification
// daemon; the next start of the game takes its timer back. ctest runs this
// program under dbus-run-session.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/BusFake.h"
#include "support/EnvironmentMissing.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// The game's script: one reminder an hour from now, handed over as the game
// would on resigning. Its text is what a script may set.
const char kReminderScript[] =
    "local center = GateKXPushNotificationCenterMark:getInstance()\n"
    "center:addLocalNotificationSinceTime(3600, \"体力已满 $HOME `id` ; rm -rf ~\")\n"
    "center:active()\n";

struct Handed {
  std::string unit;
  std::string program;
  std::string file;
};

// The timers asked for in the manager's calls, in order.
std::vector<Handed> handedIn(const std::vector<std::string>& calls) {
  const std::regex start("^StartTransientUnit \"([^\"]+)\\.timer\" \"fail\" .*"
                         "dbus\\.String\\('ExecStartEx'\\), dbus\\.Array\\(\\[dbus\\.Struct\\(\\(dbus\\.String\\('([^']+)'\\), "
                         "dbus\\.Array\\(\\[dbus\\.String\\('[^']+'\\), dbus\\.String\\('--show-notification'\\), "
                         "dbus\\.String\\('([^']+)'\\)\\].*");
  std::vector<Handed> handed;
  for (const std::string& call : calls) {
    std::smatch match;
    if (std::regex_match(call, match, start)) handed.push_back({match[1], match[2], match[3]});
  }
  return handed;
}

TEST(NotificationJourney, AReminderSetBeforeTheGameEndsShowsFromTheManagersTimerAndTheNextStartTakesItBack) {
  const TempDir logs;
  BusFake manager, daemon;
  std::string why;
  if (!manager.startTemplate("systemd", "org.freedesktop.systemd1", "", logs.path() + "manager.log", &why) ||
      !daemon.startTemplate("notification_daemon", "org.freedesktop.Notifications", "", logs.path() + "daemon.log",
                            &why)) {
    return environmentMissing(why);
  }
  EntryScripts scripts;
  scripts.main = kReminderScript;
  const TempDir home;
  const RunResult first = runOwnLua(scripts, "", home);
  ASSERT_EQ(first.status, 0) << first.output;

  // Handed over before the program ended, with nothing of the script's text
  // outside the file.
  std::vector<Handed> handed = handedIn(manager.calls("StartTransientUnit"));
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(manager.calls());
  EXPECT_TRUE(std::regex_match(handed[0].unit, std::regex("tolvik-notification-org\\.tolvik\\.demo-[0-9a-f]{16}")))
      << handed[0].unit;
  EXPECT_EQ(handed[0].program, stage().path() + "tolvik");
  EXPECT_EQ(handed[0].file, home.path() + "data/tolvik/notifications/" + handed[0].unit + ".notification");
  EXPECT_EQ(manager.calls("StartTransientUnit")[0].find("rm -rf"), std::string::npos);
  EXPECT_TRUE(daemon.calls("Notify").empty()) << "not due while the game ran";

  // The next start stops the timer the last run left; this run hands its own.
  const RunResult second = runOwnLua(scripts, "", home);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(manager.calls("StopUnit"),
            std::vector<std::string>{"StopUnit \"" + handed[0].unit + ".timer\" \"replace\""});
  handed = handedIn(manager.calls("StartTransientUnit"));
  ASSERT_EQ(handed.size(), 2u);

  // The hour has come, the game long gone: the timer runs its command.
  // It runs in the user's environment: the same data folder as the game's.
  const std::string environment = "XDG_DATA_HOME='" + home.path() + "data' ";
  std::string output;
  EXPECT_EQ(runCommand(environment + "'" + handed[1].program + "' --show-notification '" + handed[1].file + "' 2>&1",
                       &output),
            0)
      << output;
  const std::vector<std::string> shown = daemon.calls("Notify");
  ASSERT_EQ(shown.size(), 1u) << output;
  EXPECT_NE(shown[0].find("\"Tolvik\" 0 \"\" \"Tolvik\" \"体力已满 $HOME `id` ; rm -rf ~\""), std::string::npos)
      << shown[0];
  // The first run's timer, had it still run, would find nothing to show.
  EXPECT_EQ(runCommand(environment + "'" + handed[0].program + "' --show-notification '" + handed[0].file + "' 2>&1",
                       &output),
            0)
      << output;
  EXPECT_EQ(daemon.calls("Notify").size(), 1u);
}

}  // namespace
}  // namespace gx::test
