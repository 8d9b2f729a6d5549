#pragma once
// Fixtures for texture tests on the real GL: a headless context whose limits the
// configuration knows, a file bundle in a temporary folder, and helpers that
// write small pictures into it.
#include <string>

#include "../renderer/ImageFixtures.h"
#include "HeadlessFixture.h"
#include "base/MissingResourceReporter.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "support/TempDir.h"

namespace gx::test {

class TextureTest : public HeadlessGLTest {
 protected:
  explicit TextureTest(int width = 16, int height = 16) : HeadlessGLTest(width, height) {}

  void SetUp() override {
    HeadlessGLTest::SetUp();
    Configuration::getInstance()->gatherGPUInfo();
    FileUtilsLinux::setDefaultBundle(bundle.path(), "com.tolvik.test");
    ASSERT_NE(FileUtils::getInstance(), nullptr);
  }
  void TearDown() override {
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramStateCache::destroyInstance();
    MissingResourceReporter::set(nullptr);
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::AUTO);
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
    HeadlessGLTest::TearDown();
  }

  // A w x h RGBA PNG of one colour under the bundle; returns its full path.
  std::string writePNG(const std::string& name, int w, int h, Rgba colour) {
    Bytes pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    return writeFile(name, encodePNG(w, h, 6, 8, pixels));
  }
  std::string writeFile(const std::string& name, const Bytes& bytes) {
    return bundle.write(name, std::string(bytes.begin(), bytes.end()));
  }

  TempDir bundle;
};

}  // namespace gx::test
