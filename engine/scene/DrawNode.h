#pragma once
// A node that collects vector geometry (triangles, GL lines and GL points) in its
// own vertex arrays and draws them every frame, one command per non-empty array.
#include <cstdint>

#include "base/Color.h"
#include "base/Vec2.h"
#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace gx {

class PointArray;

// 20 bytes: position, colour, and a texture coordinate that places the vertex on
// a unit circle (round dots and segment ends) or carries a point size in u.
struct PosColorTexVertex {
  Vec2 vertices;
  Color4B colors;
  float u = 0, v = 0;
};
static_assert(sizeof(PosColorTexVertex) == 20, "vertex records are tightly packed");

class DrawNode : public Node {
 public:
  static constexpr float kDefaultLineWidth = 2;

  static DrawNode* create(float defaultLineWidth = kDefaultLineWidth);
  explicit DrawNode(float lineWidth = kDefaultLineWidth);
  ~DrawNode() override;
  bool init() override;

  void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
  void drawPoints(const Vec2* positions, unsigned int count, const Color4F& color);
  void drawPoints(const Vec2* positions, unsigned int count, float pointSize, const Color4F& color);
  void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color);
  void drawPoly(const Vec2* points, unsigned int n, bool closePolygon, const Color4F& color);
  void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                  float scaleX, float scaleY, const Color4F& color);
  void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                  const Color4F& color);
  void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments,
                      const Color4F& color);
  void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                       unsigned int segments, const Color4F& color);
  void drawCardinalSpline(PointArray* config, float tension, unsigned int segments, const Color4F& color);
  void drawCatmullRom(PointArray* points, unsigned int segments, const Color4F& color);
  void drawDot(const Vec2& pos, float radius, const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
  void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidPoly(const Vec2* poli, unsigned int count, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                       float scaleY, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                       const Color4F& color);

  // Drops all geometry and restores the default line width; capacities stay.
  void clear();
  const BlendFunc& getBlendFunc() const { return blendFunc_; }
  void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
  void setLineWidth(float width) { lineWidth_ = width; }
  float getLineWidth() const { return lineWidth_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  virtual void onDraw(const Mat4& transform, uint32_t flags);
  virtual void onDrawGLLine(const Mat4& transform, uint32_t flags);
  virtual void onDrawGLPoint(const Mat4& transform, uint32_t flags);

 protected:
  // One client-side vertex array and the GL buffer it uploads to.
  struct VertexArray {
    uint32_t vao = 0;
    uint32_t vbo = 0;
    int32_t capacity = 0;
    int64_t bufferCapacity = 0;  // bytes the GL buffer holds
    int32_t count = 0;
    PosColorTexVertex* data = nullptr;
    bool dirty = false;
  };

  // Room for n more vertices (the capacity grows by max(capacity, n)); false, with
  // the array untouched, when it cannot grow.
  static bool ensureCapacity(VertexArray& array, int32_t n);
  // Uploads when dirty, binds the attributes and draws the array.
  void drawArray(VertexArray& array, unsigned int mode);
  void appendTriangle(const PosColorTexVertex& a, const PosColorTexVertex& b, const PosColorTexVertex& c);

  VertexArray triangles_;
  VertexArray points_;
  VertexArray lines_;
  BlendFunc blendFunc_;
  CustomCommand customCommand_;
  CustomCommand customCommandGLPoint_;
  CustomCommand customCommandGLLine_;
  float lineWidth_;
  float defaultLineWidth_;
};

}  // namespace gx
