/*
 * A text input widget that leaves editing to a platform implementation object and keeps the
 * background, padding and script handler itself. Initialisation creates the implementation, and
 * from then on setters, getters and node overrides pass through to it. Without it the setters do
 * nothing and the getters return fixed defaults, so values set before initialisation are lost. A
 * finished touch opens the keyboard, and the keyboard notifications come back here to move the
 * view clear of it.
 */
#include "ui/EditBox.h"

#include <new>

#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "base/StringUtils.h"
#include "platform/FontDefinition.h"
#include "ui/EditBoxImpl.h"
#include "ui/Scale9Sprite.h"

namespace gx {
namespace ui {

namespace {

// Returned by reference when there is no implementation, so the defaults have to be lasting
// objects and not temporaries.
const Color4B kWhiteEditBox(255, 255, 255, 255);
const Color4B kGreyEditBox(166, 166, 166, 255);
// Space kept between the box's lower edge and the top of the keyboard.
constexpr float kKeyboardGapEditBox = 4;
// Seconds between position updates, so about ten a second.
constexpr float kPositionTickEditBox = 0.1f;

}  // namespace

namespace {

Scale9Sprite* editBoxBackgroundFrom(const std::string& normalImage, int texType) {
  // Zero loads the image as a file of its own; any other value takes it as a sprite frame name.
  return texType == 0 ? Scale9Sprite::create(normalImage) : Scale9Sprite::createWithSpriteFrameName(normalImage);
}

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& normalImage, int texType) {
  return create(size, editBoxBackgroundFrom(normalImage, texType));
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage, int texType) {
  return initWithSizeAndBackgroundSprite(size, editBoxBackgroundFrom(normalImage, texType));
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite) {
  auto* box = new (std::nothrow) EditBox();
  // A box that fails to initialise is deleted here, and the destructor then frees whatever
  // implementation it had.
  if (box && box->initWithSizeAndBackgroundSprite(size, normalSprite)) {
    box->autorelease();
    return box;
  }
  delete box;
  return nullptr;
}

EditBox::EditBox() = default;

EditBox::~EditBox() {
  // Cleared first: closing the native view sends keyboard notifications here.
  EditBoxImpl* impl = editBoxImpl_;
  editBoxImpl_ = nullptr;
  delete impl;
  unregisterScriptEditBoxHandler();
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
  if (!Widget::init()) return false;
  // Created before the size and position are set, because those overrides forward to the
  // implementation only once it exists.
  editBoxImpl_ = createEditBoxImpl(this);
  if (!editBoxImpl_) return false;
  editBoxImpl_->initWithSize(size);
  editBoxImpl_->setInputMode(InputMode::ANY);
  backgroundSprite_ = background;
  setContentSize(size);
  setPosition(Vec2::ZERO);
  // A background is optional: a box without one still takes touches and text. The sprite is
  // centred because its position is relative to the box's lower left corner.
  if (backgroundSprite_) {
    backgroundSprite_->setPosition(Vec2(size.width / 2, size.height / 2));
    backgroundSprite_->setContentSize(size);
    addProtectedChild(backgroundSprite_);
  }
  // Marks the background as already fitted, so adaptRenderers does nothing until the size changes.
  lastAdaptedSize_ = size;
  setTouchEnabled(true);
  addTouchEventListener([this](Ref* sender, TouchEventType type) { touchDownAction(sender, type); });
  return true;
}

void EditBox::touchDownAction(Ref*, TouchEventType type) {
  // Despite the name it acts on the release, not the press; a touch that ends in another event
  // type opens nothing.
  if (type == TouchEventType::ENDED && editBoxImpl_) editBoxImpl_->openKeyboard();
}

void EditBox::openKeyboard() {
  if (editBoxImpl_) editBoxImpl_->openKeyboard();
}

void EditBox::closeKeyboard() {
  if (editBoxImpl_) editBoxImpl_->closeKeyboard();
}

// ---- forwarding ----

void EditBox::setText(const char* text) {
  // Null text is ignored, not treated as empty; pass "" to clear the box. The font and placeholder
  // setters handle null the same way.
  if (editBoxImpl_ && text) editBoxImpl_->setText(text);
}
const char* EditBox::getText() const { return editBoxImpl_ ? editBoxImpl_->getText() : ""; }

void EditBox::setFont(const char* fontName, int fontSize) {
  if (editBoxImpl_ && fontName) editBoxImpl_->setFont(fontName, fontSize);
}
void EditBox::setFontName(const char* fontName) {
  // The implementation takes name and size together, so the part that stays the same is read back
  // and passed again.
  if (editBoxImpl_ && fontName) editBoxImpl_->setFont(fontName, editBoxImpl_->getFontSize());
}
void EditBox::setFontSize(int fontSize) {
  if (editBoxImpl_) editBoxImpl_->setFont(editBoxImpl_->getFontName(), fontSize);
}
const char* EditBox::getFontName() const { return editBoxImpl_ ? editBoxImpl_->getFontName() : ""; }
// -1 marks a missing implementation, as it does for the placeholder size and the maximum length.
int EditBox::getFontSize() const { return editBoxImpl_ ? editBoxImpl_->getFontSize() : -1; }
void EditBox::setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
void EditBox::setFontColor(const Color4B& color) {
  if (editBoxImpl_) editBoxImpl_->setFontColor(color);
}
const Color4B& EditBox::getFontColor() const { return editBoxImpl_ ? editBoxImpl_->getFontColor() : kWhiteEditBox; }

void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
  if (editBoxImpl_ && fontName) editBoxImpl_->setPlaceholderFont(fontName, fontSize);
}
void EditBox::setPlaceholderFontName(const char* fontName) {
  if (editBoxImpl_ && fontName) editBoxImpl_->setPlaceholderFont(fontName, editBoxImpl_->getPlaceholderFontSize());
}
void EditBox::setPlaceholderFontSize(int fontSize) {
  if (editBoxImpl_) editBoxImpl_->setPlaceholderFont(editBoxImpl_->getPlaceholderFontName(), fontSize);
}
const char* EditBox::getPlaceholderFontName() const {
  return editBoxImpl_ ? editBoxImpl_->getPlaceholderFontName() : "";
}
int EditBox::getPlaceholderFontSize() const { return editBoxImpl_ ? editBoxImpl_->getPlaceholderFontSize() : -1; }
void EditBox::setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }
void EditBox::setPlaceholderFontColor(const Color4B& color) {
  if (editBoxImpl_) editBoxImpl_->setPlaceholderFontColor(color);
}
const Color4B& EditBox::getPlaceholderFontColor() const {
  return editBoxImpl_ ? editBoxImpl_->getPlaceholderFontColor() : kGreyEditBox;
}

void EditBox::setPlaceHolder(const char* text) {
  if (editBoxImpl_ && text) editBoxImpl_->setPlaceHolder(text);
}
const char* EditBox::getPlaceHolder() const { return editBoxImpl_ ? editBoxImpl_->getPlaceHolder() : ""; }

void EditBox::setInputMode(InputMode mode) {
  if (editBoxImpl_) editBoxImpl_->setInputMode(mode);
}
EditBox::InputMode EditBox::getInputMode() const {
  // This default applies only without an implementation; an initialised box starts with ANY.
  return editBoxImpl_ ? editBoxImpl_->getInputMode() : InputMode::SINGLE_LINE;
}
void EditBox::setInputFlag(InputFlag flag) {
  if (editBoxImpl_) editBoxImpl_->setInputFlag(flag);
}
EditBox::InputFlag EditBox::getInputFlag() const {
  return editBoxImpl_ ? editBoxImpl_->getInputFlag() : InputFlag::LOWERCASE_ALL_CHARACTERS;
}
void EditBox::setMaxLength(int maxLength) {
  if (editBoxImpl_) editBoxImpl_->setMaxLength(maxLength);
}
int EditBox::getMaxLength() const { return editBoxImpl_ ? editBoxImpl_->getMaxLength() : -1; }
void EditBox::setReturnType(KeyboardReturnType type) {
  if (editBoxImpl_) editBoxImpl_->setReturnType(type);
}
EditBox::KeyboardReturnType EditBox::getReturnType() const {
  return editBoxImpl_ ? editBoxImpl_->getReturnType() : KeyboardReturnType::DEFAULT;
}
void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
  if (editBoxImpl_) editBoxImpl_->setTextHorizontalAlignment(alignment);
}
TextHAlignment EditBox::getTextHorizontalAlignment() const {
  return editBoxImpl_ ? editBoxImpl_->getTextHorizontalAlignment() : TextHAlignment::LEFT;
}

// ---- other operations ----

void EditBox::setPadding(float left, float top, float right, float bottom) {
  // Stored before the call below, which passes on only the unchanged position and no padding
  // values.
  padding_ = Padding{left, top, right, bottom};
  if (editBoxImpl_) editBoxImpl_->setPosition(getPosition());
}

// Removes the last code point by way of UTF-16 and sets the rest through setText. Empty text or a
// failed conversion leaves the box as it is.
void EditBox::backSpace() {
  const std::string text = getText();
  if (text.empty()) return;
  std::u16string units;
  if (!StringUtils::UTF8ToUTF16(text, units) || units.empty()) return;
  // A character outside the basic plane is two units: both go.
  size_t drop = 1;
  const size_t n = units.size();
  // Checks for a low surrogate preceded by a high one. "ab" has two units and keeps one; "a"
  // followed by such a pair has three and also keeps one. Removing only half a pair would leave
  // text that is not valid UTF-16.
  if (n >= 2 && units[n - 1] >= 0xDC00 && units[n - 1] <= 0xDFFF && units[n - 2] >= 0xD800 && units[n - 2] <= 0xDBFF) {
    drop = 2;
  }
  units.resize(n - drop);
  std::string shorter;
  if (!StringUtils::UTF16ToUTF8(units, shorter)) return;
  setText(shorter.c_str());
}

void EditBox::registerScriptEditBoxHandler(int handler) {
  // The box holds one handler at a time, so the previous one is given up before the new id is
  // stored.
  unregisterScriptEditBoxHandler();
  scriptEditBoxHandler_ = handler;
}

void EditBox::unregisterScriptEditBoxHandler() {
  // Zero means no handler, which makes a repeated call harmless, such as the destructor's after an
  // explicit one.
  if (scriptEditBoxHandler_ == 0) return;
  // The script engine may be absent; the id is cleared in either case.
  if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
    engine->forgetHandlerId(scriptEditBoxHandler_);
  }
  scriptEditBoxHandler_ = 0;
}

// ---- node overrides ----

void EditBox::setPosition(const Vec2& position) {
  Widget::setPosition(position);
  // The implementation keeps its own placement, so each node change that affects it is passed on
  // after the base class has applied it.
  if (editBoxImpl_) editBoxImpl_->setPosition(position);
}

void EditBox::setVisible(bool visible) {
  Widget::setVisible(visible);
  if (editBoxImpl_) editBoxImpl_->setVisible(visible);
}

void EditBox::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  if (editBoxImpl_) editBoxImpl_->setContentSize(size);
}

void EditBox::setAnchorPoint(const Vec2& anchorPoint) {
  Widget::setAnchorPoint(anchorPoint);
  if (editBoxImpl_) editBoxImpl_->setAnchorPoint(anchorPoint);
}

void EditBox::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  Widget::draw(renderer, transform, flags);
  if (editBoxImpl_) editBoxImpl_->draw(renderer, transform, flags);
}

void EditBox::adaptRenderers() {
  const Size& size = getContentSize();
  // Skips the work when the size is the one last fitted; a real change resizes the background and
  // centres it again.
  if (size.equals(lastAdaptedSize_)) return;
  lastAdaptedSize_ = size;
  if (backgroundSprite_) {
    backgroundSprite_->setContentSize(size);
    backgroundSprite_->setPosition(Vec2(size.width / 2, size.height / 2));
  }
}

void EditBox::onEnter() {
  Widget::onEnter();
  if (editBoxImpl_) editBoxImpl_->onEnter();
  // Moving a parent node does not call this box's setPosition, so the implementation also gets a
  // regular tick to follow such moves.
  schedule(GX_SCHEDULE_SELECTOR(EditBox::updatePositionTick), kPositionTickEditBox);
}

void EditBox::onExit() {
  Widget::onExit();
  // A box that leaves the running scene must not keep the keyboard open.
  if (editBoxImpl_) editBoxImpl_->closeKeyboard();
}

void EditBox::updatePositionTick(float dt) {
  if (editBoxImpl_) editBoxImpl_->updatePosition(dt);
}

// ---- keyboard notifications ----

void EditBox::keyboardWillShow(IMEKeyboardNotificationInfo& info) {
  const Size& size = getContentSize();
  // The keyboard rectangle is compared with the box in world space, so parent offsets and scaling
  // have to be applied first.
  Rect tracked = Mat4::applyToRect(Rect(0, 0, size.width, size.height), getNodeToWorldTransform());
  // Lowering the origin widens the test and the lift by the gap, so the box ends up just above the
  // keyboard and not touching it.
  tracked.origin.y -= kKeyboardGapEditBox;
  // A box clear of the keyboard, gap included, needs no move.
  if (!tracked.intersectsRect(info.end)) return;
  // With the keyboard's top at 300 and the box's lower edge at 100, the tracked edge is 96 and the
  // lift is 204, which leaves the gap of 4.
  adjustHeight_ = info.end.getMaxY() - tracked.getMinY();
  if (editBoxImpl_) editBoxImpl_->doAnimationWhenKeyboardMove(info.duration, adjustHeight_);
}

void EditBox::keyboardWillHide(IMEKeyboardNotificationInfo& info) {
  // Reverses the lift that keyboardWillShow stored: 204 up becomes -204.
  if (editBoxImpl_) editBoxImpl_->doAnimationWhenKeyboardMove(info.duration, -adjustHeight_);
}

}  // namespace ui
}  // namespace gx
