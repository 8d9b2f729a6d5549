#include "platform/NameScrambler.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ScrambleFormat.h"

namespace gx {

namespace {

constexpr int kN = scramble::kAlphabetSize;

int alphabetIndex(unsigned char c) {
  const void* at = std::memchr(scramble::kAlphabet, c, kN);
  return at ? static_cast<int>(static_cast<const char*>(at) - scramble::kAlphabet) : -1;
}

}  // namespace

NameScrambler::NameScrambler(std::string_view seed) {
  const std::size_t n = seed.size();
  auto seedByte = [&](std::size_t i) { return static_cast<unsigned char>(seed[i]); };
  if (n == scramble::kKeySize) {
    for (std::size_t i = 0; i < 8; ++i) key_[i] = seedByte(i);
  } else if (n < scramble::kKeySize) {
    for (std::size_t i = 0; i < 8; ++i) {
      if (i < n) {
        key_[i] = seedByte(i);
      } else {
        // An empty seed gives the first eight alphabet characters.
        std::size_t index = n == 0 ? i : i / n + i % n;
        key_[i] = static_cast<unsigned char>(scramble::kAlphabet[index]);
      }
    }
  } else {
    std::array<std::uint64_t, 8> acc{};
    for (std::size_t i = 0; i < n; ++i) {
      int index = alphabetIndex(seedByte(i));
      acc[i % 8] += index < 0 ? 0 : static_cast<std::uint64_t>(index);
    }
    // A seed longer than the alphabet would index past it: fold into the alphabet.
    for (std::size_t j = 0; j < 8; ++j)
      key_[j] = static_cast<unsigned char>(scramble::kAlphabet[(acc[j] % n) % kN]);
  }

  keySum_ = 0;
  for (unsigned char b : key_) keySum_ += static_cast<std::int8_t>(b);

  // Keyed order: repeatedly take out the element picked by the key. Key bytes are
  // read unsigned so high bytes still pick a valid index.
  position_.fill(-1);
  std::vector<char> remaining(scramble::kAlphabet, scramble::kAlphabet + kN);
  for (int d = 0; !remaining.empty(); ++d) {
    std::size_t pick = key_[d % 8] % remaining.size();
    char c = remaining[pick];
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    position_[static_cast<unsigned char>(c)] = static_cast<std::int16_t>(d);
    character_[static_cast<std::size_t>(d)] = c;
  }
}

int NameScrambler::extraLength() const {
  // The sum is signed; normalise its remainder into 0..15 before the minimum of 4.
  int extra = ((keySum_ % 16) + 16) % 16;
  if (extra < 4) extra += 4;
  return extra;
}

std::string NameScrambler::scramble(std::string_view name) const {
  if (name.size() != scramble::kScrambledNameInput) return {};
  std::array<int, scramble::kScrambledNameInput> pos{};
  for (std::size_t i = 0; i < name.size(); ++i) {
    pos[i] = positionOf(static_cast<unsigned char>(name[i]));
    if (pos[i] < 0) return {};
  }
  // A key byte outside the alphabet counts as position 0.
  auto keyPos = [&](std::size_t i) { return std::max(0, positionOf(key_[i % 8])); };

  const int extra = extraLength();
  std::string out(scramble::kScrambledNameInput + static_cast<std::size_t>(extra), '\0');
  for (std::size_t i = 0; i < scramble::kScrambledNameInput; ++i)
    out[i] = character_[static_cast<std::size_t>((pos[i] + keyPos(i)) % kN)];
  for (std::size_t i = 0; i < static_cast<std::size_t>(extra); ++i)
    out[scramble::kScrambledNameInput + i] = character_[static_cast<std::size_t>((pos[i] - keyPos(i) + kN) % kN)];
  return out;
}

// --- process-wide state ------------------------------------------------------------

namespace {

// Written by deriveNameKey on the main thread, read by lookups on any thread.
std::shared_ptr<const NameScrambler>& currentSlot() {
  static std::shared_ptr<const NameScrambler> slot;
  return slot;
}

std::shared_ptr<const NameScrambler> current() { return std::atomic_load(&currentSlot()); }

}  // namespace

void deriveNameKey(const char* seed) {
  auto next = std::make_shared<const NameScrambler>(seed ? std::string_view(seed) : std::string_view());
  std::atomic_store(&currentSlot(), std::shared_ptr<const NameScrambler>(std::move(next)));
}

void resetNameKey() { std::atomic_store(&currentSlot(), std::shared_ptr<const NameScrambler>()); }

std::string scrambleFileName(std::string_view name) {
  auto scrambler = current();
  return scrambler ? scrambler->scramble(name) : std::string();
}

int scrambleFileName(const char* name, char* out) {
  if (!name || !out) return 0;
  std::string scrambled = scrambleFileName(std::string_view(name));
  if (scrambled.empty()) return 0;
  std::memcpy(out, scrambled.c_str(), scrambled.size() + 1);
  return static_cast<int>(scrambled.size());
}

}  // namespace gx
