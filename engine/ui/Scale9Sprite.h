/*
 * Extends Sprite with four inset values, a rendering type and a bright state. The static creators
 * and the initialisers run in parallel: image file, sprite frame or frame name, with or without
 * cap insets. Size has no store of its own, as the preferred size is the content size of the base
 * class under a second name. Whether slicing is on is likewise read from the rendering type and
 * not from a separate flag.
 */
#pragma once
// A sprite that stretches its image by nine slices: corners keep their size,
// edges stretch one way, the centre both. Turns cap insets given in untrimmed
// image points into the sprite's centre rectangle, reads nine-patch insets of
// textures and has a grey state.
#include <cstdint>
#include <string>

#include "scene/Sprite.h"

namespace gx {

// A forward declaration is enough here, because the class is used only through pointers in this
// header.
class SpriteBatchNode;

namespace ui {

class Scale9Sprite : public Sprite {
 public:
  enum class State : int32_t { NORMAL = 0, GRAY = 1 };
  // SLICE is the value that isScale9Enabled tests for; SIMPLE makes it return false.
  enum class RenderingType : int32_t { SIMPLE = 0, SLICE = 1 };

  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
  // The rectangle after the file name is the image region, not the insets. Compare the overload
  // that takes its rectangle first: swapping the two arguments still compiles but changes what the
  // rectangle means.
  static Scale9Sprite* create(const std::string& file, const Rect& rect);
  // Insets come first here to tell this overload apart from the one taking a file and a region,
  // since both take one string and one Rect.
  static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name);

  ~Scale9Sprite() override;

  // ---- initialisers ----
  bool init() override;
  bool initWithFile(const std::string& file) override;
  bool initWithFile(const std::string& file, const Rect& rect) override;
  bool initWithSpriteFrameName(const std::string& name) override;
  using Sprite::initWithSpriteFrame;
  virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
  // Same argument order as the matching create: a leading Rect holds cap insets, a trailing one
  // the region.
  virtual bool initWithFile(const Rect& capInsets, const std::string& file);
  virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);
  virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);
  virtual bool init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
  virtual bool init(Sprite* sprite, const Rect& rect, const Rect& capInsets);
  virtual bool init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
                    const Rect& capInsets);
  virtual bool initFromBatchNode(SpriteBatchNode* batchNode, const Rect& rect, bool rotated, const Rect& capInsets);
  virtual bool initFromBatchNode(SpriteBatchNode* batchNode, const Rect& rect, const Rect& capInsets);
  virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
  virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                const Size& originalSize, const Rect& capInsets);
  using Sprite::setSpriteFrame;
  // Adds an overload beside the inherited one. Without the using line above, this declaration
  // would hide the setSpriteFrame that takes no insets.
  virtual void setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);

  Scale9Sprite* resizableSpriteWithCapInsets(const Rect& capInsets) const;

  // ---- insets ----
  void setCapInsets(const Rect& capInsets);
  Rect getCapInsets() const;
  void setInsetLeft(float value);
  void setInsetTop(float value);
  void setInsetRight(float value);
  void setInsetBottom(float value);
  float getInsetLeft() const { return insetLeft_; }
  float getInsetTop() const { return insetTop_; }
  float getInsetRight() const { return insetRight_; }
  float getInsetBottom() const { return insetBottom_; }

  // Goes straight to setContentSize, so a later setContentSize replaces the preferred size as
  // well.
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  Size getOriginalSize() const { return originalContentSize_; }

  void setRenderingType(RenderingType type);
  RenderingType getRenderingType() const { return renderingType_; }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return renderingType_ == RenderingType::SLICE; }
  void setState(State state);
  State getState() const { return brightState_; }
  bool isNinePatch() const { return isPatch9_; }

  // The sprite draws itself and wraps no inner one, so the result is this same object and must not
  // be released separately.
  Sprite* getSprite() { return this; }
  // Back to an empty sprite: no texture and a zero size; insets and rendering type stay.
  void resetRender();
  void copyTo(Scale9Sprite* other) const;
  std::string getDescription() const override;

  Scale9Sprite();

 private:
  void applyNinePatch(Texture2D* texture, const Rect& capInsets);
  void refreshCapInsets();
  // Reads the render mode kept by the Sprite base, so the answer follows changes made there.
  bool inPolygonMode() const { return renderMode_ == RenderMode::POLYGON; }

  bool isPatch9_ = false;
  // All four insets start at 0, and the getters return these fields unchanged.
  float insetLeft_ = 0;
  float insetRight_ = 0;
  float insetTop_ = 0;
  float insetBottom_ = 0;
  State brightState_ = State::NORMAL;
  // Slicing is on by default; plain stretching has to be asked for.
  RenderingType renderingType_ = RenderingType::SLICE;
};

}  // namespace ui
}  // namespace gx
