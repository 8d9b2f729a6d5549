/*
 * Converts text between UTF-8 and wide strings, with one wchar_t for each code point. Both
 * directions refuse surrogates and values above 0x10FFFF by throwing CLangException, and since
 * each builds its result in a local string, a failure hands back no partial text.
 */
#include "framework/serialize/Transcoder.h"

#include "framework/util/Exception.h"

namespace cdf {
namespace {

const char kToWideError[] = "cdf::CTranscoder::utf8s2utf16s";
const char kToUtf8Error[] = "cf::CTranscoder::utf16s2utf8s";

bool isSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

std::wstring CTranscoder::utf8s2utf16s(const std::string& text) {
  std::wstring out;
  // Each character takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char lead = p[i];
    uint32_t c;
    size_t follow;
    if (lead < 0x80) {
      c = lead;
      follow = 0;
    } else if (lead >= 0xC0 && lead <= 0xDF) {
      // The lead byte gives the top bits and each following byte adds six. E2 82 AC starts with 2,
      // becomes 0x82 and ends as 0x20AC.
      c = lead & 0x1F;
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      c = lead & 0x0F;
      follow = 2;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
      c = lead & 0x07;
      follow = 3;
    } else {
      // Reached by a continuation byte where a character should start, and by 0xF8 and above.
      throw CLangException(kToWideError);
    }
    if (follow > n - i - 1) throw CLangException(kToWideError);  // cut short
    for (size_t k = 1; k <= follow; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) throw CLangException(kToWideError);
      c = (c << 6) | (p[i + k] & 0x3F);
    }
    // Code points above U+FFFF are kept as one 32-bit unit.
    if (isSurrogate(c) || c > 0x10FFFF) throw CLangException(kToWideError);
    out.push_back(static_cast<wchar_t>(c));
    i += follow + 1;
  }
  return out;
}

std::string CTranscoder::utf16s2utf8s(const std::wstring& text) {
  std::string out;
  // Three bytes per character cover everything up to U+FFFF; the four-byte form may make the
  // string grow.
  out.reserve(text.size() * 3 + 1);
  for (wchar_t w : text) {
    // As an unsigned number, a negative wchar_t is above 0x10FFFF and is refused below.
    const uint32_t c = static_cast<uint32_t>(w);
    if (isSurrogate(c) || c > 0x10FFFF) throw CLangException(kToUtf8Error);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace cdf
