// The URLs the desktop may hand the game: only the schemes its Info.plist
// declares, bounded, without control characters; the bus name is the bundle
// identifier when it is a valid one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UrlHandoff.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

tolvik::UrlTargets readTargetsFrom(const std::string& plistBody) {
  TempDir bundle;
  bundle.write("Info.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + plistBody + "</dict></plist>");
  FileUtils::destroyInstance();
  FileUtilsLinux::setDefaultBundle(bundle.path(), "org.tolvik.test");
  tolvik::UrlTargets targets = tolvik::readUrlTargets();
  FileUtils::destroyInstance();
  FileUtilsLinux::setDefaultBundle("", "");
  return targets;
}

}  // namespace
}  // namespace gx::test

namespace tolvik {
namespace {

TEST(UrlHandoff, TheGamesSchemesAndBusNameComeFromItsInfoPlist) {
  const UrlTargets targets = gx::test::readTargetsFrom(
      "<key>CFBundleIdentifier</key><string>org.tolvik.demo</string>"
      "<key>CFBundleURLTypes</key><array>"
      "<dict><key>CFBundleURLSchemes</key><array><string>TolvikDemo</string><string>pay7</string></array></dict>"
      "<dict><key>CFBundleURLName</key><string>no schemes here</string></dict>"
      "</array>");
  EXPECT_EQ(targets.busName, "org.tolvik.demo");
  EXPECT_EQ(targets.schemes, (std::vector<std::string>{"tolvikdemo", "pay7"}));

  // An identifier that is no bus name hands nothing over; no types, no schemes.
  const UrlTargets odd = gx::test::readTargetsFrom("<key>CFBundleIdentifier</key><string>9tolvik..x</string>");
  EXPECT_EQ(odd.busName, "");
  EXPECT_TRUE(odd.schemes.empty());
}

TEST(UrlHandoff, OnlyBoundedUrlsOfTheGamesSchemesAreTaken) {
  const std::vector<std::string> schemes = {"tolvikdemo"};
  const struct {
    std::string url;
    bool taken;
  } cases[] = {
      {"tolvikdemo://open?x=1", true},
      {"TolvikDemo:open", true},  // schemes are case-blind
      {"tolvikdemox://open", false},
      {"https://tolvikdemo/", false},
      {"://open", false},
      {"tolvikdemo", false},
      {"", false},
      {"tolvikdemo://a\nb", false},
      {std::string("tolvikdemo://a\0b", 16), false},
      {"tolvikdemo://" + std::string(kMaxIncomingUrl - 13, 'a'), true},
      {"tolvikdemo://" + std::string(kMaxIncomingUrl - 12, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(isGameUrl(c.url, schemes), c.taken) << c.url.substr(0, 40);
}

}  // namespace
}  // namespace tolvik
