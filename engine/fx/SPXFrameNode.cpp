/*
 * Shows a frame through a pool of sprites, where slot i of tiles_ stands for element i of the
 * frame. setFrame decides whether anything has to change, rebuildTiles reuses, creates or hides
 * sprites, and placeTile flips and positions them through the owner. A slot may be null when its
 * element names no usable tile or its sprite could not be made, so code walking tiles_ has to
 * check. The effect settings are kept in the node as well as passed on, because sprites made later
 * need them too.
 */
#include "fx/SPXFrameNode.h"

#include <new>

#include "fx/SPXData.h"
#include "fx/SPXSprite.h"
#include "scene/EffectBase.h"
#include "scene/Sprite.h"

namespace gx {

namespace {

// The tile rectangle and image path an element names; false for an element
// outside the tables or naming a grid set, which has no rectangles.
bool spxFrameNodeTileOf(const SPX_Data& data, const SPX_Element* item, const SPX_TileElement*& element,
                        const SPX_Rect*& rect, std::string& path) {
  // Gives null for a null item or another kind of element. The outputs are usable only after a
  // true result, and rect points into the data's own tables, so it lasts no longer than they do.
  element = dynamic_cast<const SPX_TileElement*>(item);
  if (!element) return false;
  if (element->tileSetIndex < 0 || element->tileSetIndex >= static_cast<int>(data.tileSets.size())) return false;
  const SPX_TileSet& set = data.tileSets[static_cast<size_t>(element->tileSetIndex)];
  if (element->tileIndex < 0 || element->tileIndex >= static_cast<int>(set.rects.size())) return false;
  if (set.imageIndex < 0 || set.imageIndex >= static_cast<int>(data.images.size())) return false;
  rect = &set.rects[static_cast<size_t>(element->tileIndex)];
  path = data.getImagePath(data.images[static_cast<size_t>(set.imageIndex)]);
  return true;
}

}  // namespace

SPX_FrameNode* SPX_FrameNode::create(SPX_Sprite* owner) {
  auto* node = new (std::nothrow) SPX_FrameNode();
  if (node && node->init()) {
    node->owner_ = owner;
    // With both cascades on, the node's opacity and colour reach the tile sprites under it.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

SPX_FrameNode::~SPX_FrameNode() {
  removeAllChildrenWithCleanup(true);
  tiles_.clear();
}

void SPX_FrameNode::setOwner(SPX_Sprite* owner) {
  owner_ = owner;
  frame_ = nullptr;
}

void SPX_FrameNode::setFrame(const SPX_Frame* frame, SPX_Sprite* owner) {
  if (frame == nullptr) return;
  // The flag is read before it is cleared below. A null owner passes this test, but rebuildTiles
  // then finds no data and leaves the sprites as they were.
  if (frame == frame_ && owner && !owner->isFrameChanged()) return;
  if (owner) owner->setFrameChanged(false);
  owner_ = owner;
  frame_ = frame;
  tiles_.reserve(frame->elements.size());
  rebuildTiles();
}

void SPX_FrameNode::rebuildTiles() {
  SPX_Data* data = owner_ ? owner_->getSpxData() : nullptr;
  if (!data || !frame_) return;
  const size_t count = frame_->elements.size();
  // Surplus sprites are hidden and kept for a larger frame: with five slots and three elements,
  // slots 3 and 4 are hidden.
  for (size_t i = count; i < tiles_.size(); ++i) {
    if (tiles_[i]) tiles_[i]->setVisible(false);
  }
  for (size_t i = 0; i < count; ++i) {
    const SPX_TileElement* element = nullptr;
    const SPX_Rect* rect = nullptr;
    std::string path;
    Sprite* tile = i < tiles_.size() ? tiles_[i] : nullptr;
    // A reference outside the tables shows nothing: its sprite is hidden.
    if (!spxFrameNodeTileOf(*data, frame_->elements[i], element, rect, path)) {
      if (tile) tile->setVisible(false);
      // The null keeps later elements in line with their slots.
      if (i >= tiles_.size()) tiles_.push_back(nullptr);
      continue;
    }
    const Rect textureRect(rect->left, rect->top, rect->width(), rect->height());
    if (i < tiles_.size()) {
      if (!tile) {
        // An empty slot left by an earlier frame: fill it now.
        tile = Sprite::create(path, textureRect);
        // The slot stays null, so the next rebuild tries again.
        if (!tile) continue;
        tiles_[i] = tile;
        addChild(tile);
      } else {
        tile->setVisible(true);
        tile->setTexture(path);
        tile->setTextureRect(textureRect);
      }
    } else {
      tile = Sprite::create(path, textureRect);
      tiles_.push_back(tile);
      if (!tile) continue;
      addChild(tile);
    }
    // Set on reused and new sprites alike, since a new one has had none of the node's settings
    // yet.
    tile->setShaderWhiteEnabled(whiteEnabled_);
    tile->setShaderWhiteRate(whiteRate_);
    tile->setDiscolored(discolored_);
    tile->setColorMatrix(colourMatrixEnabled_ ? colourMatrix_ : nullptr);
    placeTile(tile, *element, *rect);
  }
}

void SPX_FrameNode::placeTile(Sprite* tile, const SPX_TileElement& element, const SPX_Rect& rect) const {
  tile->setAnchorPoint(Vec2(0.5f, 0.5f));
  tile->setFlippedX(owner_->isFlipX());
  tile->setFlippedY(owner_->isFlipY());
  // Works out the tile's centre, to match the anchor, and negates y because element positions grow
  // downwards. An element at (10, 20) with a 40 by 30 tile gives (30, -35) before the owner's
  // flip. owner_ must not be null; both callers have got their data through it.
  const double x = element.x + rect.width() * 0.5;
  const double y = -(element.y + rect.height() * 0.5);
  tile->setPosition(owner_->flipPoint(Vec2(static_cast<float>(x), static_cast<float>(y))));
}

// Appends after the slots already there, with a null for an element that cannot be shown. A later
// rebuild counts from slot 0 and so reuses or hides these sprites like the others.
void SPX_FrameNode::addTilesOf(const SPX_Frame& frame) {
  SPX_Data* data = owner_ ? owner_->getSpxData() : nullptr;
  if (!data) return;
  for (const SPX_Element* item : frame.elements) {
    const SPX_TileElement* element = nullptr;
    const SPX_Rect* rect = nullptr;
    std::string path;
    Sprite* tile = nullptr;
    if (spxFrameNodeTileOf(*data, item, element, rect, path)) {
      tile = Sprite::create(path, Rect(rect->left, rect->top, rect->width(), rect->height()));
    }
    tiles_.push_back(tile);
    if (!tile) continue;
    placeTile(tile, *element, *rect);
    addChild(tile);
  }
}

void SPX_FrameNode::setShaderWhiteEnabled(bool enabled) {
  whiteEnabled_ = enabled;
  for (Sprite* tile : tiles_) {
    if (tile) tile->setShaderWhiteEnabled(enabled);
  }
}

void SPX_FrameNode::setShaderWhiteRate(float rate) {
  whiteRate_ = rate;
  for (Sprite* tile : tiles_) {
    if (tile) tile->setShaderWhiteRate(rate);
  }
}

void SPX_FrameNode::setHSB(float hue, float saturation, float brightness) {
  // Three exact zeros mean no colour change: the matrix is left as it was and the sprites are
  // given null in its place.
  colourMatrixEnabled_ = hue != 0 || saturation != 0 || brightness != 0;
  if (colourMatrixEnabled_) EffectBase::makeHSBMatrix(colourMatrix_, hue, saturation, brightness);
  for (Sprite* tile : tiles_) {
    if (tile) tile->setColorMatrix(colourMatrixEnabled_ ? colourMatrix_ : nullptr);
  }
}

}  // namespace gx
