#pragma once
// Edit boxes on a running scene with a recording script engine; the host GL
// view (headless, with the host keyboard) only where a test asks for it.
#include <memory>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "base/IMEDispatcher.h"
#include "base/ScriptEngineManager.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "scene/Scene.h"
#include "support/EnvironmentMissing.h"
#include "support/RecordingScriptEngine.h"
#include "ui/EditBox.h"
#include "ui/EditBoxImpl.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"
#include "ui/platform/EditBoxImplLinux.h"
#include "ui/platform/EditBoxNativeText.h"
#include "ui/platform/EditBoxTextController.h"
#include "ui/platform/TextInputView.h"

namespace gx::test {

class EditBoxTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    if (withHostView) {
      NativeGLView::Options options;
      options.width = 480;
      options.height = 320;
      std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
      if (!native) return environmentMissing("no headless GL");
      host = native.get();
      director->setOpenGLView(GLViewImpl::createWithEAGLView(std::move(native)));
    }
    script = new RecordingScriptEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(script);
    scene = Scene::create();
    director->runWithScene(scene);
    frame();
  }
  void TearDown() override {
    if (scene) scene->removeAllChildren();
    PoolManager::getInstance()->getCurrentPool()->clear();
    ScriptEngineManager::destroyInstance();
    FontTest::TearDown();
  }
  void frame() { director->mainLoop(1.0f / 60); }

  // A box on the scene, anchored at its bottom-left corner.
  ui::EditBox* box(const Vec2& at = Vec2(100, 100), const Size& size = Size(200, 40)) {
    ui::EditBox* b = ui::EditBox::create(size, ui::Scale9Sprite::create());
    b->setAnchorPoint(Vec2::ZERO);
    b->setPosition(at);
    scene->addChild(b);
    return b;
  }
  static ui::EditBoxImplLinux* impl(ui::EditBox* b) { return static_cast<ui::EditBoxImplLinux*>(b->getImpl()); }
  static ui::TextInputView* view(ui::EditBox* b) { return impl(b)->getSystemControl()->getTextInput(); }
  static std::string inactive(ui::EditBox* b) { return impl(b)->getInactiveLabel()->getString(); }
  // The label of the i-th line the box shows while it is edited; null when none.
  static Label* shownLine(ui::EditBox* b, size_t i = 0) {
    const std::vector<Label*>& lines = impl(b)->getNativeText()->getLineLabels();
    return i < lines.size() ? lines[i] : nullptr;
  }
  // The names of the common script events, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : script->ofKind(ScriptEventKind::Common)) out.push_back(e.name);
    return out;
  }

  bool withHostView = false;
  NativeGLView* host = nullptr;
  RecordingScriptEngine* script = nullptr;
  Scene* scene = nullptr;
};

}  // namespace gx::test
