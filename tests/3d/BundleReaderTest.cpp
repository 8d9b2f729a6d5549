// The cursor over a bundle's bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "3d/BundleReader.h"

namespace gx {

// Drives a byte cursor through reads, length-prefixed strings and seeks, checking both the count
// returned and the position left behind. Each init starts again at position 0, so one reader can
// serve several cases.
TEST(BundleReaderTest, PartialItemsCountAndStopAtTheEnd) {
  char bytes[64];
  for (int i = 0; i < 64; ++i) bytes[i] = static_cast<char>(i + 1);

  BundleReader reader;
  reader.init(bytes, 14);
  unsigned char out[16];
  std::memset(out, 0xEE, sizeof out);
  // Items of 4 bytes over 14 bytes: three whole ones and 2 bytes of a fourth, which still counts,
  // so the result is 4.
  EXPECT_EQ(reader.read(out, 4, 4), 4);
  EXPECT_EQ(reader.tell(), 14);
  EXPECT_EQ(out[13], 14);
  EXPECT_EQ(out[14], 0xEE) << "the rest of the partial item is untouched";
  EXPECT_EQ(out[15], 0xEE);
  EXPECT_EQ(reader.read(out, 4, 1), 0) << "nothing is left";

  reader.init(bytes, 12);
  EXPECT_EQ(reader.read(out, 4, 4), 3);
  EXPECT_EQ(reader.tell(), 12);

  reader.init(nullptr, 0);
  EXPECT_EQ(reader.read(out, 4, 1), 0);
  EXPECT_FALSE(reader.seek(0, 0));
}

TEST(BundleReaderTest, StringsLongerThanTheBytesReadEmpty) {
  std::string bytes(4 + 10, 'x');
  const uint32_t length = 100;
  std::memcpy(&bytes[0], &length, 4);
  BundleReader reader;
  reader.init(bytes.data(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(reader.readString(), "");
  EXPECT_EQ(reader.tell(), 4);

  const uint32_t three = 3;
  std::memcpy(&bytes[0], &three, 4);
  // Back to the length prefix: 4 bytes of it and 3 characters leave the cursor at 7.
  reader.seek(0, 0);
  EXPECT_EQ(reader.readString(), "xxx");
  EXPECT_EQ(reader.tell(), 7);
}

TEST(BundleReaderTest, SeekOrigins) {
  char bytes[8] = {};
  BundleReader reader;
  reader.init(bytes, 8);
  EXPECT_TRUE(reader.seek(3, 0));
  EXPECT_TRUE(reader.seek(2, 1));
  // Origin 1 adds to the current position, 3 + 2 = 5; origin 2 counts from the end, 8 - 1 = 7.
  EXPECT_EQ(reader.tell(), 5);
  EXPECT_TRUE(reader.seek(-1, 2));
  EXPECT_EQ(reader.tell(), 7);
  EXPECT_FALSE(reader.seek(0, 3));
  EXPECT_TRUE(reader.seek(100, 0)) << "no range check";
  char c;
  EXPECT_EQ(reader.read(&c, 1, 1), 0);
  EXPECT_TRUE(reader.seek(-100, 0));
  EXPECT_EQ(reader.read(&c, 1, 1), 0);
}

}  // namespace gx
