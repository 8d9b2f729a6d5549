/*
 * Shows a string with the cells of a character map through one child label. setProperty stores the
 * map's description and gives it to the label with the text, while setString replaces just the
 * text. Both then offer the label's size to the widget and set rendererAdaptDirty_, so that
 * adaptRenderers refits the label once. The stored copies serve cloning and getRenderFile.
 */
#include "ui/UITextAtlas.h"

#include "ui/Label.h"
#include "ui/UITextLabelFit.h"

namespace gx {
namespace ui {

TextAtlas* TextAtlas::create() {
  auto* widget = new TextAtlas();
  if (widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap) {
  TextAtlas* widget = create();
  if (widget == nullptr) return nullptr;
  widget->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
  return widget;
}

Ref* TextAtlas::createInstance() { return create(); }

void TextAtlas::createRenderers() {
  labelRenderer_ = Label::create();
  labelRenderer_->setAnchorPoint(Vec2(0.5f, 0.5f));
  addProtectedChild(labelRenderer_, -1, -1);
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap) {
  string_ = text;
  charMapFileName_ = charMapFile;
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  startCharMap_ = startCharMap;
  // Only the first byte counts: "0" gives 48, and an empty string gives 0. The unsigned cast keeps
  // bytes above 127 positive, so 0xC8 becomes 200 and not -56.
  const int startCode = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
  // The map is set before the text, and the size is read after both, so that it is measured with
  // the new cells.
  labelRenderer_->setCharMap(charMapFile, itemWidth, itemHeight, startCode);
  labelRenderer_->setString(text);
  applyTextureSizeToContent(labelRenderer_->getContentSize());
  rendererAdaptDirty_ = true;
}

void TextAtlas::setString(const std::string& text) {
  // Compares with the label because its text may have been changed directly, which leaves string_
  // behind.
  if (text == labelRenderer_->getString()) return;
  string_ = text;
  labelRenderer_->setString(text);
  applyTextureSizeToContent(labelRenderer_->getContentSize());
  rendererAdaptDirty_ = true;
}

const std::string& TextAtlas::getString() const { return labelRenderer_->getString(); }

int TextAtlas::getStringLength() { return labelRenderer_->getStringLength(); }

RenderResource TextAtlas::getRenderFile() const {
  RenderResource record;
  record.file = charMapFileName_;
  return record;
}

std::string TextAtlas::getDescription() const { return "TextAtlas"; }

Node* TextAtlas::getVirtualRenderer() { return labelRenderer_; }

Size TextAtlas::getVirtualRendererSize() const { return labelRenderer_->getContentSize(); }

void TextAtlas::handleSizeChanged() {
  Widget::handleSizeChanged();
  rendererAdaptDirty_ = true;
}

void TextAtlas::adaptRenderers() {
  // Nothing is refitted until a new text, map or widget size has set the flag.
  if (!rendererAdaptDirty_) return;
  fitTextLabel(labelRenderer_, getContentSize(), ignoreSize_);
  rendererAdaptDirty_ = false;
}

Widget* TextAtlas::newCloneInstance() { return create(); }

void TextAtlas::copyOwnProperties(Widget* model) {
  auto* other = dynamic_cast<TextAtlas*>(model);
  if (other == nullptr) return;
  // One call carries the whole state over, since the label's map and text both derive from these
  // five values.
  setProperty(other->string_, other->charMapFileName_, other->itemWidth_, other->itemHeight_, other->startCharMap_);
}

}  // namespace ui
}  // namespace gx
