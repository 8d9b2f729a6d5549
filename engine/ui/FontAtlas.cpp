/*
 * Packs glyph images into fixed-size pages and remembers where each letter landed. For a TrueType
 * font, prepareLetterDefinitions picks the characters without a definition, placeGlyph draws each
 * into one shared CPU buffer at the pen position, and uploadRows copies the touched rows to the
 * current page's texture. A full page is uploaded before the buffer is cleared for the next one.
 * For other fonts the pages and definitions come from outside through setPageTexture and
 * defineLetter, and the rendering paths stay off. Purging empties everything and then sends two
 * events.
 */
#include "ui/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/FontFreeType.h"
#include "ui/GBKConverter.h"

namespace gx {

namespace {

constexpr int kFontPage = FontAtlas::kPageSize;

// Null once the director is gone, so atlases destroyed late skip the dispatcher.
EventDispatcher* fontAtlasDispatcher() {
  Director* director = Director::peekInstance();
  return director ? director->getEventDispatcher() : nullptr;
}

float fontAtlasContentScale() {
  Director* director = Director::peekInstance();
  return director ? director->getContentScaleFactor() : 1.0f;
}

}  // namespace

FontAtlas::FontAtlas(Font* font) : font_(font) {
  pageTextures_.max_load_factor(1.0f);
  definitions_.max_load_factor(1.0f);
  if (font_) font_->retain();
  // Null for every font that is not TrueType; prepareLetterDefinitions and purgePages test this
  // pointer before doing any work.
  freeTypeFont_ = dynamic_cast<FontFreeType*>(font);
  if (freeTypeFont_) {
    lineHeight_ = static_cast<float>(font->getFontLineHeight());
    fontAscender_ = freeTypeFont_->getFontAscender();
    // The padding is the total for both sides, 3 pixels each; placeGlyph halves it to shift the
    // letter's offsets.
    if (freeTypeFont_->isDistanceFieldEnabled()) boxPadding_ = 2 * 3;
    // Counted once here, not again on every reset of the pages.
    if (freeTypeFont_->getOutlineSize() > 0) lineHeight_ += 2 * freeTypeFont_->getOutlineSize();
    makeFirstPage();
  }
}

FontAtlas::~FontAtlas() {
  // Must come before the release below, which may destroy the font.
  if (freeTypeFont_) freeTypeFont_->forgetFontAtlas(this);
  if (font_) font_->release();
  for (auto& page : pageTextures_) {
    if (page.second) page.second->release();
  }
  pageTextures_.clear();
  delete[] pageBuffer_;
  delete gbkConverter_;
  // The listener's callback captures this atlas as a raw pointer, so it must not outlive the
  // atlas.
  removeDownloadListener();
}

bool FontAtlas::makePage(int64_t slot) {
  auto* texture = new (std::nothrow) Texture2D();
  if (!texture) return false;
  if (slot != 0) {
    if (linearFiltering_) texture->setAntiAliasTexParameters();
    else texture->setAliasTexParameters();
  }
  // Outlined fonts need two bytes per pixel (AI88), others one (A8). This must agree with the size
  // makeFirstPage gave the buffer.
  const bool outlined = freeTypeFont_->getOutlineSize() > 0;
  texture->initWithData(pageBuffer_, pageBufferSize_, outlined ? PixelFormat::AI88 : PixelFormat::A8, kFontPage,
                        kFontPage, Size(kFontPage, kFontPage));
  // The subscript enters a null for a new slot, so only a texture that was really there is
  // released.
  Texture2D*& stored = pageTextures_[slot];
  if (stored) stored->release();
  stored = texture;  // the atlas owns the creation reference
  return true;
}

void FontAtlas::makeFirstPage() {
  delete[] pageBuffer_;
  const bool outlined = freeTypeFont_->getOutlineSize() > 0;
  // 512 x 512 gives 262144 bytes, or 524288 with an outline. The trailing parentheses of the
  // allocation zero the buffer, so unused pixels start empty. If the allocation fails the buffer
  // stays null and prepareLetterDefinitions returns false.
  pageBufferSize_ = kFontPage * kFontPage * (outlined ? 2 : 1);
  pageBuffer_ = new (std::nothrow) unsigned char[pageBufferSize_]();
  if (pageBuffer_) makePage(0);
}

void FontAtlas::defineLetter(char32_t letter, const LetterDefinition& definition) {
  definitions_[letter] = definition;
}

bool FontAtlas::getLetterDefinitionForChar(char32_t letter, LetterDefinition& out) const {
  auto it = definitions_.find(letter);
  if (it == definitions_.end()) return false;
  out = it->second;
  return it->second.valid;
}

void FontAtlas::setPageTexture(Texture2D* texture, int64_t slot) {
  if (texture) texture->retain();
  pageTextures_[slot] = texture;
}

Texture2D* FontAtlas::pageTexture(int64_t slot) { return pageTextures_[slot]; }

// Touches only the definitions present at the call; letters placed later are not scaled. An
// advance of 7 with factor 1.5 becomes 10, so repeated scaling can lose a little each time.
void FontAtlas::scaleDefinitions(float factor) {
  for (auto& entry : definitions_) {
    LetterDefinition& d = entry.second;
    d.width *= factor;
    d.height *= factor;
    d.offsetX *= factor;
    d.offsetY *= factor;
    d.xAdvance = static_cast<int>(d.xAdvance * factor);
  }
}

void FontAtlas::collectNewCharacters(const std::u32string& text, std::unordered_map<char32_t, uint32_t>& codes) {
  std::u32string fresh;
  if (definitions_.empty()) {
    // Repeated characters may stay in the list: emplace below keeps one entry per character.
    fresh = text;
  } else {
    for (char32_t c : text) {
      if (definitions_.find(c) == definitions_.end()) fresh += c;
    }
  }
  if (fresh.empty()) return;
  switch (freeTypeFont_->getEncoding()) {
    case FontFreeType::kEncodingUnicode:
      for (char32_t c : fresh) codes.emplace(c, static_cast<uint32_t>(c));
      break;
    case FontFreeType::kEncodingGB2312: {
      if (!gbkConverter_) gbkConverter_ = new GBKConverter();
      std::vector<uint32_t> gbk;
      gbkConverter_->convert(fresh, gbk);
      // Pairs by index, so the converter has to yield one code for each character, in the same
      // order.
      for (size_t i = 0; i < fresh.size(); ++i) codes.emplace(fresh[i], gbk[i]);
      break;
    }
    default:
      break;  // no other character map is understood
  }
}

bool FontAtlas::prepareLetterDefinitions(const std::u32string& text) {
  if (!freeTypeFont_ || !pageBuffer_) return false;
  std::unordered_map<char32_t, uint32_t> codes;
  codes.reserve(text.size());
  collectNewCharacters(text, codes);
  if (codes.empty()) return false;
  definitions_.reserve(definitions_.size() + codes.size());
  // First row that may change. The pen can stand in a row partly filled by an earlier call, and
  // that whole row is uploaded again. placeGlyph sets this to 0 when it opens a new page, so the
  // final upload covers only what the last page still lacks.
  int startY = static_cast<int>(penY_);
  for (const auto& entry : codes) placeGlyph(entry.first, entry.second, startY);
  uploadRows(startY, static_cast<int>(penY_) + rowHeight_);
  return true;
}

// Works out the glyph's box, finds room for it, draws it and records the result. With a 20 x 24
// glyph rectangle and bitmap and an edge of 2, the box is 22 x 26 without padding and 28 x 32 with
// a padding of 6.
void FontAtlas::placeGlyph(char32_t letter, uint32_t code, int& startY) {
  long bitmapWidth = 0, bitmapHeight = 0;
  Rect rect;
  LetterDefinition definition;
  const unsigned char* bitmap = freeTypeFont_->getGlyphBitmap(code, bitmapWidth, bitmapHeight, rect,
                                                             definition.xAdvance);
  const int halfPadding = boxPadding_ / 2, halfEdge = boxEdge_ / 2;
  const float boxWidth = rect.size.width + boxPadding_ + boxEdge_;
  const float boxHeight = rect.size.height + boxPadding_ + boxEdge_;
  // What the glyph's image covers from the box's corner: a distance map reaches
  // its spread beyond the bitmap on each side.
  const float inkWidth = static_cast<float>(halfEdge + bitmapWidth + boxPadding_);
  const float inkHeight = static_cast<float>(halfEdge + bitmapHeight + boxPadding_);
  // The larger of box and ink is reserved, so a bitmap bigger than its rectangle does not run into
  // its neighbour.
  const float needWidth = std::max(boxWidth, inkWidth), needHeight = std::max(boxHeight, inkHeight);

  if (!bitmap || bitmapWidth < 1 || bitmapHeight < 1 || needWidth > kFontPage || needHeight > kFontPage) {
    // No image (a space), or one no page can hold: a letter that only advances.
    definition.valid = definition.xAdvance != 0;
    if (!bitmap || bitmapWidth < 1 || bitmapHeight < 1) penX_ += 1;
    // Stored even when invalid, so that the character counts as known and is not rendered again
    // for the next text.
    definitions_[letter] = definition;
    return;
  }

  definition.valid = true;
  definition.offsetX = rect.origin.x - halfPadding - halfEdge;
  // Moves the origin from the baseline to the line's top by adding the ascender, then back by half
  // the padding and edge, because the box starts before the glyph.
  definition.offsetY = fontAscender_ + rect.origin.y - halfPadding - halfEdge;

  // The row is full: go down by its height. A new page starts already when a standard line no
  // longer fits; with a line height of 40, no padding and an edge of 2, that is from a pen height
  // of 470 on, since 470 + 42 reaches 512.
  if (penX_ + needWidth > kFontPage) {
    penY_ += rowHeight_;
    rowHeight_ = 0;
    penX_ = 0;
    if (penY_ + lineHeight_ + boxPadding_ + boxEdge_ >= kFontPage) startNewPage(startY);
  }
  // A glyph taller than what is left of the page goes to the next one.
  if (penY_ + needHeight > kFontPage) startNewPage(startY);

  const int used = static_cast<int>(std::ceil(needHeight));
  // The tallest glyph so far sets the row's height, which decides where the next row starts and
  // how far uploadRows must go.
  rowHeight_ = std::max({rowHeight_, boxPadding_ + static_cast<int>(bitmapHeight) + boxEdge_, used});
  freeTypeFont_->renderCharAt(pageBuffer_, static_cast<int>(penX_ + halfEdge), static_cast<int>(penY_ + halfEdge),
                              bitmap, bitmapWidth, bitmapHeight);

  const float scale = fontAtlasContentScale();
  definition.textureIndex = currentPage_;
  // Box position and size are divided by the content scale, while the offsets above stay in
  // pixels. With a scale of 2, pen position 58 is stored as 29.
  definition.u = penX_ / scale;
  definition.v = penY_ / scale;
  definition.width = boxWidth / scale;
  definition.height = boxHeight / scale;
  // The extra 1 leaves an empty column between neighbouring boxes.
  penX_ += needWidth + 1;
  definitions_[letter] = definition;
}

void FontAtlas::startNewPage(int& startY) {
  // The old page must get its remaining rows before the buffer is cleared and currentPage_ moves
  // on; afterwards its pixels no longer exist on the CPU side.
  uploadRows(startY, kFontPage);
  penX_ = 0;
  penY_ = 0;
  rowHeight_ = 0;
  std::memset(pageBuffer_, 0, pageBufferSize_);
  ++currentPage_;
  makePage(currentPage_);
  startY = 0;
}

void FontAtlas::uploadRows(int fromY, int toY) {
  // The row height may carry the end past the page, so it is cut to 512; an empty range uploads
  // nothing.
  toY = std::min(toY, kFontPage);
  if (fromY < 0 || toY <= fromY) return;
  auto it = pageTextures_.find(currentPage_);
  if (it == pageTextures_.end() || !it->second) return;
  const int bytesPerPixel = pageBufferSize_ / (kFontPage * kFontPage);
  it->second->updateWithData(pageBuffer_ + static_cast<size_t>(fromY) * kFontPage * bytesPerPixel, 0, fromY,
                             kFontPage, toY - fromY);
}

void FontAtlas::resetPages() {
  for (auto& page : pageTextures_) {
    if (page.second) page.second->release();
  }
  pageTextures_.clear();
  rowHeight_ = 0;
  currentPage_ = 0;
  penX_ = penY_ = 0;
  // Definitions go together with the pages, since their coordinates and page numbers point into
  // textures just released.
  definitions_.clear();
  makeFirstPage();
}

void FontAtlas::purgePages() {
  if (!freeTypeFont_) return;
  // Listeners of the first event may give back the last reference to this atlas.
  retain();
  resetPages();
  if (EventDispatcher* dispatcher = fontAtlasDispatcher()) {
    dispatcher->dispatchCustomEvent("__gx_PURGE_FONTATLAS", this);
    dispatcher->dispatchCustomEvent("__gx_RESET_FONTATLAS", this);
  }
  release();
}

void FontAtlas::listenDownload(const std::string& imageFile) {
  // Keeps at most one listener per atlas, for the file named last.
  removeDownloadListener();
  EventDispatcher* dispatcher = fontAtlasDispatcher();
  if (!dispatcher) return;
  downloadListener_ = dispatcher->addCustomEventListener("missing_resource_get", [this, imageFile](EventCustom* event) {
    const char* arrived = static_cast<const char*>(event->getUserData());
    if (!arrived || imageFile != arrived) return;
    Texture2D*& page = pageTextures_[0];
    if (page) page->release();
    // The slot stays null if the image cannot be loaded, rather than keeping a pointer to the
    // released texture.
    page = nullptr;
    Director* director = Director::peekInstance();
    TextureCache* cache = director ? director->getTextureCache() : nullptr;
    if (Texture2D* texture = cache ? cache->addImage(imageFile) : nullptr) {
      texture->retain();
      page = texture;
    }
  });
  // Kept alive by the atlas too: a director reset may drop every listener.
  if (downloadListener_) downloadListener_->retain();
}

void FontAtlas::removeDownloadListener() {
  if (!downloadListener_) return;
  if (EventDispatcher* dispatcher = fontAtlasDispatcher()) dispatcher->removeEventListener(downloadListener_);
  downloadListener_->release();
  downloadListener_ = nullptr;
}

}  // namespace gx
