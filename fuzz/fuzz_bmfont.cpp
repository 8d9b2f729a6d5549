// Reads the bytes as a bitmap font description (".fnt", text or binary) and lays
// a label out with it: the glyph boxes, offsets, advances and kerning pairs as
// the file gives them, its sheet from the bundle, at two line widths.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzHeadlessEngine.h"
#include "ui/FontAtlasCache.h"
#include "ui/FontFNT.h"
#include "ui/Label.h"

namespace {

// Font descriptions of a few hundred characters stay well under this.
constexpr size_t kFuzzBMFontMaxBytes = 32 * 1024;
// Characters the seeds define, one they lack, a line break and a wide one.
const char kFuzzBMFontText[] = "AVAV BF\nA\xF0\x90\x80\x80W.";

std::string g_fntFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string& bundle = fuzzengine::startHeadlessEngine("fuzz_bmfont");
  fuzzengine::writePicture(bundle + "sheet.png");
  g_fntFile = bundle + "f.fnt";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kFuzzBMFontMaxBytes) return 0;
  std::ofstream(g_fntFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Configurations are cached per file name: read the new bytes.
  gx::FontFNT::purgeConfigurationCache();
  if (gx::Label* label = gx::Label::createWithBMFont(g_fntFile, kFuzzBMFontText)) {
    volatile float sink = label->getContentSize().width;
    label->setMaxLineWidth(12);
    sink = sink + label->getContentSize().height + static_cast<float>(label->getStringNumLines());
  }
  fuzzengine::finishInput();
  gx::FontAtlasCache::purgeAllAtlases();
  return 0;
}
