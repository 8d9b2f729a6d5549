/*
 * Pins down how the byte buffer sizes its storage and what it does when a change is refused. The
 * tests append, erase, resize, clear and swap, then read back size, capacity and content. A buffer
 * built over the caller's bytes is a read-only view. Refused calls go through expectException, and
 * the buffers are then checked to be as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/serialize/BytesBuffer.h"
#include "framework/serialize/SerializeStream.h"

namespace {

using cdf::CBytesBuffer;

// Runs fn and checks the code and text of the CException it must throw. Returning normally is a
// failure too, and an exception of another type passes through to gtest.
void expectException(const std::function<void()>& fn, int32_t code, const std::string& text) {
  try {
    fn();
    ADD_FAILURE() << "no exception, expected " << text;
  } catch (const cdf::CException& e) {
    EXPECT_EQ(e.code(), code);
    EXPECT_EQ(e.what(), text);
  }
}

TEST(BytesBuffer, CapacityGrowsByHalf) {
  CBytesBuffer buffer;
  EXPECT_EQ(buffer.capacity(), 2048);
  const std::vector<char> chunk(2048, 'a');
  buffer.append(chunk.data(), 2048);
  EXPECT_EQ(buffer.capacity(), 2048);  // exactly full
  buffer.append("b", 1);
  EXPECT_EQ(buffer.capacity(), 3072);
  // 2049 + 1100 = 3149 no longer fits in 3072, so the capacity grows by half again, to 4608.
  buffer.append(chunk.data(), 1100);
  EXPECT_EQ(buffer.capacity(), 4608);
  EXPECT_EQ(buffer.size(), 2048 + 1 + 1100);
  EXPECT_EQ(buffer.data()[2048], 'b');

  CBytesBuffer empty(0);
  EXPECT_EQ(empty.capacity(), 0);
  // Half of zero would add nothing, so a buffer without storage starts at 2048.
  empty.append("x", 1);
  EXPECT_EQ(empty.capacity(), 2048);
}

TEST(BytesBuffer, ClearKeepsUpTo102400Bytes) {
  // clear() keeps storage of exactly 102400 bytes for reuse; one byte more and it is given up,
  // leaving capacity 0.
  for (int32_t capacity : {102400, 102401}) {
    CBytesBuffer buffer(capacity);
    buffer.resize(10);
    buffer.clear();
    EXPECT_EQ(buffer.size(), 0);
    EXPECT_EQ(buffer.capacity(), capacity == 102400 ? 102400 : 0);
  }
}

TEST(BytesBuffer, EraseResizeSwap) {
  CBytesBuffer a;
  a.append("hello world", 11);
  a.erase(0);
  EXPECT_EQ(a.size(), 11);
  // Erasing takes bytes from the front: six of them remove "hello " with its space. A count past
  // the end empties the buffer.
  a.erase(6);
  EXPECT_EQ(std::string(a.data(), a.size()), "world");
  a.erase(99);
  EXPECT_EQ(a.size(), 0);
  a.resize(5000);
  EXPECT_EQ(a.size(), 5000);
  EXPECT_GE(a.capacity(), 5000);
  CBytesBuffer b(16);
  b.append("xy", 2);
  a.swap(b);
  EXPECT_EQ(std::string(a.data(), a.size()), "xy");
  EXPECT_EQ(b.size(), 5000);
}

TEST(BytesBuffer, ReadOnlyRefusesEveryChange) {
  const char bytes[] = "fixed";
  CBytesBuffer view(bytes, 5);
  CBytesBuffer other;
  const auto readOnly = [&](const std::function<void()>& fn) {
    expectException(fn, 10012, "ExceptionCodeReadOnly");
  };
  readOnly([&] { view.reserve(1); });
  readOnly([&] { view.append("x", 1); });
  readOnly([&] { view.resize(2); });
  readOnly([&] { view.erase(1); });
  readOnly([&] { view.clear(); });
  readOnly([&] { view.swap(other); });
  // Swapping is refused whichever side is the read-only one.
  readOnly([&] { other.swap(view); });
  EXPECT_EQ(view.size(), 5);
  EXPECT_EQ(view.data(), bytes);
  EXPECT_EQ(other.capacity(), 2048);
}

TEST(BytesBuffer, ImpossibleGrowthFailsAndLeavesTheBufferAlone) {
  CBytesBuffer buffer;
  buffer.append("abc", 3);
  const auto outOfMemory = [&](const std::function<void()>& fn) {
    expectException(fn, 10001, "ExceptionOutOffMemery");
  };
  // Past the 32-bit size: computed in 64 bits, never wrapped into a small request.
  outOfMemory([&] { buffer.reserve(int64_t(1) << 32); });
  // INT32_MAX fits the size type but is refused as well.
  outOfMemory([&] { buffer.reserve(INT32_MAX); });
  EXPECT_EQ(buffer.size(), 3);
  EXPECT_EQ(buffer.capacity(), 2048);
  EXPECT_EQ(std::string(buffer.data(), 3), "abc");
}

}  // namespace
