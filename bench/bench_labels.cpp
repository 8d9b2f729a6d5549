// Label layout against FreeType alone: 2,000 characters of Latin, Greek and
// Cyrillic words wrapped at 300 points with a warm atlas (the text changes every
// iteration), beside a loop that sums FreeType advances and kernings over the
// same characters. A cold fill and the submission of 100 labels are reported
// beside them. GL calls go to a recording stand-in.
#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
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

namespace {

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
    gx::StringUtils::UTF8ToUTF32(text, counted);
  }
  while (counted.size() > 2000) counted.pop_back();
  std::string out;
  gx::StringUtils::UTF32ToUTF8(counted, out);
  return out;
}

class LabelBenchWorld {
 public:
  LabelBenchWorld() : view_(gx::Size(960, 640)) {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
  }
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
  gx::test::RecordingGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
};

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
  label->updateContent();
  label->setString(texts[1]);
  label->updateContent();
  int which = 0;
  for (auto _ : state) {
    label->setString(texts[which]);
    label->updateContent();
    which ^= 1;
  }
  label->release();
}

void BM_FreeTypeAdvancesAndKernings(benchmark::State& state) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&library);
  FT_New_Face(library, kLabelBenchFont, 0, &face);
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
      if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) sum += face->glyph->advance.x;
      FT_Vector kerning{};
      if (previous && FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kerning) == 0) sum += kerning.x;
      previous = glyph;
    }
    benchmark::DoNotOptimize(sum);
    which ^= 1;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

void BM_LabelColdFill(benchmark::State& state) {
  LabelBenchWorld world;
  const std::string text = labelBenchText(0);
  for (auto _ : state) {
    state.PauseTiming();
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
    label->setPosition(static_cast<float>(i % 10) * 90 + 40, static_cast<float>(i / 10) * 60 + 30);
    label->retain();
    label->updateContent();
    labels.push_back(label);
  }
  gx::Renderer* renderer = world.renderer();
  for (auto _ : state) {
    for (gx::Label* label : labels) label->visit(renderer, gx::Mat4::IDENTITY, 0);
    renderer->clean();
  }
  for (gx::Label* label : labels) label->release();
}

}  // namespace

BENCHMARK(BM_LabelLayoutWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeTypeAdvancesAndKernings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelColdFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Submit100Labels)->Unit(benchmark::kMicrosecond);
