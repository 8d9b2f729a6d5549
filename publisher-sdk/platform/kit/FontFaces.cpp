/*
 * Opens the fonts through FreeType, finding fallback files with fontconfig, and answers two
 * questions about a character: how far it advances and what its pixels are. Both go through
 * State::pick, so they agree on the face and on whether the glyph is thickened. The faces are
 * opened once in open() and released in the destructor. A mutex covers glyph lookups, the advance
 * cache and rendering, since these share the FreeType faces.
 */
#include "publisher-sdk/platform/kit/FontFaces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::kit {

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";
// Faces and symbols the others lack (the sticker keyboard's, a comment's).
constexpr const char* kSymbolFamily = "Symbola";

// Medium is drawn with the regular face, unthickened; semibold is treated exactly like bold.
bool fontFacesBoldWeight(const Font& font) {
  return font.weight == FontWeight::kBold || font.weight == FontWeight::kSemibold;
}

// The first file fontconfig lists for the pattern that really covers `lang`
// (empty `lang`: the best match of the family).
std::string fontFacesFind(const char* family, const char* lang) {
  if (!FcInit()) return "";
  FcPattern* pattern = FcPatternCreate();
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcPatternAddInteger(pattern, FC_SPACING, FC_PROPORTIONAL);
  // Fontconfig needs both substitutions made on the pattern before it is matched or sorted.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  std::string found;
  for (int i = 0; set && i < set->nfont && found.empty(); ++i) {
    FcPattern* font = set->fonts[i];
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    if (lang) {
      FcLangSet* langs = nullptr;
      if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch) continue;
      // A font that covers the language for another territory is accepted; only a different
      // language is passed over.
      if (FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) == FcLangDifferentLang) continue;
    } else if (family) {
      // The sorted list also holds other families as substitutes, so the name is compared exactly;
      // a family that is not installed gives an empty result.
      FcChar8* name = nullptr;
      if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch ||
          std::string(reinterpret_cast<char*>(name)) != family)
        continue;
    }
    // The string belongs to the font set, so it is copied before the set is destroyed.
    found = reinterpret_cast<char*>(file);
  }
  if (set) FcFontSetDestroy(set);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

struct FontFaces::State {
  FT_Library library = nullptr;
  // Kept out of the chain and may be null, in which case bold text uses thickened chain glyphs.
  FT_Face bold = nullptr;
  std::vector<FT_Face> chain;  // regular, the Chinese font, the fallback, the symbols
  std::vector<std::string> files;
  mutable std::mutex mutex;  // FreeType faces are not thread-safe
  // Keyed without size or weight: a fraction of the em serves every size, and the widening for
  // bold is added after the lookup.
  mutable std::map<std::pair<FT_Face, char32_t>, double> advances;  // em fractions

  // Gives null for an empty name, a file already opened, one FreeType cannot read or one without
  // outlines. Only a face that is returned has its file recorded, and it is freed by the FontFaces
  // destructor.
  FT_Face openFace(const std::string& file) {
    if (file.empty()) return nullptr;
    for (const std::string& f : files)
      if (f == file) return nullptr;  // already in the chain
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
      logLine("fonts: cannot open \"" + file + "\"");
      return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      logLine("fonts: \"" + file + "\" is not a scalable font");
      return nullptr;
    }
    files.push_back(file);
    return face;
  }
  // The face that draws `c` and whether it must be emboldened.
  std::pair<FT_Face, FT_UInt> pick(char32_t c, const Font& font, bool* embolden) const {
    *embolden = false;
    if (fontFacesBoldWeight(font) && bold) {
      // Glyph index 0 means the face lacks the character, so the search moves on. A real bold
      // glyph needs no thickening.
      if (FT_UInt index = FT_Get_Char_Index(bold, c)) return {bold, index};
    }
    for (FT_Face face : chain) {
      if (FT_UInt index = FT_Get_Char_Index(face, c)) {
        *embolden = fontFacesBoldWeight(font);
        return {face, index};
      }
    }
    return {nullptr, 0};
  }
  // Line metrics come from this one face, so a character drawn from a fallback font does not
  // change the line's height.
  FT_Face primary(const Font& font) const {
    if (fontFacesBoldWeight(font) && bold) return bold;
    return chain.empty() ? nullptr : chain.front();
  }
};

FontFaces::FontFaces() : state_(std::make_unique<State>()) {}

// Faces are released before the library they were opened from. Without a library no face was ever
// opened.
FontFaces::~FontFaces() {
  if (!state_->library) return;
  for (FT_Face face : state_->chain) FT_Done_Face(face);
  if (state_->bold) FT_Done_Face(state_->bold);
  FT_Done_FreeType(state_->library);
}

// Does not return null: if FreeType fails to start or no font opens, the result has an empty chain
// and usable() is false.
std::shared_ptr<FontFaces> FontFaces::open(const std::string& regularFile, const std::string& boldFile) {
  std::shared_ptr<FontFaces> faces(new FontFaces());
  State& s = *faces->state_;
  if (FT_Init_FreeType(&s.library) != 0) {
    s.library = nullptr;
    logLine("fonts: FreeType did not start");
    return faces;
  }
  // Opened before the chain so that files() lists it first.
  s.bold = s.openFace(boldFile);
  // The order here is the order in which pick() searches. Names that are empty or fail to open are
  // skipped, and the first face that opens becomes the primary one for regular text.
  for (const std::string& file :
       {regularFile, fontFacesFind(nullptr, "zh"), fontFacesFind(kFallbackFamily, nullptr),
        fontFacesFind(kSymbolFamily, nullptr)}) {
    if (FT_Face face = s.openFace(file)) s.chain.push_back(face);
  }
  if (s.chain.empty()) logLine("fonts: no font found; text draws nothing");
  return faces;
}

std::shared_ptr<FontFaces> FontFaces::fromSettings(const Settings& settings) {
  return open(settings.text(setting::kUiFontFile).value_or(""), settings.text(setting::kUiBoldFontFile).value_or(""));
}

std::vector<std::string> FontFaces::files() const { return state_->files; }

// A bold face alone does not count, since only the chain is looked at.
bool FontFaces::usable() const { return !state_->chain.empty(); }

double FontFaces::advance(char32_t c, const Font& font) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  bool embolden = false;
  auto [face, index] = state_->pick(c, font, &embolden);
  if (!face) return 0;
  double em = 0;
  auto key = std::make_pair(face, c);
  auto it = state_->advances.find(key);
  if (it != state_->advances.end()) {
    em = it->second;
  } else {
    FT_Fixed units = 0;
    // Unscaled advances are in font units: 1024 units of a 2048-unit em is 0.5, or 8 points at
    // size 16. A failed query is remembered as 0.
    if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) == 0) em = double(units) / face->units_per_EM;
    state_->advances.emplace(key, em);
  }
  // Emboldening widens a glyph by a 24th of the size.
  return em * font.size + (embolden ? font.size / 24.0 : 0.0);
}

double FontFaces::lineHeight(const Font& font) const {
  FT_Face face = state_->primary(font);
  if (!face) return font.size * 1.2;
  // FreeType's descender is normally negative, so subtracting it adds the depth: 1900 and -500 in
  // a 2048-unit em give 18.75 points at size 16.
  return double(face->ascender - face->descender) / face->units_per_EM * font.size;
}

double FontFaces::ascender(const Font& font) const {
  FT_Face face = state_->primary(font);
  if (!face) return font.size;
  return double(face->ascender) / face->units_per_EM * font.size;
}

bool FontFaces::render(char32_t c, const Font& font, double scale, double subPixel, GlyphCoverage* out) const {
  // Held to the end because the glyph slot belongs to the face and the next load overwrites it.
  std::lock_guard<std::mutex> lock(state_->mutex);
  bool embolden = false;
  auto [face, index] = state_->pick(c, font, &embolden);
  const double pixels = font.size * scale;
  // Written as a negation so that a NaN size is refused too. The limit is checked before the size
  // is converted to fixed point.
  if (!face || !(pixels > 0) || pixels > 4096) return false;
  // Sizes are in 64ths of a point, and at 72 dpi a point is one pixel: size 16 at scale 1.5 is 24
  // pixels, passed as 1536.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixels * 64)), 72, 72) != 0) return false;
  // Hinting would move the outline away from the linear advances, and an embedded bitmap could be
  // neither thickened nor shifted.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (embolden) {
    // The same 24th of the size that advance() adds: at 24 pixels this is 64 units, one whole
    // pixel.
    const auto strength = static_cast<FT_Pos>(std::lround(pixels * 64 / 24.0));
    FT_Outline_EmboldenXY(&slot->outline, strength, strength);
  }
  // The shift must come before rasterising, while the outline still has fractions of a pixel; 0.25
  // becomes 16 units.
  FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround(subPixel * 64)), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  // A space ends here. `out` is written only past this point, so a false result leaves it as it
  // was.
  if (bitmap.width == 0 || bitmap.rows == 0) return false;
  out->left = slot->bitmap_left;
  out->top = slot->bitmap_top;
  out->width = static_cast<int>(bitmap.width);
  out->rows = static_cast<int>(bitmap.rows);
  out->alpha.assign(static_cast<std::size_t>(out->width) * out->rows, 0);
  for (int y = 0; y < out->rows; ++y) {
    // Rows in FreeType's bitmap are `pitch` bytes apart, which may differ from the width, while
    // `alpha` is packed without gaps.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::copy(row, row + out->width, out->alpha.begin() + static_cast<std::ptrdiff_t>(y) * out->width);
  }
  return true;
}

}  // namespace vx::kit
