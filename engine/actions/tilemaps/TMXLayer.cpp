/*
 * Turns the cells of one map layer into quads of a texture atlas. Initialisation takes the cell
 * array over from the layer info and copies the map geometry; setupTiles then walks the cells and
 * appends a quad for each drawable one. tileOrderArray_ runs parallel to the atlas: entry n is the
 * key of the cell drawn by quad n, and its ascending order lets the editing methods find a quad by
 * binary search. One shared sprite shapes quads, while cells without flip flags take a shorter
 * path that reuses its colours and cached texture coordinates.
 */
#include "actions/tilemaps/TMXLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "actions/tilemaps/TMXNumbers.h"
#include "actions/tilemaps/TMXVertexZ.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"
#include "scene/Sprite.h"

namespace gx {

namespace {

// The cells that hold a tile: what the atlas and the order keys are sized by.
ssize_t tmxLayerFilledCells(const uint32_t* tiles, size_t cells) {
  ssize_t filled = 0;
  if (tiles)
    for (size_t i = 0; i < cells; ++i) filled += tiles[i] != 0;
  return filled;
}

}  // namespace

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

// The cells are released with std::free because the layer owns a malloc'd array; free accepts
// null, so a layer that failed early or has already run releaseMap needs no check.
TMXLayer::~TMXLayer() {
  if (tileSet_) tileSet_->release();
  if (reusedTile_) reusedTile_->release();
  std::free(tiles_);
  tiles_ = nullptr;
}

// Each failing return comes before takeTiles, so a layer that cannot be set up leaves the cells
// with the layer info. The geometry fields are filled before the offset and content size, which
// are computed from them.
bool TMXLayer::initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  if (!tilesetInfo || !layerInfo || !mapInfo) return false;
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(tilesetInfo->imagePath_) : nullptr;
  if (!texture) return false;

  const Size size = layerInfo->layerSize_;
  if (layerInfo->cellCount() < 0) return false;
  // A quad and an order key per cell that holds a tile, within what one atlas draws.
  const size_t cells = static_cast<size_t>(layerInfo->columnCount()) * static_cast<size_t>(layerInfo->rowCount());
  // Counted while the layer info still holds the cells. The count is capped at what one atlas can
  // draw, and the atlas is asked for at least one quad even when the layer is empty.
  const ssize_t filled = std::min(tmxLayerFilledCells(layerInfo->tiles_, cells), TextureAtlas::kMaxCapacity);
  if (!initWithTexture(texture, std::max<ssize_t>(filled, 1))) return false;

  layerName_ = layerInfo->name_;
  layerSize_ = size;
  columns_ = layerInfo->columnCount();
  rows_ = layerInfo->rowCount();
  // A second initialisation frees the earlier array, unless it is the very one about to be taken
  // over.
  if (tiles_ != layerInfo->tiles_) std::free(tiles_);
  tiles_ = layerInfo->takeTiles();
  tileOpacity_ = layerInfo->opacity_;
  properties_ = layerInfo->properties_;
  // Positions and sizes are divided by this factor, so a zero or negative value is replaced by 1.
  contentScaleFactor_ = director->getContentScaleFactor() > 0 ? director->getContentScaleFactor() : 1.0f;
  setTileSet(tilesetInfo);
  mapTileSize_ = mapInfo->getTileSize();
  layerOrientation_ = mapInfo->getOrientation();
  staggerAxis_ = mapInfo->getStaggerAxis();
  staggerIndex_ = mapInfo->getStaggerIndex();
  hexSideLength_ = mapInfo->getHexSideLength();

  const Vec2 offset = calculateLayerOffset(layerInfo->offset_);
  setPosition(offset.x / contentScaleFactor_, offset.y / contentScaleFactor_);
  tileOrderArray_.clear();
  tileOrderArray_.reserve(static_cast<size_t>(filled));

  const float tw = mapTileSize_.width, th = mapTileSize_.height;
  const float hs = static_cast<float>(hexSideLength_);
  Size pixels(size.width * tw, size.height * th);
  // Staggered rows or columns interlock, so the long side is not simply count times tile size.
  // With rows staggered, a tile height of 32 and a side length of 16, four rows take (32 + 16) * 2
  // = 96 pixels and five take 96 + 32 = 128. The other side gains half a tile for the shifted
  // lines.
  if (layerOrientation_ == TMXOrientationHex) {
    const int w = columns_, h = rows_;
    if (staggerAxis_ == TMXStaggerAxis_Y)
      pixels = Size((size.width + 0.5f) * tw, (th + hs) * (h / 2) + th * (h % 2));
    else
      pixels = Size((tw + hs) * (w / 2) + tw * (w % 2), (size.height + 0.5f) * th);
  }
  setContentSize(Size(pixels.width / contentScaleFactor_, pixels.height / contentScaleFactor_));
  automaticVertexZ_ = false;
  vertexZValue_ = 0;
  return true;
}

// Swaps the cell array only: existing quads and order keys stay as they are. Handing back the
// current array does nothing, which keeps it from being freed while still in use.
void TMXLayer::setTiles(uint32_t* tiles) {
  if (tiles == tiles_) return;
  std::free(tiles_);
  tiles_ = tiles;
}

void TMXLayer::setTileSet(TMXTilesetInfo* tileset) {
  if (tileset == tileSet_) return;
  // The new tileset is retained before the old one is released, so an object kept alive only
  // through the old one cannot vanish in between.
  if (tileset) tileset->retain();
  if (tileSet_) tileSet_->release();
  tileSet_ = tileset;
}

// The quads already in the atlas are not touched, so the layer keeps drawing. Shrinking the vector
// gives its memory back, which clear alone does not do.
void TMXLayer::releaseMap() {
  std::free(tiles_);
  tiles_ = nullptr;
  tileOrderArray_.clear();
  tileOrderArray_.shrink_to_fit();
}

Value TMXLayer::getProperty(const std::string& propertyName) const {
  auto it = properties_.find(propertyName);
  return it != properties_.end() ? it->second : Value();
}

std::string TMXLayer::getDescription() const {
  return StringUtils::format("<TMXLayer | tag = %d, size = %d,%d>", tag_, tmx::clampToInt(mapTileSize_.width),
                             tmx::clampToInt(mapTileSize_.height));
}

// Converts an offset counted in tiles to pixels; the caller divides by the content scale. Map rows
// grow downwards and scene y grows upwards, hence the negated y. On an isometric map with 64 by 32
// tiles, an offset of (1, 0) gives (32, -16).
Vec2 TMXLayer::calculateLayerOffset(const Vec2& pos) const {
  const float tw = mapTileSize_.width, th = mapTileSize_.height;
  const float hs = static_cast<float>(hexSideLength_);
  switch (layerOrientation_) {
    case TMXOrientationOrtho:
      return Vec2(pos.x * tw, -pos.y * th);
    case TMXOrientationIso:
      return Vec2(tw / 2 * (pos.x - pos.y), th / 2 * (-pos.x - pos.y));
    case TMXOrientationHex:
      if (staggerAxis_ == TMXStaggerAxis_Y) {
        const float shift = staggerIndex_ == TMXStaggerIndex_Even ? static_cast<float>(tmx::clampToInt(tw / 2)) : 0;
        return Vec2(shift + pos.x * tw, -pos.y * (th - (th - hs) / 2));
      }
      if (staggerAxis_ == TMXStaggerAxis_X) {
        const float shift = staggerIndex_ == TMXStaggerIndex_Odd ? static_cast<float>(tmx::clampToInt(th / 2)) : 0;
        return Vec2(pos.x * (tw - (tw - hs) / 2), shift - pos.y * th);
      }
      return Vec2::ZERO;
    case TMXOrientationStaggered: {
      // The absolute value matters because a negative odd number leaves -1 as remainder in C++.
      // With 64 by 32 tiles, an offset of (0, -3) still counts as odd and gives (32, 48).
      const float shift = (tmx::clampToInt(std::fabs(pos.y)) % 2) == 1 ? tw / 2 : 0;
      return Vec2(shift + pos.x * tw, -pos.y * th / 2);
    }
    default:
      return Vec2::ZERO;
  }
}

// Row 0 is the top of the map, so each case measures y from the last row: in an orthogonal layer
// of 10 rows with tiles 32 high, row 0 lies at 9 * 32 = 288 and row 9 at 0. The sums are in pixels
// and are scaled to points at the end.
Vec2 TMXLayer::getPositionAt(const Vec2& coordinate) {
  const float tw = mapTileSize_.width, th = mapTileSize_.height;
  const float hs = static_cast<float>(hexSideLength_);
  const float width = layerSize_.width, height = layerSize_.height;
  const float c = coordinate.x, r = coordinate.y;
  Vec2 pos;
  switch (layerOrientation_) {
    case TMXOrientationOrtho:
      pos = Vec2(c * tw, (height - r - 1) * th);
      break;
    case TMXOrientationIso:
      pos = Vec2(tw / 2 * (width + c - r - 1), th / 2 * (2 * height - c - r - 2));
      break;
    case TMXOrientationStaggered:
      pos = Vec2(c * tw + ((tmx::clampToInt(r) % 2) != 0 ? tw / 2 : 0), th * (height - r - 1) / 2);
      break;
    case TMXOrientationHex: {
      const Vec2 tileOffset = tileSet_ ? tileSet_->tileOffset_ : Vec2::ZERO;
      if (staggerAxis_ == TMXStaggerAxis_Y) {
        float shift = 0;
        if (tmx::clampToInt(r) % 2 != 0) shift = staggerIndex_ == TMXStaggerIndex_Odd ? tw / 2 : -tw / 2;
        // Neighbouring rows overlap by half of what the tile height exceeds the side length:
        // height 32 and side 16 give a step of 32 - 8 = 24.
        pos = Vec2(c * tw + shift, (height - r - 1) * (th - (th - hs) / 2));
      } else {
        float shift = 0;
        if (tmx::clampToInt(c) % 2 != 0) shift = staggerIndex_ == TMXStaggerIndex_Odd ? -th / 2 : th / 2;
        pos = Vec2(c * (tw - (tw - hs) / 2), th * (height - r - 1) + shift);
      }
      pos.x += tileOffset.x;
      pos.y -= tileOffset.y;
      break;
    }
    default:
      break;
  }
  return Vec2(pos.x / contentScaleFactor_, pos.y / contentScaleFactor_);
}

// With automatic z, cells nearer the bottom of the map get a greater value. In a 10 by 10
// isometric layer, cell (0, 0) gets -20 and cell (9, 9) gets -2; in an orthogonal one, row 0 gets
// -10 and row 9 gets -1.
int TMXLayer::vertexZForPosition(const Vec2& coordinate) const {
  if (!automaticVertexZ_) return vertexZValue_;
  const double width = layerSize_.width, height = layerSize_.height;
  if (layerOrientation_ == TMXOrientationIso)
    return tmx::clampToInt(-(tmx::clampToInt(width + height) - (static_cast<double>(coordinate.x) + coordinate.y)));
  return tmx::clampToInt(-(height - coordinate.y));
}

void TMXLayer::applyLayerProperties() {
  if (tmx::applyVertexZProperty(this, properties_, &vertexZValue_)) automaticVertexZ_ = true;
}

// On hexagonal maps staggered on x, one half of the columns is visited before the other within
// each row. With four columns and an even stagger index, steps 0 to 3 visit columns 1, 3, 0, 2;
// with an odd index they visit 0, 2, 1, 3. tileOrderKey and cellForOrderKey depend on this same
// order, so the three must change together.
int TMXLayer::setupColumn(int i) const {
  if (layerOrientation_ != TMXOrientationHex || staggerAxis_ != TMXStaggerAxis_X) return i;
  const float h = layerSize_.width / 2;
  if (staggerIndex_ == TMXStaggerIndex_Even)
    return i < tmx::clampToInt(h) ? 2 * i + 1 : 2 * (i - tmx::clampToInt(h));
  return i < h ? 2 * i : 2 * (i - tmx::clampToInt(std::ceil(h))) + 1;
}

// The key is the row times the width plus the step at which setupColumn reaches the column. For
// four columns and an even stagger index, cell (2, 1) gets 2 / 2 + 2 + 4 = 7. The sum is done in
// double because float cannot hold every whole number above 16777216.
int TMXLayer::tileOrderKey(const Vec2& coordinate) const {
  const double column = coordinate.x, row = coordinate.y, width = layerSize_.width;
  if (layerOrientation_ == TMXOrientationHex && staggerAxis_ == TMXStaggerAxis_X) {
    const int c = tmx::clampToInt(column);
    if (staggerIndex_ == TMXStaggerIndex_Even && c % 2 == 0)
      return tmx::clampToInt(column / 2 + std::floor(width / 2) + row * width);
    if (staggerIndex_ == TMXStaggerIndex_Odd && c % 2 != 0)
      return tmx::clampToInt(column / 2 + std::ceil(width / 2) + row * width);
    return tmx::clampToInt(column / 2 + row * width);
  }
  return tmx::clampToInt(column + row * width);
}

// Inverts tileOrderKey. With four columns and an even stagger index, key 7 means row 1, step 3,
// which setupColumn maps to column 2, so the cell index is 1 * 4 + 2 = 6.
int TMXLayer::cellForOrderKey(int key) const {
  if (key < 0 || columns_ <= 0) return -1;
  const int row = key / columns_;
  const int column = setupColumn(key % columns_);
  if (row >= rows_ || column < 0 || column >= columns_) return -1;
  return row * columns_ + column;
}

// The message is logged once per layer, since a full atlas is met again for each further cell.
bool TMXLayer::atlasIsFull() {
  if (textureAtlas_->getTotalQuads() < TextureAtlas::kMaxCapacity) return false;
  if (!loggedFullAtlas_) {
    log("TMXLayer: layer '%s' has more than %zd tiles; the rest are not drawn", layerName_.c_str(),
        TextureAtlas::kMaxCapacity);
    loggedFullAtlas_ = true;
  }
  return true;
}

void TMXLayer::setupTiles() {
  if (!tiles_ || !tileSet_) return;
  if (Texture2D* texture = getTexture()) {
    tileSet_->imageSize_ = texture->getContentSizeInPixels();
    texture->setAliasTexParameters();
  }
  // Must run before the first quad is made, because the z of each cell depends on the values it
  // sets.
  applyLayerProperties();
  // One growth to the filled count (the cells may have been replaced since the
  // atlas was sized) instead of many by a third.
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  reserveCapacity(std::min(tmxLayerFilledCells(tiles_, cells), TextureAtlas::kMaxCapacity));
  plainTiles_.assign(kPlainTileCache, PlainTile());
  // appendTile puts each key at the end of tileOrderArray_, so the cells have to be visited in
  // ascending key order; another loop order would break the binary search in orderIndexOf.
  for (int row = 0; row < rows_; ++row) {
    for (int i = 0; i < columns_; ++i) {
      const int column = setupColumn(i);
      if (column < 0 || column >= columns_) continue;
      const uint32_t gid = tiles_[row * columns_ + column];
      if (gid != 0) appendTile(gid, Vec2(static_cast<float>(column), static_cast<float>(row)));
    }
  }
  plainTiles_.clear();
  plainTiles_.shrink_to_fit();
}

// Callers share one sprite, so what it holds lasts until the next call: its quad must be in the
// atlas by then. The extra retain keeps it alive until the destructor, as it is never added as a
// child.
Sprite* TMXLayer::reuseTileSprite(const Rect& rect) {
  if (!reusedTile_) {
    reusedTile_ = Sprite::createWithTexture(getTexture(), rect, false);
    if (!reusedTile_) return nullptr;
    reusedTile_->setBatchNode(this);
    reusedTile_->retain();
    return reusedTile_;
  }
  reusedTile_->setBatchNode(nullptr);
  reusedTile_->setTextureRect(rect, false, rect.size);
  reusedTile_->setBatchNode(this);
  return reusedTile_;
}

void TMXLayer::setupTileSprite(Sprite* sprite, const Vec2& coordinate, uint32_t gid) {
  sprite->setPosition(getPositionAt(coordinate));
  sprite->setPositionZ(static_cast<float>(vertexZForPosition(coordinate)));
  // Anchor, flips and rotation are reset first because the shared sprite still carries those of
  // the previous tile.
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setOpacity(tileOpacity_);
  sprite->setFlippedX(false);
  sprite->setFlippedY(false);
  sprite->setRotation(0.0f);
  // A diagonal flip swaps the axes and is drawn as a quarter turn, plus a mirror where the other
  // flags require it. Turning about the centre needs a centre position with width and height
  // exchanged: a tile 32 wide and 64 high in a cell at (0, 0) is centred on (32, 16) and covers 64
  // by 32.
  if (gid & kTMXTileDiagonalFlag) {
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Vec2 pos = getPositionAt(coordinate);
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
      sprite->setRotation(270.0f);
      sprite->setFlippedX(true);
    }
  } else {
    if (gid & kTMXTileHorizontalFlag) sprite->setFlippedX(true);
    if (gid & kTMXTileVerticalFlag) sprite->setFlippedY(true);
  }
}

Rect TMXLayer::tileRectInPoints(uint32_t gid) const {
  const Rect rect = tileSet_->getRectForGID(gid);
  if (contentScaleFactor_ == 1.0f) return rect;
  return Rect(rect.origin.x / contentScaleFactor_, rect.origin.y / contentScaleFactor_,
              rect.size.width / contentScaleFactor_, rect.size.height / contentScaleFactor_);
}

// Returns null for a cell that gets no quad: an empty one, a gid below the tileset's first, or a
// full atlas. Quad and key are added together, which keeps the atlas and tileOrderArray_ parallel.
// On the short path the returned sprite has not been set to this cell.
Sprite* TMXLayer::appendTile(uint32_t gid, const Vec2& coordinate) {
  if (gid == 0 || (gid & kTMXFlippedMask) < tileSet_->firstGid_) return nullptr;
  if (atlasIsFull()) return nullptr;
  const ssize_t index = static_cast<ssize_t>(tileOrderArray_.size());
  if ((gid & kTMXFlipedAll) == 0 && appendPlainQuad(gid, coordinate, index)) {
    tileOrderArray_.push_back(tileOrderKey(coordinate));
    return reusedTile_;
  }
  const Rect rect = tileRectInPoints(gid);
  Sprite* tile = reuseTileSprite(rect);
  if (!tile) return nullptr;
  setupTileSprite(tile, coordinate, gid);
  insertQuadFromSprite(tile, index);
  tileOrderArray_.push_back(tileOrderKey(coordinate));
  // Every later cell without flags gets the same colours as this one.
  const TexturedQuad& made = tile->getQuad();
  plainColors_[0] = made.tl.colors;
  plainColors_[1] = made.bl.colors;
  plainColors_[2] = made.tr.colors;
  plainColors_[3] = made.br.colors;
  plainColorsKnown_ = true;
  return tile;
}

// The quad the reused sprite would write for a cell without flags (anchor 0, no
// rotation, the cell's position and vertex z), written without moving the sprite.
// Rectangles and texture coordinates are kept per gid while the set-up runs.
bool TMXLayer::appendPlainQuad(uint32_t gid, const Vec2& coordinate, ssize_t index) {
  // Until a sprite has supplied the colours, or while the shared sprite is flipped from an earlier
  // cell, the caller takes the sprite path. That path clears the flips, so a later plain cell can
  // be written here again.
  if (!plainColorsKnown_ || !reusedTile_ || reusedTile_->isFlippedX() || reusedTile_->isFlippedY()) return false;
  if (index != textureAtlas_->getTotalQuads()) return false;
  if (textureAtlas_->getTotalQuads() == textureAtlas_->getCapacity()) increaseAtlasCapacity();
  // If the atlas did not grow, nothing has been written yet and the caller can still fall back on
  // the sprite.
  if (textureAtlas_->getTotalQuads() >= textureAtlas_->getCapacity()) return false;
  // appendTile has already rejected gids below the first one, so this unsigned subtraction cannot
  // wrap. Ids past the cache use the local entry, which starts unknown and is worked out anew each
  // time.
  const uint32_t id = (gid & kTMXFlippedMask) - tileSet_->firstGid_;
  PlainTile local;
  PlainTile& tile = id < plainTiles_.size() ? plainTiles_[id] : local;
  TexturedQuad quad;
  if (!tile.known) {
    tile.rect = tileRectInPoints(gid);
    reusedTile_->fillQuadTexCoords(tile.rect, &quad);
    tile.tl = quad.tl.texCoords;
    tile.bl = quad.bl.texCoords;
    tile.tr = quad.tr.texCoords;
    tile.br = quad.br.texCoords;
    tile.known = true;
  }
  const Rect& rect = tile.rect;
  quad.tl.texCoords = tile.tl;
  quad.bl.texCoords = tile.bl;
  quad.tr.texCoords = tile.tr;
  quad.br.texCoords = tile.br;
  const Vec2 pos = getPositionAt(coordinate);
  const float z = static_cast<float>(vertexZForPosition(coordinate));
  const float right = pos.x + rect.size.width, top = pos.y + rect.size.height;
  quad.bl.vertices = Vec3(pos.x, pos.y, z);
  quad.br.vertices = Vec3(right, pos.y, z);
  quad.tl.vertices = Vec3(pos.x, top, z);
  quad.tr.vertices = Vec3(right, top, z);
  quad.tl.colors = plainColors_[0];
  quad.bl.colors = plainColors_[1];
  quad.tr.colors = plainColors_[2];
  quad.br.colors = plainColors_[3];
  textureAtlas_->insertQuad(&quad, index);
  return true;
}

}  // namespace gx
