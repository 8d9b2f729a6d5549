/*
 * Draws many sprites with a single command by keeping their quads in one shared TextureAtlas. An
 * added sprite first becomes a normal child, then appendChild puts it and its sprite descendants
 * at the end of the atlas; visit() later calls sortAllChildren(), which moves the quads into paint
 * order before draw() submits them. children_ holds the direct children, while descendants_ also
 * lists nested sprites in slot order. A sprite's atlas index, its place in descendants_ and its
 * quad belong together, so a change to one usually needs the other two. An atlas must exist before
 * sprites are added.
 */
#include "scene/SpriteBatchNode.h"

#include <algorithm>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"
#include "scene/Sprite.h"

namespace gx {

// Returns true only after logging a refusal. Null gives false, so callers have to test for it
// themselves; both addChild overloads do, and then cast to Sprite once this check has passed.
bool refuseNonSpriteInBatch(Node* child, const char* where) {
  if (!child || dynamic_cast<Sprite*>(child)) return false;
  log("%s: refused %s: only sprites can join a sprite batch", where, child->getDescription().c_str());
  return true;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, ssize_t capacity) {
  auto* node = new (std::nothrow) SpriteBatchNode();
  if (node && node->initWithTexture(texture, capacity)) {
    node->autorelease();
    return node;
  }
  // Deleting the node also releases an atlas that was allocated before the init failed, through
  // the destructor.
  delete node;
  return nullptr;
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, ssize_t capacity) {
  auto* node = new (std::nothrow) SpriteBatchNode();
  if (node && node->initWithFile(fileImage, capacity)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

SpriteBatchNode::~SpriteBatchNode() {
  if (textureAtlas_) textureAtlas_->release();
}

// Supplies an empty texture because initWithTexture refuses null. The capacity of 0 is turned into
// DEFAULT_CAPACITY there.
bool SpriteBatchNode::init() {
  auto* texture = new (std::nothrow) Texture2D();
  if (!texture) return false;
  texture->autorelease();
  return initWithTexture(texture, 0);
}

// A missing director, a missing cache and a null result from addImage all end as a null texture,
// for which initWithTexture returns false.
bool SpriteBatchNode::initWithFile(const std::string& fileImage, ssize_t capacity) {
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  return initWithTexture(cache ? cache->addImage(fileImage) : nullptr, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, ssize_t capacity) {
  // Tested before anything is changed, so a null texture leaves an existing atlas and blend mode
  // as they were.
  if (!texture) return false;
  blendFunc_ = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  if (textureAtlas_) textureAtlas_->release();
  textureAtlas_ = new (std::nothrow) TextureAtlas();
  if (!textureAtlas_) return false;
  if (capacity <= 0) capacity = DEFAULT_CAPACITY;
  if (!textureAtlas_->initWithTexture(texture, capacity)) return false;
  // Has to follow the atlas setup, since updateBlendFunc reads the texture back from the atlas.
  updateBlendFunc();
  children_.reserve(static_cast<size_t>(capacity));
  descendants_.reserve(static_cast<size_t>(capacity));
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, texture));
  return true;
}

Texture2D* SpriteBatchNode::getTexture() const { return textureAtlas_ ? textureAtlas_->getTexture() : nullptr; }

void SpriteBatchNode::setTexture(Texture2D* texture) {
  if (!textureAtlas_) return;
  // The atlas gets the texture first because updateBlendFunc below asks the atlas for it.
  textureAtlas_->setTexture(texture);
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, texture));
  updateBlendFunc();
}

// Premultiplied texels already contain their alpha, so the blend must not multiply by it again and
// opacity has to scale the colour as well; both settings therefore follow the same flag. No
// texture counts as not premultiplied. A blend mode chosen earlier by hand is overwritten.
void SpriteBatchNode::updateBlendFunc() {
  Texture2D* texture = getTexture();
  const bool premultiplied = texture && texture->hasPremultipliedAlpha();
  blendFunc_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  setOpacityModifyRGB(premultiplied);
}

// Swaps the pointer and the references only: blend mode, program and descendants_ stay as they
// are, so the quads of the new atlas must already fit the sprites' indexes. Null drops the atlas,
// and drawing and adding then return early.
void SpriteBatchNode::setTextureAtlas(TextureAtlas* atlas) {
  if (atlas == textureAtlas_) return;
  if (atlas) atlas->retain();
  if (textureAtlas_) textureAtlas_->release();
  textureAtlas_ = atlas;
}

std::string SpriteBatchNode::getDescription() const {
  return StringUtils::format("<SpriteBatchNode | tag = %d>", tag_);
}

// ---- membership ----

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
  if (!child || refuseNonSpriteInBatch(child, "SpriteBatchNode::addChild")) return;
  Node::addChild(child, zOrder, tag);
  // If Node::addChild did not adopt the child, its parent is not this node and it must not receive
  // a slot.
  if (child->getParent() == this) appendChild(static_cast<Sprite*>(child));
}

void SpriteBatchNode::addChild(Node* child, int zOrder, const std::string& name) {
  if (!child || refuseNonSpriteInBatch(child, "SpriteBatchNode::addChild")) return;
  Node::addChild(child, zOrder, name);
  if (child->getParent() == this) appendChild(static_cast<Sprite*>(child));
}

void SpriteBatchNode::increaseAtlasCapacity() {
  if (!textureAtlas_) return;
  // Grows by about a third: 29 gives (116 + 4) / 3 = 40. The + 4 keeps small sizes growing under
  // integer division: 0 becomes 1, 1 becomes 2 and 2 becomes 4, where a plain 4 / 3 would leave
  // all three unchanged.
  const ssize_t quantity = (textureAtlas_->getCapacity() * 4 + 4) / 3;
  textureAtlas_->resizeCapacity(quantity);
}

// Takes the wanted total, not an amount to add, and never shrinks: a valid value at or below the
// current capacity is ignored without a log.
void SpriteBatchNode::reserveCapacity(ssize_t newCapacity) {
  if (!textureAtlas_) return;
  if (newCapacity < 0 || newCapacity > TextureAtlas::kMaxCapacity) {
    log("SpriteBatchNode: capacity %zd is outside 0 to %zd quads; kept %zd", newCapacity, TextureAtlas::kMaxCapacity,
        textureAtlas_->getCapacity());
    return;
  }
  if (newCapacity <= textureAtlas_->getCapacity()) return;
  textureAtlas_->resizeCapacity(newCapacity);
}

// Adds the sprite and then, by recursion, its children, parent first whatever their z order. That
// order is provisional; reorderChildDirty_ makes the next sortAllChildren correct it.
void SpriteBatchNode::appendChild(Sprite* sprite) {
  if (!sprite) return;
  if (!textureAtlas_) {
    log("SpriteBatchNode: no atlas before initWithTexture or initWithFile; a sprite is not drawn");
    return;
  }
  reorderChildDirty_ = true;
  if (textureAtlas_->getTotalQuads() == textureAtlas_->getCapacity()) increaseAtlasCapacity();
  // Checked again because growing may not have made room. A sprite turned away here remains a
  // child, but neither it nor its descendants are given a slot by this call.
  if (textureAtlas_->getTotalQuads() >= textureAtlas_->getCapacity()) {
    log("SpriteBatchNode: the atlas is full at %zd quads; a sprite is not drawn", textureAtlas_->getCapacity());
    return;
  }
  sprite->setBatchNode(this);
  sprite->setDirty(true);
  descendants_.push_back(sprite);
  // The new sprite is last, so its index equals its position: with three already listed, the
  // fourth gets 3, and its quad goes into slot 3.
  const ssize_t index = static_cast<ssize_t>(descendants_.size()) - 1;
  sprite->setAtlasIndex(index);
  textureAtlas_->insertQuad(&sprite->getQuad(), index);
  for (Node* child : sprite->getChildren()) {
    if (!refuseNonSpriteInBatch(child, "SpriteBatchNode::appendChild")) appendChild(static_cast<Sprite*>(child));
  }
}

// Puts a quad at a chosen slot without making the sprite a child or listing it in descendants_.
void SpriteBatchNode::insertQuadFromSprite(Sprite* sprite, ssize_t index) {
  if (!sprite || !textureAtlas_) return;
  if (index < 0) {
    log("SpriteBatchNode: quad index %zd is negative", index);
    return;
  }
  // Repeats until the index fits and a slot is free. With capacity 29 and index 50 it grows to 40,
  // then to 54. The comparison with the old capacity ends the loop when growth stalls; otherwise
  // it would never finish.
  while (index >= textureAtlas_->getCapacity() || textureAtlas_->getCapacity() == textureAtlas_->getTotalQuads()) {
    const ssize_t before = textureAtlas_->getCapacity();
    increaseAtlasCapacity();
    if (textureAtlas_->getCapacity() <= before) {
      log("SpriteBatchNode: cannot grow the atlas past %zd quads for index %zd", before, index);
      return;
    }
  }
  sprite->setBatchNode(this);
  sprite->setAtlasIndex(index);
  textureAtlas_->insertQuad(&sprite->getQuad(), index);
  // Updated at once because draw() calls updateTransform() only on children_, and this sprite need
  // not be among them.
  sprite->setDirty(true);
  sprite->updateTransform();
}

SpriteBatchNode* SpriteBatchNode::addSpriteWithoutQuad(Sprite* child, int z, int tag) {
  if (!child) return this;
  // z serves as both atlas index and z order. The sprite is listed before the first one whose
  // index is at least z, so indexes 0, 2, 5 and a z of 3 put it before the 5. Calling
  // Node::addChild directly bypasses appendChild, so no quad is inserted.
  child->setAtlasIndex(z);
  auto it = std::find_if(descendants_.begin(), descendants_.end(),
                         [z](Sprite* s) { return s->getAtlasIndex() >= z; });
  descendants_.insert(it, child);
  Node::addChild(child, z, tag);
  reorderBatch(false);
  return this;
}

void SpriteBatchNode::removeSpriteFromAtlas(Sprite* sprite) {
  // Another batch node's sprite holds an index into that node's atlas.
  if (!sprite || (sprite->getBatchNode() && sprite->getBatchNode() != this)) return;
  // Read before setBatchNode(nullptr), so that the slot to free is known whatever that call does
  // to the index.
  const ssize_t index = sprite->getAtlasIndex();
  if (sprite->getBatchNode() == this && textureAtlas_ && index >= 0 && index < textureAtlas_->getTotalQuads())
    textureAtlas_->removeQuadAtIndex(index);
  sprite->setBatchNode(nullptr);
  auto it = std::find(descendants_.begin(), descendants_.end(), sprite);
  if (it != descendants_.end()) {
    // The entries behind the removed one close the gap, so their indexes drop by one: taking out
    // slot 1 of 0 to 3 turns 2 into 1 and 3 into 2.
    for (auto later = it + 1; later != descendants_.end(); ++later)
      (*later)->setAtlasIndex((*later)->getAtlasIndex() - 1);
    descendants_.erase(it);
  }
  // The children are handled after the shift, so each call reads an index that is already
  // adjusted: a child that was at 2 behind its parent at 1 is now removed from slot 1.
  for (Node* child : sprite->getChildren()) {
    if (auto* childSprite = dynamic_cast<Sprite*>(child)) removeSpriteFromAtlas(childSprite);
  }
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  // The slot is freed before Node::removeChild, which may drop the last reference to the sprite. A
  // child of some other node keeps its slot.
  if (child->getParent() == this)
    if (auto* sprite = dynamic_cast<Sprite*>(child)) removeSpriteFromAtlas(sprite);
  Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeChildAtIndex(ssize_t index, bool doCleanup) {
  if (index < 0 || index >= static_cast<ssize_t>(children_.size())) {
    log("SpriteBatchNode: child index %zd is outside 0 to %zu", index, children_.size());
    return;
  }
  // The index counts direct children, not atlas slots. Going through removeChild frees the quads
  // as well.
  removeChild(children_[static_cast<size_t>(index)], doCleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
  // Done before the base call, which can destroy sprites and leave descendants_ with dangling
  // pointers. It also detaches nested sprites that someone else still holds.
  for (Sprite* sprite : descendants_) sprite->setBatchNode(nullptr);
  Node::removeAllChildrenWithCleanup(cleanup);
  descendants_.clear();
  if (textureAtlas_) textureAtlas_->removeAllQuads();
}

// ---- ordering ----

void SpriteBatchNode::reorderChild(Node* child, int zOrder) {
  if (!child || child->getLocalZOrder() == zOrder) return;
  Node::reorderChild(child, zOrder);
}

void SpriteBatchNode::sortAllChildren() {
  if (!reorderChildDirty_) return;
  Node::sortAllChildren();
  if (!children_.empty()) {
    // Sorting comes before the index walk, because updateAtlasIndex relies on the order of each
    // child list.
    for (Node* child : children_) child->sortAllChildren();
    // One counter runs through all children, so each subtree starts at the slot after the previous
    // one.
    ssize_t index = 0;
    for (Node* child : children_) updateAtlasIndex(static_cast<Sprite*>(child), &index);
  }
  reorderChildDirty_ = false;
}

// Numbers a subtree in paint order: children with negative z, the sprite itself, then the rest.
// With *curIndex at 4 and children at z -1 and 2, the first child gets 4, the sprite 5 and the
// second child 6.
void SpriteBatchNode::updateAtlasIndex(Sprite* sprite, ssize_t* curIndex) {
  auto giveIndex = [this, sprite, curIndex] {
    const ssize_t old = sprite->getAtlasIndex();
    // A sprite already in the right slot is left alone. Otherwise the one occupying the target
    // moves to the old slot, and the counter advances in both cases.
    if (old != *curIndex) {
      swap(old, *curIndex);
      sprite->setAtlasIndex(*curIndex);
    }
    ++*curIndex;
  };
  const auto& children = sprite->getChildren();
  if (children.empty()) {
    giveIndex();
    return;
  }
  bool needNewIndex = true;
  // In a sorted list a first child at 0 or above means no child is negative, so the sprite
  // precedes them all.
  if (children.front()->getLocalZOrder() >= 0) {
    giveIndex();
    needNewIndex = false;
  }
  for (Node* child : children) {
    if (needNewIndex && child->getLocalZOrder() >= 0) {
      giveIndex();
      needNewIndex = false;
    }
    updateAtlasIndex(static_cast<Sprite*>(child), curIndex);
  }
  // Reached with the flag still set only if every child is negative; the sprite then goes on top
  // of them.
  if (needNewIndex) giveIndex();
}

void SpriteBatchNode::swap(ssize_t oldIndex, ssize_t newIndex) {
  const ssize_t count = static_cast<ssize_t>(descendants_.size());
  if (!textureAtlas_ || oldIndex < 0 || newIndex < 0 || oldIndex >= count || newIndex >= count) return;
  TexturedQuad* quads = textureAtlas_->getQuads();
  std::swap(quads[oldIndex], quads[newIndex]);
  // Must come before the entries are exchanged, while newIndex still names the displaced sprite.
  // For swap(5, 2) that sprite gets index 5; the index of the moving sprite is left to the caller.
  descendants_[static_cast<size_t>(newIndex)]->setAtlasIndex(oldIndex);
  std::swap(descendants_[static_cast<size_t>(oldIndex)], descendants_[static_cast<size_t>(newIndex)]);
}

// ---- index queries ----

ssize_t SpriteBatchNode::rebuildIndexInOrder(Node* parent, ssize_t index) {
  // Numbers in the same order as updateAtlasIndex and returns the next free number, but moves
  // neither quads nor descendants_ entries. The batch node itself takes no number.
  for (Node* child : parent->getChildren())
    if (child->getLocalZOrder() < 0) index = rebuildIndexInOrder(child, index);
  if (parent != this) {
    if (auto* sprite = dynamic_cast<Sprite*>(parent)) sprite->setAtlasIndex(index);
    ++index;
  }
  for (Node* child : parent->getChildren())
    if (child->getLocalZOrder() >= 0) index = rebuildIndexInOrder(child, index);
  return index;
}

// Scripts may ask about any sprite: a child that is no sprite ends the walk.
ssize_t SpriteBatchNode::highestAtlasIndexInChild(Sprite* sprite) {
  // Follows the last child at each level instead of comparing indexes, so the result depends on
  // the child lists being sorted. The sprite must not be null.
  const auto& children = sprite->getChildren();
  auto* last = children.empty() ? nullptr : dynamic_cast<Sprite*>(children.back());
  if (!last) return sprite->getAtlasIndex();
  return highestAtlasIndexInChild(last);
}

ssize_t SpriteBatchNode::lowestAtlasIndexInChild(Sprite* sprite) {
  const auto& children = sprite->getChildren();
  auto* first = children.empty() ? nullptr : dynamic_cast<Sprite*>(children.front());
  if (!first) return sprite->getAtlasIndex();
  return lowestAtlasIndexInChild(first);
}

ssize_t SpriteBatchNode::atlasIndexForChild(Sprite* sprite, int z) {
  Node* parent = sprite->getParent();
  if (!parent) return 0;
  const auto& siblings = parent->getChildren();
  const auto it = std::find(siblings.begin(), siblings.end(), sprite);
  const size_t i = static_cast<size_t>(it - siblings.begin());
  // A sprite outside any batch may sit beside or below nodes that are no sprites.
  Sprite* previous = i > 0 ? dynamic_cast<Sprite*>(siblings[i - 1]) : nullptr;
  if (parent == this) return i == 0 || !previous ? 0 : highestAtlasIndexInChild(previous) + 1;
  auto* parentSprite = dynamic_cast<Sprite*>(parent);
  if (!parentSprite) return 0;
  // With the parent at slot 4, a first child gets 4 if its z is negative, taking the place just
  // below the parent, and 5 otherwise.
  if (i == 0 || !previous) return z < 0 ? parentSprite->getAtlasIndex() : parentSprite->getAtlasIndex() + 1;
  // Siblings on the same side of zero follow one another: if the previous one's subtree ends at 6,
  // the answer is 7. When the sign changes, the sprite comes right after the parent.
  if ((previous->getLocalZOrder() < 0) == (z < 0)) return highestAtlasIndexInChild(previous) + 1;
  return parentSprite->getAtlasIndex() + 1;
}

// ---- drawing ----

void SpriteBatchNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  // Slot order is paint order, so it must be settled before draw(). The children are not visited
  // one by one; their quads go out with the atlas.
  sortAllChildren();
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  if (!isVisibleToVisitingCamera()) return;
  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);
  draw(renderer, modelViewTransform_, flags);
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void SpriteBatchNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!textureAtlas_ || textureAtlas_->getTotalQuads() == 0 || !renderer) return;
  // The quads are brought up to date before the command that refers to the atlas is handed over.
  for (Node* child : children_) child->updateTransform();
  // The command is a member because the renderer receives its address, which has to stay valid
  // after this method returns.
  batchCommand_.init(globalZOrder_, getGLProgram(), blendFunc_, textureAtlas_, transform, flags);
  renderer->addCommand(&batchCommand_);
}

}  // namespace gx
