#pragma once
// The glyph images and letter definitions of one font in one configuration,
// kept in 512 x 512 page textures. A TrueType atlas renders characters into its
// pages as texts need them; bitmap and character-map fonts fill theirs once.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/Ref.h"

namespace gx {

class EventListenerCustom;
class Font;
class FontFreeType;
class GBKConverter;
class Texture2D;

struct LetterDefinition {
  float u = 0;  // top-left corner of the glyph box in its page
  float v = 0;
  float width = 0;
  float height = 0;
  float offsetX = 0;  // glyph box from the pen on the line (y down from the line top), pixels
  float offsetY = 0;
  int textureIndex = 0;
  bool valid = false;
  int xAdvance = 0;  // pixels
};

class FontAtlas : public Ref {
 public:
  static constexpr int kPageSize = 512;

  explicit FontAtlas(Font* font);
  ~FontAtlas() override;

  void defineLetter(char32_t letter, const LetterDefinition& definition);
  // False when the letter is unknown (out untouched); otherwise copies its
  // definition and returns whether it is valid.
  bool getLetterDefinitionForChar(char32_t letter, LetterDefinition& out) const;
  // Renders the characters of the text that have no definition yet (TrueType
  // atlases only); true when at least one new character was processed.
  bool prepareLetterDefinitions(const std::u32string& text);

  // Retains the texture and stores it as the page (a texture already there is
  // not released).
  void setPageTexture(Texture2D* texture, int64_t slot);
  // The page's texture; an absent slot is entered empty and null returned.
  Texture2D* pageTexture(int64_t slot);
  const std::unordered_map<int64_t, Texture2D*>& getTextures() const { return pageTextures_; }
  size_t getPageCount() const { return pageTextures_.size(); }

  std::unordered_map<char32_t, LetterDefinition>& getLetterDefinitions() { return definitions_; }
  void setLineHeight(float lineHeight) { lineHeight_ = lineHeight; }
  float getLineHeight() const { return lineHeight_; }
  Font* getFont() const { return font_; }

  // Scales box sizes and offsets (not u and v); advances are truncated.
  void scaleDefinitions(float factor);
  // Swaps the downloaded image in as page 0 when "missing_resource_get" names it.
  void listenDownload(const std::string& imageFile);
  // TrueType atlases: back to one empty page and no definitions, then tells the
  // labels through "__gx_PURGE_FONTATLAS" and "__gx_RESET_FONTATLAS".
  void purgePages();

 private:
  void makeFirstPage();
  bool makePage(int64_t slot);
  void resetPages();
  void removeDownloadListener();
  void uploadRows(int fromY, int toY);
  // The characters of the text without a definition, with their font codes.
  void collectNewCharacters(const std::u32string& text, std::unordered_map<char32_t, uint32_t>& codes);
  // Places one rendered glyph (or a letter without image) and stores its definition.
  void placeGlyph(char32_t letter, uint32_t code, int& startY);
  void startNewPage(int& startY);

  std::unordered_map<int64_t, Texture2D*> pageTextures_;
  std::unordered_map<char32_t, LetterDefinition> definitions_;
  float lineHeight_ = 0;
  Font* font_ = nullptr;
  FontFreeType* freeTypeFont_ = nullptr;
  GBKConverter* gbkConverter_ = nullptr;
  int currentPage_ = 0;
  unsigned char* pageBuffer_ = nullptr;
  int pageBufferSize_ = 0;
  float penX_ = 0;
  float penY_ = 0;
  int boxPadding_ = 0;
  int boxEdge_ = 2;
  int fontAscender_ = 0;
  bool linearFiltering_ = true;
  int rowHeight_ = 0;
  EventListenerCustom* downloadListener_ = nullptr;
};

}  // namespace gx
