#pragma once
// The constants of the game's scrambled resources, shared by the engine's reader
// and tools/respack. Changing anything here changes the package format: packages
// made with the old values no longer unwrap.
#include <array>
#include <cstddef>
#include <cstdint>

namespace gx::scramble {

// Name alphabet: 62 distinct characters in our own order. Only names made of these
// characters have a scrambled form.
inline constexpr char kAlphabet[] = "UshifBavE2VpGo4w8yurAODY6xdFtTz0kcXKb5LRmq37ZjHIe1WSMJn9PglNQC";
inline constexpr int kAlphabetSize = 62;
static_assert(sizeof(kAlphabet) == kAlphabetSize + 1, "alphabet must hold 62 characters");

inline constexpr std::size_t kKeySize = 8;
inline constexpr std::size_t kScrambledNameInput = 32;  // only names of this length scramble
inline constexpr std::size_t kScrambledNameBuffer = 48; // room for 47 characters and a NUL

// Content envelope: tag byte, payload, 16-bit payload sum (big-endian), check byte,
// parameter byte, mode byte.
inline constexpr std::size_t kEnvelopeOverhead = 6;
inline constexpr std::size_t kEnvelopeMinSize = kEnvelopeOverhead + 1;
inline constexpr std::size_t kTagTableSize = 220;

inline constexpr std::array<std::uint8_t, kTagTableSize> kTagTable = [] {
  std::array<std::uint8_t, kTagTableSize> table{};
  std::uint32_t x = 0x2F6B1D35u;
  for (auto& entry : table) {
    x = x * 1103515245u + 12345u;
    entry = static_cast<std::uint8_t>(x >> 16);
  }
  return table;
}();

inline constexpr std::uint8_t checkByte(std::uint8_t param, std::uint8_t mode) {
  return static_cast<std::uint8_t>((param * 7u + 0x3Du) ^ (mode * 13u));
}

// The tag expected for a payload of `length` bytes; the top two mode bits pick the
// index formula.
inline constexpr std::uint8_t expectedTag(std::uint64_t length, std::uint8_t param, std::uint8_t mode) {
  std::uint64_t index = 0;
  switch (mode >> 6) {
    case 0: index = length + param; break;
    case 1: index = length * 3u + (static_cast<std::uint64_t>(param) << 1); break;
    case 2: index = length ^ (param * 0x9Du); break;
    default: index = (length >> 2) + param * 11u; break;
  }
  return kTagTable[index % kTagTableSize];
}

// One of the four shifts derived from the parameter byte.
inline constexpr std::uint8_t shift(std::uint8_t param, unsigned which) {
  switch (which & 3u) {
    case 0: return param;
    case 1: return static_cast<std::uint8_t>(param * 5u + 0x21u);
    case 2: return static_cast<std::uint8_t>(0xFFu ^ param);
    default: return static_cast<std::uint8_t>((param << 3) | (param >> 5));
  }
}

// The 2-bit mode field used at a payload position: bits 5-4, 3-2, 1-0, 7-6, repeating.
inline constexpr unsigned modeField(std::uint8_t mode, std::size_t position) {
  constexpr unsigned kFieldShift[4] = {4, 2, 0, 6};
  return (mode >> kFieldShift[position % 4]) & 3u;
}

inline constexpr std::uint8_t positionTerm(std::size_t position) {
  return static_cast<std::uint8_t>(position * 29u + (position >> 8));
}

// Decoded byte = stored byte + shift + position term (mod 256); encoding subtracts.
inline constexpr std::uint8_t decodeByte(std::uint8_t stored, std::size_t position, std::uint8_t param,
                                         std::uint8_t mode) {
  return static_cast<std::uint8_t>(stored + shift(param, modeField(mode, position)) + positionTerm(position));
}

inline constexpr std::uint8_t encodeByte(std::uint8_t plain, std::size_t position, std::uint8_t param,
                                         std::uint8_t mode) {
  return static_cast<std::uint8_t>(plain - shift(param, modeField(mode, position)) - positionTerm(position));
}

}  // namespace gx::scramble
