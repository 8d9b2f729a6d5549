/*
 * Turns the bytes of a font description into lookup tables. create() builds an empty object and
 * lets parseConfigFile() read the whole file, which picks the binary or the text parser from the
 * first bytes. Both parsers fill the same glyph and kerning tables and add the ids they meet to a
 * set, which create() then stores in the object. Damaged input is tolerated: the text parser goes
 * on with the next line, the binary parser stops and keeps what it has. A null set is the one sign
 * of a failed parse.
 */
#include "ui/BMFontConfiguration.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/ContentPath.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

// Lines are read through a buffer of this size; longer lines are cut.
constexpr size_t kBMFontLineLimit = 511;

// A line shorter than the prefix compares as unequal, so short and empty lines need no check of
// their own.
bool bmfStartsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

// Finds `key` from `pos` on and reads the value after it; `pos` moves past the
// key. False (and `pos` at the end) when the key or its value is missing.
template <class T>
bool readBMFontKey(const std::string& line, size_t& pos, const char* key, const char* format, T* value) {
  // The search also matches inside longer words, so callers ask for the keys in the order in which
  // a line holds them.
  const size_t at = line.find(key, pos);
  if (at == std::string::npos) {
    pos = line.size();
    return false;
  }
  pos = at + std::strlen(key);
  // When no value can be converted, `*value` keeps what it had and `pos` stays just behind the
  // key.
  return std::sscanf(line.c_str() + pos, format, value) == 1;
}

// Low byte first: the bytes 0x34 0x12 give 0x1234.
uint16_t bmfU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t bmfU32(const unsigned char* p) {
  // Each byte is widened before the shift; a top byte of 0x80 or more shifted by 24 would not fit
  // a signed int.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

BMFontConfiguration::BMFontConfiguration() {
  fontDefDictionary.max_load_factor(1.0f);
  kerningDictionary.max_load_factor(1.0f);
}

BMFontConfiguration::~BMFontConfiguration() {
  fontDefDictionary.clear();
  kerningDictionary.clear();
  atlasName.clear();
}

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile) {
  auto* configuration = new (std::nothrow) BMFontConfiguration();
  if (!configuration) return nullptr;
  // An empty set still counts as success; only a null one makes create() give up.
  configuration->characterSet = configuration->parseConfigFile(fntFile);
  if (!configuration->characterSet) {
    // Not yet handed to autorelease, so it has to be deleted by hand here.
    delete configuration;
    return nullptr;
  }
  configuration->autorelease();
  return configuration;
}

std::unique_ptr<std::set<uint32_t>> BMFontConfiguration::parseConfigFile(const std::string& fntFile) {
  auto characters = std::make_unique<std::set<uint32_t>>();
  FileUtils* files = FileUtils::getInstance();
  const std::string contents = files ? files->getStringFromFile(fntFile) : std::string();
  // A missing file system object, a missing file and an empty file all end here. It also makes the
  // look at contents[0] below valid.
  if (contents.empty()) return characters;
  if (contents.size() >= 3 && contents.compare(0, 3, "BMF") == 0) {
    parseBinaryForm(reinterpret_cast<const unsigned char*>(contents.data()), contents.size(), fntFile, *characters);
    return characters;
  }
  if (contents[0] == '\0') return nullptr;
  parseTextForm(contents, fntFile, *characters);
  return characters;
}

void BMFontConfiguration::parseTextForm(const std::string& contents, const std::string& fntFile,
                                        std::set<uint32_t>& characters) {
  // Every line is read, the last one also without its line feed.
  for (size_t start = 0, end = 0; start < contents.size(); start = end + 1) {
    // For "a\nb" the passes cover 0 to 1 and 2 to 3; `start` then becomes 4 and the loop ends.
    end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    // `end` still marks the real line end, so the cut-off rest of a long line is dropped and not
    // read as a line of its own.
    std::string line = contents.substr(start, std::min(end - start, kBMFontLineLimit));
    // sscanf stops at a zero byte but find() does not; cutting the line there keeps the two in
    // step.
    const size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    if (bmfStartsWith(line, "info face")) {
      parseInfoLine(line);
    } else if (bmfStartsWith(line, "common lineHeight")) {
      size_t pos = 0;
      readBMFontKey(line, pos, "lineHeight=", "%d", &commonHeight);
    } else if (bmfStartsWith(line, "page id")) {
      parsePageLine(line, fntFile);
    } else if (bmfStartsWith(line, "chars c")) {
      // the character count is not needed
    } else if (bmfStartsWith(line, "char")) {
      // The "chars c" test has to come before this one, because "chars count=95" begins with
      // "char" too.
      parseCharacterLine(line, characters);
    } else if (bmfStartsWith(line, "kerning first")) {
      parseKerningLine(line);
    }
  }
}

void BMFontConfiguration::parseInfoLine(const std::string& line) {
  size_t pos = 0;
  readBMFontKey(line, pos, "size=", "%d", &fontSize);
  // Searched from the start of the line, so a missing size does not lose the padding.
  const size_t at = line.find("padding=");
  if (at == std::string::npos) return;
  int top = 0, right = 0, bottom = 0, left = 0;
  // The 8 skips "padding=". "1,2,3,4" means top 1, right 2, bottom 3, left 4; with fewer than four
  // numbers the old padding stays whole.
  if (std::sscanf(line.c_str() + at + 8, "%d,%d,%d,%d", &top, &right, &bottom, &left) == 4) {
    padding.top = top;
    padding.right = right;
    padding.bottom = bottom;
    padding.left = left;
  }
}

void BMFontConfiguration::parsePageLine(const std::string& line, const std::string& fntFile) {
  const size_t open = line.find('"');
  if (open == std::string::npos) return;
  const size_t close = line.find('"', open + 1);
  if (close == std::string::npos) return;
  // The name is what stands between the first two quotes. A later page line replaces the name from
  // an earlier one.
  atlasName = resolveContentPathFromFile(line.substr(open + 1, close - open - 1), fntFile);
}

void BMFontConfiguration::parseCharacterLine(const std::string& line, std::set<uint32_t>& characters) {
  size_t pos = 0;
  unsigned id = 0;
  if (!readBMFontKey(line, pos, "id=", "%u", &id)) return;
  // A repeated id reuses its entry, so keys missing from the later line keep their earlier values.
  // The id counts as known even if the rest of the line is cut.
  BMFontDef& def = fontDefDictionary[static_cast<int32_t>(id)];
  def.charID = id;
  characters.insert(id);
  // Each key is looked for after the previous one; the first missing key ends the line.
  if (!readBMFontKey(line, pos, "x=", "%f", &def.rect.origin.x)) return;
  if (!readBMFontKey(line, pos, "y=", "%f", &def.rect.origin.y)) return;
  if (!readBMFontKey(line, pos, "width=", "%f", &def.rect.size.width)) return;
  if (!readBMFontKey(line, pos, "height=", "%f", &def.rect.size.height)) return;
  if (!readBMFontKey(line, pos, "xoffset=", "%hd", &def.xOffset)) return;
  if (!readBMFontKey(line, pos, "yoffset=", "%hd", &def.yOffset)) return;
  readBMFontKey(line, pos, "xadvance=", "%hd", &def.xAdvance);
}

void BMFontConfiguration::parseKerningLine(const std::string& line) {
  size_t pos = 0;
  int first = 0, second = 0, amount = 0;
  // All three numbers must be present, otherwise no pair is stored.
  if (!readBMFontKey(line, pos, "first=", "%d", &first) || !readBMFontKey(line, pos, "second=", "%d", &second) ||
      !readBMFontKey(line, pos, "amount=", "%d", &amount)) {
    return;
  }
  kerningDictionary[kerningKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] = amount;
}

void BMFontConfiguration::parseBinaryForm(const unsigned char* data, size_t size, const std::string& fntFile,
                                          std::set<uint32_t>& characters) {
  // After the tag and the version byte.
  size_t remaining = size >= 4 ? size - 4 : 0;
  // The caller has seen at least the three tag bytes; a file of just those leaves nothing to read.
  const unsigned char* p = data + (size >= 4 ? 4 : size);
  while (remaining > 0) {
    // A block header that does not fit, or a block running past the end, ends
    // the reading; what was read stays.
    if (remaining < 5) break;
    const unsigned type = p[0];
    const uint32_t blockSize = bmfU32(p + 1);
    // A block header is one type byte and a four-byte length, low byte first.
    p += 5;
    remaining -= 5;
    // From here on the whole block lies inside the buffer, so the cases below need to check
    // against blockSize alone.
    if (blockSize > remaining) break;
    const unsigned char* block = p;
    switch (type) {
      case 1:
        if (blockSize >= 2) fontSize = bmfU16(block);
        // Index 10 is the last byte read, hence at least 11 bytes.
        if (blockSize >= 11) {
          padding.top = block[7];
          padding.right = block[8];
          padding.bottom = block[9];
          padding.left = block[10];
        }
        break;
      case 2:
        if (blockSize >= 2) commonHeight = bmfU16(block);
        break;
      case 3: {
        // Bounded by the block, so a name without a closing zero byte does not run into the next
        // block.
        const size_t length = strnlen(reinterpret_cast<const char*>(block), blockSize);
        atlasName = resolveContentPathFromFile(std::string(reinterpret_cast<const char*>(block), length), fntFile);
        break;
      }
      case 4:
        // Records are 20 bytes and a partial one at the end is ignored: 50 bytes give 2 glyphs.
        for (uint32_t i = 0; i < blockSize / 20; ++i) {
          const unsigned char* r = block + i * 20;
          const uint32_t id = bmfU32(r);
          BMFontDef& def = fontDefDictionary[static_cast<int32_t>(id)];
          def.charID = id;
          def.rect = Rect(bmfU16(r + 4), bmfU16(r + 6), bmfU16(r + 8), bmfU16(r + 10));
          // Offsets and advance are signed: 0xFFFE becomes -2. The box above stays unsigned.
          def.xOffset = static_cast<int16_t>(bmfU16(r + 12));
          def.yOffset = static_cast<int16_t>(bmfU16(r + 14));
          def.xAdvance = static_cast<int16_t>(bmfU16(r + 16));
          characters.insert(id);
        }
        break;
      case 5:
        // A record is 10 bytes: two four-byte ids and a signed two-byte amount.
        for (uint32_t i = 0; i < blockSize / 10; ++i) {
          const unsigned char* r = block + i * 10;
          kerningDictionary[kerningKey(bmfU32(r), bmfU32(r + 4))] = static_cast<int16_t>(bmfU16(r + 8));
        }
        break;
      default:
        break;
    }
    // Moves by the stated length, not by what a case consumed, so unknown types and extra fields
    // are stepped over.
    p += blockSize;
    remaining -= blockSize;
  }
}

}  // namespace gx
