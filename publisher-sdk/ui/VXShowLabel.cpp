/*
 * Measures the text at width `w` on each setText and stores the full height and row count, while
 * the frame shrinks to one line at the origin and width last recorded by setFrame, so the frame,
 * `w` and the font must be set before the text.
 */
#include "publisher-sdk/ui/VXShowLabel.h"

#include <cmath>

#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx {

void VXShowLabel::setFrame(kit::Rect frame) {
  kit::Label::setFrame(frame);
  x_ = frame.origin.x;
  y_ = frame.origin.y;
  width_ = frame.size.width;
  setNumberOfLines(0);
}

void VXShowLabel::setText(std::string text) {
  kit::Label::setText(std::move(text));
  const kit::TextMeasurer& measurer = kit::UiHost::get().measurer();
  height_ = measurer.boundingHeight(this->text(), w, font());
  const double lineHeight = measurer.lineHeight(font());
  setFrame(kit::Rect(x_, y_, width_, lineHeight));
  // The fitting size at `w`, with this label's text and font.
  kit::Label probe(kit::Rect(0, 0, w, 0));
  probe.setFont(font());
  probe.setNumberOfLines(0);
  probe.setText(this->text());
  const double fit = probe.sizeThatFits({w, 0}).height;
  maxHeight_ = static_cast<int>(std::ceil(fit));
  // The division truncates: a fit of 50 with a line height of 20 gives 2 rows. A line height of 0
  // gives 0 rows instead of a division by zero.
  rows_ = lineHeight > 0 ? static_cast<int>(fit / lineHeight) : 0;
}

}  // namespace vx
