/*
 * Computes title and image edge insets that shift a button's two parts around each other. The
 * offsets come from the image view's current size and the title's measured size, so both must be
 * set beforehand.
 */
#include "publisher-sdk/ui/ButtonLayout.h"

#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"

namespace vx {

void layoutButtonWithEdgeInsetsStyle(kit::Button& button, unsigned style, double space) {
  const double iw = button.imageView().width();
  const double ih = button.imageView().height();
  const kit::Size title = button.titleLabel().intrinsicContentSize();
  const double tw = title.width;
  const double th = title.height;
  // Each part moves by half the gap.
  const double s = space / 2;
  kit::EdgeInsets image;
  kit::EdgeInsets label;
  switch (style) {
    case kVXButtonImageTop:
      image = {-th - s, 0, 0, -tw};
      label = {0, -iw, -ih - s, 0};
      break;
    case kVXButtonImageLeft:
      image = {0, -s, 0, s};
      label = {0, s, 0, -s};
      break;
    case kVXButtonImageBottom:
      image = {0, 0, -th - s, -tw};
      label = {-ih - s, -iw, 0, 0};
      break;
    case kVXButtonImageRight:
      // With a 20 wide image, a 40 wide title and space 6, the image shifts by 43 and the title by
      // -23; opposite insets cancel, so neither part changes width.
      image = {0, tw + s, 0, -tw - s};
      label = {0, -iw - s, 0, iw + s};
      break;
    default: break;
  }
  button.setTitleEdgeInsets(label);
  button.setImageEdgeInsets(image);
}

// Gives the same offsets as kVXButtonImageTop when s is 5.
void ZQTImageTitleBtn::awakeFromNib() {
  const double iw = imageView().width();
  const double ih = imageView().height();
  setTitleEdgeInsets({0, -iw, -ih - 5, 0});
  const kit::Size title = titleLabel().intrinsicContentSize();
  setImageEdgeInsets({-title.height - 5, 0, 0, -title.width});
}

}  // namespace vx
