/*
 * Turns SPX bytes into the tables of an SPX_Data. load finds and reads the file, loadFromMemory
 * wraps the bytes in a stream, and parse walks them in strict file order: header, images, tile
 * sets, frames, actions, with each record reading its own fields. Zero means success; the first
 * other code stops the walk and is passed straight up, and exceptions thrown while parsing become
 * a code in loadFromMemory at the latest. Tile elements are made in the arena of the SPX_Data, so
 * frames hold bare pointers that last only as long as that object.
 */
#include "fx/SPXData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "fx/SPXStreams.h"
#include "platform/ContentPath.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

constexpr int32_t kSpxMagic = 0x53505833;  // "SPX3"
constexpr int kSpxNoMemory = 3;
constexpr int kSpxNoImage = 4;
constexpr int kSpxNotFound = 5;
constexpr int kSpxBadKind = 7;
constexpr int kSpxTruncated = 11;
constexpr int kSpxBadHeader = 12;

// Smallest encoded size of each record: a count is refused when even records of
// this size cannot fit in the bytes left, before anything is sized from it.
constexpr int64_t kSpxMinImage = 7;
// Type, image id and an empty rectangle count: 1 + 2 + 2. A grid set takes 11.
constexpr int64_t kSpxMinTileSet = 5;
// kept, bounds and the two counts of a frame without elements or collisions: 4 + 8 + 2 + 2.
constexpr int64_t kSpxMinFrame = 16;
// Kind byte, kept, two indices, keptByte and the position: 1 + 4 + 4 + 1 + 4.
constexpr int64_t kSpxMinElement = 14;
constexpr int64_t kSpxMinRect = 8;
// An empty name, the kind, a rectangle, transform and a zero count: 1 + 1 + 8 + 2 + 2. The parts
// that later versions add are not counted.
constexpr int64_t kSpxMinAction = 14;
constexpr int64_t kSpxMinNamedPoint = 10;

// A count read from the file: 11 when negative or when its records cannot fit.
bool spxCountFits(const DataInputStream& in, int count, int64_t minRecord) {
  // The product is taken in 64 bits so it cannot wrap. 100 rectangles need 800 bytes, so with 799
  // left they are refused.
  return count >= 0 && static_cast<int64_t>(count) * minRecord <= in.remaining();
}

// A template because tile sets keep a std::vector and frames a std::pmr::vector. The count is read
// outside a try block, so callers must catch IO_Exception.
template <typename Rects>
int spxReadRects(DataInputStream& in, Rects& rects) {
  int count = in.readShort();
  if (!spxCountFits(in, count, kSpxMinRect)) return kSpxTruncated;
  rects.resize(static_cast<size_t>(count));
  for (SPX_Rect& r : rects) {
    if (int rc = r.read(in)) return rc;
  }
  return 0;
}

}  // namespace

float SPX_Rect::width() const { return std::fabs(right - left); }
float SPX_Rect::height() const { return std::fabs(bottom - top); }

int SPX_Rect::read(DataInputStream& in) {
  try {
    left = in.readShort();
    top = in.readShort();
    right = in.readShort();
    bottom = in.readShort();
  } catch (const IO_Exception&) {
    return kSpxTruncated;
  }
  return 0;
}

int SPX_Image::read(DataInputStream& in) {
  try {
    id = in.readShort();
    kept1 = in.readShort();
    kept2 = in.readShort();
    int length = in.readByte();
    if (length < 0) return kSpxTruncated;
    if (in.read(reinterpret_cast<unsigned char*>(name), length) != length) return kSpxTruncated;
    name[length] = '\0';
  } catch (const IO_Exception&) {
    return kSpxTruncated;
  }
  return 0;
}

// Type 2 lists its rectangles; type 1 stores four grid numbers and leaves rects empty, with a
// count such as 4 * 3 = 12 from the last two. imageIndex is not settled here: parse looks it up
// once the tables are read.
int SPX_TileSet::read(DataInputStream& in) {
  try {
    type = in.readByte();
    imageId = in.readShort();
    if (type == 2) {
      if (int rc = spxReadRects(in, rects)) return rc;
      tileCount = static_cast<int>(rects.size());
    } else if (type == 1) {
      for (int& g : grid) g = in.readShort();
      tileCount = grid[2] * grid[3];
    } else {
      return kSpxBadKind;
    }
  } catch (const IO_Exception&) {
    return kSpxTruncated;
  }
  return 0;
}

namespace {

constexpr size_t kSpxFirstArenaBlock = 256;
constexpr size_t kSpxLargestArenaBlock = 16384;

// Index 0 gives 256, 1 gives 512, and 6 onwards 16,384; limiting the shift keeps it valid for
// large indices. The arena's destructor works out the size of full blocks from this, so it must
// give the same answer for an index each time.
size_t spxArenaBlockSize(size_t index) {
  return std::min(kSpxFirstArenaBlock << std::min<size_t>(index, 6), kSpxLargestArenaBlock);
}

}  // namespace

// Blocks double from 256 elements up to 16,384, so a file pays a handful of allocations.
SPX_TileElement* SPX_ElementArena::makeInNewBlock() {
  const size_t size = spxArenaBlockSize(blocks_.size());
  auto* block = new (std::nothrow) Slot[size];
  if (block == nullptr) return nullptr;
  blocks_.emplace_back(block);
  // The first slot is handed out by this call, so make goes on from slot 1.
  used_ = 1;
  capacity_ = size;
  return new (&block[0]) SPX_TileElement();
}

SPX_ElementArena::~SPX_ElementArena() {
  for (size_t b = 0; b < blocks_.size(); ++b) {
    // Only the last block can be part full, since a new one is opened when used_ reaches
    // capacity_. After 300 elements the first block holds 256 and the second 44.
    const size_t made = b + 1 == blocks_.size() ? used_ : spxArenaBlockSize(b);
    for (size_t i = 0; i < made; ++i) {
      std::launder(reinterpret_cast<SPX_TileElement*>(&blocks_[b][i]))->SPX_TileElement::~SPX_TileElement();
    }
  }
}

int SPX_Frame::readElements(DataInputStream& in, SPX_ElementArena& arena) {
  try {
    kept = in.readInt();
    if (int rc = bounds.read(in)) return rc;
    int count = in.readShort();
    if (!spxCountFits(in, count, kSpxMinElement)) return kSpxTruncated;
    // One allocation up front: an array outgrown in a monotonic buffer would stay there until the
    // buffer is destroyed.
    elements.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      if (in.readByte() != 1) return kSpxBadKind;
      SPX_TileElement* e = arena.make();
      if (e == nullptr) return kSpxNoMemory;
      // Listed before its fields are read. If a read fails, the arena still owns the element, so
      // nothing has to be undone here.
      elements.push_back(e);
      e->kept = in.readInt();
      e->tileSetIndex = in.readShort();
      e->tileIndex = in.readShort();
      e->keptByte = in.readByte();
      e->x = in.readShort();
      e->y = in.readShort();
    }
    return spxReadRects(in, collisions);
  } catch (const IO_Exception&) {
    return kSpxTruncated;
  }
}

int SPX_Action::readFrameRefs(DataInputStream& in, int count, bool withDelay) {
  // A reference is a two-byte index, plus a four-byte delay when the action's kind is 1: ten of
  // them need 60 or 20 bytes.
  if (!spxCountFits(in, count, withDelay ? 6 : 2)) return kSpxTruncated;
  frameRefs.resize(static_cast<size_t>(count));
  for (SPX_FrameRef& ref : frameRefs) {
    ref.frameIndex = in.readShort();
    ref.delay = withDelay ? in.readInt() : 0;
  }
  return 0;
}

int SPX_Action::readNamedPoints(DataInputStream& in) {
  int count = in.readShort();
  if (count < 0) return 0;  // a negative count means none
  if (!spxCountFits(in, count, kSpxMinNamedPoint)) return kSpxTruncated;
  char text[128];
  for (int i = 0; i < count; ++i) {
    int length = in.readShort();
    if (length < 0 || length > 127) return kSpxTruncated;
    if (in.read(reinterpret_cast<unsigned char*>(text), length) != length) return kSpxTruncated;
    int x = in.readInt();
    int y = in.readInt();
    // A repeated name overwrites the earlier point. The length is passed because text has no
    // terminator.
    namedPoints[std::string(text, static_cast<size_t>(length))] = {x, y};
  }
  return 0;
}

int SPX_Action::read(DataInputStream& in, bool withNamedPoints, bool withBounds) {
  try {
    int length = in.readByte();
    if (length < 0) return kSpxTruncated;
    char text[128];
    if (in.read(reinterpret_cast<unsigned char*>(text), length) != length) return kSpxTruncated;
    name.assign(text, static_cast<size_t>(length));
    int kind = in.readByte();
    if (int rc = kept.read(in)) return rc;
    transform = in.readShort();
    if (int rc = readFrameRefs(in, in.readShort(), kind == 1)) return rc;
    // In the bytes the bounds come before the named points, although parse asks for the points
    // from version 13 and the bounds only from 14.
    if (withBounds) {
      if (int rc = bounds.read(in)) return rc;
    }
    if (withNamedPoints) {
      namedPoints.max_load_factor(1.0f);
      return readNamedPoints(in);
    }
  } catch (const IO_Exception&) {
    return kSpxTruncated;
  }
  return 0;
}

SPX_Data::SPX_Data() = default;


bool SPX_Data::resolvePath(const std::string& name, std::string& fullPath) const {
  FileUtils* files = FileUtils::getInstance();
  if (files == nullptr) return false;
  fullPath = files->fullPathForFilename(name);
  if (fullPath.empty()) return false;
  fullPath = files->getSuitableFOpen(fullPath);
  return true;
}

int SPX_Data::load(const std::string& name) {
  std::string path;
  if (!resolvePath(name, path)) return kSpxNotFound;
  int64_t size = 0;
  unsigned char* bytes = FileUtils::getInstance()->getFileData(path, "rb", &size);
  if (bytes == nullptr) return kSpxTruncated;
  // The given name is passed on, not the resolved path, because image paths are built from its
  // folder. What parse keeps is copied, so the bytes can be freed right after.
  int rc = loadFromMemory(bytes, size, name);
  std::free(bytes);
  return rc;
}

int SPX_Data::loadFromMemory(const unsigned char* bytes, int64_t size, const std::string& name) {
  MemoryInputStream memory;
  DataInputStream in;
  if (!memory.open(bytes, size) || !in.open(&memory)) return kSpxTruncated;
  int rc;
  try {
    rc = parse(in);
  } catch (...) {
    rc = kSpxTruncated;
  }
  if (rc == 0) {
    fileName = name;
    for (SPX_Image& image : images) image.path = resolveContentPath(image.name, contentFolderOf(name));
  }
  return rc;
}

int SPX_Data::parse(DataInputStream& in) {
  if (in.readInt() != kSpxMagic) return kSpxBadHeader;
  int version = in.readByte();
  if (version < 10 || version > 14) return kSpxBadHeader;

  int count = in.readShort();
  if (!spxCountFits(in, count, kSpxMinImage)) return kSpxTruncated;
  images.resize(static_cast<size_t>(count));
  for (SPX_Image& image : images) {
    if (int rc = image.read(in)) return rc;
  }
  count = in.readShort();
  if (!spxCountFits(in, count, kSpxMinTileSet)) return kSpxTruncated;
  tileSets.resize(static_cast<size_t>(count));
  for (SPX_TileSet& set : tileSets) {
    if (int rc = set.read(in)) return rc;
  }
  count = in.readShort();
  if (!spxCountFits(in, count, kSpxMinFrame)) return kSpxTruncated;
  frames.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // A pmr list gets its memory resource when it is constructed, so frames are emplaced one at a
    // time with the file's buffer; a resize would give them the default resource.
    frames.emplace_back(&frameLists_);
    if (int rc = frames.back().readElements(in, elementArena_)) return rc;
  }
  count = in.readShort();
  if (!spxCountFits(in, count, kSpxMinAction)) return kSpxTruncated;
  actions.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    actions.emplace_back(&frameLists_);
    if (int rc = actions.back().read(in, version >= 13, version >= 14)) return rc;
  }
  // When two actions share a name, the later one wins: at positions 2 and 5, the lookup gives 5.
  for (size_t i = 0; i < actions.size(); ++i) actionIndex[actions[i].name] = static_cast<int>(i);
  if (version >= 14) {
    if (int rc = fileBounds.read(in)) return rc;
  }
  // Swaps image ids for positions in images, so drawing can index directly. The first image with
  // the id is taken, and one set without a match fails the whole load.
  for (SPX_TileSet& set : tileSets) {
    set.imageIndex = -1;
    for (size_t i = 0; i < images.size(); ++i) {
      if (images[i].id == set.imageId) {
        set.imageIndex = static_cast<int>(i);
        break;
      }
    }
    if (set.imageIndex < 0) return kSpxNoImage;
  }
  return 0;
}

int SPX_Data::getActionIndex(const char* name) const {
  if (name == nullptr) return -1;
  auto it = actionIndex.find(name);
  return it == actionIndex.end() ? -1 : it->second;
}

std::string SPX_Data::getImagePath(const SPX_Image& image) const { return image.path; }

}  // namespace gx
