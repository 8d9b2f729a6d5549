#include "platform/ZipUtils.h"

#include <zlib.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/ContainerCipher.h"

namespace gx {
namespace {

std::atomic<size_t> g_inflateLimit{ZipUtils::kDefaultInflateLimit};

uint32_t readBE32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t readBE16(const unsigned char* p) { return uint16_t((p[0] << 8) | p[1]); }

// One-shot zlib decompression of a container payload whose header states the
// output size: the stream must end and yield exactly that many bytes.
int uncompressExactly(const unsigned char* src, size_t srcLen, uint32_t expected, unsigned char** out) {
  *out = nullptr;
  if (expected == 0 || expected > ZipUtils::getInflateLimit() || expected > uint32_t(INT_MAX)) return -1;
  // Deflate expands at most 1032:1 (a 258-byte match in two bits): a header that
  // states more than the payload can hold is not believed, nor its size allocated.
  if (uint64_t(expected) > uint64_t(srcLen) * 1032) return -1;
  unsigned char* buffer = static_cast<unsigned char*>(std::malloc(expected));
  if (!buffer) return -1;
  uLongf produced = expected;
  const int err = uncompress(buffer, &produced, src, uLong(srcLen));
  if (err != Z_OK || produced != expected) {
    std::free(buffer);
    return -1;
  }
  *out = buffer;
  return int(expected);
}

// A zlib or gzip stream (told apart by its header) begun from `in` into `out`.
bool zipUtilsStartInflate(z_stream* stream, const unsigned char* in, ssize_t inLength, unsigned char* out,
                          size_t outLength) {
  std::memset(stream, 0, sizeof(*stream));
  stream->next_in = const_cast<Bytef*>(in);
  stream->avail_in = uInt(inLength);
  stream->next_out = out;
  stream->avail_out = uInt(outLength);
  return inflateInit2(stream, 15 + 32) == Z_OK;
}

// Inflates into a buffer that starts at `first` bytes and doubles up to `limit`.
// -1 when the output would pass the limit, 0 for any other failure.
ssize_t zipUtilsInflate(const unsigned char* in, ssize_t inLength, unsigned char** out, size_t first, size_t limit) {
  if (!out) return 0;
  *out = nullptr;
  if (!in || inLength <= 0 || uint64_t(inLength) > UINT_MAX) return 0;
  size_t bufferSize = first;
  if (bufferSize > limit) bufferSize = limit;
  if (bufferSize == 0) return 0;
  unsigned char* buffer = static_cast<unsigned char*>(std::malloc(bufferSize));
  if (!buffer) return 0;

  z_stream stream;
  if (!zipUtilsStartInflate(&stream, in, inLength, buffer, bufferSize)) {
    std::free(buffer);
    return 0;
  }

  bool ok = false, tooLarge = false;
  size_t produced = 0;
  for (;;) {
    const int err = inflate(&stream, Z_NO_FLUSH);
    if (err == Z_STREAM_END) {
      produced = bufferSize - stream.avail_out;
      ok = true;
      break;
    }
    if (err != Z_OK && err != Z_BUF_ERROR) break;  // data, dictionary, memory errors
    if (stream.avail_out > 0) {
      // Room was left but the stream could not go on: it is truncated.
      if (err == Z_BUF_ERROR || stream.avail_in == 0) break;
      continue;
    }
    // Output full: double the buffer, within the limit. At the limit the stream
    // must end without another byte.
    if (bufferSize >= limit || bufferSize > UINT_MAX / 2) {
      unsigned char probe = 0;
      stream.next_out = &probe;
      stream.avail_out = 1;
      const int end = inflate(&stream, Z_NO_FLUSH);
      if (end == Z_STREAM_END && stream.avail_out == 1) {
        produced = bufferSize;
        ok = true;
      } else {
        tooLarge = stream.avail_out == 0;
      }
      break;
    }
    const size_t grown = bufferSize * 2 > limit ? limit : bufferSize * 2;
    unsigned char* bigger = static_cast<unsigned char*>(std::realloc(buffer, grown));
    if (!bigger) break;
    buffer = bigger;
    stream.next_out = buffer + bufferSize;
    stream.avail_out = uInt(grown - bufferSize);
    bufferSize = grown;
  }
  inflateEnd(&stream);
  if (!ok) {
    std::free(buffer);
    return tooLarge ? -1 : 0;
  }
  *out = buffer;
  return ssize_t(produced);
}

}  // namespace

void ZipUtils::setInflateLimit(size_t bytes) { g_inflateLimit = bytes; }
size_t ZipUtils::getInflateLimit() { return g_inflateLimit; }

ssize_t ZipUtils::inflateMemoryWithHint(const unsigned char* in, ssize_t inLength, unsigned char** out,
                                        ssize_t outLengthHint) {
  const ssize_t produced = zipUtilsInflate(
      in, inLength, out, outLengthHint > 0 ? size_t(outLengthHint) : size_t(kDefaultHint), getInflateLimit());
  return produced > 0 ? produced : 0;
}

ssize_t ZipUtils::inflateMemoryWithin(const unsigned char* in, ssize_t inLength, unsigned char** out,
                                      size_t maxOut) {
  const size_t limit = maxOut < getInflateLimit() ? maxOut : getInflateLimit();
  return zipUtilsInflate(in, inLength, out, limit, limit);
}

ssize_t ZipUtils::inflateMemory(const unsigned char* in, ssize_t inLength, unsigned char** out) {
  return inflateMemoryWithHint(in, inLength, out, kDefaultHint);
}

size_t ZipUtils::inflateHead(const unsigned char* in, ssize_t inLength, unsigned char* out, size_t outLength) {
  if (!in || inLength <= 0 || uint64_t(inLength) > UINT_MAX || !out || outLength == 0 || outLength > UINT_MAX) {
    return 0;
  }
  z_stream stream;
  if (!zipUtilsStartInflate(&stream, in, inLength, out, outLength)) return 0;
  int err = Z_OK;
  while (err == Z_OK && stream.avail_out > 0) err = inflate(&stream, Z_NO_FLUSH);
  const size_t produced = outLength - stream.avail_out;
  inflateEnd(&stream);
  return produced;
}

bool ZipUtils::isGZipBuffer(const unsigned char* buffer, ssize_t len) {
  return buffer && len >= 2 && buffer[0] == 0x1F && buffer[1] == 0x8B;
}

bool ZipUtils::isCCZBuffer(const unsigned char* buffer, ssize_t len) {
  return buffer && len >= 16 && std::memcmp(buffer, "GXZ", 3) == 0 &&
         (buffer[3] == '!' || buffer[3] == 'p');
}

bool ZipUtils::isFZBuffer(const unsigned char* buffer, ssize_t len) {
  return buffer && len >= 8 && std::memcmp(buffer, "FZ!", 3) == 0;
}

int ZipUtils::inflateCCZBuffer(const unsigned char* buffer, ssize_t len, unsigned char** out) {
  if (!out) return -1;
  *out = nullptr;
  if (!isCCZBuffer(buffer, len)) return -1;
  const uint16_t compression = readBE16(buffer + 4), version = readBE16(buffer + 6);
  const bool enciphered = buffer[3] == 'p';
  if (compression != 0 || version > (enciphered ? 0 : 2)) return -1;
  if (!enciphered) return uncompressExactly(buffer + 16, size_t(len) - 16, readBE32(buffer + 12), out);

  // Decipher a copy of the words from byte 12 on; trailing bytes stay as they are.
  const size_t tail = size_t(len) - 12, words = tail / 4;
  unsigned char* plain = static_cast<unsigned char*>(std::malloc(tail));
  if (!plain) return -1;
  std::memcpy(plain, buffer + 12, tail);
  if (!detail::applyContainerCipher(reinterpret_cast<uint32_t*>(plain), words)) {
    std::free(plain);
    return -1;
  }
  const int result = uncompressExactly(plain + 4, tail - 4, readBE32(plain), out);
  std::free(plain);
  return result;
}

int ZipUtils::inflateFZBuffer(const unsigned char* buffer, ssize_t len, unsigned char** out) {
  if (!out) return -1;
  *out = nullptr;
  if (!isFZBuffer(buffer, len)) return -1;
  return uncompressExactly(buffer + 8, size_t(len) - 8, readBE32(buffer + 4), out);
}

int64_t ZipUtils::containerPayloadSize(const unsigned char* buffer, ssize_t len) {
  if (isFZBuffer(buffer, len)) return readBE32(buffer + 4);
  if (!isCCZBuffer(buffer, len)) return -1;
  if (buffer[3] == '!') return readBE32(buffer + 12);
  // The first enciphered word is the size: deciphered alone, in a copy.
  uint32_t word = 0;
  std::memcpy(&word, buffer + 12, sizeof word);
  if (!detail::applyContainerCipher(&word, 1)) return -1;
  unsigned char plain[4];
  std::memcpy(plain, &word, sizeof plain);
  return readBE32(plain);
}

void ZipUtils::decodeEncodedPvr(unsigned int* data, ssize_t count) {
  if (data && count > 0) detail::applyContainerCipher(reinterpret_cast<uint32_t*>(data), size_t(count));
}

void ZipUtils::setCCZKey(const uint32_t key[4]) { detail::setContainerKey(key); }
void ZipUtils::clearCCZKey() { detail::clearContainerKey(); }
bool ZipUtils::hasCCZKey() { return detail::hasContainerKey(); }

}  // namespace gx
