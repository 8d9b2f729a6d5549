// The voice and photo bridges: picked images are scaled and written as JPEG at
// the script's path, voice events reach their handlers as tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "bridge/KXAudioManager.h"
#include "bridge/KXCameraManager.h"
#include "bridge/KXImagePicker.h"
#include "host/ImagePickerHost.h"
#include "host/PictureDecoder.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"
#include "support/BigPicture.h"
#include "support/ToolkitPump.h"

namespace gx::test {

namespace {

class BridgeTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    tolvik::ImagePickerHost::instance().reset();
    // The user's answers come from the test, not from a chooser on a desktop.
    tolvik::ImagePickerHost::instance().standIn.emplace();
  }

  void TearDown() override {
    KXImagePicker::destroyInstance();
    KXCameraManager::destroyInstance();
    KXAudioManager::destroyInstance();
    tolvik::ImagePickerHost::instance().reset();
    GameFixture::TearDown();
  }

  // A handler that appends the table's fields named in `fields` to the global `got`.
  int recorder(const std::string& fields) {
    const std::string chunk = "return function(t) local s = '' for _, k in ipairs({" + fields +
                              "}) do s = s .. k .. '=' .. tostring(t[k]) .. ';' end got = (got or '') .. s .. '|' end";
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0) << lua_tostring(L, -1);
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

  // Grey, with the top `redRows` rows red.
  std::string pngOfSize(const std::string& name, int w, int h, int redRows = 0) {
    std::vector<unsigned char> pixels(size_t(w) * h * 4, 200);
    for (size_t i = 0; i < size_t(w) * redRows; ++i) {
      pixels[i * 4 + 1] = 0;
      pixels[i * 4 + 2] = 0;
    }
    Image* image = new Image();
    EXPECT_TRUE(image->initWithRawData(pixels.data(), ssize_t(pixels.size()), w, h, 8));
    const std::string path = scratch.path() + name;
    EXPECT_TRUE(image->saveToFile(path, false));
    image->release();
    return path;
  }

  // The picked file is decoded off the main thread; its answer comes through the pump.
  static void pickAndWait(tolvik::ImagePickerHost& host, const std::string& file) {
    host.pick(file);
    EXPECT_TRUE(pumpToolkitUntil([&] { return !host.decoding(); }));
  }

  // The picker saves half a second after the pick.
  void runDelayedSave() {
    for (int i = 0; i < 3; ++i) Director::getInstance()->getScheduler()->update(0.3f);
  }

  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
};

TEST_F(BridgeTest, APickedImageIsScaledAndWrittenAsJpeg) {
  KXCameraManager* camera = KXCameraManager::getInstance();
  camera->setCapturedImageHandler(recorder("'capOK', 'fullpath'"));
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  // Kind 1 has no crop step here: the centred 1280 x 960 region is taken, so the
  // red band over the top 160 rows is cut off; kind 0 keeps the whole picture.
  const std::string big = pngOfSize("big.png", 1280, 1280, 150);
  const struct {
    int kind;
    int width, height;
    int writtenW, writtenH;
    bool redTop;
  } cases[] = {{0, 640, 480, 480, 480, true}, {1, 640, 480, 640, 480, false}, {1, 100, 400, 100, 400, true}};
  for (const auto& c : cases) {
    const std::string target = data.path() + "photos/k" + std::to_string(c.kind) + "/p.jpg";
    camera->openAlbum(target.c_str(), c.width, c.height, c.kind);
    EXPECT_EQ(host.shown.back(), "album");
    pickAndWait(host, big);
    EXPECT_EQ(got(), "") << "saved only after the delay";
    runDelayedSave();
    EXPECT_EQ(got(), "capOK=true;fullpath=" + target + ";|");
    Image* written = new Image();
    ASSERT_TRUE(written->initWithImageFile(target)) << target;
    EXPECT_EQ(written->getFileType(), Image::Format::JPG);
    EXPECT_EQ(written->getWidth(), c.writtenW);
    EXPECT_EQ(written->getHeight(), c.writtenH);
    const int bytes = written->hasAlpha() ? 4 : 3;
    const unsigned char* top = written->getData() + (size_t(written->getWidth()) / 2) * bytes;
    EXPECT_EQ(top[0] > 150 && top[1] < 60, c.redTop) << int(top[0]) << "," << int(top[1]) << " kind " << c.kind;
    written->release();
  }
  EXPECT_EQ(host.orientationPosts, (std::vector<bool>{true, false, true, false, true, false}));
}

// The picked picture is a JPEG whatever its path says (".png" in a folder's
// name or its own), and the handler hears true only when it is on disk.
TEST_F(BridgeTest, APickedPictureIsAJpegWhateverItsPathSays) {
  KXCameraManager* camera = KXCameraManager::getInstance();
  camera->setCapturedImageHandler(recorder("'capOK'"));
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  const std::string picture = pngOfSize("picture.png", 64, 48);
  std::filesystem::create_directories(data.path() + "taken.jpg");
  const struct {
    const char* path;
    bool saved;
  } cases[] = {
      {"x.png.d/picked.jpg", true},
      {"photos.PNG.d/picked.jpg", true},
      {"x/picked.png", true},
      {"taken.jpg", false},  // a folder stands there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string target = data.path() + c.path;
    camera->openAlbum(target.c_str(), 32, 24, 0);
    pickAndWait(host, picture);
    runDelayedSave();
    EXPECT_EQ(got(), c.saved ? "capOK=true;|" : "capOK=false;|");
    if (!c.saved) {
      EXPECT_TRUE(std::filesystem::is_directory(target));
      continue;
    }
    std::ifstream in(target, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
  }
}

TEST_F(BridgeTest, FailedSavesCancelsAndMissingPaths) {
  KXCameraManager* camera = KXCameraManager::getInstance();
  camera->setCapturedImageHandler(recorder("'capOK', 'fullpath'"));
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  const std::string small = pngOfSize("small.png", 8, 8);
  const std::string blocker = data.write("blocker", "a file");

  // A folder that cannot be made.
  const std::string blocked = blocker + "/sub/p.jpg";
  camera->openCamera(blocked.c_str(), 4, 4, 0);
  EXPECT_EQ(host.shown.back(), "camera front");
  pickAndWait(host, small);
  runDelayedSave();
  EXPECT_EQ(got(), "capOK=false;fullpath=" + blocked + ";|");

  // A size no image may have is refused, not allocated.
  const std::string huge = data.path() + "huge/p.jpg";
  camera->openAlbum(huge.c_str(), 200000, 200000, 1);
  pickAndWait(host, small);
  runDelayedSave();
  EXPECT_EQ(got(), "capOK=false;fullpath=" + huge + ";|");
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(huge));

  // A path without a folder is refused.
  camera->openAlbum("p.jpg", 4, 4, 0);
  pickAndWait(host, small);
  runDelayedSave();
  EXPECT_EQ(got(), "capOK=false;fullpath=p.jpg;|");

  // Cancelling, a file that does not decode and a null path call nothing.
  const std::string target = data.path() + "p.jpg";
  ::testing::internal::CaptureStdout();
  camera->openAlbum(target.c_str(), 4, 4, 0);
  host.cancel();
  camera->openAlbum(target.c_str(), 4, 4, 0);
  pickAndWait(host, data.write("not-an-image.png", "garbage"));
  runDelayedSave();
  const size_t shownBefore = host.shown.size();
  camera->openAlbum(nullptr, 4, 4, 0);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(got(), "");
  EXPECT_EQ(host.shown.size(), shownBefore);
  EXPECT_NE(log.find("Error! No image to save!"), std::string::npos) << log;
  EXPECT_NE(log.find("图片路径为空"), std::string::npos) << log;

  // No album or camera on this device: nothing shows.
  host.standIn->album = false;
  host.standIn->camera = false;
  ::testing::internal::CaptureStdout();
  camera->openAlbum(target.c_str(), 4, 4, 0);
  camera->openCamera(target.c_str(), 4, 4, 0);
  const std::string missing = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(host.shown.size(), shownBefore);
  EXPECT_NE(missing.find("Error! 对不起！不支持PhotoLibrary"), std::string::npos) << missing;
  EXPECT_NE(missing.find("Error! 对不起！不支持Camera"), std::string::npos) << missing;
}

size_t bridgePeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

// What the album's chooser hands over is picked within the picture budget
// whatever it is: a gzip of a large PNG named as a PNG is written at the size
// asked for, a run-length TGA that would take a gigabyte is refused with a line.
TEST_F(BridgeTest, APickedPictureStaysWithinTheBudgetWhateverItsWrapping) {
  KXCameraManager* camera = KXCameraManager::getInstance();
  camera->setCapturedImageHandler(recorder("'capOK'"));
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  const std::string big = scratch.path() + "big.png";
  ASSERT_TRUE(test::writeTwoColourPng(big, 8192, 8192, {220, 20, 20}, {20, 20, 220}));
  std::ifstream in(big, std::ios::binary);
  const std::string holiday =
      scratch.write("holiday.png", test::gzipped(std::string(std::istreambuf_iterator<char>(in), {})));
  std::string tga(18, '\0');
  tga[2] = 10;
  tga[13] = tga[15] = 0x40;  // 16384 x 16384
  tga[16] = 32;
  for (int i = 0; i < 16384 * 16384 / 128; ++i) tga += std::string("\xFF\x10\x20\x30\xFF", 5);
  const std::string tiles = scratch.write("tiles.tga", tga);
  const struct {
    std::string file;
    std::string answer;
    const char* log;
  } cases[] = {
      {holiday, "capOK=true;|", ""},
      {tiles, "", "is no picture the game reads (it would take"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string target = data.path() + "picked.jpg";
    camera->openAlbum(target.c_str(), 640, 480, 0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = bridgePeakKiB();
    ::testing::internal::CaptureStdout();
    pickAndWait(host, c.file);
    runDelayedSave();
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_LT(bridgePeakKiB() - before, tolvik::desktop::kPictureDecodeBudget / 1024);
    EXPECT_EQ(got(), c.answer);
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
  }
  Image* written = new Image();
  ASSERT_TRUE(written->initWithImageFile(data.path() + "picked.jpg"));
  EXPECT_EQ(written->getWidth(), 480);
  EXPECT_EQ(written->getHeight(), 480);
  written->release();
}

TEST_F(BridgeTest, VoiceEventsReachTheirHandlers) {
  KXAudioManager* audio = KXAudioManager::getInstance();
  EXPECT_TRUE(audio->startRecord(data.path() + "v.amr"));
  EXPECT_FALSE(audio->isRecording());
  EXPECT_TRUE(audio->startPlay(data.path() + "v.amr"));
  const int firstRecord = recorder("'recOK', 'reason'");
  audio->setRecordHandler(firstRecord);
  audio->setRecordHandler(recorder("'recOK', 'reason'"));
  toluafix_push_function(L, firstRecord);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, 0);
  audio->setPlayHandler(recorder("'playOK'"));

  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  std::vector<std::string> texts = {"ok", "timeout"};
  int volume = 7;
  dispatcher->dispatchCustomEvent("onRecordEnd", &texts);
  dispatcher->dispatchCustomEvent("onVolumeChanged", &volume);
  dispatcher->dispatchCustomEvent("onRecordEnd", nullptr);
  dispatcher->dispatchCustomEvent("onPlayEnd");
  EXPECT_EQ(got(), "recOK=ok;reason=timeout;|playOK=true;|");
}

}  // namespace

}  // namespace gx::test
