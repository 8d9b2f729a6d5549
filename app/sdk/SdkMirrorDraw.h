#pragma once
// Drawing pieces of the SDK overlay: rounded rectangles, rings and gradient
// strips into draw nodes, and textures for rasterised text. Coordinates are a
// mirror node's own: points, origin bottom left.
#include <string>

#include "base/Color.h"
#include "base/Rect.h"
#include "publisher-sdk/platform/kit/Geometry.h"

namespace gx {
class DrawNode;
class Texture2D;
}  // namespace gx

namespace vx::kit {
struct ImageGradient;
struct TextBitmap;
}  // namespace vx::kit

namespace tolvik::sdk {

gx::Color4F mirrorColor(const vx::kit::Color& color, double alphaScale = 1);
// A rectangle with the masked corners (kit corner bits: top left = 1 ...) rounded.
void drawRoundedRect(gx::DrawNode* node, const gx::Rect& rect, double radius, unsigned corners,
                     const gx::Color4F& color);
// The band `width` wide inside the rounded rectangle's edge.
void drawRoundedRing(gx::DrawNode* node, const gx::Rect& rect, double radius, unsigned corners, double width,
                     const gx::Color4F& color);
// A linear gradient over the rectangle, its points given in unit coordinates
// of the rectangle measured from the top left (as the kit records them).
void drawGradient(gx::DrawNode* node, const gx::Rect& rect, const vx::kit::ImageGradient& gradient);
// A texture of a premultiplied bitmap (null for an empty one); the caller owns
// the returned reference.
gx::Texture2D* textureFromBitmap(const vx::kit::TextBitmap& bitmap);
// The same from rows of premultiplied RGBA pixels.
gx::Texture2D* textureFromRgba(const unsigned char* rgba, int width, int height);
// A texture of the picture file's shape (its alpha) in `tint`, as a template
// image draws (null when the file does not decode); the caller owns it.
gx::Texture2D* templateTexture(const std::string& path, const gx::Color4F& tint);

}  // namespace tolvik::sdk
