/*
 * Follows the publisher SDK from settings to shutdown: its settings path is looked up in the
 * game's settings file, a start with that path installs the host, kit and channel adapter, and a
 * stop removes them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/ChannelAccountSdk.h"
#include "platform/host/UserFolders.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "sdk/SdkStartup.h"
#include "sdk/VelmarChannelAdapter.h"
#include "support/TempDir.h"

namespace tolvik {
namespace {

TEST(SdkStartup, OnlyANamedUsableSettingsFileStartsTheSdkAndStopUndoesIt) {
  gx::test::TempDir dir;
  gx::host::setUserFolders(dir.path() + "/config/", dir.path() + "/cache/");
  // The folder's path already ends in a slash, so this absolute name equals the path write()
  // returns for sdk.json.
  const std::string app = dir.write("app.json", R"({"publisherSdkSettings":")" + dir.path() + R"(sdk.json"})");
  // A relative name is beside the settings file.
  const std::string relative = dir.write("rel.json", R"({"publisherSdkSettings":"sdk.json"})");
  const std::string none = dir.write("none.json", R"({"debugPort":1})");
  const std::string sdk = dir.write("sdk.json", R"({"VELMAR_GAMEID":"g7","screenPoints":"480x320"})");
  const std::string broken = dir.write("broken.json", R"({"apiBaseUrl":"ftp://x"})");
  EXPECT_EQ(publisherSdkSettingsFrom(app), sdk);
  EXPECT_EQ(publisherSdkSettingsFrom(relative), sdk);
  EXPECT_EQ(publisherSdkSettingsFrom(none), "");
  EXPECT_EQ(publisherSdkSettingsFrom(dir.path() + "/missing.json"), "");

  // A refused start must leave nothing behind, neither the running state nor an installed host.
  EXPECT_FALSE(startPublisherSdk(broken));
  EXPECT_FALSE(publisherSdkRunning());
  EXPECT_FALSE(vx::Host::installed());

  // Kept so the check after the stop can compare pointers, whether or not an account SDK was set
  // before.
  ChannelAccountSdk* before = channelAccountSdk();
  ASSERT_TRUE(startPublisherSdk(sdk));
  EXPECT_TRUE(vx::Host::installed());
  ASSERT_TRUE(vx::kit::UiHost::installed());
  // 480 is the first number of "480x320" in sdk.json.
  EXPECT_EQ(vx::kit::UiHost::get().profile().screenPoints.width, 480);
  EXPECT_NE(vx::kit::UiHost::get().imageLoader(), nullptr);
  // The game's own controller roots the game's window, as on the device.
  EXPECT_NE(vx::kit::UiHost::get().gameWindow()->rootViewController(), nullptr);
  // The cast gives null for a missing account SDK as well as for one of another type.
  EXPECT_NE(dynamic_cast<VelmarChannelAdapter*>(channelAccountSdk()), nullptr);
  stopPublisherSdk();
  EXPECT_FALSE(publisherSdkRunning());
  EXPECT_FALSE(vx::Host::installed());
  EXPECT_FALSE(vx::kit::UiHost::installed());
  EXPECT_EQ(channelAccountSdk(), before);
  gx::host::setUserFolders("", "");
}

}  // namespace
}  // namespace tolvik
