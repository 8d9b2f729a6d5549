#pragma once
// Draws any number of particle systems that share one texture with one batch
// command: each child system writes its quads into its own contiguous run of
// the node's atlas, the runs in child order. Children are not visited.
#include <string>

#include "renderer/BatchCommand.h"
#include "renderer/TextureProtocol.h"
#include "scene/Node.h"

namespace gx {

class ParticleSystem;
class Texture2D;
class TextureAtlas;

class ParticleBatchNode : public Node, public TextureProtocol {
 public:
  static constexpr int kDefaultCapacity = 500;

  // Autoreleased; null without a texture (the file form: an image the cache cannot load).
  static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
  static ParticleBatchNode* create(const std::string& imageFile, int capacity = kDefaultCapacity);

  ParticleBatchNode();
  ~ParticleBatchNode() override;

  bool initWithTexture(Texture2D* texture, int capacity);
  bool initWithFile(const std::string& imageFile, int capacity);

  // Children must be particle systems with this node's texture whose quads fit
  // the atlas's 16-bit indices; others are refused with a log line.
  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void addChild(Node* child, int zOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void reorderChild(Node* child, int zOrder) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  // Makes room for `system`'s quads at atlas `index` and renumbers the children.
  void insertChild(ParticleSystem* system, int index);
  void removeChildAtIndex(int index, bool cleanup);
  // Hides atlas quad `index` (all four corners at the origin).
  void disableParticle(int index);

  TextureAtlas* getTextureAtlas() const { return textureAtlas_; }
  void setTextureAtlas(TextureAtlas* atlas);

  Texture2D* getTexture() const override;
  void setTexture(Texture2D* texture) override;
  void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
  const BlendFunc& getBlendFunc() const override { return blendFunc_; }

 private:
  // Checks and places a child; false (nothing changed) when refused.
  bool refusesParticleChild(Node* child) const;
  // Inserts the child into the list by z; returns its position.
  int addChildByZ(ParticleSystem* child, int zOrder, int tag, const std::string& name, bool setTag);
  void addParticleChild(Node* child, int zOrder, int tag, const std::string& name, bool setTag);
  // Grows the atlas to exactly `quads`; false when it cannot.
  bool increaseAtlasCapacityTo(int quads);
  int searchNewPositionInChildrenForZ(int zOrder) const;
  void updateAllAtlasIndexes();

  TextureAtlas* textureAtlas_ = nullptr;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  BatchCommand batchCommand_;
};

}  // namespace gx
