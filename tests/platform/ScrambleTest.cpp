/*
 * Checks the two reversible or repeatable disguises used for packed files: names scrambled with a
 * key derived from a seed, and contents wrapped in a six-byte-longer envelope. The name tests go
 * from seed to key, from key to extra length, and from there to the scrambled name, first with
 * NameScrambler objects and then through the process-wide key. The envelope tests wrap data,
 * unwrap it both into a new buffer and in place, and then damage it byte by byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/ContentEnvelope.h"
#include "platform/NameScrambler.h"
#include "platform/ScrambleFormat.h"

namespace {

using gx::NameScrambler;

const std::string kName32 = "9a7b0c1d2e3f4a5b6c7d8e9f0a1b2c3d";

// memchr with the alphabet's size is used because strchr would also accept a NUL character. An
// empty string passes, so callers check for emptiness separately.
bool allInAlphabet(const std::string& s) {
  for (char c : s)
    if (!std::memchr(gx::scramble::kAlphabet, c, gx::scramble::kAlphabetSize)) return false;
  return true;
}

TEST(NameKey, EightByteSeedIsTheKeyAndEmptySeedIsTheAlphabetStart) {
  NameScrambler exact("abcdefgh");
  EXPECT_EQ(std::string(exact.key().begin(), exact.key().end()), "abcdefgh");

  NameScrambler empty("");
  EXPECT_EQ(std::string(empty.key().begin(), empty.key().end()), std::string(gx::scramble::kAlphabet, 8));
}

TEST(NameKey, ShortSeedIsPaddedFromTheAlphabet) {
  // n = 3: bytes 3..7 are the alphabet at i / 3 + i % 3.
  NameScrambler s("xyz");
  const char* a = gx::scramble::kAlphabet;
  // For i = 3 to 7 the indexes come to 1, 2, 3, 2, 3: i = 5 gives 1 + 2 and i = 6 gives 2 + 0.
  std::string expected = {'x', 'y', 'z', a[1 + 0], a[1 + 1], a[1 + 2], a[2 + 0], a[2 + 1]};
  EXPECT_EQ(std::string(s.key().begin(), s.key().end()), expected);
}

TEST(NameKey, LongSeedsStayInsideTheAlphabet) {
  // Seeds longer than the alphabet used to index past it.
  for (std::string seed : {std::string("com.tolvik.client.ios"), std::string(100, 'C'), std::string(300, 'Q')}) {
    NameScrambler s(seed);
    EXPECT_TRUE(allInAlphabet(std::string(s.key().begin(), s.key().end()))) << seed.size();
    EXPECT_FALSE(s.scramble(kName32).empty());
  }
}

// The rows fit the sum modulo 16, taken as non-negative, with 4 in place of 0: -6 gives 10, 520
// gives 8 and 512 gives 4. In C++ -6 % 16 is -6, so a plain remainder would make the name shorter
// than 32 characters.
TEST(NameKey, ExtraLengthIsAlwaysFourToFifteen) {
  // Key bytes >= 0x80 make the signed sum negative; the extra length must still be 4..15.
  struct Case {
    std::string seed;
    int extra;
  } cases[] = {
      {std::string(8, '\xff'), 8},                // sum -8
      {std::string(8, '\x80'), 4},                // sum -1024: remainder 0
      {"\xf3\x01\x01\x01\x01\x01\x01\x01", 10},  // sum -6
      {"abcdefgh", 4},                            // sum 804: remainder 4
      {"AAAAAAAA", 8},                            // sum 520
      {"@@@@@@@@", 4},                            // sum 512: remainder 0
  };
  for (const auto& c : cases) {
    NameScrambler s(c.seed);
    EXPECT_EQ(s.extraLength(), c.extra);
    std::string out = s.scramble(kName32);
    EXPECT_EQ(out.size(), 32u + static_cast<size_t>(c.extra));
    EXPECT_TRUE(allInAlphabet(out));
  }
}

TEST(NameScramble, OnlyThirtyTwoAlphabetCharactersHaveAScrambledForm) {
  NameScrambler s("com.tolvik.game");
  EXPECT_TRUE(s.scramble(std::string(31, 'a')).empty());
  EXPECT_TRUE(s.scramble(std::string(33, 'a')).empty());
  EXPECT_TRUE(s.scramble("9a7b0c1d2e3f4a5b6c7d8e9f0a1b2c.d").empty());
  EXPECT_TRUE(s.scramble("9a7b0c1d2e3f4a5b6c7d8e9f0a1b2c\xc3\xa9").empty());
  // 32 bytes long, but the last is a NUL; length alone would let it through.
  EXPECT_TRUE(s.scramble(std::string(31, 'a') + '\0').empty());

  std::string a = s.scramble(kName32);
  // Differs from kName32 in the first character alone, which must be enough to change the result.
  std::string b = s.scramble("0a7b0c1d2e3f4a5b6c7d8e9f0a1b2c3d");
  ASSERT_GE(a.size(), 36u);
  ASSERT_LE(a.size(), 47u);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, s.scramble(kName32));
  EXPECT_NE(a, NameScrambler("com.tolvik.other").scramble(kName32));
}

TEST(NameScramble, ProcessWideStateFollowsDeriveAndReset) {
  char out[gx::scramble::kScrambledNameBuffer];
  // The key belongs to the whole process, so it is cleared before the first check and again at the
  // end; another test's key would otherwise leak in, or this one out.
  gx::resetNameKey();
  EXPECT_EQ(gx::scrambleFileName(kName32.c_str(), out), 0);
  EXPECT_TRUE(gx::scrambleFileName(kName32).empty());

  gx::deriveNameKey("com.tolvik.game");
  int n = gx::scrambleFileName(kName32.c_str(), out);
  EXPECT_EQ(std::string(out), NameScrambler("com.tolvik.game").scramble(kName32));
  EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
  EXPECT_EQ(gx::scrambleFileName((std::string(33, 'a')).c_str(), out), 0);
  gx::resetNameKey();
}

TEST(ContentEnvelope, RoundTripsEveryModeAndLength) {
  std::string big(70000, '\0');
  // i * 7 alone repeats every 256 bytes; adding i >> 9 shifts the pattern every 512, so misplaced
  // blocks would show. 70000 also takes the length past 16 bits.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + (i >> 9));
  for (const std::string& plain : {std::string("x"), std::string("ab"), std::string("hello world"), big}) {
    for (unsigned mode : {0x00u, 0x1Bu, 0x4Eu, 0x93u, 0xE4u, 0xFFu}) {
      for (unsigned param : {0u, 1u, 0x7Fu, 0xC3u, 0xFFu}) {
        auto wrapped = gx::scrambleContents(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                                            static_cast<uint8_t>(param), static_cast<uint8_t>(mode));
        ASSERT_EQ(wrapped.size(), plain.size() + 6);
        size_t length = 0;
        auto out = gx::descrambleContents(wrapped.data(), wrapped.size(), &length);
        ASSERT_TRUE(out) << "len " << plain.size() << " mode " << mode << " param " << param;
        ASSERT_EQ(std::string(reinterpret_cast<char*>(out.get()), length), plain);
        // Comes last because it overwrites wrapped: the plain bytes move to the front and the
        // payload length is returned.
        ASSERT_EQ(gx::descrambleContentsInPlace(wrapped.data(), wrapped.size()), plain.size());
        ASSERT_EQ(0, std::memcmp(wrapped.data(), plain.data(), plain.size()));
      }
    }
  }
}

TEST(ContentEnvelope, RejectsShortAndDamagedBlocks) {
  auto good = gx::scrambleContents(reinterpret_cast<const unsigned char*>("payload"), 7, 0x42, 0x9C);
  size_t length = 99;
  EXPECT_TRUE(gx::descrambleContents(good.data(), good.size(), &length));

  // Blocks of six bytes or fewer are never envelopes.
  for (size_t n = 0; n <= 6; ++n) EXPECT_FALSE(gx::descrambleContents(good.data(), n, &length));
  EXPECT_FALSE(gx::descrambleContents(nullptr, 20, &length));

  // A one-byte payload is the smallest envelope.
  auto seven = gx::scrambleContents(reinterpret_cast<const unsigned char*>("Z"), 1, 9, 0x40);
  ASSERT_EQ(seven.size(), 7u);
  auto one = gx::descrambleContents(seven.data(), seven.size(), &length);
  ASSERT_TRUE(one);
  EXPECT_EQ(length, 1u);
  EXPECT_EQ(one[0], 'Z');

  // Any damaged byte (payload, sum, check, tag) makes it an ordinary block.
  for (size_t at : {size_t{0}, size_t{1}, size_t{4}, good.size() - 5, good.size() - 4, good.size() - 3}) {
    auto damaged = good;
    damaged[at] ^= 0x01;
    // 99 is a marker no successful call here would give, set again for each position. A refused
    // block must leave the caller's length as it was.
    length = 99;
    EXPECT_FALSE(gx::descrambleContents(damaged.data(), damaged.size(), &length)) << at;
    EXPECT_EQ(length, 99u);
    auto copy = damaged;
    // An in-place refusal returns 0 and must not change a single byte, since the caller goes on to
    // use the block as ordinary data.
    EXPECT_EQ(gx::descrambleContentsInPlace(copy.data(), copy.size()), 0u);
    EXPECT_EQ(copy, damaged);
  }
  // An empty payload gets no envelope at all, in line with seven bytes being the smallest one.
  EXPECT_TRUE(gx::scrambleContents(reinterpret_cast<const unsigned char*>(""), 0, 1, 1).empty());
}

}  // namespace
