#pragma once
#include <cstddef>
#include <string>

namespace cdf {

// The text without any of the given characters at its end or its start.
std::string splitString(const std::string& text, const std::string& characters);

// Two upper-case hexadecimal digits per byte, high nibble first.
std::string bytesToHex(const unsigned char* bytes, size_t count);

// Seeds rand() from the time and a process-wide call counter.
void seedRandom();

}  // namespace cdf
