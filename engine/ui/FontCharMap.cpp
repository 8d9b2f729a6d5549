/*
 * Builds a font from a picture of equal cells and turns the grid into letter definitions. The
 * create overloads that take a file end in the one that takes a texture, and createFontAtlas later
 * walks the cells row by row, giving each the next character code. The font does not retain the
 * texture; the atlas does.
 */
#include "ui/FontCharMap.h"

#include <cstdint>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/CharMapFile.h"
#include "ui/FontAtlas.h"

namespace gx {

namespace {

Texture2D* charMapTexture(const std::string& file) {
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  return cache ? cache->addImage(file) : nullptr;
}

}  // namespace

FontCharMap* FontCharMap::create(const std::string& plistFile) {
  FileUtils* files = FileUtils::getInstance();
  if (!files) return nullptr;
  const std::string path = files->fullPathForFilename(plistFile);
  if (path.empty()) return nullptr;
  CharMapFile map;
  std::string why;
  // The fit is checked only after a successful read, and whichever step fails supplies the logged
  // reason.
  if (!map.read(path, &why) || !map.fits(charMapTexture(map.texturePath), &why)) {
    log("FontCharMap: cannot use the character map \"%s\": %s", plistFile.c_str(), why.c_str());
    return nullptr;
  }
  return create(charMapTexture(map.texturePath), map.itemWidth, map.itemHeight, map.firstChar);
}

FontCharMap* FontCharMap::create(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
  Texture2D* texture = charMapTexture(charMapFile);
  if (!texture) return nullptr;
  return create(texture, itemWidth, itemHeight, startCharMap);
}

FontCharMap* FontCharMap::create(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
  auto* font = new (std::nothrow) FontCharMap(texture, itemWidth, itemHeight, startCharMap);
  if (!font) return nullptr;
  // The caller gets a borrowed font; an atlas made from it retains it.
  font->autorelease();
  return font;
}

FontAtlas* FontCharMap::createFontAtlas() {
  // Also guards the divisions below against a zero cell size.
  if (!texture_ || itemWidth_ <= 0 || itemHeight_ <= 0) return nullptr;
  auto* atlas = new (std::nothrow) FontAtlas(this);
  if (!atlas) return nullptr;
  const Director* director = Director::peekInstance();
  const float scale = director ? director->getContentScaleFactor() : 1.0f;
  // Whole cells only: a picture 100 pixels wide with cells of 12 has 8 columns, and the last 4
  // pixels are ignored.
  const int columns = texture_->getPixelsWide() / itemWidth_;
  const int rows = texture_->getPixelsHigh() / itemHeight_;
  atlas->setLineHeight(static_cast<float>(itemHeight_));

  LetterDefinition letter;
  letter.textureIndex = 0;
  letter.valid = true;
  letter.width = itemWidth_ / scale;
  letter.height = itemHeight_ / scale;
  letter.xAdvance = itemWidth_;
  // Wide enough for any start and cell count; cells past the last code (or
  // before the first) name no character.
  int64_t code = mapStartChar_;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column, ++code) {
      // The code still advances for a skipped cell. With a start of -2 the first two cells are
      // passed over and the third is code 0.
      if (code < 0 || code > CharMapFile::kMaxCode) continue;
      letter.u = itemWidth_ * column / scale;
      letter.v = itemHeight_ * row / scale;
      atlas->defineLetter(static_cast<char32_t>(code), letter);
    }
  }
  atlas->setPageTexture(texture_, 0);
  return atlas;
}

}  // namespace gx
