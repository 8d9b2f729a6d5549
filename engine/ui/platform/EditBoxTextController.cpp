/*
 * Runs one text view for an edit box, passing settings down to it and its editing callbacks up to
 * the box. The settings go straight to the current view, and the input flag and return type are
 * also stored so that a replacement view can get them again. setTextInput is the one place where
 * the view changes: it fills the new view from the old one, takes the old one off the screen and
 * then takes ownership. The setters use the view without a check, so they rely on the constructor
 * having made one. During editing the delegate methods enforce the maximum length and hand the
 * text to the box as UTF-8.
 */
#include "ui/platform/EditBoxTextController.h"

#include "base/Director.h"
#include "base/Scheduler.h"
#include "base/StringUtils.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "ui/platform/EditBoxImplLinux.h"

namespace gx {
namespace ui {

namespace {

constexpr float kLightGreyController = 2.0f / 3;
const char* const kSystemFontNameController = "Helvetica";

}  // namespace

// The mode picks both the kind of view and its keyboard. Modes 2 and 5 share keyboard 8, so only
// acceptsForInputMode tells them apart.
EditBoxTextController::ModeMapping EditBoxTextController::keyboardForInputMode(int mode) {
  switch (mode) {
    case 0: return {true, 0};    // any: multi-line, default keyboard
    case 1: return {false, 7};   // e-mail address
    case 2: return {false, 8};   // numeric: decimal pad
    case 3: return {false, 5};   // phone pad
    case 4: return {false, 3};   // URL
    case 5: return {false, 8};   // decimal pad
    default: return {false, 0};  // single line and unknown modes
  }
}

// A -1 means the flag has no say in that property, and setInputFlag then leaves the view's value
// alone. Flag 2, for instance, sets capitalisation to 1 and touches nothing else.
EditBoxTextController::FlagMapping EditBoxTextController::effectOfInputFlag(int flag) {
  switch (flag) {
    case 0: return {true, -1, -1};  // password: secure entry
    case 1: return {false, 1, -1};  // sensitive: no autocorrection
    case 2: return {false, -1, 1};  // capitalise words
    case 3: return {false, -1, 2};  // sentences
    case 4: return {false, -1, 3};  // all characters
    case 5: return {false, -1, 0};  // none
    default: return {false, -1, -1};
  }
}

int EditBoxTextController::returnKeyForReturnType(int type) {
  switch (type) {
    case 1: return 9;  // done
    case 2: return 7;  // send
    case 3: return 6;  // search
    case 4: return 1;  // go
    case 5: return 4;  // next
    default: return 0;
  }
}

// Starts with a multi-line view, the kind mode 0 asks for, so that the setters have a view from
// the first call. The stored flag and return type already hold their defaults by then, and
// setTextInput applies them.
EditBoxTextController::EditBoxTextController(const Rect& frame, EditBoxImplLinux* editBox)
    : editBox_(editBox), frameRect_(frame) {
  createMultiLineTextField();
}

EditBoxTextController::~EditBoxTextController() {
  // A view leaving with the controller ends no editing: nobody is left to hear it.
  if (textInput_) textInput_->ccui_setDelegate(nullptr);
  setTextInput(nullptr);
}

// Null while there is no director or its view is not a GLViewImpl. It is looked up at each use and
// not kept.
NativeGLView* EditBoxTextController::hostView() {
  Director* director = Director::peekInstance();
  auto* view = director ? dynamic_cast<GLViewImpl*>(director->getOpenGLView()) : nullptr;
  return view ? view->getNativeView() : nullptr;
}

void EditBoxTextController::createSingleLineTextField() {
  setTextInput(std::make_unique<SingleLineTextField>(frameRect_));
}

void EditBoxTextController::createMultiLineTextField() {
  setTextInput(std::make_unique<MultilineTextField>(frameRect_));
}

// Takes ownership of the view; null just removes the current one. Everything carried over has to
// be read before the move below, which destroys the old view.
void EditBoxTextController::setTextInput(std::unique_ptr<TextInputView> view) {
  if (view && view.get() == textInput_.get()) return;
  if (view) {
    view->setClearBackground();
    // A new view starts hidden whatever the old one was, until setVisible(true).
    view->setHidden(true);
    view->setReturnKeyType(0);
    view->ccui_setDelegate(this);
    TextInputView* old = textInput_.get();
    // Used only when there is no earlier font to carry over: a frame 30 high gives size 20.
    const float defaultSize = frameRect_.size.height * 2 / 3;
    view->ccui_setTextColor(old && old->ccui_textColor() ? *old->ccui_textColor() : Color4F(1, 1, 1, 1));
    view->ccui_setText(old ? old->ccui_text() : std::u16string());
    std::optional<std::u16string> placeholder = old ? old->ccui_placeholder() : std::nullopt;
    view->ccui_setPlaceholder(placeholder ? *placeholder : std::u16string());
    const std::optional<HostFont> font = old ? old->ccui_font() : std::nullopt;
    view->ccui_setFont(font ? *font : HostFont{kSystemFontNameController, defaultSize});
    const std::optional<HostFont> placeholderFont = old ? old->ccui_placeholderFont() : std::nullopt;
    // Falls back to the font set just above, so the text's font must be set first.
    view->ccui_setPlaceholderFont(placeholderFont ? *placeholderFont : *view->ccui_font());
    const std::optional<Color4F> placeholderColor = old ? old->ccui_placeholderTextColor() : std::nullopt;
    view->ccui_setPlaceholderTextColor(placeholderColor
                                           ? *placeholderColor
                                           : Color4F(kLightGreyController, kLightGreyController, kLightGreyController, 1));
  }
  // The old view gives up the focus while it is still owned here, so a callback it makes on the
  // way out finds it alive.
  if (textInput_) {
    textInput_->resignFirstResponder();
    textInput_->removeFromSuperview();
  }
  textInput_ = std::move(view);
  if (textInput_) {
    // The flag and return type are not copied from the old view but replayed from the stored
    // values. Both setters write through textInput_, so this has to follow the move.
    setInputFlag(dataInputMode_);
    setReturnType(keyboardReturnType_);
  }
}

TextInputView::Accepts EditBoxTextController::acceptsForInputMode(int mode) {
  switch (mode) {
    case 2: return TextInputView::Accepts::Digits;         // numeric
    case 3: return TextInputView::Accepts::PhoneNumber;
    case 5: return TextInputView::Accepts::DecimalNumber;  // digits and one point
    default: return TextInputView::Accepts::Anything;
  }
}

// The view is replaced only when its kind differs. Keyboard and accepted characters are set last,
// so that they land on the view that stays.
void EditBoxTextController::setInputMode(int mode) {
  const ModeMapping mapping = keyboardForInputMode(mode);
  if (mapping.multiLine) {
    if (textInput_->getKind() != TextInputView::Kind::MultiLine) createMultiLineTextField();
  } else if (textInput_->getKind() != TextInputView::Kind::SingleLine) {
    createSingleLineTextField();
  }
  setKeyboardType(mapping.keyboardType);
  textInput_->setAccepts(acceptsForInputMode(mode));
}

void EditBoxTextController::setInputFlag(int flag) {
  dataInputMode_ = flag;
  const FlagMapping effect = effectOfInputFlag(flag);
  // A flag changes only its own property.
  if (effect.secure) textInput_->ccui_setSecureTextEntry(true);
  if (effect.autocorrectionType >= 0) textInput_->setAutocorrectionType(effect.autocorrectionType);
  if (effect.autocapitalizationType >= 0) textInput_->setAutocapitalizationType(effect.autocapitalizationType);
}

void EditBoxTextController::setReturnType(int type) {
  // Stores the edit box's own value, not the mapped one, since a replay maps it again.
  keyboardReturnType_ = type;
  textInput_->setReturnKeyType(returnKeyForReturnType(type));
}

void EditBoxTextController::setKeyboardType(int type) { textInput_->setKeyboardType(type); }
void EditBoxTextController::setFont(const HostFont& font) { textInput_->ccui_setFont(font); }
void EditBoxTextController::setTextColor(const Color4F& color) { textInput_->ccui_setTextColor(color); }
void EditBoxTextController::setPlaceholderFont(const HostFont& font) { textInput_->ccui_setPlaceholderFont(font); }
void EditBoxTextController::setPlaceholderTextColor(const Color4F& color) {
  textInput_->ccui_setPlaceholderTextColor(color);
}
void EditBoxTextController::setTextHorizontalAlignment(int alignment) {
  textInput_->ccui_setTextHorizontalAlignment(alignment);
}
void EditBoxTextController::setText(const std::u16string& text) { textInput_->ccui_setText(text); }
void EditBoxTextController::setPlaceHolder(const std::u16string& text) { textInput_->ccui_setPlaceholder(text); }
std::u16string EditBoxTextController::text() const { return textInput_ ? textInput_->ccui_text() : std::u16string(); }

// The name comes from the current view's font, so it follows setFont; it is empty when the view
// has no font.
std::string EditBoxTextController::getDefaultFontName() const {
  const std::optional<HostFont>& font = textInput_->ccui_font();
  return font ? font->name : std::string();
}

void EditBoxTextController::setVisible(bool visible) { textInput_->setHidden(!visible); }
void EditBoxTextController::updateFrame(const Rect& rect) { textInput_->setFrame(rect); }

// The view joins the host view before it asks for the focus; closeKeyboard undoes the two steps in
// reverse.
void EditBoxTextController::openKeyboard() {
  textInput_->addToSuperview(hostView());
  textInput_->becomeFirstResponder();
}

void EditBoxTextController::closeKeyboard() {
  textInput_->resignFirstResponder();
  textInput_->removeFromSuperview();
}

void EditBoxTextController::doAnimationWhenKeyboardMoveWithDuration(float duration, float distance) {
  if (NativeGLView* view = hostView()) view->doAnimationWhenKeyboardMove(duration, distance);
}

void EditBoxTextController::animationSelector() {
  if (NativeGLView* view = hostView()) view->doAnimationWhenAnotherEditBeClicked();
}

// ---- delegate ----

bool EditBoxTextController::textInputShouldBeginEditing(TextInputView*) {
  // Set before the box is told, so isEditState() is already true inside its handler.
  editState_ = true;
  NativeGLView* view = hostView();
  Director* director = Director::peekInstance();
  if (view && view->isKeyboardShown() && director && director->getScheduler()) {
    // Next turn of the loop, once this view holds the focus.
    director->getScheduler()->performFunctionInEngineThread([] {
      // The task captures nothing and looks the host view up again, so it can still run after this
      // controller is gone.
      if (NativeGLView* host = hostView()) host->doAnimationWhenAnotherEditBeClicked();
    });
  }
  editBox_->editBoxEditingDidBegin();
  return true;
}

bool EditBoxTextController::textInputShouldChange(TextInputView* view, size_t location, size_t length,
                                                  const std::u16string& replacement) {
  const int maxLength = editBox_->getMaxLength();
  // A negative maximum means no limit.
  if (maxLength < 0) return true;
  const size_t current = view->ccui_text().size();
  // Refuses a range that runs past the text, which also keeps the subtraction below from wrapping.
  if (current < location + length) return false;
  // Compares the length after the edit. With a maximum of 5 and 4 units of text, replacing 1 unit
  // by 2 gives 5 and passes; replacing it by 3 gives 6 and is refused.
  return static_cast<size_t>(maxLength) >= current + replacement.size() - length;
}

void EditBoxTextController::textInputDidChange(TextInputView* view) {
  editBox_->nativeTextShown();
  // Text still being composed by an input method is drawn, but neither cut nor reported until it
  // is settled.
  if (view->hasMarkedText()) return;
  const int maxLength = editBox_->getMaxLength();
  // Cuts text that is over the limit once no composition is pending. The text is read again below,
  // so the box is told the shortened one.
  if (maxLength >= 0 && view->ccui_text().size() > static_cast<size_t>(maxLength)) {
    view->ccui_setText(view->ccui_text().substr(0, static_cast<size_t>(maxLength)));
  }
  std::string utf8;
  StringUtils::UTF16ToUTF8(view->ccui_text(), utf8);
  editBox_->editBoxEditingChanged(utf8);
}

void EditBoxTextController::textInputDidChangeSelection(TextInputView*) { editBox_->nativeTextShown(); }

// Return ends the editing of the current view only; the answer is false for any view.
bool EditBoxTextController::textInputShouldReturn(TextInputView* view) {
  if (view == textInput_.get()) view->resignFirstResponder();
  return false;
}

bool EditBoxTextController::textInputShouldEndEditing(TextInputView* view) {
  editState_ = false;
  // A multi-line box has its inactive text refreshed before it hears that editing ended.
  if (view->getKind() == TextInputView::Kind::MultiLine) editBox_->refreshInactiveText();
  std::string utf8;
  StringUtils::UTF16ToUTF8(view->ccui_text(), utf8);
  editBox_->editBoxEditingDidEnd(utf8);
  return true;
}

}  // namespace ui
}  // namespace gx
