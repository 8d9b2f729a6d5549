/*
 * Adds a length limit and event flags to the text field by making it its own delegate. insertText
 * first cuts the new text to the room left, then calls the base method, which asks the insert hook
 * here. The hooks note what happened in flags, and only the insert hook can veto.
 */
#include "ui/TextFieldUTF8.h"
#include "ui/UITextField.h"

namespace gx {
namespace ui {

UICCTextField* UICCTextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
  auto* field = new UICCTextField();
  if (!field->initWithPlaceHolder("", fontName, fontSize)) {
    delete field;
    return nullptr;
  }
  field->autorelease();
  if (!placeholder.empty()) field->setPlaceHolder(placeholder);
  return field;
}

void UICCTextField::onEnter() {
  TextFieldTTF::onEnter();
  // Runs on every entry to a scene and replaces whatever delegate was set before.
  setDelegate(this);
}

void UICCTextField::insertText(const char* text, size_t len) {
  if (text == nullptr) return;
  std::string kept(text, len);
  // A lone line feed skips the limit, so a full field can still be closed with the return key.
  if (kept != "\n" && hasLengthLimit()) {
    const size_t current = textFieldCharCount(inputText_);
    const size_t limit = static_cast<size_t>(maxLength_);
    if (current >= limit) {
      if (isPasswordEnabled()) setPasswordText(inputText_);
      return;
    }
    // Cuts between characters, not inside one. With a limit of 5 and three characters held, "wxyz"
    // gives 3 + 4 > 5 and is cut to "wx".
    if (current + textFieldCharCount(kept) > limit) kept.resize(textFieldByteOffset(kept, limit - current));
  }
  TextFieldTTF::insertText(kept.data(), kept.size());
}

bool UICCTextField::onTextFieldAttachWithIME(TextFieldTTF*) {
  attachFlag_ = true;
  return false;
}

bool UICCTextField::onTextFieldDetachWithIME(TextFieldTTF*) {
  detachFlag_ = true;
  return false;
}

bool UICCTextField::onTextFieldInsertText(TextFieldTTF*, const char* text, size_t len) {
  // Letting the line feed through without raising insertFlag_ leaves the base method to detach the
  // field.
  if (len == 1 && text[0] == '\n') return false;
  insertFlag_ = true;
  return hasLengthLimit() && textFieldCharCount(inputText_) >= static_cast<size_t>(maxLength_);
}

bool UICCTextField::onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t) {
  deleteFlag_ = true;
  return false;
}

// Writes the mask straight to the label, at most maxLength_ entries when there is a limit;
// inputText_ and charCount_ stay as they are.
void UICCTextField::setPasswordText(const std::string& text) {
  size_t count = textFieldCharCount(text);
  if (hasLengthLimit() && count > static_cast<size_t>(maxLength_)) count = static_cast<size_t>(maxLength_);
  std::string shown;
  for (size_t i = 0; i < count; ++i) shown += getPasswordStyleText();
  Label::setString(shown);
}

}  // namespace ui
}  // namespace gx
