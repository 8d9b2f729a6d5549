/*
 * Checks MD5 against known digests, first through CMd5Encrypt in one call and then through the
 * context functions with the input cut into pieces. The context carries an unfinished block from
 * one update to the next, so it must be initialized first and finalized last. The other tests
 * cover update lengths below one and the length argument of encrypt and decrypt, which holds the
 * room available going in and the bytes written coming out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/md5/Md5.h"
#include "framework/md5/Md5Encrypt.h"
#include "framework/util/StringUtil.h"

namespace {

std::string upper(std::string s) {
  // bytesToHex gives upper-case digits while the table is in lower case. The lambda takes unsigned
  // char because toupper is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

std::string digestInPieces(const std::string& text, size_t piece) {
  cdf::Md5Context context;
  cdf::md5Init(&context);
  // The last piece may be shorter: 80 characters in pieces of 63 go in as 63 and 17. Empty text
  // makes no update call at all.
  for (size_t i = 0; i < text.size(); i += piece) {
    const std::string part = text.substr(i, piece);
    cdf::md5Update(&context, reinterpret_cast<const unsigned char*>(part.data()), int32_t(part.size()));
  }
  unsigned char digest[16];
  cdf::md5Final(&context, digest);
  return cdf::bytesToHex(digest, 16);
}

struct Case {
  std::string input;
  const char* digest;
};

TEST(Md5, StandardSuiteWholeAndInPieces) {
  // 55 bytes plus one padding byte and the 8-byte length fill a 64-byte block exactly, so 56 is
  // the first length that needs a second block.
  const Case cases[] = {
      // RFC 1321 test suite
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      // Padding into one block (55), two blocks (56, 64) and around them
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
      {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
  };
  cdf::CMd5Encrypt md5;
  for (const Case& c : cases) {
    const std::string want = upper(c.digest);
    EXPECT_EQ(md5.encryptToHex(c.input.data(), int(c.input.size())), want) << c.input.size();
    // Pieces of 63 leave a block one byte short, 64 fill it, and 65 spill one byte into the next.
    for (size_t piece : {1, 3, 63, 64, 65}) EXPECT_EQ(digestInPieces(c.input, piece), want) << piece;
  }
}

TEST(Md5, UpdateIgnoresEmptyAndNegativeLengths) {
  cdf::Md5Context context;
  cdf::md5Init(&context);
  // Length 1 takes just the "a". The two "zz" calls must leave the context untouched, so that with
  // "bc" the digest is that of "abc".
  cdf::md5Update(&context, reinterpret_cast<const unsigned char*>("ab"), 1);
  cdf::md5Update(&context, reinterpret_cast<const unsigned char*>("zz"), 0);
  cdf::md5Update(&context, reinterpret_cast<const unsigned char*>("zz"), -5);
  cdf::md5Update(&context, reinterpret_cast<const unsigned char*>("bc"), 2);
  unsigned char digest[16];
  cdf::md5Final(&context, digest);
  EXPECT_EQ(cdf::bytesToHex(digest, 16), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Md5, OutputLengthRules) {
  cdf::CMd5Encrypt md5;
  char out[32] = {};
  // One byte less than the digest needs: the call fails and changes neither the length nor the
  // output.
  int length = 15;
  EXPECT_EQ(md5.encrypt("abc", 3, out, &length), -1);
  EXPECT_EQ(length, 15);
  EXPECT_EQ(out[0], 0);
  length = 32;
  EXPECT_EQ(md5.encrypt("abc", 3, out, &length), 16);
  EXPECT_EQ(length, 16);
  // Plain char may be signed, and 0x90 would then compare as a negative number.
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x90);

  // decrypt copies its input unchanged and needs as much room as the input has bytes, so 2 is
  // refused for 3.
  length = 2;
  EXPECT_EQ(md5.decrypt("abc", 3, out, &length), -1);
  length = 3;
  EXPECT_EQ(md5.decrypt("xyz", 3, out, &length), 3);
  EXPECT_EQ(std::string(out, 3), "xyz");
  EXPECT_EQ(md5.init(), 0);
}

}  // namespace
