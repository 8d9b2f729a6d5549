/*
 * Keeps the gradient's parameters together with what drawing needs: corner vertices, uniform
 * locations and a reusable render command. The parameters can change at any time without touching
 * GL, because draw only queues the command and onDraw sends the current values. A layer built with
 * the plain constructor has no uniform locations looked up until initWithColor runs.
 */
#pragma once
// A layer that draws a radial gradient from a centre outwards with its own program.
#include "base/Color.h"
#include "renderer/CustomCommand.h"
#include "scene/Layer.h"

namespace gx {

class LayerRadialGradient : public Layer {
 public:
  static LayerRadialGradient* create(const Color4B& startColor, const Color4B& endColor, float radius,
                                     const Vec2& center, float expand);
  static LayerRadialGradient* create();

  bool initWithColor(const Color4B& startColor, const Color4B& endColor, float radius, const Vec2& center,
                     float expand);

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  // Overridden so that the corner vertices follow each size change.
  void setContentSize(const Size& size) override;

  void setStartOpacity(uint8_t opacity);
  uint8_t getStartOpacity() const { return startColor_.a; }
  void setEndOpacity(uint8_t opacity);
  uint8_t getEndOpacity() const { return endColor_.a; }
  // A Color3B sets the opacity back to 255.
  void setStartColor(const Color3B& color) { setStartColor(Color4B(color, 255)); }
  void setStartColor(const Color4B& color);
  Color4B getStartColor() const { return startColor_; }
  Color3B getStartColor3B() const { return Color3B(startColor_.r, startColor_.g, startColor_.b); }
  void setEndColor(const Color3B& color) { setEndColor(Color4B(color, 255)); }
  void setEndColor(const Color4B& color);
  Color4B getEndColor() const { return endColor_; }
  Color3B getEndColor3B() const { return Color3B(endColor_.r, endColor_.g, endColor_.b); }
  void setRadius(float radius) { radius_ = radius; }
  float getRadius() const { return radius_; }
  void setCenter(const Vec2& center) { center_ = center; }
  Vec2 getCenter() const { return center_; }
  void setExpand(float expand) { expand_ = expand; }
  float getExpand() const { return expand_; }
  void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
  BlendFunc getBlendFunc() const { return blendFunc_; }

  // Scripts make these with "new"; init has not run.
  LayerRadialGradient() = default;

 protected:
  void onDraw(const Mat4& transform, uint32_t flags);

  Color4B startColor_{0, 0, 0, 255};
  // The same colour as startColor_ in floats, ready for the uniform; each setter writes both.
  Color4F startColorRend_{0, 0, 0, 1};
  Color4B endColor_{0, 0, 0, 255};
  Color4F endColorRend_{0, 0, 0, 1};
  // Corners in the layer's own space, handed to GL directly from this array.
  Vec2 vertices_[4];
  Vec2 center_;
  float radius_ = 0;
  float expand_ = 0;
  // A member rather than a local, because the renderer is given its address and runs it after draw
  // has returned.
  CustomCommand customCommand_;
  int startColorLocation_ = 0;
  int endColorLocation_ = 0;
  int centerLocation_ = 0;
  int radiusLocation_ = 0;
  int expandLocation_ = 0;
  // Matches colours whose red, green and blue have not been multiplied by alpha, which is how the
  // float copies are built.
  BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace gx
