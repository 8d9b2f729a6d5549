#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gx::containers {

// Writers of the containers ZipUtils reads; the resource packer and the tests use
// them. Each returns the whole container, or an empty vector when compression fails.

// zlib stream (no header) of the bytes.
std::vector<uint8_t> zlibCompress(const uint8_t* bytes, size_t size);
// gzip stream (RFC 1952) of the bytes.
std::vector<uint8_t> makeGZip(const uint8_t* bytes, size_t size);
// "FZ!" container: signature, one spare byte, big-endian length, zlib stream.
std::vector<uint8_t> makeFZ(const uint8_t* bytes, size_t size);
// "GXZ!" container (compression 0, the given version).
std::vector<uint8_t> makeGXZ(const uint8_t* bytes, size_t size, uint16_t version = 2);
// "GXZp" container: as "GXZ!" with version 0, then bytes 12 onwards enciphered with
// the key set in ZipUtils::setCCZKey. Empty when no key is set.
std::vector<uint8_t> makeGXZp(const uint8_t* bytes, size_t size);

}  // namespace gx::containers
