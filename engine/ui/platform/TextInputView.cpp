#include "ui/platform/TextInputView.h"

#include "base/Director.h"
#include "base/StringUtils.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"

namespace gx {
namespace ui {

namespace {

bool isTrailSurrogateTextView(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isLeadSurrogateTextView(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// UTF-16 units of the last character of a non-empty text.
size_t lastCharacterUnitsTextView(const std::u16string& text) {
  const size_t n = text.size();
  if (n >= 2 && isTrailSurrogateTextView(text[n - 1]) && isLeadSurrogateTextView(text[n - 2])) return 2;
  return 1;
}

// The host view still in use; one that was ended since is never touched.
NativeGLView* liveHostViewTextView(NativeGLView* superview) {
  if (!superview) return nullptr;
  Director* director = Director::peekInstance();
  auto* view = director ? dynamic_cast<GLViewImpl*>(director->getOpenGLView()) : nullptr;
  return view && view->getNativeView() == superview ? superview : nullptr;
}

}  // namespace

TextInputView::TextInputView(Kind kind, const Rect& frame) : kind_(kind), frame_(frame) {}

TextInputView::~TextInputView() {
  delegate_ = nullptr;
  removeFromSuperview();
}

void TextInputView::ccui_setText(const std::u16string& text) {
  text_ = text;
  markedLength_ = 0;
  ++textWrites_;
}

void TextInputView::addToSuperview(NativeGLView* superview) {
  inViewTree_ = true;
  superview_ = superview;
}

void TextInputView::removeFromSuperview() {
  NativeGLView* host = liveHostViewTextView(superview_);
  if (host && host->getTextResponder() == this) {
    host->setTextResponder(nullptr);
    host->setKeyboardOpen(false);
  }
  firstResponder_ = false;
  inViewTree_ = false;
  superview_ = nullptr;
}

bool TextInputView::becomeFirstResponder() {
  if (firstResponder_) return true;
  if (delegate_ && !delegate_->textInputShouldBeginEditing(this)) return false;
  NativeGLView* host = liveHostViewTextView(superview_);
  if (host) {
    // One view types at a time: the current one gives way first.
    HostTextResponder* current = host->getTextResponder();
    if (current && current != this && !current->resignFirstResponder()) return false;
  }
  firstResponder_ = true;
  host = liveHostViewTextView(superview_);
  if (host) {
    host->setTextResponder(this);
    host->setKeyboardOpen(true);
  }
  return true;
}

bool TextInputView::resignFirstResponder() {
  // A delegate ending the editing may close the view again (leaving the scene).
  if (!firstResponder_ || resigning_) return true;
  resigning_ = true;
  const bool allowed = !delegate_ || delegate_->textInputShouldEndEditing(this);
  resigning_ = false;
  if (!allowed) return false;
  firstResponder_ = false;
  markedLength_ = 0;
  NativeGLView* host = liveHostViewTextView(superview_);
  if (host && host->getTextResponder() == this) {
    host->setTextResponder(nullptr);
    host->setKeyboardOpen(false);
  }
  return true;
}

bool TextInputView::replace(size_t location, size_t length, const std::u16string& with, bool ask) {
  if (ask && delegate_ && !delegate_->textInputShouldChange(this, location, length, with)) return false;
  if (location > text_.size()) return false;
  text_.replace(location, length, with);
  ++textWrites_;
  textDidChange();
  return true;
}

void TextInputView::insertText(const std::string& utf8) {
  std::u16string units;
  if (!StringUtils::UTF8ToUTF16(utf8, units) || units.empty()) return;
  // Committed text takes the composition's place.
  size_t location = text_.size();
  size_t length = 0;
  if (markedLength_ > 0) {
    location -= markedLength_;
    length = markedLength_;
    markedLength_ = 0;
  }
  if (!replace(location, length, units, true) && length > 0) {
    text_.erase(location, length);  // the refused commit drops the composition
    ++textWrites_;
    textDidChange();
  }
}

void TextInputView::paste(const std::string& utf8) {
  std::u16string units;
  if (!StringUtils::UTF8ToUTF16(utf8, units)) return;
  std::u16string typable;
  bool lineBreak = false;
  for (char16_t c : units) {
    const bool digit = c >= u'0' && c <= u'9';
    if (keyboardType_ == kKeyboardPhonePad) {
      if (digit) typable.push_back(c);
      continue;
    }
    if (keyboardType_ == kKeyboardDecimalPad) {
      if (digit || c == u'.') typable.push_back(c);
      continue;
    }
    if (kind_ == Kind::SingleLine && (c == u'\n' || c == u'\r')) {
      if (!lineBreak) typable.push_back(u' ');  // CR LF is one break
      lineBreak = true;
      continue;
    }
    lineBreak = false;
    typable.push_back(c);
  }
  if (typable.empty()) return;
  std::string text;
  StringUtils::UTF16ToUTF8(typable, text);
  insertText(text);
}

void TextInputView::setMarkedText(const std::string& utf8) {
  std::u16string units;
  if (!StringUtils::UTF8ToUTF16(utf8, units)) return;
  if (units.empty() && markedLength_ == 0) return;
  // The composition is the input method's; limits apply when it is committed.
  const size_t location = text_.size() - markedLength_;
  text_.replace(location, markedLength_, units);
  markedLength_ = units.size();
  ++textWrites_;
  textDidChange();
}

void TextInputView::unmarkText() {
  if (markedLength_ == 0) return;
  markedLength_ = 0;
  textDidChange();
}

void TextInputView::deleteBackward() {
  if (markedLength_ > 0) {
    const size_t units = lastCharacterUnitsTextView(text_);
    std::string shorter;
    std::u16string rest = text_.substr(text_.size() - markedLength_, markedLength_ - std::min(units, markedLength_));
    StringUtils::UTF16ToUTF8(rest, shorter);
    setMarkedText(shorter);
    return;
  }
  if (text_.empty()) return;
  const size_t units = lastCharacterUnitsTextView(text_);
  replace(text_.size() - units, units, std::u16string(), true);
}

void TextInputView::insertReturn() {
  if (kind_ == Kind::SingleLine) {
    // The field never holds a line break; the delegate decides what return does.
    if (delegate_) delegate_->textInputShouldReturn(this);
    return;
  }
  insertText("\n");
}

void TextInputView::textDidChange() {
  if (delegate_) delegate_->textInputDidChange(this);
}

// ---- the text view's side of the protocol: placeholders through its label ----

std::optional<std::u16string> TextView::ccui_placeholder() const {
  const PlaceholderLabel* label = placeHolderLabel();
  if (!label) return std::nullopt;
  return label->text;
}

void TextView::ccui_setPlaceholder(const std::u16string& text) {
  if (PlaceholderLabel* label = placeHolderLabel()) label->text = text;
}

std::optional<Color4F> TextView::ccui_placeholderTextColor() const {
  const PlaceholderLabel* label = placeHolderLabel();
  if (!label) return std::nullopt;
  return label->textColor;
}

void TextView::ccui_setPlaceholderTextColor(const Color4F& color) {
  if (PlaceholderLabel* label = placeHolderLabel()) label->textColor = color;
}

std::optional<HostFont> TextView::ccui_placeholderFont() const {
  const PlaceholderLabel* label = placeHolderLabel();
  if (!label) return std::nullopt;
  return label->font;
}

void TextView::ccui_setPlaceholderFont(const HostFont& font) {
  if (PlaceholderLabel* label = placeHolderLabel()) label->font = font;
}

// ---- the multi-line field ----

PlaceholderLabel* MultilineTextField::placeHolderLabel() {
  if (!label_) {
    // Light grey, the view's font, hidden until there is a placeholder to show.
    label_.emplace();
    label_->textColor = Color4F(2.0f / 3, 2.0f / 3, 2.0f / 3, 1);
    label_->font = ccui_font();
    label_->alpha = 0;
  }
  return &*label_;
}

void MultilineTextField::ccui_setText(const std::u16string& text) {
  TextView::ccui_setText(text);
  updatePlaceholderAlpha();
}

void MultilineTextField::ccui_setPlaceholder(const std::u16string& text) {
  TextView::ccui_setPlaceholder(text);
  updatePlaceholderAlpha();
}

void MultilineTextField::textDidChange() {
  updatePlaceholderAlpha();
  TextView::textDidChange();
}

void MultilineTextField::updatePlaceholderAlpha() {
  PlaceholderLabel* label = placeHolderLabel();
  if (label->text.empty()) return;
  label->alpha = text_.empty() ? 1.0f : 0.0f;
}

}  // namespace ui
}  // namespace gx
