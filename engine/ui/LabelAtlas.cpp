/*
 * Draws a string from a grid of equally sized character cells in one texture, one quad per byte,
 * all in a single row. The initWithString overloads lead into one another: a map file or image
 * path yields a texture, the texture sets up the base node, and setString follows. setString sizes
 * the quad buffer and calls updateAtlasValues, which writes cells, positions and colours;
 * refreshQuadColors rewrites the colours alone. When no texture can be had, the text is still
 * stored and nothing is drawn.
 */
#include "ui/LabelAtlas.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"
#include "ui/CharMapFile.h"

namespace gx {

LabelAtlas* LabelAtlas::create() {
  auto* label = new (std::nothrow) LabelAtlas();
  if (label) label->autorelease();
  return label;
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
  auto* label = new (std::nothrow) LabelAtlas();
  if (!label) return nullptr;
  if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
    // Not yet in the autorelease pool, so it is deleted directly; autoreleasing before this check
    // would leave the pool with a dangling pointer.
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& fntFile) {
  auto* label = new (std::nothrow) LabelAtlas();
  if (!label) return nullptr;
  // The result is not checked because this overload returns true on every path: a bad map file
  // gives a label that draws nothing, while the image form above gives nullptr.
  label->initWithString(text, fntFile);
  label->autorelease();
  return label;
}

LabelAtlas::~LabelAtlas() { text_.clear(); }

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(charMapFile) : nullptr;
  if (!texture) {
    text_ = text;  // kept for getString; nothing to draw it with
    return false;
  }
  return initWithString(text, texture, itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::initWithString(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight,
                                int startCharMap) {
  if (!AtlasNode::initWithTexture(texture, itemWidth, itemHeight, static_cast<int>(text.size()))) {
    text_ = text;
    return false;
  }
  // Has to be set before setString, whose updateAtlasValues subtracts it from each byte.
  mapStartChar_ = startCharMap;
  setString(text);
  return true;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& fntFile) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files ? files->fullPathForFilename(fntFile) : fntFile;
  CharMapFile map;
  std::string why;
  Texture2D* texture = nullptr;
  if (map.read(path, &why)) {
    Director* director = Director::peekInstance();
    TextureCache* cache = director ? director->getTextureCache() : nullptr;
    texture = cache ? cache->addImage(map.texturePath) : nullptr;
    if (!map.fits(texture, &why)) texture = nullptr;
  }
  if (!texture) {
    log("LabelAtlas: cannot use the character map \"%s\" (%s); the text is kept and not drawn", fntFile.c_str(),
        why.c_str());
    text_ = text;
    return true;
  }
  const Director* director = Director::peekInstance();
  // The map gives pixels and the node works in points: a 32-pixel cell at scale 2 becomes 16, and
  // updateAtlasValues multiplies by the scale again to find the cell in the texture.
  const float csf = director ? director->getContentScaleFactor() : 1.0f;
  // Bounded by the picture, so the points fit an int whatever the scale.
  const int width = static_cast<int>(map.itemWidth / csf);
  const int height = static_cast<int>(map.itemHeight / csf);
  if (!initWithString(text, texture, width, height, map.firstChar)) {
    log("LabelAtlas: cannot use the character map \"%s\"; the text is kept and not drawn", fntFile.c_str());
  }
  return true;
}

void LabelAtlas::setString(const std::string& label) {
  text_ = label;
  if (!textureAtlas_) {
    log("LabelAtlas: no character map; \"%s\" is not drawn", label.c_str());
    return;
  }
  // Counts bytes, so a two-byte UTF-8 character takes two cells, and a newline takes one instead
  // of starting a new line.
  auto length = static_cast<ssize_t>(label.size());
  if (length > TextureAtlas::kMaxCapacity) {
    log("LabelAtlas: only the first %zd of %zd characters are drawn", TextureAtlas::kMaxCapacity, length);
    length = TextureAtlas::kMaxCapacity;
  }
  // A text longer than the quads in use sets the capacity to its length; a
  // shorter one keeps the quads it has.
  if (length > textureAtlas_->getTotalQuads()) textureAtlas_->resizeCapacity(length);
  // Runs after the resize, since it writes no more quads than the capacity allows. Going from
  // "12345" to "123" leaves five quads in the atlas, and quadsToDraw_ limits drawing to three.
  updateAtlasValues();
  setContentSize(Size(static_cast<float>(length * itemWidth_), static_cast<float>(itemHeight_)));
  quadsToDraw_ = length;
}

void LabelAtlas::updateAtlasValues() {
  if (itemsPerRow_ == 0 || !textureAtlas_ || !textureAtlas_->getTexture()) return;
  Texture2D* texture = textureAtlas_->getTexture();
  const float textureWide = static_cast<float>(texture->getPixelsWide());
  const float textureHigh = static_cast<float>(texture->getPixelsHigh());
  const Director* director = Director::peekInstance();
  const float csf = ignoreContentScaleFactor_ || !director ? 1.0f : director->getContentScaleFactor();
  const float cellWide = itemWidth_ * csf;
  const float cellHigh = itemHeight_ * csf;
  // text_ holds the whole string even when setString capped the length, so the capacity bounds the
  // loop.
  const ssize_t count = std::min(static_cast<ssize_t>(text_.size()), textureAtlas_->getCapacity());
  const Color3B& shown = getDisplayedColor();
  const Color4B color(shown.r, shown.g, shown.b, getDisplayedOpacity());
  TexturedQuad* quads = textureAtlas_->getQuads();
  for (ssize_t i = 0; i < count; ++i) {
    // Only the low eight bits take part: unsigned, so no start character overflows.
    const auto cell =
        static_cast<uint8_t>(static_cast<unsigned char>(text_[i]) - static_cast<unsigned int>(mapStartChar_));
    // With 16 cells per row and start character 32, 'A' (65) is cell 33: column 1, row 2. A byte
    // below the start wraps around: 32 with start 48 gives cell 240.
    const float column = static_cast<float>(cell % itemsPerRow_);
    const float row = static_cast<float>(cell / itemsPerRow_);
    // Texture coordinates are fractions of the picture: column 3 of 16-pixel cells in a 256-pixel
    // texture spans 0.1875 to 0.25. Rows count down from the top, while the vertices below have y
    // growing upwards.
    const float left = column * cellWide / textureWide;
    const float top = row * cellHigh / textureHigh;
    const float right = left + cellWide / textureWide;
    const float bottom = top + cellHigh / textureHigh;
    TexturedQuad& quad = quads[i];
    quad.tl.texCoords = Tex2F{left, top};
    quad.bl.texCoords = Tex2F{left, bottom};
    quad.tr.texCoords = Tex2F{right, top};
    quad.br.texCoords = Tex2F{right, bottom};
    const float x0 = static_cast<float>(i * itemWidth_);
    const float x1 = static_cast<float>((i + 1) * itemWidth_);
    const float h = static_cast<float>(itemHeight_);
    quad.bl.vertices = Vec3(x0, 0, 0);
    quad.br.vertices = Vec3(x1, 0, 0);
    quad.tl.vertices = Vec3(x0, h, 0);
    quad.tr.vertices = Vec3(x1, h, 0);
    quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = color;
  }
  if (count > 0) {
    // The quads were written through a raw pointer, so the atlas has to be told. Its total is
    // raised to cover them but not lowered for a shorter text.
    textureAtlas_->setDirty(true);
    if (textureAtlas_->getTotalQuads() < count) textureAtlas_->increaseTotalQuadsWith(count - textureAtlas_->getTotalQuads());
  }
}

void LabelAtlas::refreshQuadColors() {
  if (!textureAtlas_) return;
  const Color3B& shown = getDisplayedColor();
  const uint8_t opacity = getDisplayedOpacity();
  Color4B color(shown.r, shown.g, shown.b, opacity);
  // Premultiplies the colour: at opacity 128 a red of 200 becomes 200 * 128 / 255 = 100. The
  // product is an int, so 25600 does not overflow a byte.
  if (opacityModifyRGB_) {
    color.r = static_cast<uint8_t>(color.r * opacity / 255);
    color.g = static_cast<uint8_t>(color.g * opacity / 255);
    color.b = static_cast<uint8_t>(color.b * opacity / 255);
  }
  TexturedQuad* quads = textureAtlas_->getQuads();
  const ssize_t count = std::min(static_cast<ssize_t>(text_.size()), textureAtlas_->getTotalQuads());
  for (ssize_t i = 0; i < count; ++i) {
    quads[i].bl.colors = quads[i].br.colors = quads[i].tl.colors = quads[i].tr.colors = color;
    textureAtlas_->updateQuad(&quads[i], i);
  }
}

std::string LabelAtlas::getDescription() const {
  // The buffer holds only the fixed words and the tag, at most 11 characters for a 32-bit int. The
  // text is appended as a std::string, so a long one is not cut.
  char head[64];
  std::snprintf(head, sizeof head, "<LabelAtlas | Tag = %d, Label = '", getTag());
  return head + text_ + "'>";
}

}  // namespace gx
