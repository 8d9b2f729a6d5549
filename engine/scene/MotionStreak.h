#pragma once
// A fading ribbon behind a moving point. Each frame the streak records its
// position as a path point when it has moved far enough, ages the points, drops
// the dead ones, and draws the path as a textured triangle strip of a fixed
// width. Setting the position feeds the path; the node itself stays put.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Vec2.h"
#include "renderer/CustomCommand.h"
#include "renderer/TextureProtocol.h"
#include "scene/Node.h"

namespace gx {

class Texture2D;

// Turns a polyline into the two edges of a strip `stroke` wide: vertices
// 2i and 2i + 1 lie on either side of point i. Only points offset .. offset +
// count - 1 are computed (their neighbours are read).
void vertexLineToPolygon(const Vec2* points, Vec2* vertices, unsigned offset, unsigned count, float stroke);
// Where line C-D crosses line A-B, as a share t of A-B; false for degenerate or
// parallel lines.
bool vertexLineIntersect(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, float* t);

class MotionStreak : public Node, public TextureProtocol {
 public:
  // Scripts make bare ones with "new" and initialise them later.
  MotionStreak() = default;
  static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, const std::string& path);
  static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

  bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, const std::string& path);
  // False (with a log line) for a fade that is not positive and finite, a point
  // count out of reach, or arrays that cannot be allocated.
  bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

  void tintWithColor(const Color3B& color);
  void reset();

  bool isFastMode() const { return fastMode_; }
  void setFastMode(bool fast) { fastMode_ = fast; }
  bool isStartingPositionInitialized() const { return startingPositionInitialized_; }
  void setStartingPositionInitialized(bool initialized) { startingPositionInitialized_ = initialized; }
  float getStroke() const { return stroke_; }
  void setStroke(float stroke) { stroke_ = stroke; }

  Texture2D* getTexture() const override { return texture_; }
  void setTexture(Texture2D* texture) override;
  void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
  const BlendFunc& getBlendFunc() const override { return blendFunc_; }

  using Node::setPosition;
  void setPosition(const Vec2& position) override;
  void setPosition(float x, float y) override;
  const Vec2& getPosition() const override { return streakPosition_; }
  void getPosition(float* x, float* y) const override;
  void setPositionX(float x) override;
  float getPositionX() const override { return streakPosition_.x; }
  void setPositionY(float y) override;
  float getPositionY() const override { return streakPosition_.y; }
  Vec3 getPosition3D() const override;

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void update(float delta) override;
  uint8_t getOpacity() const override { return 0; }
  void setOpacity(uint8_t) override {}
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  // The path and strip as stored, for tests and tools.
  unsigned getMaxPoints() const { return maxPoints_; }
  unsigned getPointCount() const { return nuPoints_; }
  float getMinSeg() const { return minSeg_; }
  float getFadeDelta() const { return fadeDelta_; }
  const Vec2* getPointVertexes() const { return pointVertexes_; }
  const float* getPointState() const { return pointState_; }
  const Vec2* getVertices() const { return vertices_; }
  const uint8_t* getColorPointer() const { return colorPointer_; }
  const float* getTexCoords() const { return texCoords_; }

  ~MotionStreak() override;

 protected:
  void freeArrays();
  void onDraw(const Mat4& transform, uint32_t flags);

  bool fastMode_ = false;
  bool startingPositionInitialized_ = false;
  Texture2D* texture_ = nullptr;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  Vec2 streakPosition_;
  float stroke_ = 0;
  float fadeDelta_ = 0;
  float minSeg_ = 0;
  unsigned maxPoints_ = 0;
  unsigned nuPoints_ = 0;
  unsigned previousNuPoints_ = 0;
  Vec2* pointVertexes_ = nullptr;
  float* pointState_ = nullptr;
  Vec2* vertices_ = nullptr;
  uint8_t* colorPointer_ = nullptr;
  float* texCoords_ = nullptr;
  CustomCommand customCommand_;
};

}  // namespace gx
