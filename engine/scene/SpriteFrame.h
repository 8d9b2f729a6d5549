#pragma once
// One picture inside a texture: its rectangle (possibly stored rotated), trim
// offset and untrimmed size, and optionally an anchor point, a nine-slice centre
// and a triangle mesh. Pixel and point forms are kept together (points = pixels
// over the director's content scale factor).
#include <string>

#include "base/LegacyValues.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/PolygonInfo.h"

namespace gx {

class Texture2D;

class SpriteFrame : public Ref, public Clonable {
 public:
  // Rectangle in points; the texture is loaded from the file on demand. A missing
  // file still gives a (empty) frame.
  static SpriteFrame* create(const std::string& filename, const Rect& rect);
  // All in pixels; null for a missing file.
  static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize);

  SpriteFrame();
  ~SpriteFrame() override;

  bool initWithTexture(Texture2D* texture, const Rect& rect);
  bool initWithTextureFilename(const std::string& filename, const Rect& rect);
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize);
  bool initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);

  SpriteFrame* clone() const override;

  // The texture; without one, the cache's texture for the file name (not stored).
  Texture2D* getTexture();
  void setTexture(Texture2D* texture);
  const std::string& getTextureFilename() const { return textureFilename_; }

  const Rect& getRect() const { return rect_; }
  void setRect(const Rect& rect);
  const Rect& getRectInPixels() const { return rectInPixels_; }
  void setRectInPixels(const Rect& rect);
  bool isRotated() const { return rotated_; }
  void setRotated(bool rotated) { rotated_ = rotated; }
  const Vec2& getOffset() const { return offset_; }
  void setOffset(const Vec2& offset);
  const Vec2& getOffsetInPixels() const { return offsetInPixels_; }
  void setOffsetInPixels(const Vec2& offset);
  const Size& getOriginalSize() const { return originalSize_; }
  void setOriginalSize(const Size& size) { originalSize_ = size; }
  const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }
  void setOriginalSizeInPixels(const Size& size) { originalSizeInPixels_ = size; }

  const Rect& getCenterRect() const { return centerRect_; }
  void setCenterRectInPixels(const Rect& rect);
  bool hasCenterRect() const;
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
  bool hasAnchorPoint() const;
  void setPolygonInfo(const PolygonInfo& polygon) { polygon_ = polygon; }
  const PolygonInfo& getPolygonInfo() const { return polygon_; }
  bool hasPolygonInfo() const { return polygon_.getVertCount() != 0; }

 private:
  Vec2 offset_;
  Vec2 anchorPoint_;
  Size originalSize_;
  Rect rectInPixels_;
  bool rotated_ = false;
  Rect rect_;
  Rect centerRect_;
  Vec2 offsetInPixels_;
  Size originalSizeInPixels_;
  Texture2D* texture_ = nullptr;
  std::string textureFilename_;
  PolygonInfo polygon_;
};

// The director's content scale factor (1 without a director).
float spriteContentScale();

}  // namespace gx
