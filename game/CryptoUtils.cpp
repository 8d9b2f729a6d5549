/*
 * Computes MD5 digests and runs AES over strings, with a form encoding that carries ciphertext as
 * text. Both AES entry points go through one cipher routine and cut decrypted text at its first
 * zero byte, which also drops the fill added by encryption. The second one encodes after
 * encrypting and decodes before decrypting. Failures come back as an empty string, just as an
 * empty input does.
 */
#include "CryptoUtils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "base/Utils.h"
#include "framework/md5/Md5Encrypt.h"

namespace {

constexpr size_t kCryptoAesBlock = 16;

// The key as the servers expect it: the text up to its first zero byte (at most
// 63 bytes kept), of which the first 16 bytes count, zero-padded when shorter.
void cryptoPrepareKey(const std::string& key, unsigned char out[kCryptoAesBlock]) {
  std::fill(out, out + kCryptoAesBlock, 0);
  for (size_t i = 0; i < key.size() && i < kCryptoAesBlock && key[i] != '\0'; ++i) {
    out[i] = static_cast<unsigned char>(key[i]);
  }
}

// AES-128-CBC, zero IV, no padding. The input is filled with zero bytes up to whole
// blocks when encrypting; a decryption input must already be whole blocks.
bool cryptoAesRun(const std::string& input, const std::string& key, bool encrypt, std::string* output) {
  output->clear();
  std::string blocks = input;
  if (encrypt) {
    // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16 and 0 stays 0.
    blocks.resize((input.size() + kCryptoAesBlock - 1) / kCryptoAesBlock * kCryptoAesBlock, '\0');
  } else if (blocks.size() % kCryptoAesBlock != 0) {
    return false;
  }
  if (blocks.empty()) return true;
  unsigned char keyBytes[kCryptoAesBlock];
  cryptoPrepareKey(key, keyBytes);
  const unsigned char iv[kCryptoAesBlock] = {};
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return false;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, keyBytes, iv, encrypt ? 1 : 0) != 1) return false;
  // With padding left on, encryption would append a further block and decryption would reject
  // zero-filled text.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  // One spare block, since an update may write up to a block more than it was given; the resize
  // below trims to what was written.
  std::string result(blocks.size() + kCryptoAesBlock, '\0');
  int written = 0;
  int tail = 0;
  auto* out = reinterpret_cast<unsigned char*>(&result[0]);
  if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(blocks.data()),
                       static_cast<int>(blocks.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1) {
    return false;
  }
  result.resize(static_cast<size_t>(written + tail));
  *output = std::move(result);
  return true;
}

// A decrypted text as the servers' peers read it: up to its first zero byte.
std::string cryptoUpToZero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

// The bytes that stand for themselves in encoded text. The encoder and decoder share this test and
// must agree on it.
bool cryptoUrlKeeps(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

int cryptoHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Hashes the first length bytes, clamped to the text: for "hello", 3 hashes "hel", 99 hashes all
// five bytes and -1 hashes none.
std::string KXMD5(const std::string& text, int64_t length) {
  const int64_t clamped = std::clamp<int64_t>(length, 0, static_cast<int64_t>(text.size()));
  cdf::CMd5Encrypt md5;
  return md5.encryptToHex(text.data(), static_cast<int>(clamped));
}

std::string KXFileMD5(const std::string& path) {
  if (path.empty()) return std::string();
  return gx::utils::getFileMD5Hash(path);
}

std::string KXAesEncrypt(const std::string& text, const std::string& key, bool encrypt) {
  std::string result;
  if (!cryptoAesRun(text, key, encrypt, &result)) return std::string();
  // Ciphertext is returned whole, as a zero byte in it is data. Decrypted text that held a zero
  // byte of its own is cut there too.
  return encrypt ? result : cryptoUpToZero(result);
}

std::string KXAesEncrypt2(const std::string& text, const std::string& key, bool encrypt) {
  std::string result;
  if (encrypt) {
    if (!cryptoAesRun(text, key, true, &result)) return std::string();
    return urlEncode(result);
  }
  if (!cryptoAesRun(urlDecode(text), key, false, &result)) return std::string();
  return cryptoUpToZero(result);
}

std::string urlEncode(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    // Unsigned, so that bytes from 0x80 up give a valid digit index: 0xE4 becomes "%E4".
    const auto c = static_cast<unsigned char>(ch);
    if (cryptoUrlKeeps(c)) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kDigits[c >> 4]);
      out.push_back(kDigits[c & 0x0F]);
    }
  }
  return out;
}

// Reverses urlEncode and leaves alone what that never writes: "%2B" becomes "+", but "%41" and
// "%20" stay as they are, as does a broken or cut-off escape.
std::string urlDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '+') {
      out.push_back(' ');
      continue;
    }
    // Both digits must lie inside the text, so a "%4" at the end is copied literally.
    if (ch == '%' && i + 2 < text.size() && cryptoHexValue(text[i + 1]) >= 0 && cryptoHexValue(text[i + 2]) >= 0) {
      const auto byte = static_cast<unsigned char>(cryptoHexValue(text[i + 1]) * 16 + cryptoHexValue(text[i + 2]));
      if (!cryptoUrlKeeps(byte) && byte != ' ') {
        out.push_back(static_cast<char>(byte));
        i += 2;
        continue;
      }
    }
    out.push_back(ch);
  }
  return out;
}
