// The element handlers of the TMX reader.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "actions/tilemaps/TMXNumbers.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Base64.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/ContentPath.h"
#include "platform/ZipUtils.h"

namespace gx {

namespace {

// A missing attribute comes back as an empty Value, so handlers can convert it straight away
// without testing for presence. startLayer tests count() itself where a missing attribute needs a
// default of its own.
Value tmxAttribute(const ValueMap& attributes, const char* key) {
  auto it = attributes.find(key);
  return it != attributes.end() ? it->second : Value();
}

int tmxNonNegative(int v) { return v < 0 ? 0 : v; }

// Falls back to 1 without a director or with a factor that is not positive, because startObject
// divides by the result.
float tmxContentScale() {
  Director* director = Director::peekInstance();
  const float scale = director ? director->getContentScaleFactor() : 1.0f;
  return scale > 0 ? scale : 1.0f;
}

// Splits like std::getline: a trailing separator makes no empty last part.
template <typename Visit>
void tmxSplit(const std::string& text, size_t begin, size_t end, char separator, Visit visit) {
  // Hands out index ranges rather than copies, so the text must not change while parts are
  // visited. Empty parts in the middle are visited: "1,,2" gives "1", "" and "2", while "1,2,"
  // gives only "1" and "2".
  while (begin < end) {
    size_t stop = text.find(separator, begin);
    // The search runs on past `end`. When one line of CSV is split, a comma found in a later line
    // has to be cut back to this line's end.
    if (stop == std::string::npos || stop > end) stop = end;
    visit(begin, stop);
    begin = stop + 1;
  }
}

}  // namespace

// Runs before the other handlers can use the map: startObjectGroup needs tileSize_, and
// startObject needs both sizes to turn y around. An orientation, axis or index that is missing or
// unknown leaves the field as it was.
void TMXMapInfo::startMap(const ValueMap& a) {
  auto get = [&a](const char* key) { return tmxAttribute(a, key); };
  const std::string orientation = get("orientation").asString();
  if (orientation == "orthogonal") orientation_ = TMXOrientationOrtho;
  else if (orientation == "isometric") orientation_ = TMXOrientationIso;
  else if (orientation == "hexagonal") orientation_ = TMXOrientationHex;
  else if (orientation == "staggered") orientation_ = TMXOrientationStaggered;
  const std::string axis = get("staggeraxis").asString();
  if (axis == "x") staggerAxis_ = TMXStaggerAxis_X;
  else if (axis == "y") staggerAxis_ = TMXStaggerAxis_Y;
  const std::string index = get("staggerindex").asString();
  if (index == "odd") staggerIndex_ = TMXStaggerIndex_Odd;
  else if (index == "even") staggerIndex_ = TMXStaggerIndex_Even;
  hexSideLength_ = tmx::clampToInt(get("hexsidelength").asFloat());
  mapSize_ = Size(get("width").asFloat(), get("height").asFloat());
  tileSize_ = Size(get("tilewidth").asFloat(), get("tileheight").asFloat());
  parentElement_ = TMXPropertyMap;
}

// An inline tileset is built here from its attributes. One with a "source" starts a nested parse
// of that file, whose own tileset element comes back to this method and takes the first gid the
// map gave. If the map says firstgid 101, the tileset in the file gets 101, whatever the file
// itself says.
void TMXMapInfo::startTileset(const ValueMap& a) {
  auto get = [&a](const char* key) { return tmxAttribute(a, key); };
  const std::string source = get("source").asString();
  if (source.empty()) {
    auto* tileset = new (std::nothrow) TMXTilesetInfo();
    if (!tileset) return;
    tileset->name_ = get("name").asString();
    if (readFirstGid_) {
      tileset->firstGid_ = static_cast<uint32_t>(tmxNonNegative(get("firstgid").asInt()));
    } else {
      tileset->firstGid_ = static_cast<uint32_t>(tmxNonNegative(pendingFirstGid_));
      pendingFirstGid_ = 0;
    }
    tileset->spacing_ = get("spacing").asInt();
    tileset->margin_ = get("margin").asInt();
    tileset->tileSize_ = Size(get("tilewidth").asFloat(), get("tileheight").asFloat());
    tilesets_.pushBack(tileset);
    // Drops the reference that came from new, so the list must hold its own by now.
    tileset->release();
    return;
  }
  externalTilesetFileName_ = source;
  const std::string path = resolveContentPath(source, folderOfNames());
  if (path.empty()) return;  // refused: the map goes on without the tileset
  // Both fields have to be set before the parse, because the nested tileset element is handled
  // while parseXMLFile is still running.
  pendingFirstGid_ = tmxNonNegative(get("firstgid").asInt());
  readFirstGid_ = false;
  parseXMLFile(path);
  // endElement also restores this at the end of a tileset element, but a file that is missing or
  // refused never gets that far.
  readFirstGid_ = true;
}

// The same element name has two uses. Inside a layer it is the next cell of plain XML data;
// elsewhere it describes a tile of the last tileset, and the properties that follow are stored
// under its gid. With a first gid of 101, id 4 becomes gid 105.
void TMXMapInfo::startTile(const ValueMap& a) {
  auto get = [&a](const char* key) { return tmxAttribute(a, key); };
  if (parentElement_ == TMXPropertyLayer) {
    // A cell of plain XML data; without a cell array to fill it has no target.
    TMXLayerInfo* layer = lastLayer();
    if (!layer || !plainTilesOpen_ || !layer->tiles_) return;
    // The bound keeps writes inside the array that startData sized with the same cellCount(). A 2
    // x 2 layer with five tile elements keeps the first four.
    if (tileElementCount_ < layer->cellCount()) layer->tiles_[tileElementCount_++] = get("gid").asUnsignedInt();
    return;
  }
  TMXTilesetInfo* tileset = lastTileset();
  if (!tileset) return;
  parentGID_ = static_cast<int>(tileset->firstGid_ + static_cast<uint32_t>(get("id").asInt()));
  // Makes an entry even for a tile without properties, and replaces one already stored for the
  // same gid.
  tileProperties_[parentGID_] = Value(ValueMap());
  parentElement_ = TMXPropertyTile;
}

void TMXMapInfo::startLayer(const ValueMap& a) {
  auto get = [&a](const char* key) { return tmxAttribute(a, key); };
  auto* layer = new (std::nothrow) TMXLayerInfo();
  if (!layer) return;
  layer->name_ = get("name").asString();
  layer->layerSize_ = Size(get("width").asFloat(), get("height").asFloat());
  layer->visible_ = a.count("visible") ? get("visible").asBool() : true;
  // An opacity of 0.5 gives 127.5, which is cut to 127. A missing one means fully opaque, just as
  // a missing "visible" means shown.
  layer->opacity_ = a.count("opacity")
                        ? static_cast<unsigned char>(tmx::clampToInt(get("opacity").asFloat() * 255.0) & 0xFF)
                        : 255;
  layer->offset_ = Vec2(get("x").asFloat(), get("y").asFloat());
  layers_.pushBack(layer);
  layer->release();
  const int cells = layer->cellCount();
  // cellCount() is -1 for a size it does not accept, and that must not lower the running total.
  if (cells > 0) mapCells_ += cells;
  // The total is checked as the layer opens, before startData or endData allocates any cells for
  // it.
  if (mapCells_ > kMaxMapCells) {
    refuseMap();
    return;
  }
  plainTilesOpen_ = false;
  parentElement_ = TMXPropertyLayer;
}

// The parser still runs to the end of the document, but with refused_ set the start, end and text
// callbacks return at once, and the init methods report failure. The layers read so far are let go
// here instead of waiting for that end.
void TMXMapInfo::refuseMap() {
  log("TMXMapInfo: the map's layers hold more than %lld cells together; the map is refused",
      static_cast<long long>(kMaxMapCells));
  refused_ = true;
  layers_.clear();
  // These entries name layers that have just been let go, so the list must be emptied along with
  // them.
  droppedLayers_.clear();
  storingCharacters_ = false;
  plainTilesOpen_ = false;
  // Swapping with an empty string gives up the text buffer, where clear() may keep its capacity.
  std::string().swap(currentString_);
}

void TMXMapInfo::startObjectGroup(const ValueMap& a) {
  auto get = [&a](const char* key) { return tmxAttribute(a, key); };
  auto* group = new (std::nothrow) TMXObjectGroup();
  if (!group) return;
  group->setGroupName(get("name").asString());
  // The group's position is given in tiles: x = 2 with tiles 32 wide becomes an offset of 64.
  group->setPositionOffset(Vec2(get("x").asFloat() * tileSize_.width, get("y").asFloat() * tileSize_.height));
  objectGroups_.pushBack(group);
  group->release();
  parentElement_ = TMXPropertyObjectGroup;
}

void TMXMapInfo::startImage(const ValueMap& a) {
  TMXTilesetInfo* tileset = lastTileset();
  if (!tileset) return;
  auto it = a.find("source");
  const std::string source = it != a.end() ? it->second.asString() : std::string();
  tileset->imageSourceAttribute_ = source;
  tileset->imagePath_ = resolveContentPath(source, folderOfNames());
}

// Decides how the cells will arrive. Without an encoding, tile elements fill a zeroed array made
// here. For base64 and csv, textHandler collects the text and endData decodes it. With any other
// encoding dataEncoding_ stays 0, and endData does nothing.
void TMXMapInfo::startData(const ValueMap& a) {
  TMXLayerInfo* layer = lastLayer();
  if (!layer) return;
  auto get = [&a](const char* key) {
    auto it = a.find(key);
    return it != a.end() ? it->second.asString() : std::string();
  };
  const std::string encoding = get("encoding");
  const std::string compression = get("compression");
  currentString_.clear();
  dataEncoding_ = 0;
  // dataEncoding_ is already 0 here, so for a skipped layer endData neither installs cells nor
  // calls cellsRead.
  if (layerGate_ && !layerGate_->wantsCells(layer)) {
    // Skipped: no text is kept and no cell is decoded.
    storingCharacters_ = false;
    plainTilesOpen_ = false;
    return;
  }
  if (encoding.empty()) {
    dataEncoding_ = TMXLayerAttribNone;
    layerAttribs_ |= TMXLayerAttribNone;
    const int cells = layer->cellCount();
    // A repeated data element in one layer replaces the earlier cells. They are freed only if the
    // layer owns them.
    if (layer->ownTiles_ && layer->tiles_) std::free(layer->tiles_);
    layer->tiles_ = nullptr;
    layer->ownTiles_ = true;
    if (cells < 0) {
      log("TMXMapInfo: layer '%s' is %g x %g tiles; it gets no cells", layer->name_.c_str(),
          layer->layerSize_.width, layer->layerSize_.height);
      return;
    }
    // Zeroed memory makes every cell the file leaves out an empty one. At least one element is
    // requested, so a layer of 0 cells does not depend on what calloc returns for size 0.
    layer->tiles_ = static_cast<uint32_t*>(std::calloc(cells > 0 ? cells : 1, sizeof(uint32_t)));
    plainTilesOpen_ = layer->tiles_ != nullptr;
    tileElementCount_ = 0;
  } else if (encoding == "base64") {
    dataEncoding_ = TMXLayerAttribBase64;
    if (compression == "gzip") dataEncoding_ |= TMXLayerAttribGzip;
    else if (compression == "zlib") dataEncoding_ |= TMXLayerAttribZlib;
    layerAttribs_ |= dataEncoding_;
    storingCharacters_ = true;
  } else if (encoding == "csv") {
    dataEncoding_ = TMXLayerAttribCSV;
    layerAttribs_ |= TMXLayerAttribCSV;
    storingCharacters_ = true;
  }
}

// Takes over `cells` on every path: the buffer ends up in the layer or is freed here, so it must
// come from the malloc family and the caller must not touch it afterwards. A short buffer is
// padded: 60 cells for a 10 x 10 layer become an array of 100, the last 40 of them 0.
void TMXMapInfo::installCells(uint32_t* cells, size_t count) {
  TMXLayerInfo* layer = lastLayer();
  const int wanted = layer ? layer->cellCount() : -1;
  if (wanted < 0) {
    if (layer) {
      log("TMXMapInfo: layer '%s' is %g x %g tiles; it gets no cells", layer->name_.c_str(),
          layer->layerSize_.width, layer->layerSize_.height);
    }
    std::free(cells);
    return;
  }
  // Without the padding, chooseTileset would read past the end, as it walks rows and columns of
  // the declared size and not the number of cells received.
  if (count < static_cast<size_t>(wanted)) {
    log("TMXMapInfo: layer '%s' holds %zu of %d cells; the rest are empty", layer->name_.c_str(), count, wanted);
    // calloc leaves the padding to pages the system hands out zeroed.
    auto* grown = static_cast<uint32_t*>(std::calloc(static_cast<size_t>(wanted > 0 ? wanted : 1), sizeof(uint32_t)));
    if (grown && count) std::memcpy(grown, cells, count * sizeof(uint32_t));
    std::free(cells);
    if (!grown) return;
    cells = grown;
  }
  if (layer->ownTiles_ && layer->tiles_) std::free(layer->tiles_);
  layer->tiles_ = cells;
  layer->ownTiles_ = true;
}

// Finishes what startData began, going by the dataEncoding_ it left. The field is cleared first,
// so the choice made for one layer cannot carry over to the next.
void TMXMapInfo::endData() {
  const int encoding = dataEncoding_;
  dataEncoding_ = 0;
  TMXLayerInfo* layer = lastLayer();
  if (encoding & TMXLayerAttribBase64) {
    storingCharacters_ = false;
    unsigned char* decoded = nullptr;
    const int length = base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(currentString_.data()),
                                            static_cast<unsigned int>(currentString_.size()), &decoded);
    currentString_.clear();
    if (!decoded || !layer) {
      std::free(decoded);
      return;
    }
    unsigned char* bytes = decoded;
    size_t size = static_cast<size_t>(length > 0 ? length : 0);
    if (encoding & (TMXLayerAttribGzip | TMXLayerAttribZlib)) {
      // The cells are all a stream may hold: a bomb cannot pass the layer's size.
      const int cells = layer->cellCount();
      // Four bytes per cell: a 100 x 100 layer may inflate to 40000 bytes and no more.
      const size_t room = cells > 0 ? static_cast<size_t>(cells) * 4 : 0;
      unsigned char* inflated = nullptr;
      const ssize_t inflatedSize = ZipUtils::inflateMemoryWithin(decoded, static_cast<ssize_t>(size), &inflated, room);
      std::free(decoded);
      if (inflatedSize < 0) {
        log("TMXMapInfo: layer '%s' inflates past its %zu bytes of cells; it is dropped", layer->name_.c_str(), room);
        // The layer is only marked here, and removeDroppedLayers takes it out after the parse.
        // Erasing it now would change what lastLayer() gives to elements still to come in this
        // layer.
        droppedLayers_.push_back(layer);
        return;
      }
      if (!inflated) return;
      bytes = inflated;
      size = static_cast<size_t>(inflatedSize);
    }
    if (size % 4 != 0) log("TMXMapInfo: layer '%s' ends in a partial cell; it is dropped", layer->name_.c_str());
    // Cells are little-endian 32-bit values.
    const size_t count = size / 4;
    for (size_t i = 0; i < count; ++i) {
      const unsigned char* p = bytes + i * 4;  // read before the same bytes are written
      // Bytes 5, 1, 0, 0 give 5 + 1 * 256 = 261 on a host of either byte order. Each cell is
      // written over its own four bytes, so the decoded buffer itself can become the layer's
      // array.
      const uint32_t cell = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
      std::memcpy(bytes + i * 4, &cell, 4);
    }
    installCells(reinterpret_cast<uint32_t*>(bytes), count);
    // Comes after installCells, so that the gate finds the layer with its new cells.
    if (layerGate_) layerGate_->cellsRead(layer);
  } else if (encoding & TMXLayerAttribCSV) {
    storingCharacters_ = false;
    std::vector<uint32_t> values;
    // Line ends and commas both separate cells. "1,2,\n3,4" gives 1, 2, 3, 4, because the comma
    // before the line end makes no extra part.
    tmxSplit(currentString_, 0, currentString_.size(), '\n', [this, &values](size_t lineBegin, size_t lineEnd) {
      tmxSplit(currentString_, lineBegin, lineEnd, ',', [this, &values](size_t begin, size_t end) {
        const std::string token = currentString_.substr(begin, end - begin);
        // The token is a copy because strtoul needs a terminated string. An unsigned conversion is
        // used since flip flags sit in the top bits of a gid, beyond the range of int. An empty
        // token between two commas reads as 0, an empty cell.
        values.push_back(static_cast<uint32_t>(std::strtoul(token.c_str(), nullptr, 10)));
      });
    });
    currentString_.clear();
    if (!layer) return;
    // Room for one value even when there are none, as malloc(0) may return null and would look
    // like a failure.
    auto* cells = static_cast<uint32_t*>(std::malloc((values.empty() ? 1 : values.size()) * sizeof(uint32_t)));
    if (!cells) return;
    if (!values.empty()) std::memcpy(cells, values.data(), values.size() * sizeof(uint32_t));
    installCells(cells, values.size());
    if (layerGate_) layerGate_->cellsRead(layer);
  } else if (encoding & TMXLayerAttribNone) {
    // The tile elements have already filled the array, so only the counter and the gate for
    // further tiles need closing.
    tileElementCount_ = 0;
    plainTilesOpen_ = false;
    if (layerGate_ && layer) layerGate_->cellsRead(layer);
  }
}

// Adds the object to the last group and makes it the target of the property, polygon and polyline
// elements that follow; these find it as the group's last object.
void TMXMapInfo::startObject(const ValueMap& a) {
  TMXObjectGroup* group = lastGroup();
  if (!group) return;
  auto get = [&a](const char* key) { return tmxAttribute(a, key); };
  ValueMap object;
  // Copies these attributes as they were read; width and height are overwritten below with scaled
  // numbers.
  for (const char* key : {"name", "type", "width", "height", "gid", "id"}) object[key] = get(key);
  const float s = tmxContentScale();
  const Vec2 offset = group->getPositionOffset();
  const float x = static_cast<float>(get("x").asInt());
  const float y = static_cast<float>(get("y").asInt());
  const float width = static_cast<float>(get("width").asInt());
  const float height = static_cast<float>(get("height").asInt());
  object["x"] = Value((offset.x + x) / s);
  // The file measures y downwards from the top, while the result is the height of the object's
  // lower edge above the map's bottom. With a map 10 tiles of 32 high, y = 64, height = 32 and no
  // offset, this is 320 - 64 - 32 = 224, or 112 at a content scale of 2.
  object["y"] = Value((mapSize_.height * tileSize_.height - y - offset.y - height) / s);
  object["width"] = Value(width / s);
  object["height"] = Value(height / s);
  object["rotation"] = Value(get("rotation").asDouble());
  group->getObjects().push_back(Value(std::move(object)));
  parentElement_ = TMXPropertyObject;
}

// The target is chosen by parentElement_, which the handler of the enclosing element set. For
// maps, layers and groups emplace keeps the first value of a repeated name; for objects and tiles
// the last one wins.
void TMXMapInfo::startProperty(const ValueMap& a) {
  auto it = a.find("name");
  const std::string name = it != a.end() ? it->second.asString() : std::string();
  auto valueIt = a.find("value");
  const Value value = valueIt != a.end() ? valueIt->second : Value();
  switch (parentElement_) {
    case TMXPropertyMap:
      properties_.emplace(name, value);
      break;
    case TMXPropertyLayer:
      if (TMXLayerInfo* layer = lastLayer()) layer->properties_.emplace(name, value);
      break;
    case TMXPropertyObjectGroup:
      if (TMXObjectGroup* group = lastGroup()) group->getProperties().emplace(name, value);
      break;
    case TMXPropertyObject: {
      TMXObjectGroup* group = lastGroup();
      if (!group || group->getObjects().empty()) break;
      Value& object = group->getObjects().back();
      if (object.getType() == Value::Type::MAP) object.asValueMap()[name] = value;
      break;
    }
    case TMXPropertyTile: {
      Value& entry = tileProperties_[parentGID_];
      if (entry.getType() != Value::Type::MAP) entry = Value(ValueMap());
      entry.asValueMap()[name] = value;
      break;
    }
    default:
      break;
  }
}

// Stores the points of a polygon or polyline in the last object under `key`. With a group offset
// of (10, 20), "0,0 32,16" becomes (10, 20) and (42, 36). Unlike the object's own x and y, the
// points are neither turned around in y nor divided by the content scale.
void TMXMapInfo::startPoints(const ValueMap& a, const char* key) {
  TMXObjectGroup* group = lastGroup();
  if (!group || group->getObjects().empty()) return;
  Value& object = group->getObjects().back();
  if (object.getType() != Value::Type::MAP) return;
  auto it = a.find("points");
  const std::string points = it != a.end() ? it->second.asString() : std::string();
  if (points.empty()) return;
  const Vec2 offset = group->getPositionOffset();
  const long long ox = tmx::clampToInt(offset.x);
  const long long oy = tmx::clampToInt(offset.y);
  ValueVector list;
  list.reserve(10);
  tmxSplit(points, 0, points.size(), ' ', [&](size_t begin, size_t end) {
    ValueMap point;
    int part = 0;
    tmxSplit(points, begin, end, ',', [&](size_t partBegin, size_t partEnd) {
      const long long v = std::atoi(points.substr(partBegin, partEnd - partBegin).c_str());
      // The sum is made in 64 bits, so a large coordinate plus the offset is clamped instead of
      // overflowing int.
      if (part == 0) point["x"] = Value(tmx::clampToInt(static_cast<double>(v + ox)));
      else if (part == 1) point["y"] = Value(tmx::clampToInt(static_cast<double>(v + oy)));
      ++part;
    });
    list.push_back(Value(std::move(point)));
  });
  object.asValueMap()[key] = Value(list);
}

}  // namespace gx
