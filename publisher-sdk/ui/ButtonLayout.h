#pragma once

#include "publisher-sdk/platform/kit/Button.h"

namespace vx {

// Where a button's image sits against its title.
enum VXButtonEdgeInsetsStyle : unsigned {
  kVXButtonImageTop = 0,
  kVXButtonImageLeft = 1,
  kVXButtonImageBottom = 2,
  kVXButtonImageRight = 3,
};

// Sets the title insets, then the image insets, to place the image against the
// title with `space` between them; the title's size is its measured one-line
// size. Another style clears both insets.
void layoutButtonWithEdgeInsetsStyle(kit::Button& button, unsigned style, double space);

// A button from a nib showing its image above its title, 5 points apart.
class ZQTImageTitleBtn : public kit::Button {
 public:
  using kit::Button::Button;
  // Run by the nib's builder once the title and image are set.
  void awakeFromNib();
};

}  // namespace vx
