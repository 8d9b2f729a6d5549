#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextInput.h"

namespace vx::kit {

class TextLayout;
class TextView;

enum class ReturnKeyType { kDefault, kGo, kNext, kSearch, kSend, kDone };

// The questions a text view asks and what it tells; an unset answer is yes.
struct TextViewDelegate {
  std::function<bool(TextView&)> shouldBeginEditing;
  std::function<bool(TextView&, TextRange, const std::string&)> shouldChangeText;
  std::function<void(TextView&)> didChange;
  std::function<void(TextView&)> didChangeSelection;
  std::function<void(TextView&)> didBeginEditing;
  std::function<void(TextView&)> didEndEditing;
};

// A multi-line text input. Typing replaces the selection; the return key types
// a line feed (which the delegate may refuse). Marked text sits in the text
// while an input method composes it. Its lines wrap between words (between
// any two characters in Chinese); its content is the laid-out text, and while
// it edits it scrolls to keep the caret's line in sight. A tap places the
// caret; the arrow keys, Home and End move it.
class TextView : public ScrollView, public TextInput {
 public:
  TextView();
  explicit TextView(Rect frame);
  ~TextView() override;

  const std::string& text() const { return text_; }
  // Set by code: no delegate question; the selection moves to the end.
  void setText(std::string text);
  const AttributedText& attributedText() const { return attributed_; }
  void setAttributedText(AttributedText text);
  const Font& font() const { return font_; }
  void setFont(Font font);
  // Shown while the text is empty.
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string text) { placeholder_ = std::move(text); noteChanged(); }
  Color placeholderColor() const { return placeholderColor_; }
  void setPlaceholderColor(Color color) { placeholderColor_ = color; noteChanged(); }
  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; noteChanged(); }
  // The room between the view's edges and its text container: the system's
  // 8 points above and below by default. The text also keeps
  // kLineFragmentPadding from each side of the container.
  static constexpr double kLineFragmentPadding = 5;
  EdgeInsets textContainerInset() const { return textContainerInset_; }
  void setTextContainerInset(EdgeInsets insets);
  // The room between one line and the next (a paragraph style's line spacing).
  double lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(double spacing);
  // The text laid out at the container's width (the bounds inside the inset
  // and the padding), in the view's font; its first line's top left lies at
  // textOrigin() in content coordinates.
  const TextLayout& textLayout() const;
  Point textOrigin() const;
  // The caret's rectangle in content coordinates: kCaretWidth wide, a line high.
  Rect caretRect() const;
  // Scrolls the least that shows the caret's line whole.
  void scrollCaretToVisible();
  bool isEditable() const { return editable_; }
  void setEditable(bool on) { editable_ = on; }
  TextRange selectedRange() const { return selected_; }
  void setSelectedRange(TextRange range);
  // The marked part of the text, if an input method is composing.
  std::optional<TextRange> markedRange() const { return markedRange_; }
  ReturnKeyType returnKeyType() const { return returnKey_; }
  void setReturnKeyType(ReturnKeyType type) { returnKey_ = type; }
  // A view shown in place of the keyboard (a sticker board); null: the keyboard.
  const std::shared_ptr<View>& inputView() const { return inputView_; }
  void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
  // While editing, puts the current input view on screen in the keyboard's
  // place (the system keyboard when there is none).
  void reloadInputViews();

  TextViewDelegate delegate;

  bool canBecomeFirstResponder() const override { return editable_; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  bool isTextInput() const override { return true; }
  void responderEnded() override;

  void insertText(const std::string& text) override;
  void returnKey() override { insertText("\n"); }
  void deleteBackward() override;
  void deleteForward() override;
  // Up and down keep to the column the caret left first.
  void moveCaret(CaretMove move) override;
  void setMarkedText(const std::string& text) override;
  void unmarkText() override;

  void touchesEnded(const Touch& touch) override;

 protected:
  void boundsSizeChanged() override;

 private:
  void store(std::u32string points, TextRange selection);
  // The layout made again (for the characters laid out, or new ones), and the
  // content size with it.
  void relayout();
  void relayout(std::u32string points);
  double containerWidth() const;
  // Backspace's and Delete's work, asked of the delegate as typing is.
  void deleteRange(TextRange range);

  std::string text_;
  AttributedText attributed_;
  Font font_ = Font::system(12);
  Color textColor_ = Color::black();
  std::string placeholder_;
  Color placeholderColor_ = kPlaceholderTextColor;
  EdgeInsets textContainerInset_{8, 0, 8, 0};
  bool editable_ = true;
  TextRange selected_;
  std::optional<TextRange> markedRange_;
  ReturnKeyType returnKey_ = ReturnKeyType::kDefault;
  std::shared_ptr<View> inputView_;
  double lineSpacing_ = 0;
  std::unique_ptr<TextLayout> layout_;
  double goalX_ = -1;  // the column up and down keep to, while they repeat
};

}  // namespace vx::kit
