/*
 * Decodes base64 through both entry points and compares the bytes, the result and the exact
 * diagnostic text. The table covers padding, missing padding, skipped bytes and truncated input
 * for the caller-supplied buffer; the second test covers the variant that allocates its own.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Base64.h"

using namespace gx;

namespace {

const char kIncomplete[] = "base64Decode: encoding incomplete: at least 2 bits missing";

// One input with the expected return value of base64Decode, the decoded bytes and the complete
// stderr output, which is empty when decoding succeeds.
struct DecodeCase {
  std::string input;
  int errors;
  std::string bytes;
  std::string stderrText;
};

TEST(Base64, DecodeTable) {
  const std::vector<DecodeCase> cases = {
      {"QUJD", 0, "ABC", ""},
      {"QUI=", 0, "AB", ""},
      {"QQ==", 0, "A", ""},
      {"Q===", 1, "", kIncomplete},
      {"QUJDRA", 0, "ABCD", ""},  // no "=": decoded as if it followed
      {"QUJDREU", 0, "ABCDE", ""},
      {"QUJDR", 0, "ABC", ""},  // a lone symbol holds no whole byte
      {"QUJDRA\n", 0, "ABCD", ""},
      {"QU JD", 0, "ABC", ""},   // bytes outside the alphabet are skipped
      {"QU\n\xFFJD", 0, "ABC", ""},
      {"QUJDQQ==QUJD", 0, "ABCA", ""},  // "=" ends the data
      {"+/+/", 0, "\xFB\xFF\xBF", ""},
      {"", 0, "", ""},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> out(base64DecodeCapacity(static_cast<unsigned int>(c.input.size())));
    // Starts at a value that no case expects, so a decoder that leaves the length unwritten fails,
    // even for empty input.
    unsigned int length = 99;
    ::testing::internal::CaptureStderr();
    const int errors = base64Decode(reinterpret_cast<const unsigned char*>(c.input.data()),
                                    static_cast<unsigned int>(c.input.size()), out.data(), &length);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.stderrText) << c.input;
    EXPECT_EQ(errors, c.errors) << c.input;
    EXPECT_EQ(std::string(out.begin(), out.begin() + length), c.bytes) << c.input;
  }
}

TEST(Base64, DecodeToBufferHandsOverOrFailsWithNull) {
  // A non-null start value, so that the pointer checks below depend on what the call stores.
  unsigned char* buffer = reinterpret_cast<unsigned char*>(1);
  // Padded, and unpadded with three symbols past the last group: the buffer has room
  // for their two bytes.
  for (const std::string good : {"SGVsbG8=", "SGVsbG8"}) {
    EXPECT_EQ(base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(good.data()),
                                   static_cast<unsigned int>(good.size()), &buffer),
              5)
        << good;
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 5), "Hello");
    // The caller owns the buffer and releases it with free.
    std::free(buffer);
  }

  // The first four symbols decode to ABC, but the lone Q before the padding carries only 6 bits.
  // The whole call then fails: it returns 0 and hands over no partial data.
  const std::string bad = "QUJDQ=";
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(bad.data()),
                                 static_cast<unsigned int>(bad.size()), &buffer),
            0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), kIncomplete);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Base64Utils: error decoding");
  // The pointer still held the address freed in the loop, so the call must have overwritten it
  // with null.
  EXPECT_EQ(buffer, nullptr);
}

}  // namespace
