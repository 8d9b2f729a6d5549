/*
 * Packs known bytes into the FZ!, GXZ!, GXZp and gzip forms with the container writers, unpacks
 * them with ZipUtils, and damages headers or streams to see them refused. The inflate helpers
 * reduce each reader to an Outcome holding its result and a copy of its bytes. Failure is -1 for
 * the two container readers and 0 for inflateMemory. The key and the inflate limit are shared
 * static state, so the fixture sets the key before each test and restores both afterwards.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/ContainerWriter.h"
#include "platform/ZipUtils.h"
#include "support/MemoryProbe.h"

namespace gx {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes pattern(size_t size) {
  Bytes b(size);
  // A fixed seed gives the same bytes on each run. Every seventh byte comes from the generator and
  // the others cycle through 13 letters: index 15 gives 15 % 13 = 2, which is 'c'.
  uint32_t x = 12345;
  for (size_t i = 0; i < size; ++i) {
    x = x * 1103515245u + 12345u;
    b[i] = uint8_t((i % 7 == 0) ? (x >> 24) : 'a' + i % 13);  // compressible, not trivial
  }
  return b;
}

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const uint32_t key[4] = {0x01234567u, 0x89ABCDEFu, 0x0F1E2D3Cu, 0x4B5A6978u};
    ZipUtils::setCCZKey(key);
  }
  void TearDown() override {
    ZipUtils::clearCCZKey();
    // One test lowers this limit; left in place, it would make larger payloads fail in later
    // tests.
    ZipUtils::setInflateLimit(ZipUtils::kDefaultInflateLimit);
  }
};

// Result of a container reader: size (or -1 / 0) and whether the out buffer is set.
struct Outcome {
  long long size;
  Bytes bytes;
};

Outcome inflateFZ(const Bytes& in) {
  // Starts as a non-null value on purpose: a reader that fails must set it to null itself, or the
  // std::free below would receive an invalid pointer.
  unsigned char* out = reinterpret_cast<unsigned char*>(1);
  const int n = ZipUtils::inflateFZBuffer(in.data(), ssize_t(in.size()), &out);
  Outcome o{n, {}};
  // A result of -1 must not be used as a length, so it counts as an empty range.
  if (out) o.bytes.assign(out, out + (n > 0 ? n : 0));
  std::free(out);
  return o;
}

Outcome inflateGXZ(const Bytes& in) {
  unsigned char* out = reinterpret_cast<unsigned char*>(1);
  const int n = ZipUtils::inflateCCZBuffer(in.data(), ssize_t(in.size()), &out);
  Outcome o{n, {}};
  if (out) o.bytes.assign(out, out + (n > 0 ? n : 0));
  std::free(out);
  return o;
}

Outcome inflateStream(const Bytes& in) {
  unsigned char* out = reinterpret_cast<unsigned char*>(1);
  const ssize_t n = ZipUtils::inflateMemory(in.data(), ssize_t(in.size()), &out);
  Outcome o{n, {}};
  // No guard on n is needed as in the other two helpers, because this reader reports failure as 0.
  if (out) o.bytes.assign(out, out + n);
  std::free(out);
  return o;
}

// Container headers are big-endian. The tests use this to overwrite the stated output size, at
// offset 4 in FZ! and offset 12 in GXZ!.
void setBE32(Bytes& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v >> 24); b[at + 1] = uint8_t(v >> 16); b[at + 2] = uint8_t(v >> 8); b[at + 3] = uint8_t(v);
}

TEST_F(ContainerTest, EdgeCases) {
  const Bytes payload = pattern(5000);
  const Bytes fz = containers::makeFZ(payload.data(), payload.size());
  const Bytes gxz = containers::makeGXZ(payload.data(), payload.size(), 2);
  const Bytes gzip = containers::makeGZip(payload.data(), payload.size());

  // Bytes 7 and 5 are the low bytes of the version and compression fields; the stream itself is
  // untouched, so a refusal comes from the header alone.
  Bytes gxzV3 = gxz; gxzV3[7] = 3;
  Bytes gxzType1 = gxz; gxzType1[5] = 1;
  // One byte too few and one too many are both refused: the stated length must match the stream
  // exactly.
  Bytes fzShortLength = fz; setBE32(fzShortLength, 4, uint32_t(payload.size() - 1));
  Bytes fzLongLength = fz; setBE32(fzLongLength, 4, uint32_t(payload.size() + 1));
  Bytes fzHugeLength = fz; setBE32(fzHugeLength, 4, 0xFFFFFFF0u);
  Bytes fzTruncated(fz.begin(), fz.begin() + fz.size() / 2);
  Bytes gzipTruncated(gzip.begin(), gzip.begin() + gzip.size() / 2);
  Bytes gzipCorrupt = gzip; gzipCorrupt[gzipCorrupt.size() / 2] ^= 0xFF;
  // 4 MiB of zeros deflates at close to the format's greatest ratio, roughly 1000 to 1. It guards
  // against a plausibility check on stated sizes that is so strict it refuses genuine data.
  const Bytes zeros(size_t(4) << 20, 0);
  const Bytes fzZeros = containers::makeFZ(zeros.data(), zeros.size());

  struct Case {
    const char* name;
    long long size;  // expected result; payload bytes expected when positive
    Outcome outcome;
  } cases[] = {
      {"FZ! round trip", long(payload.size()), inflateFZ(fz)},
      {"GXZ! version 2", long(payload.size()), inflateGXZ(gxz)},
      {"GXZ! version 3", -1, inflateGXZ(gxzV3)},
      {"GXZ! compression 1", -1, inflateGXZ(gxzType1)},
      {"FZ! length too small", -1, inflateFZ(fzShortLength)},
      {"FZ! length too large", -1, inflateFZ(fzLongLength)},
      {"FZ! length beyond the limit", -1, inflateFZ(fzHugeLength)},
      {"FZ! truncated", -1, inflateFZ(fzTruncated)},
      {"gzip round trip", long(payload.size()), inflateStream(gzip)},
      {"gzip truncated", 0, inflateStream(gzipTruncated)},
      {"gzip corrupt", 0, inflateStream(gzipCorrupt)},
      {"zlib truncated", 0, inflateStream(Bytes(fz.begin() + 8, fz.end() - 10))},
      {"FZ! of zeros, as compressed as deflate goes", long(zeros.size()), inflateFZ(fzZeros)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.outcome.size, c.size) << c.name;
    if (c.size > 0) {
      // The zeros case is recognised by its size, which no other case shares; the remaining
      // successes must give back payload.
      EXPECT_EQ(c.outcome.bytes, c.size == long(zeros.size()) ? zeros : payload) << c.name;
    } else {
      EXPECT_TRUE(c.outcome.bytes.empty()) << c.name << ": buffer left set";
    }
  }

  // Signature tests look at lengths first.
  const unsigned char fz7[] = {'F', 'Z', '!', 0, 0, 0, 0}, fz8[] = {'F', 'Z', '!', 0, 0, 0, 0, 0};
  // The same bytes are offered at one below the minimum length and at the minimum: 8 for FZ!, 16
  // for GXZ! and 2 for gzip.
  EXPECT_FALSE(ZipUtils::isFZBuffer(fz7, 7));
  EXPECT_TRUE(ZipUtils::isFZBuffer(fz8, 8));
  EXPECT_FALSE(ZipUtils::isFZBuffer(nullptr, 8));
  EXPECT_FALSE(ZipUtils::isCCZBuffer(gxz.data(), 15));
  EXPECT_TRUE(ZipUtils::isCCZBuffer(gxz.data(), 16));
  EXPECT_FALSE(ZipUtils::isGZipBuffer(gzip.data(), 1));
  EXPECT_TRUE(ZipUtils::isGZipBuffer(gzip.data(), 2));
}

TEST_F(ContainerTest, GzipBufferDoublesFromTheHint) {
  const Bytes payload = pattern(600 * 1024);
  const Bytes gzip = containers::makeGZip(payload.data(), payload.size());
  unsigned char* out = nullptr;
  ASSERT_EQ(ZipUtils::inflateMemory(gzip.data(), ssize_t(gzip.size()), &out), ssize_t(payload.size()));
  // 256 KB -> 512 KB -> 1 MB: the buffer handed back is the last one, not trimmed.
  EXPECT_EQ(malloc_usable_size(out), 1024u * 1024u);
  EXPECT_EQ(std::memcmp(out, payload.data(), payload.size()), 0);
  std::free(out);

  // The payload is 600 KB, so the buffer would have to grow past this 512 KB limit. The call must
  // then return 0 and clear out, dropping what it had already inflated.
  ZipUtils::setInflateLimit(512 * 1024);
  out = reinterpret_cast<unsigned char*>(1);
  EXPECT_EQ(ZipUtils::inflateMemory(gzip.data(), ssize_t(gzip.size()), &out), 0);
  EXPECT_EQ(out, nullptr);
}

// The head of a stream: what fits, or the whole of a shorter one; a stream cut
// short or damaged gives what came before the fault, and nothing is read past it.
TEST_F(ContainerTest, TheHeadOfAStreamIsWhatFitsOfIt) {
  const Bytes payload = pattern(300 * 1024);
  const Bytes gzip = containers::makeGZip(payload.data(), payload.size());
  Bytes damaged = gzip;
  damaged[3] = 0xFF;  // flags no stream has
  Bytes head(64 * 1024, 0);
  const struct {
    const char* name;
    Bytes in;
    size_t room, produced;
  } cases[] = {
      {"a long stream", gzip, head.size(), head.size()},
      {"a stream shorter than the room", containers::makeGZip(payload.data(), 100), head.size(), 100},
      {"a stream cut after its head", Bytes(gzip.begin(), gzip.begin() + ptrdiff_t(gzip.size() / 2)), head.size(),
       head.size()},
      {"a damaged header", damaged, head.size(), 0},
      {"no room", gzip, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case so that bytes left by the previous one cannot satisfy the comparison.
    std::fill(head.begin(), head.end(), 0);
    // The count must be right before it is used as the comparison length. For the 100-byte stream,
    // 100 is returned although the room is 65536.
    ASSERT_EQ(ZipUtils::inflateHead(c.in.data(), ssize_t(c.in.size()), head.data(), c.room), c.produced);
    EXPECT_EQ(std::memcmp(head.data(), payload.data(), c.produced), 0);
  }
}

// A header's output size is a claim: one that the payload cannot hold is refused
// before its buffer is allocated (200 MiB is under the inflate limit).
TEST_F(ContainerTest, StatedSizesThePayloadCannotHoldAreNotAllocated) {
  if (!gxtest::LargestAllocation::available()) GTEST_SKIP() << "needs the sanitizer's allocator";
  const Bytes payload = pattern(5000);
  Bytes fz = containers::makeFZ(payload.data(), payload.size());
  Bytes gxz = containers::makeGXZ(payload.data(), payload.size(), 2);
  // 200 MiB is 209715200 bytes. Deflate expands by little more than 1000 to 1, so even 5000 bytes
  // of stream could hold only about 5 MB.
  const uint32_t claim = uint32_t(200) << 20;
  setBE32(fz, 4, claim);
  setBE32(gxz, 12, claim);
  gxtest::LargestAllocation largest;
  EXPECT_EQ(inflateFZ(fz).size, -1);
  EXPECT_EQ(inflateGXZ(gxz).size, -1);
  // Well below the claim, so a reader that allocated the stated size and failed afterwards would
  // be caught here.
  EXPECT_LT(largest.bytes(), size_t{1} << 20);
}

TEST_F(ContainerTest, EncipheredContainerNeedsTheKeyAndLeavesInputAlone) {
  const Bytes payload = pattern(3001);
  const Bytes gxzp = containers::makeGXZp(payload.data(), payload.size());
  ASSERT_FALSE(gxzp.empty());
  ASSERT_EQ(gxzp[3], 'p');
  // The reader gets const input but has to decipher it. This copy shows that it does so elsewhere,
  // which also lets the same container be read again with other keys below.
  const Bytes before = gxzp;
  Outcome o = inflateGXZ(gxzp);
  EXPECT_EQ(o.size, long(payload.size()));
  EXPECT_EQ(o.bytes, payload);
  EXPECT_EQ(gxzp, before);

  // Wrong key or no key: the length field and stream do not come out right.
  const uint32_t other[4] = {1, 2, 3, 4};
  ZipUtils::setCCZKey(other);
  EXPECT_EQ(inflateGXZ(gxzp).size, -1);
  ZipUtils::clearCCZKey();
  EXPECT_EQ(inflateGXZ(gxzp).size, -1);
  // Without a key the writer returns an empty container rather than a plain one.
  EXPECT_TRUE(containers::makeGXZp(payload.data(), payload.size()).empty());

  Bytes versioned = before;
  versioned[7] = 1;  // "GXZp" allows version 0 only
  EXPECT_EQ(inflateGXZ(versioned).size, -1);
}

TEST_F(ContainerTest, KeyStreamIsBuiltOnceUnderConcurrentFirstUse) {
  const uint32_t key[4] = {9, 8, 7, 6};
  ZipUtils::setCCZKey(key);  // fresh material: first use happens on the threads below
  const Bytes payload = pattern(20000);
  const Bytes gxzp = containers::makeGXZp(payload.data(), payload.size());
  const uint32_t key2[4] = {5, 5, 5, 5};
  // Writing the container above already used the key. Switching to another key and back makes the
  // material new again, so that its first use falls on the threads.
  ZipUtils::setCCZKey(key2);
  ZipUtils::setCCZKey(key);
  std::vector<std::thread> threads;
  // One int per thread, not bool: vector<bool> packs neighbours into shared words, and writing
  // them from several threads would be a data race.
  std::vector<int> ok(8, 0);
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop changes it while threads run. The rest is shared by
    // reference, which holds because the threads are joined before these locals go away.
    threads.emplace_back([&, t] { ok[t] = inflateGXZ(gxzp).bytes == payload; });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_TRUE(ok[t]) << t;
}

}  // namespace
}  // namespace gx
