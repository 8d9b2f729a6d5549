/*
 * Holds one sprite's texture, rectangle, blend mode and vertices, together with the bookkeeping
 * that ties it to a batch node. A sprite outside a batch is rendered through draw(). Inside one,
 * SpriteBatchNode draws the whole atlas itself and calls updateTransform() on its direct children
 * instead. The batch node sets batchNode_, dirty_ and atlasIndex_ when a sprite joins, and clears
 * batchNode_ when it leaves. Most setters are virtual, so code working through a Sprite pointer
 * may reach a subclass's version.
 */
#pragma once
// The textured node: a rectangle of a texture (a whole image, part of an atlas
// or a sprite frame) drawn by itself as one quad, a nine-slice grid or a
// triangle mesh, or held as one quad in a sprite batch node's atlas. Carries the
// game's shader effects and waits for images that are still being downloaded.
#include <functional>
#include <string>

#include "base/Color.h"
#include "base/Mat4.h"
#include "renderer/TexturedVertex.h"
#include "renderer/TrianglesCommand.h"
#include "scene/EffectBase.h"
#include "scene/Node.h"
#include "scene/PolygonInfo.h"

namespace gx {

class EventListenerCustom;
class SpriteBatchNode;
class SpriteFrame;
class Texture2D;
class TextureAtlas;

class Sprite : public Node, public EffectBase {
 public:
  // The sprite's current mode is kept in renderMode_, which starts as QUAD. The numbers are
  // written out, so adding a mode between two others does not shift the existing values.
  enum class RenderMode : int32_t { QUAD = 0, POLYGON = 1, SLICE9 = 2, QUAD_BATCHNODE = 3 };
  // Negative, so it can't be mistaken for a slot: SpriteBatchNode's removeSpriteFromAtlas and swap
  // both reject an index below 0 before touching the quads.
  static constexpr ssize_t INDEX_NOT_INITIALIZED = -1;

  static Sprite* create();
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* create(const PolygonInfo& info);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);
  static Sprite* createWithSpriteFrameName(const std::string& spriteFrameName);

  // ---- batch ----
  virtual SpriteBatchNode* getBatchNode() const { return batchNode_; }
  // Called with the batch node on joining and with null on leaving. SpriteBatchNode writes the
  // atlas index after this call, never before it, so an index set here on joining would be
  // overwritten.
  virtual void setBatchNode(SpriteBatchNode* batchNode);

  // ---- texture and rectangle ----
  virtual void setTexture(const std::string& filename);
  void setTexture(Texture2D* texture) override;
  Texture2D* getTexture() const override { return texture_; }
  virtual void setTextureRect(const Rect& rect);
  virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  // Stores the rectangle and nothing more: quad_ keeps its old corners until the geometry is
  // rebuilt.
  virtual void setVertexRect(const Rect& rect) { rect_ = rect; }
  virtual void setCenterRectNormalized(const Rect& rect);
  virtual Rect getCenterRectNormalized() const;
  virtual void setCenterRect(const Rect& rect);
  virtual Rect getCenterRect() const;

  // ---- frames ----
  virtual void setSpriteFrame(const std::string& spriteFrameName);
  virtual void setSpriteFrame(SpriteFrame* newFrame);
  // A name without overloads for the pointer version of setSpriteFrame. It forwards to the virtual
  // method, so a subclass that overrides setSpriteFrame(SpriteFrame*) changes this one too.
  virtual void setSpriteFrameCompat(SpriteFrame* newFrame) { setSpriteFrame(newFrame); }
  virtual bool isFrameDisplayed(SpriteFrame* frame) const;
  virtual SpriteFrame* getSpriteFrame() const;
  virtual SpriteFrame* getSpriteFrameCompat() const { return getSpriteFrame(); }
  virtual SpriteFrame* spriteFrameCompat() const { return getSpriteFrame(); }
  // Logs and changes nothing for an unknown animation or an index outside its frames.
  virtual void setDisplayFrameWithAnimationName(const std::string& animationName, ssize_t frameIndex);

  virtual bool isDirty() const { return dirty_; }
  // Sets the flag of this sprite alone; parent and children are not touched. SpriteBatchNode
  // raises it when it puts the sprite's quad into the atlas.
  virtual void setDirty(bool dirty) { dirty_ = dirty; }
  // Has no influence on how a batched sprite is blended: one command covers the whole atlas and
  // carries the batch node's own blend mode.
  void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
  const BlendFunc& getBlendFunc() const override { return blendFunc_; }

  // ---- initialisers ----
  bool init() override;
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithPolygon(const PolygonInfo& info);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame);
  virtual bool initWithSpriteFrameName(const std::string& spriteFrameName);
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithFile(const std::string& filename, const Rect& rect);

  // ---- geometry helpers ----
  virtual void fillQuadTexCoords(const Rect& rect) { fillQuadTexCoords(rect, &quad_); }
  virtual void fillQuadTexCoords(const Rect& rect, TexturedQuad* outQuad) const;
  virtual void fillQuadVertices(const Rect& rect, TexturedQuad* outQuad);
  virtual void refreshBlendFunc();
  virtual void markReorderDirtyUpward();
  virtual void markDirtyDownward(bool value);
  virtual void applyFlipX();
  virtual void applyFlipY();
  // Chooses the program from the effect flags and the texture.
  virtual void updateShader();
  // Goes through the virtual updateShader(), so a subclass that replaces the program choice there
  // also changes what an effect refresh selects.
  void refreshEffectProgram() override { updateShader(); }

  // ---- Node overrides ----
  std::string getDescription() const override;
  void applyDisplayedColor() override;
  void setOpacityModifyRGB(bool modify) override;
  bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void updateTransform() override;
  using Node::addChild;
  // The using line above keeps Node's other addChild overloads callable on a Sprite; these two
  // declarations would otherwise hide them.
  void addChild(Node* child, int zOrder, int tag) override;
  void addChild(Node* child, int zOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void reorderChild(Node* child, int zOrder) override;
  void sortAllChildren() override;
  void setContentSize(const Size& size) override;
  void setVisible(bool visible) override;
  void setIgnoreAnchorPointForPosition(bool value) override;
  void setPosition(const Vec2& pos) override;
  void setPosition(float x, float y) override;
  void setPositionZ(float positionZ) override;
  void setRotation(float rotation) override;
  void setRotationSkewX(float rotationX) override;
  void setRotationSkewY(float rotationY) override;
  void setSkewX(float sx) override;
  void setSkewY(float sy) override;
  void setScaleX(float scaleX) override;
  void setScaleY(float scaleY) override;
  void setScale(float scale) override;
  void setScale(float scaleX, float scaleY) override;
  void setAnchorPoint(const Vec2& anchor) override;

  // ---- plain accessors ----
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedX(bool flippedX);
  void setFlippedY(bool flippedY);
  bool isStretchEnabled() const { return stretchEnabled_; }
  void setStretchEnabled(bool enabled);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rectRotated_; }
  const Vec2& getOffsetPosition() const { return offsetPosition_; }
  ssize_t getAtlasIndex() const { return atlasIndex_; }
  // Changes only the number; no quad moves. SpriteBatchNode::swap exchanges the quads and the
  // descendants_ entries to match, so setting an index without doing so makes the sprite point at
  // another sprite's slot.
  void setAtlasIndex(ssize_t index) { atlasIndex_ = index; }
  TextureAtlas* getTextureAtlas() const { return textureAtlas_; }
  // Keeps the bare pointer and takes no reference, so something else must hold the atlas for as
  // long as the sprite uses it.
  void setTextureAtlas(TextureAtlas* atlas) { textureAtlas_ = atlas; }
  int getResourceType() const { return fileType_; }
  const std::string& getResourceName() const { return fileName_; }
  void setPolygonInfo(const PolygonInfo& info);
  const PolygonInfo& getPolygonInfo() const { return polyInfo_; }
  const TexturedQuad& getQuad() const { return quad_; }
  RenderMode getRenderMode() const { return renderMode_; }
  const Vec2& getStretchFactor() const { return stretchFactor_; }
  const Mat4& getBatchTransform() const { return transformToBatch_; }
  // The geometry was rebuilt this many times (tests and statistics).
  unsigned getGeometryBuilds() const { return geometryBuilds_; }

  // ---- effects and late-arriving images ----
  void setShaderWhiteEnabled(bool enabled) { setEffectEnable(enabled, kWhite); }
  void setShaderWhiteRate(float rate) { setEffectWhiteRate(rate); }
  void setDiscolored(bool discolored) { setEffectEnable(discolored, kDiscolour); }
  bool isDiscolored() const { return isEffectEnabled(kDiscolour); }
  // Unlike white and discolour, which are flags asked for through isEffectEnabled(), inversion is
  // reported from this class's own invert_.
  void setInvert(bool invert);
  bool isInvert() const { return invert_; }
  // There is room for one handler: registering again replaces the previous one. The function is
  // copied with its captures and kept until it is unregistered, replaced or the sprite is
  // destroyed, so captured pointers must stay valid that long.
  void registerUpdateEndHandle(const std::function<void()>& handler) { updateEndHandler_ = handler; }
  void unRegisterUpdateEndHandle() { updateEndHandler_ = nullptr; }
  // Waits for "missing_resource_get" naming the file when the texture is the placeholder.
  void checkMissing(Texture2D* texture, const std::string& filename);
  // Derived from the listener pointer alone. Code that drops the listener must also null
  // missingListener_, or the sprite goes on reporting that it waits.
  bool isWaitingForResource() const { return missingListener_ != nullptr; }
  const Size& getMissingResourceSize() const { return missingSize_; }
  const TrianglesCommand& getTrianglesCommand() const { return trianglesCommand_; }

 // Public for scripts' "new": a sprite without a texture until an init.
  Sprite();
 ~Sprite() override;

 protected:

  void recomputeStretchFactor();
  void rebuildGeometry();
  void updatePoly();
  void setMarkDirty();
  void setupNineSliceBuffers();
  void freeNineSliceBuffers();
  // Takes the name by value, so the text stays intact during the call even if fileName_ or the
  // string it was copied from changes.
  void onMissingResource(std::string filename);
  void prepareGlowQuad();
  Size textureSizeForWholeImage(Texture2D* texture) const;

  TextureAtlas* textureAtlas_ = nullptr;
  // For a batched sprite, SpriteBatchNode's appendChild and swap give the atlas slot and the
  // position in descendants_ this same number.
  ssize_t atlasIndex_ = INDEX_NOT_INITIALIZED;
  SpriteBatchNode* batchNode_ = nullptr;
  bool dirty_ = false;
  bool recursiveDirty_ = false;
  bool shouldBeHidden_ = false;
  Mat4 transformToBatch_;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  Texture2D* texture_ = nullptr;
  SpriteFrame* spriteFrame_ = nullptr;
  TrianglesCommand trianglesCommand_;
  Rect rect_;
  bool rectRotated_ = false;
  // Starts at 0 and spans 1 on each axis, which leaves a border of 0 before the centre and 1 - 0 -
  // 1 = 0 after it, so by default the centre is the whole area.
  Rect centerRectNormalized_{0, 0, 1, 1};
  RenderMode renderMode_ = RenderMode::QUAD;
  Vec2 stretchFactor_{1, 1};
  Size originalContentSize_;
  Vec2 offsetPosition_;
  Vec2 unflippedOffsetPositionFromCenter_;
  // The braces give the vertices defined starting values in case the quad is read before any
  // geometry has been built.
  TexturedQuad quad_{};
  TexturedVertex* trianglesVertex_ = nullptr;
  unsigned short* trianglesIndex_ = nullptr;
  PolygonInfo polyInfo_;
  bool opacityModifyRGB_ = false;
  bool flippedX_ = false;
  bool flippedY_ = false;
  bool insideBounds_ = true;
  std::string fileName_;
  int fileType_ = 0;
  bool stretchEnabled_ = true;

  TexturedQuad glowQuad_{};
  PolygonInfo glowPolyInfo_;
  Size missingSize_;
  std::function<void()> updateEndHandler_;
  EventListenerCustom* missingListener_ = nullptr;
  bool invert_ = false;
  unsigned geometryBuilds_ = 0;
};

}  // namespace gx
