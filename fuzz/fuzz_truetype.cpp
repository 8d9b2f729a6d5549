// Reads the bytes as a TrueType font file the way labels do: the face and its
// character map, the size, glyphs rendered (plain, outlined or as a distance
// map) into atlas pages on a headless context, and kerning. FreeType itself is
// fuzzed upstream; this covers what we do with what it returns. The whole input
// is the file, and its last byte (past the tables, where a font has padding)
// picks the size and the glyph style.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzHeadlessEngine.h"
#include "platform/FreeTypeLibrary.h"
#include "ui/FontAtlas.h"
#include "ui/FontFreeType.h"

namespace {

// Fonts a game ships or downloads for a few characters are small; past this
// the run only spends its time in FreeType.
constexpr size_t kFuzzTrueTypeMaxBytes = 64 * 1024;
const char32_t kFuzzTrueTypeText[] = U"AVAV \u4E00\u00E9.1\U0001F600";

std::string g_fontFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_fontFile = fuzzengine::startHeadlessEngine("fuzz_truetype") + "f.ttf";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > kFuzzTrueTypeMaxBytes) return 0;
  const uint8_t style = data[size - 1];
  std::ofstream(g_fontFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // The bytes of a font file are read once per name: read the new ones.
  gx::FontBytesCache::clear();
  const float fontSize = 4.0f + static_cast<float>(style & 0x1f) * 3;
  const bool distanceField = style & 0x20;
  const int outline = (style & 0x40) ? 2 : 0;
  const auto glyphs = (style & 0x80) ? gx::FontFreeType::GlyphCollection::PRINTABLE_ASCII
                                     : gx::FontFreeType::GlyphCollection::DYNAMIC;
  if (gx::FontFreeType* font = gx::FontFreeType::create(g_fontFile, fontSize, glyphs, "", distanceField, outline)) {
    const std::u32string text(kFuzzTrueTypeText);
    int count = 0;
    volatile int sink = font->getFontAscender() + font->getFontLineHeight();
    if (auto kernings = font->getHorizontalKernings(text, count)) {
      for (int i = 0; i < count; ++i) sink = sink + kernings[i];
    }
    if (gx::FontAtlas* atlas = font->createFontAtlas()) {
      atlas->prepareLetterDefinitions(text);
      gx::LetterDefinition letter;
      for (char32_t c : text) sink = sink + atlas->getLetterDefinitionForChar(c, letter);
      atlas->release();
    }
  }
  fuzzengine::finishInput();
  gx::FontBytesCache::clear();
  return 0;
}
