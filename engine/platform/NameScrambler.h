#pragma once
// Scrambled file names: a 32-character name (as the lookup dictionary produces them)
// may sit on disk under a scrambled name of 36 to 47 characters, keyed by a seed text
// (the bundle identifier). The formulas and the alphabet live in ScrambleFormat.h.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gx {

// The key and keyed alphabet order built from one seed. Immutable once built, so it
// may be read from any thread. tools/respack uses it directly.
class NameScrambler {
 public:
  explicit NameScrambler(std::string_view seed);

  // The scrambled form of `name`, or the empty string when the name has none (its
  // length is not 32 or it holds a character outside the alphabet).
  std::string scramble(std::string_view name) const;

  const std::array<unsigned char, 8>& key() const { return key_; }
  // Sum of the key bytes read as signed 8-bit values.
  int keySum() const { return keySum_; }
  // Number of characters added to the 32 of the name: always 4..15.
  int extraLength() const;

 private:
  int positionOf(unsigned char c) const { return position_[c]; }

  std::array<unsigned char, 8> key_{};
  int keySum_ = 0;
  std::array<std::int16_t, 256> position_{};  // -1: not in the alphabet
  std::array<char, 62> character_{};
};

// Process-wide name scrambling, used by the file lookup.

// Enables scrambling and rebuilds the key from `seed` (FileUtils::init calls it).
void deriveNameKey(const char* seed);
// Back to the start-up state: no scrambled names until the next deriveNameKey.
void resetNameKey();
// Writes the scrambled form of a 32-byte name NUL-terminated into `out` (at least
// 48 bytes) and returns its length (36..47); 0 and nothing written when scrambling is
// off or the name has no scrambled form.
int scrambleFileName(const char* name, char* out);
// The same as a string; empty when there is none.
std::string scrambleFileName(std::string_view name);

}  // namespace gx
