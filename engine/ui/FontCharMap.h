#pragma once
// The character-map font: a picture cut into equal cells, read row by row, that
// hold the glyphs of consecutive character codes from a start code on.
#include <string>

#include "ui/Font.h"

namespace gx {

class Texture2D;

class FontCharMap : public Font {
 public:
  // From a property list with "textureFilename" (relative to the list's folder),
  // "itemWidth", "itemHeight" and "firstChar"; null when the list does not
  // resolve or the picture does not load.
  static FontCharMap* create(const std::string& plistFile);
  static FontCharMap* create(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
  static FontCharMap* create(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);

  // Null when a cell size is 0 or below.
  FontAtlas* createFontAtlas() override;
  std::unique_ptr<int[]> getHorizontalKernings(const std::u32string&, int&) const override { return nullptr; }

  Texture2D* getTexture() const { return texture_; }

 private:
  FontCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap)
      : texture_(texture), mapStartChar_(startCharMap), itemWidth_(itemWidth), itemHeight_(itemHeight) {}

  Texture2D* texture_;  // kept by the texture cache (or the caller)
  int mapStartChar_;
  int itemWidth_;
  int itemHeight_;
};

}  // namespace gx
