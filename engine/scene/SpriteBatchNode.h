#pragma once
// Draws many sprites of one texture with a single draw call: every sprite below
// it (to any depth) keeps one quad in the node's texture atlas at its atlas
// index, and the node submits the whole atlas as one batch command. The
// descendant list is kept in atlas order.
#include <string>
#include <vector>

#include "renderer/BatchCommand.h"
#include "renderer/TextureProtocol.h"
#include "scene/Node.h"

namespace gx {

class Sprite;
class Texture2D;
class TextureAtlas;

class SpriteBatchNode : public Node, public TextureProtocol {
 public:
  static constexpr ssize_t DEFAULT_CAPACITY = 29;

  static SpriteBatchNode* createWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);
  static SpriteBatchNode* create(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);

  bool init() override;
  bool initWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);
  bool initWithFile(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);

  Texture2D* getTexture() const override;
  void setTexture(Texture2D* texture) override;
  void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
  const BlendFunc& getBlendFunc() const override { return blendFunc_; }

  TextureAtlas* getTextureAtlas() const { return textureAtlas_; }
  void setTextureAtlas(TextureAtlas* atlas);
  const std::vector<Sprite*>& getDescendants() const { return descendants_; }

  void appendChild(Sprite* sprite);
  void insertQuadFromSprite(Sprite* sprite, ssize_t index);
  SpriteBatchNode* addSpriteWithoutQuad(Sprite* child, int z, int tag);
  void removeSpriteFromAtlas(Sprite* sprite);
  void removeChildAtIndex(ssize_t index, bool doCleanup);
  void reorderBatch(bool reorder) { reorderChildDirty_ = reorder; }
  void increaseAtlasCapacity();
  void reserveCapacity(ssize_t newCapacity);

  ssize_t rebuildIndexInOrder(Node* parent, ssize_t index);
  ssize_t highestAtlasIndexInChild(Sprite* sprite);
  ssize_t lowestAtlasIndexInChild(Sprite* sprite);
  ssize_t atlasIndexForChild(Sprite* sprite, int z);

  std::string getDescription() const override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void addChild(Node* child, int zOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void reorderChild(Node* child, int zOrder) override;
  void sortAllChildren() override;

 // Public for scripts' "new": no atlas until an init succeeds.
  SpriteBatchNode() = default;
 ~SpriteBatchNode() override;

 protected:

  void updateBlendFunc();
  void updateAtlasIndex(Sprite* sprite, ssize_t* curIndex);
  void swap(ssize_t oldIndex, ssize_t newIndex);

  TextureAtlas* textureAtlas_ = nullptr;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  BatchCommand batchCommand_;
  std::vector<Sprite*> descendants_;
};

// A child that is not a sprite is refused with a log line; true when it was.
bool refuseNonSpriteInBatch(Node* child, const char* where);

}  // namespace gx
