// Feeds arbitrary bytes to RichText::initWithXML as mark-up, then lays the elements
// out once at a fixed width (word wrap, or character wrap when the first byte is
// odd). Mark-up reaches the game from servers and other players. Texts in the
// system font are drawn by a stand-in renderer: boxes of a fixed advance per
// character, so the run spends its time in the mark-up and layout code rather
// than in rasterising; "face" fonts go through FreeType and the font atlas.
// Textures are made against a GL stand-in, so no pixels are copied into Mesa.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "FuzzHeadlessEngine.h"
#include "base/StringUtils.h"
#include "platform/FontDefinition.h"
#include "platform/FreeTypeLibrary.h"
#include "platform/TextBitmapSource.h"
#include "support/NullGL.h"
#include "ui/RichText.h"

namespace {

constexpr float kFuzzRichTextWidth = 200;
// Chat lines and notices are short; longer mark-up only repeats the same paths.
constexpr size_t kFuzzRichTextMaxBytes = 4096;
// The stand-in renderer refuses bitmaps wider or higher than this, as a GL
// refuses textures past its largest size (the headless engine's limit).
constexpr float kFuzzRichTextMaxSide = 1024.0f;

// The face font's bytes, held so they are read once, not once per label.
std::shared_ptr<const gx::Data> g_richTextFont;

// The widest line's advance and the line count: 0.6 em a character.
std::pair<float, int> fakeTextExtent(const char* text, const gx::FontDefinition& definition) {
  std::u32string characters;
  if (!text || !gx::StringUtils::UTF8ToUTF32(text, characters)) return {-1.0f, 0};
  size_t widest = 0, line = 0;
  int lines = 1;
  for (char32_t c : characters) {
    if (c == U'\n') {
      ++lines;
      line = 0;
    } else {
      widest = std::max(widest, ++line);
    }
  }
  return {0.6f * static_cast<float>(definition.fontSize) * static_cast<float>(widest), lines};
}

bool fakeRenderText(const char* text, const gx::FontDefinition& definition, int, gx::TextBitmap& out) {
  const auto [advance, lines] = fakeTextExtent(text, definition);
  if (advance < 0 || definition.fontSize <= 0) return false;
  const float width = definition.dimensions.width > 0 ? definition.dimensions.width : std::ceil(advance);
  const float height = definition.dimensions.height > 0 ? definition.dimensions.height
                                                        : std::ceil(1.2f * definition.fontSize * lines);
  if (!(width >= 1 && height >= 1 && width <= kFuzzRichTextMaxSide && height <= kFuzzRichTextMaxSide)) return false;
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // Left unset: with nothing uploaded, no one reads them.
  auto* pixels = static_cast<unsigned char*>(std::malloc(bytes));
  if (!pixels) return false;
  out.pixels.adoptBytes(pixels, static_cast<int64_t>(bytes));
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.premultiplied = true;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A bundle with one font file, so "face" can find something; "img" finds nothing.
  const std::string& bundle = fuzzengine::startHeadlessEngine("fuzz_richtext");
  std::error_code ignored;
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", bundle + "m.ttf", ignored);
  gx::setTextBitmapRenderer(fakeRenderText, [](const char* text, const gx::FontDefinition& definition) {
    return fakeTextExtent(text, definition).first;
  });
  g_richTextFont = gx::FontBytesCache::acquire(bundle + "m.ttf");
  // Nothing is drawn: textures are made but not uploaded, which would only
  // spend the run copying pixels inside Mesa.
  static gx::test::NullGL noUploads;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kFuzzRichTextMaxBytes) return 0;
  const std::string markup(reinterpret_cast<const char*>(data), size);
  auto* richText = new gx::ui::RichText();
  gx::ValueMap defaults;
  defaults[gx::ui::RichText::KEY_WRAP_MODE] = size > 0 && (data[0] & 1) ? 1 : 0;
  richText->initWithXML(markup, defaults);
  richText->ignoreContentAdaptWithSize(false);
  richText->setContentSize(gx::Size(kFuzzRichTextWidth, 0));
  richText->formatText();
  richText->release();
  fuzzengine::finishInput();
  return 0;
}
