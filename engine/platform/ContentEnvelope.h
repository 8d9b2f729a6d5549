#pragma once
// The content envelope of resource files: a tag byte, the scrambled payload, a 16-bit
// payload sum, a check byte, a parameter byte and a mode byte (ScrambleFormat.h).
// Whole-file reads unwrap it; tools/respack wraps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gx {

// When `bytes` (n of them) form a recognised envelope, returns a new buffer holding the
// n - 6 unscrambled bytes and sets *outLength; otherwise returns null and leaves
// *outLength alone.
std::unique_ptr<unsigned char[]> descrambleContents(const unsigned char* bytes, std::size_t n,
                                                    std::size_t* outLength);

// Unwraps in place: on a recognised envelope the first n - 6 bytes become the
// content and that length is returned; otherwise 0 is returned and nothing changes.
std::size_t descrambleContentsInPlace(unsigned char* bytes, std::size_t n);

// Wraps a payload of at least one byte; an empty payload has no envelope (empty result).
std::vector<unsigned char> scrambleContents(const unsigned char* payload, std::size_t n,
                                            std::uint8_t param, std::uint8_t mode);

}  // namespace gx
