/*
 * Turns bytes into spaced hex text and back, so that stream tests can write expected bytes as
 * readable strings.
 */
#pragma once
// Hex helpers for the stream tests.
#include <cstdio>
#include <string>

#include "framework/serialize/BytesBuffer.h"

namespace cdf_test {

inline std::string hex(const char* bytes, int size) {
  std::string out;
  // Room for a space, two digits and the closing zero.
  char b[4];
  for (int i = 0; i < size; ++i) {
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", static_cast<unsigned char>(bytes[i]));
    out += b;
  }
  return out;
}

inline std::string hex(const cdf::CBytesBuffer& buffer) { return hex(buffer.data(), buffer.size()); }

// Spaces are optional; a single digit left at the end is ignored.
inline std::string unhex(const std::string& text) {
  std::string out;
  for (size_t i = 0; i + 1 < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

}  // namespace cdf_test
