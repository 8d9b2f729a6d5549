/*
 * Checks how Data owns its byte buffer through copying, moving, adopting and releasing. The two
 * helpers convert between C strings and Data so the tests can compare contents as text, while
 * pointer comparisons show whether a buffer was duplicated or handed over.
 */
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "base/Data.h"

using namespace gx;

namespace {

std::string text(const Data& d) {
  return std::string(reinterpret_cast<const char*>(d.getBytes()), static_cast<size_t>(d.getSize()));
}

// Leaves out the terminating zero, so "xyz" gives a size of 3.
void copyText(Data& d, const char* s) {
  d.copy(reinterpret_cast<const unsigned char*>(s), static_cast<int64_t>(std::strlen(s)));
}

TEST(Data, CopyOfNothingLeavesItEmpty) {
  for (int64_t size : {0, -1, -100}) {
    Data d;
    // Existing content makes the test prove that a copy of size zero or less discards the old
    // bytes.
    copyText(d, "old");
    d.copy(reinterpret_cast<const unsigned char*>("abc"), size);
    EXPECT_EQ(d.getBytes(), nullptr) << size;
    EXPECT_EQ(d.getSize(), 0) << size;
    EXPECT_TRUE(d.isNull());
  }
  Data fromNull;
  fromNull.copy(nullptr, 5);
  EXPECT_TRUE(fromNull.isNull());
}

TEST(Data, CopyFromItsOwnBuffer) {
  Data d;
  copyText(d, "hello");
  d.copy(d.getBytes() + 1, d.getSize() - 1);  // must not read freed memory
  EXPECT_EQ(text(d), "ello");
}

TEST(Data, CopiesAreDeepAndMovesHandOver) {
  Data a;
  copyText(a, "bytes");
  Data b(a);
  EXPECT_NE(b.getBytes(), a.getBytes());
  EXPECT_EQ(text(b), "bytes");

  unsigned char* buffer = a.getBytes();
  Data c(std::move(a));
  EXPECT_EQ(c.getBytes(), buffer);
  EXPECT_TRUE(a.isNull());

  b = std::move(c);
  EXPECT_EQ(b.getBytes(), buffer);
  EXPECT_EQ(c.getBytes(), nullptr);

  // Going through a reference makes this a self-move, which must keep the contents.
  Data& alias = b;
  b = std::move(alias);
  EXPECT_EQ(text(b), "bytes");
}

TEST(Data, AdoptAndTake) {
  Data d;
  unsigned char* raw = static_cast<unsigned char*>(std::malloc(4));
  d.adoptBytes(raw, 0);
  EXPECT_TRUE(d.isNull());  // a buffer of size 0 counts as null
  d.clear();
  EXPECT_EQ(d.getBytes(), nullptr);

  // Starts nonzero so the check proves that takeBuffer writes 0 even when there is nothing to
  // take.
  int64_t size = 42;
  EXPECT_EQ(d.takeBuffer(&size), nullptr);
  EXPECT_EQ(size, 0);

  copyText(d, "xyz");
  unsigned char* taken = d.takeBuffer(&size);
  EXPECT_EQ(size, 3);
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ(std::memcmp(taken, "xyz", 3), 0);

  // Lending a foreign buffer: adopt it, then adopt null so destruction frees nothing.
  {
    Data lent;
    lent.adoptBytes(taken, 3);
    EXPECT_EQ(text(lent), "xyz");
    // adoptBytes must drop the old pointer without freeing it, or the std::free below would
    // release taken twice.
    lent.adoptBytes(nullptr, 0);
  }
  std::free(taken);
  EXPECT_TRUE(Data::Null.isNull());
}

}  // namespace
