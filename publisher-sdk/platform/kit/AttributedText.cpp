/*
 * Holds text as a list of runs, each with its own font, colour and strikethrough. Positions and
 * lengths count code points, not bytes, across all the runs. Styling a range cuts the runs at its
 * edges, changes the middle parts and then merges neighbours that look alike, so the list stays
 * short and without empty runs.
 */
#include "publisher-sdk/platform/kit/Font.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

namespace {
bool attributedRunsAlike(const TextRun& a, const TextRun& b) {
  // A font or colour is compared only when set, so a leftover value in a run without one does not
  // keep two runs apart.
  return a.hasFont == b.hasFont && (!a.hasFont || a.font == b.font) && a.hasColor == b.hasColor &&
         (!a.hasColor || a.color == b.color) && a.strikethrough == b.strikethrough;
}
}  // namespace

AttributedText::AttributedText(std::string text) {
  if (text.empty()) return;
  TextRun run;
  run.text = std::move(text);
  runs_.push_back(std::move(run));
}

std::string AttributedText::string() const {
  std::string all;
  for (const TextRun& run : runs_) all += run.text;
  return all;
}

std::size_t AttributedText::length() const {
  std::size_t n = 0;
  for (const TextRun& run : runs_) n += utf8Length(run.text);
  return n;
}

void AttributedText::append(TextRun run) {
  if (run.text.empty()) return;
  runs_.push_back(std::move(run));
  merge();
}

// Colouring 3 code points from position 2 of "abcdef" gives the runs "ab", "cde" and "f", and only
// "cde" is passed to apply. The cuts are made in code points, so no character's bytes are split.
template <typename Apply>
void AttributedText::applyRange(std::size_t location, std::size_t length, Apply apply) {
  std::vector<TextRun> out;
  std::size_t pos = 0;
  // The length is capped so that the sum cannot wrap: position 3 with the largest length ends at
  // the largest value, meaning up to the end of the text.
  const std::size_t end = location + std::min(length, static_cast<std::size_t>(-1) - location);
  for (TextRun& run : runs_) {
    std::u32string points = utf8ToCodePoints(run.text);
    std::size_t runEnd = pos + points.size();
    // The range is clamped to this run and made relative to it. For a run covering 4 to 9 and a
    // range of 2 to 6, from is 0 and to is 2; a run outside the range gets equal values and is
    // kept as it is.
    std::size_t from = std::clamp(location, pos, runEnd) - pos;
    std::size_t to = std::clamp(end, pos, runEnd) - pos;
    if (from >= to) {
      out.push_back(run);
    } else {
      if (from > 0) {
        TextRun head = run;
        head.text = codePointsToUtf8(points.substr(0, from));
        out.push_back(head);
      }
      TextRun mid = run;
      mid.text = codePointsToUtf8(points.substr(from, to - from));
      apply(mid);
      out.push_back(mid);
      if (to < points.size()) {
        TextRun tail = run;
        tail.text = codePointsToUtf8(points.substr(to));
        out.push_back(tail);
      }
    }
    pos = runEnd;
  }
  runs_ = std::move(out);
  merge();
}

void AttributedText::setFont(std::size_t location, std::size_t length, Font font) {
  applyRange(location, length, [&](TextRun& r) {
    r.hasFont = true;
    r.font = font;
  });
}

void AttributedText::setColor(std::size_t location, std::size_t length, Color color) {
  applyRange(location, length, [&](TextRun& r) {
    r.hasColor = true;
    r.color = color;
  });
}

void AttributedText::setStrikethrough(std::size_t location, std::size_t length, bool on) {
  applyRange(location, length, [&](TextRun& r) { r.strikethrough = on; });
}

// With runs of 2 and 3 code points, index 2 falls in the second run and index 5 gives null. The
// pointer leads into runs_, so it is good only until the text changes.
const TextRun* AttributedText::runAt(std::size_t index) const {
  std::size_t pos = 0;
  for (const TextRun& run : runs_) {
    std::size_t n = utf8Length(run.text);
    if (index < pos + n) return &run;
    pos += n;
  }
  return nullptr;
}

AttributedText AttributedText::substring(std::size_t location, std::size_t length) const {
  AttributedText out;
  std::size_t pos = 0;
  const std::size_t end = location + std::min(length, static_cast<std::size_t>(-1) - location);
  for (const TextRun& run : runs_) {
    if (pos >= end) break;
    const std::size_t n = utf8Length(run.text);
    const std::size_t from = std::clamp(location, pos, pos + n) - pos, to = std::clamp(end, pos, pos + n) - pos;
    if (from < to) {
      TextRun part = run;
      part.text = from == 0 && to == n ? run.text : utf8Substring(run.text, from, to - from);
      // No merge is needed: the parts keep the order and styles of runs that were already merged.
      out.runs_.push_back(std::move(part));
    }
    pos += n;
  }
  return out;
}

void AttributedText::merge() {
  std::vector<TextRun> out;
  for (TextRun& run : runs_) {
    if (run.text.empty()) continue;
    if (!out.empty() && attributedRunsAlike(out.back(), run)) out.back().text += run.text;
    else out.push_back(std::move(run));
  }
  runs_ = std::move(out);
}

}  // namespace vx::kit
