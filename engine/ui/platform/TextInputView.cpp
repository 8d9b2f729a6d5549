/*
 * Ties a text view's typing focus to the host view under it, and keeps a multi-line field's
 * placeholder in a label. Taking focus asks the delegate, makes the present holder resign, then
 * registers with the host and opens the keyboard. Resigning undoes this after asking the delegate,
 * removal without asking. The saved host pointer is checked against the director's view first,
 * since the host view may end before this one.
 */
#include "ui/platform/TextInputView.h"

#include "base/Director.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"

namespace gx {
namespace ui {

namespace {

// The host view still in use; one that was ended since is never touched.
NativeGLView* liveHostViewTextView(NativeGLView* superview) {
  if (!superview) return nullptr;
  Director* director = Director::peekInstance();
  auto* view = director ? dynamic_cast<GLViewImpl*>(director->getOpenGLView()) : nullptr;
  // The saved pointer is compared, not followed, so it may be stale; with no director there is no
  // host view.
  return view && view->getNativeView() == superview ? superview : nullptr;
}

}  // namespace

TextInputView::TextInputView(Kind kind, const Rect& frame) : kind_(kind), frame_(frame) {}

TextInputView::~TextInputView() {
  delegate_ = nullptr;
  removeFromSuperview();
}

void TextInputView::ccui_setText(const std::u16string& text) {
  markedLength_ = 0;
  // The caret goes to the end of the new text.
  edit(0, text_.size(), text);
}

void TextInputView::addToSuperview(NativeGLView* superview) {
  inViewTree_ = true;
  superview_ = superview;
}

void TextInputView::removeFromSuperview() {
  NativeGLView* host = liveHostViewTextView(superview_);
  // Another view may be the one typing by now; its registration and its open keyboard are left
  // alone.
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
  // Looked up again: the resigning view's delegate may have run in between and ended the host view
  // or taken this one out of it.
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
  // Only the mark goes; the composed units stay in the text, which commits them.
  markedLength_ = 0;
  NativeGLView* host = liveHostViewTextView(superview_);
  if (host && host->getTextResponder() == this) {
    host->setTextResponder(nullptr);
    host->setKeyboardOpen(false);
  }
  return true;
}

void TextInputView::textDidChange() {
  if (delegate_) delegate_->textInputDidChange(this);
}

// ---- the text view's side of the protocol: placeholders through its label ----

std::optional<std::u16string> TextView::ccui_placeholder() const {
  // For a multi-line field even this read makes the label, so it answers an empty text rather than
  // none.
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
    // Copied when the label is first asked for, so the view's font has to be set before that to be
    // picked up here.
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
  // The label is brought up to date before the delegate hears of the change, so a delegate reading
  // it finds the new state.
  updatePlaceholderAlpha();
  TextView::textDidChange();
}

void MultilineTextField::updatePlaceholderAlpha() {
  PlaceholderLabel* label = placeHolderLabel();
  // Without a placeholder the alpha stays as it was; setting one later comes back here. With
  // "Name" set, an empty text gives 1 and "A" gives 0.
  if (label->text.empty()) return;
  label->alpha = text_.empty() ? 1.0f : 0.0f;
}

}  // namespace ui
}  // namespace gx
