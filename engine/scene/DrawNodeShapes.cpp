// The draw node's shapes: each appends its vertices to one array and marks it
// for upload. Shapes that cannot be drawn (too few points, no room) add nothing.
#include <cmath>
#include <vector>

#include "actions/PointArray.h"
#include "scene/DrawNode.h"

namespace gx {

namespace {

constexpr float kDrawNodeTwoPi = 6.2831855f;

PosColorTexVertex shapeVertex(const Vec2& p, const Color4B& c, float u = 0, float v = 0) {
  PosColorTexVertex vertex;
  vertex.vertices = p;
  vertex.colors = c;
  vertex.u = u;
  vertex.v = v;
  return vertex;
}

// A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
Vec2 shapePerp(const Vec2& v) { return Vec2(-v.y, v.x); }
float shapeDot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }

// The points of a circle or ellipse, from angle `angle` round, `count` of them.
std::vector<Vec2> drawNodeCirclePoints(const Vec2& center, float radius, float angle, unsigned int segments,
                               unsigned int count, float scaleX, float scaleY) {
  std::vector<Vec2> points(count);
  // The step depends on segments and not on count: 4 segments step by a quarter turn, so a count
  // of 5 ends where it began and a count of 4 stops one step short. Callers rule out 0 segments,
  // which would divide by zero.
  const float coef = kDrawNodeTwoPi / static_cast<float>(segments);
  for (unsigned int i = 0; i < count; ++i) {
    const float rads = static_cast<float>(i) * coef;
    // Scaling comes after the angle is added, so an ellipse keeps its axes along x and y, and the
    // angle only moves the starting point round it.
    points[i] = Vec2(radius * std::cos(rads + angle) * scaleX + center.x,
                     radius * std::sin(rads + angle) * scaleY + center.y);
  }
  return points;
}

}  // namespace

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
  if (!ensureCapacity(points_, 1)) return;
  // The size travels in u, which lets points of different sizes share one array and one draw call.
  points_.data[points_.count++] = shapeVertex(position, Color4B(color), pointSize, 0);
  points_.dirty = true;
}

void DrawNode::drawPoints(const Vec2* positions, unsigned int count, const Color4F& color) {
  drawPoints(positions, count, 1, color);
}

void DrawNode::drawPoints(const Vec2* positions, unsigned int count, float pointSize, const Color4F& color) {
  // The count is tested before the cast, which could otherwise turn negative. Room for the whole
  // batch is secured up front, so either all the points are added or none.
  if (!positions || count == 0 || count > INT32_MAX || !ensureCapacity(points_, static_cast<int32_t>(count))) return;
  const Color4B c(color);
  for (unsigned int i = 0; i < count; ++i) points_.data[points_.count++] = shapeVertex(positions[i], c, pointSize, 0);
  points_.dirty = true;
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  // Room for both ends is secured together, so the array does not end up with half a line, which
  // would shift the pairing of the lines after it.
  if (!ensureCapacity(lines_, 2)) return;
  const Color4B c(color);
  lines_.data[lines_.count++] = shapeVertex(origin, c);
  lines_.data[lines_.count++] = shapeVertex(destination, c);
  lines_.dirty = true;
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  // The two arguments are opposite corners, in either order: (0, 0) and (4, 3) give edges through
  // (4, 0) and (0, 3).
  drawLine(origin, Vec2(destination.x, origin.y), color);
  drawLine(Vec2(destination.x, origin.y), destination, color);
  drawLine(destination, Vec2(origin.x, destination.y), color);
  drawLine(Vec2(origin.x, destination.y), origin, color);
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color) {
  drawLine(p1, p2, color);
  drawLine(p2, p3, color);
  drawLine(p3, p4, color);
  drawLine(p4, p1, color);
}

void DrawNode::drawPoly(const Vec2* points, unsigned int n, bool closePolygon, const Color4F& color) {
  // No points, or one open point, make no line (and would make the count negative).
  if (!points || n == 0 || n > INT32_MAX / 2) return;
  // GL_LINES shares no vertices, so each edge stores both its ends: 4 points make 4 edges and 8
  // vertices when closed, or 3 edges and 6 vertices when open. One open point gives 0 and is
  // dropped below. The limit on n above keeps the doubling within 32 bits.
  const int32_t vertexCount = closePolygon ? 2 * static_cast<int32_t>(n) : 2 * static_cast<int32_t>(n) - 2;
  if (vertexCount == 0 || !ensureCapacity(lines_, vertexCount)) return;
  const Color4B c(color);
  for (unsigned int i = 0; i + 1 < n; ++i) {
    lines_.data[lines_.count++] = shapeVertex(points[i], c);
    lines_.data[lines_.count++] = shapeVertex(points[i + 1], c);
  }
  // The edge from the last point to the first supplies the two vertices by which the closed count
  // exceeds the open one.
  if (closePolygon) {
    lines_.data[lines_.count++] = shapeVertex(points[n - 1], c);
    lines_.data[lines_.count++] = shapeVertex(points[0], c);
  }
  lines_.dirty = true;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          float scaleX, float scaleY, const Color4F& color) {
  // Zero would divide by zero in the angle step. The upper limit leaves room for the two extra
  // points and for the doubling in drawPoly().
  if (segments == 0 || segments > INT32_MAX / 4) return;
  std::vector<Vec2> points = drawNodeCirclePoints(center, radius, angle, segments, segments + 1, scaleX, scaleY);
  // With 4 segments there are 5 rim points, the fifth falling on the first. Adding the centre
  // makes the closed path run from the rim to the centre and back along the same radius; without
  // it the closing edge has practically no length.
  if (drawLineToCenter) points.push_back(center);
  drawPoly(points.data(), static_cast<unsigned int>(points.size()), true, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          const Color4F& color) {
  drawCircle(center, radius, angle, segments, drawLineToCenter, 1, 1, color);
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments,
                              const Color4F& color) {
  if (segments > INT32_MAX / 4) return;
  // With 0 segments the loop is skipped and only the destination is stored, and drawPoly() draws
  // nothing for a single open point.
  std::vector<Vec2> points(segments + 1);
  float t = 0;
  for (unsigned int i = 0; i < segments; ++i) {
    const float s = 1 - t;
    // The three weights add up to 1, so the curve stays within the triangle of its points:
    // halfway, at t = 0.5, they are 0.25, 0.5 and 0.25.
    points[i] = origin * (s * s) + control * (2 * s * t) + destination * (t * t);
    t += 1.0f / static_cast<float>(segments);
  }
  // The parameter is a running sum and gathers rounding error, so the end point is stored exactly
  // instead of computed.
  points[segments] = destination;
  drawPoly(points.data(), segments + 1, false, color);
}

void DrawNode::drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                               unsigned int segments, const Color4F& color) {
  if (segments > INT32_MAX / 4) return;
  std::vector<Vec2> points(segments + 1);
  float t = 0;
  for (unsigned int i = 0; i < segments; ++i) {
    const float s = 1 - t;
    // The same scheme with four weights: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    points[i] = origin * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) +
                destination * (t * t * t);
    t += 1.0f / static_cast<float>(segments);
  }
  points[segments] = destination;
  drawPoly(points.data(), segments + 1, false, color);
}

void DrawNode::drawCardinalSpline(PointArray* config, float tension, unsigned int segments, const Color4F& color) {
  // An empty control list has no point to interpolate.
  if (!config || config->count() == 0 || segments > INT32_MAX / 4) return;
  const ssize_t c = config->count();
  std::vector<Vec2> points(segments + 1);
  const float deltaT = 1.0f / static_cast<float>(c);
  for (unsigned int i = 0; i <= segments; ++i) {
    const float dt = static_cast<float>(i) / static_cast<float>(segments);
    ssize_t p;
    float lt;
    // The last step would otherwise select span c, one past the last; it is taken as the end of
    // span c - 1.
    if (dt == 1) {
      p = c - 1;
      lt = 1;
    } else {
      // Splits the position into a span and a fraction within it: with 4 control points each span
      // covers 0.25, so 0.6 falls into span 2 at (0.6 - 0.5) / 0.25 = 0.4.
      p = static_cast<ssize_t>(dt / deltaT);
      lt = (dt - deltaT * static_cast<float>(p)) / deltaT;
    }
    // The four lookups reach from index -1 in the first span to c + 1 in the last, so this code
    // depends on getControlPointAtIndex() accepting indexes outside the list.
    points[i] = cardinalSplineAt(config->getControlPointAtIndex(p - 1), config->getControlPointAtIndex(p),
                                 config->getControlPointAtIndex(p + 1), config->getControlPointAtIndex(p + 2),
                                 tension, lt);
  }
  drawPoly(points.data(), segments + 1, false, color);
}

void DrawNode::drawCatmullRom(PointArray* points, unsigned int segments, const Color4F& color) {
  drawCardinalSpline(points, 0.5f, segments, color);
}

// Does no capacity check and does not mark the array dirty: the caller must secure 3 slots per
// triangle first and set the flag afterwards.
void DrawNode::appendTriangle(const PosColorTexVertex& a, const PosColorTexVertex& b, const PosColorTexVertex& c) {
  triangles_.data[triangles_.count++] = a;
  triangles_.data[triangles_.count++] = b;
  triangles_.data[triangles_.count++] = c;
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
  if (!ensureCapacity(triangles_, 6)) return;
  const Color4B c(color);
  // The square's corners carry coordinates of -1 and 1, which put the rim of the dot at distance 1
  // from the centre. With radius 5 at (10, 10) this corner lies at (5, 5) and carries (-1, -1).
  const PosColorTexVertex a = shapeVertex(Vec2(pos.x - radius, pos.y - radius), c, -1, -1);
  const PosColorTexVertex b = shapeVertex(Vec2(pos.x - radius, pos.y + radius), c, -1, 1);
  const PosColorTexVertex cc = shapeVertex(Vec2(pos.x + radius, pos.y + radius), c, 1, 1);
  const PosColorTexVertex d = shapeVertex(Vec2(pos.x + radius, pos.y - radius), c, 1, -1);
  appendTriangle(a, b, cc);
  appendTriangle(a, cc, d);
  triangles_.dirty = true;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  // Six triangles: two for the body and two for the cap at each end.
  if (!ensureCapacity(triangles_, 18)) return;
  const Color4B c(color);
  const Vec2 n = shapePerp(to - from).normalized();
  // Two quarter turns reverse the direction, so t points from the end back to the start. For a
  // segment from (0, 0) to (10, 0), n is (0, 1) and t is (-1, 0).
  const Vec2 t = shapePerp(n);
  const Vec2 nw = n * radius, tw = t * radius;
  // With those ends and radius 1, q0 and q1 are the outer corners (11, -1) and (11, 1), and q2 and
  // q3 are (10, -1) and (10, 1) beside the end point. The next four mirror them at the start, with
  // q6 at (-1, -1) and q7 at (-1, 1).
  const Vec2 q0 = to - (nw + tw), q1 = to + (nw - tw), q2 = to - nw, q3 = to + nw;
  const Vec2 q4 = from - nw, q5 = from + nw, q6 = from - (nw - tw), q7 = from + (nw + tw);
  auto vx = [&c](const Vec2& p, const Vec2& tex) { return shapeVertex(p, c, tex.x, tex.y); };
  appendTriangle(vx(q0, -(n + t)), vx(q1, n - t), vx(q2, -n));
  appendTriangle(vx(q3, n), vx(q1, n - t), vx(q2, -n));
  // Along the body the coordinate is n or -n with no lengthwise part, so it measures only the
  // distance from the centre line. The cap corners add t or -t, which is what lets the ends be
  // rounded.
  appendTriangle(vx(q3, n), vx(q4, -n), vx(q2, -n));
  appendTriangle(vx(q3, n), vx(q4, -n), vx(q5, n));
  appendTriangle(vx(q6, t - n), vx(q4, -n), vx(q5, n));
  appendTriangle(vx(q6, t - n), vx(q7, t + n), vx(q5, n));
  triangles_.dirty = true;
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
  if (!ensureCapacity(triangles_, 3)) return;
  const Color4B c(color);
  appendTriangle(shapeVertex(p1, c), shapeVertex(p2, c), shapeVertex(p3, c));
  triangles_.dirty = true;
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  const bool outline = borderColor.a > 0 && borderWidth > 0;
  // A fill needs three points and a border two; fewer would make the count negative.
  if (!verts || count < (outline ? 2 : 3) || count > INT32_MAX / 12) return;
  // The fill takes count - 2 triangles and the border two per edge: 4 points give 2 + 8 = 10,
  // which is 3 * 4 - 2. The limit above keeps three vertices for each of them within 32 bits.
  const int32_t triangleCount = outline ? 3 * count - 2 : count - 2;
  if (!ensureCapacity(triangles_, 3 * triangleCount)) return;

  const Color4B fill(fillColor);
  // A fan around the first point, so the points have to form a convex shape for the fill to match
  // their outline. With two points the loop does not run and only the border is drawn.
  for (int i = 0; i + 2 < count; ++i) {
    appendTriangle(shapeVertex(verts[0], fill), shapeVertex(verts[i + 1], fill), shapeVertex(verts[i + 2], fill));
  }
  if (outline) {
    const Color4B border(borderColor);
    std::vector<Vec2> offsets(static_cast<size_t>(count)), normals(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      // Neighbours wrap round the ends; adding count first keeps the index from going negative at
      // i = 0, where the previous point of 4 is number 3.
      const Vec2 prev = verts[(i - 1 + count) % count], cur = verts[i], next = verts[(i + 1) % count];
      const Vec2 na = shapePerp(cur - prev).normalized();
      const Vec2 nb = shapePerp(next - cur).normalized();
      // Dividing the sum of both normals by this stretches the offset at corners so that the
      // border keeps its width. On a straight run the result is the normal itself, 2n / 2; at a
      // right angle it is the full sum, about 1.41 long.
      const float turn = shapeDot(na, nb) + 1;
      // Where an edge turns straight back the offset has no direction: keep it zero.
      offsets[i] = turn != 0 ? (na + nb) * (1.0f / turn) : Vec2::ZERO;
      // The normal of the edge from point i to the next, used for that edge's texture coordinates
      // below.
      normals[i] = nb;
    }
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      // The border lies on both sides of the outline, so a borderWidth of 2 gives a band 4 units
      // across.
      const Vec2 inner0 = verts[i] - offsets[i] * borderWidth, inner1 = verts[j] - offsets[j] * borderWidth;
      const Vec2 outer0 = verts[i] + offsets[i] * borderWidth, outer1 = verts[j] + offsets[j] * borderWidth;
      const Vec2 n = normals[i];
      // Each edge becomes two triangles sharing the diagonal from inner0 to outer1. The
      // coordinates run from -n to n, so they are zero on the outline and have length 1 at both
      // rims.
      appendTriangle(shapeVertex(inner0, border, -n.x, -n.y), shapeVertex(inner1, border, -n.x, -n.y),
                     shapeVertex(outer1, border, n.x, n.y));
      appendTriangle(shapeVertex(inner0, border, -n.x, -n.y), shapeVertex(outer0, border, n.x, n.y),
                     shapeVertex(outer1, border, n.x, n.y));
    }
  }
  triangles_.dirty = true;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  // A border width of 0 switches the outline off, so the four corners, listed in order round the
  // rectangle, give just two fill triangles.
  drawPolygon(corners, 4, color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawSolidPoly(const Vec2* poli, unsigned int count, const Color4F& color) {
  // Checked before the cast to int; a null pointer or fewer than three points is turned away by
  // drawPolygon().
  if (count > INT32_MAX) return;
  drawPolygon(poli, static_cast<int>(count), color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                               float scaleY, const Color4F& color) {
  if (segments == 0 || segments > INT32_MAX / 4) return;
  // Asks for exactly `segments` points, without the repeated first one that drawCircle() uses, as
  // it would only add an empty triangle to the fan: 32 segments give 30 triangles.
  const std::vector<Vec2> points = drawNodeCirclePoints(center, radius, angle, segments, segments, scaleX, scaleY);
  drawPolygon(points.data(), static_cast<int>(segments), color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
  drawSolidCircle(center, radius, angle, segments, 1, 1, color);
}

}  // namespace gx
