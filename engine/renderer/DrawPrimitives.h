/*
 * Keeps one current colour and point size for the whole process, so set them before drawing; solid
 * rectangles and polygons take their colour as an argument instead. Each draw loads the shared
 * program when needed, so calling lazyInit() first is optional. Use it from the main thread only.
 */
#pragma once
// Immediate drawing of points, lines, polygons, circles and curves in one colour,
// straight to GL, for custom draw code and debug drawing.
#include "base/Color.h"
#include "base/Vec2.h"

namespace gx {

class PointArray;

namespace DrawPrimitives {

void lazyInit();
// Gives up the program reference; the next draw takes a new one.
void free();

void drawColor4F(float r, float g, float b, float a);
void drawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
// Times the director's content scale factor.
void setPointSize(float pointSize);

void drawPoint(const Vec2& point);
void drawPoints(const Vec2* points, unsigned int numberOfPoints);
void drawLine(const Vec2& origin, const Vec2& destination);
void drawRect(Vec2 origin, Vec2 destination);
void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
// closePolygon adds the edge from the last vertex back to the first.
void drawPoly(const Vec2* vertices, unsigned int numOfVertices, bool closePolygon);
void drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, Color4F color);
// angle is in radians and sets where the rim starts; 0 segments draws nothing.
void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                float scaleX, float scaleY);
void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter);
void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                     float scaleY);
void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments);
void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments);
void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                     unsigned int segments);
// Draws nothing for a null or empty config or for 0 segments.
void drawCardinalSpline(PointArray* config, float tension, unsigned int segments);
void drawCatmullRom(PointArray* points, unsigned int segments);

}  // namespace DrawPrimitives
}  // namespace gx
