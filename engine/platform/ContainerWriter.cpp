/*
 * Builds compressed containers in memory: a bare zlib or gzip stream, or a zlib stream behind an
 * 8- or 16-byte header that carries the uncompressed size. Each maker returns an empty vector on
 * failure; even empty input deflates to some bytes, so the two cannot be confused. makeGXZp also
 * enciphers its output and needs the container key set beforehand.
 */
#include "platform/ContainerWriter.h"

#include <zlib.h>

#include <cstring>

#include "platform/ContainerCipher.h"

namespace gx::containers {
namespace {

// Appends with resize + memcpy (vector::insert on a fresh small vector trips a
// false out-of-bounds warning in GCC 12).
void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& tail) {
  const size_t at = out.size();
  out.resize(at + tail.size());
  if (!tail.empty()) std::memcpy(out.data() + at, tail.data(), tail.size());
}

void putBE32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24); p[1] = uint8_t(v >> 16); p[2] = uint8_t(v >> 8); p[3] = uint8_t(v);
}

std::vector<uint8_t> deflateWith(const uint8_t* bytes, size_t size, int windowBits) {
  z_stream s;
  std::memset(&s, 0, sizeof(s));
  if (deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives the worst-case size, so one Z_FINISH call can complete the stream; any
  // result but Z_STREAM_END counts as failure.
  std::vector<uint8_t> out(deflateBound(&s, uLong(size)) + 32);
  s.next_in = const_cast<Bytef*>(bytes);
  s.avail_in = uInt(size);
  s.next_out = out.data();
  s.avail_out = uInt(out.size());
  const int err = deflate(&s, Z_FINISH);
  const size_t produced = out.size() - s.avail_out;
  deflateEnd(&s);
  if (err != Z_STREAM_END) return {};
  out.resize(produced);
  return out;
}

std::vector<uint8_t> gxzHeader(const char tag, uint16_t version, size_t size, const std::vector<uint8_t>& z) {
  // Bytes 4, 5 and 8 to 11 stay zero; the version is stored high byte first, like the size.
  std::vector<uint8_t> out(16, 0);
  std::memcpy(out.data(), "GXZ", 3);
  out[3] = uint8_t(tag);
  out[6] = uint8_t(version >> 8);
  out[7] = uint8_t(version);
  putBE32(out.data() + 12, uint32_t(size));
  append(out, z);
  return out;
}

}  // namespace

std::vector<uint8_t> zlibCompress(const uint8_t* bytes, size_t size) { return deflateWith(bytes, size, 15); }

// Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
std::vector<uint8_t> makeGZip(const uint8_t* bytes, size_t size) { return deflateWith(bytes, size, 15 + 16); }

std::vector<uint8_t> makeFZ(const uint8_t* bytes, size_t size) {
  const std::vector<uint8_t> z = zlibCompress(bytes, size);
  if (z.empty()) return {};
  std::vector<uint8_t> out(8, 0);
  std::memcpy(out.data(), "FZ!", 3);
  putBE32(out.data() + 4, uint32_t(size));
  append(out, z);
  return out;
}

std::vector<uint8_t> makeGXZ(const uint8_t* bytes, size_t size, uint16_t version) {
  const std::vector<uint8_t> z = zlibCompress(bytes, size);
  if (z.empty()) return {};
  return gxzHeader('!', version, size, z);
}

std::vector<uint8_t> makeGXZp(const uint8_t* bytes, size_t size) {
  const std::vector<uint8_t> z = zlibCompress(bytes, size);
  if (z.empty() || !detail::hasContainerKey()) return {};
  std::vector<uint8_t> out = gxzHeader('p', 0, size, z);
  // Whole words from byte 12 are enciphered; the remainder bytes stay plain.
  const size_t words = (out.size() - 12) / 4;
  // The range starts at the size field, so that is hidden too. With 21 compressed bytes the output
  // is 37 long: (37 - 12) / 4 = 6 words cover bytes 12 to 35, and byte 36 stays plain.
  std::vector<uint32_t> tmp(words);
  std::memcpy(tmp.data(), out.data() + 12, words * 4);
  // The key may have been cleared since the check above; nothing is returned then, rather than a
  // plain payload tagged 'p'.
  if (!detail::applyContainerCipher(tmp.data(), words)) return {};
  std::memcpy(out.data() + 12, tmp.data(), words * 4);
  return out;
}

}  // namespace gx::containers
