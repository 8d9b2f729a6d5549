#pragma once

#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {

enum class FontWeight { kRegular, kMedium, kSemibold, kBold };

// The system font of a size and weight.
struct Font {
  double size = 17;
  FontWeight weight = FontWeight::kRegular;
  static Font system(double size) { return {size, FontWeight::kRegular}; }
  static Font bold(double size) { return {size, FontWeight::kBold}; }
  static Font ofWeight(double size, FontWeight weight) { return {size, weight}; }
  bool operator==(const Font& o) const { return size == o.size && weight == o.weight; }
  bool operator!=(const Font& o) const { return !(*this == o); }
};

enum class TextAlignment { kNatural, kLeft, kCenter, kRight };

// A run of an attributed text; unset attributes fall back to the owner's (a
// label's font and colour).
struct TextRun {
  std::string text;
  bool hasFont = false;
  Font font;
  bool hasColor = false;
  Color color;
  bool strikethrough = false;
};

// Text with attributes in runs. Ranges count characters (code points).
class AttributedText {
 public:
  AttributedText() = default;
  explicit AttributedText(std::string text);

  std::string string() const;
  std::size_t length() const;
  const std::vector<TextRun>& runs() const { return runs_; }
  bool empty() const { return length() == 0; }

  void append(TextRun run);
  // Sets the font (colour, strikethrough) over [location, location + length),
  // splitting runs as needed; ranges beyond the end are clipped.
  void setFont(std::size_t location, std::size_t length, Font font);
  void setColor(std::size_t location, std::size_t length, Color color);
  void setStrikethrough(std::size_t location, std::size_t length, bool on);
  // The run attributes at one character; nullptr past the end.
  const TextRun* runAt(std::size_t index) const;
  // The characters [location, location + length) with their attributes.
  AttributedText substring(std::size_t location, std::size_t length) const;

 private:
  template <typename Apply>
  void applyRange(std::size_t location, std::size_t length, Apply apply);
  void merge();

  std::vector<TextRun> runs_;
};

}  // namespace vx::kit
