#pragma once

#include "publisher-sdk/platform/kit/Label.h"

namespace vx {

// A label that measures its text at width `w` for a collapsed or expanded
// view: how many whole lines it needs and how tall it is in full. Its own
// frame stays one line high after every setText. Set `w` before the text.
class VXShowLabel : public kit::Label {
 public:
  using kit::Label::Label;

  // Records the frame's origin and width; any number of lines.
  void setFrame(kit::Rect frame);
  void setText(std::string text);

  double w = 0;
  int rows() const { return rows_; }
  int maxHeight() const { return maxHeight_; }
  // The bounding height of the text at the last measurement.
  double measuredHeight() const { return height_; }

 private:
  int rows_ = 0;
  int maxHeight_ = 0;
  double x_ = 0;
  double y_ = 0;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace vx
