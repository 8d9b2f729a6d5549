// Feeds arbitrary bytes to RichText::initWithXML as mark-up, then lays the elements
// out once at a fixed width (word wrap, or character wrap when the first byte is
// odd). Mark-up reaches the game from servers and other players.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "platform/TextBitmapSource.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/TextureCache.h"
#include "support/HeadlessGL.h"
#include "ui/RichText.h"

namespace {

constexpr float kFuzzRichTextWidth = 200;

gx::test::HeadlessGL* g_richTextContext = nullptr;
std::string g_richTextBundle;

void removeRichTextBundle() {
  std::error_code ignored;
  if (!g_richTextBundle.empty()) std::filesystem::remove_all(g_richTextBundle, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_richTextContext = new gx::test::HeadlessGL(16, 16);
  if (!g_richTextContext->ok()) {
    std::fprintf(stderr, "fuzz_richtext: no headless GL: %s\n", g_richTextContext->error().c_str());
    std::exit(1);
  }
  gx::gl::setApi(nullptr);
  gx::GL::invalidateStateCache();
  gx::RenderState::initialize();
  gx::Configuration::GPUFacts facts;
  facts.maxTextureSize = 1024;
  gx::Configuration::getInstance()->gatherGPUInfo(facts);
  // A bundle with one font file and one picture, so "face" and "img" can find something.
  char folder[] = "/tmp/fuzz-richtext-XXXXXX";
  if (!mkdtemp(folder)) std::exit(1);
  g_richTextBundle = folder;
  std::atexit(removeRichTextBundle);
  std::error_code ignored;
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                             g_richTextBundle + "/m.ttf", ignored);
  gx::FileUtilsLinux::setDefaultBundle(g_richTextBundle, "com.tolvik.fuzz");
  if (!gx::Director::getInstance()->getTextureCache()) {
    std::fprintf(stderr, "fuzz_richtext: no texture cache\n");
    std::exit(1);
  }
  gx::installHostTextRenderer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string markup(reinterpret_cast<const char*>(data), size);
  auto* richText = new gx::ui::RichText();
  gx::ValueMap defaults;
  defaults[gx::ui::RichText::KEY_WRAP_MODE] = size > 0 && (data[0] & 1) ? 1 : 0;
  richText->initWithXML(markup, defaults);
  richText->ignoreContentAdaptWithSize(false);
  richText->setContentSize(gx::Size(kFuzzRichTextWidth, 0));
  richText->formatText();
  richText->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  gx::Director::getInstance()->getTextureCache()->removeUnusedTextures();
  return 0;
}
