#include "platform/host/SystemFontFaces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <unistd.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "platform/FreeTypeLibrary.h"

namespace gx {

// Named outside the file's anonymous namespace: SystemFontFaces::Impl holds one,
// and a unity batch would see a type of external linkage with an internal field.
struct SystemFontFile {
  std::string path;
  int index = 0;
  bool operator<(const SystemFontFile& o) const { return std::tie(path, index) < std::tie(o.path, o.index); }
};

// What a (name, language) pair resolves to; fontconfig is asked once per pair.
struct SystemFontResolution {
  std::string resourceFont;  // the game's own file, opened through the file utilities
  SystemFontFile primary;    // fontconfig's best match for the name
  FcFontSet* sorted = nullptr;  // the fallbacks, best first, with their character sets

  ~SystemFontResolution() {
    if (sorted) FcFontSetDestroy(sorted);
  }
};

namespace {

// Where fontconfig cannot answer.
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Distinct (name, language) pairs remembered; scripts may name any font.
constexpr size_t kMaxResolutions = 64;

// "fonts/Title.ttf" and "Title" both name the font Title.
std::string bareFontName(const std::string& name) {
  std::string bare = name;
  const size_t slash = bare.find_last_of('/');
  if (slash != std::string::npos) bare.erase(0, slash + 1);
  const size_t dot = bare.find_last_of('.');
  if (dot != std::string::npos && dot > 0) bare.erase(dot);
  return bare;
}

// The game's own font file of that name, or empty.
std::string findResourceFont(const std::string& bare) {
  if (bare.empty()) return "";
  FileUtils* files = FileUtils::getInstance();
  if (!files) return "";
  for (const char* pattern : {"%s.ttf", "%s.otf", "%s.ttc", "fonts/%s.ttf", "fonts/%s.otf"}) {
    const std::string path = files->fullPathForFilename(StringUtils::format(pattern, bare.c_str()));
    if (!path.empty()) return path;
  }
  return "";
}

bool fontconfigReady() {
  static const bool ready = FcInit() == FcTrue;
  return ready;
}

FcPattern* makePattern(const std::string& family, const std::string& language) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return nullptr;
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!language.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

bool fileOf(FcPattern* font, SystemFontFile& out) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  out.path = reinterpret_cast<const char*>(file);
  out.index = index & 0xffff;  // the high bits name a variable font's instance
  return true;
}

std::shared_ptr<const SystemFontResolution> resolveName(const std::string& fontName, const std::string& language) {
  static auto* cache = new std::map<std::pair<std::string, std::string>, std::shared_ptr<const SystemFontResolution>>();
  const auto key = std::make_pair(fontName, language);
  auto found = cache->find(key);
  const std::string bare = bareFontName(fontName);
  // A game font may appear in the bundle later: only fontconfig's answer is kept.
  const std::string resourceFont = findResourceFont(bare);
  if (found != cache->end() && found->second->resourceFont == resourceFont) return found->second;

  auto resolution = std::make_shared<SystemFontResolution>();
  resolution->resourceFont = resourceFont;
  resolution->primary.path = access(kFallbackFont, R_OK) == 0 ? kFallbackFont : "";
  if (fontconfigReady()) {
    if (FcPattern* pattern = makePattern(bare, "")) {
      FcResult result = FcResultNoMatch;
      if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        SystemFontFile file;
        if (fileOf(match, file)) resolution->primary = file;
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
    if (FcPattern* pattern = makePattern(bare, language)) {
      FcResult result = FcResultNoMatch;
      // Trimmed: a font that adds no character to those before it is left out.
      resolution->sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
      FcPatternDestroy(pattern);
    }
  }
  if (cache->size() >= kMaxResolutions) cache->clear();
  (*cache)[key] = resolution;
  return resolution;
}

// Faces of system font files stay open between texts (a CJK font is large to
// parse), until FreeType is shut down.
struct SystemFaceCache {
  FreeTypeLibrary* library = nullptr;
  std::map<SystemFontFile, std::shared_ptr<FreeTypeFace>> faces;
};

std::shared_ptr<FreeTypeFace> openSystemFace(const SystemFontFile& file) {
  static auto* cache = new SystemFaceCache();
  std::shared_ptr<FreeTypeLibrary> library = FreeTypeLibrary::acquire();
  if (!library) return nullptr;
  if (cache->library != library.get()) {
    cache->faces.clear();
    cache->library = library.get();
  }
  auto found = cache->faces.find(file);
  if (found != cache->faces.end()) return found->second;
  std::shared_ptr<FreeTypeFace> face = FreeTypeFace::openSystemFile(file.path, file.index);
  if (!face) gx::log("SystemFontFaces: cannot open font \"%s\" (face %d)", file.path.c_str(), file.index);
  cache->faces[file] = face;  // a file that fails is not tried again
  return face;
}

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

struct SystemFontFaces::Impl {
  std::shared_ptr<const SystemFontResolution> resolution;
  std::shared_ptr<FreeTypeLibrary> library;
  std::vector<std::shared_ptr<FreeTypeFace>> faces;  // opened, the primary first
  std::vector<std::string> files;                    // of the faces, in order
  // Per fallback of the sorted set: -1 not opened yet, -2 failed, else its index in `faces`.
  std::vector<int> fallbackFace;
  std::unordered_map<char32_t, FT_Face> chosen;
  int size = 0;

  FT_Face primary() const { return faces.front()->get(); }

  bool addFace(std::shared_ptr<FreeTypeFace> face, const std::string& file) {
    if (!face || !face->get()) return false;
    if (size > 0) FT_Set_Pixel_Sizes(face->get(), 0, static_cast<FT_UInt>(size));
    faces.push_back(std::move(face));
    files.push_back(file);
    return true;
  }

  // The fallback at `i` of the sorted set when it has `c`, opening it on first need.
  FT_Face fallbackWith(int i, char32_t c) {
    int& state = fallbackFace[static_cast<size_t>(i)];
    if (state == -2) return nullptr;
    if (state == -1) {
      FcPattern* font = resolution->sorted->fonts[i];
      FcCharSet* charset = nullptr;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !FcCharSetHasChar(charset, c))
        return nullptr;
      SystemFontFile file;
      const bool opened = fileOf(font, file) && addFace(openSystemFace(file), file.path);
      state = opened ? static_cast<int>(faces.size()) - 1 : -2;
      if (!opened) return nullptr;
    }
    FT_Face face = faces[static_cast<size_t>(state)]->get();
    return FT_Get_Char_Index(face, c) ? face : nullptr;
  }
};

SystemFontFaces::SystemFontFaces(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SystemFontFaces::~SystemFontFaces() = default;

std::unique_ptr<SystemFontFaces> SystemFontFaces::resolve(const std::string& fontName, const std::u32string& text) {
  auto impl = std::make_unique<Impl>();
  impl->library = FreeTypeLibrary::acquire();
  if (!impl->library) return nullptr;
  impl->resolution = resolveName(fontName, languageOf(text));
  const SystemFontResolution& resolution = *impl->resolution;
  if (!resolution.resourceFont.empty()) {
    std::unique_ptr<FreeTypeFace> face = FreeTypeFace::open(resolution.resourceFont);
    impl->addFace(std::shared_ptr<FreeTypeFace>(std::move(face)), resolution.resourceFont);
  }
  if (impl->faces.empty() && !resolution.primary.path.empty())
    impl->addFace(openSystemFace(resolution.primary), resolution.primary.path);
  const int fallbacks = resolution.sorted ? resolution.sorted->nfont : 0;
  impl->fallbackFace.assign(static_cast<size_t>(fallbacks), -1);
  // Without the named face, the first fallback that opens stands in for it.
  for (int i = 0; impl->faces.empty() && i < fallbacks; ++i) {
    SystemFontFile file;
    if (fileOf(resolution.sorted->fonts[i], file) && impl->addFace(openSystemFace(file), file.path))
      impl->fallbackFace[static_cast<size_t>(i)] = 0;
  }
  if (impl->faces.empty()) return nullptr;
  return std::unique_ptr<SystemFontFaces>(new SystemFontFaces(std::move(impl)));
}

FT_FaceRec_* SystemFontFaces::primary() const { return impl_->primary(); }

FT_FaceRec_* SystemFontFaces::faceFor(char32_t c) {
  Impl& impl = *impl_;
  auto known = impl.chosen.find(c);
  if (known != impl.chosen.end()) return known->second;
  FT_Face face = impl.primary();
  // Control characters (line feeds, tabs) are never looked for elsewhere.
  if (c >= 0x20 && !FT_Get_Char_Index(face, c)) {
    const int fallbacks = static_cast<int>(impl.fallbackFace.size());
    for (int i = 0; i < fallbacks; ++i) {
      if (FT_Face other = impl.fallbackWith(i, c)) {
        face = other;
        break;
      }
    }
  }
  impl.chosen.emplace(c, face);
  return face;
}

bool SystemFontFaces::setSize(int pixels) {
  if (pixels <= 0) return false;
  Impl& impl = *impl_;
  for (size_t i = 1; i < impl.faces.size(); ++i) FT_Set_Pixel_Sizes(impl.faces[i]->get(), 0, static_cast<FT_UInt>(pixels));
  if (FT_Set_Pixel_Sizes(impl.primary(), 0, static_cast<FT_UInt>(pixels)) != 0) return false;
  impl.size = pixels;
  return true;
}

float SystemFontFaces::lineHeight() const {
  float height = 0;
  for (const auto& face : impl_->faces) height = std::max(height, face->get()->size->metrics.height / 64.0f);
  return height;
}

float SystemFontFaces::ascender() const {
  float ascender = 0;
  for (const auto& face : impl_->faces) ascender = std::max(ascender, face->get()->size->metrics.ascender / 64.0f);
  return ascender;
}

const std::shared_ptr<FreeTypeLibrary>& SystemFontFaces::library() const { return impl_->library; }

std::vector<std::string> SystemFontFaces::openedFiles() const { return impl_->files; }

std::string SystemFontFaces::languageOf(const std::u32string& text) {
  bool han = false, hangul = false;
  for (char32_t c : text) {
    if (inRange(c, 0x3040, 0x30ff) || inRange(c, 0x31f0, 0x31ff)) return "ja";
    if (inRange(c, 0x1100, 0x11ff) || inRange(c, 0x3130, 0x318f) || inRange(c, 0xac00, 0xd7af)) hangul = true;
    if (inRange(c, 0x3000, 0x303f) || inRange(c, 0x3400, 0x4dbf) || inRange(c, 0x4e00, 0x9fff) ||
        inRange(c, 0xf900, 0xfaff) || inRange(c, 0xff00, 0xffef) || inRange(c, 0x20000, 0x2fa1f))
      han = true;
  }
  if (hangul) return "ko";
  return han ? "zh-cn" : "";
}

}  // namespace gx
