#pragma once
// Character arithmetic of the text input label. A character starts at every byte
// that is not a UTF-8 continuation byte (0x80 to 0xBF); text taken from scripts
// may be ill-formed, so nothing here assumes a lead byte exists.
#include <cstddef>
#include <string>

namespace gx {

inline bool textFieldIsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

inline size_t textFieldCharCount(const std::string& text) {
  size_t count = 0;
  for (const char c : text) count += textFieldIsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

// Byte offset where character `index` starts; the text's size past the last one.
inline size_t textFieldByteOffset(const std::string& text, size_t index) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (textFieldIsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (seen == index) return i;
    ++seen;
  }
  return text.size();
}

// Start of the last character; the walk stops at the first byte, so a text of
// continuation bytes only is one character.
inline size_t textFieldLastCharStart(const std::string& text) {
  size_t i = text.empty() ? 0 : text.size() - 1;
  while (i > 0 && textFieldIsContinuation(static_cast<unsigned char>(text[i]))) --i;
  return i;
}

}  // namespace gx
