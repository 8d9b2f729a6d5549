/*
 * Edits one line of text held twice: points_, the code points that ranges index, and text_, the
 * same text in UTF-8. Typed, pasted and committed text is filtered by typable and then applied by
 * replace, where the delegate may refuse it; deletions go straight to replace, and setText passes
 * by both. A composition waits in marked_, outside both strings, and is spliced in only when
 * layout builds the shown text. That layout is cached until textChanged drops it, and shownText
 * cuts the visible part and the caret position from it.
 */
#include "publisher-sdk/platform/kit/TextField.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/TextClusters.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

// Filters per code point. The number and phone pads keep ASCII digits only, and the decimal pad
// keeps every point too; limiting those to one is left to typable, which knows the field's text.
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
      // Stays set through a run of breaks, so "a\r\n\nb" becomes "a b" with a single space.
      lineBreak = true;
      continue;
    }
    lineBreak = false;
    out.push_back(c);
  }
  return codePointsToUtf8(out);
}

TextField::TextField() = default;
TextField::TextField(Rect frame) : Control(frame) {}
TextField::~TextField() = default;

void TextField::setText(std::string text) {
  // Kept as the characters it decodes to (a malformed byte is U+FFFD).
  points_ = utf8ToCodePoints(text);
  text_ = codePointsToUtf8(points_);
  // The caret goes to the end. Neither the delegate nor an action hears of text set this way, and
  // no keyboard filter or length limit applies.
  selected_ = TextRange{points_.size(), 0};
  textChanged();
}

std::string TextField::displayedText() const {
  if (!secure_) return text_;
  std::string dots;
  for (std::size_t i = points_.size(); i > 0; --i) dots += "\u2022";
  return dots;
}

Rect TextField::textRect() const {
  const Size box = bounds().size;
  return Rect(textInsets_.left, textInsets_.top, std::max(0.0, box.width - textInsets_.left - textInsets_.right),
              std::max(0.0, box.height - textInsets_.top - textInsets_.bottom));
}

void TextField::textChanged() {
  // The next layout() call builds a new one, so references to the old layout end here.
  layout_.reset();
  noteChanged();
}

// Clamps the range to the text, then widens it to whole characters: the start moves back and the
// end forward. With e, U+0301, x, the range {0, 1} ends inside the first character and becomes {0,
// 2}.
void TextField::setSelectedRange(TextRange range) {
  const std::u32string& points = points_;
  const std::size_t location = std::min(range.location, points.size());
  const std::size_t start = clusterBoundary(points, location);
  std::size_t end = location + std::min(range.length, points.size() - location);
  if (end > start && clusterBoundary(points, end) != end) end = clusterEnd(points, end);
  const TextRange next{start, std::max(start, end) - start};
  if (next == selected_) return;
  selected_ = next;
  // The composition shows at the caret: it moves with it.
  if (marked_.empty()) noteChanged();
  else textChanged();
}

std::size_t TextField::shownCaret() const { return selected_.location + utf8Length(marked_); }

const TextLayout& TextField::layout() const {
  if (layout_) return *layout_;
  std::u32string shown;
  if (text_.empty() && marked_.empty()) {
    shown = utf8ToCodePoints(placeholder_);
  } else {
    // One dot per code point keeps indexes into points_ valid in the shown text. The composition
    // goes in at the selection's start and the selected characters stay shown, as they are
    // replaced only on commit.
    shown = secure_ ? std::u32string(points_.size(), U'\u2022') : points_;
    const std::size_t at = std::min(selected_.location, shown.size());
    shown.insert(at, utf8ToCodePoints(marked_));
  }
  static const FixedAdvanceMeasurer fallback;
  const UiHost* host = UiHost::current();
  layout_ = std::make_unique<TextLayout>(std::move(shown), font_, host ? host->measurer() : fallback, 0, 0);
  return *layout_;
}

// Starts from the last scroll and moves it only as far as the caret needs. With a caret 2 wide,
// room 100 and text 180, a caret at 150 moves scroll 0 to 52; going back to 60 leaves it at 52,
// and at 30 it becomes 30.
double TextField::scrollFor(const TextLayout& layout) const {
  const double room = textRect().size.width;
  const double full = layout.widthOf(0, layout.text().size());
  if (!isFirstResponder() || full + kCaretWidth <= room) return 0;
  // The caret stays inside, and no room is left empty past the text's end.
  const double caret = layout.widthOf(0, std::min(shownCaret(), layout.text().size()));
  double scroll = scroll_;
  scroll = std::min(scroll, caret);
  scroll = std::max(scroll, caret + kCaretWidth - room);
  scroll = std::min(scroll, full + kCaretWidth - room);
  return std::max(0.0, scroll);
}

double TextField::textOrigin(const TextLayout& layout) const {
  const Rect area = textRect();
  const double full = layout.widthOf(0, layout.text().size());
  const bool placeholder = text_.empty() && marked_.empty();
  // Stored although the method is const: the next scrollFor call starts from this value.
  scroll_ = placeholder ? 0 : scrollFor(layout);
  // Moved by the alignment while it fits; from its start or scrolled when it does not.
  double left = -scroll_;
  if (full + (isFirstResponder() ? kCaretWidth : 0) <= area.size.width) {
    // For text 40 wide in an area of 100, centring gives 30 and right alignment 60.
    if (alignment_ == TextAlignment::kCenter) left = (area.size.width - full) / 2;
    if (alignment_ == TextAlignment::kRight) left = area.size.width - full;
  }
  return area.origin.x + left;
}

TextField::ShownText TextField::shownText() const {
  const TextLayout& l = layout();
  const Rect area = textRect();
  const double origin = textOrigin(l);
  ShownText shown;
  shown.placeholder = text_.empty() && marked_.empty();
  const std::size_t caret = shown.placeholder ? 0 : std::min(shownCaret(), l.text().size());
  shown.caretX = origin + l.widthOf(0, caret);
  // With a centred or right-aligned placeholder the caret stands where typed text would begin, not
  // at the placeholder's first character.
  if (shown.placeholder && alignment_ != TextAlignment::kNatural && alignment_ != TextAlignment::kLeft) {
    shown.caretX = area.origin.x + (alignment_ == TextAlignment::kCenter ? area.size.width / 2 : area.size.width);
  }
  // The whole characters that reach into the area.
  const double from = area.origin.x - origin, to = area.maxX() - origin;
  // caretInLine may land on either side of the character an edge cuts, so both ends are widened to
  // include it. With characters 10 wide, an area of 100 and 25 scrolled off, the slice is
  // characters 2 to 13 and begins at x = -5 from the area's left.
  std::size_t first = l.caretInLine(0, from);
  if (first > 0 && l.widthOf(0, first) > from) first = clusterStart(l.text(), first);
  std::size_t last = l.caretInLine(0, to);
  if (last < l.text().size() && l.widthOf(0, last) < to) last = clusterEnd(l.text(), last);
  shown.text = codePointsToUtf8(l.text().substr(first, last - first));
  shown.x = origin + l.widthOf(0, first);
  return shown;
}

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  UiHost* host = UiHost::current();
  if (!host || !window() || !canBecomeFirstResponder()) return false;
  if (delegate.shouldBeginEditing && !delegate.shouldBeginEditing(*this)) return false;
  // Comes after every check that can refuse and before the notifications, so didBeginEditing and
  // the action run once the host has been told.
  host->setFirstResponder(this);
  if (delegate.didBeginEditing) delegate.didBeginEditing(*this);
  sendActions(ControlEvent::kEditingDidBegin);
  return true;
}

// Only tells the host; didEndEditing and the end action are sent from responderEnded.
bool TextField::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  UiHost::get().setFirstResponder(nullptr);
  return true;
}

void TextField::responderEnded() {
  // Committed first, so the handlers below find the composition already handled and marked_ empty.
  if (!marked_.empty()) unmarkText();
  scroll_ = 0;
  textChanged();
  if (delegate.didEndEditing) delegate.didEndEditing(*this);
  sendActions(ControlEvent::kEditingDidEnd);
}

// Gives what may replace the range: filtered for the keyboard, then cut to the length limit,
// counting the range's characters as freed. The result can be empty.
std::string TextField::typable(const std::string& text, TextRange range) const {
  const std::u32string& points = points_;
  std::string typed =
      codePointsToUtf8(fittingText(utf8ToCodePoints(keyboardTypable(text, keyboardType_, false)), points.size(),
                                   std::min(range.length, points.size())));
  if (keyboardType_ != KeyboardType::kDecimalPad) return typed;
  // One point: none when the text keeps one outside the range, else the first typed.
  bool point = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i] == U'.' && (i < range.location || i >= range.location + range.length)) point = true;
  }
  std::string out;
  // Bytes can be tested singly because the decimal pad leaves only ASCII. With "1.5" and the caret
  // at its end, "2.3" gives "23"; with all of "1.5" selected it stays "2.3", and "2.3.4" gives
  // "2.34".
  for (char c : typed) {
    if (c == '.' && point) continue;
    point = point || c == '.';
    out.push_back(c);
  }
  return out;
}

bool TextField::replace(TextRange range, const std::string& text) {
  std::shared_ptr<View> keep = weak_from_this().lock();  // the delegate may let the field go
  if (delegate.shouldChangeCharacters && !delegate.shouldChangeCharacters(*this, range, text)) return false;
  // Checked after the delegate has run, since it may have set a shorter text meanwhile; the length
  // is clamped below for the same reason.
  if (range.location > points_.size()) return false;
  const std::u32string typed = utf8ToCodePoints(text);
  points_.replace(range.location, std::min(range.length, points_.size() - range.location), typed);
  text_ = codePointsToUtf8(points_);
  selected_ = TextRange{range.location + typed.size(), 0};
  textChanged();
  sendActions(ControlEvent::kEditingChanged);
  return true;
}

void TextField::insertText(const std::string& text) {
  // Remembered because marked_ is emptied at once: if nothing gets inserted, replace does not
  // refresh the layout, which would go on showing the old composition.
  const bool composed = !marked_.empty();
  marked_.clear();
  if (text == "\n") {
    // The return key's line feed: the delegate hears it (a form ends its
    // editing there); a field of one line takes no line break.
    if (delegate.shouldChangeCharacters) delegate.shouldChangeCharacters(*this, selected_, text);
    if (composed) textChanged();
    return;
  }
  const std::string typed = typable(text, selected_);
  const bool changed = !typed.empty() && replace(selected_, typed);
  if (!changed && composed) textChanged();
}

void TextField::paste(const std::string& text) {
  // Filtered before insertText so that a pasted lone line feed is already a space there and is not
  // taken for the return key. When nothing usable remains, selection and composition stay as they
  // were.
  const std::string typed = typable(text, selected_);
  if (typed.empty()) return;
  insertText(typed);
}

// Deletes the selection if there is one, else the whole character before the caret: after e and
// U+0301 the range is {0, 2}. The delegate is asked with an empty replacement.
void TextField::deleteBackward() {
  TextRange range = selected_;
  if (range.length == 0) {
    if (range.location == 0) return;
    const std::size_t start = clusterStart(points_, range.location);
    range = TextRange{start, range.location - start};
  }
  replace(range, std::string());
}

void TextField::deleteForward() {
  TextRange range = selected_;
  if (range.length == 0) {
    if (range.location >= points_.size()) return;
    range.length = clusterEnd(points_, range.location) - range.location;
  }
  replace(range, std::string());
}

// With a selection, left and right only collapse it to its start or end. Up and down leave a
// one-line field's selection alone.
void TextField::moveCaret(CaretMove move) {
  const std::u32string& points = points_;
  std::size_t at = selected_.location;
  const std::size_t end = selected_.location + selected_.length;
  switch (move) {
    case CaretMove::kLeft: at = selected_.length > 0 ? at : clusterStart(points, at); break;
    case CaretMove::kRight: at = selected_.length > 0 ? end : clusterEnd(points, at); break;
    case CaretMove::kLineStart: at = 0; break;
    case CaretMove::kLineEnd: at = points.size(); break;
    case CaretMove::kUp:
    case CaretMove::kDown: return;
  }
  setSelectedRange(TextRange{at, 0});
}

// An unset shouldReturn counts as consent. Editing is not ended here.
void TextField::returnKey() {
  if (delegate.shouldReturn && !delegate.shouldReturn(*this)) return;
  sendActions(ControlEvent::kEditingDidEndOnExit);
}

void TextField::setMarkedText(const std::string& text) {
  // Keypads take no composition. Its length is fitted as if the selection were already gone, since
  // committing replaces it; the delegate is not asked until then.
  if (keyboardType_ != KeyboardType::kDefault || text == marked_) return;
  marked_ = codePointsToUtf8(fittingText(utf8ToCodePoints(text), points_.size(), selected_.length));
  textChanged();
}

void TextField::unmarkText() {
  std::string committed;
  // Moved into a local first: insertText clears marked_ and would empty its own argument if given
  // it directly.
  committed.swap(marked_);
  if (!committed.empty()) insertText(committed);
}

void TextField::touchesEnded(const Touch& touch) {
  std::shared_ptr<View> keep = weak_from_this().lock();  // an action may let the field go
  Control::touchesEnded(touch);
  const Point at = touch.locationIn(this);
  if (!isEnabled() || !pointInside(at)) return;
  // A composition is committed where it stands; then the caret goes between
  // the characters nearest the touch, as they showed.
  if (!marked_.empty()) unmarkText();
  const bool placeholder = text_.empty();
  const TextLayout& l = layout();
  // Worked out before becomeFirstResponder, because focus changes the scroll and the fit that
  // textOrigin uses, and its handlers may change the text and so destroy the layout l refers to.
  // Over a placeholder the caret is 0, as those characters are not in points_.
  const std::size_t caret = placeholder ? 0 : l.caretInLine(0, at.x - textOrigin(l));
  if (!becomeFirstResponder()) return;
  setSelectedRange(TextRange{caret, 0});
}

}  // namespace vx::kit
