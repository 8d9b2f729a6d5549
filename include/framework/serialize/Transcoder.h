#pragma once
#include <string>

namespace cdf {

// Conversion between UTF-8 and wide strings (one 32-bit unit per code point).
// Invalid input throws CLangException (10009).
class CTranscoder {
 public:
  static std::wstring utf8s2utf16s(const std::string& text);
  static std::string utf16s2utf8s(const std::wstring& text);
};

}  // namespace cdf
