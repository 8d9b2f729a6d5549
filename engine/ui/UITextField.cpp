/*
 * Puts a text input label inside a widget and reports input activity to listeners. Setters pass
 * their values to renderer_, and those that change text or font also go through sizeFromRenderer
 * to resize the widget. Touching the field attaches the input method, and a touch that misses
 * detaches it. From onEnter on, update polls the renderer's four flags each frame, raises the
 * matching events and clears the flags.
 */
#include "ui/UITextField.h"

#include "platform/FileUtils.h"
#include "ui/TextFieldUTF8.h"

namespace gx {
namespace ui {

TextField* TextField::create() {
  auto* widget = new TextField();
  if (widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, int fontSize) {
  TextField* widget = create();
  if (widget == nullptr) return nullptr;
  widget->setFontName(fontName);
  // Follows the font name, because setFontName loads a font file at the size stored so far.
  widget->setFontSize(fontSize);
  widget->renderer_->setPlaceHolder(placeholder);
  widget->sizeFromRenderer();
  return widget;
}

Ref* TextField::createInstance() { return create(); }

bool TextField::init() {
  if (!Widget::init()) return false;
  // The field is opened by touch, so touches are switched on from the start.
  setTouchEnabled(true);
  return true;
}

void TextField::createRenderers() {
  renderer_ = UICCTextField::create("input words here", "Thonburi", 20);
  addProtectedChild(renderer_, -1, -1);
}

// Common end of text, placeholder and font changes: the label is marked for placing and its size
// is offered to the widget.
void TextField::sizeFromRenderer() {
  rendererAdaptDirty_ = true;
  applyTextureSizeToContent(renderer_->getContentSize());
}

// ---- text ----------------------------------------------------------------------

void TextField::setString(const std::string& text) {
  // The copy is needed: setMaxLength and setPasswordStyleText pass in a reference to the
  // renderer's own string, which is emptied below in password mode.
  std::string cut = text;
  // The limit counts characters, while resize needs bytes. With a limit of 3, "añbc" has 4
  // characters in 5 bytes and is cut after 4 bytes to "añb". hasLengthLimit rules out a negative
  // maximum, which the cast would turn into a huge number.
  if (renderer_->hasLengthLimit() && textFieldCharCount(cut) > static_cast<size_t>(renderer_->getMaxLength())) {
    cut.resize(textFieldByteOffset(cut, static_cast<size_t>(renderer_->getMaxLength())));
  }
  if (renderer_->isPasswordEnabled()) {
    renderer_->setPasswordText(cut);
    // Emptied first so that insertText starts from nothing and does not add to the old text.
    renderer_->setString("");
    renderer_->insertText(cut.data(), cut.size());
  } else {
    renderer_->setString(cut);
  }
  sizeFromRenderer();
}

const std::string& TextField::getString() const { return renderer_->getString(); }

int TextField::getStringLength() const { return static_cast<int>(renderer_->getCharCount()); }

void TextField::setPlaceHolder(const std::string& value) {
  renderer_->setPlaceHolder(value);
  sizeFromRenderer();
}

const std::string& TextField::getPlaceHolder() const { return renderer_->getPlaceHolder(); }

void TextField::setPlaceHolderColor(const Color3B& color) { renderer_->setColorSpaceHolder(color); }

void TextField::setPlaceHolderColor(const Color4B& color) { renderer_->setColorSpaceHolder(color); }

const Color4B& TextField::getPlaceHolderColor() const { return renderer_->getColorSpaceHolder(); }

void TextField::setTextColor(const Color4B& color) { renderer_->setTextColor(color); }

const Color4B& TextField::getTextColor() const { return renderer_->getTextColor(); }

void TextField::setFontName(const std::string& name) {
  if (FileUtils::getInstance()->isFileExist(name)) {
    TTFConfig config = renderer_->getTTFConfig();
    config.fontFilePath = name;
    // The stored size is used, so a change of font file keeps the size last set.
    config.fontSize = static_cast<float>(fontSize_);
    renderer_->setTTFConfig(config);
    fontType_ = FontType::TTF;
  } else {
    renderer_->setSystemFontName(name);
    // fontType_ is still the previous kind here, so the refresh is requested only when leaving a
    // font file.
    if (fontType_ == FontType::TTF) renderer_->requestSystemFontRefresh();
    fontType_ = FontType::SYSTEM;
  }
  fontName_ = name;
  sizeFromRenderer();
}

void TextField::setFontSize(int size) {
  if (fontType_ == FontType::TTF) {
    TTFConfig config = renderer_->getTTFConfig();
    config.fontSize = static_cast<float>(size);
    renderer_->setTTFConfig(config);
  } else {
    renderer_->setSystemFontSize(static_cast<float>(size));
  }
  fontSize_ = size;
  sizeFromRenderer();
}

// Leaves the present text alone; a cut happens at the next setString or setMaxLength.
void TextField::setMaxLengthEnabled(bool enabled) { renderer_->setMaxLengthEnabled(enabled); }
bool TextField::isMaxLengthEnabled() const { return renderer_->isMaxLengthEnabled(); }

void TextField::setMaxLength(int length) {
  renderer_->setMaxLength(length);
  // Sends the text through setString again so that the new limit applies to it: with the limit
  // enabled, lowering it to 5 keeps the first 5 of 8 characters.
  setString(getString());
}

int TextField::getMaxLength() const { return renderer_->getMaxLength(); }
void TextField::setPasswordEnabled(bool enabled) { renderer_->setPasswordEnabled(enabled); }
bool TextField::isPasswordEnabled() const { return renderer_->isPasswordEnabled(); }

void TextField::setPasswordStyleText(const std::string& styleText) {
  renderer_->setPasswordStyleText(styleText);
  // Setting the text again makes the password display use the new style text.
  setString(getString());
}

const std::string& TextField::getPasswordStyleText() const { return renderer_->getPasswordStyleText(); }

// Affects hitTest alone, and only while the touch area is enabled, so no layout is marked.
void TextField::setTouchSize(const Size& size) {
  touchWidth_ = size.width;
  touchHeight_ = size.height;
}

void TextField::setTextHorizontalAlignment(TextHAlignment alignment) {
  // The renderer takes both alignments in one call, so the other one is read back and passed
  // unchanged.
  renderer_->setAlignment(alignment, renderer_->getVerticalAlignment());
}

TextHAlignment TextField::getTextHorizontalAlignment() const { return renderer_->getHorizontalAlignment(); }

void TextField::setTextVerticalAlignment(TextVAlignment alignment) {
  renderer_->setAlignment(renderer_->getHorizontalAlignment(), alignment);
}

TextVAlignment TextField::getTextVerticalAlignment() const { return renderer_->getVerticalAlignment(); }

// ---- input method and events ------------------------------------------------------

void TextField::attachWithIME() { renderer_->attachWithIME(); }
void TextField::didNotSelectSelf() { renderer_->detachWithIME(); }
void TextField::setAttachWithIME(bool raised) { renderer_->setAttachWithIME(raised); }
bool TextField::getAttachWithIME() const { return renderer_->getAttachWithIME(); }
void TextField::setDetachWithIME(bool raised) { renderer_->setDetachWithIME(raised); }
bool TextField::getDetachWithIME() const { return renderer_->getDetachWithIME(); }
void TextField::setInsertText(bool raised) { renderer_->setInsertText(raised); }
bool TextField::getInsertText() const { return renderer_->getInsertText(); }
void TextField::setDeleteBackward(bool raised) { renderer_->setDeleteBackward(raised); }
bool TextField::getDeleteBackward() const { return renderer_->getDeleteBackward(); }
void TextField::setCursorEnabled(bool enabled) { renderer_->setCursorEnabled(enabled); }
void TextField::setCursorChar(char cursor) { renderer_->setCursorChar(cursor); }
void TextField::setCursorPosition(size_t position) { renderer_->setCursorPosition(position); }
void TextField::setCursorFromPoint(const Vec2& point, const Camera* camera) {
  renderer_->setCursorFromPoint(point, camera);
}

void TextField::onEnter() {
  Widget::onEnter();
  // Without this, update would not run and the renderer's flags would never become events.
  scheduleUpdate();
}

void TextField::update(float) {
  // Detach first: one frame may carry a return and the next attach.
  if (renderer_->getDetachWithIME()) {
    raise(EventType::DETACH_WITH_IME);
    renderer_->setDetachWithIME(false);
  }
  if (renderer_->getAttachWithIME()) {
    raise(EventType::ATTACH_WITH_IME);
    renderer_->setAttachWithIME(false);
  }
  if (renderer_->getDeleteBackward()) {
    // The widget is resized before the event, so listeners see the size that belongs to the edited
    // text.
    sizeFromRenderer();
    raise(EventType::DELETE_BACKWARD);
    renderer_->setDeleteBackward(false);
  }
  // A flag holds no count, so several insertions within one frame give a single event.
  if (renderer_->getInsertText()) {
    sizeFromRenderer();
    raise(EventType::INSERT_TEXT);
    renderer_->setInsertText(false);
  }
}

// Tells the typed listener first and then the general widget listener, which gets the same event
// as an integer.
void TextField::raise(EventType type) {
  // A listener may drop the widget, and update still uses renderer_ after the callbacks return, so
  // the hold has to come first.
  holdUntilFrameEnd();
  if (eventCallback_) eventCallback_(this, type);
  // The qualified name is needed because this class has its own eventCallback_ that hides the base
  // member.
  if (Widget::eventCallback_) Widget::eventCallback_(this, static_cast<int>(type));
}

bool TextField::hitTest(const Vec2& pt, const Camera* camera, Vec3* p) const {
  if (!useTouchArea_) return Widget::hitTest(pt, camera, p);
  const Size& size = getContentSize();
  const Vec2& anchor = getAnchorPoint();
  // Places the touch area, in the node's own space, so that its anchor point falls on the
  // widget's. With a size of 100 by 40, a touch size of 200 by 60 and a middle anchor, it starts
  // at (-50, -10) and reaches (150, 50).
  const Rect rect(anchor.x * (size.width - touchWidth_), anchor.y * (size.height - touchHeight_), touchWidth_,
                  touchHeight_);
  return screenPointHitsNodeRect(pt, camera, getWorldToNodeTransform(), rect, p);
}

bool TextField::onTouchBegan(Touch* touch, Event* event) {
  // Noted before the base handler, which may run code that takes the widget out of the scene.
  const bool running = isRunning();
  const bool handled = Widget::onTouchBegan(touch, event);
  // A field that has left the scene must not take the focus or open the input method.
  if (leftSceneSince(running)) return handled;
  // Read after the base handler has dealt with this touch; a miss closes the input method.
  if (hitted_) {
    if (isFocusEnabled()) requestFocus();
    renderer_->attachWithIME();
  } else {
    didNotSelectSelf();
  }
  return handled;
}

// ---- size ------------------------------------------------------------------------

void TextField::handleSizeChanged() {
  Widget::handleSizeChanged();
  rendererAdaptDirty_ = true;
}

void TextField::adaptRenderers() {
  if (!rendererAdaptDirty_) return;
  const Size& size = getContentSize();
  // A fixed-size field lays its text out in the widget's box. Unlike the text widget, it sets
  // dimensions and does not scale the label.
  if (!ignoreSize_) renderer_->setDimensions(size.width, size.height);
  renderer_->setPosition(size.width / 2, size.height / 2);
  rendererAdaptDirty_ = false;
}

Size TextField::getAutoRenderSize() {
  Size size = renderer_->getContentSize();
  // A fixed-size field is measured with dimensions of 0 by 0, so that its box does not shape the
  // result, and then gets its box back.
  if (!ignoreSize_) {
    renderer_->setDimensions(0, 0);
    size = renderer_->getContentSize();
    renderer_->setDimensions(getContentSize().width, getContentSize().height);
  }
  return size;
}

Size TextField::getVirtualRendererSize() const { return renderer_->getContentSize(); }

Node* TextField::getVirtualRenderer() { return renderer_; }

std::string TextField::getDescription() const { return "TextField"; }

Widget* TextField::newCloneInstance() { return create(); }

void TextField::copyOwnProperties(Widget* model) {
  auto* source = dynamic_cast<TextField*>(model);
  if (source == nullptr) return;
  // The text goes in before the limit and the password settings; setMaxLength and
  // setPasswordStyleText each send it through setString again, so they still apply to it.
  setString(source->getString());
  setPlaceHolder(source->getPlaceHolder());
  // The size precedes the name, because setFontName builds a font file's configuration from
  // fontSize_.
  setFontSize(source->fontSize_);
  setFontName(source->fontName_);
  setMaxLengthEnabled(source->isMaxLengthEnabled());
  setMaxLength(source->getMaxLength());
  setPasswordEnabled(source->isPasswordEnabled());
  setPasswordStyleText(source->getPasswordStyleText());
  // Flags still waiting are copied too, so the clone raises those events in its own next update.
  setAttachWithIME(source->getAttachWithIME());
  setDetachWithIME(source->getDetachWithIME());
  setInsertText(source->getInsertText());
  setDeleteBackward(source->getDeleteBackward());
  eventCallback_ = source->eventCallback_;
  Widget::eventCallback_ = source->Widget::eventCallback_;
}

}  // namespace ui
}  // namespace gx
