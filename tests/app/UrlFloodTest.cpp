// Any program of the user may call the game's bus name without end: the game
// takes a few URLs a second, refuses the rest with a bus error, and its log
// stays a few lines whatever the flood. ctest runs this program under
// dbus-run-session.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "UrlHandoff.h"
#include "support/EnvironmentMissing.h"
#include "support/StdoutLog.h"
#include "support/ToolkitPump.h"

namespace gx::test {
namespace {

const char kBusName[] = "org.tolvik.floodtest";
const char kPath[] = "/org/tolvik/floodtest";

struct Answers {
  size_t ok = 0;
  std::vector<std::string> errors;  // the bus error names
};

// Runs from the main loop once per call and adds to either ok or errors, so their sum is the
// number of calls answered. A null reply means that error is set.
void onOpenAnswered(GObject* source, GAsyncResult* result, gpointer data) {
  auto* answers = static_cast<Answers*>(data);
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (reply) {
    ++answers->ok;
    g_variant_unref(reply);
    return;
  }
  // An error raised on this side, such as a timeout, has no bus name. Its message is stored
  // instead and then fails the comparison with the expected name.
  gchar* name = g_dbus_error_get_remote_error(error);
  answers->errors.push_back(name ? name : error->message);
  g_free(name);
  g_error_free(error);
}

// Sends without waiting, so many calls can be under way at once. The answers object must live
// until the last reply has been pumped.
void open(GDBusConnection* bus, const std::vector<std::string>& urls, Answers* answers) {
  GVariantBuilder list;
  g_variant_builder_init(&list, G_VARIANT_TYPE("as"));
  for (const std::string& url : urls) g_variant_builder_add(&list, "s", url.c_str());
  GVariantBuilder platform;
  g_variant_builder_init(&platform, G_VARIANT_TYPE("a{sv}"));
  g_dbus_connection_call(bus, kBusName, kPath, "org.freedesktop.Application", "Open",
                         g_variant_new("(@as@a{sv})", g_variant_builder_end(&list), g_variant_builder_end(&platform)),
                         nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, 20000, nullptr, onOpenAnswered, answers);
}

// Asks the bus itself who owns the name. A failed or late call counts as not owned, so the caller
// can simply ask again.
bool nameOwned(GDBusConnection* bus) {
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", kBusName),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  // Must be a gboolean, since g_variant_get writes an int-sized value for "b".
  gboolean owned = FALSE;
  if (reply) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  return owned;
}

TEST(UrlFlood, TheGameTakesAFewUrlsASecondAndRefusesTheRestWithABusError) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return environmentMissing("no private session bus");
  StdoutLog log;
  std::vector<std::string> opened;
  tolvik::startUrlService({kBusName, {"tolvikdemo"}}, [&](const std::string& url) { opened.push_back(url); });
  // A connection of its own makes the test a separate caller on the bus. The message bus flag is
  // needed for the bus to greet it and give it a name.
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      std::getenv("DBUS_SESSION_BUS_ADDRESS"),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  ASSERT_NE(bus, nullptr);
  // The calls forbid auto-start, so they would fail if sent before the service has its name.
  ASSERT_TRUE(pumpToolkitUntil([&] { return nameOwned(bus); }));

  // Two thousand Opens of 8 KiB URLs at once, and a few that are not the game's.
  const std::string url = "tolvikdemo://open?token=SECRET&pad=" + std::string(8000, 'a');
  const auto start = std::chrono::steady_clock::now();
  Answers flood, foreign;
  for (int i = 0; i < 2000; ++i) open(bus, {url}, &flood);
  // The scheme and slashes add 13 characters to a full-length pad, which puts this URL over the
  // limit. The next two calls fail by a foreign scheme and by 17 URLs in one call.
  open(bus, {"tolvikdemo://" + std::string(tolvik::kMaxIncomingUrl, 'a')}, &foreign);
  open(bus, {"https://example.test/"}, &foreign);
  open(bus, std::vector<std::string>(17, "tolvikdemo://x"), &foreign);
  ASSERT_TRUE(pumpToolkitUntil([&] { return flood.ok + flood.errors.size() == 2000 && foreign.errors.size() == 3; },
                               60));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  EXPECT_GE(flood.ok, 1u);
  // Four at once, four more a second and one to spare: a flood that lasts 2 seconds may get at
  // most 13 through.
  EXPECT_LE(static_cast<double>(flood.ok), 4 + 4 * seconds + 1) << seconds << " s";
  // An accepted call carried one URL, so the callback must have run once for each ok.
  EXPECT_EQ(opened.size(), flood.ok);
  for (const std::string& error : flood.errors) EXPECT_EQ(error, "org.freedesktop.DBus.Error.LimitsExceeded");
  for (const std::string& error : foreign.errors) EXPECT_EQ(error, "org.freedesktop.DBus.Error.InvalidArgs");
  EXPECT_EQ(foreign.ok, 0u);
  // A line or two, never a URL.
  const std::string text = log.text();
  // One line, one more per full ten seconds and one to spare: 25 seconds allow four.
  EXPECT_LE(log.count("not opened"), 1 + static_cast<size_t>(seconds / 10) + 1) << text;
  EXPECT_EQ(text.find("SECRET"), std::string::npos);
  EXPECT_LT(text.size(), 1000u) << text;

  // The bound refills with time: a player's link a second later is taken.
  Answers later;
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  open(bus, {"tolvikdemo://later"}, &later);
  ASSERT_TRUE(pumpToolkitUntil([&] { return later.ok + later.errors.size() == 1; }));
  EXPECT_EQ(later.ok, 1u);
  EXPECT_EQ(opened.back(), "tolvikdemo://later");

  g_object_unref(bus);
  // The service's callback refers to the local list of opened URLs, so it is stopped before that
  // list goes away.
  tolvik::stopUrlService();
}

}  // namespace
}  // namespace gx::test
