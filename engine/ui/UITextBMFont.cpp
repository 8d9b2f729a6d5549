/*
 * Shows a string in a bitmap font through one child label. The font file and the text are set
 * separately, and each change offers the label's size to the widget and sets rendererAdaptDirty_
 * for the next adaptRenderers. The file name and text are also stored here, which lets a clone be
 * built from them.
 */
#include "ui/UITextBMFont.h"

#include "ui/Label.h"
#include "ui/UITextLabelFit.h"

namespace gx {
namespace ui {

TextBMFont* TextBMFont::create() {
  auto* widget = new TextBMFont();
  if (widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
  TextBMFont* widget = create();
  if (widget == nullptr) return nullptr;
  widget->setFntFile(fontFile);
  widget->setString(text);
  return widget;
}

Ref* TextBMFont::createInstance() { return create(); }

void TextBMFont::createRenderers() {
  labelRenderer_ = Label::create();
  addProtectedChild(labelRenderer_, -1, -1);
}

void TextBMFont::setFntFile(const std::string& fileName) {
  // An empty name keeps the current font. This also lets a widget that never had a font be cloned.
  if (fileName.empty()) return;
  fntFileName_ = fileName;
  labelRenderer_->setBMFontFilePath(fileName, Vec2::ZERO, 0);
  applyTextureSizeToContent(labelRenderer_->getContentSize());
  rendererAdaptDirty_ = true;
}

void TextBMFont::setString(const std::string& text) {
  // Compares with the label, not with string_: after resetRender the new label is empty while
  // string_ still holds the old text, and setting that text again must get through.
  if (text == labelRenderer_->getString()) return;
  string_ = text;
  labelRenderer_->setString(text);
  applyTextureSizeToContent(labelRenderer_->getContentSize());
  rendererAdaptDirty_ = true;
}

int TextBMFont::getStringLength() { return labelRenderer_->getStringLength(); }

RenderResource TextBMFont::getRenderFile() const {
  RenderResource record;
  record.file = fntFileName_;
  return record;
}

void TextBMFont::resetRender() {
  // The old label is removed first, because createRenderers overwrites the only pointer to it held
  // here. Pointers taken earlier from getLabelRenderer must not be used afterwards.
  removeProtectedChild(labelRenderer_, true);
  createRenderers();
}

std::string TextBMFont::getDescription() const { return "TextBMFont"; }

Node* TextBMFont::getVirtualRenderer() { return labelRenderer_; }

Size TextBMFont::getVirtualRendererSize() const { return labelRenderer_->getContentSize(); }

void TextBMFont::handleSizeChanged() {
  Widget::handleSizeChanged();
  rendererAdaptDirty_ = true;
}

void TextBMFont::adaptRenderers() {
  if (!rendererAdaptDirty_) return;
  fitTextLabel(labelRenderer_, getContentSize(), ignoreSize_);
  rendererAdaptDirty_ = false;
}

Widget* TextBMFont::newCloneInstance() { return create(); }

void TextBMFont::copyOwnProperties(Widget* model) {
  auto* other = dynamic_cast<TextBMFont*>(model);
  if (other == nullptr) return;
  // The font goes in before the text, so the text is measured in the font it will be shown in.
  setFntFile(other->fntFileName_);
  setString(other->string_);
}

}  // namespace ui
}  // namespace gx
