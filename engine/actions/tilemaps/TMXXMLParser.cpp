/*
 * Reads a TMX document into a TMXMapInfo. An init method resets the parse state with prepare and
 * runs a SAX parser that has the map info as its delegator. The parser calls startElement,
 * textHandler and endElement in document order, and fields such as parentElement_ and
 * dataEncoding_ carry the context from one call to the next. After the parse, layers marked as
 * dropped are taken out, and a refused map counts as a failure. The layer and tileset descriptions
 * hold the results and do the cell and gid arithmetic.
 */
#include "actions/tilemaps/TMXXMLParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "actions/tilemaps/TMXNumbers.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

namespace gx {

// ---- layer and tileset descriptions ----

TMXLayerInfo::~TMXLayerInfo() {
  // Owned cells come from malloc or calloc, hence free and not delete.
  if (ownTiles_ && tiles_) std::free(tiles_);
  tiles_ = nullptr;
}

// Hands the array over to the caller and leaves the layer without cells, so the destructor does
// not free it as well.
uint32_t* TMXLayerInfo::takeTiles() {
  uint32_t* cells = tiles_;
  tiles_ = nullptr;
  ownTiles_ = true;
  return cells;
}

// Gives -1 for a size that is not finite, is negative or exceeds the limit; 0 is a valid, empty
// layer, so callers must tell the two apart. The limit is tested in double, before the conversion
// to int.
int TMXLayerInfo::cellCount() const {
  const double w = layerSize_.width;
  const double h = layerSize_.height;
  if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0) return -1;
  const double cells = static_cast<double>(static_cast<float>(w * h));
  if (cells > TMXMapInfo::kMaxLayerCells) return -1;
  return static_cast<int>(cells);
}

int TMXLayerInfo::columnCount() const {
  return cellCount() < 0 ? 0 : tmx::clampToInt(layerSize_.width);
}

int TMXLayerInfo::rowCount() const {
  return cellCount() < 0 ? 0 : tmx::clampToInt(layerSize_.height);
}

// Finds the tile's place in the tileset image, counting row by row. With first gid 1, tiles of 32
// x 32, spacing 2, margin 1 and an image 136 wide, there are (136 - 1 + 2) / 34 = 4 columns. Gid 7
// is then tile 6, in column 2 and row 1, with its origin at (69, 35). The gid must not be below
// firstGid_, or the unsigned subtraction wraps.
Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const {
  const uint32_t g = (gid & kTMXFlippedMask) - firstGid_;
  const double step = static_cast<double>(tileSize_.width) + spacing_;
  int columns = 0;
  // A step of 0 or less has no column count; it reads as an image narrower than a tile.
  if (step > 0) columns = tmx::clampToInt((static_cast<double>(imageSize_.width) - margin_ + spacing_) / step);
  uint32_t column = g;
  uint32_t row = 0;
  // With no full column, division is impossible and all tiles are taken to lie in one row.
  if (columns > 0) {
    column = g % static_cast<uint32_t>(columns);
    row = g / static_cast<uint32_t>(columns);
  }
  Rect rect;
  rect.size = tileSize_;
  rect.origin.x = static_cast<float>(column * (static_cast<double>(tileSize_.width) + spacing_) + margin_);
  rect.origin.y = static_cast<float>(row * (static_cast<double>(tileSize_.height) + spacing_) + margin_);
  return rect;
}

// ---- map description ----

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile) {
  auto* info = new (std::nothrow) TMXMapInfo();
  if (info && info->initWithTMXFile(tmxFile)) {
    info->autorelease();
    return info;
  }
  delete info;
  return nullptr;
}

TMXMapInfo* TMXMapInfo::createWithXML(const std::string& tmxString, const std::string& resourcePath) {
  auto* info = new (std::nothrow) TMXMapInfo();
  if (info && info->initWithXML(tmxString, resourcePath)) {
    info->autorelease();
    return info;
  }
  delete info;
  return nullptr;
}

TMXMapInfo::TMXMapInfo() = default;
TMXMapInfo::~TMXMapInfo() = default;

void TMXMapInfo::prepare(const std::string& tmxFileName, const std::string& resourcePath) {
  if (!tmxFileName.empty()) {
    FileUtils* files = FileUtils::getInstance();
    TMXFileName_ = files ? files->fullPathForFilename(tmxFileName) : tmxFileName;
  }
  if (!resourcePath.empty()) resourcePath_ = resourcePath;
  currentString_.clear();
  storingCharacters_ = false;
  layerAttribs_ = TMXLayerAttribNone;
  parentElement_ = TMXPropertyNone;
  pendingFirstGid_ = -1;
}

bool TMXMapInfo::initWithTMXFile(const std::string& tmxFile) {
  prepare(tmxFile, "");
  if (TMXFileName_.empty()) {
    log("TMXMapInfo: cannot find the map '%s'", tmxFile.c_str());
    return false;
  }
  const bool ok = parseXMLFile(TMXFileName_);
  removeDroppedLayers();
  return ok && !refused_;
}

bool TMXMapInfo::initWithXML(const std::string& tmxString, const std::string& resourcePath) {
  prepare("", resourcePath);
  const bool ok = parseXMLString(tmxString);
  removeDroppedLayers();
  return ok && !refused_;
}

void TMXMapInfo::removeDroppedLayers() {
  for (TMXLayerInfo* layer : droppedLayers_) layers_.eraseObject(layer);
  droppedLayers_.clear();
}

// Reads the map file and also, called from startTileset in the middle of a parse, external tileset
// files. Each call has its own parser, but all of them report to this one object and share its
// state. openFiles_ lists the files being read at the moment.
bool TMXMapInfo::parseXMLFile(const std::string& xmlFilename) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files ? files->fullPathForFilename(xmlFilename) : xmlFilename;
  if (path.empty()) {
    log("TMXMapInfo: cannot find '%s'", xmlFilename.c_str());
    return false;
  }
  // A tileset file that names itself, or a chain of them, would nest parses
  // without end.
  if (std::find(openFiles_.begin(), openFiles_.end(), path) != openFiles_.end()) {
    log("TMXMapInfo: '%s' is already being read; the repeat is refused", path.c_str());
    return false;
  }
  // A map read from a file is itself the first entry, so kMaxTilesetDepth tileset files may nest
  // below it.
  if (static_cast<int>(openFiles_.size()) > kMaxTilesetDepth) {
    log("TMXMapInfo: '%s' nests tileset files deeper than %d; refused", path.c_str(), kMaxTilesetDepth);
    return false;
  }
  SAXParser parser;
  if (!parser.init("UTF-8")) return false;
  parser.setDelegator(this);
  openFiles_.push_back(path);
  bool ok = parser.parseFile(path);
  // Taken off whether or not the parse worked, so that a later tileset element may name the same
  // file again.
  openFiles_.pop_back();
  if (ok && parser.hasParseError()) {
    log("TMXMapInfo: '%s' is not a well-formed document", path.c_str());
    ok = false;
  }
  return ok;
}

bool TMXMapInfo::parseXMLString(const std::string& xmlString) {
  if (xmlString.empty()) return false;
  SAXParser parser;
  if (!parser.init("UTF-8")) return false;
  parser.setDelegator(this);
  if (!parser.parse(xmlString.data(), xmlString.size())) return false;
  if (parser.hasParseError()) {
    log("TMXMapInfo: the map text is not a well-formed document");
    return false;
  }
  return true;
}

// The folder of the map file wins: "maps/a.tmx" gives "maps/". Otherwise resourcePath_ is used
// with a closing slash, except that an empty one stays empty, since "/" would mean the root
// folder.
std::string TMXMapInfo::folderOfNames() const {
  const size_t slash = TMXFileName_.find_last_of('/');
  if (slash != std::string::npos) return TMXFileName_.substr(0, slash + 1);
  return resourcePath_.empty() || resourcePath_.back() == '/' ? resourcePath_ : resourcePath_ + "/";
}

void TMXMapInfo::startElement(void*, const char* name, const char** atts) {
  if (refused_) return;
  ValueMap attributes;
  if (atts) {
    // The parser passes names and values in turn in one array that ends with a null.
    for (size_t i = 0; atts[i]; i += 2) {
      if (!atts[i + 1]) break;
      attributes.emplace(atts[i], Value(atts[i + 1]));  // the first value of a name counts
    }
  }
  const std::string element = name ? name : "";
  if (element == "map") startMap(attributes);
  else if (element == "tileset") startTileset(attributes);
  else if (element == "tile") startTile(attributes);
  else if (element == "layer") startLayer(attributes);
  else if (element == "objectgroup") startObjectGroup(attributes);
  else if (element == "tileoffset") {
    if (TMXTilesetInfo* tileset = lastTileset()) {
      tileset->tileOffset_ = Vec2(attributes["x"].asFloat(), attributes["y"].asFloat());
    }
  } else if (element == "image") startImage(attributes);
  else if (element == "data") startData(attributes);
  else if (element == "object") startObject(attributes);
  else if (element == "property") startProperty(attributes);
  else if (element == "polygon") startPoints(attributes, "points");
  else if (element == "polyline") startPoints(attributes, "polylinePoints");
}

void TMXMapInfo::endElement(void*, const char* name) {
  if (refused_) return;
  const std::string element = name ? name : "";
  if (element == "data") {
    endData();
  } else if (element == "map" || element == "layer" || element == "objectgroup" || element == "object") {
    // From here a property element has no target, and startProperty ignores it until another
    // element sets one.
    parentElement_ = TMXPropertyNone;
  } else if (element == "tileset") {
    readFirstGid_ = true;
  }
}

void TMXMapInfo::textHandler(void*, const char* s, int len) {
  // A parser may deliver one run of text in several pieces, so they are joined here until endData
  // decodes the whole.
  if (!refused_ && storingCharacters_ && s && len > 0) currentString_.append(s, static_cast<size_t>(len));
}

}  // namespace gx
