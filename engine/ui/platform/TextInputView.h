#pragma once
// A model of the platform's text views for hosts without them: a single-line
// field and a multi-line view answering one text-input protocol (the ccui_
// operations), with the properties the edit box sets, first-responder state,
// a caret, and typing (insert, compose, delete, return) at the caret run past
// a delegate as the device's views do. Text is UTF-16, as the device's strings
// are; the caret and ranges count its units.
#include <cstddef>
#include <optional>
#include <string>

#include "base/Color.h"
#include "base/Rect.h"
#include "platform/host/HostTextResponder.h"

namespace gx {
class NativeGLView;
namespace ui {

class TextInputView;

// A font of the platform: a name and a size in points.
struct HostFont {
  std::string name;
  float pointSize = 0;
  bool operator==(const HostFont& o) const { return name == o.name && pointSize == o.pointSize; }
};

// The delegate of both view kinds (the text field's and the text view's callbacks).
class TextInputDelegate {
 public:
  virtual ~TextInputDelegate() = default;
  virtual bool textInputShouldBeginEditing(TextInputView* view) = 0;
  // Ranges in UTF-16 units.
  virtual bool textInputShouldChange(TextInputView* view, size_t location, size_t length,
                                     const std::u16string& replacement) = 0;
  // After every change: the field's editing-changed event or the view's did-change.
  virtual void textInputDidChange(TextInputView* view) = 0;
  // The single-line field's return key; true lets the field handle it itself.
  virtual bool textInputShouldReturn(TextInputView* view) = 0;
  virtual bool textInputShouldEndEditing(TextInputView* view) = 0;
  // The caret moved without the text changing.
  virtual void textInputDidChangeSelection(TextInputView* view) {}
};

// Where a view's text lies as it is drawn. Moves that depend on lines and the
// place a click lands on come from it; a view without one moves by paragraphs
// and puts a click's caret at the text's end.
class TextInputLayout {
 public:
  // A caret place: its index and, where a long line wraps there, whether it
  // sits at the end of the upper line rather than the start of the lower.
  struct Place {
    size_t index = 0;
    bool atLineEnd = false;
  };
  virtual ~TextInputLayout() = default;
  // Up, Down, LineStart or LineEnd from the view's caret; none where there is
  // no line to go to.
  virtual std::optional<Place> caretMovedBy(const TextInputView& view, CaretMove move) = 0;
  // The place nearest a point, given as fractions of the view's frame from its
  // top-left corner.
  virtual Place caretNear(const TextInputView& view, float fx, float fy) = 0;
  // [location, location + removed) of the view's text became `inserted` units.
  virtual void textEdited(const TextInputView& view, size_t location, size_t removed, size_t inserted) = 0;
};

class TextInputView : public HostTextResponder {
 public:
  enum class Kind { SingleLine, MultiLine };

  // Platform values recorded on the view.
  static constexpr int kKeyboardDefault = 0;
  static constexpr int kReturnKeyDefault = 0;
  // What the keyboard of the view's input mode can type; the rest of a typed
  // or pasted text is left out.
  enum class Accepts { Anything, Digits, PhoneNumber, DecimalNumber };

  ~TextInputView() override;
  Kind getKind() const { return kind_; }

  // ---- the text-input protocol ----
  const std::u16string& ccui_text() const { return text_; }
  virtual void ccui_setText(const std::u16string& text);
  virtual std::optional<std::u16string> ccui_placeholder() const = 0;
  virtual void ccui_setPlaceholder(const std::u16string& text) = 0;
  const std::optional<Color4F>& ccui_textColor() const { return textColor_; }
  void ccui_setTextColor(const Color4F& color) { textColor_ = color; }
  const std::optional<HostFont>& ccui_font() const { return font_; }
  virtual void ccui_setFont(const HostFont& font) { font_ = font; }
  int ccui_alignment() const { return alignment_; }
  void ccui_setTextHorizontalAlignment(int alignment) { alignment_ = alignment; }
  virtual std::optional<Color4F> ccui_placeholderTextColor() const = 0;
  virtual void ccui_setPlaceholderTextColor(const Color4F& color) = 0;
  virtual std::optional<HostFont> ccui_placeholderFont() const = 0;
  virtual void ccui_setPlaceholderFont(const HostFont& font) = 0;
  bool ccui_secureTextEntry() const { return secure_; }
  void ccui_setSecureTextEntry(bool secure) { secure_ = secure; }
  void ccui_setDelegate(TextInputDelegate* delegate) { delegate_ = delegate; }

  // ---- view properties ----
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  const Rect& getFrame() const { return frame_; }
  void setFrame(const Rect& frame) { frame_ = frame; }
  bool hasClearBackground() const { return clearBackground_; }
  void setClearBackground() { clearBackground_ = true; }
  int getKeyboardType() const { return keyboardType_; }
  void setKeyboardType(int type) { keyboardType_ = type; }
  int getReturnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(int type) { returnKeyType_ = type; }
  int getAutocorrectionType() const { return autocorrectionType_; }
  void setAutocorrectionType(int type) { autocorrectionType_ = type; }
  int getAutocapitalizationType() const { return autocapitalizationType_; }
  void setAutocapitalizationType(int type) { autocapitalizationType_ = type; }
  Accepts getAccepts() const { return accepts_; }
  void setAccepts(Accepts accepts) { accepts_ = accepts; }
  // Counts every text write, so callers can tell an untouched view.
  int getTextWrites() const { return textWrites_; }

  // ---- the caret ----
  size_t getCaret() const { return caret_; }
  bool isCaretAtLineEnd() const { return caretAtLineEnd_; }
  // Puts it there (within the text, never inside a surrogate pair) and tells
  // the delegate.
  void setCaret(size_t index, bool atLineEnd = false);
  // Who lays the text out where it is drawn; not owned.
  TextInputLayout* getTextLayout() const { return layout_; }
  void setTextLayout(TextInputLayout* layout) { layout_ = layout; }
  // The composition, [start, start + length) of the text; length 0 when none.
  size_t getMarkedStart() const { return markedStart_; }
  size_t getMarkedLength() const { return markedLength_; }

  // ---- view tree and focus ----
  // The host view it lies over; null when it is not in the view tree.
  void addToSuperview(NativeGLView* superview);
  void removeFromSuperview();
  bool isInViewTree() const { return inViewTree_; }
  bool isFirstResponder() const { return firstResponder_; }
  // Asks the delegate; on success typing from the window comes here.
  bool becomeFirstResponder();
  bool resignFirstResponder() override;
  const Rect* textViewFrame() const override { return &frame_; }

  // ---- typing (the keyboard's side) ----
  // Typed and pasted text alike, at the caret: what the input mode's keyboard
  // could type of it (see Accepts; one line in a single-line field), as one
  // change the delegate may refuse whole (a length limit).
  void insertText(const std::string& utf8) override;
  // The input method's composition, at the caret; none in a field of digits,
  // whose pad has no input method.
  void setMarkedText(const std::string& utf8) override;
  // Commits the composition as it stands.
  void unmarkText();
  bool hasMarkedText() const { return markedLength_ > 0; }
  // The whole character before or after the caret (an emoji with its
  // modifiers, a flag, a letter with its accents).
  void deleteBackward() override;
  void deleteForward() override;
  void insertReturn() override;
  // Left and Right by a whole character; the others along the drawn lines.
  void moveCaret(CaretMove move) override;
  void placeCaret(float x, float y) override;

 protected:
  TextInputView(Kind kind, const Rect& frame);
  // A change made by typing or by ccui_setText.
  virtual void textDidChange();
  TextInputDelegate* delegate() const { return delegate_; }

  std::u16string text_;

 private:
  bool replace(size_t location, size_t length, const std::u16string& with, bool ask);
  // The text's one writer: the range replaced, the caret after it, the layout told.
  void edit(size_t location, size_t length, const std::u16string& with);
  // What of `units` the view takes in place of [location, location + length).
  std::u16string typable(const std::u16string& units, size_t location, size_t length) const;
  size_t paragraphEdge(bool forward) const;

  Kind kind_;
  Rect frame_;
  std::optional<Color4F> textColor_;
  std::optional<HostFont> font_;
  int alignment_ = 0;
  bool secure_ = false;
  TextInputDelegate* delegate_ = nullptr;
  bool hidden_ = false;
  bool clearBackground_ = false;
  int keyboardType_ = kKeyboardDefault;
  int returnKeyType_ = kReturnKeyDefault;
  int autocorrectionType_ = 0;
  int autocapitalizationType_ = 2;  // sentences, the platform's default
  int textWrites_ = 0;
  Accepts accepts_ = Accepts::Anything;
  size_t caret_ = 0;
  bool caretAtLineEnd_ = false;
  TextInputLayout* layout_ = nullptr;
  bool inViewTree_ = false;
  NativeGLView* superview_ = nullptr;
  bool firstResponder_ = false;
  bool resigning_ = false;
  size_t markedStart_ = 0;
  size_t markedLength_ = 0;
};

// The platform's plain single-line field: a placeholder text, no placeholder style.
class TextFieldView : public TextInputView {
 public:
  explicit TextFieldView(const Rect& frame) : TextInputView(Kind::SingleLine, frame) {}
  std::optional<std::u16string> ccui_placeholder() const override { return placeholder_; }
  void ccui_setPlaceholder(const std::u16string& text) override { placeholder_ = text; }
  std::optional<Color4F> ccui_placeholderTextColor() const override { return std::nullopt; }
  void ccui_setPlaceholderTextColor(const Color4F&) override {}
  std::optional<HostFont> ccui_placeholderFont() const override { return std::nullopt; }
  void ccui_setPlaceholderFont(const HostFont&) override {}

 private:
  std::optional<std::u16string> placeholder_;
};

// The edit box's single-line field: the placeholder's colour and font are styleable.
class SingleLineTextField : public TextFieldView {
 public:
  explicit SingleLineTextField(const Rect& frame) : TextFieldView(frame) {}
  std::optional<Color4F> ccui_placeholderTextColor() const override { return placeholderColor_; }
  void ccui_setPlaceholderTextColor(const Color4F& color) override { placeholderColor_ = color; }
  std::optional<HostFont> ccui_placeholderFont() const override { return placeholderFont_; }
  void ccui_setPlaceholderFont(const HostFont& font) override { placeholderFont_ = font; }

 private:
  std::optional<Color4F> placeholderColor_;
  std::optional<HostFont> placeholderFont_;
};

// The label a multi-line field draws its placeholder with.
struct PlaceholderLabel {
  std::u16string text;
  std::optional<Color4F> textColor;
  std::optional<HostFont> font;
  float alpha = 0;
};

// The platform's plain multi-line view; placeholders go through a label it may have.
class TextView : public TextInputView {
 public:
  explicit TextView(const Rect& frame) : TextInputView(Kind::MultiLine, frame) {}
  std::optional<std::u16string> ccui_placeholder() const override;
  void ccui_setPlaceholder(const std::u16string& text) override;
  std::optional<Color4F> ccui_placeholderTextColor() const override;
  void ccui_setPlaceholderTextColor(const Color4F& color) override;
  std::optional<HostFont> ccui_placeholderFont() const override;
  void ccui_setPlaceholderFont(const HostFont& font) override;

  // The placeholder label; a plain view has none.
  virtual PlaceholderLabel* placeHolderLabel() { return nullptr; }
  const PlaceholderLabel* placeHolderLabel() const { return const_cast<TextView*>(this)->placeHolderLabel(); }
};

// The edit box's multi-line field: a placeholder label shown while the text is empty.
class MultilineTextField : public TextView {
 public:
  explicit MultilineTextField(const Rect& frame) : TextView(frame) {}
  PlaceholderLabel* placeHolderLabel() override;
  void ccui_setText(const std::u16string& text) override;
  void ccui_setPlaceholder(const std::u16string& text) override;

 protected:
  void textDidChange() override;

 private:
  void updatePlaceholderAlpha();
  std::optional<PlaceholderLabel> label_;
};

}  // namespace ui
}  // namespace gx
