#include "publisher-sdk/platform/kit/TextField.h"

#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

std::string keyboardTypable(const std::string& text, KeyboardType type, bool multiLine) {
  std::u32string out;
  bool lineBreak = false;
  for (char32_t c : utf8ToCodePoints(text)) {
    const bool digit = c >= U'0' && c <= U'9';
    if (type == KeyboardType::kNumberPad || type == KeyboardType::kPhonePad) {
      if (digit) out.push_back(c);
      continue;
    }
    if (type == KeyboardType::kDecimalPad) {
      if (digit || c == U'.') out.push_back(c);
      continue;
    }
    if (!multiLine && (c == U'\n' || c == U'\r')) {
      // A break (CR LF too) is one space.
      if (!lineBreak) out.push_back(U' ');
      lineBreak = true;
      continue;
    }
    lineBreak = false;
    out.push_back(c);
  }
  return codePointsToUtf8(out);
}

std::string TextField::displayedText() const {
  if (!secure_) return text_;
  std::string dots;
  for (std::size_t i = utf8Length(text_); i > 0; --i) dots += "\u2022";
  return dots;
}

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  UiHost* host = UiHost::current();
  if (!host || !window() || !canBecomeFirstResponder()) return false;
  if (delegate.shouldBeginEditing && !delegate.shouldBeginEditing(*this)) return false;
  host->setFirstResponder(this);
  if (delegate.didBeginEditing) delegate.didBeginEditing(*this);
  sendActions(ControlEvent::kEditingDidBegin);
  return true;
}

bool TextField::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  UiHost::get().setFirstResponder(nullptr);
  return true;
}

void TextField::responderEnded() {
  if (!marked_.empty()) unmarkText();
  if (delegate.didEndEditing) delegate.didEndEditing(*this);
  sendActions(ControlEvent::kEditingDidEnd);
}

bool TextField::replace(TextRange range, const std::string& text) {
  if (delegate.shouldChangeCharacters && !delegate.shouldChangeCharacters(*this, range, text)) return false;
  std::u32string points = utf8ToCodePoints(text_);
  if (range.location > points.size()) return false;
  points.replace(range.location, std::min(range.length, points.size() - range.location), utf8ToCodePoints(text));
  text_ = codePointsToUtf8(points);
  noteChanged();
  sendActions(ControlEvent::kEditingChanged);
  return true;
}

void TextField::insertText(const std::string& text) {
  marked_.clear();
  replace(TextRange{utf8Length(text_), 0}, text);
}

void TextField::paste(const std::string& text) {
  const std::string typable = keyboardTypable(text, keyboardType_, false);
  if (typable.empty()) return;
  insertText(typable);
}

void TextField::deleteBackward() {
  std::size_t n = utf8Length(text_);
  if (n > 0) replace(TextRange{n - 1, 1}, std::string());
}

void TextField::returnKey() {
  if (delegate.shouldReturn && !delegate.shouldReturn(*this)) return;
  sendActions(ControlEvent::kEditingDidEndOnExit);
}

void TextField::setMarkedText(const std::string& text) {
  marked_ = text;
  noteChanged();
}

void TextField::unmarkText() {
  std::string committed;
  committed.swap(marked_);
  if (!committed.empty()) replace(TextRange{utf8Length(text_), 0}, committed);
}

void TextField::touchesEnded(const Touch& touch) {
  Control::touchesEnded(touch);
  if (isEnabled() && pointInside(touch.locationIn(this))) becomeFirstResponder();
}

}  // namespace vx::kit
