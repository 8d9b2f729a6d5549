#pragma once
// Shows a share of a sprite: a pie slice swept clockwise from twelve o'clock
// around a midpoint (radial) or a rectangle grown from a midpoint (bar). The
// timer builds its own vertex list from the sprite's quad and draws it with
// one custom command; the sprite itself is never drawn.
#include <cstdint>

#include "base/Color.h"
#include "base/Vec2.h"
#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace gx {

class Sprite;

class ProgressTimer : public Node {
 public:
  enum class Type : int { RADIAL = 0, BAR = 1 };

  // One record as GL reads it: position, colour, texture coordinate (20 bytes).
  struct Vertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;
  };

  static ProgressTimer* create(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_; }
  void setType(Type type);
  Type getType() const { return type_; }
  void setReverseDirection(bool reverse);
  bool isReverseDirection() const { return reverseDirection_; }
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setMidpoint(const Vec2& point);
  const Vec2& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
  const Vec2& getBarChangeRate() const { return barChangeRate_; }

  // The vertex list as last built (null until an update).
  const Vertex* getVertexData() const { return vertexData_; }
  int getVertexCount() const { return vertexCount_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void setAnchorPoint(const Vec2& anchor) override;
  void setColor(const Color3B& color) override;
  const Color3B& getColor() const override;
  void setOpacity(uint8_t opacity) override;
  uint8_t getOpacity() const override;
  void applyDisplayedColor() override;

  ~ProgressTimer() override;

  // Public: scripts make these with "new".
  ProgressTimer() = default;

 protected:

  void updateProgress();
  void updateRadial();
  void updateBar();
  Vec2 vertexAt(const Vec2& alpha) const;
  Vec2 textureCoordAt(const Vec2& alpha) const;
  Vec2 cornerForIndex(int index) const;
  void writeVertex(int index, const Vec2& alpha);
  void freeVertexData();
  void onDraw(const Mat4& transform, uint32_t flags);

  Type type_ = Type::RADIAL;
  Vec2 midpoint_;
  Vec2 barChangeRate_;
  float percentage_ = 0;
  Sprite* sprite_ = nullptr;
  int vertexCount_ = 0;
  Vertex* vertexData_ = nullptr;
  CustomCommand customCommand_;
  bool reverseDirection_ = false;
};

}  // namespace gx
