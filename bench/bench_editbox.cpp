// Setting an edit box's text: 1,000 setText calls on an edit box (the text view
// model converts each text to UTF-16 to compare and count it; the inactive
// label is laid out for its size check) against Label::setString of the same
// texts on a label set up as the inactive label, followed by getContentSize
// (a bare setString only marks the label dirty). GL calls go to a recording
// stand-in; the text is rendered by the host's typesetter, as on screen.
//
// A key in a box being edited: a character typed at the caret and taken back
// (two changes, each laid out and drawn as the box shows it), at the end of a
// text of 100,000 characters against the same in a text of 10, on one line and
// on several.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "platform/TextBitmapSource.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "support/RecordingGL.h"
#include "support/TestGLView.h"
#include "ui/EditBox.h"
#include "ui/EditBoxImpl.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"
#include "ui/platform/EditBoxImplLinux.h"
#include "ui/platform/EditBoxNativeText.h"
#include "ui/platform/EditBoxTextController.h"
#include "ui/platform/TextInputView.h"

namespace {

constexpr int kEditBoxBenchCount = 1000;

std::vector<std::string> editBoxBenchTexts() {
  std::vector<std::string> texts;
  texts.reserve(kEditBoxBenchCount);
  for (int i = 0; i < kEditBoxBenchCount; ++i) texts.push_back("player " + std::to_string(i));
  return texts;
}

class EditBoxBenchWorld {
 public:
  EditBoxBenchWorld() : view_(gx::Size(960, 640)) {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
    // System-font labels render their text through the host's typesetter.
    gx::installHostTextRenderer();
  }
  ~EditBoxBenchWorld() {
    gx::setTextBitmapRenderer(nullptr);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::FontAtlasCache::purgeAllAtlases();
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramStateCache::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::FileUtils::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::QuadCommand::releaseSharedIndices();
  }

  gx::ui::EditBox* makeBox() {
    gx::ui::EditBox* box = gx::ui::EditBox::create(gx::Size(300, 40), gx::ui::Scale9Sprite::create());
    box->retain();
    box->setInputMode(gx::ui::EditBox::InputMode::SINGLE_LINE);
    return box;
  }

 private:
  gx::test::RecordingGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
};

void BM_EditBoxSetText(benchmark::State& state) {
  EditBoxBenchWorld world;
  gx::ui::EditBox* box = world.makeBox();
  const std::vector<std::string> texts = editBoxBenchTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) box->setText(text.c_str());
    benchmark::DoNotOptimize(box->getText());
  }
  box->release();
  state.SetItemsProcessed(state.iterations() * kEditBoxBenchCount);
}
BENCHMARK(BM_EditBoxSetText)->Unit(benchmark::kMicrosecond);

void BM_LabelSetStringAndSize(benchmark::State& state) {
  EditBoxBenchWorld world;
  // The inactive label of a box of its own: the same font, box and overflow.
  gx::ui::EditBox* box = world.makeBox();
  gx::Label* label = static_cast<gx::ui::EditBoxImplCommon*>(box->getImpl())->getInactiveLabel();
  const std::vector<std::string> texts = editBoxBenchTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      label->setString(text);
      benchmark::DoNotOptimize(label->getContentSize());
    }
  }
  box->release();
  state.SetItemsProcessed(state.iterations() * kEditBoxBenchCount);
}
BENCHMARK(BM_LabelSetStringAndSize)->Unit(benchmark::kMicrosecond);

// Arguments: the text's length, 1 for several lines.
void BM_EditBoxKeyAtTheEnd(benchmark::State& state) {
  EditBoxBenchWorld world;
  gx::ui::EditBox* box = world.makeBox();
  const bool multiLine = state.range(1) != 0;
  box->setContentSize(gx::Size(420, multiLine ? 110 : 50));
  box->setInputMode(multiLine ? gx::ui::EditBox::InputMode::ANY : gx::ui::EditBox::InputMode::SINGLE_LINE);
  box->setFontSize(32);
  // Characters, not bytes: "中" is one.
  std::u16string text;
  while (text.size() < static_cast<size_t>(state.range(0))) text += u"word 中文 ";
  text.resize(static_cast<size_t>(state.range(0)));
  std::string utf8;
  gx::StringUtils::UTF16ToUTF8(text, utf8);
  box->setText(utf8.c_str());
  box->openKeyboard();
  auto* impl = static_cast<gx::ui::EditBoxImplLinux*>(box->getImpl());
  gx::ui::TextInputView* view = impl->getSystemControl()->getTextInput();
  view->insertText("x");  // the first show lays the whole text out once
  if (view->ccui_text().size() != text.size() + 1 || impl->getNativeText()->getLineLabels().empty()) {
    state.SkipWithError("the box did not take the key");
  }
  view->deleteBackward();
  for (auto _ : state) {
    view->insertText("x");
    view->deleteBackward();
    // What the frame draws: the labels of the lines that show.
    for (gx::Label* line : impl->getNativeText()->getLineLabels()) benchmark::DoNotOptimize(line->getContentSize());
  }
  box->closeKeyboard();
  box->release();
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EditBoxKeyAtTheEnd)
    ->Args({10, 0})
    ->Args({100000, 0})
    ->Args({10, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

