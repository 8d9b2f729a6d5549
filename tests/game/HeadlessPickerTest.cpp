// Without a display and without a notification service: the album and the
// camera answer with their "not supported" lines and nothing shows; a pick to
// crop takes the centred region; due
// notifications give one log line and nothing else. ctest runs these alone, with
// DISPLAY and the session bus pointing nowhere.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bridge/KXCameraManager.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "bridge/KXImagePicker.h"
#include "host/ImagePickerHost.h"
#include "host/LocalNotificationHost.h"
#include "platform/host/ToolkitLoop.h"
#include "renderer/Image.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

// The search resumes one character after the last hit, so overlapping hits count too: "aaa" holds
// "aa" twice.
size_t headlessOccurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(Headless, AlbumAndCameraAreUnavailableWithTheirLines) {
  // The expected lines hold for a process without an open toolkit, so the test is skipped rather
  // than failed otherwise.
  if (gx::host::toolkitOpen()) GTEST_SKIP() << "the toolkit is open in this process";
  testing::DirectorScope director;
  TempDir folder;
  // The host is one object for the whole process; what an earlier test left in it would spoil the
  // check that nothing was shown.
  tolvik::ImagePickerHost::instance().reset();
  const std::string target = folder.path() + "p.jpg";
  ::testing::internal::CaptureStdout();
  KXCameraManager::getInstance()->openAlbum(target.c_str(), 4, 4, 0);
  KXCameraManager::getInstance()->openCamera(target.c_str(), 4, 4, 0);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Error! 对不起！不支持PhotoLibrary"), std::string::npos) << log;
  EXPECT_NE(log.find("Error! 对不起！不支持Camera"), std::string::npos) << log;
  EXPECT_TRUE(tolvik::ImagePickerHost::instance().shown.empty());
  KXImagePicker::destroyInstance();
  KXCameraManager::destroyInstance();
}

TEST(Headless, APickToCropTakesTheCentredRegionAndSaysSoOnce) {
  if (gx::host::toolkitOpen()) GTEST_SKIP() << "the toolkit is open in this process";
  testing::DirectorScope director;
  TempDir folder;
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  host.reset();
  host.standIn.emplace();
  // Two red rows, four green ones, two blue: the centred 2:1 region is all green.
  std::vector<unsigned char> pixels(8 * 8 * 4, 0);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      unsigned char* p = &pixels[size_t(y * 8 + x) * 4];
      // The row picks the channel: 0 for rows 0 and 1, 1 for rows 2 to 5, 2 for rows 6 and 7. The
      // largest 2:1 region of an 8 by 8 picture is 8 by 4 and starts at row (8 - 4) / 2 = 2, so it
      // holds the green rows exactly.
      p[y < 2 ? 0 : y < 6 ? 1 : 2] = 255;
      p[3] = 255;
    }
  }
  Image* picture = new Image();
  ASSERT_TRUE(picture->initWithRawData(pixels.data(), ssize_t(pixels.size()), 8, 8, 8));
  KXImagePicker* picker = KXImagePicker::getInstance();
  const std::string target = folder.path() + "p.jpg";
  picker->setPhotoPath(target.c_str(), 4, 2, 1);
  ::testing::internal::CaptureStdout();
  // Two picks are made so that the single line expected below also shows that the second pick
  // stays silent.
  for (int i = 0; i < 2; ++i) {
    host.present("album", picker);
    host.pickImage(picture);
  }
  const std::string log = ::testing::internal::GetCapturedStdout();
  picture->release();
  EXPECT_EQ(headlessOccurrences(log, "no crop window without a display; the centred region is taken"), 1u) << log;
  // Three steps of 0.3 s give work on the director's scheduler 0.9 s of game time before the file
  // is read.
  for (int i = 0; i < 3; ++i) director.director->getScheduler()->update(0.3f);
  Image* written = new Image();
  ASSERT_TRUE(written->initWithImageFile(target)) << target;
  EXPECT_EQ(written->getWidth(), 4);
  EXPECT_EQ(written->getHeight(), 2);
  // The decoded picture may have three or four bytes a pixel; a wrong step would read the colours
  // from the wrong channels.
  const int bytes = written->hasAlpha() ? 4 : 3;
  for (int at = 0; at < 8; ++at) {
    const unsigned char* p = written->getData() + size_t(at) * bytes;
    // JPEG is lossy, so pure green need not come back as exactly 0, 255, 0; the bounds leave room
    // for that but not for red or blue rows mixed in.
    EXPECT_LT(p[0], 60);
    EXPECT_GT(p[1], 190);
    EXPECT_LT(p[2], 60);
  }
  written->release();
  KXImagePicker::destroyInstance();
  KXCameraManager::destroyInstance();
  host.reset();
}

TEST(Headless, WithoutANotificationServiceDueRequestsGiveOneLine) {
  tolvik::LocalNotificationHost& host = tolvik::LocalNotificationHost::instance();
  int64_t now = 1767700000;
  // The clock refers to the local variable, so the host must not ask it for the time once this
  // test has returned.
  host.setClock([&now] { return now; });
  ::testing::internal::CaptureStdout();
  for (int i = 0; i < 2; ++i) {
    // The due time equals the clock's value, so the request is due at once.
    host.schedule({now, "due " + std::to_string(i), "default", 0, i + 1, ""});
    host.showDue();
    // The service is asked without waiting: its absence shows from the frame's pump.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The time limit turns a missing answer into a failed check below instead of an endless loop.
    while (host.unansweredOnDesktop() != 0 && std::chrono::steady_clock::now() < end) {
      gx::host::pumpToolkit();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(host.unansweredOnDesktop(), 0u);
  // Counting line ends as well as the message shows that nothing else was printed for the two
  // requests.
  EXPECT_EQ(headlessOccurrences(log, "\n"), 1u) << log;
  EXPECT_EQ(headlessOccurrences(log, "no desktop notification service answers"), 1u) << log;
  // A due request leaves the schedule even when no service could show it.
  EXPECT_TRUE(host.scheduled.empty());
  host.reset();
}

}  // namespace

}  // namespace gx::test
