/*
 * Draws a grid of tiles laid out by the pixels of a TGA image. Initialisation loads the image,
 * counts the pixels whose first byte is not zero, passes that count to the base atlas, then writes
 * a quad for each of them and files the quad's number under the cell's coordinates. setTile later
 * looks that number up to rewrite a single quad. Pixel reads and writes work on the loaded image
 * itself, so after releaseMap getTileAt gives black and setTile changes nothing.
 */
#include "actions/tilemaps/TileMapAtlas.h"

#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/TGAlib.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"

namespace gx {

namespace {

// Filing and lookup both build keys here and so must agree. The comma keeps cells apart: (1, 23)
// is "1,23" while (12, 3) is "12,3".
std::string tileMapAtlasKey(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

TileMapAtlas* TileMapAtlas::create(const std::string& tile, const std::string& mapFile, int tileWidth,
                                   int tileHeight) {
  auto* atlas = new (std::nothrow) TileMapAtlas();
  if (atlas && atlas->initWithTileFile(tile, mapFile, tileWidth, tileHeight)) {
    atlas->autorelease();
    return atlas;
  }
  delete atlas;
  return nullptr;
}

TileMapAtlas::~TileMapAtlas() { releaseMap(); }

bool TileMapAtlas::initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth,
                                    int tileHeight) {
  if (!loadMapImage(mapFile)) return false;
  // The count has to come before the base initialisation, which takes it as the number of quads,
  // and the quads can be written only once the atlas exists.
  countItems();
  if (!AtlasNode::initWithTileFile(tile, tileWidth, tileHeight, tileCount_)) return false;
  updateAtlasValues();
  // A 20 x 10 image with 16 x 16 tiles gives a content size of 320 x 160.
  setContentSize(Size(static_cast<float>(mapImage_->width) * static_cast<float>(itemWidth_),
                      static_cast<float>(mapImage_->height) * static_cast<float>(itemHeight_)));
  return true;
}

bool TileMapAtlas::loadMapImage(const std::string& mapFile) {
  // The old image goes first, so a failed load leaves the node with no map rather than the
  // previous one.
  releaseMap();
  const std::string path = FileUtils::getInstance()->fullPathForFilename(mapFile);
  TGA* image = path.empty() ? nullptr : tgaLoad(path.c_str());
  if (!image || image->status != TGA_OK || !image->imageData) {
    log("TileMapAtlas: map image '%s' could not be read", mapFile.c_str());
    TGA::free(image);
    return false;
  }
  // Cells are read as red, green, blue (and alpha); other depths would be read past their pixels.
  if (image->pixelDepth != 24 && image->pixelDepth != 32) {
    log("TileMapAtlas: map image '%s' has %d bits a pixel; 24 or 32 are read", mapFile.c_str(),
        static_cast<int>(image->pixelDepth));
    TGA::free(image);
    return false;
  }
  mapImage_ = image;
  return true;
}

void TileMapAtlas::countItems() {
  tileCount_ = 0;
  if (!mapImage_) return;
  const size_t step = mapImage_->pixelDepth / 8;
  const size_t pixels = static_cast<size_t>(mapImage_->width) * static_cast<size_t>(mapImage_->height);
  // This is the same first-byte test updateAtlasValues uses, so the count matches the quads it
  // fills. Each true comparison adds 1.
  for (size_t i = 0; i < pixels; ++i) tileCount_ += mapImage_->imageData[i * step] != 0;
}

void TileMapAtlas::releaseMap() {
  TGA::free(mapImage_);
  // Clearing the pointer keeps a later call, such as the destructor's, from freeing the image
  // twice.
  mapImage_ = nullptr;
}

uint8_t* TileMapAtlas::pixelAt(const Vec2& position, const char* operation) const {
  if (!mapImage_) {
    log("TileMapAtlas: %s without a map image", operation);
    return nullptr;
  }
  // Written as a negated range test so that NaN coordinates, for which every comparison is false,
  // are refused too.
  if (!(position.x >= 0 && position.y >= 0 && position.x < mapImage_->width && position.y < mapImage_->height)) {
    log("TileMapAtlas: %s at (%g, %g) outside the %d x %d map", operation, position.x, position.y,
        static_cast<int>(mapImage_->width), static_cast<int>(mapImage_->height));
    return nullptr;
  }
  // Fractions are dropped: (2.7, 1.2) in a map 10 wide is pixel 2 + 1 * 10 = 12, which starts at
  // byte 36 in a 24-bit image.
  const size_t index = static_cast<size_t>(position.x) + static_cast<size_t>(position.y) * mapImage_->width;
  return mapImage_->imageData + index * (mapImage_->pixelDepth / 8);
}

Color3B TileMapAtlas::getTileAt(const Vec2& position) const {
  const uint8_t* pixel = pixelAt(position, "getTileAt");
  return pixel ? Color3B(pixel[0], pixel[1], pixel[2]) : Color3B(0, 0, 0);
}

void TileMapAtlas::setTile(const Color3B& tile, const Vec2& position) {
  uint8_t* pixel = pixelAt(position, "setTile");
  if (!pixel || pixel[0] == 0) return;
  pixel[0] = tile.r;
  pixel[1] = tile.g;
  pixel[2] = tile.b;
  // Keyed by whole coordinates, as the initialisation filed them.
  auto it = positionToQuad_.find(tileMapAtlasKey(static_cast<int>(position.x), static_cast<int>(position.y)));
  if (it == positionToQuad_.end()) return;
  updateQuadAt(position, pixel, it->second.asInt());
}

void TileMapAtlas::updateAtlasValues() {
  if (!mapImage_ || !textureAtlas_) return;
  const size_t step = mapImage_->pixelDepth / 8;
  int quad = 0;
  // Quads are numbered down each column before moving to the next. In a full 2 x 2 map, (0, 0) is
  // 0, (0, 1) is 1 and (1, 0) is 2.
  for (int x = 0; x < mapImage_->width; ++x) {
    for (int y = 0; y < mapImage_->height && quad < tileCount_; ++y) {
      const uint8_t* pixel = mapImage_->imageData + (static_cast<size_t>(x) + static_cast<size_t>(y) * mapImage_->width) * step;
      if (pixel[0] == 0) continue;
      updateQuadAt(Vec2(static_cast<float>(x), static_cast<float>(y)), pixel, quad);
      positionToQuad_[tileMapAtlasKey(x, y)] = Value(quad);
      ++quad;
    }
  }
}

void TileMapAtlas::updateQuadAt(const Vec2& position, const uint8_t* pixel, int index) {
  if (!textureAtlas_ || index < 0 || index >= textureAtlas_->getCapacity()) return;
  Texture2D* texture = textureAtlas_->getTexture();
  const float textureWide = texture ? static_cast<float>(texture->getPixelsWide()) : 0;
  const float textureHigh = texture ? static_cast<float>(texture->getPixelsHigh()) : 0;
  const float scale = Director::getInstance()->getContentScaleFactor();
  const float iw = static_cast<float>(itemWidth_), ih = static_cast<float>(itemHeight_);
  const int red = pixel[0];
  // The red byte counts tiles along the rows of the tileset: 19 with 8 tiles a row is column 3,
  // row 2.
  const int column = itemsPerRow_ > 0 ? red % itemsPerRow_ : red;
  const int row = itemsPerRow_ > 0 ? red / itemsPerRow_ : 0;
  // The scale factor turns the tile size into texture pixels: column 3 of 16-wide tiles at scale 2
  // in a 256-pixel texture runs from 96 / 256 = 0.375 to 0.5.
  const float left = textureWide > 0 ? column * iw * scale / textureWide : 0;
  const float right = textureWide > 0 ? left + iw * scale / textureWide : 0;
  const float top = textureHigh > 0 ? row * ih * scale / textureHigh : 0;
  const float bottom = textureHigh > 0 ? top + ih * scale / textureHigh : 0;

  // Truncated like the key in setTile, so a fractional position still lands the quad on its cell's
  // corner.
  const float x = static_cast<float>(static_cast<int>(position.x)) * iw;
  const float y = static_cast<float>(static_cast<int>(position.y)) * ih;
  const Color4B color(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
  TexturedQuad& quad = textureAtlas_->getQuads()[index];
  quad.tl.vertices = Vec3(x, y + ih, 0);
  quad.tl.texCoords = {left, top};
  quad.bl.vertices = Vec3(x, y, 0);
  quad.bl.texCoords = {left, bottom};
  quad.tr.vertices = Vec3(x + iw, y + ih, 0);
  quad.tr.texCoords = {right, top};
  quad.br.vertices = Vec3(x + iw, y, 0);
  quad.br.texCoords = {right, bottom};
  quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
  textureAtlas_->setDirty(true);
  // The total only grows here, so rewriting an earlier quad does not cut off the later ones.
  if (index + 1 > textureAtlas_->getTotalQuads()) textureAtlas_->setTotalQuads(index + 1);
}

}  // namespace gx
