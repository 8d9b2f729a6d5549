/*
 * Turns each shape into a list of Vec2 vertices and sends it to GL at once through one shared
 * drawArrays(). The program, its uniform locations, the colour and the point size sit in one
 * process-wide State, so a colour or size holds for later draws until it is changed. A draw
 * fetches the program through lazyInit() when none is held, and free() drops it again. Circles and
 * curves are sampled into temporary vectors that live until the GL call returns.
 */
#include "renderer/DrawPrimitives.h"

#include <cmath>
#include <new>
#include <vector>

#include "actions/PointArray.h"
#include "base/Director.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace gx::DrawPrimitives {

namespace {

// Process-wide, main thread only.
struct State {
  // Retained by lazyInit() and released by free(); null while no program is held.
  GLProgram* program = nullptr;
  // Set only once a program was found, so a failed lookup is tried again on the next draw.
  bool initialized = false;
  GLint colorLocation = -1;
  GLint pointSizeLocation = -1;
  Color4F color{1, 1, 1, 1};
  float pointSize = 1.0f;
};

State& state() {
  static State s;
  return s;
}

// The steps every draw shares: program, built-ins, colour, position array, draw, count.
void drawArrays(GLenum mode, const Vec2* points, GLsizei count, const Color4F& color, bool points_) {
  lazyInit();
  State& s = state();
  if (!s.program || count <= 0) return;
  s.program->use();
  s.program->setUniformsForBuiltins();
  // Passes four consecutive floats starting at r, so Color4F must keep r, g, b and a side by side
  // in that order.
  s.program->setUniformLocationWith4fv(s.colorLocation, &color.r, 1);
  if (points_) s.program->setUniformLocationWith1f(s.pointSizeLocation, s.pointSize);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION);
  // The points live in client memory: a buffer left bound would be read instead.
  GL::unbindArrayBuffer();
  // Attribute 0 is a_position, as GLProgram::link() binds it. Stride 0 means tightly packed, so a
  // Vec2 must be exactly two floats. GL reads the points during the draw call, so they need not
  // outlive this function.
  gl::api().vertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, points);
  gl::api().drawArrays(mode, 0, count);
  Renderer::countDraw(1, count);
}

}  // namespace

void lazyInit() {
  State& s = state();
  if (s.initialized) return;
  s.program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionUColor);
  if (!s.program) return;
  // Our own reference keeps the program alive even if the cache lets go of it.
  s.program->retain();
  s.colorLocation = s.program->getUniformLocationForName("u_color");
  s.pointSizeLocation = s.program->getUniformLocationForName("u_pointSize");
  s.initialized = true;
}

// Colour and point size survive this call. The old locations stay too, but lazyInit() reads them
// afresh before another draw can use them.
void free() {
  State& s = state();
  if (s.program) s.program->release();
  s.program = nullptr;
  s.initialized = false;
}

void drawColor4F(float r, float g, float b, float a) { state().color = Color4F(r, g, b, a); }

void drawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  // Maps 0..255 to 0..1: a byte of 51 becomes 0.2.
  state().color = Color4F(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void setPointSize(float pointSize) {
  Director* director = Director::peekInstance();
  // The scale is applied when the size is set, so a later change of scale does not alter the
  // stored size. Without a director the factor is 1.
  state().pointSize = pointSize * (director ? director->getContentScaleFactor() : 1.0f);
}

void drawPoint(const Vec2& point) { drawArrays(GL_POINTS, &point, 1, state().color, true); }

void drawPoints(const Vec2* points, unsigned int numberOfPoints) {
  if (!points) return;
  drawArrays(GL_POINTS, points, static_cast<GLsizei>(numberOfPoints), state().color, true);
}

void drawLine(const Vec2& origin, const Vec2& destination) {
  Vec2 line[2] = {origin, destination};
  drawArrays(GL_LINES, line, 2, state().color, false);
}

void drawRect(Vec2 origin, Vec2 destination) {
  // Each side is a GL draw of its own, going round from origin and back to it.
  drawLine(origin, Vec2(destination.x, origin.y));
  drawLine(Vec2(destination.x, origin.y), destination);
  drawLine(destination, Vec2(origin.x, destination.y));
  drawLine(Vec2(origin.x, destination.y), origin);
}

void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
  // The corners go round the edge; in a crossed order the fan would leave part of the rectangle
  // uncovered.
  Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawSolidPoly(corners, 4, color);
}

void drawPoly(const Vec2* vertices, unsigned int numOfVertices, bool closePolygon) {
  if (!vertices) return;
  // A loop adds the closing edge itself, so callers need not repeat the first vertex.
  drawArrays(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, vertices, static_cast<GLsizei>(numOfVertices),
             state().color, false);
}

void drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, Color4F color) {
  if (!poli) return;
  // All triangles of a fan share the first vertex, so the fill matches the outline for convex
  // polygons, while a concave one can be filled beyond its edges.
  drawArrays(GL_TRIANGLE_FAN, poli, static_cast<GLsizei>(numberOfPoints), color, false);
}

namespace {

// segments + 2 points: the circle, then the centre.
std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                               float scaleY) {
  std::vector<Vec2> points;
  if (segments == 0) return points;
  points.resize(static_cast<size_t>(segments) + 2);
  const float coef = 6.2831855f / segments;
  // Runs to segments inclusive: the last rim point lies a full turn after the first and closes the
  // outline. With 4 segments, points 0 to 4 are the rim and point 5 is the centre.
  for (unsigned int i = 0; i <= segments; ++i) {
    float rads = i * coef + angle;
    points[i] = Vec2(radius * std::cos(rads) * scaleX + center.x, radius * std::sin(rads) * scaleY + center.y);
  }
  points[segments + 1] = center;
  return points;
}

}  // namespace

void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                float scaleX, float scaleY) {
  std::vector<Vec2> points = circlePoints(center, radius, angle, segments, scaleX, scaleY);
  if (points.empty()) return;
  // With 4 segments, 5 vertices stop at the closed rim, and 6 go on to the centre.
  GLsizei count = static_cast<GLsizei>(segments) + (drawLineToCenter ? 2 : 1);
  drawArrays(GL_LINE_STRIP, points.data(), count, state().color, false);
}

void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter) {
  drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f);
}

void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                     float scaleY) {
  std::vector<Vec2> points = circlePoints(center, radius, angle, segments, scaleX, scaleY);
  if (points.empty()) return;
  // The centre is left out: the fan spreads from the first rim point, which is enough to fill a
  // convex shape.
  drawArrays(GL_TRIANGLE_FAN, points.data(), static_cast<GLsizei>(segments) + 1, state().color, false);
}

void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments) {
  drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f);
}

void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments) {
  if (segments == 0) return;
  std::vector<Vec2> points(static_cast<size_t>(segments) + 1);
  float t = 0;
  for (unsigned int i = 0; i < segments; ++i) {
    float u = 1 - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    points[i] = Vec2(u * u * origin.x + 2 * u * t * control.x + t * t * destination.x,
                     u * u * origin.y + 2 * u * t * control.y + t * t * destination.y);
    t += 1.0f / segments;
  }
  // Adding up t gathers rounding errors, so the end point is stored exactly instead of being
  // computed at t = 1.
  points[segments] = destination;
  drawArrays(GL_LINE_STRIP, points.data(), static_cast<GLsizei>(segments) + 1, state().color, false);
}

void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                     unsigned int segments) {
  if (segments == 0) return;
  std::vector<Vec2> points(static_cast<size_t>(segments) + 1);
  float t = 0;
  for (unsigned int i = 0; i < segments; ++i) {
    float u = 1 - t;
    // Cubic weights, again adding up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    points[i] = Vec2(a * origin.x + b * control1.x + c * control2.x + d * destination.x,
                     a * origin.y + b * control1.y + c * control2.y + d * destination.y);
    t += 1.0f / segments;
  }
  points[segments] = destination;
  drawArrays(GL_LINE_STRIP, points.data(), static_cast<GLsizei>(segments) + 1, state().color, false);
}

void drawCardinalSpline(PointArray* config, float tension, unsigned int segments) {
  if (!config || config->count() == 0 || segments == 0) return;
  std::vector<Vec2> points(static_cast<size_t>(segments) + 1);
  ssize_t count = config->count();
  // Each control point gets an equal share of the 0..1 range. With 4 points and 8 segments, deltaT
  // is 0.25, and i = 3 gives dt = 0.375, so p = 1 and lt = 0.5.
  float deltaT = 1.0f / count;
  for (unsigned int i = 0; i <= segments; ++i) {
    float dt = static_cast<float>(i) / segments;
    ssize_t p;
    float lt;
    // At the last sample the general formula would give p = count, so it is pinned to the end of
    // the last span instead.
    if (dt == 1) {
      p = count - 1;
      lt = 1;
    } else {
      p = static_cast<ssize_t>(dt / deltaT);
      lt = (dt - deltaT * p) / deltaT;
    }
    // The indexes run from -1 (p - 1 at the start) to count + 1 (p + 2 at the end), so this relies
    // on getControlPointAtIndex() accepting values outside the array.
    points[i] = cardinalSplineAt(config->getControlPointAtIndex(p - 1), config->getControlPointAtIndex(p),
                                 config->getControlPointAtIndex(p + 1), config->getControlPointAtIndex(p + 2),
                                 tension, lt);
  }
  drawArrays(GL_LINE_STRIP, points.data(), static_cast<GLsizei>(segments) + 1, state().color, false);
}

void drawCatmullRom(PointArray* points, unsigned int segments) { drawCardinalSpline(points, 0.5f, segments); }

}  // namespace gx::DrawPrimitives
