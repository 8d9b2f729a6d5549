// Typing: 1,000 single-character insertions into an attached text input label
// with the cursor on, against Label::setString of the same growing strings
// (built beforehand). The field rebuilds its shown text with the cursor glyph
// before handing it to the label. GL calls go to a recording stand-in.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "support/RecordingGL.h"
#include "support/TestGLView.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "ui/TextFieldTTF.h"

namespace {

const char* const kTextInputBenchFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kTextInputBenchCount = 1000;

// Letters cycle through the alphabet: 0 gives a, 25 gives z and 26 gives a again. Both benchmarks
// draw on it, so they build the same text.
char textInputBenchLetter(int i) { return static_cast<char>('a' + i % 26); }

// gl_ is declared first, so it is constructed before the view and the director and is still alive
// while the destructor body tears them down.
class TextInputBenchWorld {
 public:
  TextInputBenchWorld() : view_(gx::Size(960, 640)) {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
  }
  ~TextInputBenchWorld() {
    // Autoreleased objects go first, while the director and the caches still exist. The pool
    // manager can be destroyed only after this use of it.
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::FontAtlasCache::purgeAllAtlases();
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramStateCache::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::QuadCommand::releaseSharedIndices();
  }

 private:
  gx::test::RecordingGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
};

void BM_TextFieldInsertWithCursor(benchmark::State& state) {
  TextInputBenchWorld world;
  auto* field = gx::TextFieldTTF::create("name", kTextInputBenchFont, 20);
  field->retain();
  field->setCursorEnabled(true);
  field->attachWithIME();
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass starts from an empty field, outside the timing. Otherwise the text would grow by
    // another 1,000 characters per pass and later passes would measure longer strings.
    field->setString("");
    state.ResumeTiming();
    for (int i = 0; i < kTextInputBenchCount; ++i) {
      const char letter = textInputBenchLetter(i);
      // letter is a single char with no terminating zero, so its length has to be passed.
      field->insertText(&letter, 1);
    }
    benchmark::DoNotOptimize(field->getCharCount());
  }
  field->detachWithIME();
  field->release();
  state.SetItemsProcessed(state.iterations() * kTextInputBenchCount);
}
BENCHMARK(BM_TextFieldInsertWithCursor)->Unit(benchmark::kMicrosecond);

void BM_LabelSetStringGrowing(benchmark::State& state) {
  TextInputBenchWorld world;
  auto* label = gx::Label::createWithTTF("name", kTextInputBenchFont, 20);
  label->retain();
  std::vector<std::string> texts;
  std::string text;
  // Entry i holds the first i + 1 letters: "a", "ab", up to 1,000 characters. Building them here
  // keeps the appending and copying out of the timing.
  for (int i = 0; i < kTextInputBenchCount; ++i) {
    text += textInputBenchLetter(i);
    texts.push_back(text);
  }
  for (auto _ : state) {
    state.PauseTiming();
    label->setString("");
    state.ResumeTiming();
    // One pass hands over 1 + 2 + ... + 1,000 = 500,500 characters in total.
    for (const std::string& t : texts) label->setString(t);
    benchmark::DoNotOptimize(label->getString().size());
  }
  label->release();
  state.SetItemsProcessed(state.iterations() * kTextInputBenchCount);
}
BENCHMARK(BM_LabelSetStringGrowing)->Unit(benchmark::kMicrosecond);

}  // namespace
