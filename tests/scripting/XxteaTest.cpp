// XXTEA decryption against an encryptor written here from the published algorithm.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "scripting/Xxtea.h"

namespace gx::test {

namespace {

// Enciphers test data with its own XXTEA code and checks that xxtea_decrypt restores or refuses
// it. encryptWithLengthWord packs the plaintext into words, appends a length word and has
// encryptWords encipher them in place; decrypt wraps the call under test and frees its buffer. The
// length word is a parameter so that tests can also supply a wrong one. xxteaEncryptForTest sits
// outside the unnamed namespace, so other files can link to it.
void encryptWords(uint32_t* v, uint32_t n, const uint32_t k[4]) {
  const uint32_t delta = 0x9e3779b9;
  // Short data gets more rounds: 3 words give 6 + 17 = 23, while 251 words give 6. n must not be
  // 0.
  uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
  do {
    sum += delta;
    uint32_t e = (sum >> 2) & 3;
    uint32_t p;
    for (p = 0; p < n - 1; p++) {
      y = v[p + 1];
      z = v[p] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)));
    }
    // The words form a ring, so the last one takes the first, already changed this round, as its
    // right neighbour. p has reached n - 1 and still selects the key word.
    y = v[0];
    z = v[n - 1] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)));
  } while (--rounds);
}

// Words of the padded plaintext plus the given length word, enciphered.
std::string encryptWithLengthWord(const std::string& plain, const std::string& key, uint32_t lengthWord) {
  std::vector<uint32_t> v((plain.size() + 3) / 4 + 1, 0);
  std::memcpy(v.data(), plain.data(), plain.size());  // little-endian host
  v.back() = lengthWord;
  uint32_t k[4] = {0, 0, 0, 0};
  std::memcpy(k, key.data(), key.size() < 16 ? key.size() : 16);
  encryptWords(v.data(), uint32_t(v.size()), k);
  return std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

std::string decrypt(const std::string& cipher, const std::string& key, bool* ok) {
  // The nonzero start value shows that a refusal really sets the length to 0.
  unsigned int length = 77;
  unsigned char* out = xxtea_decrypt(reinterpret_cast<const unsigned char*>(cipher.data()), unsigned(cipher.size()),
                                     reinterpret_cast<const unsigned char*>(key.data()), unsigned(key.size()), &length);
  *ok = out != nullptr;
  if (!out) {
    EXPECT_EQ(length, 0u);
    return "";
  }
  EXPECT_EQ(out[length], 0);
  std::string plain(reinterpret_cast<char*>(out), length);
  std::free(out);
  return plain;
}

}  // namespace

std::string xxteaEncryptForTest(const std::string& plain, const std::string& key) {
  return encryptWithLengthWord(plain, key, uint32_t(plain.size()));
}

TEST(XxteaTest, RoundTripsAndShortKeysArePadded) {
  const std::vector<std::string> plains = {"a", "abcd", "hello, world", std::string("zero\0byte", 9),
                                          std::string(1000, 'q')};
  const std::vector<std::string> keys = {"k", "sixteen-byte-key", "a key longer than sixteen bytes"};
  for (const std::string& plain : plains) {
    for (const std::string& key : keys) {
      bool ok = false;
      EXPECT_EQ(decrypt(xxteaEncryptForTest(plain, key), key, &ok), plain);
      EXPECT_TRUE(ok);
    }
  }
  bool ok = false;
  EXPECT_EQ(decrypt(xxteaEncryptForTest("padded", "k"), std::string("k\0\0", 3), &ok), "padded");
}

TEST(XxteaTest, LengthWordMustFitTheData) {
  // 12 bytes = 3 words: the length word may be 5..8.
  struct Case {
    // Two data words hold 8 bytes, of which up to 3 may be padding; a length of 4 would have
    // needed only one word.
    uint32_t lengthWord;
    bool ok;
  } cases[] = {{4, false}, {5, true}, {7, true}, {8, true}, {9, false}, {0xFFFFFFFF, false}};
  for (const Case& c : cases) {
    bool ok = false;
    std::string plain = decrypt(encryptWithLengthWord("12345678", "key", c.lengthWord), "key", &ok);
    EXPECT_EQ(ok, c.ok) << c.lengthWord;
    if (ok) {
      EXPECT_EQ(plain, std::string("12345678").substr(0, c.lengthWord));
    }
  }
}

TEST(XxteaTest, InputsOfFourBytesOrFewerAreRefused) {
  for (const std::string& input : {std::string(), std::string("a"), std::string("abcd")}) {
    bool ok = true;
    decrypt(input, "key", &ok);
    EXPECT_FALSE(ok);
  }
  unsigned int length = 5;
  // A size of 8 is above the four-byte limit, so the null data pointer has to cause the refusal.
  EXPECT_EQ(xxtea_decrypt(nullptr, 8, nullptr, 0, &length), nullptr);
  EXPECT_EQ(length, 0u);
}

}  // namespace gx::test
