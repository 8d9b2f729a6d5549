#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/TextInput.h"

namespace vx::kit {

class TextField;
class TextLayout;

// The questions a text field asks and what it tells; an unset answer is yes.
struct TextFieldDelegate {
  std::function<bool(TextField&)> shouldBeginEditing;
  std::function<bool(TextField&, TextRange, const std::string&)> shouldChangeCharacters;
  std::function<bool(TextField&)> shouldReturn;
  std::function<void(TextField&)> didBeginEditing;
  std::function<void(TextField&)> didEndEditing;
};

// A one-line text input. Typing, pasting and an input method's text go in at
// the caret as its keyboard could type them (a phone or number pad digits, a
// decimal pad digits and one point); the delegate may refuse a change. A tap
// makes it first responder, which brings up the keyboard, and places the
// caret; the arrow keys, Home and End move it. While it edits, a text too long
// for the field scrolls so the caret stays in sight; otherwise it shows from
// its start.
class TextField : public Control, public TextInput {
 public:
  TextField();
  explicit TextField(Rect frame);
  ~TextField() override;

  const std::string& text() const { return text_; }
  // Set by code: no delegate question, no change event; the caret goes to the end.
  void setText(std::string text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string text) { placeholder_ = std::move(text); textChanged(); }
  Color placeholderColor() const { return placeholderColor_; }
  void setPlaceholderColor(Color color) { placeholderColor_ = color; noteChanged(); }
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool on) { secure_ = on; textChanged(); }
  // What is on screen: a dot per character for secure entry.
  std::string displayedText() const;
  const Font& font() const { return font_; }
  void setFont(Font font) { font_ = font; textChanged(); }
  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; noteChanged(); }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; noteChanged(); }
  // The room between the field's edges and its text (a bordered field's padding).
  EdgeInsets textInsets() const { return textInsets_; }
  void setTextInsets(EdgeInsets insets) { textInsets_ = insets; noteChanged(); }
  // The bounds inside the text insets.
  Rect textRect() const;
  // Text being composed by an input method, not yet part of the text: it
  // shows at the caret.
  const std::string& markedText() const { return marked_; }
  // The caret (a selection when it has a length), in characters.
  TextRange selectedRange() const { return selected_; }
  // Clipped to the text, on whole characters.
  void setSelectedRange(TextRange range);

  // What shows inside the text rectangle: the whole characters that reach
  // into it (the placeholder's when empty), their first one's left edge, and
  // the caret's left edge, in the field's own coordinates.
  struct ShownText {
    std::string text;
    double x = 0;
    double caretX = 0;
    bool placeholder = false;
  };
  ShownText shownText() const;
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
  void deleteForward() override;
  // Up and down have no line to go to.
  void moveCaret(CaretMove move) override;
  // A pad's field takes no composition: its keys type digits.
  void setMarkedText(const std::string& text) override;
  void unmarkText() override;

  void touchesEnded(const Touch& touch) override;

 protected:
  void boundsSizeChanged() override { noteChanged(); }

 private:
  bool replace(TextRange range, const std::string& text);
  // What the keyboard lets in of typed or pasted text at the range.
  std::string typable(const std::string& text, TextRange range) const;
  void textChanged();
  // The text as shown (dots when secure, the composition at the caret) laid
  // out on one line, and the caret's place in it.
  const TextLayout& layout() const;
  std::size_t shownCaret() const;
  // How far the text is moved left to keep the caret in sight; none when it
  // fits or the field is not editing.
  double scrollFor(const TextLayout& layout) const;
  // Where the text's first character starts, in the field's coordinates.
  double textOrigin(const TextLayout& layout) const;

  std::string text_;
  std::u32string points_;  // text_'s characters, edited in place
  std::string placeholder_;
  std::string marked_;
  bool secure_ = false;
  Font font_ = Font::system(17);
  Color textColor_ = Color::black();
  Color placeholderColor_ = kPlaceholderTextColor;
  TextAlignment alignment_ = TextAlignment::kNatural;
  EdgeInsets textInsets_;
  KeyboardType keyboardType_ = KeyboardType::kDefault;
  TextRange selected_;
  mutable double scroll_ = 0;
  mutable std::unique_ptr<TextLayout> layout_;  // made when first asked after a change
};

}  // namespace vx::kit
