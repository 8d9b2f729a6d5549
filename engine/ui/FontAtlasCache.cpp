#include "ui/FontAtlasCache.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/EngineHooks.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "ui/FontAtlas.h"
#include "ui/FontCharMap.h"
#include "ui/FontFNT.h"

namespace gx {

namespace {

using FontAtlasMap = std::unordered_map<std::string, FontAtlas*>;

FontAtlasMap& fontAtlasMap() {
  static auto* map = [] {
    auto* m = new FontAtlasMap();  // outlives every atlas user at exit
    m->max_load_factor(1.0f);
    return m;
  }();
  return *map;
}

// The atlas whose pages purgeAllAtlases is resetting: it holds one reference of
// its own for the call, which releaseFontAtlas does not count as a user's.
FontAtlas* s_atlasInPurge = nullptr;

std::string mappedFontName(const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  return files ? files->getNewFilename(name) : name;
}

template <class Make>
FontAtlas* cachedFontAtlas(const std::string& key, Make makeFont) {
  FontAtlasMap& map = fontAtlasMap();
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  Font* font = makeFont();
  if (!font) return nullptr;
  FontAtlas* atlas = font->createFontAtlas();
  if (!atlas) return nullptr;
  map.emplace(key, atlas);
  setEngineHook(EngineHook::PurgeFontAtlases, [] { FontAtlasCache::purgeAllAtlases(); });
  return atlas;
}

}  // namespace

std::string FontAtlasCache::keyForTTF(const TTFConfig& config) {
  const bool distanceField = config.distanceFieldEnabled && config.outlineSize <= 0;
  // Whole keys: two long paths that differ only at the end are two fonts.
  return StringUtils::format(distanceField ? "df %.2f %d " : "%.2f %d ", config.fontSize, config.outlineSize) +
         mappedFontName(config.fontFilePath);
}

FontAtlas* FontAtlasCache::getFontAtlasTTF(const TTFConfig& config) {
  const bool distanceField = config.distanceFieldEnabled && config.outlineSize <= 0;
  return cachedFontAtlas(keyForTTF(config), [&]() -> Font* {
    return FontFreeType::create(config.fontFilePath, config.fontSize, config.glyphs, config.customGlyphs,
                                distanceField, config.outlineSize);
  });
}

FontAtlas* FontAtlasCache::getFontAtlasFNT(const std::string& fontFileName, const Vec2& imageOffset) {
  const std::string key =
      StringUtils::format("%.2f %.2f ", imageOffset.x, imageOffset.y) + mappedFontName(fontFileName);
  return cachedFontAtlas(key, [&]() -> Font* { return FontFNT::create(fontFileName, imageOffset); });
}

FontAtlas* FontAtlasCache::getFontAtlasCharMap(const std::string& plistFile) {
  return cachedFontAtlas(plistFile, [&]() -> Font* { return FontCharMap::create(plistFile); });
}

FontAtlas* FontAtlasCache::getFontAtlasCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
  if (!texture) return nullptr;
  const std::string key =
      StringUtils::format("name:%u_%d_%d_%d", texture->getName(), itemWidth, itemHeight, startCharMap);
  return cachedFontAtlas(key, [&]() -> Font* {
    return FontCharMap::create(texture, itemWidth, itemHeight, startCharMap);
  });
}

FontAtlas* FontAtlasCache::getFontAtlasCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                               int startCharMap) {
  const std::string key = StringUtils::format("%d %d %d ", itemWidth, itemHeight, startCharMap) + charMapFile;
  return cachedFontAtlas(key, [&]() -> Font* {
    return FontCharMap::create(charMapFile, itemWidth, itemHeight, startCharMap);
  });
}

bool FontAtlasCache::releaseFontAtlas(FontAtlas* atlas) {
  if (!atlas) return false;
  FontAtlasMap& map = fontAtlasMap();
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (it->second != atlas) continue;
    if (atlas->getReferenceCount() == 1) map.erase(it);
    atlas->release();
    return true;
  }
  // A label giving back the atlas that is being purged: its entry is already
  // gone, the purge still holds the cache's reference.
  if (atlas == s_atlasInPurge) {
    atlas->release();
    return true;
  }
  return false;
}

void FontAtlasCache::purgeAllAtlases() {
  FontAtlasMap& map = fontAtlasMap();
  const std::vector<std::pair<std::string, FontAtlas*>> entries(map.begin(), map.end());
  for (const auto& entry : entries) {
    FontAtlas* atlas = entry.second;
    auto it = map.find(entry.first);
    if (it == map.end() || it->second != atlas) continue;
    map.erase(it);
    if (atlas->getReferenceCount() == 1) {
      atlas->release();
      continue;
    }
    // Labels still use it: its entry goes first, so that the labels that give it
    // back on the first event get a fresh atlas on the second; the cache's
    // reference keeps it alive through both.
    FontAtlas* const previous = s_atlasInPurge;
    s_atlasInPurge = atlas;
    atlas->purgePages();
    s_atlasInPurge = previous;
    atlas->release();
  }
  // Atlases made for labels while the purge ran stay in the cache.
}

size_t FontAtlasCache::size() { return fontAtlasMap().size(); }

}  // namespace gx
