#pragma once
// A loaded SPX file: images, tile sets cut from them, frames of tile elements and
// actions playing frames. SPX_Data::load reads the big-endian "SPX3" format.
#include <cstdint>
#include <map>
#include <new>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gx {

class DataInputStream;
class EventCustom;
class EventListenerCustom;
class Texture2D;

struct SPX_Rect {
  float left = 0, top = 0, right = 0, bottom = 0;
  float width() const;
  float height() const;
  bool isEmpty() const { return left == right || top == bottom; }
  // Four shorts; 11 at the end of data.
  int read(DataInputStream& in);
};

struct SPX_Image {
  int id = 0;
  int kept1 = 0;
  int kept2 = 0;
  char name[512] = {};
  // Where the name leads from the file's folder, set when the file loads; empty
  // when the name would leave the folders content may name.
  std::string path;
  int read(DataInputStream& in);
};

class SPX_TileSet {
 public:
  virtual ~SPX_TileSet() = default;
  int read(DataInputStream& in);

  int type = 1;
  int imageId = 0;
  int imageIndex = 0;
  int grid[4] = {};
  int tileCount = 0;
  std::vector<SPX_Rect> rects;
};

class SPX_Element {
 public:
  virtual ~SPX_Element() = default;
  virtual SPX_Element* copy() const = 0;
  virtual SPX_Element* transform() { return this; }
};

class SPX_TileElement : public SPX_Element {
 public:
  // Unsupported: nothing calls them.
  SPX_Element* copy() const override { return nullptr; }
  SPX_Element* transform() override { return nullptr; }

  int kept = 0;
  float x = 0;
  float y = 0;
  int keptByte = 0;
  int tileSetIndex = 0;
  int tileIndex = 0;
};

// The tile elements of one file, made in blocks rather than one by one: a file
// holds thousands, and their frames point into these blocks.
class SPX_ElementArena {
 public:
  SPX_ElementArena() = default;
  SPX_ElementArena(const SPX_ElementArena&) = delete;
  SPX_ElementArena& operator=(const SPX_ElementArena&) = delete;
  ~SPX_ElementArena();

  // A new element that lives as long as the arena; null when out of memory.
  SPX_TileElement* make() {
    if (used_ == capacity_) return makeInNewBlock();
    return new (&blocks_.back().get()[used_++]) SPX_TileElement();
  }

 private:
  // Raw room for elements: only those made are constructed (and destroyed).
  struct Slot {
    alignas(SPX_TileElement) unsigned char bytes[sizeof(SPX_TileElement)];
  };
  SPX_TileElement* makeInNewBlock();

  std::vector<std::unique_ptr<Slot[]>> blocks_;
  size_t used_ = 0;      // in the last block
  size_t capacity_ = 0;  // of the last block
};

class SPX_Frame {
 public:
  // The lists take their memory from `lists` (the file's, in a load).
  explicit SPX_Frame(std::pmr::memory_resource* lists = std::pmr::get_default_resource())
      : elements(lists), collisions(lists) {}
  SPX_Frame(const SPX_Frame&) = delete;
  SPX_Frame& operator=(const SPX_Frame&) = delete;
  SPX_Frame(SPX_Frame&&) noexcept = default;
  SPX_Frame& operator=(SPX_Frame&&) = default;
  // Elements are made in the file's arena.
  int readElements(DataInputStream& in, SPX_ElementArena& arena);

  int kept = 0;
  SPX_Rect bounds;
  std::pmr::vector<SPX_Element*> elements;  // owned by the file's element arena
  std::pmr::vector<SPX_Rect> collisions;
};

struct SPX_FrameRef {
  int16_t frameIndex = 0;
  int32_t delay = 0;
};

class SPX_Action {
 public:
  // The lists take their memory from `lists` (the file's, in a load).
  explicit SPX_Action(std::pmr::memory_resource* lists = std::pmr::get_default_resource())
      : frameRefs(lists), namedPoints(lists) {}
  int read(DataInputStream& in, bool namedPoints, bool bounds);
  int readFrameRefs(DataInputStream& in, int count, bool withDelay);
  int readNamedPoints(DataInputStream& in);

  std::string name;
  SPX_Rect kept;
  std::pmr::vector<SPX_FrameRef> frameRefs;
  int transform = 0;
  std::pmr::unordered_map<std::string, std::pair<int, int>> namedPoints;
  SPX_Rect bounds;
};

class SPX_Data {
 private:
  // Declared before the records whose lists and elements live in them.
  std::pmr::monotonic_buffer_resource frameLists_;
  SPX_ElementArena elementArena_;

 public:
  SPX_Data();
  ~SPX_Data();
  SPX_Data(const SPX_Data&) = delete;
  SPX_Data& operator=(const SPX_Data&) = delete;

  // 0 when loaded; 3, 4, 5, 7, 11 or 12 otherwise (the object is then only fit to delete).
  int load(const std::string& fileName);
  // The same parse over bytes already in memory, stored under `fileName`.
  int loadFromMemory(const unsigned char* bytes, int64_t size, const std::string& fileName);

  int getActionIndex(const char* name) const;
  SPX_Rect getBounds() const { return fileBounds; }
  // The image's path from the file's folder (empty when refused at load).
  std::string getImagePath(const SPX_Image& image) const;
  bool resolvePath(const std::string& name, std::string& fullPath) const;

  // Starts loading the images not yet in the texture cache. 0 when there is
  // nothing to wait for (all-images-loaded is then set), 1 when "spx_data_all_image_loaded_key"
  // will name this data, or when all images were already loaded or are being waited for.
  int loadImagesAsync();
  // The texture cache's completion of one path: posts "image_async_norepeat_key".
  static void onImageLoaded(const std::string& path, Texture2D* texture);
  void onImageEvent(EventCustom* event);

  bool allImagesLoaded = false;
  std::string fileName;
  int useCount = 1;
  std::vector<SPX_Image> images;
  std::vector<SPX_TileSet> tileSets;
  std::vector<SPX_Frame> frames;
  std::vector<SPX_Action> actions;
  bool removable = true;
  std::map<std::string, int> actionIndex;
  SPX_Rect fileBounds;
  std::vector<std::string> pendingImagePaths;
  EventListenerCustom* imageListener = nullptr;

 private:
  int parse(DataInputStream& in);
  void removeImageListener();
};

}  // namespace gx
