// The SPX3 reader against files from our writer: every field per version and the
// result code of each broken variant.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SpxWriter.h"
#include "fx/SPXData.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"

namespace gx {
namespace {

// Turns JSON descriptions into SPX bytes with the test writer, loads them through SPX_Data, and
// checks either the filled tables or the returned code. The codes met here are 0 for a loaded
// file, 12 for a wrong magic or version, 7 for an unknown type or tag, 4 for an image id that is
// not found, 11 for short data or a bad length or count, and 5 for a missing file or an empty
// name. The tests work in memory until the last one, which loads by name.
std::string spxBytes(const std::string& json) {
  std::string bytes, error;
  EXPECT_TRUE(spxwriter::writeSpxFile(json, bytes, error)) << error;
  return bytes;
}

// The name passed along is not opened; its folder "a/b/" is what image names are resolved against
// later.
int loadBytes(const std::string& bytes, SPX_Data& data) {
  return data.loadFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
                             static_cast<int64_t>(bytes.size()), "a/b/hero.spx");
}

// The data object lives only for this call, so a refused file's partly filled tables are destroyed
// here too.
int loadCode(const std::string& json) {
  SPX_Data data;
  return loadBytes(spxBytes(json), data);
}

// A full file of the given version with `extra` spliced into the top object.
std::string fullJson(int version, const std::string& extra = "") {
  // The duplicates are deliberate: two images share id 7, two actions are called "walk" and two
  // points "head", so the tests can tell which one a lookup picks. The second rectangle has its
  // corners in reverse order, and one image and one action have empty names.
  return R"({"version": )" + std::to_string(version) + R"(,
    "images": [{"id": 7, "a": 3, "b": -4, "name": "hero.png"}, {"id": 7, "name": "other.png"},
               {"id": 9, "name": ""}],
    "tileSets": [{"type": 2, "image": 7, "rects": [[0, 0, 16, 8], [16, 8, 0, 0]]},
                 {"type": 1, "image": 9, "grid": [1, 2, 3, 4]}],
    "frames": [{"kept": 70000, "bounds": [-5, -6, 7, 8],
                "elements": [{"kept": 5, "set": 0, "tile": 1, "byte": 9, "x": -3, "y": 4}],
                "collisions": [[1, 2, 3, 4]]},
               {"bounds": [0, 0, 1, 1]}],
    "actions": [{"name": "walk", "kind": 1, "rect": [1, 1, 2, 2], "transform": 2,
                 "refs": [[0, 100], [1, 250]], "bounds": [-1, -2, 3, 4],
                 "points": [{"name": "head", "x": 3, "y": -4}, {"name": "head", "x": 5, "y": 6}]},
                {"name": "", "kind": 0, "refs": [1, 0]},
                {"name": "walk", "kind": 1, "refs": []}],
    "bounds": [-10, -20, 30, 40])" + extra + "}";
}

TEST(SPXFormat, EveryVersionReadsBackItsFields) {
  // The same JSON is written for each version, so a field that a version does not store has to
  // come back as its default.
  for (int version = 10; version <= 14; ++version) {
    SCOPED_TRACE(version);
    SPX_Data data;
    ASSERT_EQ(loadBytes(spxBytes(fullJson(version)), data), 0);
    EXPECT_EQ(data.fileName, "a/b/hero.spx");
    ASSERT_EQ(data.images.size(), 3u);
    EXPECT_EQ(data.images[0].id, 7);
    EXPECT_EQ(data.images[0].kept1, 3);
    EXPECT_EQ(data.images[0].kept2, -4);
    EXPECT_STREQ(data.images[0].name, "hero.png");
    EXPECT_STREQ(data.images[2].name, "");
    EXPECT_EQ(data.getImagePath(data.images[0]), "a/b/hero.png");

    ASSERT_EQ(data.tileSets.size(), 2u);
    EXPECT_EQ(data.tileSets[0].type, 2);
    EXPECT_EQ(data.tileSets[0].imageIndex, 0);  // the first of the two images with id 7
    EXPECT_EQ(data.tileSets[0].tileCount, 2);
    // Written as (16, 8, 0, 0): left stays 16 although it is the larger x, while width and height
    // come out positive, |0 - 16| = 16 and |0 - 8| = 8.
    EXPECT_EQ(data.tileSets[0].rects[1].left, 16);
    EXPECT_EQ(data.tileSets[0].rects[1].width(), 16);
    EXPECT_EQ(data.tileSets[0].rects[1].height(), 8);
    EXPECT_EQ(data.tileSets[1].type, 1);
    // Image id 9 is stored as its position in the image table, 2, not as the id.
    EXPECT_EQ(data.tileSets[1].imageIndex, 2);
    // A grid set counts its tiles from the last two grid numbers, 3 * 4 = 12, and keeps no
    // rectangle list.
    EXPECT_EQ(data.tileSets[1].tileCount, 12);
    EXPECT_TRUE(data.tileSets[1].rects.empty());

    ASSERT_EQ(data.frames.size(), 2u);
    const SPX_Frame& f = data.frames[0];
    EXPECT_EQ(f.kept, 70000);
    EXPECT_EQ(f.bounds.left, -5);
    EXPECT_EQ(f.bounds.bottom, 8);
    ASSERT_EQ(f.elements.size(), 1u);
    // Elements are held through a base pointer, so the cast also checks that the reader built the
    // tile kind.
    auto* e = dynamic_cast<SPX_TileElement*>(f.elements[0]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kept, 5);
    EXPECT_EQ(e->tileSetIndex, 0);
    EXPECT_EQ(e->tileIndex, 1);
    EXPECT_EQ(e->keptByte, 9);
    EXPECT_EQ(e->x, -3);
    EXPECT_EQ(e->y, 4);
    ASSERT_EQ(f.collisions.size(), 1u);
    EXPECT_EQ(f.collisions[0].right, 3);
    EXPECT_TRUE(data.frames[1].elements.empty());

    ASSERT_EQ(data.actions.size(), 3u);
    const SPX_Action& walk = data.actions[0];
    EXPECT_EQ(walk.name, "walk");
    EXPECT_EQ(walk.transform, 2);
    EXPECT_EQ(walk.kept.right, 2);
    ASSERT_EQ(walk.frameRefs.size(), 2u);
    EXPECT_EQ(walk.frameRefs[1].frameIndex, 1);
    EXPECT_EQ(walk.frameRefs[1].delay, 250);
    EXPECT_EQ(data.actions[1].name, "");
    ASSERT_EQ(data.actions[1].frameRefs.size(), 2u);
    // Plain numbers in "refs" are frame indices without a delay: [1, 0] gives frame 1, then frame
    // 0, both with delay 0.
    EXPECT_EQ(data.actions[1].frameRefs[0].frameIndex, 1);
    EXPECT_EQ(data.actions[1].frameRefs[0].delay, 0);
    EXPECT_EQ(data.getActionIndex("walk"), 2);  // the later of the two
    // An empty name is a real key and finds the second action; only an unknown or null name gives
    // -1.
    EXPECT_EQ(data.getActionIndex(""), 1);
    EXPECT_EQ(data.getActionIndex("run"), -1);
    EXPECT_EQ(data.getActionIndex(nullptr), -1);

    // Named points are stored from version 13 on. Of the two "head" entries, (3, -4) is replaced
    // by (5, 6), which leaves one entry.
    if (version >= 13) {
      ASSERT_EQ(walk.namedPoints.size(), 1u);
      EXPECT_EQ(walk.namedPoints.at("head"), std::make_pair(5, 6));  // the later point
    } else {
      EXPECT_TRUE(walk.namedPoints.empty());
    }
    // Action bounds and file bounds exist only in version 14; in the others they stay zero,
    // although the JSON names them.
    if (version == 14) {
      EXPECT_EQ(walk.bounds.top, -2);
      EXPECT_EQ(data.getBounds().left, -10);
      EXPECT_EQ(data.getBounds().bottom, 40);
    } else {
      EXPECT_EQ(walk.bounds.top, 0);
      EXPECT_EQ(data.getBounds().bottom, 0);
    }
  }
}

// A negative count is refused for frames and collisions, but a negative named-point count loads as
// code 0. Bytes after the last field are ignored as well. The name cases sit on both sides of the
// limit: 127 characters load, 128 do not.
TEST(SPXFormat, ResultCodesOfBrokenFiles) {
  struct Case {
    const char* what;
    std::string json;
    int code;
  };
  const std::string oneImage = R"("images": [{"id": 1, "name": "x.png"}])";
  const Case cases[] = {
      {"version 9", fullJson(9), 12},
      {"version 15", fullJson(15), 12},
      {"magic", R"({"magic": "SPX4"})", 12},
      {"magic first byte", R"({"magic": "TPX3"})", 12},
      {"tile-set type 3", R"({)" + oneImage + R"(, "tileSets": [{"type": 3, "image": 1}]})", 7},
      {"element tag 2", R"({"frames": [{"elements": [{"tag": 2}]}]})", 7},
      {"tile set without images", R"({"tileSets": [{"type": 2, "image": 1}]})", 4},
      {"tile set of an unknown image", R"({)" + oneImage + R"(, "tileSets": [{"type": 2, "image": 2}]})", 4},
      {"negative frame count", R"({"frameCount": -1})", 11},
      {"negative collision count", R"({"frames": [{"collisionCount": -1}]})", 11},
      {"negative named-point count", R"({"actions": [{"name": "a", "pointCount": -1}]})", 0},
      {"name length 0", R"({"actions": [{"name": ""}], "images": [{"name": ""}]})", 0},
      {"trailing bytes", fullJson(14, R"(, "trailing": "0102030405")"), 0},
      {"version 10 trailing", fullJson(10, R"(, "trailing": "ff")"), 0},
      // Name lengths outside 0..127: refused, nothing written past the name buffer.
      {"negative image name length", R"({"images": [{"name": "x", "nameLength": -1}]})", 11},
      {"negative action name length", R"({"actions": [{"name": "x", "nameLength": -128}]})", 11},
      {"named point name of 128", R"({"actions": [{"points": [{"name": ")" + std::string(128, 'p') +
                                       R"(", "x": 1, "y": 2}]}]})",
       11},
      {"negative named point name length", R"({"actions": [{"points": [{"name": "p", "nameLength": -1}]}]})", 11},
      {"named point name of 127", R"({"actions": [{"points": [{"name": ")" + std::string(127, 'p') +
                                      R"(", "x": 1, "y": 2}]}]})",
       0},
      // Counts whose records cannot fit in what is left.
      {"frame count 32767", R"({"frameCount": 32767})", 11},
      {"image count beyond the data", R"({"imageCount": 3, "images": [{"name": "x"}]})", 11},
      {"element count beyond the data", R"({"frames": [{"elementCount": 30000}]})", 11},
      {"reference count beyond the data", R"({"actions": [{"refCount": 30000}]})", 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loadCode(c.json), c.code) << c.what;
  }
}

// The fixed part takes 4 bytes of magic, 1 of version and four 2-byte counts, 13 in all; 54 hex
// digits add 27 trailing bytes, which makes 40.
TEST(SPXFormat, FrameCountOf32767InA40ByteFileIsRefusedBeforeSizing) {
  std::string bytes = spxBytes(R"({"version": 12, "frameCount": 32767, "trailing": ")" +
                               std::string(2 * 27, '0') + R"("})");
  ASSERT_EQ(bytes.size(), 40u);
  SPX_Data data;
  EXPECT_EQ(loadBytes(bytes, data), 11);
  // Zero capacity shows that the count was checked against the remaining bytes before the vector
  // was sized, not after an allocation for 32767 frames.
  EXPECT_EQ(data.frames.capacity(), 0u);
}

TEST(SPXFormat, ACutAtEveryOffsetEndsWith11) {
  std::string bytes = spxBytes(fullJson(14));
  // The loop stops one short of the full size, as the whole file loads. Version 14 ends with the
  // file bounds, so even losing the last byte cuts into a field; cut 0 covers empty input.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    SPX_Data data;
    // A heap copy of exactly the prefix, so a read past it shows under ASan.
    std::vector<unsigned char> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    int code = data.loadFromMemory(part.data(), static_cast<int64_t>(cut), "cut.spx");
    EXPECT_EQ(code, 11) << "cut at " << cut;
  }
}

// The other tests read what the writer produced, so a mistake shared by writer and reader would
// pass them. This one pins the layout to bytes spelled out by hand.
TEST(SPXFormat, WriterMatchesHandWrittenBytes) {
  std::string bytes = spxBytes(
      R"({"version": 13, "images": [{"id": 1, "name": "a"}],
          "tileSets": [{"type": 1, "image": 1, "grid": [0, 0, 1, 2]}],
          "actions": [{"name": "w", "kind": 1, "transform": 3, "refs": [[0, 5]],
                       "points": [{"name": "p", "x": -1, "y": 2}]}]})");
  // Numbers are big-endian. Counts, ids and rectangle sides take 2 bytes, delays and point
  // coordinates 4, so x = -1 is ffffffff. Names have a length byte in front and no terminator: "w"
  // is 01 77.
  static const char kHex[] =
      "535058330d"                // magic, version 13
      "0001" "0001000000000161"  // one image: id 1, kept 0 0, name "a"
      "0001" "01" "0001" "0000000000010002"  // one grid tile set
      "0000"                     // no frames
      "0001" "0177" "01" "0000000000000000" "0003"  // action "w", kind 1, rect, code 3
      "0001" "0000" "00000005"   // one reference: frame 0, 5 ms
      "0001" "0001" "70" "ffffffff" "00000002";  // one named point "p" (-1, 2)
  std::string hex;
  // The unsigned type matters: a signed char of 0xff would widen to a negative int and print as
  // ffffffff. Each byte gives two digits, and the third place in the buffer is for the terminator.
  for (unsigned char c : bytes) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  EXPECT_EQ(hex, kHex);
}

class SPXFormatFile : public test::FileServiceResetTest {};

// Image names lead from the file's folder and may not leave the folders content
// may name: such a name gives no path (logged once, at load), so nothing is read.
TEST_F(SPXFormatFile, ImageNamesLeavingTheFoldersGiveNoPath) {
  const std::string json = R"({"version": 12, "images": [{"id": 1, "name": "../../../../etc/hosts"},
      {"id": 2, "name": "/etc/hosts"}, {"id": 3, "name": "../shared/ok.png"}], "tileSets": [], "frames": [],
      "actions": []})";
  SPX_Data data;
  ::testing::internal::CaptureStdout();
  // Only the load runs inside the capture, so the messages found in the log come from loading and
  // not from the getImagePath calls below.
  ASSERT_EQ(loadBytes(spxBytes(json), data), 0);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(data.getImagePath(data.images[0]), "");
  EXPECT_EQ(data.getImagePath(data.images[1]), "");
  // One step up from "a/b/" ends in "a/", which is still inside; four steps up climb past the top
  // and give an empty path.
  EXPECT_EQ(data.getImagePath(data.images[2]), "a/shared/ok.png");
  EXPECT_NE(log.find("\"../../../../etc/hosts\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"/etc/hosts\""), std::string::npos) << log;
}

TEST_F(SPXFormatFile, LoadsFromFileAndReportsAMissingOne) {
  test::TempDir dir;
  dir.write("sprites/hero.spx", spxBytes(fullJson(14)));
  // The relative names below are found through this search path, so it must be set before load.
  FileUtils::getInstance()->setSearchPaths({dir.path()});
  SPX_Data data;
  EXPECT_EQ(data.load("sprites/hero.spx"), 0);
  EXPECT_EQ(data.fileName, "sprites/hero.spx");  // as given, not the full path
  EXPECT_EQ(data.getImagePath(data.images[0]), "sprites/hero.png");
  SPX_Data missing;
  EXPECT_EQ(missing.load("sprites/nothing.spx"), 5);
  SPX_Data none;
  // An empty name gives the same code as a file that does not exist.
  EXPECT_EQ(none.load(""), 5);
}

}  // namespace
}  // namespace gx
