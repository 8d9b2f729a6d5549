/*
 * Holds the current key and XORs word buffers with a 1024-word stream derived from it. Setting a
 * key swaps in new KeyMaterial under the mutex. A cipher call works on its own shared reference,
 * so replacing or clearing the key meanwhile cannot free the stream it reads.
 */
#include "platform/ContainerCipher.h"

#include <memory>
#include <mutex>

namespace gx::detail {
namespace {

constexpr size_t kStreamWords = 1024;

// The key and the key stream derived from it. The stream is built once per key, on
// first use, from whichever thread gets there first.
struct KeyMaterial {
  uint32_t key[4];
  std::once_flag built;
  uint32_t stream[kStreamWords];

  const uint32_t* keyStream() {
    std::call_once(built, [this] {
      uint64_t s0 = (uint64_t(key[0]) << 32 | key[1]) ^ 0x9E3779B97F4A7C15ull;
      uint64_t s1 = (uint64_t(key[2]) << 32 | key[3]) ^ 0xD1B54A32D192ED03ull;
      for (size_t i = 0; i < kStreamWords; ++i) {
        // xorshift128+
        uint64_t x = s0;
        const uint64_t y = s1;
        s0 = y;
        x ^= x << 23;
        s1 = x ^ y ^ (x >> 17) ^ (y >> 26);
        // y is the old s1, so this adds the old and new state words and keeps bits 16 to 47 of the
        // sum.
        stream[i] = uint32_t((s1 + y) >> 16);
      }
    });
    return stream;
  }
};

std::mutex g_keyMutex;
std::shared_ptr<KeyMaterial> g_material;

std::shared_ptr<KeyMaterial> currentMaterial() {
  std::lock_guard<std::mutex> lock(g_keyMutex);
  return g_material;
}

}  // namespace

void setContainerKey(const uint32_t key[4]) {
  // A once_flag cannot be reset, so each key gets a new object.
  auto material = std::make_shared<KeyMaterial>();
  for (int i = 0; i < 4; ++i) material->key[i] = key[i];
  std::lock_guard<std::mutex> lock(g_keyMutex);
  g_material = std::move(material);
}

void clearContainerKey() {
  std::lock_guard<std::mutex> lock(g_keyMutex);
  g_material.reset();
}

bool hasContainerKey() { return currentMaterial() != nullptr; }

bool applyContainerCipher(uint32_t* words, size_t count) {
  const std::shared_ptr<KeyMaterial> material = currentMaterial();
  if (!material) return false;
  const uint32_t* stream = material->keyStream();
  // The stream repeats every 1024 words, and the block number keeps the repeats apart: word 2050
  // is XORed with stream[2] ^ 2.
  for (size_t i = 0; i < count; ++i) words[i] ^= stream[i % kStreamWords] ^ uint32_t(i / kStreamWords);
  return true;
}

}  // namespace gx::detail
