/*
 * Checks how publisher settings are parsed from JSON text or loaded from a file, which defaults
 * and derived addresses they give, and what they log. Three outcomes are kept apart: a malformed
 * or forbidden value fails the whole parse, a number outside its range is dropped while the rest
 * still counts, and plain HTTP that is permitted parses with a warning. Most tests wrap the parse
 * in a LogCapture and count its lines, since a refusal has to name its key once and must not show
 * a secret. The later tests also cover planted files and the device profile built from settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "SdkTestSupport.h"
#include "publisher-sdk/platform/DeviceFacts.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/DeviceProfile.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

// Test-only secrets, made up here.
const char* const kTestAppKey = "app-key-7Qx";
const char* const kTestTaskKey = "tsk.key;abc!";  // 12
const char* const kTestPageKey = "pg-k.ey;z";     // 9

// Builds a JSON array "K0", "K1" and so on. withEmpty blanks entry 5 only, so it takes a count of
// at least 6 to have an effect; the table keeps its length and just one entry is bad.
std::string settingsKeyTable(int count, bool withEmpty = false) {
  std::string json = "[";
  for (int i = 0; i < count; ++i) {
    if (i) json += ",";
    json += (withEmpty && i == 5) ? "\"\"" : "\"K" + std::to_string(i) + "\"";
  }
  return json + "]";
}

// The extra text is pasted in just before the closing brace, so it must be empty or start with a
// comma.
std::string settingsWithSecrets(const std::string& extra = "") {
  return std::string("{\"VELMAR_APPKEY\":\"") + kTestAppKey + "\",\"taskWebKey\":\"" + kTestTaskKey +
         "\",\"pageWebKey\":\"" + kTestPageKey + "\",\"scrambleKeys\":" + settingsKeyTable(64) + extra + "}";
}

TEST(SettingsTest, DefaultsAndAbsentValues) {
  Settings s;
  struct Row {
    const char* key;
    std::optional<std::string> expected;
  };
  // The first eight keys have built-in defaults. The others must read as nullopt rather than as an
  // empty string, so that callers can tell an unset value from a blank one.
  const Row rows[] = {
      {setting::kSdkVersion, "4"},
      {setting::kPhoneType, "3"},
      {setting::kKeychainService, "com.velmarsdk.app.game"},
      {setting::kBoxScheme, "orvoBox://"},
      {setting::kBoxRoute, "fanliURL"},
      {setting::kAliPaySchemeFormat, "VelmarAliPayScheme%@"},
      {setting::kApiPath, "/sdkapicoupon2/"},
      {setting::kBoxDownloadPath, "/cdcloud/welcome/box"},
      {setting::kGameId, std::nullopt},
      {setting::kAppId, std::nullopt},
      {setting::kAgent, std::nullopt},
      {setting::kChannel, std::nullopt},
      {setting::kApiBaseUrl, std::nullopt},
      {setting::kChatBaseUrl, std::nullopt},
      {setting::kSysNum, std::nullopt},
      {setting::kSourceId, std::nullopt},
      {setting::kCaFile, std::nullopt},
      {setting::kAdvertisingId, std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(s.text(row.key), row.expected) << row.key;
  EXPECT_EQ(s.list(setting::kOrientations), std::nullopt);
  EXPECT_EQ(s.scrambledTimeout(), 10);
  EXPECT_EQ(s.formTimeout(), 60);
  // 16 MiB, or 16777216 bytes; the range test below expects the same figure after a refused cap.
  EXPECT_EQ(s.replyCap(), 16u * 1024 * 1024);
  EXPECT_FALSE(s.allowLoopbackHttp());
  EXPECT_FALSE(s.trackingEnabled());
  // Both addresses derive from apiBaseUrl, which has no default, so they are absent too instead of
  // being built from the path alone.
  EXPECT_EQ(s.apiUrl(), std::nullopt);
  EXPECT_EQ(s.refererHost(), std::nullopt);
  // With no setting of their own, machine and OS version fall back to what the running system
  // reports, so the expected values are computed rather than written out.
  EXPECT_EQ(s.machine(), systemMachine());
  EXPECT_EQ(s.osVersion(), systemOsVersion());
  // The quotes around the value are stripped, and a text without a VERSION_ID line gives an empty
  // string.
  EXPECT_EQ(osReleaseVersionId("NAME=\"Debian\"\nVERSION_ID=\"12\"\n"), "12");
  EXPECT_EQ(osReleaseVersionId("NAME=Arch\n"), "");
}

TEST(SettingsTest, FileValuesAndDerivedAddresses) {
  LogCapture log;
  // The fragment begins with a comma because it follows the key table. The hostOnly entry is a key
  // the SDK has no use for here; the empty log checked below shows that it passes without
  // complaint.
  auto s = Settings::parse(settingsWithSecrets(
      ",\"VELMAR_GAMEID\":\"g1\",\"apiBaseUrl\":\"https://API.example.test:8443/\","
      "\"UISupportedInterfaceOrientations\":[\"UIInterfaceOrientationLandscapeLeft\"],"
      "\"machine\":\"iPhone7,1\",\"trackingEnabled\":true,\"formTimeoutSeconds\":15.5,\"hostOnly\":1"));
  ASSERT_TRUE(s) << log.joined();
  EXPECT_EQ(s->text(setting::kGameId), "g1");
  // The base ends in a slash and the default path starts with one, yet the joined address has a
  // single slash between them. The host keeps its capitals and its port here.
  EXPECT_EQ(s->apiUrl(), "https://API.example.test:8443/sdkapicoupon2/");
  EXPECT_EQ(s->boxDownloadUrl(), "https://API.example.test:8443/cdcloud/welcome/box");
  // Unlike the full address, the referer host is lower-cased and loses its port:
  // "API.example.test:8443" becomes "api.example.test".
  EXPECT_EQ(s->refererHost(), "api.example.test");
  EXPECT_EQ(s->list(setting::kOrientations), std::vector<std::string>{"UIInterfaceOrientationLandscapeLeft"});
  EXPECT_EQ(s->machine(), "iPhone7,1");
  EXPECT_TRUE(s->trackingEnabled());
  EXPECT_EQ(s->formTimeout(), 15.5);
  EXPECT_EQ(s->secret(setting::kAppKey), kTestAppKey);
  ASSERT_TRUE(s->scrambleKeys());
  // Index 63 is the last of the 64 entries, which shows that the table kept both its length and
  // its order.
  EXPECT_EQ(s->scrambleKeys()->at(63), "K63");
  EXPECT_TRUE(log.lines().empty()) << log.joined();

  // An explicit refererHost wins over the one derived from the base address, which would be
  // "a.test".
  auto own = Settings::parse("{\"apiBaseUrl\":\"https://a.test\",\"refererHost\":\"pay.test\"}");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->refererHost(), "pay.test");
}

TEST(SettingsTest, BadFilesFailWithOneLineNamingTheKey) {
  struct Row {
    std::string json;
    const char* key;
  };
  // Each row is bad in one way, and key is the text its log line must contain. Tables of 63 and 65
  // entries bracket the required 64. The loopback address fails here only because
  // allowLoopbackHttp is not set, and the chat address because the listed host is a different one;
  // the plain HTTP test further down has the accepted counterparts.
  const Row rows[] = {
      {"{\"VELMAR_GAMEID\": ", "malformed JSON"},
      {"[1]", "not a JSON object"},
      {"{\"VELMAR_GAMEID\": 12}", "VELMAR_GAMEID"},
      {"{\"UISupportedInterfaceOrientations\": \"Portrait\"}", "UISupportedInterfaceOrientations"},
      {"{\"UISupportedInterfaceOrientations\": [\"Portrait\", 3]}", "UISupportedInterfaceOrientations"},
      {"{\"allowLoopbackHttp\": \"yes\"}", "allowLoopbackHttp"},
      {"{\"VELMAR_APPKEY\": 991177}", "VELMAR_APPKEY"},
      {"{\"scrambleKeys\": " + settingsKeyTable(63) + "}", "scrambleKeys"},
      {"{\"scrambleKeys\": " + settingsKeyTable(65) + "}", "scrambleKeys"},
      {"{\"scrambleKeys\": " + settingsKeyTable(64, true) + "}", "scrambleKeys"},
      {"{\"taskWebKey\": \"short-secret\\u00e9\"}", "taskWebKey"},
      {"{\"pageWebKey\": \"tenchars!!\"}", "pageWebKey"},
      {"{\"apiBaseUrl\": \"http://api.example.test\"}", "apiBaseUrl"},
      {"{\"apiBaseUrl\": \"http://127.0.0.1:8080\"}", "apiBaseUrl"},
      {"{\"apiBaseUrl\": \"ftp://api.example.test\"}", "apiBaseUrl"},
      {"{\"apiBaseUrl\": \"https://user:pw@api.example.test\"}", "apiBaseUrl"},
      {"{\"chatBaseUrl\": \"http://chat.example.test\", \"plainHttpHosts\": [\"other.test\"]}", "chatBaseUrl"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    // A new capture per row keeps the count of one line from including what earlier rows logged.
    LogCapture log;
    EXPECT_FALSE(Settings::parse(row.json));
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_NE(log.lines()[0].find(row.key), std::string::npos) << log.lines()[0];
    // Pieces of the bad values in the table. Every row is searched for all four, so the line may
    // name the key but must not quote what was in the file.
    for (const char* secret : {"991177", "short-secret", "tenchars", "user:pw"}) {
      EXPECT_EQ(log.lines()[0].find(secret), std::string::npos) << log.lines()[0];
    }
  }
}

// Unlike the files above, these still parse: the offending number alone falls back to its default.
TEST(SettingsTest, ANumberOutsideItsRangeIsRefusedAloneAndItsDefaultStays) {
  struct Row {
    const char* json;
    const char* key;
    // A pointer to the getter lets one table cover both time-outs.
    double (Settings::*read)() const;
    double taken;  // what the setting reads after the file
  };
  // Both ends of the range are inclusive: 600 and 0.001 are taken, 600.5 and 0.0004 are not. A
  // null key marks a row that must be accepted without a log line. A number written as text, "9",
  // is refused like one out of range.
  const Row rows[] = {
      {"{\"formTimeoutSeconds\": 1e300}", "formTimeoutSeconds", &Settings::formTimeout, 60},
      {"{\"formTimeoutSeconds\": 0.0004}", "formTimeoutSeconds", &Settings::formTimeout, 60},
      {"{\"formTimeoutSeconds\": 600}", nullptr, &Settings::formTimeout, 600},
      {"{\"formTimeoutSeconds\": 0.001}", nullptr, &Settings::formTimeout, 0.001},
      {"{\"scrambledTimeoutSeconds\": 600.5}", "scrambledTimeoutSeconds", &Settings::scrambledTimeout, 10},
      {"{\"scrambledTimeoutSeconds\": 0}", "scrambledTimeoutSeconds", &Settings::scrambledTimeout, 10},
      {"{\"scrambledTimeoutSeconds\": -3}", "scrambledTimeoutSeconds", &Settings::scrambledTimeout, 10},
      {"{\"scrambledTimeoutSeconds\": \"9\"}", "scrambledTimeoutSeconds", &Settings::scrambledTimeout, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    LogCapture log;
    // Position 1 is just after the opening brace, so the row becomes {"VELMAR_GAMEID": "g1",
    // "formTimeoutSeconds": ...}. The inserted text ends in a comma, so a row must hold at least
    // one member of its own.
    auto s = Settings::parse(std::string(row.json).insert(1, "\"VELMAR_GAMEID\": \"g1\", "));
    ASSERT_TRUE(s) << "the other settings still count";
    EXPECT_EQ(s->text(setting::kGameId), "g1");
    EXPECT_DOUBLE_EQ(((*s).*row.read)(), row.taken);
    if (!row.key) {
      EXPECT_TRUE(log.lines().empty()) << log.joined();
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    // The whole line is compared, so a change to the wording or the limits in the message has to
    // be made here too.
    EXPECT_EQ(log.lines()[0], std::string("publisher settings: ") + row.key +
                                  ": refused, the default stays (a number from 0.001 to 600 seconds)");
  }
  // Byte counts: whole numbers within their range.
  const struct {
    const char* json;
    std::uint64_t reply, image;
    // One line per refused number: two bad caps in a file give two lines, not one for the file.
    size_t lines;
  } counts[] = {
      {"{\"replyCapBytes\": -5, \"imageCapBytes\": 1.5}", 16u << 20, 4u << 20, 2},
      {"{\"replyCapBytes\": 1023, \"imageCapBytes\": 67108865}", 16u << 20, 4u << 20, 2},
      {"{\"replyCapBytes\": 1024, \"imageCapBytes\": 67108864}", 1024, 64u << 20, 0},
  };
  // The third row sits on the limits: 1024 is the smallest reply cap and 67108864, which is 64 <<
  // 20, the largest image cap. The second row misses each by one byte and gets the defaults of 16
  // MiB and 4 MiB.
  for (const auto& c : counts) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    auto s = Settings::parse(c.json);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->replyCap(), c.reply);
    EXPECT_EQ(s->imageCap(), c.image);
    EXPECT_EQ(log.lines().size(), c.lines) << log.joined();
  }
  // The device profile's numbers, texts in the file, have ranges too.
  {
    // The capture spans both the parse and the building of the profile, so the count below holds
    // whichever of the two logs the refusals.
    LogCapture log;
    auto s = Settings::parse(R"({"screenScale": "1e300", "keyboardHeight": "0", "screenPoints": "99999x320",
                                 "bottomSafeAreaInset": "0", "systemVersion": "12.4"})");
    ASSERT_TRUE(s);
    const kit::DeviceProfile profile = kit::DeviceProfile::fromSettings(*s);
    const kit::DeviceProfile defaults;
    EXPECT_EQ(profile.scale, defaults.scale);
    EXPECT_EQ(profile.keyboardHeight, defaults.keyboardHeight);
    EXPECT_EQ(profile.screenPoints.width, defaults.screenPoints.width);
    EXPECT_EQ(profile.bottomSafeAreaInset, 0);
    EXPECT_EQ(profile.systemVersion, "12.4");
    // Three of the five values are refused: the scale, the keyboard height of 0 and the screen
    // width. A bottom inset of 0 is a legal value, so zero is not refused across the board.
    EXPECT_EQ(log.lines().size(), 3u) << log.joined();
  }
  // The HTTP library never sees no time-out, nor one past the range.
  EXPECT_EQ(httpTimeoutMilliseconds(0.0004), 1);
  EXPECT_EQ(httpTimeoutMilliseconds(0), 1);
  // NaN compares false with everything, so a plain clamp would hand it on; it has to end up at the
  // lower limit. At the other end 1e300 seconds becomes 600000 ms, the same 600 seconds that the
  // settings allow.
  EXPECT_EQ(httpTimeoutMilliseconds(std::nan("")), 1);
  EXPECT_EQ(httpTimeoutMilliseconds(10), 10000);
  EXPECT_EQ(httpTimeoutMilliseconds(1e300), 600000);
}

TEST(SettingsTest, PlantedSettingsFilesAreRefusedAtOnceWithOneLine) {
  gx::test::TempDir dir;
  for (const gx::test::PlantedCase& c : gx::test::plantedCases()) {
    SCOPED_TRACE(c.name);
    // All cases share one folder, so the number of the case goes into the name to keep a file
    // planted earlier out of the way.
    const std::string path = dir.path() + "sdk-settings-" + std::to_string(static_cast<int>(c.planted)) + ".json";
    ASSERT_TRUE(gx::test::plant(path, c.planted, gx::test::PlantedFormat::kJson));
    LogCapture log;
    std::optional<Settings> loaded;
    // The load runs under a time limit because a refusal has to come without waiting on the file.
    // The result leaves the lambda through the captured optional.
    gx::test::returnsWithin(10, "loading planted SDK settings", [&] { loaded = Settings::loadFile(path); });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    // Settings are only read, so a refused file stays where it was; the user defaults store, by
    // contrast, moves such a file to a ".refused" name.
    EXPECT_TRUE(gx::test::stillPlanted(path, c.planted));
  }
}

TEST(SettingsTest, PlainHttpOnlyToLoopbackUnderTheSwitchOrToAListedHostWithAWarning) {
  struct Row {
    const char* json;
    const char* warning;
  };
  // The warning must contain the bare host: "[::1]:8080" is reported as ::1. Listed hosts match
  // without regard to case, so "Api.Example.Test" is let through by "api.example.test" and logged
  // in lower case.
  const Row rows[] = {
      {"{\"apiBaseUrl\":\"http://127.0.0.1:8080\",\"allowLoopbackHttp\":true}", "127.0.0.1"},
      {"{\"apiBaseUrl\":\"http://[::1]:8080\",\"allowLoopbackHttp\":true}", "::1"},
      {"{\"apiBaseUrl\":\"http://Api.Example.Test/x\",\"plainHttpHosts\":[\"api.example.test\"]}", "api.example.test"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    LogCapture log;
    EXPECT_TRUE(Settings::parse(row.json));
    // Permission does not make it silent: the parse succeeds and still leaves one warning.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(row.warning), std::string::npos) << log.lines()[0];
  }
}

TEST(SettingsTest, NoSecretValueEverReachesTheLog) {
  LogCapture log;
  // Plain HTTP to loopback makes this successful parse log its warning, so there is output to
  // search even when nothing is wrong.
  auto s = Settings::parse(settingsWithSecrets(",\"apiBaseUrl\":\"http://127.0.0.1\",\"allowLoopbackHttp\":true"));
  ASSERT_TRUE(s);
  // The results are dropped on purpose; only what the reads might log is of interest.
  s->secret(setting::kAppKey);
  s->scrambleKeys();
  // Each key is given the other's value, so a message about an unsuitable value would have a real
  // test secret at hand to leak.
  Settings::parse(std::string("{\"taskWebKey\":\"") + kTestPageKey + "\"}");
  Settings::parse(std::string("{\"pageWebKey\":\"") + kTestTaskKey + "\"}");
  // A missing secret fails only its own read, naming its key.
  Settings bare;
  EXPECT_EQ(bare.secret(setting::kPageWebKey), std::nullopt);
  EXPECT_EQ(bare.scrambleKeys(), std::nullopt);
  std::string all = log.joined();
  EXPECT_NE(all.find("pageWebKey is not set"), std::string::npos) << all;
  EXPECT_NE(all.find("scrambleKeys is not set"), std::string::npos) << all;
  // The quotes around K1 make the search look for a table entry as it stands in the JSON, not for
  // any text that happens to contain K1.
  for (const char* secret : {kTestAppKey, kTestTaskKey, kTestPageKey, "\"K1\""}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace vx::test
