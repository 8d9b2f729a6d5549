// The scripts' AES and URL coding, fed texts and keys from outside. The first byte
// gives the key's length; the key follows, then the text. What is encrypted
// decrypts to its text up to the first zero byte, and URL coding round-trips.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CryptoUtils.h"
#include "FuzzSeedFolder.h"
#include "FuzzScratchFolder.h"

namespace {

constexpr size_t kMaxCryptoInput = 8 * 1024;

void writeCryptoSeed(const std::string& folder, const char* name, const std::string& key, const std::string& text) {
  const std::string seed = std::string(1, static_cast<char>(key.size())) + key + text;
  fuzzscratch::writeScratchFile(folder + "/" + name, seed.data(), seed.size());
}

void writeCryptoSeeds(const std::string& folder) {
  const std::string key = "server-key-16byt";
  writeCryptoSeed(folder, "cipher", key, KXAesEncrypt("{\"uid\":42,\"name\":\"a b\"}", key, true));
  writeCryptoSeed(folder, "url-cipher", key, KXAesEncrypt2("user=42&t=1700000000", key, true));
  writeCryptoSeed(folder, "url-text", "", "a+b%20c%2Bd%zz%4%41%7e%7E");
  writeCryptoSeed(folder, "short-key", "k", std::string(33, 'x'));
}

std::string upToZero(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_crypto_utils_seeds_", writeCryptoSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxCryptoInput) return 0;
  const size_t keyLength = data[0] < size - 1 ? data[0] : size - 1;
  const std::string key(reinterpret_cast<const char*>(data) + 1, keyLength);
  const std::string text(reinterpret_cast<const char*>(data) + 1 + keyLength, size - 1 - keyLength);

  KXAesEncrypt(text, key, false);
  KXAesEncrypt2(text, key, false);
  const std::string decoded = urlDecode(text);
  if (urlDecode(urlEncode(text)) != text) std::abort();
  if (KXAesEncrypt(KXAesEncrypt(text, key, true), key, false) != upToZero(text)) std::abort();
  if (KXAesEncrypt2(KXAesEncrypt2(text, key, true), key, false) != upToZero(text)) std::abort();
  KXMD5(decoded, static_cast<int64_t>(keyLength) - 8);
  return 0;
}
