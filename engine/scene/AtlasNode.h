#pragma once
// The base of nodes that draw many equal cells cut from one texture (the
// character-map label among them): a texture atlas of quads, the cell size and
// how many cells fit across and down, colour kept the way premultiplied
// textures need, and one quad command. Subclasses fill the quads in
// updateAtlasValues.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "renderer/QuadCommand.h"
#include "scene/EffectBase.h"
#include "scene/Node.h"

namespace gx {

class Texture2D;
class TextureAtlas;

class AtlasNode : public Node, public EffectBase {
 public:
  static AtlasNode* create(const std::string& tile, int itemWidth, int itemHeight, int itemsToRender);

  bool initWithTileFile(const std::string& tile, int itemWidth, int itemHeight, int itemsToRender);
  // False (with a log line) for a null texture or a cell size that is not positive.
  bool initWithTexture(Texture2D* texture, int itemWidth, int itemHeight, int itemsToRender);

  // Fills the atlas quads; nothing here.
  virtual void updateAtlasValues() {}
  Texture2D* getTexture() const override;
  void setTexture(Texture2D* texture) override;
  void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
  const BlendFunc& getBlendFunc() const override { return blendFunc_; }
  virtual void updateShader();
  void refreshEffectProgram() override { updateShader(); }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  const Color3B& getColor() const override;
  void setColor(const Color3B& color) override;
  void setOpacity(uint8_t opacity) override;
  void setOpacityModifyRGB(bool value) override;
  bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

  void setTextureAtlas(TextureAtlas* atlas);
  TextureAtlas* getTextureAtlas() const { return textureAtlas_; }
  int64_t getQuadsToDraw() const { return quadsToDraw_; }
  void setQuadsToDraw(int64_t count) { quadsToDraw_ = count; }
  void setIgnoreContentScaleFactor(bool ignore) { ignoreContentScaleFactor_ = ignore; }

  int getItemsPerRow() const { return itemsPerRow_; }
  int getItemsPerColumn() const { return itemsPerColumn_; }
  int getItemWidth() const { return itemWidth_; }
  int getItemHeight() const { return itemHeight_; }
  GLint getUniformColorLocation() const { return uniformColor_; }

  // Without an atlas until initialised; draws nothing until then.
  AtlasNode() = default;
  ~AtlasNode() override;

 protected:

  void calculateMaxItems();
  void updateBlendFunc();

  int itemsPerRow_ = 0;
  int itemsPerColumn_ = 0;
  int itemWidth_ = 0;
  int itemHeight_ = 0;
  Color3B colorUnmodified_{0, 0, 0};
  TextureAtlas* textureAtlas_ = nullptr;
  bool opacityModifyRGB_ = false;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  int64_t quadsToDraw_ = 0;
  GLint uniformColor_ = 0;
  bool ignoreContentScaleFactor_ = false;
  QuadCommand quadCommand_;
};

}  // namespace gx
