/*
 * Sets up a tile layer from parsed map data and lets single cells be read, changed or turned into
 * sprites. initWithTilesetInfo loads the texture, takes over the cell array and derives the matrix
 * between cells and node space; setupTiles completes this and must come after it. A filled cell is
 * held either in tiles_, for the quad grid, or in tileSprites_ once getTileAt has made a sprite of
 * it. Lookups and edits therefore consult both, and edits that change tiles_ mark the quads and
 * indices dirty.
 */
#include "actions/tilemaps/FastTMXLayer.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "actions/tilemaps/TMXNumbers.h"
#include "actions/tilemaps/TMXVertexZ.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Rect.h"
#include "base/StringUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Sprite.h"

namespace gx {
namespace experimental {

TMXLayer* TMXLayer::create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  auto* layer = new (std::nothrow) TMXLayer();
  if (layer && layer->initWithTilesetInfo(tilesetInfo, layerInfo, mapInfo)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

TMXLayer::TMXLayer() = default;

// Returns false before any member changes when an argument, the director or the texture is
// missing. Afterwards the order counts: scale, layer size, tile size and orientation must be set
// before the offset, the content size and the transform are computed from them.
bool TMXLayer::initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  if (!tilesetInfo || !layerInfo || !mapInfo || layerInfo->cellCount() < 0) return false;
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(tilesetInfo->imagePath_) : nullptr;
  if (!texture) return false;
  texture->retain();
  texture_ = texture;

  contentScaleFactor_ = director->getContentScaleFactor() > 0 ? director->getContentScaleFactor() : 1.0f;
  layerName_ = layerInfo->name_;
  layerSize_ = layerInfo->layerSize_;
  columns_ = layerInfo->columnCount();
  rows_ = layerInfo->rowCount();
  // The layer owns its cells and gives them back through std::free, so the array taken over must
  // come from the malloc family. The comparison avoids freeing an array that the layer info still
  // names and is about to hand over.
  if (tiles_ != layerInfo->tiles_) std::free(tiles_);
  tiles_ = layerInfo->takeTiles();
  properties_ = layerInfo->properties_;
  setOpacity(layerInfo->opacity_);
  setTileSet(tilesetInfo);
  mapTileSize_ = mapInfo->getTileSize();
  layerOrientation_ = mapInfo->getOrientation();

  const Vec2 offset = calculateLayerOffset(layerInfo->offset_);
  setPosition(offset.x / contentScaleFactor_, offset.y / contentScaleFactor_);
  setContentSize(Size(layerSize_.width * mapTileSize_.width / contentScaleFactor_,
                      layerSize_.height * mapTileSize_.height / contentScaleFactor_));
  updateTileToNodeTransform();
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor));
  automaticVertexZ_ = false;
  vertexZValue_ = 0;
  return true;
}

// The new tile set is retained before the old one is released, and setting the same one again
// changes no reference count.
void TMXLayer::setTileSet(TMXTilesetInfo* tileset) {
  if (tileset == tileSet_) return;
  if (tileset) tileset->retain();
  if (tileSet_) tileSet_->release();
  tileSet_ = tileset;
}

// Turns an offset in cells into pixels; the caller divides by the content scale. For 32 by 32
// orthogonal tiles, (2, 1) gives (64, -32), because rows run downwards while node y runs upwards.
// Orientations other than orthogonal and isometric get no offset.
Vec2 TMXLayer::calculateLayerOffset(const Vec2& pos) const {
  const float tw = mapTileSize_.width, th = mapTileSize_.height;
  switch (layerOrientation_) {
    case TMXOrientationOrtho:
      return Vec2(pos.x * tw, -pos.y * th);
    case TMXOrientationIso:
      return Vec2(tw / 2 * (pos.x - pos.y), th / 2 * (-pos.x - pos.y));
    default:
      return Vec2::ZERO;
  }
}

// Builds the matrix from (column, row) to the tile's node position in points. With 32 point
// orthogonal tiles and 10 rows, row 0 lies at y 288 and row 9 at 0. In a 10 by 10 isometric layer,
// cell (0, 0) is also at 288, and cell (9, 9) comes down to 0. The inverse is stored with it so
// that the two stay in step.
void TMXLayer::updateTileToNodeTransform() {
  const float tw = mapTileSize_.width / contentScaleFactor_;
  const float th = mapTileSize_.height / contentScaleFactor_;
  const float w = layerSize_.width, h = layerSize_.height;
  Mat4 t = Mat4::IDENTITY;
  // Column-major: x' = m[0] c + m[4] r + m[12], y' = m[1] c + m[5] r + m[13].
  switch (layerOrientation_) {
    case TMXOrientationOrtho:
      t.m[0] = tw;
      t.m[5] = -th;
      t.m[13] = th * (h - 1);
      break;
    case TMXOrientationIso:
      t.m[0] = tw / 2;
      t.m[4] = -tw / 2;
      t.m[12] = tw / 2 * (w - 1);
      t.m[1] = -th / 2;
      t.m[5] = -th / 2;
      t.m[13] = th * (h - 1);
      break;
    case TMXOrientationHex:
      t.m[0] = th * 0.8660254f;
      t.m[1] = -th / 2;
      t.m[5] = -th;
      t.m[13] = th * (h - 1);
      break;
    default:
      break;
  }
  tileToNodeTransform_ = t;
  nodeToTileTransform_ = t.getInversed();
}

Vec2 TMXLayer::getPositionAt(const Vec2& coordinate) const {
  Vec3 out;
  tileToNodeTransform_.transformVector(coordinate.x, coordinate.y, 0, 1, &out);
  return Vec2(out.x, out.y);
}

// Without automatic z, each cell shares vertexZValue_. Otherwise later rows get higher values:
// with 10 orthogonal rows, row 0 gives -10 and row 9 gives -1. In a 10 by 10 isometric layer the
// sum of column and row counts, from -20 at (0, 0) to -2 at (9, 9).
int TMXLayer::vertexZForPosition(int column, int row) const {
  if (!automaticVertexZ_) return vertexZValue_;
  const double w = layerSize_.width, h = layerSize_.height;
  if (layerOrientation_ == TMXOrientationOrtho) return tmx::clampToInt(-(h - row));
  if (layerOrientation_ == TMXOrientationIso)
    return tmx::clampToInt(-(tmx::clampToInt(w + h) - (static_cast<double>(column) + row)));
  return 0;
}

void TMXLayer::applyLayerProperties() {
  if (tmx::applyVertexZProperty(this, properties_, &vertexZValue_)) automaticVertexZ_ = true;
}

// Does nothing until initialisation has supplied a tile set and a texture. The properties are
// applied here because initWithTilesetInfo resets automaticVertexZ_ and vertexZValue_ at its end.
void TMXLayer::setupTiles() {
  if (!tileSet_ || !texture_) return;
  tileSet_->imageSize_ = texture_->getContentSizeInPixels();
  texture_->setAliasTexParameters();
  applyLayerProperties();
}

Value TMXLayer::getProperty(const std::string& propertyName) const {
  auto it = properties_.find(propertyName);
  return it != properties_.end() ? it->second : Value();
}

std::string TMXLayer::getDescription() const {
  return StringUtils::format("<FastTMXLayer | tag = %d, size = %d,%d>", tag_, tmx::clampToInt(mapTileSize_.width),
                             tmx::clampToInt(mapTileSize_.height));
}

Rect TMXLayer::tileRectInPoints(uint32_t gid) const {
  const Rect rect = tileSet_->getRectForGID(gid);
  return Rect(rect.origin.x / contentScaleFactor_, rect.origin.y / contentScaleFactor_,
              rect.size.width / contentScaleFactor_, rect.size.height / contentScaleFactor_);
}

int TMXLayer::cellIndexAt(const Vec2& coordinate, const char* operation) const {
  if (!tiles_) {
    log("FastTMXLayer: %s on layer '%s' without cells", operation, layerName_.c_str());
    return -1;
  }
  // Written as a negated test so that NaN coordinates fail it too. Fractions are cut off below:
  // with 10 columns, (3.7, 2.2) is cell 23.
  if (!(coordinate.x >= 0 && coordinate.y >= 0 && coordinate.x < columns_ && coordinate.y < rows_)) {
    log("FastTMXLayer: %s at (%g, %g) outside layer '%s'", operation, coordinate.x, coordinate.y,
        layerName_.c_str());
    return -1;
  }
  return static_cast<int>(coordinate.y) * columns_ + static_cast<int>(coordinate.x);
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& coordinate, uint32_t* flags) {
  if (flags) *flags = 0;
  const int index = cellIndexAt(coordinate, "getTileGIDAt");
  if (index < 0) return 0;
  uint32_t value = tiles_[index];
  // A zero in the grid may mean that a sprite has taken the cell over, so its remembered value,
  // flags included, is used before the cell counts as empty.
  if (value == 0) {
    auto it = tileSprites_.find(index);
    if (it != tileSprites_.end()) value = it->second.second;
  }
  if (flags) *flags = value & kTMXFlipedAll;
  return value & kTMXFlippedMask;
}

// Returns the cell's existing sprite or makes one and moves the cell from the grid to it. An empty
// or outside cell gives null, and if no sprite can be created the cell stays in the grid.
Sprite* TMXLayer::getTileAt(const Vec2& coordinate) {
  const uint32_t gid = getTileGIDAt(coordinate);
  if (gid == 0) return nullptr;
  const int index = static_cast<int>(coordinate.y) * columns_ + static_cast<int>(coordinate.x);
  auto it = tileSprites_.find(index);
  if (it != tileSprites_.end()) return it->second.first;
  Sprite* tile = Sprite::createWithTexture(texture_, tileRectInPoints(gid), false);
  if (!tile) return nullptr;
  const int column = static_cast<int>(coordinate.x), row = static_cast<int>(coordinate.y);
  tile->setAnchorPoint(Vec2::ZERO);
  tile->setPosition(getPositionAt(coordinate));
  tile->setPositionZ(static_cast<float>(vertexZForPosition(column, row)));
  tile->setOpacity(getOpacity());
  // The tag is the cell index, and removeChild uses it to find the entry in tileSprites_.
  tile->setTag(index);
  addChild(tile, index, index);
  // The cell's value has to be saved here before the grid entry is cleared, or its gid and flags
  // would be lost.
  tileSprites_[index] = std::make_pair(tile, tiles_[index]);
  // The sprite draws the cell from now on; the quad grid must not.
  tiles_[index] = 0;
  markDirty();
  return tile;
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& coordinate) { setTileGID(gid, coordinate, 0); }

void TMXLayer::setTileGID(uint32_t gid, const Vec2& coordinate, uint32_t flags) {
  if (cellIndexAt(coordinate, "setTileGID") < 0) return;
  uint32_t currentFlags = 0;
  const uint32_t currentGid = getTileGIDAt(coordinate, &currentFlags);
  // Both gid and flags must match to skip the work, so a change of flip alone still goes through.
  if (currentGid == gid && currentFlags == flags) return;
  if (gid == 0) {
    removeTileAt(coordinate);
    return;
  }
  const int index = static_cast<int>(coordinate.y) * columns_ + static_cast<int>(coordinate.x);
  const uint32_t value = gid | flags;
  auto it = tileSprites_.find(index);
  // A cell that already has a sprite is changed in place: the sprite gets the new texture
  // rectangle and the map the new value, while the grid keeps its zero and needs no rebuild.
  if (currentGid != 0 && it != tileSprites_.end()) {
    Sprite* sprite = it->second.first;
    const Rect rect = tileSet_->getRectForGID(gid);
    const float scale = Director::getInstance()->getContentScaleFactor();
    const float s = scale > 0 ? scale : 1.0f;
    sprite->setTextureRect(Rect(rect.origin.x / s, rect.origin.y / s, rect.size.width / s, rect.size.height / s),
                           false, Size(rect.size.width / s, rect.size.height / s));
    reorderChild(sprite, index);
    if (flags) setupTileSprite(sprite, coordinate, value);
    it->second.second = value;
    return;
  }
  if (tiles_[index] != value) {
    tiles_[index] = value;
    markDirty();
  }
}

void TMXLayer::removeTileAt(const Vec2& coordinate) {
  const int index = cellIndexAt(coordinate, "removeTileAt");
  if (index < 0 || getTileGIDAt(coordinate) == 0) return;
  // Only a cell still drawn by the grid dirties the quads. For one held by a sprite, removeChild
  // below drops both the node and its map entry.
  if (tiles_[index] != 0) {
    tiles_[index] = 0;
    markDirty();
  }
  auto it = tileSprites_.find(index);
  if (it != tileSprites_.end()) removeChild(it->second.first, true);
}

void TMXLayer::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  auto it = tileSprites_.find(child->getTag());
  // The pointer is compared as well, because another child may carry a tag that equals a cell
  // index; such a child must not erase the cell's entry.
  if (it != tileSprites_.end() && it->second.first == child) tileSprites_.erase(it);
  Node::removeChild(child, cleanup);
}

// Position, anchor, flips and rotation are reset first, so a reused sprite keeps nothing from its
// former flags.
void TMXLayer::setupTileSprite(Sprite* sprite, const Vec2& coordinate, uint32_t gid) {
  if (!sprite) return;
  const int column = static_cast<int>(coordinate.x), row = static_cast<int>(coordinate.y);
  const Vec2 pos = getPositionAt(coordinate);
  sprite->setPosition(pos);
  sprite->setPositionZ(static_cast<float>(vertexZForPosition(column, row)));
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setOpacity(getOpacity());
  sprite->setFlippedX(false);
  sprite->setFlippedY(false);
  sprite->setRotation(0.0f);
  if (gid & kTMXTileDiagonalFlag) {
    // A turned tile rotates about its centre, so the position moves there with half width and half
    // height swapped. A 32 by 16 tile gets its centre at pos + (8, 16) and, once turned, covers 16
    // by 32 with its lower left corner at pos.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size size = sprite->getContentSize();
    sprite->setPosition(pos.x + size.height / 2, pos.y + size.width / 2);
    const uint32_t flags = gid & (kTMXTileHorizontalFlag | kTMXTileVerticalFlag);
    if (flags == kTMXTileHorizontalFlag) {
      sprite->setRotation(90.0f);
    } else if (flags == kTMXTileVerticalFlag) {
      sprite->setRotation(270.0f);
    } else if (flags == (kTMXTileHorizontalFlag | kTMXTileVerticalFlag)) {
      sprite->setRotation(90.0f);
      sprite->setFlippedX(true);
    } else {
      // The diagonal flag alone swaps the tile's axes, which no rotation can do by itself; a turn
      // plus a mirror gives the same picture.
      sprite->setRotation(270.0f);
      sprite->setFlippedX(true);
    }
  } else {
    if (gid & kTMXTileHorizontalFlag) sprite->setFlippedX(true);
    if (gid & kTMXTileVerticalFlag) sprite->setFlippedY(true);
  }
}

}  // namespace experimental
}  // namespace gx
