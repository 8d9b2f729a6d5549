// Reading and editing the cells of a tile layer after set-up.
#include <algorithm>
#include <cmath>

#include "actions/tilemaps/TMXLayer.h"
#include "actions/tilemaps/TMXNumbers.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Log.h"
#include "renderer/TextureAtlas.h"
#include "scene/Sprite.h"

namespace gx {

// Fractions are cut off, so with 10 columns the coordinate (2.7, 1.2) gives 1 * 10 + 2 = 12. The
// range test is written as a negation so that a NaN coordinate fails it too, before the cast to
// int.
int TMXLayer::cellIndexAt(const Vec2& coordinate, const char* operation) const {
  if (!tiles_) {
    log("TMXLayer::%s: layer '%s' has released its cells", operation, layerName_.c_str());
    return -1;
  }
  const float x = coordinate.x, y = coordinate.y;
  if (!(x >= 0 && y >= 0 && x < static_cast<float>(columns_) && y < static_cast<float>(rows_))) {
    log("TMXLayer::%s: tile (%g, %g) is outside layer '%s'", operation, x, y, layerName_.c_str());
    return -1;
  }
  return static_cast<int>(y) * columns_ + static_cast<int>(x);
}

// Because keys and quads are stored in the same order, the position found is also the index of the
// quad in the atlas.
int TMXLayer::orderIndexOf(int key) const {
  auto it = std::lower_bound(tileOrderArray_.begin(), tileOrderArray_.end(), key);
  if (it == tileOrderArray_.end() || *it != key) return -1;
  return static_cast<int>(it - tileOrderArray_.begin());
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& coordinate, uint32_t* flags) {
  // Cleared up front so the caller reads 0 when the coordinate is rejected. For a valid cell
  // holding 0x80000005, the result is 5 and the flags are 0x80000000.
  if (flags) *flags = 0;
  const int index = cellIndexAt(coordinate, "getTileGIDAt");
  if (index < 0) return 0;
  const uint32_t cell = tiles_[index];
  if (flags) *flags = cell & kTMXFlipedAll;
  return cell & kTMXFlippedMask;
}

Sprite* TMXLayer::getTileAt(const Vec2& coordinate) {
  const int index = cellIndexAt(coordinate, "getTileAt");
  if (index < 0) return nullptr;
  const uint32_t gid = tiles_[index] & kTMXFlippedMask;
  if (gid == 0) return nullptr;
  const int key = tileOrderKey(coordinate);
  // The order key doubles as the child's tag, so asking again for the same cell returns the sprite
  // made the first time.
  if (auto* existing = dynamic_cast<Sprite*>(getChildByTag(key))) return existing;
  const int atlasIndex = orderIndexOf(key);
  if (atlasIndex < 0) return nullptr;  // a cell the set-up drew no quad for
  const Rect rect = tileRectInPoints(gid);
  Sprite* tile = Sprite::createWithTexture(getTexture(), rect, false);
  if (!tile) return nullptr;
  tile->setBatchNode(this);
  tile->setPosition(getPositionAt(coordinate));
  tile->setPositionZ(static_cast<float>(vertexZForPosition(coordinate)));
  tile->setAnchorPoint(Vec2::ZERO);
  tile->setOpacity(tileOpacity_);
  // The cell's quad is already in the atlas, so the sprite is tied to that index instead of adding
  // a second quad.
  addSpriteWithoutQuad(tile, atlasIndex, key);
  return tile;
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& coordinate) { setTileGID(gid, coordinate, 0); }

// Picks the edit by what the cell holds: gid 0 removes the tile, an empty cell gets a new quad, a
// cell with a child sprite is changed through that sprite, and otherwise the existing quad is
// rewritten. An unchanged gid and flags cost nothing.
void TMXLayer::setTileGID(uint32_t gid, const Vec2& coordinate, uint32_t flags) {
  const int index = cellIndexAt(coordinate, "setTileGID");
  if (index < 0) return;
  uint32_t currentFlags = 0;
  const uint32_t current = getTileGIDAt(coordinate, &currentFlags);
  if (current == gid && currentFlags == flags) return;
  if (gid == 0) {
    removeTileAt(coordinate);
    return;
  }
  const uint32_t value = gid | flags;
  if (current == 0) {
    insertTile(value, coordinate);
    return;
  }
  auto* sprite = dynamic_cast<Sprite*>(getChildByTag(tileOrderKey(coordinate)));
  if (!sprite) {
    updateTile(value, coordinate);
    return;
  }
  const Rect rect = tileRectInPoints(gid);
  sprite->setTextureRect(rect, false, rect.size);
  if (flags) setupTileSprite(sprite, coordinate, value);
  tiles_[index] = value;
}

Sprite* TMXLayer::insertTile(uint32_t gid, const Vec2& coordinate) {
  if (gid == 0 || (gid & kTMXFlippedMask) < tileSet_->firstGid_) return nullptr;
  const int index = cellIndexAt(coordinate, "insertTile");
  if (index < 0 || atlasIsFull()) return nullptr;
  const Rect rect = tileRectInPoints(gid);
  Sprite* tile = reuseTileSprite(rect);
  if (!tile) return nullptr;
  setupTileSprite(tile, coordinate, gid);
  const int key = tileOrderKey(coordinate);
  // The key's sorted place is also the place of the new quad. With keys 3, 8 and 12, inserting 10
  // gives index 2, and a child sprite that used quad 2 must then move to 3.
  const auto at = std::upper_bound(tileOrderArray_.begin(), tileOrderArray_.end(), key);
  const ssize_t atlasIndex = at - tileOrderArray_.begin();
  insertQuadFromSprite(tile, atlasIndex);
  tileOrderArray_.insert(at, key);
  for (Sprite* child : descendants_)
    if (child->getAtlasIndex() >= atlasIndex) child->setAtlasIndex(child->getAtlasIndex() + 1);
  // Stored last, so each early return above leaves the cell as it was.
  tiles_[index] = gid;
  return tile;
}

Sprite* TMXLayer::updateTile(uint32_t gid, const Vec2& coordinate) {
  const int index = cellIndexAt(coordinate, "updateTile");
  if (index < 0) return nullptr;
  const int atlasIndex = orderIndexOf(tileOrderKey(coordinate));
  if (atlasIndex < 0) return nullptr;  // the cell has no quad to rewrite
  if ((gid & kTMXFlippedMask) < tileSet_->firstGid_) return nullptr;
  const Rect rect = tileRectInPoints(gid);
  Sprite* tile = reuseTileSprite(rect);
  if (!tile) return nullptr;
  setupTileSprite(tile, coordinate, gid);
  // The shared sprite borrows the index of the cell's quad, and marking it dirty makes
  // updateTransform write over that quad. The cell keeps its key, so tileOrderArray_ stays
  // unchanged.
  tile->setAtlasIndex(atlasIndex);
  tile->setDirty(true);
  tile->updateTransform();
  tiles_[index] = gid;
  return tile;
}

void TMXLayer::removeTileAt(const Vec2& coordinate) {
  const int index = cellIndexAt(coordinate, "removeTileAt");
  if (index < 0) return;
  if ((tiles_[index] & kTMXFlippedMask) == 0) return;
  const int key = tileOrderKey(coordinate);
  const int atlasIndex = orderIndexOf(key);
  if (atlasIndex < 0) return;  // no quad was made for the cell (a gid below the tileset)
  tiles_[index] = 0;
  tileOrderArray_.erase(tileOrderArray_.begin() + atlasIndex);
  if (auto* sprite = dynamic_cast<Sprite*>(getChildByTag(key))) {
    // The base version is called by name because the override below would erase an order key again
    // and empty a second cell.
    SpriteBatchNode::removeChild(sprite, true);
    return;
  }
  textureAtlas_->removeQuadAtIndex(atlasIndex);
  // Quads behind the removed one move down by one. With keys 3, 8 and 12, removing 8 takes out
  // quad 1, and a child sprite for 12 goes from index 2 to 1.
  for (Sprite* child : descendants_)
    if (child->getAtlasIndex() >= atlasIndex) child->setAtlasIndex(child->getAtlasIndex() - 1);
}

// Does nothing with the child, which is why getTileAt attaches its sprites through
// addSpriteWithoutQuad.
void TMXLayer::addChild(Node*, int, int) {}

void TMXLayer::removeChild(Node* node, bool cleanup) {
  auto* sprite = dynamic_cast<Sprite*>(node);
  if (!sprite || sprite->getParent() != this) return;
  const ssize_t atlasIndex = sprite->getAtlasIndex();
  // The sprite's atlas index leads to its key, and the key to its cell. This has to happen before
  // the base class removes the sprite. After releaseMap there are no cells or keys left, so just
  // the sprite is removed.
  if (tiles_ && atlasIndex >= 0 && atlasIndex < static_cast<ssize_t>(tileOrderArray_.size())) {
    const int cell = cellForOrderKey(tileOrderArray_[static_cast<size_t>(atlasIndex)]);
    if (cell >= 0) tiles_[cell] = 0;
    tileOrderArray_.erase(tileOrderArray_.begin() + atlasIndex);
  }
  SpriteBatchNode::removeChild(sprite, cleanup);
}

}  // namespace gx
