/*
 * Shares one FreeType library and the bytes of loaded font files among the faces and strokers that
 * use them. A face opened by file name takes the bytes from the cache, then the library, and holds
 * both until it is destroyed. Shutdown only gives up the shared reference and empties the cache,
 * so faces and strokers still in use keep working, and the library ends with its last holder. A
 * later request starts a new library.
 */
#include "platform/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <unordered_map>

#include "base/Data.h"
#include "base/EngineHooks.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

std::shared_ptr<FreeTypeLibrary>& currentFreeTypeLibrary() {
  static std::shared_ptr<FreeTypeLibrary> library;
  return library;
}

// Counts successful starts only; a start after a shutdown raises it to 2, which shows that the
// library was restarted.
int& freeTypeStarts() {
  static int starts = 0;
  return starts;
}

// Never destroyed: a font may be released during the process's exit.
using FontBytesMap = std::unordered_map<std::string, std::weak_ptr<const Data>>;
FontBytesMap& fontBytesMap() {
  static auto* map = [] {
    auto* m = new FontBytesMap();
    m->max_load_factor(1.0f);
    return m;
  }();
  return *map;
}

}  // namespace

FreeTypeLibrary::~FreeTypeLibrary() { FT_Done_FreeType(library_); }

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::acquire() {
  std::shared_ptr<FreeTypeLibrary>& current = currentFreeTypeLibrary();
  if (current) return current;
  FT_Library library = nullptr;
  // A failed start leaves the shared pointer empty, so the next request tries again.
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  current.reset(new FreeTypeLibrary(library));
  ++freeTypeStarts();
  setEngineHook(EngineHook::ShutdownFontRasteriser, [] { FreeTypeLibrary::shutdown(); });
  return current;
}

bool FreeTypeLibrary::isInitialised() { return currentFreeTypeLibrary() != nullptr; }

void FreeTypeLibrary::shutdown() {
  currentFreeTypeLibrary().reset();
  // Bytes still held by a face stay alive but can no longer be found here, so the next request for
  // that file reads it again.
  FontBytesCache::clear();
}

int FreeTypeLibrary::startCount() { return freeTypeStarts(); }

std::shared_ptr<const Data> FontBytesCache::acquire(const std::string& fileName) {
  FontBytesMap& map = fontBytesMap();
  auto it = map.find(fileName);
  if (it != map.end()) {
    if (std::shared_ptr<const Data> bytes = it->second.lock()) return bytes;
  }
  FileUtils* files = FileUtils::getInstance();
  if (!files) return nullptr;
  auto data = std::make_unique<Data>(files->getDataFromFile(fileName));
  // A failed read is not remembered, so a file that appears later can still be loaded.
  if (data->isNull()) return nullptr;
  // The last user removes the entry, unless a newer read of the file replaced it.
  std::shared_ptr<const Data> bytes(data.release(), [fileName](const Data* gone) {
    FontBytesMap& entries = fontBytesMap();
    auto entry = entries.find(fileName);
    // The strong count is already zero when this deleter runs, so the entry for these bytes reads
    // as expired. A live entry belongs to a newer read, made for instance after a clear, and must
    // stay.
    if (entry != entries.end() && entry->second.expired()) entries.erase(entry);
    delete gone;
  });
  map[fileName] = bytes;
  return bytes;
}

long FontBytesCache::useCount(const std::string& fileName) {
  const FontBytesMap& map = fontBytesMap();
  auto it = map.find(fileName);
  return it == map.end() ? 0 : it->second.use_count();
}

void FontBytesCache::clear() { fontBytesMap().clear(); }

std::unique_ptr<FreeTypeFace> FreeTypeFace::open(const std::string& fileName) {
  std::shared_ptr<const Data> bytes = FontBytesCache::acquire(fileName);
  if (!bytes) return nullptr;
  std::shared_ptr<FreeTypeLibrary> library = FreeTypeLibrary::acquire();
  if (!library) return nullptr;
  FT_Face face = nullptr;
  // FreeType does not copy the memory it is given, so the face must keep the bytes alive for as
  // long as it exists. Index 0 takes the first face in the file.
  if (FT_New_Memory_Face(library->get(), bytes->getBytes(), static_cast<FT_Long>(bytes->getSize()), 0,
                         &face) != 0) {
    return nullptr;
  }
  std::unique_ptr<FreeTypeFace> result(new FreeTypeFace());
  result->library_ = std::move(library);
  result->bytes_ = std::move(bytes);
  result->face_ = face;
  return result;
}

std::unique_ptr<FreeTypeFace> FreeTypeFace::openSystemFile(const std::string& path, int index) {
  std::shared_ptr<FreeTypeLibrary> library = FreeTypeLibrary::acquire();
  // A negative index is refused because FreeType takes it as a query about the file, not as a face
  // to load.
  if (!library || index < 0) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library->get(), path.c_str(), index, &face) != 0) return nullptr;
  std::unique_ptr<FreeTypeFace> result(new FreeTypeFace());
  result->library_ = std::move(library);
  result->face_ = face;
  return result;
}

FreeTypeFace::~FreeTypeFace() {
  // Before the bytes it reads and the library it came from.
  if (face_) FT_Done_Face(face_);
}

std::unique_ptr<FreeTypeStroker> FreeTypeStroker::create(std::shared_ptr<FreeTypeLibrary> library,
                                                         long radius) {
  if (!library) return nullptr;
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library->get(), &stroker) != 0) return nullptr;
  // The radius is in the units of the outline being stroked: for 26.6 coordinates, 128 is two
  // pixels. The final 0 is the miter limit, which round joins do not use.
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  std::unique_ptr<FreeTypeStroker> result(new FreeTypeStroker());
  result->library_ = std::move(library);
  result->stroker_ = stroker;
  return result;
}

// The library reference is a member and is released only after this body, so the stroker is freed
// while its library still exists.
FreeTypeStroker::~FreeTypeStroker() {
  if (stroker_) FT_Stroker_Done(stroker_);
}

}  // namespace gx
