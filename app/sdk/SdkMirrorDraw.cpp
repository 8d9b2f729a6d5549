/*
 * Breaks rounded shapes and gradients into polygons, triangles and strips for a draw node, and
 * turns pixels into textures. One outline routine serves both the filled shape and the ring, which
 * joins two outlines point by point. The drawing functions only add to the node, so a caller that
 * redraws has to clear it first. The texture functions all end in textureFromRgba, which takes
 * premultiplied pixels and returns either null or a texture whose reference passes to the caller.
 */
#include "sdk/SdkMirrorDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "scene/DrawNode.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/Layer.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"

namespace tolvik::sdk {

namespace {

constexpr int kMirrorCornerSegments = 8;
constexpr int kMirrorGradientStrips = 48;

// The outline of the rounded rectangle, counter-clockwise from the bottom right.
std::vector<gx::Vec2> mirrorOutline(const gx::Rect& rect, double radius, unsigned corners) {
  // Held to half the shorter side so that neighbouring arcs cannot cross: a radius of 50 on a 100
  // by 40 box becomes 20.
  const double r = std::clamp(radius, 0.0, static_cast<double>(std::min(rect.size.width, rect.size.height)) / 2);
  const float x0 = rect.origin.x, y0 = rect.origin.y;
  const float x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
  struct Corner {
    unsigned bit;
    float cx, cy, px, py;
    double start;
  };
  // Engine y runs up: the kit's top corners are at y1.
  const Corner list[] = {
      {vx::kit::kCornerBottomRight, static_cast<float>(x1 - r), static_cast<float>(y0 + r), x1, y0, -M_PI / 2},
      {vx::kit::kCornerTopRight, static_cast<float>(x1 - r), static_cast<float>(y1 - r), x1, y1, 0},
      {vx::kit::kCornerTopLeft, static_cast<float>(x0 + r), static_cast<float>(y1 - r), x0, y1, M_PI / 2},
      {vx::kit::kCornerBottomLeft, static_cast<float>(x0 + r), static_cast<float>(y0 + r), x0, y0, M_PI},
  };
  std::vector<gx::Vec2> points;
  for (const Corner& c : list) {
    // A square corner adds one point where a rounded one adds nine, so the length of the outline
    // depends on the radius and the mask.
    if (r <= 0 || !(corners & c.bit)) {
      points.emplace_back(c.px, c.py);
      continue;
    }
    // Both ends of the arc are included. The bottom right corner runs from -90 degrees, on the
    // bottom edge, to 0, on the right edge.
    for (int i = 0; i <= kMirrorCornerSegments; ++i) {
      const double a = c.start + (M_PI / 2) * i / kMirrorCornerSegments;
      points.emplace_back(c.cx + static_cast<float>(r * std::cos(a)), c.cy + static_cast<float>(r * std::sin(a)));
    }
  }
  return points;
}

}  // namespace

gx::Color4F mirrorColor(const vx::kit::Color& c, double alphaScale) {
  // Only the alpha is scaled and clamped: 0.8 at a scale of 0.5 gives 0.4.
  return gx::Color4F(static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue),
                     static_cast<float>(std::clamp(c.alpha * alphaScale, 0.0, 1.0)));
}

void drawRoundedRect(gx::DrawNode* node, const gx::Rect& rect, double radius, unsigned corners,
                     const gx::Color4F& color) {
  if (rect.size.width <= 0 || rect.size.height <= 0 || color.a <= 0) return;
  if (radius <= 0) {
    node->drawSolidRect(rect.origin, gx::Vec2(rect.getMaxX(), rect.getMaxY()), color);
    return;
  }
  std::vector<gx::Vec2> points = mirrorOutline(rect, radius, corners);
  node->drawSolidPoly(points.data(), static_cast<unsigned>(points.size()), color);
}

void drawRoundedRing(gx::DrawNode* node, const gx::Rect& rect, double radius, unsigned corners, double width,
                     const gx::Color4F& color) {
  if (rect.size.width <= 0 || rect.size.height <= 0 || width <= 0 || color.a <= 0) return;
  // A border wider than half the shorter side would turn the inner rectangle inside out.
  const double w = std::min(width, static_cast<double>(std::min(rect.size.width, rect.size.height)) / 2);
  gx::Rect inner(rect.origin.x + w, rect.origin.y + w, rect.size.width - 2 * w, rect.size.height - 2 * w);
  // Both outlines have the same number of points when the corners keep a radius.
  const double innerRadius = std::max(radius - w, 0.0);
  std::vector<gx::Vec2> outer = mirrorOutline(rect, radius, corners);
  // The tiny radius keeps nine points in each rounded inner corner. With radius 4 and width 6 the
  // inner radius would be 0, giving 4 points against the outer 36, and the two could not be
  // paired.
  std::vector<gx::Vec2> in = mirrorOutline(inner, radius > 0 ? std::max(innerRadius, 1e-3) : 0, corners);
  // With no room left inside, the ring is the whole shape: a 10 by 10 box with a width of 5 is
  // simply filled.
  if (outer.size() != in.size() || inner.size.width <= 0 || inner.size.height <= 0) {
    drawRoundedRect(node, rect, radius, corners, color);
    return;
  }
  // Each pair of neighbouring points makes a four-sided piece of the band, drawn as two triangles.
  // The modulo joins the last point back to the first.
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t j = (i + 1) % outer.size();
    node->drawTriangle(outer[i], outer[j], in[j], color);
    node->drawTriangle(outer[i], in[j], in[i], color);
  }
}

void drawGradient(gx::DrawNode* node, const gx::Rect& rect, const vx::kit::ImageGradient& gradient) {
  if (gradient.colors.empty() || rect.size.width <= 0 || rect.size.height <= 0) return;
  const double dx = gradient.end.x - gradient.start.x;
  const double dy = gradient.end.y - gradient.start.y;
  const double length2 = dx * dx + dy * dy;
  // Takes a point in unit coordinates and projects it onto the line from start to end. When the
  // two coincide there is no direction, and the first colour is used.
  auto colourAt = [&](double u, double v) {
    // Position along the gradient's axis, 0 at start, 1 at end, clamped.
    double t = length2 > 0 ? ((u - gradient.start.x) * dx + (v - gradient.start.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const auto& cs = gradient.colors;
    if (cs.size() == 1) return mirrorColor(cs[0]);
    // With three colours, t = 0.75 gives at = 1.5, so k = 1 and f = 0.5: halfway between the
    // second and the third.
    const double at = t * static_cast<double>(cs.size() - 1);
    // At t = 1 the index would be the last colour, with nothing after it; the limit steps back one
    // and f becomes 1, which gives that same last colour.
    const std::size_t k = std::min(static_cast<std::size_t>(at), cs.size() - 2);
    const double f = at - static_cast<double>(k);
    vx::kit::Color c{cs[k].red + (cs[k + 1].red - cs[k].red) * f, cs[k].green + (cs[k + 1].green - cs[k].green) * f,
                     cs[k].blue + (cs[k + 1].blue - cs[k].blue) * f, cs[k].alpha + (cs[k + 1].alpha - cs[k].alpha) * f};
    return mirrorColor(c);
  };
  // Strips across the axis that changes more.
  const bool alongX = std::abs(dx) >= std::abs(dy);
  for (int i = 0; i < kMirrorGradientStrips; ++i) {
    const double a = double(i) / kMirrorGradientStrips, b = double(i + 1) / kMirrorGradientStrips;
    // Each strip has one colour, taken at its middle: the first of 48 is sampled at 1/96, with the
    // other coordinate held at 0.5.
    const double mid = (a + b) / 2;
    gx::Color4F colour = alongX ? colourAt(mid, 0.5) : colourAt(0.5, mid);
    gx::Vec2 from, to;
    if (alongX) {
      from = gx::Vec2(rect.origin.x + rect.size.width * a, rect.origin.y);
      to = gx::Vec2(rect.origin.x + rect.size.width * b, rect.getMaxY());
    } else {
      // Unit v counts from the top; engine y from the bottom.
      from = gx::Vec2(rect.origin.x, rect.getMaxY() - rect.size.height * b);
      // The far end b gives the lower edge, so from stays below to. In a box 48 high that starts
      // at 0, strip 0 covers y 47 to 48, the top.
      to = gx::Vec2(rect.getMaxX(), rect.getMaxY() - rect.size.height * a);
    }
    node->drawSolidRect(from, to, colour);
  }
}

gx::Texture2D* textureFromBitmap(const vx::kit::TextBitmap& bitmap) {
  // Too few bytes for the stated size would be read past their end. A bitmap of size zero passes
  // here and is refused by textureFromRgba.
  if (bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return nullptr;
  return textureFromRgba(bitmap.rgba.data(), bitmap.width, bitmap.height);
}

gx::Texture2D* textureFromRgba(const unsigned char* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return nullptr;
  auto* image = new gx::Image();
  // The width is widened before multiplying so that the byte count is not worked out in int.
  const bool ok = image->initWithRawData(rgba, static_cast<ssize_t>(width) * height * 4, width, height, 8, true);
  gx::Texture2D* texture = nullptr;
  if (ok) {
    texture = new gx::Texture2D();
    if (!texture->initWithImage(image)) {
      texture->release();
      texture = nullptr;
    }
  }
  // Released whether or not the texture was made; only the texture's reference leaves the
  // function.
  image->release();
  return texture;
}

gx::Texture2D* templateTexture(const std::string& path, const gx::Color4F& tint) {
  auto* image = new gx::Image();
  // Compressed data has no separate bytes per pixel to read the alpha from, so it counts as not
  // decoded.
  const bool decoded = image->initWithImageFile(path) && !image->isCompressed();
  const int w = decoded ? image->getWidth() : 0, h = decoded ? image->getHeight() : 0;
  // The alpha of each pixel in the formats the decoders give; opaque otherwise.
  int stride = 0, alphaAt = -1;
  // A stride left at 0 means the format cannot be read, and the result is null. An alphaAt left at
  // -1 means every pixel is opaque, so the whole rectangle takes the tint. Only alpha is read,
  // which is why RGBA and BGRA can share a case.
  switch (decoded ? image->getRenderFormat() : gx::PixelFormat::NONE) {
    case gx::PixelFormat::RGBA8888:
    case gx::PixelFormat::BGRA8888: stride = 4, alphaAt = 3; break;
    case gx::PixelFormat::RGB888: stride = 3; break;
    case gx::PixelFormat::AI88: stride = 2, alphaAt = 1; break;
    case gx::PixelFormat::A8: stride = 1, alphaAt = 0; break;
    case gx::PixelFormat::I8: stride = 1; break;
    default: break;
  }
  const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  vx::kit::TextBitmap bitmap;
  if (stride > 0 && pixels > 0 && static_cast<std::size_t>(image->getDataLen()) >= pixels * stride) {
    bitmap.width = w;
    bitmap.height = h;
    bitmap.rgba.resize(pixels * 4);
    const unsigned char* data = image->getData();
    const float colour[3] = {tint.r, tint.g, tint.b};
    for (std::size_t i = 0; i < pixels; ++i) {
      // The tint is multiplied by the alpha to give premultiplied pixels: a picture alpha of 128
      // under a red tint of alpha 0.5 gives a = 0.251, stored as 64 in both red and alpha.
      const float a = (alphaAt < 0 ? 1.0f : data[i * stride + alphaAt] / 255.0f) * tint.a;
      for (int c = 0; c < 3; ++c) bitmap.rgba[i * 4 + c] = static_cast<std::uint8_t>(std::lround(colour[c] * a * 255));
      bitmap.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  }
  // The pixel data belongs to the image, so this has to follow the loop that reads it.
  image->release();
  return textureFromBitmap(bitmap);
}

}  // namespace tolvik::sdk
