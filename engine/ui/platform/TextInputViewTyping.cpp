// The text view's typing side: text goes in at the caret through the input
// mode's keyboard and the delegate, compositions sit at the caret, deletes take
// whole characters, and the caret moves by characters, lines and clicks.
#include "base/StringUtils.h"
#include "base/TextBoundaries.h"
#include "ui/platform/TextInputView.h"

namespace gx {
namespace ui {

namespace {

bool isDigitTyping(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void TextInputView::edit(size_t location, size_t length, const std::u16string& with) {
  text_.replace(location, length, with);
  ++textWrites_;
  caret_ = location + with.size();
  caretAtLineEnd_ = false;
  if (layout_) layout_->textEdited(*this, location, length, with.size());
}

bool TextInputView::replace(size_t location, size_t length, const std::u16string& with, bool ask) {
  if (location > text_.size() || length > text_.size() - location) return false;
  if (ask && delegate_ && !delegate_->textInputShouldChange(this, location, length, with)) return false;
  edit(location, length, with);
  textDidChange();  // a handler may end this view: nothing of it is touched after
  return true;
}

std::u16string TextInputView::typable(const std::u16string& units, size_t location, size_t length) const {
  std::u16string out;
  // A decimal number has one point, wherever it was typed.
  bool point = false;
  if (accepts_ == Accepts::DecimalNumber) {
    for (size_t i = 0; i < text_.size() && !point; ++i) point = text_[i] == u'.' && (i < location || i >= location + length);
  }
  bool lineBreak = false;
  for (char16_t c : units) {
    switch (accepts_) {
      case Accepts::Digits:
        if (isDigitTyping(c)) out.push_back(c);
        continue;
      case Accepts::PhoneNumber:  // the phone pad's keys
        if (isDigitTyping(c) || c == u'+' || c == u'*' || c == u'#') out.push_back(c);
        continue;
      case Accepts::DecimalNumber:
        if (isDigitTyping(c) || (c == u'.' && !point)) out.push_back(c);
        point = point || c == u'.';
        continue;
      case Accepts::Anything:
        break;
    }
    if (kind_ == Kind::SingleLine && (c == u'\n' || c == u'\r')) {
      if (!lineBreak) out.push_back(u' ');  // CR LF is one break
      lineBreak = true;
      continue;
    }
    lineBreak = false;
    out.push_back(c);
  }
  return out;
}

void TextInputView::insertText(const std::string& utf8) {
  std::u16string units;
  if (!StringUtils::UTF8ToUTF16(utf8, units) || units.empty()) return;
  // Committed text takes the composition's place.
  size_t location = caret_;
  size_t length = 0;
  if (markedLength_ > 0) {
    location = markedStart_;
    length = markedLength_;
    markedLength_ = 0;
  }
  units = typable(units, location, length);
  if ((units.empty() || !replace(location, length, units, true)) && length > 0) {
    edit(location, length, std::u16string());  // a refused commit drops the composition
    textDidChange();
  }
}

void TextInputView::setMarkedText(const std::string& utf8) {
  if (accepts_ != Accepts::Anything) return;
  std::u16string units;
  if (!StringUtils::UTF8ToUTF16(utf8, units)) return;
  if (units.empty() && markedLength_ == 0) return;
  // The composition is the input method's; limits apply when it is committed.
  const size_t location = markedLength_ > 0 ? markedStart_ : caret_;
  edit(location, markedLength_, units);
  markedStart_ = location;
  markedLength_ = units.size();
  textDidChange();
}

void TextInputView::unmarkText() {
  if (markedLength_ == 0) return;
  markedLength_ = 0;
  textDidChange();
}

void TextInputView::deleteBackward() {
  if (markedLength_ > 0) {
    // The composition loses its last character.
    const std::u16string marked = text_.substr(markedStart_, markedLength_);
    std::string shorter;
    StringUtils::UTF16ToUTF8(marked.substr(0, StringUtils::previousCharacterBoundary(marked, marked.size())), shorter);
    setMarkedText(shorter);
    return;
  }
  if (caret_ == 0) return;
  const size_t from = StringUtils::previousCharacterBoundary(text_, caret_);
  replace(from, caret_ - from, std::u16string(), true);
}

void TextInputView::deleteForward() {
  if (markedLength_ > 0 || caret_ >= text_.size()) return;
  replace(caret_, StringUtils::nextCharacterBoundary(text_, caret_) - caret_, std::u16string(), true);
}

void TextInputView::insertReturn() {
  if (kind_ == Kind::SingleLine) {
    // The field never holds a line break; the delegate decides what return does.
    if (delegate_) delegate_->textInputShouldReturn(this);
    return;
  }
  insertText("\n");
}

void TextInputView::setCaret(size_t index, bool atLineEnd) {
  if (index > text_.size()) index = text_.size();
  size_t units = 0;
  // Never between the halves of a surrogate pair.
  if (index > 0 && index < text_.size()) {
    StringUtils::codePointAt(text_, index - 1, &units);
    if (units == 2) --index;
  }
  caret_ = index;
  caretAtLineEnd_ = atLineEnd;
  if (delegate_) delegate_->textInputDidChangeSelection(this);
}

size_t TextInputView::paragraphEdge(bool forward) const {
  if (forward) {
    const size_t end = text_.find(u'\n', caret_);
    return end == std::u16string::npos ? text_.size() : end;
  }
  const size_t start = caret_ == 0 ? std::u16string::npos : text_.rfind(u'\n', caret_ - 1);
  return start == std::u16string::npos ? 0 : start + 1;
}

void TextInputView::moveCaret(CaretMove move) {
  if (markedLength_ > 0) return;  // the input method's keys while it composes
  switch (move) {
    case CaretMove::Left:
      setCaret(StringUtils::previousCharacterBoundary(text_, caret_));
      return;
    case CaretMove::Right:
      setCaret(StringUtils::nextCharacterBoundary(text_, caret_));
      return;
    default:
      break;
  }
  if (layout_) {
    if (const std::optional<TextInputLayout::Place> place = layout_->caretMovedBy(*this, move)) {
      setCaret(place->index, place->atLineEnd);
    }
    return;
  }
  if (move == CaretMove::LineStart) setCaret(paragraphEdge(false));
  if (move == CaretMove::LineEnd) setCaret(paragraphEdge(true));
}

void TextInputView::placeCaret(float x, float y) {
  const Rect& frame = getFrame();
  if (markedLength_ > 0 || !(frame.size.width > 0) || !(frame.size.height > 0)) return;
  if (!layout_) {
    setCaret(text_.size());
    return;
  }
  const TextInputLayout::Place place = layout_->caretNear(
      *this, (x - frame.origin.x) / frame.size.width, (y - frame.origin.y) / frame.size.height);
  setCaret(place.index, place.atLineEnd);
}

}  // namespace ui
}  // namespace gx
