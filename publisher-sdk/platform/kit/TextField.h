#pragma once

#include <functional>
#include <string>

#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/TextInput.h"

namespace vx::kit {

class TextField;

// The questions a text field asks and what it tells; an unset answer is yes.
struct TextFieldDelegate {
  std::function<bool(TextField&)> shouldBeginEditing;
  std::function<bool(TextField&, TextRange, const std::string&)> shouldChangeCharacters;
  std::function<bool(TextField&)> shouldReturn;
  std::function<void(TextField&)> didBeginEditing;
  std::function<void(TextField&)> didEndEditing;
};

// A one-line text input. Typing goes in at the end; the delegate may refuse it.
// A tap makes it first responder, which brings up the keyboard.
class TextField : public Control, public TextInput {
 public:
  using Control::Control;

  const std::string& text() const { return text_; }
  // Set by code: no delegate question, no change event.
  void setText(std::string text) { text_ = std::move(text); noteChanged(); }
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string text) { placeholder_ = std::move(text); noteChanged(); }
  Color placeholderColor() const { return placeholderColor_; }
  void setPlaceholderColor(Color color) { placeholderColor_ = color; noteChanged(); }
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool on) { secure_ = on; noteChanged(); }
  // What is on screen: a dot per character for secure entry.
  std::string displayedText() const;
  const Font& font() const { return font_; }
  void setFont(Font font) { font_ = font; noteChanged(); }
  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; noteChanged(); }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; noteChanged(); }
  // The room between the field's edges and its text (a bordered field's padding).
  EdgeInsets textInsets() const { return textInsets_; }
  void setTextInsets(EdgeInsets insets) { textInsets_ = insets; noteChanged(); }
  // Text being composed by an input method, not yet part of the text.
  const std::string& markedText() const { return marked_; }
  bool isEditing() const { return isFirstResponder(); }
  // The keys its keyboard has: what a paste may bring in.
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType type) { keyboardType_ = type; }

  TextFieldDelegate delegate;

  bool canBecomeFirstResponder() const override { return isEnabled(); }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  bool isTextInput() const override { return true; }
  void responderEnded() override;

  void insertText(const std::string& text) override;
  // One line of what the keyboard could type; asked as one change. A secure
  // field takes it like any other (and never gives its text out).
  void paste(const std::string& text) override;
  void returnKey() override;
  void deleteBackward() override;
  void setMarkedText(const std::string& text) override;
  void unmarkText() override;

  void touchesEnded(const Touch& touch) override;

 private:
  bool replace(TextRange range, const std::string& text);

  std::string text_;
  std::string placeholder_;
  std::string marked_;
  bool secure_ = false;
  Font font_ = Font::system(17);
  Color textColor_ = Color::black();
  Color placeholderColor_ = kPlaceholderTextColor;
  TextAlignment alignment_ = TextAlignment::kNatural;
  EdgeInsets textInsets_;
  KeyboardType keyboardType_ = KeyboardType::kDefault;
};

}  // namespace vx::kit
