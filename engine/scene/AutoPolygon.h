#pragma once
// Builds a triangle mesh from an image's alpha channel: traces the outline of
// the opaque pixels (marching squares), simplifies it, grows it by a margin,
// clips it to the image, triangulates it and computes texture coordinates, so a
// sprite drawn with the mesh covers the visible pixels and little else.
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Vec2.h"
#include "scene/PolygonInfo.h"

namespace gx {

class Image;

class AutoPolygon {
 public:
  explicit AutoPolygon(const std::string& filename);
  ~AutoPolygon();
  AutoPolygon(const AutoPolygon&) = delete;
  AutoPolygon& operator=(const AutoPolygon&) = delete;

  // Rectangle in points (zero: the whole image); threshold compared with alpha bytes.
  PolygonInfo traceMesh(const Rect& rect, float epsilon = 2.0f, float threshold = 0.05f);
  static PolygonInfo generatePolygon(const std::string& filename, const Rect& rect = Rect::ZERO,
                                     float epsilon = 2.0f, float threshold = 0.05f);

  // The steps, each on points in points (rectangles in pixels).
  std::vector<Vec2> trace(const Rect& rect, float threshold);
  std::vector<Vec2> reduce(const std::vector<Vec2>& points, const Rect& rect, float epsilon);
  std::vector<Vec2> expand(const std::vector<Vec2>& points, const Rect& rect, float epsilon);
  PolygonInfo triangulate(const std::vector<Vec2>& points);
  void calculateUV(const Rect& rect, TexturedVertex* verts, int count) const;

 private:
  bool hasImage() const { return data_ != nullptr; }
  unsigned char alphaAt(unsigned x, unsigned y) const { return data_[(y * width_ + x) * 4 + 3]; }
  int squareValue(int x, int y, const Rect& rect, float threshold) const;
  std::vector<Vec2> marchSquare(const Rect& rect, const Vec2& start, float threshold);

  Image* image_ = nullptr;
  const unsigned char* data_ = nullptr;
  std::string filename_;
  unsigned width_ = 0;
  unsigned height_ = 0;
  float scaleFactor_ = 1;
};

}  // namespace gx
