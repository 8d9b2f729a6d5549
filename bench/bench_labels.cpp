// Label layout against its floors: 2,000 characters of Latin, Greek and Cyrillic
// words wrapped at 300 points. The warm layout (atlas filled, the text changes
// every iteration) is set against the same text laid out from advances and
// kernings already read into a table, by the same line-breaking rule; the cold
// fill against a loop that loads every glyph from FreeType and sums advances and
// kernings. The submission of 100 labels is reported beside them. A script's
// setString of 32 Latin characters (then the layout a frame would run) is set
// against the same calls from C++. GL calls go to a recording stand-in.
#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/StringUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "support/RecordingGL.h"
#include "support/TestGLView.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/Toluafix.h"
#include "scripting/auto/gx/gx_bindings.h"

namespace {

// The labels and the FreeType floors read this same file, so both sides work from the same glyphs.
const char* const kLabelBenchFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabelBenchSize = 20;

// 2,000 characters of words in three scripts; `salt` varies the word order.
std::string labelBenchText(int salt) {
  const std::vector<std::string> words = {"label", "layout", "wrapping", "kerning", "λέξη", "κείμενο", "γραμμή",
                                          "слово", "строка", "текст", "перенос", "atlas", "πλάτος", "ширина"};
  std::string text;
  std::u32string counted;
  for (size_t i = 0; counted.size() < 2000; ++i) {
    text += words[(i * 7 + static_cast<size_t>(salt)) % words.size()];
    text += ' ';
    // The length is counted in code points, not bytes, since a Greek or Cyrillic letter takes two
    // bytes in UTF-8. The whole text is converted again after each word, which is slow but happens
    // outside the timed loops.
    gx::StringUtils::UTF8ToUTF32(text, counted);
  }
  while (counted.size() > 2000) counted.pop_back();
  std::string out;
  // The surplus was cut from the UTF-32 form, so the cut may fall inside a word but never inside a
  // character's byte sequence.
  gx::StringUtils::UTF32ToUTF8(counted, out);
  return out;
}

class LabelBenchWorld {
 public:
  LabelBenchWorld() : view_(gx::Size(960, 640)) {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
  }
  // Leaves no singleton state to the next benchmark. The renderer is cleaned and the autorelease
  // pool emptied while the atlases and the director still exist, and the pool manager is destroyed
  // only after its last use here.
  ~LabelBenchWorld() {
    director_->getRenderer()->clean();
    gx::Camera::setVisitingCamera(nullptr);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::FontAtlasCache::purgeAllAtlases();
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramStateCache::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::QuadCommand::releaseSharedIndices();
  }
  gx::Renderer* renderer() const { return director_->getRenderer(); }

 private:
  // Declared first, so it is destroyed last: GL calls made during the clean-up above still reach
  // the recorder.
  gx::test::RecordingGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
};

// The caller does not own the label; whoever needs it beyond a clearing of the pool must retain
// it. The width of 300 has to match the one given to layoutFromTable, or the two line counts would
// not be comparable.
gx::Label* makeBenchLabel(const std::string& text) {
  gx::Label* label = gx::Label::createWithTTF(text, kLabelBenchFont, kLabelBenchSize);
  if (label) label->setMaxLineWidth(300);
  return label;
}

void BM_LabelLayoutWarm(benchmark::State& state) {
  LabelBenchWorld world;
  const std::string texts[2] = {labelBenchText(0), labelBenchText(5)};
  gx::Label* label = makeBenchLabel(texts[0]);
  label->retain();
  // Both texts are laid out once before timing, so the glyphs of either are already in the atlas
  // when the loop starts.
  label->updateContent();
  label->setString(texts[1]);
  label->updateContent();
  int which = 0;
  for (auto _ : state) {
    // The label holds texts[1] on entry and which starts at 0, so every iteration sets a text that
    // differs from the current one.
    label->setString(texts[which]);
    label->updateContent();
    which ^= 1;
  }
  state.counters["lines"] = label->getStringNumLines();  // the floor breaks into as many
  label->release();
}

void BM_FreeTypeAdvancesAndKernings(benchmark::State& state) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&library);
  FT_New_Face(library, kLabelBenchFont, 0, &face);
  // FreeType takes sizes in 1/64 point, so 20 becomes 1280; at 72 dpi a point is a pixel, which
  // gives 20 pixels.
  FT_Set_Char_Size(face, kLabelBenchSize * 64, kLabelBenchSize * 64, 72, 72);
  std::u32string texts[2];
  gx::StringUtils::UTF8ToUTF32(labelBenchText(0), texts[0]);
  gx::StringUtils::UTF8ToUTF32(labelBenchText(5), texts[1]);
  int which = 0;
  for (auto _ : state) {
    long sum = 0;
    FT_UInt previous = 0;
    for (char32_t c : texts[which]) {
      const FT_UInt glyph = FT_Get_Char_Index(face, c);
      // Loaded for every character, repeated letters included. The advance and the kerning are
      // both in 1/64 pixel and can be added as they are.
      if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) sum += face->glyph->advance.x;
      FT_Vector kerning{};
      // Index 0 stands for a missing glyph and is also the starting value, so no kerning is asked
      // for before the first character or after an unmapped one.
      if (previous && FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kerning) == 0) sum += kerning.x;
      previous = glyph;
    }
    benchmark::DoNotOptimize(sum);
    which ^= 1;
  }
  // The face goes first: closing the library also destroys faces still open in it.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// What layout needs of a glyph, read once from the font.
struct TableGlyph {
  // Whole pixels, already rounded down from FreeType's 1/64 units.
  float advance = 0, offsetX = 0, width = 0, offsetY = 0;
  // Stays false for the gaps that resizing the table leaves between code points, and for
  // characters the font lacks.
  bool known = false;
};

// Glyph metrics in a vector indexed by code point, kernings in a hash map keyed by the pair. All
// values are copied in the constructor, so the face may be closed afterwards and lookups never
// touch FreeType.
class AdvanceTable {
 public:
  AdvanceTable(FT_Face face, const std::u32string& alphabet) {
    for (char32_t c : alphabet) {
      // The alphabet may repeat letters; only the first occurrence loads the glyph.
      if (c < glyphs_.size() && glyphs_[c].known) continue;
      const FT_UInt index = FT_Get_Char_Index(face, c);
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) continue;
      // The vector grows to the highest code point seen: for U+03BB, which is 955, it gets 956
      // entries.
      if (c >= glyphs_.size()) glyphs_.resize(c + 1);
      const FT_Glyph_Metrics& m = face->glyph->metrics;
      // The shift turns 1/64 pixels into whole ones, so 832 becomes 13. It rounds towards minus
      // infinity: a bearing of -32 becomes -1, not 0. The values are copied at once, because the
      // next load overwrites the face's glyph slot.
      glyphs_[c] = {static_cast<float>(face->glyph->advance.x >> 6), static_cast<float>(m.horiBearingX >> 6),
                    static_cast<float>(m.width >> 6), static_cast<float>(m.horiBearingY >> 6), true};
    }
    if (!FT_HAS_KERNING(face)) return;
    for (char32_t left : alphabet) {
      for (char32_t right : alphabet) {
        FT_Vector kerning{};
        const FT_UInt l = FT_Get_Char_Index(face, left), r = FT_Get_Char_Index(face, right);
        // Pairs without kerning are not stored, since a failed lookup already means 0.
        if (l && r && FT_Get_Kerning(face, l, r, FT_KERNING_DEFAULT, &kerning) == 0 && kerning.x != 0) {
          kerningTable_[pairKey(left, right)] = static_cast<float>(kerning.x >> 6);
        }
      }
    }
  }
  // Returns null for characters without a glyph, which callers must check. The pointer leads into
  // the vector, so it lives as long as the table.
  const TableGlyph* glyph(char32_t c) const {
    return c < glyphs_.size() && glyphs_[c].known ? &glyphs_[c] : nullptr;
  }
  float kerning(char32_t left, char32_t right) const {
    // Spares fonts without kerning the hash lookup on every letter.
    if (kerningTable_.empty()) return 0;
    const auto it = kerningTable_.find(pairKey(left, right));
    return it == kerningTable_.end() ? 0 : it->second;
  }

 private:
  // The left letter fills the upper 32 bits, so "AV" and "VA" get different keys.
  static uint64_t pairKey(char32_t left, char32_t right) { return (uint64_t{left} << 32) | right; }
  std::vector<TableGlyph> glyphs_;
  std::unordered_map<uint64_t, float> kerningTable_;
};

struct PlacedLetter {
  float x, y;
  // Stays -1 for characters that were not placed, such as line breaks and those without a glyph.
  int line;
};

// The label's word wrap: a word moves whole to the next line when one of its
// letters would end past the line width, and a word longer than a line is cut
// where it stops fitting; spaces never break.
int layoutFromTable(const AdvanceTable& table, const std::u32string& text, float maxWidth, float lineHeight,
                    std::vector<PlacedLetter>& placed) {
  // Resets every entry but reuses the vector's capacity, so repeated layouts of equally long texts
  // do not allocate here.
  placed.assign(text.size(), PlacedLetter{0, 0, -1});
  const int length = static_cast<int>(text.size());
  int line = 0;
  float lineX = 0, lineY = 0;
  int index = 0;
  while (index < length) {
    const char32_t first = text[index];
    if (first == U'\n') {
      ++line;
      lineY -= lineHeight;
      lineX = 0;
      ++index;
      continue;
    }
    // The word: letters up to a space, a line end or the point it stops fitting a line.
    int end = index + 1;
    // A space or a character without a glyph skips the scan and forms a word of its own, one
    // character long.
    if (!gx::StringUtils::isUnicodeSpace(first) && table.glyph(first)) {
      float wordX = table.glyph(first)->advance;
      for (; end < length; ++end) {
        const char32_t c = text[end];
        const TableGlyph* g = table.glyph(c);
        if (!g || c == U'\n' || gx::StringUtils::isUnicodeSpace(c)) break;
        // Measured from the start of an empty line: with wordX at 290, an offset of 1 and a width
        // of 10, the letter would end at 301 and is left out at a width of 300. It then begins the
        // next word.
        if (wordX + g->offsetX + g->width > maxWidth) break;
        wordX += g->advance;
      }
    }
    float x = lineX;
    bool movedDown = false;
    for (int i = index; i < end; ++i) {
      const char32_t c = text[i];
      const TableGlyph* g = table.glyph(c);
      if (!g) continue;
      const float glyphX = x + g->offsetX;
      // Only a word that does not start its line is moved. Without the test of lineX, a letter
      // wider than the line would be sent down again and again, and the outer loop would never
      // end.
      if (lineX > 0 && glyphX + g->width > maxWidth && !gx::StringUtils::isUnicodeSpace(c)) {
        ++line;
        lineY -= lineHeight;
        lineX = 0;
        movedDown = true;
        break;
      }
      // Lines go downwards in y: on the second line with a height of 24, lineY is -24, and a
      // letter with offsetY 15 gets -39.
      placed[i] = {glyphX, lineY - g->offsetY, line};
      if (i + 1 < length) x += table.kerning(c, text[i + 1]);
      x += g->advance;
    }
    // The index has not moved, so the same word is laid out again from the new line's start,
    // overwriting the letters already placed.
    if (movedDown) continue;
    lineX = x;
    index = end;
  }
  // line counts from 0, so even an empty text reports one line.
  return line + 1;
}

void BM_LabelLayoutFromTable(benchmark::State& state) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&library);
  FT_New_Face(library, kLabelBenchFont, 0, &face);
  FT_Set_Char_Size(face, kLabelBenchSize * 64, kLabelBenchSize * 64, 72, 72);
  const std::string texts[2] = {labelBenchText(0), labelBenchText(5)};
  std::u32string alphabet;
  gx::StringUtils::UTF8ToUTF32(texts[0] + texts[1], alphabet);
  // Reading the metrics and testing all pairs happens here, before the timed loop, which then does
  // only lookups and arithmetic.
  const AdvanceTable table(face, alphabet);
  const float lineHeight = static_cast<float>(face->size->metrics.height >> 6);
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  std::u32string codepoints;
  std::vector<PlacedLetter> placed;
  int which = 0;
  int lines = 0;
  for (auto _ : state) {
    // The conversion from UTF-8 is timed because the label is also given UTF-8 in its own
    // benchmark. codepoints and placed live outside the loop to keep their capacity.
    gx::StringUtils::UTF8ToUTF32(texts[which], codepoints);
    lines = layoutFromTable(table, codepoints, 300, lineHeight, placed);
    benchmark::DoNotOptimize(lines);
    benchmark::DoNotOptimize(placed.data());
    which ^= 1;
  }
  state.counters["lines"] = lines;
}

void BM_LabelColdFill(benchmark::State& state) {
  LabelBenchWorld world;
  const std::string text = labelBenchText(0);
  for (auto _ : state) {
    state.PauseTiming();
    // With the timer stopped, the atlases and the previous iteration's label are dropped, so the
    // timed part has to fill an atlas from nothing. The label is not retained, so clearing the
    // pool is enough to let it go.
    gx::FontAtlasCache::purgeAllAtlases();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    state.ResumeTiming();
    gx::Label* label = makeBenchLabel(text);
    label->updateContent();
  }
}

void BM_Submit100Labels(benchmark::State& state) {
  LabelBenchWorld world;
  std::vector<gx::Label*> labels;
  for (int i = 0; i < 100; ++i) {
    gx::Label* label = gx::Label::createWithTTF("Score " + std::to_string(i * 37), kLabelBenchFont, kLabelBenchSize);
    // A grid of ten columns: label 37 sits in column 7 and row 3, at x = 670 and y = 210.
    label->setPosition(static_cast<float>(i % 10) * 90 + 40, static_cast<float>(i / 10) * 60 + 30);
    label->retain();
    // Laid out here so that the timed visits do not include the first layout.
    label->updateContent();
    labels.push_back(label);
  }
  gx::Renderer* renderer = world.renderer();
  for (auto _ : state) {
    for (gx::Label* label : labels) label->visit(renderer, gx::Mat4::IDENTITY, 0);
    // Part of the timed work: it empties the renderer after every round, so submissions do not
    // pile up from one iteration to the next.
    renderer->clean();
  }
  for (gx::Label* label : labels) label->release();
}

// Two 32-character Latin texts over the same letters, so the atlas stays warm.
const char* const kShortLabelTexts[2] = {"Score 1024 lives 3 level 12 time", "Score 2048 lives 2 level 13 time"};
constexpr int kShortLabelCalls = 1000;

// Lays out both texts, so their glyphs are in the atlas, and returns with the first one set. The
// caller holds the retained reference and must release it.
gx::Label* makeShortLabel() {
  gx::Label* label = gx::Label::createWithTTF(kShortLabelTexts[1], kLabelBenchFont, kLabelBenchSize);
  label->retain();
  label->updateContent();
  label->setString(kShortLabelTexts[0]);
  label->updateContent();
  return label;
}

// Per iteration: 1,000 times setString with the other text and the layout.
void BM_LabelSetStringFromCpp(benchmark::State& state) {
  LabelBenchWorld world;
  gx::Label* label = makeShortLabel();
  // Built once as std::string, so the timed calls do not construct strings from character arrays.
  const std::string texts[2] = {kShortLabelTexts[0], kShortLabelTexts[1]};
  for (auto _ : state) {
    for (int i = 0; i < kShortLabelCalls; ++i) {
      label->setString(texts[i & 1]);
      label->updateContent();
    }
  }
  label->release();
}

// The same calls through the generated bindings of module "gx".
void BM_LabelSetStringFromLua(benchmark::State& state) {
  LabelBenchWorld world;
  gx::Label* label = makeShortLabel();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // The registry tables and the module come before the push, which names the registered type
  // "gx.Label".
  toluafix_create_registry_tables(L);
  register_core_module(L);
  luaconv_push_object(L, "gx.Label", label);
  lua_setglobal(L, "label");
  // The chunk returns a function that looks up the global and builds the table of texts once per
  // call. Lua counts from 1, so i = 1 picks entry 2, and an even i picks entry 1.
  const std::string code = std::string("return function() local l, texts = label, {'") + kShortLabelTexts[0] + "', '" +
                           kShortLabelTexts[1] + "'}\n for i = 1, " + std::to_string(kShortLabelCalls) +
                           " do l:setString(texts[i % 2 + 1]) l:updateContent() end end";
  if (luaL_dostring(L, code.c_str()) != 0) {
    state.SkipWithError(lua_tostring(L, -1));
  } else {
    for (auto _ : state) {
      // The compiled function stays at stack index 1; lua_pcall consumes what it calls, so a copy
      // is pushed for each iteration.
      lua_pushvalue(L, 1);
      if (lua_pcall(L, 0, 0, 0) != 0) {
        state.SkipWithError(lua_tostring(L, -1));
        // SkipWithError does not leave the loop by itself, so the break is needed.
        break;
      }
    }
  }
  // The state is closed while the label is still retained, so its collector never meets a label
  // that has already been freed.
  lua_close(L);
  gx::LuaTypeNames::instance().clear();
  label->release();
}

}  // namespace

// One iteration is 1,000 calls, so a reported 500 microseconds means 0.5 microseconds per
// setString with its layout.
BENCHMARK(BM_LabelSetStringFromCpp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelSetStringFromLua)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelLayoutWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelLayoutFromTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeTypeAdvancesAndKernings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelColdFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Submit100Labels)->Unit(benchmark::kMicrosecond);
