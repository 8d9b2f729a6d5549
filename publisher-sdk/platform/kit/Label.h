#pragma once

#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

// A text, plain or in attributed runs, measured through the host's measurer.
// Setting a plain text drops the attributed one and the other way round.
class Label : public View {
 public:
  Label();
  explicit Label(Rect frame);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::optional<AttributedText>& attributedText() const { return attributed_; }
  void setAttributedText(AttributedText text);
  const Font& font() const { return font_; }
  void setFont(Font font);
  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; noteChanged(); }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; noteChanged(); }
  // 0: as many lines as needed.
  int numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int lines) { numberOfLines_ = lines < 0 ? 0 : lines; noteChanged(); }

  // One line: the text's width and line height. More lines: wrapped at the
  // current width (no limit when it is 0), up to the number of lines. Whole points.
  Size sizeThatFits(Size size) const override;
  // The size on one line, as the label would like to be.
  Size intrinsicContentSize() const;
  // The size wrapped at that width (no limit when it is 0), up to the number of lines.
  Size sizeForWidth(double maxWidth) const { return measure(maxWidth, numberOfLines_); }

 private:
  Size measure(double maxWidth, int maxLines) const;
  void contentChanged();

  std::string text_;
  std::optional<AttributedText> attributed_;
  Font font_ = Font::system(17);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::kNatural;
  int numberOfLines_ = 1;
};

}  // namespace vx::kit
