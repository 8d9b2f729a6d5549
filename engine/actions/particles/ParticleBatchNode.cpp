// The particle batch node: the atlas runs of its child systems kept in child
// order, and one batch command for all of them.
#include "actions/particles/ParticleBatchNode.h"

#include <algorithm>
#include <new>

#include "actions/particles/ParticleSystem.h"
#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

// Shared by both create functions. A node whose initialisation fails is deleted at once, so the
// destructor has to cope with a node that never got an atlas. On success the caller gets an
// autoreleased node and must retain it to keep it.
template <class Make>
ParticleBatchNode* makeParticleBatchNode(Make&& initialise) {
  auto* node = new (std::nothrow) ParticleBatchNode();
  if (node && initialise(node)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

}  // namespace

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
  return makeParticleBatchNode([&](ParticleBatchNode* n) { return n->initWithTexture(texture, capacity); });
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile, int capacity) {
  return makeParticleBatchNode([&](ParticleBatchNode* n) { return n->initWithFile(imageFile, capacity); });
}

ParticleBatchNode::ParticleBatchNode() = default;

ParticleBatchNode::~ParticleBatchNode() {
  // Children outlive this node only when someone else holds them: they must not
  // keep writing into the atlas.
  for (Node* child : children_) static_cast<ParticleSystem*>(child)->setBatchNode(nullptr);
  if (textureAtlas_) textureAtlas_->release();
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
  if (!texture) {
    log("ParticleBatchNode: no texture");
    return false;
  }
  // The new atlas is finished before the old one is released, so a failed call leaves the node's
  // present atlas in place.
  auto* atlas = new (std::nothrow) TextureAtlas();
  if (!atlas || !atlas->initWithTexture(texture, capacity)) {
    log("ParticleBatchNode: cannot make an atlas of %d quads", capacity);
    if (atlas) atlas->release();
    return false;
  }
  if (textureAtlas_) textureAtlas_->release();
  textureAtlas_ = atlas;
  // Clamped before the cast, because a negative int would become a huge size_t. This only reserves
  // room in the child list; it sets no limit on children.
  children_.reserve(static_cast<size_t>(std::clamp(capacity, 0, static_cast<int>(TextureAtlas::kMaxCapacity))));
  blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, texture));
  return true;
}

bool ParticleBatchNode::initWithFile(const std::string& imageFile, int capacity) {
  Texture2D* texture = director_ && director_->getTextureCache() ? director_->getTextureCache()->addImage(imageFile)
                                                                 : nullptr;
  if (!texture) {
    log("ParticleBatchNode: cannot load \"%s\"", imageFile.c_str());
    return false;
  }
  return initWithTexture(texture, capacity);
}

// True means the child must not be added. The type is checked before anything particle-specific is
// read, and addParticleChild relies on that for its static_cast.
bool ParticleBatchNode::refusesParticleChild(Node* child) const {
  if (refusesChild(child, "ParticleBatchNode::addChild")) return true;
  auto* system = dynamic_cast<ParticleSystem*>(child);
  if (!system) {
    log("ParticleBatchNode::addChild: only particle systems can be batched");
    return true;
  }
  Texture2D* mine = getTexture();
  Texture2D* theirs = system->getTexture();
  // One command draws the whole atlas with one texture, so the texture names have to match; two
  // texture objects with the same name are accepted.
  if (!theirs || !mine || theirs->getName() != mine->getName()) {
    log("ParticleBatchNode::addChild: the system uses another texture than the batch node");
    return true;
  }
  // Added up in 64 bits, so a very large particle count cannot wrap round and slip under the
  // limit.
  const long long needed = static_cast<long long>(textureAtlas_->getTotalQuads()) + system->getTotalParticles();
  if (system->getTotalParticles() < 0 || needed > TextureAtlas::kMaxCapacity) {
    log("ParticleBatchNode::addChild: %lld quads would not fit the atlas (at most %zd)", needed,
        TextureAtlas::kMaxCapacity);
    return true;
  }
  return false;
}

void ParticleBatchNode::addChild(Node* child, int zOrder, int tag) {
  addParticleChild(child, zOrder, tag, std::string(), true);
}

void ParticleBatchNode::addChild(Node* child, int zOrder, const std::string& name) {
  addParticleChild(child, zOrder, -1, name, false);
}

// Both addChild overloads end here, and setTag says whether tag or name is applied. Room in the
// atlas is secured before the child list changes, so a failed growth leaves the node as it was.
void ParticleBatchNode::addParticleChild(Node* child, int zOrder, int tag, const std::string& name, bool setTag) {
  if (!textureAtlas_ || refusesParticleChild(child)) return;
  auto* system = static_cast<ParticleSystem*>(child);
  const int total = system->getTotalParticles();
  const ssize_t needed = textureAtlas_->getTotalQuads() + total;
  if (needed > textureAtlas_->getCapacity() && !increaseAtlasCapacityTo(static_cast<int>(needed))) return;

  // All children are drawn with the node's single blend function, which is taken from the first
  // one added.
  if (children_.empty()) setBlendFunc(system->getBlendFunc());
  const int pos = addChildByZ(system, zOrder, tag, name, setTag);
  // The new run starts where the previous sibling's ends: if that one starts at 100 and has 50
  // particles, the new index is 150. The first child starts at 0.
  int atlasIndex = 0;
  if (pos > 0) {
    auto* previous = static_cast<ParticleSystem*>(children_[static_cast<size_t>(pos - 1)]);
    atlasIndex = previous->getAtlasIndex() + previous->getTotalParticles();
  }
  insertChild(system, atlasIndex);
  system->setBatchNode(this);
}

// Does the list and parent bookkeeping itself, because the caller needs the position at which the
// child landed. The list holds one reference to each child, taken here.
int ParticleBatchNode::addChildByZ(ParticleSystem* child, int zOrder, int tag, const std::string& name,
                                   bool setTag) {
  if (children_.capacity() < 4) children_.reserve(4);
  const int pos = searchNewPositionInChildrenForZ(zOrder);
  children_.insert(children_.begin() + pos, child);
  child->retain();
  if (setTag)
    child->setTag(tag);
  else
    child->setName(name);
  child->_setLocalZOrder(zOrder);
  child->setParent(this);
  child->updateOrderOfArrival();
  // A child added to a running node has missed the node's own enter calls, so it receives them
  // now.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
  return pos;
}

// Finds the first child with a greater z, so equal ones keep their order of adding: with z values
// 0, 0, 5 a new 0 goes to position 2.
int ParticleBatchNode::searchNewPositionInChildrenForZ(int zOrder) const {
  const auto count = static_cast<int>(children_.size());
  for (int i = 0; i < count; ++i) {
    if (children_[static_cast<size_t>(i)]->getLocalZOrder() > zOrder) return i;
  }
  return count;
}

bool ParticleBatchNode::increaseAtlasCapacityTo(int quads) {
  if (!textureAtlas_->resizeCapacity(quads)) {
    log("ParticleBatchNode: cannot grow the atlas to %d quads", quads);
    return false;
  }
  return true;
}

// Opens a run of quads for a system already in the child list. The index may equal the used count,
// which appends; anything beyond would leave a gap.
void ParticleBatchNode::insertChild(ParticleSystem* system, int index) {
  if (!system || !textureAtlas_) return;
  const int total = system->getTotalParticles();
  const ssize_t used = textureAtlas_->getTotalQuads();
  if (index < 0 || index > used || total < 0) {
    log("ParticleBatchNode::insertChild: atlas index %d outside 0 .. %zd", index, used);
    return;
  }
  // addParticleChild has already grown the atlas by this point, so this covers a call made without
  // that step.
  if (used + total > textureAtlas_->getCapacity()) {
    if (!increaseAtlasCapacityTo(static_cast<int>(used + total))) return;
    textureAtlas_->fillWithEmptyQuadsFromIndex(textureAtlas_->getCapacity() - total, total);
  }
  system->setAtlasIndex(index);
  // Later runs move up before the count is raised. With 150 quads used, inserting 50 at 100 sends
  // the run at 100 to 150; an append has nothing to move.
  if (index < used) textureAtlas_->shiftQuadsForInsert(index, index + total);
  textureAtlas_->increaseTotalQuadsWith(total);
  updateAllAtlasIndexes();
}

// Keeps the rule that runs lie in child order without gaps: totals of 100, 50 and 30 give indexes
// 0, 100 and 150. Only the indexes change here, so callers must move the quads themselves.
void ParticleBatchNode::updateAllAtlasIndexes() {
  int index = 0;
  for (Node* child : children_) {
    auto* system = static_cast<ParticleSystem*>(child);
    system->setAtlasIndex(index);
    index += system->getTotalParticles();
  }
}

// The quads go first, while the system's atlas index is still valid. The base class call may drop
// the last reference, so the system is not touched after it.
void ParticleBatchNode::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  if (std::find(children_.begin(), children_.end(), child) == children_.end()) {
    log("ParticleBatchNode::removeChild: not a child of this batch node");
    return;
  }
  auto* system = static_cast<ParticleSystem*>(child);
  const int total = system->getTotalParticles();
  textureAtlas_->removeQuadsAtIndex(system->getAtlasIndex(), total);
  // The count has already shrunk, so this blanks the freed tail: removing 50 of 180 quads clears
  // 130 to 179.
  textureAtlas_->fillWithEmptyQuadsFromIndex(textureAtlas_->getTotalQuads(), total);
  // The system rebuilds its own quads from the atlas texture before it goes.
  system->setBatchNode(nullptr);
  Node::removeChild(child, cleanup);
  // Has to follow the removal from the list, or the departed system's particles would still be
  // counted into its siblings' indexes.
  updateAllAtlasIndexes();
}

void ParticleBatchNode::removeChildAtIndex(int index, bool cleanup) {
  if (index < 0 || index >= static_cast<int>(children_.size())) {
    log("ParticleBatchNode::removeChildAtIndex: index %d outside the %zu children", index, children_.size());
    return;
  }
  removeChild(children_[static_cast<size_t>(index)], cleanup);
}

// Systems are detached while the list still holds them, and the atlas is emptied last because they
// still read its texture while detaching. No run needs closing up one by one, since all of them
// go.
void ParticleBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
  for (Node* child : children_) static_cast<ParticleSystem*>(child)->setBatchNode(nullptr);
  Node::removeAllChildrenWithCleanup(cleanup);
  if (textureAtlas_) textureAtlas_->removeAllQuads();
}

void ParticleBatchNode::reorderChild(Node* child, int zOrder) {
  if (!child || zOrder == child->getLocalZOrder()) return;
  auto found = std::find(children_.begin(), children_.end(), child);
  if (found == children_.end()) {
    log("ParticleBatchNode::reorderChild: not a child of this batch node");
    return;
  }
  auto* system = static_cast<ParticleSystem*>(child);
  const int oldIndex = static_cast<int>(found - children_.begin());
  int newIndex = searchNewPositionInChildrenForZ(zOrder);
  // The search counted the child itself, and erasing it shifts later places down by one. With z
  // values 0, 1, 2, moving the first to 1 finds position 2, which becomes 1.
  if (oldIndex < newIndex) --newIndex;
  if (oldIndex != newIndex) {
    children_.erase(found);  // the list's reference moves with the entry
    children_.insert(children_.begin() + newIndex, child);
    // Saved before updateAllAtlasIndexes overwrites it, since the move below needs both the old
    // and the new start of the run.
    const int oldAtlasIndex = system->getAtlasIndex();
    updateAllAtlasIndexes();
    textureAtlas_->moveQuadsFromIndex(oldAtlasIndex, system->getTotalParticles(), system->getAtlasIndex());
    system->updateWithNoTime();
  }
  child->updateOrderOfArrival();
  child->setLocalZOrder(zOrder);
}

// Takes an index into the whole atlas, not one within a system. The quad stays in the used count,
// so no other index shifts; with its corners on one point it covers no area and draws nothing.
void ParticleBatchNode::disableParticle(int index) {
  if (!textureAtlas_ || index < 0 || index >= textureAtlas_->getTotalQuads()) {
    log("ParticleBatchNode::disableParticle: quad %d outside the atlas's used quads", index);
    return;
  }
  TexturedQuad& quad = textureAtlas_->getQuads()[index];
  quad.tl.vertices.x = quad.tl.vertices.y = 0;
  quad.bl.vertices.x = quad.bl.vertices.y = 0;
  quad.tr.vertices.x = quad.tr.vertices.y = 0;
  quad.br.vertices.x = quad.br.vertices.y = 0;
}

// Children are not visited, because their quads are drawn by this node's one command. Both early
// returns come before the matrix push, so push and pop stay paired.
void ParticleBatchNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  if (!isVisibleToVisitingCamera()) return;
  if (director_) {
    director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);
  }
  draw(renderer, modelViewTransform_, flags);
  if (director_) director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void ParticleBatchNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!renderer || !textureAtlas_ || textureAtlas_->getTotalQuads() == 0) return;
  // The command is a member because the renderer is handed its address and runs it after this
  // function has returned.
  batchCommand_.init(globalZOrder_, getGLProgram(), blendFunc_, textureAtlas_, transform, flags);
  renderer->addCommand(&batchCommand_);
}

// Takes a reference of its own and drops the one on the old atlas. Null is accepted: draw then
// queues nothing and addChild does nothing. The children's atlas indexes are not recomputed.
void ParticleBatchNode::setTextureAtlas(TextureAtlas* atlas) {
  if (atlas == textureAtlas_) return;
  if (atlas) atlas->retain();
  if (textureAtlas_) textureAtlas_->release();
  textureAtlas_ = atlas;
}

Texture2D* ParticleBatchNode::getTexture() const { return textureAtlas_ ? textureAtlas_->getTexture() : nullptr; }

void ParticleBatchNode::setTexture(Texture2D* texture) {
  if (textureAtlas_) textureAtlas_->setTexture(texture);
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, texture));
  // Only the premultiplied blend set at initialisation is replaced; another choice of blend
  // function survives a change of texture. There is no switch back when a premultiplied texture
  // follows.
  if (texture && !texture->hasPremultipliedAlpha() && blendFunc_.src == BlendFunc::ALPHA_PREMULTIPLIED.src &&
      blendFunc_.dst == BlendFunc::ALPHA_PREMULTIPLIED.dst) {
    blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  }
}

}  // namespace gx
