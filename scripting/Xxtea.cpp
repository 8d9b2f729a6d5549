/*
 * Decrypts XXTEA data whose last plain word holds the byte length. Bytes are read as little-endian
 * words, decrypted in place, and copied out once the length fits. The caller must free() the
 * result; failure gives null.
 */
#include "scripting/Xxtea.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace gx {

namespace {

constexpr uint32_t kDelta = 0x9e3779b9;

uint32_t readWord(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const uint32_t* k) {
  return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void decryptWords(uint32_t* v, uint32_t n, const uint32_t* k) {
  // Needs n of at least 2, which dataLen above 4 ensures. Two words take 32 rounds, more than 52
  // take 6.
  uint32_t rounds = 6 + 52 / n;
  uint32_t sum = rounds * kDelta;
  uint32_t y = v[0];
  while (rounds-- > 0) {
    uint32_t e = (sum >> 2) & 3;
    uint32_t p;
    for (p = n - 1; p > 0; --p) {
      uint32_t z = v[p - 1];
      y = v[p] -= mix(sum, y, z, p, e, k);
    }
    // p is 0 here: the first word's left neighbour wraps round to the last.
    uint32_t z = v[n - 1];
    y = v[0] -= mix(sum, y, z, p, e, k);
    sum -= kDelta;
  }
}

}  // namespace

unsigned char* xxtea_decrypt(const unsigned char* data, unsigned int dataLen, const unsigned char* key,
                             unsigned int keyLen, unsigned int* outLen) {
  if (outLen) *outLen = 0;
  if (!data || dataLen <= 4 || !outLen) return nullptr;

  unsigned char keyBytes[16] = {0};
  // A short key is filled up with zeros; bytes past 16 are ignored.
  if (key) std::memcpy(keyBytes, key, keyLen < 16 ? keyLen : 16);
  uint32_t k[4];
  for (int i = 0; i < 4; ++i) k[i] = readWord(keyBytes + 4 * i);

  const uint32_t n = dataLen / 4 + (dataLen % 4 ? 1 : 0);
  std::vector<unsigned char> padded(size_t(n) * 4, 0);
  std::memcpy(padded.data(), data, dataLen);
  std::vector<uint32_t> words(n);
  for (uint32_t i = 0; i < n; ++i) words[i] = readWord(padded.data() + 4 * i);

  decryptWords(words.data(), n, k);

  const uint32_t length = words[n - 1];
  const uint64_t capacity = uint64_t(n) * 4;
  // Four words allow lengths 9 to 12: the length word takes 4 of the 16 bytes, and padding at most
  // 3.
  if (length < capacity - 7 || length > capacity - 4) return nullptr;

  auto* out = static_cast<unsigned char*>(std::malloc(size_t(length) + 1));
  if (!out) return nullptr;
  for (uint32_t i = 0; i < length; ++i) out[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
  // The closing zero is not counted in outLen.
  out[length] = 0;
  *outLen = length;
  return out;
}

}  // namespace gx
