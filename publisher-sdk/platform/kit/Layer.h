#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {

// Corner bits of a masked-corner set.
enum CornerMask : unsigned {
  kCornerTopLeft = 1,
  kCornerTopRight = 2,
  kCornerBottomLeft = 4,
  kCornerBottomRight = 8,
  kAllCorners = 15,
};

// A mask in the shape of a rectangle with some corners rounded.
struct ShapeMask {
  Rect rect;
  unsigned corners = kAllCorners;
  double radius = 0;
};

// What a view's backing layer holds. Nothing is drawn; screens set these and
// tests read them back.
struct Layer {
  double cornerRadius = 0;
  unsigned maskedCorners = kAllCorners;
  double borderWidth = 0;
  Color borderColor = Color::black();
  Color shadowColor = Color::black();
  double shadowRadius = 3;
  Size shadowOffset{0, -3};
  double shadowOpacity = 0;
  bool masksToBounds = false;
  Point anchorPoint{0.5, 0.5};
  // The transform about the anchor point: scale (1 is identity), then a
  // rotation in radians, clockwise on screen as the platform turns views.
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  std::optional<ShapeMask> mask;
  std::vector<std::shared_ptr<Layer>> sublayers;
  // Animations attached to the layer: their number, for tests.
  int animationCount = 0;

  bool scaled() const { return scaleX != 1 || scaleY != 1; }
  bool rotated() const { return rotation != 0; }
};

}  // namespace vx::kit
