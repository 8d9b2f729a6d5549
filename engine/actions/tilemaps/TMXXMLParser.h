#pragma once
// The plain description of a TMX tile map (layers, tilesets, object groups,
// properties) and the event-driven reader that fills it through the SAX adapter.
#include <cstdint>
#include <string>
#include <vector>

#include "actions/tilemaps/TMXObjectGroup.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "base/Vector.h"
#include "platform/SAXParser.h"

namespace gx {

// A cell value: the low 29 bits are the global tile id (0 is empty), the top
// three bits flip the tile.
enum TMXTileFlags : uint32_t {
  kTMXTileHorizontalFlag = 0x80000000u,
  kTMXTileVerticalFlag = 0x40000000u,
  kTMXTileDiagonalFlag = 0x20000000u,
  kTMXFlipedAll = 0xE0000000u,
  kTMXFlippedMask = 0x1FFFFFFFu,
};

enum {
  TMXLayerAttribNone = 1 << 0,
  TMXLayerAttribBase64 = 1 << 1,
  TMXLayerAttribGzip = 1 << 2,
  TMXLayerAttribZlib = 1 << 3,
  TMXLayerAttribCSV = 1 << 4,
};

enum {
  TMXPropertyNone,
  TMXPropertyMap,
  TMXPropertyLayer,
  TMXPropertyObjectGroup,
  TMXPropertyObject,
  TMXPropertyTile,
};

enum {
  TMXOrientationOrtho = 0,
  TMXOrientationHex = 1,
  TMXOrientationIso = 2,
  TMXOrientationStaggered = 3,
};

enum { TMXStaggerAxis_X = 0, TMXStaggerAxis_Y = 1 };
enum { TMXStaggerIndex_Odd = 0, TMXStaggerIndex_Even = 1 };

class TMXLayerInfo : public Ref {
 public:
  TMXLayerInfo() = default;
  ~TMXLayerInfo() override;

  void setProperties(ValueMap properties) { properties_ = std::move(properties); }
  ValueMap& getProperties() { return properties_; }

  // The number of cells the layer's size calls for; 0 when the size is negative,
  // not finite or too large to hold.
  int cellCount() const;
  // Whole columns and rows of the cell array (0 when the size is unusable); their
  // product never exceeds cellCount().
  int columnCount() const;
  int rowCount() const;
  // Hands the cells to a layer, which frees them; the description keeps none, so
  // neither it nor a second layer made from it frees them again.
  uint32_t* takeTiles();

  ValueMap properties_;
  std::string name_;
  Size layerSize_;
  uint32_t* tiles_ = nullptr;  // row-major, row 0 first; malloc'd
  bool visible_ = true;
  unsigned char opacity_ = 255;
  bool ownTiles_ = true;
  Vec2 offset_;
};

class TMXTilesetInfo : public Ref {
 public:
  TMXTilesetInfo() = default;
  ~TMXTilesetInfo() override = default;

  // The pixel rectangle of the tile in the tileset image; the flags are ignored.
  Rect getRectForGID(uint32_t gid) const;

  std::string name_;
  uint32_t firstGid_ = 0;
  Size tileSize_;
  int spacing_ = 0;
  int margin_ = 0;
  Vec2 tileOffset_;
  std::string imagePath_;
  Size imageSize_;  // filled by the layer node from its texture
  std::string imageSourceAttribute_;
};

// Decides, for the reader of a map, whose cells are read at all: a map that
// refuses layers by what they show lets the reader skip the data of those it
// refuses, unread and never inflated.
class TMXLayerGate {
 public:
  virtual ~TMXLayerGate() = default;
  // A layer's data begins (its size and attributes are known). False: its
  // cells are skipped.
  virtual bool wantsCells(TMXLayerInfo* layer) = 0;
  // The layer's data ended and its cells were installed.
  virtual void cellsRead(TMXLayerInfo* layer) = 0;
};

class TMXMapInfo : public Ref, public SAXDelegator {
 public:
  static constexpr int kMaxTilesetDepth = 8;
  // Sizes above this many cells give the layer no cell array.
  static constexpr double kMaxLayerCells = 16777216.0;
  // The cells of all layers of one map together: past this the map is refused
  // before its cells are read.
  static constexpr int64_t kMaxMapCells = 16777216;

  static TMXMapInfo* create(const std::string& tmxFile);
  static TMXMapInfo* createWithXML(const std::string& tmxString, const std::string& resourcePath);

  TMXMapInfo();
  ~TMXMapInfo() override;

  bool initWithTMXFile(const std::string& tmxFile);
  bool initWithXML(const std::string& tmxString, const std::string& resourcePath);
  bool parseXMLFile(const std::string& xmlFilename);
  bool parseXMLString(const std::string& xmlString);

  ValueMapIntKey& getTileProperties() { return tileProperties_; }
  void setTileProperties(const ValueMapIntKey& properties) { tileProperties_ = properties; }

  int getOrientation() const { return orientation_; }
  void setOrientation(int orientation) { orientation_ = orientation; }
  int getStaggerAxis() const { return staggerAxis_; }
  void setStaggerAxis(int axis) { staggerAxis_ = axis; }
  int getStaggerIndex() const { return staggerIndex_; }
  void setStaggerIndex(int index) { staggerIndex_ = index; }
  int getHexSideLength() const { return hexSideLength_; }
  void setHexSideLength(int length) { hexSideLength_ = length; }
  const Size& getMapSize() const { return mapSize_; }
  void setMapSize(const Size& size) { mapSize_ = size; }
  const Size& getTileSize() const { return tileSize_; }
  void setTileSize(const Size& size) { tileSize_ = size; }
  Vector<TMXLayerInfo*>& getLayers() { return layers_; }
  void setLayers(const Vector<TMXLayerInfo*>& layers) { layers_ = layers; }
  Vector<TMXTilesetInfo*>& getTilesets() { return tilesets_; }
  void setTilesets(const Vector<TMXTilesetInfo*>& tilesets) { tilesets_ = tilesets; }
  Vector<TMXObjectGroup*>& getObjectGroups() { return objectGroups_; }
  void setObjectGroups(const Vector<TMXObjectGroup*>& groups) { objectGroups_ = groups; }
  int getParentElement() const { return parentElement_; }
  void setParentElement(int element) { parentElement_ = element; }
  int getParentGID() const { return parentGID_; }
  void setParentGID(int gid) { parentGID_ = gid; }
  // Every encoding bit seen in the document (1 plain, 2 base64, 4 gzip, 8 zlib, 16 csv).
  int getLayerAttribs() const { return layerAttribs_; }
  void setLayerAttribs(int attribs) { layerAttribs_ = attribs; }
  bool isStoringCharacters() const { return storingCharacters_; }
  void setStoringCharacters(bool storing) { storingCharacters_ = storing; }
  ValueMap& getProperties() { return properties_; }
  void setProperties(const ValueMap& properties) { properties_ = properties; }
  const std::string& getCurrentString() const { return currentString_; }
  void setCurrentString(const std::string& text) { currentString_ = text; }
  const std::string& getTMXFileName() const { return TMXFileName_; }
  void setTMXFileName(const std::string& fileName) { TMXFileName_ = fileName; }
  const std::string& getExternalTilesetFileName() const { return externalTilesetFileName_; }
  // Consulted while the document is read; not owned, null for none.
  void setLayerGate(TMXLayerGate* gate) { layerGate_ = gate; }

  void startElement(void* ctx, const char* name, const char** atts) override;
  void endElement(void* ctx, const char* name) override;
  void textHandler(void* ctx, const char* s, int len) override;

 protected:
  void prepare(const std::string& tmxFileName, const std::string& resourcePath);

 private:
  // Element handlers (TMXMapInfoElements.cpp).
  void startMap(const ValueMap& attributes);
  void startTileset(const ValueMap& attributes);
  void startTile(const ValueMap& attributes);
  void startLayer(const ValueMap& attributes);
  void startObjectGroup(const ValueMap& attributes);
  void startImage(const ValueMap& attributes);
  void startData(const ValueMap& attributes);
  void startObject(const ValueMap& attributes);
  void startProperty(const ValueMap& attributes);
  void startPoints(const ValueMap& attributes, const char* key);
  void endData();
  // Installs a decoded block as the last layer's cells, padding a short one.
  void installCells(uint32_t* cells, size_t count);
  TMXLayerInfo* lastLayer() const { return layers_.empty() ? nullptr : layers_.at(layers_.size() - 1); }
  TMXTilesetInfo* lastTileset() const { return tilesets_.empty() ? nullptr : tilesets_.at(tilesets_.size() - 1); }
  TMXObjectGroup* lastGroup() const {
    return objectGroups_.empty() ? nullptr : objectGroups_.at(objectGroups_.size() - 1);
  }
  // The folder file names in the map resolve in: the map file's, else the resource path.
  std::string folderOfNames() const;
  // Removes the dropped layers from the description.
  void removeDroppedLayers();
  // The layers claim more cells than the map cell budget: one log line, every
  // cell read so far freed, and the rest of the document ignored.
  void refuseMap();

  int orientation_ = TMXOrientationOrtho;
  int staggerAxis_ = TMXStaggerAxis_Y;
  int staggerIndex_ = TMXStaggerIndex_Even;
  int hexSideLength_ = 0;
  Size mapSize_;
  Size tileSize_;
  Vector<TMXLayerInfo*> layers_;
  Vector<TMXTilesetInfo*> tilesets_;
  Vector<TMXObjectGroup*> objectGroups_;
  int parentElement_ = TMXPropertyNone;
  int64_t mapCells_ = 0;  // cells claimed by the layers so far
  bool refused_ = false;
  int parentGID_ = 0;
  int layerAttribs_ = 0;
  bool storingCharacters_ = false;
  ValueMap properties_;
  int tileElementCount_ = 0;
  std::string TMXFileName_;
  std::string resourcePath_;
  std::string currentString_;
  ValueMapIntKey tileProperties_;
  int pendingFirstGid_ = -1;
  bool readFirstGid_ = true;
  std::string externalTilesetFileName_;

  // The encoding of the data element being read (its own, not the accumulated bits).
  int dataEncoding_ = 0;
  // Whether the current layer's plain tile elements have a cell array to fill.
  bool plainTilesOpen_ = false;
  // Layers whose data could not be held by their size; removed once the document is read.
  std::vector<TMXLayerInfo*> droppedLayers_;
  // Full paths of the map and the tileset files being read, outermost first.
  std::vector<std::string> openFiles_;
  bool parseFailed_ = false;
  TMXLayerGate* layerGate_ = nullptr;
};

}  // namespace gx
