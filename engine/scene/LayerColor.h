/*
 * Splits the work between a base that owns geometry, blending and the draw command, and a subclass
 * that only supplies other corner colours. The link is the virtual applyDisplayedColor, which
 * writes squareColors_ for onDraw to read. Both classes need one of their init methods to run
 * before they are drawn, because that sets the size, the colours and the GL program.
 */
#pragma once
// Layers that fill their rectangle: one colour, or a linear two-colour gradient
// along a direction. They draw at render time through a custom command.
#include <string>

#include "base/Color.h"
#include "base/Vec3.h"
#include "renderer/CustomCommand.h"
#include "renderer/TextureProtocol.h"
#include "scene/Layer.h"

namespace gx {

class LayerColor : public Layer, public BlendProtocol {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color, float width, float height);
  static LayerColor* create(const Color4B& color);

  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);
  virtual bool initWithColor(const Color4B& color);

  // Must stay overridden: the corners are updated here, and the changeWidth and changeHeight
  // helpers rely on it.
  void setContentSize(const Size& size) override;
  void changeWidthAndHeight(float w, float h);
  void changeWidth(float w);
  void changeHeight(float h);

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  std::string getDescription() const override;

  const BlendFunc& getBlendFunc() const override { return blendFunc_; }
  // Read when the command runs, so a change needs no recomputing.
  void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }

  LayerColor();

 protected:
  void applyDisplayedColor() override;
  void onDraw(const Mat4& transform, uint32_t flags);

  BlendFunc blendFunc_;
  Vec2 squareVertices_[4];
  Color4F squareColors_[4];  // corners in vertex order: (0, 0), (w, 0), (0, h), (w, h)
  // The renderer is given this member's address, so the layer must live until the queued command
  // has run.
  CustomCommand customCommand_;
  // Filled by draw and read by GL in onDraw, so it has to be a member and not a local of draw.
  Vec3 noMVPVertices_[4];
};

class LayerGradient : public LayerColor {
 public:
  static LayerGradient* create();
  static LayerGradient* create(const Color4B& start, const Color4B& end);
  static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

  bool init() override;
  virtual bool initWithColor(const Color4B& start, const Color4B& end);
  virtual bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);
  using LayerColor::initWithColor;

  // The start colour is the node's own colour, so setColor and setStartColor have the same effect.
  void setStartColor(const Color3B& color) { setColor(color); }
  const Color3B& getStartColor() const { return getColor(); }
  void setEndColor(const Color3B& color);
  const Color3B& getEndColor() const { return endColor_; }
  void setStartOpacity(uint8_t opacity);
  uint8_t getStartOpacity() const { return startOpacity_; }
  void setEndOpacity(uint8_t opacity);
  uint8_t getEndOpacity() const { return endOpacity_; }
  void setVector(const Vec2& vector);
  const Vec2& getVector() const { return alongVector_; }
  void setCompressedInterpolation(bool compressed);
  bool isCompressedInterpolation() const { return compressedInterpolation_; }

  std::string getDescription() const override;

  LayerGradient() = default;

 protected:
  void applyDisplayedColor() override;

  Color3B startColor_{0, 0, 0};  // kept for the bindings; the node colour is drawn
  Color3B endColor_{0, 0, 0};
  uint8_t startOpacity_ = 255;
  uint8_t endOpacity_ = 255;
  // Points from the start colour to the end colour; only its direction matters, since the length
  // is divided out.
  Vec2 alongVector_{0, -1};
  bool compressedInterpolation_ = true;
};

}  // namespace gx
