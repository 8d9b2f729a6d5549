#pragma once
// Where a text view's text lies in its room and which of it shows: one line
// that scrolls sideways with the caret, or lines broken between words (and on
// either side of a Chinese character) at the room's width that scroll up and
// down with it. Only what shows and the lines an edit touches are measured, so
// a key costs the same in a text of any length. Points; UTF-16 units.
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform/TextInputView.h"

namespace gx {
namespace ui {

class TextViewLayout {
 public:
  using Place = TextInputLayout::Place;
  // A character's step in points after `previous` (0: the first of a line).
  using Pen = std::function<float(char32_t c, char32_t previous)>;
  // A piece of a line that shows: [begin, end) of the text, drawn from `x`
  // (from the room's left) with its line's top `top` below the room's top.
  struct Run {
    size_t begin = 0;
    size_t end = 0;
    float x = 0;
    float top = 0;
  };
  // The most units a run holds: a line of marks that take no room ends there.
  static constexpr size_t kLongestRun = 1024;

  // A new pen or room lays the text out again at the next follow().
  void setPen(Pen pen, float lineHeight);
  // `alignment`: 0 left, 1 centre, 2 right.
  void setRoom(float width, float height, bool multiLine, int alignment);
  float lineHeight() const { return lineHeight_; }
  // The text changed: [location, location + removed) became `inserted` units.
  // Only the lines from the one before the edit to where the old breaks come
  // back are broken again.
  void edited(const std::u16string& text, size_t location, size_t removed, size_t inserted);
  // Forgets the lines (a text from elsewhere).
  void reset();

  // Scrolls as little as keeps the caret's line in the room, and lays out what shows.
  void follow(const std::u16string& text, size_t caret, bool atLineEnd);
  const std::vector<Run>& runs() const { return runs_; }
  // The caret's left and its line's top in the room, as of the last follow().
  float caretX() const { return caretX_; }
  float caretTop() const { return caretTop_; }
  // Where each line starts, as far as the lines were needed so far; all of
  // them with `all`.
  const std::vector<size_t>& lineStarts(const std::u16string& text, bool all) {
    while (all && multiLine_ && !complete_) breakNext(text);
    return starts_;
  }

  // The place nearest a point of the room (from its top-left corner), as
  // laid out by the last follow().
  Place placeNear(const std::u16string& text, float x, float y);
  // Up, Down, LineStart or LineEnd from the caret; none where no line is.
  std::optional<Place> moved(const std::u16string& text, size_t caret, bool atLineEnd, CaretMove move);
  // The end of the part of the text that shows from its start: what a box at
  // rest needs to draw.
  size_t shownFromStart(const std::u16string& text);

 private:
  size_t nextLineStart(const std::u16string& text, size_t from);
  // Lines are broken only as far as they are needed: the next one, or
  // through a row (and the start of the one after it).
  void breakNext(const std::u16string& text);
  void breakThrough(const std::u16string& text, size_t row);
  size_t rowOf(const std::u16string& text, size_t index, bool atLineEnd);
  size_t rowEnd(const std::u16string& text, size_t row);
  // Whether the row wraps (no line break) at the index.
  bool wrapsAt(size_t row, size_t index) const;
  // Measured only until it passes `limit`.
  float width(const std::u16string& text, size_t from, size_t to,
              float limit = std::numeric_limits<float>::infinity());
  bool wider(const std::u16string& text, size_t from, size_t to, float limit);
  float alignmentOffset(float lineWidth) const;
  // The first boundary from `from` past which [from, that) is at least `x` wide.
  size_t boundaryAt(const std::u16string& text, size_t from, size_t to, float x);
  void scrollToEnd(const std::u16string& text, size_t end);
  void followOneLine(const std::u16string& text, size_t caret);
  void followLines(const std::u16string& text, size_t caret, bool atLineEnd);

  Pen pen_;
  float lineHeight_ = 1;
  float width_ = 0;
  float height_ = 0;
  bool multiLine_ = false;
  int alignment_ = 0;
  // Several lines: where each line starts, as far as they are broken, and
  // whether that is the last; the breaks an edit moved, past it.
  std::vector<size_t> starts_{0};
  bool complete_ = false;
  std::vector<size_t> hints_;
  bool hintsComplete_ = false;
  float scrollY_ = 0;
  // One line: the first character that shows and how much of it is left of the room.
  size_t scrollStart_ = 0;
  float scrollShift_ = 0;
  std::vector<Run> runs_;
  float caretX_ = 0;
  float caretTop_ = 0;
  // Up and Down keep the x they started from while the caret stays where they put it.
  std::optional<float> goalX_;
  size_t goalCaret_ = 0;
};

}  // namespace ui
}  // namespace gx
