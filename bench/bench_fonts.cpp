// A cold fill of a font atlas: 1,000 distinct characters of DejaVu Sans at 24
// pixels rendered into a fresh atlas (GL calls go to a recording stand-in, so the
// figure is the CPU work of the fonts). The baseline renders the same glyphs with
// FreeType alone and copies each into a 512-pixel-wide buffer. The outlined and
// distance-field fills are reported beside them.
#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "support/RecordingGL.h"
#include "ui/FontAtlas.h"
#include "ui/FontFreeType.h"

namespace {

const char* const kBenchFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kBenchCharacters = 1000;
constexpr int kBenchPixels = 24;

// The first 1,000 characters from "!" on that the face has glyphs for.
std::u32string benchCharacters(FT_Face face) {
  std::u32string text;
  for (char32_t c = 0x21; text.size() < kBenchCharacters && c < 0x10000; ++c) {
    if (FT_Get_Char_Index(face, c) != 0) text += c;
  }
  return text;
}

struct FreeTypeOnly {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FreeTypeOnly() {
    FT_Init_FreeType(&library);
    FT_New_Face(library, kBenchFont, 0, &face);
    FT_Set_Char_Size(face, kBenchPixels * 64, kBenchPixels * 64, 72, 72);
  }
  ~FreeTypeOnly() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
};

void BM_FreeTypeRenderAndCopy(benchmark::State& state) {
  FreeTypeOnly ft;
  const std::u32string text = benchCharacters(ft.face);
  std::vector<unsigned char> page(512 * 512);
  for (auto _ : state) {
    int x = 0, y = 0, rowHeight = 0;
    for (char32_t c : text) {
      if (FT_Load_Char(ft.face, c, FT_LOAD_RENDER | FT_LOAD_NO_AUTOHINT) != 0) continue;
      const FT_Bitmap& bitmap = ft.face->glyph->bitmap;
      const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
      if (x + w > 512) {
        x = 0;
        y += rowHeight;
        rowHeight = 0;
      }
      if (y + h > 512) y = 0;
      for (int row = 0; row < h; ++row) {
        std::memcpy(&page[(y + row) * 512 + x], bitmap.buffer + row * bitmap.pitch, w);
      }
      x += w + 1;
      rowHeight = std::max(rowHeight, h + 1);
    }
    benchmark::DoNotOptimize(page.data());
  }
  state.SetItemsProcessed(state.iterations() * text.size());
}

void benchAtlasFill(benchmark::State& state, int outline, bool distanceField) {
  gx::test::RecordingGL gl;
  FreeTypeOnly ft;
  const std::u32string text = benchCharacters(ft.face);
  gx::FontFreeType* font = gx::FontFreeType::create(kBenchFont, kBenchPixels, gx::FontFreeType::GlyphCollection::DYNAMIC,
                                                    "", distanceField, outline);
  font->retain();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  size_t pages = 0;
  for (auto _ : state) {
    auto* atlas = new gx::FontAtlas(font);
    atlas->prepareLetterDefinitions(text);
    pages = atlas->getPageCount();
    atlas->release();
    gl.clear();
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.SetItemsProcessed(state.iterations() * text.size());
  font->release();
}

void BM_AtlasColdFill(benchmark::State& state) { benchAtlasFill(state, 0, false); }
void BM_AtlasColdFillOutlined(benchmark::State& state) { benchAtlasFill(state, 2, false); }
void BM_AtlasColdFillDistanceField(benchmark::State& state) { benchAtlasFill(state, 0, true); }

BENCHMARK(BM_FreeTypeRenderAndCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtlasColdFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtlasColdFillOutlined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtlasColdFillDistanceField)->Unit(benchmark::kMillisecond);

}  // namespace
