/*
 * Edits styled, multi-line text inside a scroll view. The characters being edited are the code
 * points held by layout_; text_ and attributed_ are kept in step with them, and the selection and
 * the composed range are indices into them. Typing and deleting work out a range, ask the
 * delegate, then pass the new characters to store, which lays them out, scrolls to the caret and
 * reports the change; composing does the same without asking. Each relayout replaces layout_, so
 * references into the old one end there.
 */
#include "publisher-sdk/platform/kit/TextView.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/TextClusters.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

// layout_ has to exist from the start, because relayout and the caret code read it without a null
// check.
TextView::TextView() : layout_(std::make_unique<TextLayout>()) {}
TextView::TextView(Rect frame) : ScrollView(frame), layout_(std::make_unique<TextLayout>()) { relayout(); }
TextView::~TextView() = default;

void TextView::setText(std::string text) {
  text_ = std::move(text);
  attributed_ = AttributedText(text_);
  markedRange_.reset();
  // The new layout comes before the selection, which takes the caret's place from its length. The
  // delegate is neither asked nor told.
  relayout(utf8ToCodePoints(text_));
  selected_ = TextRange{layout_->text().size(), 0};
  noteChanged();
}

void TextView::setAttributedText(AttributedText text) {
  std::string plain = text.string();
  // Compared before text_ is overwritten. Even when only the style differs, the caret goes to the
  // end and a composition loses its mark.
  const bool same = plain == text_;
  text_ = std::move(plain);
  attributed_ = std::move(text);
  markedRange_.reset();
  // Restyling keeps the characters, and so their lines.
  if (!same) relayout(utf8ToCodePoints(text_));
  selected_ = TextRange{layout_->text().size(), 0};
  noteChanged();
}

void TextView::setFont(Font font) {
  font_ = font;
  relayout();
  noteChanged();
}

void TextView::setTextContainerInset(EdgeInsets insets) {
  textContainerInset_ = insets;
  relayout();
  noteChanged();
}

void TextView::setLineSpacing(double spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  relayout();
  noteChanged();
}

const TextLayout& TextView::textLayout() const { return *layout_; }

Point TextView::textOrigin() const { return Point{textContainerInset_.left + kLineFragmentPadding, textContainerInset_.top}; }

double TextView::containerWidth() const {
  // At 0 the layout breaks at line feeds only, as in a view that has no size yet.
  return std::max(0.0, width() - textContainerInset_.left - textContainerInset_.right - 2 * kLineFragmentPadding);
}

// The characters are copied into the parameter, so they outlive the layout they came from.
void TextView::relayout() { relayout(layout_->text()); }

void TextView::relayout(std::u32string points) {
  static const FixedAdvanceMeasurer fallback;
  const UiHost* host = UiHost::current();
  layout_ = std::make_unique<TextLayout>(std::move(points), font_, host ? host->measurer() : fallback,
                                         containerWidth(), lineSpacing_);
  // The content is as wide as the view, so only its height follows the text.
  setContentSize(Size{width(), textContainerInset_.top + layout_->height() + textContainerInset_.bottom});
  // Less text: the offset comes back within it.
  const Point at = contentOffset(), end = maxOffset();
  // A drag under way is left alone. Otherwise an offset past the end is pulled back: 300 with an
  // end of 120 becomes 120.
  if (!isDragging() && (at.y > end.y || at.x > end.x))
    setContentOffset(Point{std::min(at.x, end.x), std::min(at.y, end.y)});
}

void TextView::boundsSizeChanged() {
  // A change of height alone moves no line break, so the lines are kept.
  if (layout_->width() != containerWidth()) relayout();
  ScrollView::boundsSizeChanged();
  if (isFirstResponder()) scrollCaretToVisible();
  noteChanged();
}

Rect TextView::caretRect() const {
  const TextLayout& l = *layout_;
  // The rectangle is in content coordinates, before scrolling. With a top inset of 8 and a pitch
  // of 24, a caret on the third line has its top at 8 + 2 × 24 = 56; its height leaves out the
  // line spacing.
  const std::size_t caret = std::min(selected_.location, l.text().size());
  const Point origin = textOrigin();
  return Rect(origin.x + l.xOf(caret), origin.y + static_cast<double>(l.lineOf(caret)) * l.linePitch(), kCaretWidth,
              l.lineHeight());
}

void TextView::scrollCaretToVisible() {
  const Rect caret = caretRect();
  // In a view 100 high with a bottom inset of 8 and offset 0, a caret ending at 150 is past 92, so
  // the offset becomes 150 - 100 + 8 = 58.
  Point offset = contentOffset();
  // Its line's bottom above the container's, then its top below the container's.
  if (caret.maxY() > offset.y + height() - textContainerInset_.bottom)
    offset.y = caret.maxY() - height() + textContainerInset_.bottom;
  // Tested last so that the caret's top wins when the view is too short for a whole line.
  if (caret.minY() < offset.y + textContainerInset_.top) offset.y = caret.minY() - textContainerInset_.top;
  // std::clamp needs its low end no greater than its high end; the inner max ensures that if
  // maxOffset falls below minOffset.
  offset.y = std::clamp(offset.y, minOffset().y, std::max(minOffset().y, maxOffset().y));
  if (offset != contentOffset()) setContentOffset(offset);
}

void TextView::setSelectedRange(TextRange range) {
  const std::size_t n = layout_->text().size();
  range.location = std::min(range.location, n);
  // The length is cut to what remains after the clipped location: in 10 characters, 8 with length
  // 5 becomes 8 with length 2.
  range.length = std::min(range.length, n - range.location);
  selected_ = range;
  // A newly placed caret forgets the column that up and down were aiming for; moveCaret sets it
  // again afterwards.
  goalX_ = -1;
  noteChanged();
  if (isFirstResponder()) scrollCaretToVisible();
  if (delegate.didChangeSelection) delegate.didChangeSelection(*this);
}

bool TextView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  UiHost* host = UiHost::current();
  // Without a host or a window the answer is no before the delegate is asked.
  if (!host || !window() || !canBecomeFirstResponder()) return false;
  if (delegate.shouldBeginEditing && !delegate.shouldBeginEditing(*this)) return false;
  std::shared_ptr<View> keep = weak_from_this().lock();  // the delegate may let the view go
  host->setFirstResponder(this);
  if (delegate.didBeginEditing) delegate.didBeginEditing(*this);
  return true;
}

void TextView::reloadInputViews() {
  UiHost* host = UiHost::current();
  if (!host || !isFirstResponder()) return;
  host->reloadKeyboard(inputView_);
}

bool TextView::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  // didEndEditing is sent from responderEnded, not from here.
  UiHost::get().setFirstResponder(nullptr);
  return true;
}

void TextView::responderEnded() {
  // Composed characters are already part of the text, so dropping the range keeps them as ordinary
  // ones.
  markedRange_.reset();
  goalX_ = -1;
  if (delegate.didEndEditing) delegate.didEndEditing(*this);
}

void TextView::store(std::u32string points, TextRange selection) {
  std::shared_ptr<View> keep = weak_from_this().lock();  // the delegate may let the view go
  // The order matters: the UTF-8 copy is made before the characters are moved away, the layout
  // before the caret is measured, and the delegate is told last, when all state agrees. Styling
  // set earlier is replaced by plain text.
  text_ = codePointsToUtf8(points);
  attributed_ = AttributedText(text_);
  selected_ = selection;
  goalX_ = -1;
  relayout(std::move(points));
  noteChanged();
  if (isFirstResponder()) scrollCaretToVisible();
  if (delegate.didChange) delegate.didChange(*this);
}

void TextView::insertText(const std::string& text) {
  if (!editable_) return;
  std::shared_ptr<View> keep = weak_from_this().lock();
  // Typing over composed text commits the typed text in its place.
  TextRange range = markedRange_ ? *markedRange_ : selected_;
  std::u32string points = layout_->text();
  range.location = std::min(range.location, points.size());
  range.length = std::min(range.length, points.size() - range.location);
  const std::u32string whole = utf8ToCodePoints(text);
  const std::u32string typed = fittingText(whole, points.size(), range.length);
  // The return key's line feed is heard even when no room is left (the comment bar sends on it).
  if (typed.empty() && text != "\n") return;
  // The delegate is asked about what would really go in, so text cut for room is shown to it as
  // cut.
  const std::string asked = typed.empty() || typed.size() == whole.size() ? text : codePointsToUtf8(typed);
  if (delegate.shouldChangeText && !delegate.shouldChangeText(*this, range, asked)) return;
  if (typed.empty()) return;
  points.replace(range.location, range.length, typed);
  markedRange_.reset();
  // Typing "X" over range 1, length 2 of "abcd" gives "aXd" with the caret at 2. The composed
  // range is cleared first, so didChange sees none.
  store(std::move(points), TextRange{range.location + typed.size(), 0});
}

void TextView::deleteBackward() {
  const std::u32string& points = layout_->text();
  TextRange range = selected_;
  if (range.length == 0) {
    if (range.location == 0) return;
    // Steps back over a whole cluster, so an emoji made of several code points goes with one key.
    // If the cluster before 5 starts at 3, the range is 3 with length 2.
    const std::size_t start = clusterStart(points, range.location);
    range = TextRange{start, range.location - start};
  }
  deleteRange(range);
}

void TextView::deleteForward() {
  const std::u32string& points = layout_->text();
  TextRange range = selected_;
  if (range.length == 0) {
    if (range.location >= points.size()) return;
    range.length = clusterEnd(points, range.location) - range.location;
  }
  deleteRange(range);
}

void TextView::deleteRange(TextRange range) {
  if (!editable_) return;
  std::shared_ptr<View> keep = weak_from_this().lock();  // the delegate may let the view go
  if (delegate.shouldChangeText && !delegate.shouldChangeText(*this, range, std::string())) return;
  // Read after the delegate's answer, as it may have set other text meanwhile; the range is then
  // checked against what is there now.
  std::u32string points = layout_->text();
  if (range.location >= points.size()) return;
  points.erase(range.location, std::min(range.length, points.size() - range.location));
  markedRange_.reset();
  store(std::move(points), TextRange{range.location, 0});
}

void TextView::moveCaret(CaretMove move) {
  std::shared_ptr<View> keep = weak_from_this().lock();  // a selection delegate may let the view go
  const TextLayout& l = *layout_;
  const std::u32string& points = l.text();
  const std::size_t at = std::min(selected_.location, points.size());
  const std::size_t end = std::min(at + selected_.length, points.size());
  const std::size_t line = l.lineOf(at);
  std::size_t next = at;
  double goal = -1;
  switch (move) {
    // With a selection the arrows collapse it instead of stepping: from 2 with length 3, left goes
    // to 2 and right to 5.
    case CaretMove::kLeft: next = selected_.length > 0 ? at : clusterStart(points, at); break;
    case CaretMove::kRight: next = selected_.length > 0 ? end : clusterEnd(points, at); break;
    case CaretMove::kLineStart: next = l.lines()[line].start; break;
    // On a wrapped line this is before its last character, because the index at its end already
    // belongs to the next line.
    case CaretMove::kLineEnd: next = l.lineEndCaret(line); break;
    case CaretMove::kUp:
    case CaretMove::kDown: {
      goal = goalX_ >= 0 ? goalX_ : l.xOf(at);
      const bool up = move == CaretMove::kUp;
      // Past the first or last line: to the text's start or end.
      if (up && line == 0) next = 0;
      else if (!up && line + 1 >= l.lines().size()) next = points.size();
      else next = l.caretInLine(up ? line - 1 : line + 1, goal);
      break;
    }
  }
  setSelectedRange(TextRange{next, 0});
  // Set after setSelectedRange, which clears it; the other moves leave it at -1.
  goalX_ = goal;
}

void TextView::setMarkedText(const std::string& text) {
  if (!editable_) return;
  // The first composition replaces the selection, and each update replaces the one before. "n" at
  // 4 marks 4 with length 1; "ni" then marks 4 with length 2 and puts the caret at 6. Empty text
  // removes the composition.
  TextRange range = markedRange_ ? *markedRange_ : selected_;
  std::u32string points = layout_->text();
  range.location = std::min(range.location, points.size());
  range.length = std::min(range.length, points.size() - range.location);
  const std::u32string typed = fittingText(utf8ToCodePoints(text), points.size(), range.length);
  points.replace(range.location, range.length, typed);
  if (typed.empty()) markedRange_.reset();
  else markedRange_ = TextRange{range.location, typed.size()};
  store(std::move(points), TextRange{range.location + typed.size(), 0});
}

void TextView::unmarkText() {
  if (!markedRange_) return;
  // Only the mark goes; the characters stay, and the delegate still hears of a change.
  markedRange_.reset();
  if (delegate.didChange) delegate.didChange(*this);
}

void TextView::touchesEnded(const Touch& touch) {
  std::shared_ptr<View> keep = weak_from_this().lock();
  // Read before the scroll view handles the end of the touch, so that a scroll is not taken for a
  // tap.
  bool dragged = isDragging();
  ScrollView::touchesEnded(touch);
  const Point at = touch.locationIn(this);
  if (dragged || !editable_ || !pointInside(at)) return;
  if (markedRange_) unmarkText();
  // The caret goes between the characters nearest the touch.
  const Point origin = textOrigin();
  // Worked out before editing begins, while the layout is still the one that was touched. The
  // delegate may shorten the text as editing starts, so the caret is clipped again below.
  const std::size_t caret = text_.empty() ? 0 : layout_->caretAt(at.x - origin.x, at.y - origin.y);
  if (!becomeFirstResponder()) return;
  setSelectedRange(TextRange{std::min(caret, layout_->text().size()), 0});
}

}  // namespace vx::kit
