#pragma once
// A fading ribbon behind a moving point in 3D. Setting the position moves the
// ribbon's head; the node itself stays at the origin. Each frame the streak
// drops faded points, appends the head when it moved far enough, and draws a
// strip of two vertices a point, widened along a fixed sweep axis.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/CustomCommand.h"
#include "renderer/TextureProtocol.h"
#include "scene/Node.h"

namespace gx {

class Texture2D;

class MotionStreak3D : public Node, public TextureProtocol {
 public:
  // Null when the fade is refused (see initWithFade).
  static MotionStreak3D* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& path);
  static MotionStreak3D* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

  // Scripts make bare ones with "new" and initialise them later.
  MotionStreak3D() = default;
  ~MotionStreak3D() override;

  bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, const std::string& path);
  // False (with a log line) for a fade that is not positive and finite, a point
  // count out of reach, or arrays that cannot be allocated.
  bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

  void tintWithColor(const Color3B& color);
  void reset() { _nuPoints = 0; }

  // ---- position: the head, not the node ----
  using Node::setPosition;
  void setPosition(const Vec2& position) override;
  void setPosition(float x, float y) override;
  const Vec2& getPosition() const override;
  void getPosition(float* x, float* y) const override;
  void setPositionX(float x) override;
  float getPositionX() const override { return _positionR.x; }
  void setPositionY(float y) override;
  float getPositionY() const override { return _positionR.y; }
  void setPosition3D(const Vec3& position) override;
  Vec3 getPosition3D() const override;
  void setRotation3D(const Vec3&) override {}
  void setRotationQuat(const Quaternion&) override {}

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void update(float delta) override;
  uint8_t getOpacity() const override { return 0; }
  void setOpacity(uint8_t) override {}
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  Texture2D* getTexture() const override { return _texture; }
  void setTexture(Texture2D* texture) override;
  void setBlendFunc(const BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const override { return _blendFunc; }

  float getStroke() const { return _stroke; }
  void setStroke(float stroke) { _stroke = stroke; }
  const Vec3& getSweepAxis() const { return _sweepAxis; }
  void setSweepAxis(const Vec3& axis) { _sweepAxis = axis; }
  bool isStartingPositionInitialized() const { return _startingPositionInitialized; }
  void setStartingPositionInitialized(bool initialized) { _startingPositionInitialized = initialized; }

  // The path and strip as stored, for tests and tools.
  unsigned getMaxPoints() const { return _maxPoints; }
  unsigned getPointCount() const { return _nuPoints; }
  float getMinSeg() const { return _minSeg; }
  float getFadeDelta() const { return _fadeDelta; }
  const Vec3* getVertices() const { return _vertices; }
  const uint8_t* getColorPointer() const { return _colorPointer; }
  const float* getTexCoords() const { return _texCoords; }

 protected:
  void freeArrays();
  void onDraw(const Mat4& transform, uint32_t flags);

  bool _startingPositionInitialized = false;
  Texture2D* _texture = nullptr;  // retained
  BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  Vec3 _positionR;
  mutable Vec2 _positionR2;
  Vec3 _sweepAxis{0.0f, 1.0f, 0.0f};
  float _stroke = 0.0f;
  float _fadeDelta = 0.0f;
  float _minSeg = 0.0f;
  unsigned _maxPoints = 0;
  unsigned _nuPoints = 0;
  unsigned _previousNuPoints = 0;
  Vec3* _pointVertexes = nullptr;
  float* _pointState = nullptr;
  Vec3* _vertices = nullptr;
  uint8_t* _colorPointer = nullptr;
  float* _texCoords = nullptr;
  CustomCommand _customCommand;
};

}  // namespace gx
