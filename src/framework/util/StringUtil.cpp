/*
 * Small helpers that trim text, write bytes as hex and seed rand().
 */
#include "framework/util/StringUtil.h"

#include <cstdlib>
#include <ctime>

#include "framework/util/ObjectManager.h"

namespace cdf {

// Cuts the listed characters from both ends and keeps those inside: " a b " with a space gives "a
// b". A text of nothing else gives an empty string.
std::string splitString(const std::string& text, const std::string& characters) {
  const size_t last = text.find_last_not_of(characters);
  if (last == std::string::npos) return std::string();
  const size_t first = text.find_first_not_of(characters);
  return text.substr(first, last - first + 1);
}

std::string bytesToHex(const unsigned char* bytes, size_t count) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High half first, so 0x3F becomes "3F".
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return out;
}

void seedRandom() {
  static unsigned counter = 0;
  unsigned c;
  {
    // Only the shared counter needs the lock; the seed is built from the local copy.
    CAutoLightLock guard(CObjectManager::lock());
    c = ++counter;
  }
  srand((static_cast<unsigned>(time(nullptr)) << 4) | (c & 8));
}

}  // namespace cdf
