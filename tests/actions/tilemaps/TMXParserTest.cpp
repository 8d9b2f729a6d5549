// Reading TMX maps into their description: orientations, every tile encoding,
// properties and objects, external tilesets, tile rectangles, and damaged maps.
#include <cmath>
#include <string>
#include <vector>

#include "TMXTestSupport.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/AutoreleasePool.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"

namespace gx::test {
namespace {

using Cells = std::vector<uint32_t>;

class TMXParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle(tilemapFixtures(), "com.tolvik.test");
    ASSERT_NE(FileUtils::getInstance(), nullptr);
  }
  void TearDown() override {
    PoolManager::getInstance()->getCurrentPool()->clear();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
  }

  static Cells cells(TMXLayerInfo* layer) {
    if (!layer || !layer->tiles_) return {};
    return Cells(layer->tiles_, layer->tiles_ + layer->cellCount());
  }
  static TMXLayerInfo* layerNamed(TMXMapInfo* info, const std::string& name) {
    for (TMXLayerInfo* layer : info->getLayers())
      if (layer->name_ == name) return layer;
    return nullptr;
  }
};

const Cells kCells = {1, 2, 3, 4, 4, 3, 2, 1, 1, 0, 0, 2};

TEST_F(TMXParserTest, OrientationAndStaggerSettings) {
  struct Case {
    const char* file;
    int orientation, axis, index, side;
  } cases[] = {
      {"orthogonal.tmx", 0, 1, 1, 0}, {"isometric.tmx", 2, 1, 1, 0}, {"staggered.tmx", 3, 1, 0, 0},
      {"hex_x_odd.tmx", 1, 0, 0, 2},  {"hex_x_even.tmx", 1, 0, 1, 2}, {"hex_y_odd.tmx", 1, 1, 0, 2},
      {"hex_y_even.tmx", 1, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TMXMapInfo* info = TMXMapInfo::create(c.file);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getOrientation(), c.orientation);
    EXPECT_EQ(info->getStaggerAxis(), c.axis);
    EXPECT_EQ(info->getStaggerIndex(), c.index);
    EXPECT_EQ(info->getHexSideLength(), c.side);  // "2.7" truncated
    EXPECT_EQ(info->getMapSize().width, 4);
    EXPECT_EQ(info->getMapSize().height, 3);
    EXPECT_EQ(info->getTileSize().width, 4);
    EXPECT_EQ(info->getTMXFileName(), tilemapFixtures() + c.file);
    ASSERT_EQ(info->getLayers().size(), 1);
    EXPECT_EQ(cells(info->getLayers().at(0)), kCells);
  }
}

// Each data element is decoded by its own encoding even after base64 and csv
// layers; the reported attributes still gather every encoding seen.
TEST_F(TMXParserTest, EveryEncodingReadAsWritten) {
  TMXMapInfo* info = TMXMapInfo::create("encodings.tmx");
  ASSERT_NE(info, nullptr);
  struct Case {
    const char* layer;
    Cells expected;
  } cases[] = {
      {"xml", kCells},  // the two extra tile elements are dropped
      {"b64", kCells},
      {"csv", {1, 0, 3, 4, 4, 0, 2, 1, 1, 0, 0, 2}},  // blank tokens are empty cells
      {"gzip", kCells},
      {"zlib", kCells},
      {"xml2", kCells},  // plain tiles after base64 and csv layers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    EXPECT_EQ(cells(layerNamed(info, c.layer)), c.expected);
  }
  EXPECT_EQ(info->getLayerAttribs(), 1 | 2 | 4 | 8 | 16);
  EXPECT_FALSE(info->isStoringCharacters());
  EXPECT_TRUE(info->getCurrentString().empty());

  TMXMapInfo* zlibOnly = TMXMapInfo::create("zlib.tmx");
  ASSERT_NE(zlibOnly, nullptr);
  EXPECT_EQ(zlibOnly->getLayerAttribs(), 11);
  EXPECT_EQ(cells(layerNamed(zlibOnly, "b")), kCells);
}

TEST_F(TMXParserTest, PropertiesObjectsAndShapes) {
  TMXMapInfo* info = TMXMapInfo::create("objects.tmx");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->getProperties()["m"].asString(), "first");

  TMXLayerInfo* layer = layerNamed(info, "props");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getProperties()["k"].asString(), "first");
  EXPECT_EQ(layer->opacity_, 127);
  EXPECT_EQ(layer->offset_, Vec2(1, 2));
  EXPECT_TRUE(layer->visible_);

  ASSERT_EQ(info->getTilesets().size(), 1);
  TMXTilesetInfo* tileset = info->getTilesets().at(0);
  EXPECT_EQ(tileset->firstGid_, 10u);
  EXPECT_EQ(tileset->tileOffset_, Vec2(3, -5));
  EXPECT_EQ(tileset->imageSourceAttribute_, "tiles.png");
  EXPECT_EQ(tileset->imagePath_, tilemapFixtures() + "tiles.png");
  // Tile id 3 of first gid 10; the last value of a name wins.
  ASSERT_EQ(info->getTileProperties().count(13), 1u);
  EXPECT_EQ(info->getTileProperties()[13].asValueMap()["p"].asString(), "b");

  ASSERT_EQ(info->getObjectGroups().size(), 2);
  TMXObjectGroup* things = info->getObjectGroups().at(0);
  EXPECT_EQ(things->getProperty("g").asString(), "first");
  EXPECT_EQ(things->getProperty("none").getType(), Value::Type::NONE);
  ValueMap box = things->getObject("box");
  EXPECT_EQ(box["x"].asFloat(), 32);
  EXPECT_EQ(box["y"].asFloat(), 240);  // 10 rows x 32 - 64 - 16
  EXPECT_EQ(box["width"].asFloat(), 8);
  EXPECT_EQ(box["height"].asFloat(), 16);
  EXPECT_EQ(box["rotation"].asDouble(), 45);
  EXPECT_EQ(box["type"].asString(), "crate");
  EXPECT_EQ(box["o"].asString(), "b");
  EXPECT_EQ(box.count("gid"), 1u);
  EXPECT_EQ(box["gid"].getType(), Value::Type::NONE);
  EXPECT_TRUE(things->getObject("missing").empty());

  TMXObjectGroup* shapes = info->getObjectGroups().at(1);
  EXPECT_EQ(shapes->getPositionOffset(), Vec2(32, 64));
  auto points = [](const Value& list) {
    std::vector<std::pair<int, int>> out;
    for (const Value& p : list.asValueVector())
      out.emplace_back(p.asValueMap().at("x").asInt(), p.asValueMap().at("y").asInt());
    return out;
  };
  ValueMap poly = shapes->getObject("poly");
  EXPECT_EQ(points(poly["points"]), (std::vector<std::pair<int, int>>{{32, 64}, {42, 59}, {35, 71}}));
  ValueMap line = shapes->getObject("line");
  EXPECT_EQ(points(line["polylinePoints"]), (std::vector<std::pair<int, int>>{{33, 66}, {35, 68}}));
  EXPECT_EQ(line.count("points"), 0u);
}

TEST_F(TMXParserTest, ExternalTilesets) {
  TMXMapInfo* info = TMXMapInfo::create("external.tmx");
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->getTilesets().size(), 2);
  TMXTilesetInfo* ext = info->getTilesets().at(0);
  EXPECT_EQ(ext->name_, "ext");
  EXPECT_EQ(ext->firstGid_, 5u);  // the pending first gid of the referring element
  EXPECT_EQ(ext->spacing_, 1);
  EXPECT_EQ(ext->margin_, 2);
  EXPECT_EQ(ext->imagePath_, tilemapFixtures() + "tiles.png");
  EXPECT_EQ(info->getTilesets().at(1)->firstGid_, 20u);  // inline tilesets read their own again
  EXPECT_EQ(info->getExternalTilesetFileName(), "ext.tsx");

  // From text with an empty resource path the tileset file is looked up by the
  // search paths (the resource root here), as its image is.
  const std::string text = "<map width=\"1\" height=\"1\"><tileset firstgid=\"3\" source=\"ext.tsx\"/></map>";
  TMXMapInfo* fromText = TMXMapInfo::createWithXML(text, "");
  ASSERT_NE(fromText, nullptr);
  ASSERT_EQ(fromText->getTilesets().size(), 1);
  EXPECT_EQ(fromText->getTilesets().at(0)->firstGid_, 3u);
  EXPECT_EQ(fromText->getTilesets().at(0)->imagePath_, "tiles.png");  // no resource path: the source alone

  TMXMapInfo* withFolder = TMXMapInfo::createWithXML(tmxText("", 1, 1), "res");
  ASSERT_NE(withFolder, nullptr);
  EXPECT_EQ(withFolder->getTilesets().at(0)->imagePath_, "res/tiles.png");
}

// Tileset files and images named by a map stay in the map's folder, the search
// paths or the writable folder: an absolute source or one climbing out is refused
// with a log line, and the map is read without it.
TEST_F(TMXParserTest, SourcesLeavingTheFoldersAreRefused) {
  const std::string outside = "../../../../../../../../../../etc/";
  for (const std::string& folder : {std::string(""), tilemapFixtures().substr(0, tilemapFixtures().size() - 1)}) {
    SCOPED_TRACE(folder);
    for (const std::string& source : {outside + "x.tsx", tilemapFixtures() + "ext.tsx", std::string("/ext.tsx")}) {
      TMXMapInfo* info = nullptr;
      const std::string log = captureLog([&] {
        info = TMXMapInfo::createWithXML("<map width=\"1\" height=\"1\"><tileset firstgid=\"3\" source=\"" +
                                             source + "\"/></map>", folder);
      });
      ASSERT_NE(info, nullptr) << source;
      EXPECT_EQ(info->getTilesets().size(), 0) << source;
      EXPECT_NE(log.find("refused"), std::string::npos) << log;
    }
    for (const std::string& source : {outside + "x.png", std::string("/etc/x.png")}) {
      TMXMapInfo* info = nullptr;
      const std::string log = captureLog([&] {
        info = TMXMapInfo::createWithXML(
            "<map width=\"1\" height=\"1\"><tileset firstgid=\"1\"><image source=\"" + source + "\"/></tileset></map>",
            folder);
      });
      ASSERT_NE(info, nullptr) << source;
      ASSERT_EQ(info->getTilesets().size(), 1);
      EXPECT_EQ(info->getTilesets().at(0)->imagePath_, "") << source;
      EXPECT_EQ(info->getTilesets().at(0)->imageSourceAttribute_, source);
      EXPECT_NE(log.find("refused"), std::string::npos) << log;
    }
  }
}

// A tileset file that names itself, or a chain of them deeper than 8 files, is
// refused with a log line; the map is still read.
TEST_F(TMXParserTest, RecursiveTilesetFilesAreRefused) {
  TMXMapInfo* self = nullptr;
  std::string log = captureLog([&] { self = TMXMapInfo::create("self.tmx"); });
  ASSERT_NE(self, nullptr);
  EXPECT_NE(log.find("already being read"), std::string::npos) << log;
  ASSERT_EQ(self->getTilesets().size(), 1);
  EXPECT_EQ(self->getTilesets().at(0)->name_, "kept");
  EXPECT_EQ(self->getLayers().size(), 1);

  TMXMapInfo* deep = nullptr;
  log = captureLog([&] { deep = TMXMapInfo::create("chain_deep.tmx"); });
  ASSERT_NE(deep, nullptr);
  EXPECT_NE(log.find("deeper than 8"), std::string::npos) << log;
  EXPECT_EQ(deep->getTilesets().size(), 0);
  EXPECT_EQ(cells(deep->getLayers().at(0)), kCells);

  TMXMapInfo* shallow = TMXMapInfo::create("chain_short.tmx");  // three files deep
  ASSERT_NE(shallow, nullptr);
  ASSERT_EQ(shallow->getTilesets().size(), 1);
  EXPECT_EQ(shallow->getTilesets().at(0)->name_, "deep");
}

TEST_F(TMXParserTest, RectForGid) {
  struct Case {
    const char* name;
    uint32_t gid, firstGid;
    float tileWidth;
    int spacing, margin;
    float imageWidth;
    Rect expected;
  } cases[] = {
      {"flag ignored, offset 4 is row 1", 5 | kTMXTileHorizontalFlag, 1, 32, 2, 1, 137, Rect(1, 35, 32, 32)},
      {"last column", 4, 1, 32, 2, 1, 137, Rect(103, 1, 32, 32)},
      {"image narrower than a tile", 3, 1, 32, 0, 0, 16, Rect(64, 0, 32, 32)},
      {"no step: width and spacing 0", 3, 1, 0, 0, 1, 64, Rect(1, 1, 0, 32)},
      {"negative step", 3, 1, 2, -4, 0, 64, Rect(-4, 0, 2, 32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMXTilesetInfo tileset;
    tileset.firstGid_ = c.firstGid;
    tileset.tileSize_ = Size(c.tileWidth, 32);
    tileset.spacing_ = c.spacing;
    tileset.margin_ = c.margin;
    tileset.imageSize_ = Size(c.imageWidth, 64);
    const Rect r = tileset.getRectForGID(c.gid);
    EXPECT_EQ(r.origin.x, c.expected.origin.x);
    EXPECT_EQ(r.origin.y, c.expected.origin.y);
    EXPECT_EQ(r.size.width, c.expected.size.width);
    EXPECT_EQ(r.size.height, c.expected.size.height);
  }
}

TEST_F(TMXParserTest, MalformedAndMissingMapsFail) {
  std::string log = captureLog([] { EXPECT_EQ(TMXMapInfo::create("broken.tmx"), nullptr); });
  EXPECT_NE(log.find("not a well-formed"), std::string::npos) << log;
  log = captureLog([] { EXPECT_EQ(TMXMapInfo::createWithXML("<map><layer>", ""), nullptr); });
  EXPECT_NE(log.find("not a well-formed"), std::string::npos) << log;
  EXPECT_EQ(TMXMapInfo::createWithXML("", ""), nullptr);
  captureLog([] { EXPECT_EQ(TMXMapInfo::create("no-such-map.tmx"), nullptr); });
}

// Elements with nothing to attach to are ignored; so are layer tiles after a
// data element that made no cell array.
TEST_F(TMXParserTest, OrphanElementsAreIgnored) {
  TMXMapInfo* info = nullptr;
  captureLog([&] { info = TMXMapInfo::create("orphans.tmx"); });
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->getTilesets().size(), 1);
  EXPECT_EQ(info->getTilesets().at(0)->tileOffset_, Vec2::ZERO);
  EXPECT_EQ(info->getTilesets().at(0)->imageSourceAttribute_, "tiles.png");
  EXPECT_TRUE(info->getTileProperties().empty());
  EXPECT_EQ(info->getObjectGroups().size(), 0);
  EXPECT_EQ(cells(layerNamed(info, "l")), (Cells{1, 2, 3, 4}));
  EXPECT_EQ(layerNamed(info, "m")->tiles_, nullptr);  // its base64 could not be decoded
}

// Short blocks are padded with empty cells; unusable sizes give no cell array.
TEST_F(TMXParserTest, ShortBlocksAndUnusableSizes) {
  TMXMapInfo* info = nullptr;
  std::string log = captureLog([&] { info = TMXMapInfo::create("short.tmx"); });
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(cells(layerNamed(info, "csv")), (Cells{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cells(layerNamed(info, "b64")), (Cells{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cells(layerNamed(info, "zlib")), (Cells{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_NE(log.find("partial cell"), std::string::npos) << log;
  EXPECT_NE(log.find("holds 3 of 12 cells"), std::string::npos) << log;

  log = captureLog([&] { info = TMXMapInfo::create("huge.tmx"); });
  ASSERT_NE(info, nullptr);
  for (const char* name : {"huge", "negative", "nan"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(layerNamed(info, name), nullptr);
    EXPECT_EQ(layerNamed(info, name)->tiles_, nullptr);
    EXPECT_NE(log.find(std::string("layer '") + name + "'"), std::string::npos) << log;
  }
  EXPECT_EQ(cells(layerNamed(info, "fine")), kCells);
}

// A compressed layer inflates into its own cells and no further: a stream that
// holds more drops that layer (logged), and the map loads without it.
TEST_F(TMXParserTest, ALayerThatInflatesPastItsCellsIsDropped) {
  TMXMapInfo* info = nullptr;
  std::string log = captureLog([&] { info = TMXMapInfo::create("bomb.tmx"); });  // a megabyte for 5 x 4 cells
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(layerNamed(info, "bomb"), nullptr);
  EXPECT_EQ(cells(layerNamed(info, "kept")), Cells(20, 1));
  EXPECT_EQ(info->getLayers().size(), 1);
  EXPECT_NE(log.find("layer 'bomb' inflates past its 80 bytes"), std::string::npos) << log;

  // At, under and just past the 80 bytes of a 5 x 4 layer.
  for (const size_t bytes : {size_t(76), size_t(80), size_t(81), size_t(84)}) {
    SCOPED_TRACE(bytes);
    const std::string data = "<data encoding=\"base64\" compression=\"zlib\">" +
                             zlibBase64(std::string(bytes, '\x01')) + "</data>";
    log = captureLog([&] {
      info = TMXMapInfo::createWithXML(
          tmxText("<layer name=\"l\" width=\"5\" height=\"4\">" + data + "</layer>", 5, 4), "");
    });
    ASSERT_NE(info, nullptr);
    TMXLayerInfo* layer = layerNamed(info, "l");
    EXPECT_EQ(layer != nullptr, bytes <= 80) << log;
    if (layer) {
      EXPECT_EQ(cells(layer)[0], 0x01010101u);
    }
  }
}

// All layers of a map together hold at most 4096 x 4096 cells: one full layer
// is read, a second refuses the map with one log line before its cells are read.
TEST_F(TMXParserTest, TheLayersOfAMapShareOneCellBudget) {
  EXPECT_EQ(TMXMapInfo::kMaxMapCells, int64_t{4096} * 4096);
  const std::string full = fullZlibLayer("a", 4096, 4096, 1);
  TMXMapInfo* info = nullptr;
  std::string log = captureLog([&] { info = TMXMapInfo::createWithXML(tmxText(full, 4096, 4096), ""); });
  ASSERT_NE(info, nullptr) << log;
  ASSERT_NE(layerNamed(info, "a"), nullptr);
  EXPECT_EQ(layerNamed(info, "a")->tiles_[4096 * 4096 - 1], 1u);

  struct Case {
    const char* name;
    std::string layers;
  };
  const Case cases[] = {
      {"one cell past the budget, no data", "<layer name=\"a\" width=\"4096\" height=\"4096\"/>"
                                            "<layer name=\"b\" width=\"1\" height=\"1\"/>"},
      {"32 full layers", [&full] {
         std::string layers;
         for (int i = 0; i < 32; ++i) layers += full;
         return layers;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log = captureLog([&] { info = TMXMapInfo::createWithXML(tmxText(c.layers, 4096, 4096), ""); });
    EXPECT_EQ(info, nullptr);
    const size_t at = log.find("hold more than 16777216 cells together; the map is refused");
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("refused", at + 60), std::string::npos) << "one line: " << log;
  }
}

}  // namespace
}  // namespace gx::test
