#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextInput.h"

namespace vx::kit {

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
// while an input method composes it.
class TextView : public ScrollView, public TextInput {
 public:
  using ScrollView::ScrollView;

  const std::string& text() const { return text_; }
  // Set by code: no delegate question; the selection moves to the end.
  void setText(std::string text);
  const AttributedText& attributedText() const { return attributed_; }
  void setAttributedText(AttributedText text);
  const Font& font() const { return font_; }
  void setFont(Font font) { font_ = font; noteChanged(); }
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
  void setTextContainerInset(EdgeInsets insets) { textContainerInset_ = insets; noteChanged(); }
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
  void setMarkedText(const std::string& text) override;
  void unmarkText() override;

  void touchesEnded(const Touch& touch) override;

 private:
  void store(std::u32string points, TextRange selection);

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
};

}  // namespace vx::kit
