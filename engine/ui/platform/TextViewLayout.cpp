/*
 * Turns a text and a room's size into line starts, visible runs and a caret position by summing
 * the steps the pen gives for each code point. Line starts are found lazily in starts_, which row
 * lookups extend through breakNext. edited() cuts that list back and leaves the shifted old starts
 * in hints_, which breakNext splices in again once a new break meets one. setPen and setRoom come
 * first; follow() comes after a change, since it fills runs_, the scroll position and the caret,
 * which placeNear and moved then rely on.
 */
#include "ui/platform/TextViewLayout.h"

#include <algorithm>
#include <cmath>

#include "base/TextBoundaries.h"

namespace gx {
namespace ui {

namespace {

// Marks "no further line". It can't clash with a real start, which is at most text.size().
constexpr size_t kNoLineLayout = std::u16string::npos;

}  // namespace

void TextViewLayout::setPen(Pen pen, float lineHeight) {
  pen_ = std::move(pen);
  // Rows are found by dividing by the line height, so it must stay above zero.
  lineHeight_ = lineHeight > 0 ? lineHeight : 1;
  reset();
}

void TextViewLayout::setRoom(float width, float height, bool multiLine, int alignment) {
  // An unchanged room keeps the breaks already found, so this may be called repeatedly without
  // losing them.
  if (width == width_ && height == height_ && multiLine == multiLine_ && alignment == alignment_) return;
  width_ = std::max(0.0f, width);
  height_ = std::max(0.0f, height);
  multiLine_ = multiLine;
  alignment_ = alignment;
  reset();
}

void TextViewLayout::reset() {
  // starts_ keeps at least the 0 of the first row, which lets back() and "upper_bound - 1" work
  // without an empty check. The scroll position is left alone; the next follow() brings it back
  // into range.
  starts_.assign(1, 0);
  complete_ = false;
  hints_.clear();
  goalX_.reset();
}

// ---- measuring ----

float TextViewLayout::width(const std::u16string& text, size_t from, size_t to, float limit) {
  float x = 0;
  char32_t previous = 0;
  size_t units = 0;
  // Stops once x passes `limit`, so a long text costs no more than the room it has to fill. The
  // result is then just some value above `limit`, not the full width.
  for (size_t i = from; i < to && x <= limit; i += units) {
    const char32_t c = StringUtils::codePointAt(text, i, &units);
    x += pen_ ? pen_(c, previous) : 0;
    previous = c;
  }
  return x;
}

bool TextViewLayout::wider(const std::u16string& text, size_t from, size_t to, float limit) {
  return width(text, from, to, limit) > limit;
}

float TextViewLayout::alignmentOffset(float lineWidth) const {
  const float spare = std::max(0.0f, width_ - lineWidth);
  // In a room of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned. A line
  // wider than the room starts at 0.
  return alignment_ == 1 ? spare / 2 : alignment_ == 2 ? spare : 0;
}

// With two characters of 10 each, x = 14 gives the boundary between them (10 + 5 > 14), while x =
// 16 passes both middles and gives `to`. An x left of the text gives `from`.
size_t TextViewLayout::boundaryAt(const std::u16string& text, size_t from, size_t to, float x) {
  float at = 0;
  char32_t previous = 0;
  size_t i = from;
  while (i < to) {
    const size_t next = std::min(to, StringUtils::nextCharacterBoundary(text, i));
    float step = 0;
    size_t units = 0;
    for (size_t j = i; j < next; j += units) {
      const char32_t c = StringUtils::codePointAt(text, j, &units);
      step += pen_ ? pen_(c, previous) : 0;
      previous = c;
    }
    // The nearer side of the character.
    if (at + step / 2 > x) return i;
    at += step;
    i = next;
  }
  return to;
}

// ---- several lines ----

size_t TextViewLayout::nextLineStart(const std::u16string& text, size_t from) {
  // Returns where the line after the one at `from` starts, or kNoLineLayout if the text ends
  // first. A final line break returns text.size(), which gives the caret an empty last row. The
  // result depends on nothing before `from`, and that is what lets breakNext reuse old breaks.
  const size_t n = text.size();
  float x = 0;
  char32_t previous = 0;
  size_t breakAt = kNoLineLayout;
  size_t i = from;
  while (i < n) {
    size_t units = 0;
    const char32_t first = StringUtils::codePointAt(text, i, &units);
    if (first == U'\n') return i + 1;
    const size_t next = StringUtils::nextCharacterBoundary(text, i);
    float step = 0;
    char32_t last = previous;
    for (size_t j = i; j < next; j += units) {
      const char32_t c = StringUtils::codePointAt(text, j, &units);
      if (c == U'\n') break;
      step += pen_ ? pen_(c, last) : 0;
      last = c;
    }
    // Blanks hang past the edge; anything else that does not fit goes down,
    // from the last break or, in a word wider than the line, from here.
    if (i > from && !StringUtils::isLineBlank(first) && x + step > width_) {
      // Because of `i > from`, a line takes at least one character even when that is wider than
      // the room. Each start is therefore past the one before, and the loops that break lines come
      // to an end.
      return breakAt != kNoLineLayout ? breakAt : i;
    }
    x += step;
    previous = last;
    if (next < n) {
      const char32_t after = StringUtils::codePointAt(text, next);
      if (after != U'\n' && StringUtils::lineMayBreakBetween(last, after)) breakAt = next;
    }
    i = next;
  }
  return kNoLineLayout;
}

void TextViewLayout::breakNext(const std::u16string& text) {
  const size_t s = nextLineStart(text, starts_.back());
  if (s == kNoLineLayout) {
    complete_ = true;
    return;
  }
  // Where a break falls on one an edit moved, the lines after it are as they were.
  const auto same = std::lower_bound(hints_.begin(), hints_.end(), s);
  // A line's breaks depend only on the text from its start on, so a match here proves all later
  // hints right. The splice includes `s` itself, and complete_ takes over whether the old list had
  // reached the end of the text.
  if (same != hints_.end() && *same == s) {
    starts_.insert(starts_.end(), same, hints_.end());
    complete_ = hintsComplete_;
    hints_.clear();
    return;
  }
  starts_.push_back(s);
}

void TextViewLayout::breakThrough(const std::u16string& text, size_t row) {
  while (!complete_ && starts_.size() <= row + 1) breakNext(text);
}

void TextViewLayout::edited(const std::u16string& text, size_t location, size_t removed, size_t inserted) {
  goalX_.reset();
  // One line uses no breaks, and a switch to several lines goes through setRoom, which resets
  // them.
  if (!multiLine_) return;
  // Lines from the one before the edit on may break anew (a shorter word may
  // now fit at the end of that one). The breaks known past the edit are kept
  // as hints: once a new break falls on one, the rest are as they were.
  const size_t row = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), location) - starts_.begin()) - 1;
  // With starts {0, 10, 20, 30}, replacing 1 unit at 22 by 3 gives row 2 and first 1. starts_
  // shrinks to {0, 10}, and the old 30 becomes the hint 32.
  const size_t first = row > 0 ? row - 1 : 0;
  const size_t after = location + removed;
  std::vector<size_t> hints;
  // When the known starts reach past the edit, they supply the hints. Otherwise the edit lies
  // beyond them, and hints left from an earlier edit are shifted once more, with hintsComplete_
  // still describing them.
  if (complete_ || starts_.back() >= after) {
    for (size_t j = first + 1; j < starts_.size(); ++j) {
      if (starts_[j] >= after) hints.push_back(starts_[j] - removed + inserted);
    }
    hintsComplete_ = complete_;
  } else {
    for (size_t h : hints_) {
      if (h >= after) hints.push_back(h - removed + inserted);
    }
  }
  hints_ = std::move(hints);
  starts_.resize(first + 1);
  complete_ = false;
}

size_t TextViewLayout::rowOf(const std::u16string& text, size_t index, bool atLineEnd) {
  while (!complete_ && starts_.back() <= index) breakNext(text);
  // An index equal to a row's start counts as that row: with starts {0, 5, 9}, index 5 is row 1.
  // The loop above has broken far enough that the row's end is known too.
  size_t row = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), index) - starts_.begin()) - 1;
  // At a wrap the caret may belong to the end of the upper line.
  if (atLineEnd && row > 0 && starts_[row] == index && text[index - 1] != u'\n') --row;
  return row;
}

size_t TextViewLayout::rowEnd(const std::u16string& text, size_t row) {
  breakThrough(text, row);
  const size_t end = row + 1 < starts_.size() ? starts_[row + 1] : text.size();
  // The line break is left out, so the end of a row is a place where the caret can stand on that
  // row.
  return end > starts_[row] && text[end - 1] == u'\n' ? end - 1 : end;
}

bool TextViewLayout::wrapsAt(size_t row, size_t index) const {
  // False for a row closed by a line break, since rowEnd stops before it and the next start is one
  // further. The next start must already be broken, which a prior rowEnd call ensures.
  return row + 1 < starts_.size() && index == starts_[row + 1];
}

void TextViewLayout::followLines(const std::u16string& text, size_t caret, bool atLineEnd) {
  const size_t row = rowOf(text, caret, atLineEnd);
  const float top = row * lineHeight_;
  if (top < scrollY_) scrollY_ = top;
  // With lines of 20 in a height of 50, row 4 has its top at 80, so the scroll becomes 50 and the
  // caret's line ends at the room's bottom.
  if (top + lineHeight_ > scrollY_ + height_) scrollY_ = top + lineHeight_ - height_;
  // No room left empty under the last line (after a delete): the lines that
  // can show under the caret's are broken, no more.
  breakThrough(text, row + static_cast<size_t>(height_ / lineHeight_) + 1);
  // The clamp needs the rows below the caret broken first; otherwise starts_.size() would
  // understate the text's height and pull the scroll up too far.
  scrollY_ = std::max(0.0f, std::min(scrollY_, starts_.size() * lineHeight_ - height_));
  const size_t firstRow = static_cast<size_t>(scrollY_ / lineHeight_);
  caretX_ = 0;
  for (size_t r = firstRow; r < starts_.size() && r * lineHeight_ < scrollY_ + height_; ++r) {
    const size_t begin = starts_[r];
    const size_t end = std::min(rowEnd(text, r), begin + kLongestRun);
    size_t shown = end;
    while (shown > begin && StringUtils::isLineBlank(text[shown - 1])) --shown;
    // Trailing blanks stay in the run but don't count for alignment, so a centred line doesn't
    // shift as they are typed. A caret among them is held at the room's right edge.
    const float offset = alignmentOffset(width(text, begin, shown));
    runs_.push_back({begin, end, offset, r * lineHeight_ - scrollY_});
    if (r == row) caretX_ = std::min(width_, offset + width(text, begin, std::min(caret, end)));
  }
  caretTop_ = top - scrollY_;
}

// ---- one line ----

void TextViewLayout::scrollToEnd(const std::u16string& text, size_t end) {
  // Back from `end` until the room is full: the character that crosses its
  // left edge shows in part.
  float filled = 0;
  for (size_t j = end; j > 0;) {
    const size_t p = StringUtils::previousCharacterBoundary(text, j);
    const float step = width(text, p, j);
    // In a room of 50 with characters of 20, the third one back brings 60, so it becomes the first
    // shown with 10 of it hidden.
    if (filled + step >= width_) {
      scrollStart_ = p;
      scrollShift_ = filled + step - width_;
      return;
    }
    filled += step;
    j = p;
  }
  scrollStart_ = 0;
  scrollShift_ = 0;
}

void TextViewLayout::followOneLine(const std::u16string& text, size_t caret) {
  const size_t n = text.size();
  if (scrollStart_ > n) scrollStart_ = n;
  if (scrollStart_ > 0 && scrollStart_ < n && StringUtils::codePointAt(text, scrollStart_ - 1) > 0xFFFF) {
    --scrollStart_;  // never between the halves of a pair
  }
  // A caret at scrollStart_ is itself outside the room while part of that character is hidden, so
  // the shift has to go too.
  if (caret < scrollStart_ || (caret == scrollStart_ && scrollShift_ > 0)) {
    scrollStart_ = caret;
    scrollShift_ = 0;
  }
  if (wider(text, scrollStart_, caret, width_ + scrollShift_)) {
    scrollToEnd(text, caret);  // the caret at the right edge
  } else if (scrollStart_ > 0 && !wider(text, scrollStart_, n, width_ + scrollShift_)) {
    scrollToEnd(text, n);  // no room left empty after the end
  }
  // Only the characters in the room (and those it cuts at its edges).
  const float limit = width_ + scrollShift_;
  float x = 0;
  char32_t previous = 0;
  size_t end = scrollStart_;
  while (end < n && x < limit && end - scrollStart_ < kLongestRun) {
    const size_t next = StringUtils::nextCharacterBoundary(text, end);
    size_t units = 0;
    for (size_t j = end; j < next; j += units) {
      const char32_t c = StringUtils::codePointAt(text, j, &units);
      x += pen_ ? pen_(c, previous) : 0;
      previous = c;
    }
    end = next;
  }
  // Alignment applies only when the whole text is laid out unscrolled; otherwise the run starts at
  // the left edge, less the hidden part.
  const float offset = scrollStart_ == 0 && scrollShift_ == 0 && end == n ? alignmentOffset(x) : 0;
  runs_.push_back({scrollStart_, end, offset - scrollShift_, 0});
  caretX_ = offset - scrollShift_ + width(text, scrollStart_, std::min(caret, end));
  caretTop_ = 0;
}

void TextViewLayout::follow(const std::u16string& text, size_t caret, bool atLineEnd) {
  caret = std::min(caret, text.size());
  // A caret that isn't where moved() put it was moved by something else, so the remembered x no
  // longer applies.
  if (goalX_ && caret != goalCaret_) goalX_.reset();
  runs_.clear();
  if (multiLine_) {
    followLines(text, caret, atLineEnd);
  } else {
    followOneLine(text, caret);
  }
}

// ---- places ----

TextViewLayout::Place TextViewLayout::placeNear(const std::u16string& text, float x, float y) {
  if (!multiLine_) {
    if (runs_.empty()) return {0, false};
    // The run's x is negative by the hidden part when scrolled: with 10 hidden, a point at 5 is 15
    // into the run.
    const float from = x - runs_.front().x;
    if (from < 0) return {runs_.front().begin, false};
    return {boundaryAt(text, runs_.front().begin, text.size(), from), false};
  }
  const float line = std::floor((y + scrollY_) / lineHeight_);
  // A point above the first row gives a negative line, which must not be cast to size_t; it is
  // taken as row 0 below.
  if (line > 0) breakThrough(text, static_cast<size_t>(line));
  const size_t row = line < 0 ? 0 : std::min(starts_.size() - 1, static_cast<size_t>(line));
  const size_t begin = starts_[row];
  const size_t end = rowEnd(text, row);
  size_t shown = end;
  while (shown > begin && StringUtils::isLineBlank(text[shown - 1])) --shown;
  const size_t index = boundaryAt(text, begin, end, x - alignmentOffset(width(text, begin, shown)));
  // The end of a wrapped line is its own, not the next one's start.
  return {index, index == end && wrapsAt(row, end)};
}

std::optional<TextViewLayout::Place> TextViewLayout::moved(const std::u16string& text, size_t caret, bool atLineEnd,
                                                           CaretMove move) {
  caret = std::min(caret, text.size());
  if (!multiLine_) {
    if (move == CaretMove::LineStart) return Place{0, false};
    if (move == CaretMove::LineEnd) return Place{text.size(), false};
    return std::nullopt;
  }
  const size_t row = rowOf(text, caret, atLineEnd);
  const size_t end = rowEnd(text, row);
  switch (move) {
    case CaretMove::LineStart:
      return Place{starts_[row], false};
    case CaretMove::LineEnd:
      return Place{end, wrapsAt(row, end)};
    case CaretMove::Up:
    case CaretMove::Down: {
      const bool up = move == CaretMove::Up;
      // rowEnd has already broken through this row, so a missing next start means that this is the
      // last row.
      if ((up && row == 0) || (!up && row + 1 >= starts_.size())) return std::nullopt;
      if (!goalX_) {
        size_t shown = end;
        while (shown > starts_[row] && StringUtils::isLineBlank(text[shown - 1])) --shown;
        // The goal includes the row's alignment offset because placeNear takes off the target
        // row's own.
        goalX_ = alignmentOffset(width(text, starts_[row], shown)) + width(text, starts_[row], std::min(caret, end));
      }
      const size_t target = up ? row - 1 : row + 1;
      // Aims at the middle of the target row, clear of rounding at its edges: row 2 with lines of
      // 20 gives 50, and 50 / 20 floors to 2.
      const Place place = placeNear(text, *goalX_, (target + 0.5f) * lineHeight_ - scrollY_);
      goalCaret_ = place.index;
      return place;
    }
    default:
      return std::nullopt;
  }
}

size_t TextViewLayout::shownFromStart(const std::u16string& text) {
  if (!multiLine_) {
    // The characters that fit, and the one the edge cuts.
    return std::min(text.size(), StringUtils::nextCharacterBoundary(
                                     text, boundaryAt(text, 0, std::min(text.size(), kLongestRun), width_)));
  }
  // One row more than fits: a height of 50 with lines of 20 covers 4 rows. This works from the
  // text's start through nextLineStart, so neither starts_ nor the scroll changes.
  const size_t rows = static_cast<size_t>(std::ceil(height_ / lineHeight_)) + 1;
  size_t end = 0;
  for (size_t r = 0; r < rows; ++r) {
    end = nextLineStart(text, end);
    if (end == kNoLineLayout) return text.size();
  }
  return end;
}

}  // namespace ui
}  // namespace gx
