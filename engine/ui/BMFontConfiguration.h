#pragma once
// A bitmap font description (".fnt", text or binary form): the glyph sheet, the
// per-character boxes, offsets and advances, the line height, the kerning pairs.
// Parsed configurations are cached per file name until the cache is purged.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "base/Rect.h"
#include "base/Ref.h"

namespace gx {

struct BMFontDef {
  uint32_t charID = 0;
  Rect rect;  // pixels of the glyph sheet
  int16_t xOffset = 0;
  int16_t yOffset = 0;
  int16_t xAdvance = 0;
};

struct BMFontPadding {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class BMFontConfiguration : public Ref {
 public:
  // Null when the file begins with a zero byte; a missing or empty file gives an
  // empty configuration.
  static BMFontConfiguration* create(const std::string& fntFile);
  ~BMFontConfiguration() override;

  // The kerning key of a pair: the first character high, the second low.
  static uint64_t kerningKey(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
  }

  std::unordered_map<int32_t, BMFontDef> fontDefDictionary;
  int commonHeight = 0;
  BMFontPadding padding;
  std::string atlasName;
  std::unordered_map<uint64_t, int32_t> kerningDictionary;
  std::unique_ptr<std::set<uint32_t>> characterSet;
  int fontSize = 0;

 private:
  BMFontConfiguration();
  std::unique_ptr<std::set<uint32_t>> parseConfigFile(const std::string& fntFile);
  void parseTextForm(const std::string& contents, const std::string& fntFile, std::set<uint32_t>& characters);
  void parseBinaryForm(const unsigned char* data, size_t size, const std::string& fntFile,
                       std::set<uint32_t>& characters);
  void parseCharacterLine(const std::string& line, std::set<uint32_t>& characters);
  void parseKerningLine(const std::string& line);
  void parseInfoLine(const std::string& line);
  void parsePageLine(const std::string& line, const std::string& fntFile);
};

// The cached configuration of the file (the name exactly as given), parsed on
// first use; null when it cannot be parsed.
BMFontConfiguration* loadBMFontConfiguration(const std::string& fntFile);

}  // namespace gx
