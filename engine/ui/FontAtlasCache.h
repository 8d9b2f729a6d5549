#pragma once
// Font atlases shared between labels: the first request of a font configuration
// makes the font and its atlas, later ones get the same atlas. The cache keeps
// one reference to each atlas; users that keep an atlas retain it and give it
// back through releaseFontAtlas.
#include <string>

#include "base/Vec2.h"
#include "ui/FontFreeType.h"

namespace gx {

class FontAtlas;
class Texture2D;

struct TTFConfig {
  std::string fontFilePath;
  float fontSize = 12;
  FontFreeType::GlyphCollection glyphs = FontFreeType::GlyphCollection::DYNAMIC;
  std::string customGlyphs;  // the characters of the CUSTOM collection
  bool distanceFieldEnabled = false;
  int outlineSize = 0;
  // Applied by the label; the cache ignores them.
  bool italics = false;
  bool bold = false;
  bool underline = false;
  bool strikethrough = false;
};

class FontAtlasCache {
 public:
  // Borrowed atlases (the cache keeps its reference); null when the font or its
  // atlas cannot be made.
  static FontAtlas* getFontAtlasTTF(const TTFConfig& config);
  static FontAtlas* getFontAtlasFNT(const std::string& fontFileName, const Vec2& imageOffset = Vec2::ZERO);
  static FontAtlas* getFontAtlasCharMap(const std::string& plistFile);
  static FontAtlas* getFontAtlasCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
  static FontAtlas* getFontAtlasCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                        int startCharMap);

  // Gives a reference back: false for an atlas the cache does not hold. When only
  // the cache's reference is left the entry goes too.
  static bool releaseFontAtlas(FontAtlas* atlas);
  // Drops the cache's references; atlases that labels still use are reset and
  // the labels told (they give them back and ask for fresh ones).
  static void purgeAllAtlases();

  // The key a configuration is cached under.
  static std::string keyForTTF(const TTFConfig& config);
  // Atlases held (for statistics and tests).
  static size_t size();
};

}  // namespace gx
