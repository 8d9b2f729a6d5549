#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {

// A linear gradient for the renderer to draw: the colours evenly spaced from
// start to end, extended beyond both ends.
struct ImageGradient {
  std::vector<Color> colors;
  unsigned type = 0;
  Point start;
  Point end;
};

// Pixels made in memory: premultiplied RGBA rows, the top row first.
struct ImagePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// An image known by where it came from and its size in points; the kit never
// decodes pixels (it only carries those a web page drew).
struct Image {
  std::string name;  // as asked for
  std::string path;  // the file found; empty for a colour image
  Size size;
  double scale = 1;
  std::optional<Color> fill;  // a one-colour image
  std::optional<ImageGradient> gradient;
  std::shared_ptr<const ImagePixels> pixels;  // a picture made in memory
  // The ends kept whole when the image is drawn larger (points, from each
  // edge); the middle stretches. All zero: the whole image scales.
  EdgeInsets capInsets;
  // Drawn as a template: the picture's shape (its alpha) in this colour.
  std::optional<Color> templateTint;

  bool resizable() const { return !(capInsets == EdgeInsets{}); }
};

using ImageRef = std::shared_ptr<const Image>;

// The named image: "VXSDK.bundle/<name>" in the resource root first, then the
// root itself; a name without extension also finds "<name>@2x.png",
// "<name>@3x.png" and "<name>.png". Null when there is no such file. Each name
// is looked up once per installed host; later calls return the same answer.
ImageRef imageNamed(const std::string& name);
// The names imageNamed was asked for in the installed host, each with whether
// a file was found, in name order: what the screens asked of the bundle.
std::vector<std::pair<std::string, bool>> imageNamesLookedUp();
// A copy of the image drawn with those cap insets: the corners keep their size,
// the edges stretch one way and the middle both. Negative insets count as 0,
// and a pair that leaves no middle is shrunk to leave one point of it. Null
// for null.
ImageRef resizableImageWithCapInsets(const ImageRef& image, EdgeInsets capInsets);
// A copy drawn as a template image in `tint` (always-template rendering with
// the view's tint colour set). Null for null.
ImageRef templateImageWithTint(const ImageRef& image, Color tint);
// A 1 × 1 image of one colour.
ImageRef imageWithColor(Color color);
// Width and height in pixels of a PNG file; nothing when it is not one.
std::optional<Size> pngPixelSize(const std::string& path);

}  // namespace vx::kit
