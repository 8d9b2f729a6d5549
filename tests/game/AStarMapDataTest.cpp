// Decoding map files: keys by name, cells by decimal keys, and refusal of
// malformed or oversized input without a search.
#include <gtest/gtest.h>

#include <functional>
#include <msgpack.hpp>
#include <string>
#include <vector>

#include "astar/AStarSearch.h"
#include "astar/MapData.h"

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// The length is passed along because packed data may contain zero bytes, at which a C string would
// end.
std::string mapDataBytes(const msgpack::sbuffer& buffer) { return std::string(buffer.data(), buffer.size()); }

bool decodeMapBytes(const std::string& bytes, gx::MapRecord& record) {
  return gx::astar::decodeMapData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), record);
}

// A 10 x 10 map of 10-pixel cells with one column of cells written by `cells`.
std::string mapWithColumn(const std::string& columnKey, const std::string& rowKey,
                          const std::function<void(Packer&)>& cell) {
  // The counts given to pack_map must match the pairs that follow, as the packer does not check
  // them: a new top-level field needs the 6 raised. `cell` has to pack exactly one value, which
  // becomes the value of rowKey.
  msgpack::sbuffer buffer;
  Packer pk(buffer);
  pk.pack_map(6);
  pk.pack("mapId"), pk.pack(7);
  pk.pack("totalWidth"), pk.pack(100);
  pk.pack("totalHeight"), pk.pack(100);
  pk.pack("gridWidth"), pk.pack(10);
  pk.pack("gridHeight"), pk.pack(10);
  pk.pack("gridDatas");
  pk.pack_map(1);
  pk.pack(columnKey);
  pk.pack_map(1);
  pk.pack(rowKey);
  cell(pk);
  return mapDataBytes(buffer);
}

TEST(AStarMapData, OnlyMapIdDecodesToAnEmptyRecordThatBuildsNoSearch) {
  msgpack::sbuffer buffer;
  Packer pk(buffer);
  pk.pack_map(1);
  pk.pack("mapId"), pk.pack(12);
  gx::MapRecord record;
  ASSERT_TRUE(decodeMapBytes(mapDataBytes(buffer), record));
  EXPECT_EQ(record.mapId, 12);
  EXPECT_EQ(record.totalWidth + record.totalHeight + record.gridWidth + record.gridHeight, 0);
  EXPECT_TRUE(record.gridDatas.empty());
  // Capturing starts after the decode, so the message found below comes from mapRecordUsable()
  // alone. A file with only an id is well formed; it is its zero sizes that make it unusable.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(gx::astar::mapRecordUsable(record));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR! Map data error!"), std::string::npos);
}

TEST(AStarMapData, CellsAreFoundByPlainDecimalKeys) {
  // Each of these files decodes. The spelling of the keys decides only whether column 3, row 5 is
  // found: a leading zero or a plus sign names no cell, although it would parse to the same
  // number.
  struct Case {
    const char* column;
    const char* row;
    bool found;
  } cases[] = {{"3", "5", true}, {"03", "5", false}, {"3", "05", false}, {"+3", "5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + "/" + c.row);
    gx::MapRecord record;
    ASSERT_TRUE(decodeMapBytes(mapWithColumn(c.column, c.row,
                                             [](Packer& pk) {
                                               pk.pack_map(4);
                                               pk.pack("p"), pk.pack(1);
                                               pk.pack("b"), pk.pack("boss");
                                               pk.pack("f"), pk.pack("func");
                                               pk.pack("c"), pk.pack(-4);
                                             }),
                               record));
    gx::AStarSearch search(record);
    const gx::GridCellInfo* info = search.getCellData(3, 5);
    ASSERT_EQ(info != nullptr, c.found);
    if (!info) continue;
    EXPECT_EQ(info->permit, 1);
    EXPECT_EQ(info->bossData, "boss");
    EXPECT_EQ(info->funcData, "func");
    EXPECT_EQ(info->cover, -4);
    // Permit 1 has the bit that closes a cell for cross type 1 but not the bit for cross type 2.
    EXPECT_FALSE(search.isCellPassable(3, 5, 1));
    EXPECT_TRUE(search.isCellPassable(3, 5, 2));
  }
}

TEST(AStarMapData, CellWithoutPermitIsOpenAndBinReadsLikeStr) {
  gx::MapRecord record;
  ASSERT_TRUE(decodeMapBytes(mapWithColumn("2", "2",
                                           [](Packer& pk) {
                                             // The cell has no "p" entry, so its permit stays 0
                                             // and neither cross type is barred. A bin value is a
                                             // header with the length followed by the body; the
                                             // zero-length one for "f" needs no body and reads as
                                             // an empty string.
                                             pk.pack_map(2);
                                             pk.pack("b");
                                             pk.pack_bin(3);
                                             pk.pack_bin_body("xyz", 3);
                                             pk.pack("f");
                                             pk.pack_bin(0);
                                           }),
                             record));
  gx::AStarSearch search(record);
  const gx::GridCellInfo* info = search.getCellData(2, 2);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->permit, 0);
  EXPECT_EQ(info->bossData, "xyz");
  EXPECT_EQ(info->funcData, "");
  EXPECT_TRUE(search.isCellPassable(2, 2, 1));
  EXPECT_TRUE(search.isCellPassable(2, 2, 2));
}

TEST(AStarMapData, FirstOfTwoEqualKeysCounts) {
  msgpack::sbuffer buffer;
  Packer pk(buffer);
  // The 7 counts the repeated mapId as an entry of its own. Duplicates are planted at three
  // levels: the root's mapId, the column "1" and the cell's "p".
  pk.pack_map(7);
  pk.pack("mapId"), pk.pack(1);
  pk.pack("totalWidth"), pk.pack(40);
  pk.pack("totalHeight"), pk.pack(40);
  pk.pack("gridWidth"), pk.pack(10);
  pk.pack("gridHeight"), pk.pack(10);
  pk.pack("mapId"), pk.pack(2);
  pk.pack("gridDatas");
  pk.pack_map(2);
  pk.pack("1");
  pk.pack_map(1);
  pk.pack("1");
  pk.pack_map(2);
  pk.pack("p"), pk.pack(2);
  pk.pack("p"), pk.pack(1);
  // The second column "1" is dropped whole, not merged into the first, so its row "2" must not
  // turn up as cell (1, 2).
  pk.pack("1");
  pk.pack_map(1);
  pk.pack("2");
  pk.pack_map(0);
  gx::MapRecord record;
  ASSERT_TRUE(decodeMapBytes(mapDataBytes(buffer), record));
  EXPECT_EQ(record.mapId, 1);
  gx::AStarSearch search(record);
  ASSERT_NE(search.getCellData(1, 1), nullptr);
  EXPECT_EQ(search.getCellData(1, 1)->permit, 2);
  EXPECT_EQ(search.getCellData(1, 2), nullptr);
}

TEST(AStarMapData, MalformedFilesAreRefusedWithTheMapError) {
  auto packed = [](const std::function<void(Packer&)>& write) {
    msgpack::sbuffer buffer;
    Packer pk(buffer);
    write(pk);
    return mapDataBytes(buffer);
  };
  // A complete file that the truncated case shortens. Its last three bytes are the key "p" and the
  // value 1, so cutting them leaves a cell header that promises one entry with nothing behind it.
  const std::string good = mapWithColumn("1", "1", [](Packer& pk) {
    pk.pack_map(1);
    pk.pack("p"), pk.pack(1);
  });
  // The cases with 2^32-1 entries or bytes carry almost no data after the header. A decoder that
  // reserved memory by the announced count would ask for gigabytes before noticing that the input
  // had ended.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"mapId of 2^31", packed([](Packer& pk) {
         // One more than the largest int32_t; the value must be refused, not wrapped to a negative
         // id.
         pk.pack_map(1);
         pk.pack("mapId"), pk.pack(uint64_t{2147483648ULL});
       })},
      {"size below -2^31", packed([](Packer& pk) {
         // One less than the smallest int32_t, the same limit from the other side.
         pk.pack_map(1);
         pk.pack("totalWidth"), pk.pack(int64_t{-2147483649LL});
       })},
      {"truncated", good.substr(0, good.size() - 3)},
      {"map header of 2^32-1 entries", std::string("\xdf\xff\xff\xff\xff\xa5mapId\x01", 12)},
      {"array header of 2^32-1 entries",
       packed([](Packer& pk) {
         pk.pack_map(1);
         pk.pack("gridDatas");
       }) + std::string("\xdd\xff\xff\xff\xff", 5)},
      {"str of 2^32-1 bytes", std::string("\x81\xdb\xff\xff\xff\xff", 6)},
      {"undefined type byte", std::string("\x81\xa1p\xc1", 4)},
      {"root is an array", packed([](Packer& pk) { pk.pack_array(0); })},
      {"non-string key", packed([](Packer& pk) {
         pk.pack_map(1);
         pk.pack(5), pk.pack(5);
       })},
      {"mapId as text", packed([](Packer& pk) {
         pk.pack_map(1);
         pk.pack("mapId"), pk.pack("7");
       })},
      {"gridDatas not a map", packed([](Packer& pk) {
         pk.pack_map(1);
         pk.pack("gridDatas"), pk.pack(3);
       })},
      {"cell not a map", mapWithColumn("1", "1", [](Packer& pk) { pk.pack(1); })},
      {"permit as float", mapWithColumn("1", "1",
                                        [](Packer& pk) {
                                          pk.pack_map(1);
                                          pk.pack("p"), pk.pack(1.5);
                                        })},
      {"deep nesting in an ignored key", packed([](Packer& pk) {
         pk.pack_map(1);
         pk.pack("x");
         // Two hundred arrays, each holding the next, with a 0 in the innermost. The key is not
         // one the record uses, so it is the depth that gets the file refused, and skipping
         // unknown keys does not get round that.
         for (int i = 0; i < 200; ++i) pk.pack_array(1);
         pk.pack(0);
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gx::MapRecord record;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(decodeMapBytes(c.bytes, record));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR! Map data error!"), std::string::npos);
    // A refused file leaves the record as it was, even when good fields came before the bad one:
    // the "cell not a map" file starts with mapId 7, yet the record still holds 0.
    EXPECT_EQ(record.mapId, 0);
    EXPECT_TRUE(record.gridDatas.empty());
  }
  gx::MapRecord record;
  // No data at all is refused too, and the null pointer is paired with a length of 0.
  EXPECT_FALSE(gx::astar::decodeMapData(nullptr, 0, record));
}

TEST(AStarMapData, GridsNoSearchCanAddressAreRefused) {
  // Both the length of a side and the number of cells are limited. 32767 columns pass and 40000 do
  // not; 3000 x 3000 is refused for its 9,000,000 cells although each side would fit, while 2048 x
  // 2048, 4,194,304 cells, passes. Zero or negative sizes are refused before they can serve as a
  // divisor or a count.
  struct Case {
    int32_t totalWidth, totalHeight, gridWidth, gridHeight;
    bool usable;
  } cases[] = {
      {100, 100, 10, 10, true},   {95, 91, 10, 10, true},      {0, 100, 10, 10, false},
      {100, 100, 0, 10, false},   {100, 100, 10, -10, false},  {-100, 100, 10, 10, false},
      {40000, 10, 1, 10, false},  {32767, 1, 1, 1, true},      {3000, 3000, 1, 1, false},
      {2048, 2048, 1, 1, true},   {2147483647, 10, 1, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.totalWidth << "x" << c.totalHeight << " / " << c.gridWidth << "x"
                                    << c.gridHeight);
    gx::MapRecord record;
    record.totalWidth = c.totalWidth;
    record.totalHeight = c.totalHeight;
    record.gridWidth = c.gridWidth;
    record.gridHeight = c.gridHeight;
    testing::internal::CaptureStderr();
    EXPECT_EQ(gx::astar::mapRecordUsable(record), c.usable);
    const std::string log = testing::internal::GetCapturedStderr();
    // The message has to appear exactly when the record is refused, so a usable grid must stay
    // silent.
    EXPECT_EQ(log.find("ERROR! Map data error!") != std::string::npos, !c.usable);
  }
  // A last cell that is only partly covered still counts: 95 / 10 and 91 / 10 both round up to 10,
  // where plain integer division would give 9.
  gx::MapRecord partial;
  partial.totalWidth = 95;
  partial.totalHeight = 91;
  partial.gridWidth = partial.gridHeight = 10;
  gx::AStarSearch search(partial);
  EXPECT_EQ(search.getColumns(), 10);
  EXPECT_EQ(search.getRows(), 10);
}

}  // namespace
