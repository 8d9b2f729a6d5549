/*
 * Makes fonts and atlases from parsed bitmap-font descriptions. Configurations are shared through
 * a process-wide map keyed by file name, and each font retains its own, so purging the map leaves
 * existing fonts working. create checks that the glyph picture loads; createFontAtlas then copies
 * the parsed letters into definitions and puts that picture in as page 0.
 */
#include "ui/FontFNT.h"

#include <cmath>
#include <limits>
#include <new>
#include <unordered_map>

#include "base/Director.h"
#include "base/EngineHooks.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/BMFontConfiguration.h"
#include "ui/FontAtlas.h"

namespace gx {

namespace {

using BMFontConfigurationMap = std::unordered_map<std::string, BMFontConfiguration*>;
BMFontConfigurationMap* s_bmFontConfigurations = nullptr;

TextureCache* fontFNTTextureCache() {
  Director* director = Director::peekInstance();
  return director ? director->getTextureCache() : nullptr;
}

float fontFNTContentScale() {
  Director* director = Director::peekInstance();
  return director ? director->getContentScaleFactor() : 1.0f;
}

}  // namespace

// Returns a borrowed configuration: the map holds a reference, and a caller that keeps it must
// retain it. A failed load is not remembered, so the next request tries again.
BMFontConfiguration* loadBMFontConfiguration(const std::string& fntFile) {
  if (!s_bmFontConfigurations) {
    s_bmFontConfigurations = new BMFontConfigurationMap();
    s_bmFontConfigurations->max_load_factor(1.0f);
  }
  auto it = s_bmFontConfigurations->find(fntFile);
  if (it != s_bmFontConfigurations->end()) return it->second;
  BMFontConfiguration* configuration = BMFontConfiguration::create(fntFile);
  if (configuration) {
    configuration->retain();
    s_bmFontConfigurations->emplace(fntFile, configuration);
    setEngineHook(EngineHook::PurgeFontConfigurations, [] { FontFNT::purgeConfigurationCache(); });
  }
  return configuration;
}

void FontFNT::purgeConfigurationCache() {
  if (!s_bmFontConfigurations) return;
  BMFontConfigurationMap* cache = s_bmFontConfigurations;
  // The map is detached before anything is released, so a load during the releases would start a
  // new map instead of changing the one being walked.
  s_bmFontConfigurations = nullptr;
  for (auto& entry : *cache) entry.second->release();
  delete cache;
}

FontFNT::FontFNT(BMFontConfiguration* configuration, const Vec2& imageOffset)
    : configuration_(configuration), imageOffset_(imageOffset) {
  configuration_->retain();
}

FontFNT::~FontFNT() { configuration_->release(); }

FontFNT* FontFNT::create(const std::string& fntFile, const Vec2& imageOffset) {
  BMFontConfiguration* configuration = loadBMFontConfiguration(fntFile);
  if (!configuration) return nullptr;
  TextureCache* cache = fontFNTTextureCache();
  // Loading the picture here makes a missing one fail before a font exists.
  if (!cache || !cache->addImage(configuration->atlasName)) return nullptr;
  const float scale = fontFNTContentScale();
  // The offset is given in pixels and kept divided by the content scale, matching the letter
  // coordinates it is added to: (10, 4) at scale 2 becomes (5, 2).
  auto* font = new (std::nothrow) FontFNT(configuration, Vec2(imageOffset.x / scale, imageOffset.y / scale));
  if (!font) return nullptr;
  font->fontSize_ = static_cast<float>(configuration->fontSize);
  font->autorelease();
  return font;
}

int FontFNT::getOriginalFontSize() const { return configuration_->fontSize; }

// For "AVA" the count is 3 and the entries are 0, the A-V kerning and the V-A kerning; pairs
// missing from the table stay 0. If the allocation fails the result is null although the count is
// already set, so callers must test the pointer.
std::unique_ptr<int[]> FontFNT::getHorizontalKernings(const std::u32string& text, int& outCount) const {
  outCount = static_cast<int>(text.size());
  if (outCount == 0) return nullptr;
  std::unique_ptr<int[]> kernings(new (std::nothrow) int[text.size()]());
  if (!kernings) return nullptr;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    auto it = configuration_->kerningDictionary.find(BMFontConfiguration::kerningKey(text[i], text[i + 1]));
    if (it != configuration_->kerningDictionary.end()) kernings[i + 1] = it->second;
  }
  return kernings;
}

FontAtlas* FontFNT::createFontAtlas() {
  if (configuration_->fontDefDictionary.empty() || !configuration_->characterSet ||
      configuration_->characterSet->empty() || configuration_->commonHeight == 0) {
    return nullptr;
  }
  auto* atlas = new (std::nothrow) FontAtlas(this);
  if (!atlas) return nullptr;
  const float original = static_cast<float>(configuration_->fontSize);
  // Equal sizes give exactly 1 without dividing, which also covers both being 0. Otherwise a font
  // size of 48 over an original of 32 gives 1.5, and a common height of 40 becomes a line height
  // of 60.
  const float factor = std::fabs(fontSize_ - original) < std::numeric_limits<float>::epsilon() ? 1.0f
                                                                                                 : fontSize_ / original;
  atlas->setLineHeight(configuration_->commonHeight * factor);

  const float scale = fontFNTContentScale();
  for (const auto& entry : configuration_->fontDefDictionary) {
    const BMFontDef& def = entry.second;
    // Only codes up to 65535 get a definition.
    if (def.charID >= 65536) continue;
    LetterDefinition letter;
    letter.u = def.rect.origin.x / scale + imageOffset_.x;
    letter.v = def.rect.origin.y / scale + imageOffset_.y;
    letter.width = def.rect.size.width / scale;
    letter.height = def.rect.size.height / scale;
    // Offsets and advance are copied undivided, unlike the box above.
    letter.offsetX = def.xOffset;
    letter.offsetY = def.yOffset;
    letter.textureIndex = 0;
    letter.valid = true;
    letter.xAdvance = def.xAdvance;
    atlas->defineLetter(def.charID, letter);
  }

  TextureCache* cache = fontFNTTextureCache();
  Texture2D* texture = cache ? cache->addImage(configuration_->atlasName) : nullptr;
  if (!texture) {
    // Drops the only reference to the new atlas, whose destructor gives back its reference to this
    // font.
    atlas->release();
    return nullptr;
  }
  atlas->setPageTexture(texture, 0);
  // When the cache answers with its default texture, the atlas waits for the real picture and then
  // replaces page 0; the letter definitions stay as they are.
  if (texture->isDefaultTexture()) atlas->listenDownload(configuration_->atlasName);
  return atlas;
}

}  // namespace gx
