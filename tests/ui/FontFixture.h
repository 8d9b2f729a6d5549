#pragma once
// Fonts on the recording GL: a director with its texture cache and event
// dispatcher, a bundle folder for font files and sheets, the DejaVu test fonts,
// and every font cache, FreeType and the engine hooks back to clean at the end.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "../renderer/ImageFixtures.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/MissingResourceReporter.h"
#include "platform/FileUtils.h"
#include "platform/FreeTypeLibrary.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "support/RecordingGL.h"
#include "support/TempDir.h"
#include "support/TestGLView.h"
#include "ui/FontAtlasCache.h"
#include "ui/FontFNT.h"

namespace gx::test {

inline const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kDejaVuSansMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

inline std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtilsLinux::setDefaultBundle(bundle.path(), "com.tolvik.test");
    ASSERT_NE(FileUtils::getInstance(), nullptr);
    view = new gx::testing::TestGLView(Size(480, 320));
    director = Director::getInstance();
    director->setOpenGLView(view);
    Configuration::GPUFacts facts;  // there is no real GL to ask for its limits
    facts.maxTextureSize = 4096;
    Configuration::getInstance()->gatherGPUInfo(facts);
    ASSERT_NE(director->getTextureCache(), nullptr);
    FreeTypeLibrary::shutdown();
  }
  void TearDown() override {
    // The labels go first: a purge while they live hands them fresh atlases,
    // which would outlive the recording GL that named their textures.
    PoolManager::getInstance()->getCurrentPool()->clear();
    FontAtlasCache::purgeAllAtlases();
    FontFNT::purgeConfigurationCache();
    FreeTypeLibrary::shutdown();
    if (Director* d = Director::peekInstance()) d->release();
    view->release();
    for (int hook = 0; hook < static_cast<int>(EngineHook::Count); ++hook) {
      setEngineHook(static_cast<EngineHook>(hook), nullptr);
    }
    MissingResourceReporter::set(nullptr);
    // The programs go while the recording GL that named them is installed.
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::AUTO);
    AsyncTaskPool::destroyInstance();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
    Configuration::destroyInstance();
    PoolManager::destroyInstance();
  }

  // A w x h picture of one colour in the bundle; returns its full path.
  std::string writePNG(const std::string& name, int w, int h) {
    Bytes pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {255, 255, 255, 255});
    const Bytes png = encodePNG(w, h, 6, 8, pixels);
    return bundle.write(name, std::string(png.begin(), png.end()));
  }

  RecordingGL gl;
  TempDir bundle;
  gx::testing::TestGLView* view = nullptr;
  Director* director = nullptr;
};

}  // namespace gx::test
