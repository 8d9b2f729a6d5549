/*
 * Turns the opaque part of an RGBA image into a textured triangle mesh that follows its outline.
 * The constructor loads the pixels, and traceMesh passes a point list through fixed stages: trace
 * the outline, reduce its points, grow and clip it, cut it into triangles, then compute texture
 * coordinates. Pixels are addressed from the top left, while outline points are in content units
 * with y pointing up from the bottom of the traced area, so the first and last stages convert
 * between the two. A stage given fewer than three points logs it and returns an empty result,
 * which the next stage takes as its input.
 */
#include "scene/AutoPolygon.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Log.h"
#include "renderer/Image.h"
#include "scene/SpriteFrame.h"

namespace gx {
namespace {

// Distance of p from the line through a and b, measured as the tracer always has.
float autoPolygonLineDistance(const Vec2& p, const Vec2& a, const Vec2& b) {
  // Equal x values are handled first because the slope below would divide by zero. For a sloped
  // line, a = (0, 0), b = (4, 3) and p = (4, 0) give k = 0.75 and a distance of 3 / 1.25 = 2.4.
  if (a.x == b.x) return std::fabs(p.x - b.x);
  if (a.y == b.y) return std::fabs(p.y - b.y);
  const float k = (b.y - a.y) / (b.x - a.x);
  return std::fabs(k * p.x - p.y + (a.y - k * a.x)) / std::sqrt(k * k + 1);
}

// Ramer-Douglas-Peucker simplification: finds the inner point farthest from the line between the
// two ends, splits there if it is farther than epsilon, and otherwise keeps only the ends. The
// first and last points therefore always survive.
std::vector<Vec2> autoPolygonRdp(const std::vector<Vec2>& points, float epsilon) {
  if (points.size() < 3) return points;
  size_t index = 0;
  float distance = 0;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const float d = autoPolygonLineDistance(points[i], points.front(), points.back());
    if (d > distance) {
      distance = d;
      index = i;
    }
  }
  // Epsilon must not be negative: with 0 or more, passing this test means index was set to an
  // inner point, so both halves are shorter than the input and the recursion ends.
  if (distance > epsilon) {
    std::vector<Vec2> first = autoPolygonRdp(std::vector<Vec2>(points.begin(), points.begin() + index + 1), epsilon);
    const std::vector<Vec2> second = autoPolygonRdp(std::vector<Vec2>(points.begin() + index, points.end()), epsilon);
    // The split point ends the first half and starts the second, so one copy is skipped.
    first.insert(first.end(), second.begin() + 1, second.end());
    return first;
  }
  return {points.front(), points.back()};
}

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn with y up,
// 0 for points on one line. (0, 0), (1, 0), (0, 1) give 1.
float autoPolygonCross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise; a point on an edge or corner counts as inside.
bool autoPolygonInside(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return autoPolygonCross(a, b, p) >= 0 && autoPolygonCross(b, c, p) >= 0 && autoPolygonCross(c, a, p) >= 0;
}

// Only the first outer contour is used, so further separate pieces are ignored. The node belongs
// to the tree and must not be used after the tree is gone.
const ClipperLib::PolyNode* autoPolygonFirstOuter(const ClipperLib::PolyTree& tree) {
  const ClipperLib::PolyNode* node = tree.GetFirst();
  while (node && node->IsHole()) node = node->GetNext();
  return node;
}

}  // namespace

AutoPolygon::AutoPolygon(const std::string& filename) : filename_(filename), scaleFactor_(spriteContentScale()) {
  image_ = new (std::nothrow) Image();
  // Only RGBA8888 is accepted, since the tracer reads an alpha value for each pixel; otherwise the
  // pixel pointer and size are not taken over.
  if (image_ && image_->initWithImageFile(filename) && image_->getRenderFormat() == PixelFormat::RGBA8888) {
    data_ = image_->getData();
    width_ = static_cast<unsigned>(image_->getWidth());
    height_ = static_cast<unsigned>(image_->getHeight());
  } else {
    log("AUTOPOLYGON: cannot read %s as an RGBA image; its mesh is empty", filename.c_str());
  }
}

AutoPolygon::~AutoPolygon() {
  if (image_) image_->release();
}

PolygonInfo AutoPolygon::generatePolygon(const std::string& filename, const Rect& rect, float epsilon,
                                         float threshold) {
  AutoPolygon polygon(filename);
  return polygon.traceMesh(rect, epsilon, threshold);
}

PolygonInfo AutoPolygon::traceMesh(const Rect& rect, float epsilon, float threshold) {
  PolygonInfo result;
  if (!hasImage()) return result;
  // A zero rect means the whole image. Other rects come in content units and are scaled to pixels:
  // at scale 2, (10, 10, 50, 50) becomes (20, 20, 100, 100).
  Rect r = rect.equals(Rect::ZERO) ? Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_))
                                   : Rect(rect.origin.x * scaleFactor_, rect.origin.y * scaleFactor_,
                                          rect.size.width * scaleFactor_, rect.size.height * scaleFactor_);
  // Keep the area inside the image: the tracer reads pixels by these bounds.
  const Rect image(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  const float x0 = std::max(r.origin.x, 0.0f), y0 = std::max(r.origin.y, 0.0f);
  const float x1 = std::min(r.getMaxX(), image.size.width), y1 = std::min(r.getMaxY(), image.size.height);
  if (!(x1 > x0) || !(y1 > y0)) return result;  // also refuses a NaN bound
  // Whole pixels from here on. Rounding origin and size down separately cannot pass the image's
  // edge: a span from 2.6 to 10.2 becomes origin 2 and width 7.
  r = Rect(std::floor(x0), std::floor(y0), std::floor(x1 - x0), std::floor(y1 - y0));

  const std::vector<Vec2> outline = trace(r, threshold);
  const std::vector<Vec2> reduced = reduce(outline, r, epsilon);
  const std::vector<Vec2> expanded = expand(reduced, r, epsilon);
  result = triangulate(expanded);
  // Needs the same r as the trace, because vertex positions are relative to that area.
  calculateUV(r, result.triangles.verts, result.triangles.vertCount);
  result.setRect(r);
  result.setFilename(filename_);
  return result;
}

// Describes the four pixels that meet at corner (x, y) as a sum: upper left 1, upper right 2,
// lower left 4, lower right 8. Two solid pixels on the left side give 1 + 4 = 5.
int AutoPolygon::squareValue(int x, int y, const Rect& rect, float threshold) const {
  const int left = static_cast<int>(rect.origin.x), top = static_cast<int>(rect.origin.y);
  const int right = left + static_cast<int>(rect.size.width) - 2;
  const int bottom = top + static_cast<int>(rect.size.height) - 2;
  // Pixels beyond the bounds count as clear, which lets an outline close along the area's edge and
  // keeps alphaAt from being asked for them. An alpha equal to the threshold is clear too.
  auto solid = [&](int px, int py) {
    return px >= left && px <= right && py >= top && py <= bottom &&
           static_cast<float>(alphaAt(static_cast<unsigned>(px), static_cast<unsigned>(py))) > threshold;
  };
  return (solid(x - 1, y - 1) ? 1 : 0) + (solid(x, y - 1) ? 2 : 0) + (solid(x - 1, y) ? 4 : 0) +
         (solid(x, y) ? 8 : 0);
}

std::vector<Vec2> AutoPolygon::trace(const Rect& rect, float threshold) {
  const int left = static_cast<int>(rect.origin.x), top = static_cast<int>(rect.origin.y);
  const int w = static_cast<int>(rect.size.width), h = static_cast<int>(rect.size.height);
  // Scans row by row from the top and marches from the lower left corner of the first solid pixel.
  // The pixel to its left was already found clear or lies outside the area, so that corner is on
  // the outline. Only the shape found first is traced.
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x)
      if (static_cast<float>(alphaAt(static_cast<unsigned>(x), static_cast<unsigned>(y))) > threshold)
        return marchSquare(rect, Vec2(static_cast<float>(x), static_cast<float>(y + 1)), threshold);
  log("AUTOPOLYGON: no pixel of %s is above the alpha threshold; its mesh is empty", filename_.c_str());
  return {};
}

std::vector<Vec2> AutoPolygon::marchSquare(const Rect& rect, const Vec2& start, float threshold) {
  const int startX = static_cast<int>(start.x), startY = static_cast<int>(start.y);
  int x = startX, y = startY, stepX = 0, stepY = 0, prevX = 0, prevY = 0;
  // Corners where two solid pixels touch diagonally are passed twice; these lists remember the
  // first pass so that the second one leaves the other way.
  std::vector<int> seen6, seen9;
  std::vector<Vec2> points;
  // An outline never takes more steps than this; stopping keeps a bad image from hanging the tracer.
  const size_t limit = 4u * width_ * height_;
  size_t steps = 0;
  do {
    // Each step follows a pixel edge with the solid side on the left. Value 2, only the upper
    // right pixel solid, steps right; value 8, only the lower right, steps down.
    switch (squareValue(x, y, rect, threshold)) {
      case 1: case 5: case 13: stepX = 0; stepY = -1; break;
      case 2: case 3: case 7: stepX = 1; stepY = 0; break;
      case 4: case 12: case 14: stepX = -1; stepY = 0; break;
      case 8: case 10: case 11: stepX = 0; stepY = 1; break;
      // Upper right and lower left are solid: the first visit goes right, the second left.
      // Repeating the first choice would trace the same part of the outline again.
      case 6: {
        const int index = y * static_cast<int>(width_) + x;
        auto it = std::find(seen6.begin(), seen6.end(), index);
        if (it == seen6.end()) { stepX = 1; seen6.push_back(index); } else { stepX = -1; seen6.erase(it); }
        stepY = 0;
        break;
      }
      // The other diagonal, upper left and lower right: up on the first visit, down on the second.
      case 9: {
        const int index = y * static_cast<int>(width_) + x;
        auto it = std::find(seen9.begin(), seen9.end(), index);
        if (it == seen9.end()) { stepY = -1; seen9.push_back(index); } else { stepY = 1; seen9.erase(it); }
        stepX = 0;
        break;
      }
      // All four pixels are clear or all are solid, so there is no edge to follow and the last
      // direction is kept.
      default: stepX = prevX; stepY = prevY; break;
    }
    x += stepX;
    y += stepY;
    // From pixel corner to content units with y up: with origin (0, 0), height 10 and scale 2,
    // corner (4, 3) becomes (2, 3.5).
    const Vec2 point((x - rect.origin.x) / scaleFactor_, (rect.size.height - y + rect.origin.y) / scaleFactor_);
    // A step in the same direction moves the last point instead of adding one, so a straight run
    // leaves only its end. The check for an empty list guards the very first step.
    if (stepX == prevX && stepY == prevY && !points.empty()) points.back() = point;
    else points.push_back(point);
    prevX = stepX;
    prevY = stepY;
    if (++steps > limit) {
      log("AUTOPOLYGON: the outline of %s does not close; its mesh is empty", filename_.c_str());
      return {};
    }
  } while (x != startX || y != startY);
  return points;
}

std::vector<Vec2> AutoPolygon::reduce(const std::vector<Vec2>& points, const Rect& rect, float epsilon) {
  if (points.size() < 3) {
    log("AUTOPOLYGON: cannot reduce points for %s that has less than 3 points in input, e: %f", filename_.c_str(),
        epsilon);
    return {};
  }
  // Outlines of 3 to 8 points are passed on as they are.
  if (points.size() < 9) {
    log("AUTOPOLYGON: cannot reduce points for %s e: %f", filename_.c_str(), epsilon);
    return points;
  }
  // Limits the tolerance to half the shorter side: 64 x 32 pixels at scale 2 allow at most 32 / 2
  // / 2 = 8. The lower limit of 0 is what autoPolygonRdp relies on to finish.
  const float maxEp = std::min(rect.size.width, rect.size.height) / scaleFactor_ / 2;
  const float ep = std::clamp(epsilon, 0.0f, maxEp);
  std::vector<Vec2> result = autoPolygonRdp(points, ep);
  // On a closed outline the two ends are neighbours, yet the simplification keeps both. When they
  // nearly meet they are merged: with ep 2, ends (0, 5) and (0, 5.5) are 0.5 apart, below 1, so
  // the first becomes (0, 5.5) and the last is dropped.
  if (result.size() >= 2) {
    Vec2& first = result.front();
    const Vec2 last = result.back();
    if (last.y > first.y && first.distance(last) < ep * 0.5f) {
      first.y = last.y;
      result.pop_back();
    }
  }
  return result;
}

std::vector<Vec2> AutoPolygon::expand(const std::vector<Vec2>& points, const Rect& rect, float epsilon) {
  if (points.size() < 3) {
    log("AUTOPOLYGON: cannot expand points for %s with less than 3 points, e: %f", filename_.c_str(), epsilon);
    return {};
  }
  // Clipper works on integers, so points are stored in tenths of a unit; 3.57 becomes 35, and
  // anything finer is cut off.
  ClipperLib::Path subject;
  for (const Vec2& p : points)
    subject.emplace_back(static_cast<ClipperLib::cInt>(p.x * 10), static_cast<ClipperLib::cInt>(p.y * 10));
  ClipperLib::ClipperOffset offset(2.0, 0.25);
  offset.AddPath(subject, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::PolyTree grown;
  // Grows the outline by the tolerance, in the same tenths, to make up for what the reduction may
  // have cut from the shape.
  offset.Execute(grown, epsilon * 10);
  const ClipperLib::PolyNode* outer = autoPolygonFirstOuter(grown);
  if (!outer) {
    log("AUTOPOLYGON: Clipper failed to expand the points");
    // Falls back to the outline as it was before growing, so the later stages still have a shape.
    return points;
  }
  // The growth can pass the edge of the traced area, where texture coordinates would reach into
  // neighbouring pixels, so the result is intersected with the area, also given in tenths.
  const auto w = static_cast<ClipperLib::cInt>(rect.size.width / scaleFactor_ * 10);
  const auto h = static_cast<ClipperLib::cInt>(rect.size.height / scaleFactor_ * 10);
  const ClipperLib::Path bounds{{0, 0}, {w, 0}, {w, h}, {0, h}};
  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(true);
  clipper.AddPath(outer->Contour, ClipperLib::ptSubject, true);
  clipper.AddPath(bounds, ClipperLib::ptClip, true);
  ClipperLib::PolyTree clipped;
  clipper.Execute(ClipperLib::ctIntersection, clipped, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  const ClipperLib::PolyNode* inside = autoPolygonFirstOuter(clipped);
  if (!inside) {
    log("AUTOPOLYGON: Clipper failed to expand the points");
    return points;
  }
  std::vector<Vec2> result;
  for (const ClipperLib::IntPoint& p : inside->Contour)
    result.emplace_back(static_cast<float>(p.X) / 10, static_cast<float>(p.Y) / 10);
  return result;
}

PolygonInfo AutoPolygon::triangulate(const std::vector<Vec2>& points) {
  PolygonInfo result;
  if (points.size() < 3) {
    log("AUTOPOLYGON: cannot triangulate %s with less than 3 points", filename_.c_str());
    return result;
  }
  if (points.size() > 65535) {
    log("AUTOPOLYGON: %s gives %zu outline points, more than 16-bit indices reach; its mesh is empty",
        filename_.c_str(), points.size());
    return result;
  }
  // Ear clipping on the counter-clockwise outline.
  std::vector<Vec2> outline = points;
  // Sums twice the signed area. The unit square taken clockwise, (0, 0), (0, 1), (1, 1), (1, 0),
  // gives -2 and is reversed, because the ear test below takes only counter-clockwise corners.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2& a = outline[i];
    const Vec2& b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  // Holds indices into the outline, so cutting a corner never renumbers the remaining points.
  std::vector<size_t> ring(outline.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  std::vector<unsigned short> indices;
  // A pass removes one ring entry whether or not it finds an ear, so 5 points need 2 passes; the
  // guard of 33 is only a backstop.
  size_t guard = ring.size() * ring.size() + 8;
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      const size_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      const Vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
      // Reflex and flat corners cannot be ears.
      if (autoPolygonCross(a, b, c) <= 0) continue;
      bool empty = true;
      // Another ring point inside or on the triangle blocks it, since cutting there could cover
      // area outside the outline.
      for (size_t j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        if (autoPolygonInside(outline[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      indices.insert(indices.end(), {static_cast<unsigned short>(ia), static_cast<unsigned short>(ib),
                                     static_cast<unsigned short>(ic)});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The erase has shifted the ring, so the search starts over from its beginning.
      break;
    }
    if (!clipped) {
      // Degenerate rest (collinear points): drop the middle one of a flat corner.
      ring.erase(ring.begin());
    }
  }
  // The last three points form a triangle only if they are not on one line.
  if (ring.size() == 3 && autoPolygonCross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0)
    indices.insert(indices.end(), {static_cast<unsigned short>(ring[0]), static_cast<unsigned short>(ring[1]),
                                   static_cast<unsigned short>(ring[2])});

  // Shared positions become one vertex.
  std::vector<TexturedVertex> verts;
  // Maps outline indices to vertex indices: if points 2 and 7 are the first to coincide, both map
  // to vertex 2 and the later point 8 to vertex 7.
  std::vector<unsigned short> remap(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec3 position(outline[i].x, outline[i].y, 0);
    auto it = std::find_if(verts.begin(), verts.end(), [&](const TexturedVertex& v) {
      return v.vertices.x == position.x && v.vertices.y == position.y;
    });
    if (it == verts.end()) {
      TexturedVertex v;
      v.vertices = position;
      v.colors = Color4B(255, 255, 255, 255);
      verts.push_back(v);
      remap[i] = static_cast<unsigned short>(verts.size() - 1);
    } else {
      remap[i] = static_cast<unsigned short>(it - verts.begin());
    }
  }
  auto* vertArray = new (std::nothrow) TexturedVertex[verts.size()];
  // At least one element is allocated, so an outline without triangles still gets an index array.
  auto* indexArray = new (std::nothrow) unsigned short[indices.empty() ? 1 : indices.size()];
  // One allocation may have succeeded without the other; delete[] accepts null, so both can be
  // passed to it.
  if (!vertArray || !indexArray) {
    delete[] vertArray;
    delete[] indexArray;
    return result;
  }
  std::copy(verts.begin(), verts.end(), vertArray);
  for (size_t i = 0; i < indices.size(); ++i) indexArray[i] = remap[indices[i]];
  // Hands both arrays over to the result; nothing here frees them afterwards.
  result.adoptArrays(vertArray, static_cast<int>(verts.size()), indexArray, static_cast<int>(indices.size()));
  return result;
}

void AutoPolygon::calculateUV(const Rect& rect, TexturedVertex* verts, int count) const {
  if (!width_ || !height_) return;
  for (int i = 0; i < count; ++i) {
    // Undoes the conversion made while marching, then divides by the whole image's size. For a 10
    // x 10 image traced whole at scale 2, vertex (2, 3.5) gives u = 4 / 10 = 0.4 and v = (10 - 7)
    // / 10 = 0.3, which is pixel corner (4, 3).
    verts[i].texCoords.u = (verts[i].vertices.x * scaleFactor_ + rect.origin.x) / static_cast<float>(width_);
    verts[i].texCoords.v =
        (rect.origin.y + rect.size.height - verts[i].vertices.y * scaleFactor_) / static_cast<float>(height_);
  }
}

}  // namespace gx
