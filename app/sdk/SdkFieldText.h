#pragma once
// What a kit text input shows of its text, ready to draw: only the lines (or,
// on one line, the characters) that reach into its text area are laid out
// and rasterised, so a text of any length draws a picture no larger than the
// field.
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"

namespace vx::kit {
class View;
}

namespace tolvik::sdk {

struct FieldText {
  struct Line {
    vx::kit::TextBlock block;  // one line
    vx::kit::Point at;         // its top left in the view
  };
  std::vector<Line> lines;
  vx::kit::Rect area;  // the view's text area: the picture is cut to it
  bool caret = false;
  vx::kit::Rect caretRect;  // in the view, within the area
  std::string key;          // changes whenever what shows does
};

// For a text field or text view; none for any other view.
std::optional<FieldText> fieldText(const vx::kit::View& view, const vx::kit::TextRasteriser& rasteriser);
// The lines drawn into a picture of the area at `scale` pixels a point.
vx::kit::TextBitmap fieldBitmap(const FieldText& text, const vx::kit::TextRasteriser& rasteriser, double scale);

}  // namespace tolvik::sdk
