// Rich text against its floors. A free-mode format of 200 ten-character text
// elements is set against creating the same 200 labels directly and reading each
// one's content size (the label layout the format needs to place them). Reading
// 200 tags of mark-up is reported beside the bare in-place parse of the same
// buffer with an empty delegate, and a wrapped format of one 2,000-character text
// at 300 points beside them. GL calls go to a recording stand-in.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FontDefinition.h"
#include "platform/SAXParser.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "scene/Camera.h"
#include "support/RecordingGL.h"
#include "support/TestGLView.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "ui/RichText.h"

namespace {

// Both sides of the label comparison use this font and size, so they lay out the same glyphs.
const char* const kRichBenchFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kRichBenchSize = 20;
constexpr int kRichBenchElements = 200;

// The surroundings a widget needs for one benchmark: GL calls, a view and the Director. Each
// benchmark declares it first, so its destructor runs after the benchmark has released its own
// widget.
class RichTextBenchWorld {
 public:
  RichTextBenchWorld() : view_(gx::Size(960, 640)) {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
  }
  // Takes the shared state down while gl_ and view_ still exist, since members are destroyed only
  // after this body. The pool is emptied first so that pooled labels let go before the atlases are
  // purged.
  ~RichTextBenchWorld() {
    gx::Camera::setVisitingCamera(nullptr);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::FontAtlasCache::purgeAllAtlases();
    // The instance may be absent, and teardown should not create one just to release it.
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramStateCache::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::QuadCommand::releaseSharedIndices();
  }

 private:
  // Declared before view_, so it is in place first and goes away last.
  gx::test::RecordingGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
};

// Called inside the timed loops so that autoreleased objects don't pile up over the iterations.
// Their release is therefore part of the measured cost.
void drainPool() { gx::PoolManager::getInstance()->getCurrentPool()->clear(); }

// Ten characters each, all different so no two labels share a layout.
std::vector<std::string> richBenchWords() {
  std::vector<std::string> words;
  for (int i = 0; i < kRichBenchElements; ++i) {
    std::string w = "word";
    for (int k = 0; k < 6; ++k) w += static_cast<char>('a' + (i * 7 + k * 3) % 26);
    words.push_back(w);
  }
  return words;
}

void BM_RichTextFreeFormat200(benchmark::State& state) {
  RichTextBenchWorld world;
  gx::ui::RichText* rt = gx::ui::RichText::create();
  // Keeps the widget alive through the pool drains; the release at the end balances it.
  rt->retain();
  for (const std::string& w : richBenchWords()) {
    rt->pushBackElement(gx::ui::RichElementText::create(0, gx::Color3B(255, 255, 255), 255, w, kRichBenchFont,
                                                        kRichBenchSize));
  }
  rt->formatText();  // atlas filled
  drainPool();
  for (auto _ : state) {
    rt->removeElement(nullptr);  // marks the widget dirty, changes nothing
    rt->formatText();
    drainPool();
  }
  // Has the same name as the counter in BM_Create200LabelsDirectly, so the two runs can be checked
  // against each other for the width they laid out.
  state.counters["width"] = rt->getContentSize().width;
  rt->release();
}

void BM_Create200LabelsDirectly(benchmark::State& state) {
  RichTextBenchWorld world;
  const std::vector<std::string> words = richBenchWords();
  float width = 0;
  // An untimed round, so that the first timed iteration doesn't pay for loading the font and its
  // glyphs.
  for (const std::string& w : words) {
    width += gx::Label::createWithTTF(w, kRichBenchFont, kRichBenchSize)->getContentSize().width;
  }
  drainPool();
  for (auto _ : state) {
    // Starts again from zero each iteration, so the counter shows the width of one round of 200
    // labels and not a running total.
    width = 0;
    for (const std::string& w : words) {
      gx::Label* label = gx::Label::createWithTTF(w, kRichBenchFont, kRichBenchSize, gx::Size(0, 0),
                                                  gx::TextHAlignment::LEFT, gx::TextVAlignment::TOP);
      width += label->getContentSize().width;
    }
    benchmark::DoNotOptimize(width);
    drainPool();
  }
  state.counters["width"] = width;
}

// 200 tags around 2,000 characters.
std::string richBenchMarkup() {
  std::string markup;
  const std::vector<std::string> words = richBenchWords();
  for (int i = 0; i < kRichBenchElements; ++i) {
    const char* tag = i % 3 == 0 ? "b" : i % 3 == 1 ? "i" : "u";
    // Nine characters of the word and a space make ten per tag, so 200 tags hold 2,000 characters.
    // With the three-character opening and four-character closing tag each piece is 17 long, and
    // the whole string 3,400.
    markup += std::string("<") + tag + ">" + words[i].substr(0, 9) + " </" + tag + ">";
  }
  return markup;
}

void BM_RichTextInitWithXML200Tags(benchmark::State& state) {
  RichTextBenchWorld world;
  const std::string markup = richBenchMarkup();
  size_t elements = 0;
  for (auto _ : state) {
    // Made with new, so the loop holds the one reference itself and drops it in each iteration.
    // Construction and destruction are timed along with the parse, but formatText is not called
    // here.
    auto* rt = new gx::ui::RichText();
    rt->initWithXML(markup);
    elements = rt->getElements().size();
    rt->release();
    drainPool();
  }
  state.counters["elements"] = static_cast<double>(elements);
}

// Ignores every event, which leaves only the parser's own work in the measurement.
class EmptyRichBenchDelegate : public gx::SAXDelegator {
 public:
  void startElement(void*, const char*, const char**) override {}
  void endElement(void*, const char*) override {}
  void textHandler(void*, const char*, int) override {}
};

void BM_ParseIntrusiveSameBuffer(benchmark::State& state) {
  // The font element gives the 200 sibling tags the single root that XML asks for.
  const std::string document = "<font face=\"Verdana\" size=\"12\" color=\"#ffffff\">" + richBenchMarkup() + "</font>";
  EmptyRichBenchDelegate delegate;
  for (auto _ : state) {
    // The in-place parse may write into its buffer, so each iteration needs a fresh copy. The
    // copying is timed too.
    std::string copy = document;
    gx::SAXParser parser;
    parser.setDelegator(&delegate);
    benchmark::DoNotOptimize(parser.parseIntrusive(&copy[0], static_cast<int64_t>(copy.size())));
  }
}

void BM_RichTextWrapped2000At300(benchmark::State& state) {
  RichTextBenchWorld world;
  std::string text;
  const std::vector<std::string> words = richBenchWords();
  // Pieces run from 6 to 10 characters plus a space, so five of them add 45. After 220 pieces the
  // text has 1,980 characters, and three more bring it to 2,004, which the resize cuts to 2,000.
  // That takes more than 200 pieces, hence the modulo on the word index.
  for (size_t i = 0; text.size() < 2000; ++i) text += words[i % words.size()].substr(0, 6 + i % 5) + " ";
  text.resize(2000);
  gx::ui::RichText* rt = gx::ui::RichText::create();
  rt->retain();
  // Makes the widget keep the size set next, so that 300 acts as the wrapping width instead of the
  // text running on in free mode.
  rt->ignoreContentAdaptWithSize(false);
  rt->setContentSize(gx::Size(300, 0));
  rt->pushBackElement(gx::ui::RichElementText::create(0, gx::Color3B(255, 255, 255), 255, text, kRichBenchFont,
                                                      kRichBenchSize));
  rt->formatText();
  drainPool();
  for (auto _ : state) {
    // The same null removal as in the free-mode benchmark, so that formatText lays the text out
    // again.
    rt->removeElement(nullptr);
    rt->formatText();
    drainPool();
  }
  // Counts the children left by the last format, read before the release.
  state.counters["rows"] = static_cast<double>(rt->getProtectedChildren().size());
  rt->release();
}

}  // namespace

BENCHMARK(BM_RichTextFreeFormat200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Create200LabelsDirectly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RichTextInitWithXML200Tags)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseIntrusiveSameBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RichTextWrapped2000At300)->Unit(benchmark::kMillisecond);
