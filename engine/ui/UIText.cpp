/*
 * Forwards text, font, colour and effect settings to one child label and keeps the widget's size
 * in step with it. Changes of string, font, text area or outline end in updateSizeFromLabel, which
 * offers the label's size to the widget and marks the label for fitting. adaptRenderers later does
 * that fitting once, however many setters ran before it. type_ records whether the label uses a
 * font file or a system font, and the font setters choose their label calls by it. createRenderers
 * must have run before the setters, since they use the label without a null check.
 */
#include "ui/UIText.h"

#include "platform/FileUtils.h"
#include "ui/Label.h"

namespace gx {
namespace ui {
namespace {

// Scales each channel by 255 and drops the fraction, so 1.0 gives 255 and 0.5 gives 127. Channels
// have to lie between 0 and 1, because a result outside the byte range has no defined conversion.
Color4B uiTextToBytes(const Color4F& c) {
  return Color4B(static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255), static_cast<uint8_t>(c.b * 255),
                 static_cast<uint8_t>(c.a * 255));
}

}  // namespace

// Hands the widget to the autorelease pool only once init has succeeded; a failed one is deleted
// at once and the caller gets null. A caller that keeps the widget needs its own reference to it.
Text* Text::create() {
  auto* widget = new Text();
  if (widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
  auto* widget = new Text();
  // Runs the three-argument init instead of going through create(), so a failure while setting up
  // still ends in the delete below.
  if (widget->init(text, fontName, fontSize)) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

Ref* Text::createInstance() { return create(); }

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
  // The base init has to come first, because the setters below need the label to exist.
  if (!Widget::init()) return false;
  setFontName(fontName);
  // For a font file, setFontName has just loaded it at the stored default size of 10, so the
  // requested size must follow it.
  setFontSize(fontSize);
  setString(text);
  return true;
}

void Text::createRenderers() {
  labelRenderer_ = Label::create();
  addProtectedChild(labelRenderer_, -1, -1);
}

void Text::setString(const std::string& text) {
  // Compares with the label's own text, so a string changed directly on the label is noticed, and
  // equal text costs no new measuring.
  if (text == labelRenderer_->getString()) return;
  labelRenderer_->setString(text);
  updateSizeFromLabel();
}

const std::string& Text::getString() const { return labelRenderer_->getString(); }

int Text::getStringLength() { return labelRenderer_->getStringLength(); }

void Text::setFontName(const std::string& name) {
  // A name that exists as a file is loaded as a TrueType font; any other name is passed on as a
  // system font name.
  if (FileUtils::getInstance()->isFileExist(name)) {
    // Starting from the label's current configuration keeps its other settings; just the path and
    // size are replaced.
    TTFConfig config = labelRenderer_->getTTFConfig();
    config.fontFilePath = name;
    config.fontSize = fontSize_;
    labelRenderer_->setTTFConfig(config);
    type_ = Type::TTF;
  } else {
    labelRenderer_->setSystemFontName(name);
    // type_ still holds the previous kind here, so the refresh is requested only on a change from
    // a font file to a system font. Assigning type_ earlier would lose that.
    if (type_ == Type::TTF) labelRenderer_->requestSystemFontRefresh();
    type_ = Type::SYSTEM;
  }
  fontName_ = name;
  updateSizeFromLabel();
}

void Text::setFontSize(float size) {
  if (type_ == Type::TTF) {
    TTFConfig config = labelRenderer_->getTTFConfig();
    config.fontSize = size;
    labelRenderer_->setTTFConfig(config);
  } else {
    labelRenderer_->setSystemFontSize(size);
  }
  fontSize_ = size;
  updateSizeFromLabel();
}

void Text::setTextAreaSize(const Size& size) {
  labelRenderer_->setDimensions(size.width, size.height);
  // A widget that follows its label keeps its custom size untouched; the label takes the new
  // dimensions either way.
  if (!ignoreSize_) customSize_ = size;
  updateSizeFromLabel();
}

const Size& Text::getTextAreaSize() const { return labelRenderer_->getDimensions(); }

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
  labelRenderer_->setHorizontalAlignment(alignment);
}

TextHAlignment Text::getTextHorizontalAlignment() const { return labelRenderer_->getHorizontalAlignment(); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { labelRenderer_->setVerticalAlignment(alignment); }

TextVAlignment Text::getTextVerticalAlignment() const { return labelRenderer_->getVerticalAlignment(); }

void Text::setTextColor(const Color4B& color) { labelRenderer_->setTextColor(color); }

const Color4B& Text::getTextColor() const { return labelRenderer_->getTextColor(); }

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
  labelRenderer_->enableShadow(color, offset, blurRadius);
}

void Text::enableOutline(const Color4B& color, int outlineSize) {
  labelRenderer_->enableOutline(color, outlineSize);
  // The outline counts towards the label's size, so the widget is measured again, which
  // enableShadow does not do.
  updateSizeFromLabel();
}

void Text::enableGlow(const Color4B& color) {
  // Glow needs a distance-field capable font; system fonts have none.
  if (type_ == Type::TTF) labelRenderer_->enableGlow(color);
}

void Text::disableEffect() {
  labelRenderer_->disableEffect();
  updateSizeFromLabel();
}

void Text::disableEffect(LabelEffect effect) {
  labelRenderer_->disableEffect(effect);
  // Mirrors enableOutline: of the single effects, removing the outline is the one treated as
  // changing the size.
  if (effect == LabelEffect::OUTLINE) updateSizeFromLabel();
}

bool Text::isShadowEnabled() const { return labelRenderer_->isShadowEnabled(); }
Size Text::getShadowOffset() const { return labelRenderer_->getShadowOffset(); }
float Text::getShadowBlurRadius() const { return labelRenderer_->getShadowBlurRadius(); }
Color4B Text::getShadowColor() const { return uiTextToBytes(labelRenderer_->getShadowColor()); }
int Text::getOutlineSize() const { return static_cast<int>(labelRenderer_->getOutlineSize()); }
LabelEffect Text::getLabelEffectType() const { return labelRenderer_->getLabelEffectType(); }
Color4B Text::getEffectColor() const { return uiTextToBytes(labelRenderer_->getEffectColor()); }

// Measures the text without the widget's box. For a fixed-size widget the label's dimensions are
// set to 0 by 0 for the measurement and then put back to the content size, the same values
// fitLabel uses.
Size Text::getAutoRenderSize() {
  if (ignoreSize_) return labelRenderer_->getContentSize();
  labelRenderer_->setDimensions(0, 0);
  // Held by value, because the label's size changes again on the next line.
  Size size = labelRenderer_->getContentSize();
  labelRenderer_->setDimensions(getContentSize().width, getContentSize().height);
  return size;
}

Sprite* Text::getLetter(int index) { return labelRenderer_->getLetter(index); }

std::string Text::getDescription() const { return "Label"; }

Node* Text::getVirtualRenderer() { return labelRenderer_; }

Size Text::getVirtualRendererSize() const { return labelRenderer_->getContentSize(); }

// Marks the label even if the widget's size stays the same, since new text can need a new scale in
// the same box.
void Text::updateSizeFromLabel() {
  applyTextureSizeToContent(labelRenderer_->getContentSize());
  labelNeedsFitting_ = true;
}

void Text::handleSizeChanged() {
  Widget::handleSizeChanged();
  labelNeedsFitting_ = true;
}

// Works only after a text or size change has set the flag, so repeated calls between changes are
// cheap.
void Text::adaptRenderers() {
  if (!labelNeedsFitting_) return;
  fitLabel();
  labelNeedsFitting_ = false;
}

// Makes the label fill the widget. If the widget follows the label, scale 1 is enough; otherwise
// the label is laid out in the widget's box and stretched by the remaining ratio. A 200 by 50
// widget with a label that then measures 100 by 50 gets scales 2 and 1.
void Text::fitLabel() {
  const Size& size = getContentSize();
  if (ignoreSize_) {
    labelRenderer_->setScale(1.0f);
    normalScaleX_ = normalScaleY_ = 1.0f;
  } else {
    labelRenderer_->setDimensions(size.width, size.height);
    const Size& textSize = labelRenderer_->getContentSize();
    // Guards the divisions below: a label with no extent gets scale 1 instead of a ratio over
    // zero.
    if (textSize.width <= 0.0f || textSize.height <= 0.0f) {
      labelRenderer_->setScale(1.0f);
      return;
    }
    normalScaleX_ = size.width / textSize.width;
    normalScaleY_ = size.height / textSize.height;
    labelRenderer_->setScaleX(normalScaleX_);
    labelRenderer_->setScaleY(normalScaleY_);
  }
  // Places the label at the middle of the widget, so at (100, 25) for a size of 200 by 50.
  labelRenderer_->setPosition(size.width / 2.0f, size.height / 2.0f);
}

// Goes back to the scales found by the last fit, not to 1, so a stretched label returns to its
// fitted shape.
void Text::showNormalState() {
  if (!touchScaleChangeEnabled_) return;
  labelRenderer_->setScaleX(normalScaleX_);
  labelRenderer_->setScaleY(normalScaleY_);
}

void Text::showPressedState() {
  if (!touchScaleChangeEnabled_) return;
  // The offset is added, not multiplied: with the default 0.5 a normal scale of 1 becomes 1.5, and
  // one of 2 becomes 2.5.
  labelRenderer_->setScaleX(normalScaleX_ + pressedScaleOffset_);
  labelRenderer_->setScaleY(normalScaleY_ + pressedScaleOffset_);
}

Widget* Text::newCloneInstance() { return create(); }

void Text::copyOwnProperties(Widget* model) {
  auto* text = dynamic_cast<Text*>(model);
  // A model of another class is ignored and leaves this widget as it was.
  if (text == nullptr) return;
  Label* other = text->labelRenderer_;
  // The font goes through the setter so that type_ is worked out here as well; the glow branch
  // below depends on it.
  setFontName(text->fontName_);
  setFontSize(text->fontSize_);
  labelRenderer_->setTextColor(other->getTextColor());
  setString(other->getString());
  touchScaleChangeEnabled_ = text->touchScaleChangeEnabled_;
  labelRenderer_->setAlignment(other->getHorizontalAlignment(), other->getVerticalAlignment());
  setTextAreaSize(other->getDimensions());
  // The setters above may have resized the widget to its label, so the model's size is put in
  // after them.
  Widget::setContentSize(text->getContentSize());
  if (other->getLabelEffectType() == LabelEffect::OUTLINE) {
    labelRenderer_->enableOutline(text->getEffectColor(), static_cast<int>(other->getOutlineSize()));
    updateSizeFromLabel();
  } else if (other->getLabelEffectType() == LabelEffect::GLOW && type_ == Type::TTF) {
    labelRenderer_->enableGlow(text->getEffectColor());
  }
  // Tested apart from the effect type, so a shadow is copied together with an outline or glow. The
  // blur radius loses its fraction on the way, 2.7 becoming 2.
  if (other->isShadowEnabled()) {
    labelRenderer_->enableShadow(text->getShadowColor(), other->getShadowOffset(),
                                 static_cast<int>(other->getShadowBlurRadius()));
  }
}

}  // namespace ui
}  // namespace gx
