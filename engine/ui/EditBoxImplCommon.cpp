/*
 * Keeps the two labels, the stored properties and the native field in step. An edit starts in
 * openKeyboard, which hides the labels and shows the native field. The native callbacks then write
 * the typed text into text_ and send script events, and editBoxEditingDidEnd finishes through
 * onEndEditing, which hides the field and shows the fitting label again. initWithSize must come
 * before the other calls, because it creates the labels they use.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Mat4.h"
#include "base/Ref.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "base/StringUtils.h"
#include "platform/FontDefinition.h"
#include "ui/EditBoxImpl.h"
#include "ui/Label.h"
#include "ui/UIHelper.h"

namespace gx {
namespace ui {

namespace {

constexpr int kInactiveLabelZEditBoxImpl = 9999;
const char* const kPasswordDotEditBoxImpl = "\xe2\x97\x8f";  // U+25CF

// Kind 9 to the script engine: the handler with the event name and the box.
void sendEditBoxScriptEvent(EditBox* box, const char* name) {
  if (!box || box->getScriptEditBoxHandler() == 0) return;
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (!engine) return;
  // The braces zero the record and each copy below stops one byte short of its array, so both
  // names stay terminated even when cut.
  CommonScriptEventData data{};
  data.handlerId = box->getScriptEditBoxHandler();
  std::strncpy(data.eventName, name, sizeof(data.eventName) - 1);
  data.source = box;
  std::strncpy(data.sourceTypeName, "gxui.EditBox", sizeof(data.sourceTypeName) - 1);
  // The event and its record live on this stack frame, so the engine has to finish with them
  // before the dispatch returns.
  ScriptEvent event{ScriptEventKind::Common, &data};
  engine->dispatchScriptEvent(&event);
}

}  // namespace

EditBoxImplCommon::EditBoxImplCommon(EditBox* editBox) : EditBoxImpl(editBox) {}

std::string EditBoxImplCommon::passwordMask(const std::string& utf8) {
  const int count = StringUtils::getCharacterCountInUTF8String(utf8);
  std::string out;
  // Each dot takes 3 bytes, so 4 characters reserve 12. A negative count would turn into a huge
  // size_t, hence the check.
  out.reserve(static_cast<size_t>(count > 0 ? count : 0) * 3);
  for (int i = 0; i < count; ++i) out += kPasswordDotEditBoxImpl;
  return out;
}

// The native control comes first because setting the default fonts already calls its hooks; the
// size comes last because it places the labels.
bool EditBoxImplCommon::initWithSize(const Size& size) {
  createNativeControl(Rect(0, 0, size.width, size.height));
  initInactiveLabels(size);
  setContentSize(size);
  return true;
}

void EditBoxImplCommon::initInactiveLabels(const Size& size) {
  const std::string defaultFont = getNativeDefaultFontName();
  label_ = Label::create();
  label_->setAnchorPoint(Vec2(0, 1));
  label_->setOverflow(Label::Overflow::CLAMP);
  label_->setVisible(false);
  editBox_->addChild(label_, kInactiveLabelZEditBoxImpl);

  labelPlaceHolder_ = Label::create();
  labelPlaceHolder_->setAnchorPoint(Vec2(0, 1));
  labelPlaceHolder_->setTextColor(Color4B(166, 166, 166, 255));
  labelPlaceHolder_->enableWrap(false);
  editBox_->addChild(labelPlaceHolder_, kInactiveLabelZEditBoxImpl);

  // Two thirds of the height, cut to a whole number: 40 gives 80 / 3, so 26. Both labels must
  // exist by now, as the font setters write to them.
  const int fontSize = static_cast<int>(size.height * 2 / 3);
  setFont(defaultFont.c_str(), fontSize);
  setPlaceholderFont(defaultFont.c_str(), fontSize);
}

// Both labels are anchored at their top left, so each y below is a top edge. The width stays at
// least 1: a box 8 wide would otherwise give -2.
void EditBoxImplCommon::placeInactiveLabels(const Size& size) {
  // The text is cut at the box's sides, 5 points in from them as it is placed
  // (and from its bottom with several lines), so none of it draws past the box.
  const float width = std::max(1.0f, size.width - 10);
  // In a box 200 by 40 the text gets 190 by 40, hung from y 40. The placeholder is centred by its
  // own height: one 20 high goes to (40 + 20) / 2 = 30 and reaches down to 10.
  if (inputMode_ != EditBox::InputMode::ANY) {
    label_->setDimensions(width, size.height);
    label_->enableWrap(false);
    label_->setPosition(5, size.height);
    label_->setVerticalAlignment(TextVAlignment::CENTER);
    labelPlaceHolder_->setPosition(5, (size.height + labelPlaceHolder_->getContentSize().height) / 2);
    labelPlaceHolder_->setVerticalAlignment(TextVAlignment::CENTER);
  } else {
    // In a box 200 by 100 the text gets 190 by 90 with its top at 95, which leaves 5 free above
    // and below.
    label_->setDimensions(width, std::max(1.0f, size.height - 10));
    label_->enableWrap(true);
    label_->setPosition(5, size.height - 5);
    label_->setVerticalAlignment(TextVAlignment::TOP);
    labelPlaceHolder_->setPosition(5, size.height - 5);
    labelPlaceHolder_->setVerticalAlignment(TextVAlignment::TOP);
  }
  setInactiveText(text_.c_str());  // what shows of it depends on the room
}

// Cuts first and masks second, so inactiveTextShown gets the real characters and not the dots.
void EditBoxImplCommon::setInactiveText(const char* text) {
  const std::string shown = inactiveTextShown(text ? text : "");
  label_->setString(inputFlag_ == EditBox::InputFlag::PASSWORD ? passwordMask(shown) : shown);
}

// The native field is not scaled by the scene, so its size is multiplied by the label's world
// scale; the label keeps the plain size because its node transform scales it.
void EditBoxImplCommon::setFont(const char* fontName, int fontSize) {
  fontName_ = fontName ? fontName : "";
  fontSize_ = fontSize;
  const float scaleX = label_ ? label_->getNodeToWorldTransform().m[0] : 1;
  setNativeFont(fontName_.c_str(), static_cast<int>(std::trunc(fontSize * scaleX)));
  // An empty name or a size of zero or less leaves the label's font as it was, though the stored
  // values and the native hook still get it.
  if (!fontName_.empty()) label_->setSystemFontName(fontName_);
  if (fontSize > 0) label_->setSystemFontSize(static_cast<float>(fontSize));
  setInactiveText(text_.c_str());  // and on the font
}

// Works like setFont, but needs no text refresh at the end, as the placeholder is neither cut nor
// masked.
void EditBoxImplCommon::setPlaceholderFont(const char* fontName, int fontSize) {
  placeholderFontName_ = fontName ? fontName : "";
  placeholderFontSize_ = fontSize;
  const float scaleX = labelPlaceHolder_ ? labelPlaceHolder_->getNodeToWorldTransform().m[0] : 1;
  setNativePlaceholderFont(placeholderFontName_.c_str(), static_cast<int>(std::trunc(fontSize * scaleX)));
  if (!placeholderFontName_.empty()) labelPlaceHolder_->setSystemFontName(placeholderFontName_);
  if (fontSize > 0) labelPlaceHolder_->setSystemFontSize(static_cast<float>(fontSize));
}

void EditBoxImplCommon::setFontColor(const Color4B& color) {
  colText_ = color;
  setNativeFontColor(color);
  label_->setTextColor(color);
}

void EditBoxImplCommon::setPlaceholderFontColor(const Color4B& color) {
  colPlaceHolder_ = color;
  setNativePlaceholderFontColor(color);
  labelPlaceHolder_->setTextColor(color);
}

// One line and several lines differ in label size, wrap and position, so a change of mode lays the
// labels out again.
void EditBoxImplCommon::setInputMode(EditBox::InputMode mode) {
  inputMode_ = mode;
  setNativeInputMode(mode);
  placeInactiveLabels(editBox_->getContentSize());
}

// text_ keeps the real characters and only the label's string is masked, so taking the password
// flag away brings the text back.
void EditBoxImplCommon::setInputFlag(EditBox::InputFlag flag) {
  inputFlag_ = flag;
  setNativeInputFlag(flag);
  setInactiveText(text_.c_str());
}

void EditBoxImplCommon::setReturnType(EditBox::KeyboardReturnType type) {
  returnType_ = type;
  setNativeReturnType(type);
}

// The native field gets the alignment at once, the labels at the next refreshInactiveText, for
// example from setText.
void EditBoxImplCommon::setTextHorizontalAlignment(TextHAlignment alignment) {
  alignment_ = static_cast<int32_t>(alignment);
  setNativeTextHorizontalAlignment(alignment);
}

TextHAlignment EditBoxImplCommon::getTextHorizontalAlignment() const {
  return static_cast<TextHAlignment>(alignment_);
}

void EditBoxImplCommon::setMaxLength(int maxLength) {
  maxLength_ = maxLength;
  setNativeMaxLength(maxLength);
}

// Null is ignored, whereas an empty string clears the text and, outside editing, brings up the
// placeholder.
void EditBoxImplCommon::setText(const char* text) {
  if (!text) return;
  setNativeText(text);
  text_ = text;
  refreshInactiveText();
}

void EditBoxImplCommon::setPlaceHolder(const char* text) {
  if (!text) return;
  placeHolder_ = text;
  setNativePlaceHolder(text);
  labelPlaceHolder_->setString(placeHolder_);
}

// Showing brings back only the label that fits the text; the native field appears through
// openKeyboard.
void EditBoxImplCommon::setVisible(bool visible) {
  if (visible) {
    refreshInactiveText();
  } else {
    setNativeVisible(false);
    label_->setVisible(false);
    labelPlaceHolder_->setVisible(false);
  }
}

void EditBoxImplCommon::setContentSize(const Size& size) {
  contentSize_ = size;
  placeInactiveLabels(size);
}

// The native view does not move with the scene, so its frame is set again whenever the box's
// transform has changed.
void EditBoxImplCommon::draw(Renderer*, const Mat4&, uint32_t flags) {
  if (flags & Node::FLAGS_TRANSFORM_DIRTY) updateNativeFrame(Helper::convertBoundingBoxToScreen(editBox_));
}

void EditBoxImplCommon::onEnter() {
  if (const char* text = getText()) setInactiveText(text);
}

void EditBoxImplCommon::refreshInactiveText() {
  setInactiveText(text_.c_str());
  const TextHAlignment alignment = static_cast<TextHAlignment>(alignment_);
  label_->setHorizontalAlignment(alignment);
  labelPlaceHolder_->setHorizontalAlignment(alignment);
  // During an edit both labels must stay hidden, or a setText from a script would draw one
  // together with the native field.
  if (!editingMode_) {
    label_->setVisible(!text_.empty());
    labelPlaceHolder_->setVisible(text_.empty());
  }
}

void EditBoxImplCommon::openKeyboard() {
  label_->setVisible(false);
  labelPlaceHolder_->setVisible(false);
  // Set before the native calls, so a refresh made during them cannot show the labels again.
  editingMode_ = true;
  setNativeVisible(true);
  nativeOpenKeyboard();
}

void EditBoxImplCommon::closeKeyboard() {
  nativeCloseKeyboard();
  editingMode_ = false;
}

// The flag has to fall before the refresh, which leaves visibility alone while it is true. The
// parameter is not read, since text_ already holds the result.
void EditBoxImplCommon::onEndEditing(const std::string& text) {
  editingMode_ = false;
  setNativeVisible(false);
  refreshInactiveText();
}

void EditBoxImplCommon::editBoxEditingDidBegin() { sendEditBoxScriptEvent(editBox_, "began"); }

// The label is left alone because it is hidden during the edit; onEndEditing renews it.
void EditBoxImplCommon::editBoxEditingChanged(const std::string& text) {
  text_ = text;
  sendEditBoxScriptEvent(editBox_, "changed");
}

// Stores the text before the events, so a handler calling getText sees the final one. If a handler
// calls setText with an empty string, onEndEditing goes by text_ and shows the placeholder.
void EditBoxImplCommon::editBoxEditingDidEnd(const std::string& text) {
  text_ = text;
  // A handler may let go of the box: it stays alive until the frame ends, so
  // this object and the native view calling it outlive the handlers.
  editBox_->retain();
  sendEditBoxScriptEvent(editBox_, "ended");
  sendEditBoxScriptEvent(editBox_, "return");
  onEndEditing(text);
  editBox_->autorelease();
}

}  // namespace ui
}  // namespace gx
