// Loaders asked for a file that is not there name it in the log, once per path,
// and still answer as before (the placeholder sprite, no label, no model); the file
// utilities themselves stay silent.
#include <functional>
#include <string>

#include "3d/Animation3D.h"
#include "3d/Sprite3D.h"
#include "FontFixture.h"
#include "actions/particles/ParticleSystemQuad.h"
#include "platform/MissingFileLog.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "ui/Label.h"

namespace gx::test {
namespace {

class MissingFileLogTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    forgetReportedMissingFiles();
  }
  void TearDown() override {
    SpriteFrameCache::destroyInstance();
    forgetReportedMissingFiles();
    FontTest::TearDown();
  }
};

size_t missingFileLines(const std::string& log, const std::string& line) {
  size_t count = 0;
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
  return count;
}

TEST_F(MissingFileLogTest, EachLoaderNamesAMissingPathOncePerRun) {
  struct Case {
    const char* loader;
    std::string path;
    std::function<bool(const std::string&)> ask;  // whether the answer is the usual one
  };
  const Case cases[] = {
      {"Sprite", "absent/hero.png", [](const std::string& p) { return Sprite::create(p) != nullptr; }},
      {"SpriteFrameCache", "absent/sheet.plist",
       [](const std::string& p) {
         SpriteFrameCache::getInstance()->addSpriteFramesWithFile(p);
         return !SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(p);
       }},
      {"Label", "absent/title.ttf", [](const std::string& p) { return Label::createWithTTF("x", p, 12) == nullptr; }},
      {"Label", "absent/digits.fnt", [](const std::string& p) { return Label::createWithBMFont(p, "x") == nullptr; }},
      {"Sprite3D", "absent/ship.g3b", [](const std::string& p) { return Sprite3D::create(p) == nullptr; }},
      {"Animation3D", "absent/ship-run.g3b", [](const std::string& p) { return Animation3D::create(p) == nullptr; }},
      {"ParticleSystem", "absent/smoke.plist",
       [](const std::string& p) {
         ParticleSystemQuad::create(p);
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(c.ask(c.path));
    EXPECT_TRUE(c.ask(c.path));
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(missingFileLines(log, std::string(c.loader) + ": cannot find the file \"" + c.path + "\""), 1u)
        << log;
  }

  // A second loader asking for a path already named adds no line; a file that is
  // there, and the file utilities asked directly, add none at all.
  writePNG("there.png", 4, 4);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  Sprite* placeholder = Sprite::create("absent/smoke.plist");
  Sprite* present = Sprite::create("there.png");
  FileUtils::getInstance()->getDataFromFile("absent/other.png");
  FileUtils::getInstance()->fullPathForFilename("absent/other.png");
  const std::string out = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
  EXPECT_NE(placeholder, nullptr);
  ASSERT_NE(present, nullptr);
  EXPECT_FALSE(present->getTexture()->isDefaultTexture());
  EXPECT_EQ(out.find("cannot find"), std::string::npos) << out;
}

}  // namespace
}  // namespace gx::test
