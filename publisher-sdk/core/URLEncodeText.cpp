// GCC 12 warns inside <regex>'s own state machine; nothing of ours is uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <iconv.h>
#include <openssl/evp.h>

#include <cctype>
#include <cstring>
#include <regex>

#include "publisher-sdk/core/URLEncode.h"

namespace vx::URLEncode {
namespace {

// Spelled out as ASCII ranges so that the locale has no say in what counts as a letter.
bool urlTextIsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_';
}

// The byte has to be unsigned for the shift to give a table index from 0 to 15: 0xE4 becomes
// "%E4".
void urlTextAppendEscaped(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

std::string urlTextPercent(const std::string& bytes) {
  std::string out;
  // Three characters per byte is the worst case, so the text never has to grow again.
  out.reserve(bytes.size() * 3);
  for (unsigned char c : bytes) {
    if (urlTextIsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      urlTextAppendEscaped(out, c);
    }
  }
  return out;
}

// UTF-8 to wide characters for the pattern checks; nothing for bytes that are not UTF-8.
std::optional<std::wstring> urlTextWide(const std::string& text) {
  std::wstring out;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char c = p[i];
    // The lead byte tells how many continuation bytes follow; -1 marks bytes that cannot start a
    // character.
    int extra = c < 0x80 ? 0 : (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : -1;
    // Also refuses a sequence cut off by the end of the text, which keeps the reads of p[i + k]
    // below in bounds.
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= n)) return std::nullopt;
    // The mask strips the length bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1F,
    // leaving 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    out += static_cast<wchar_t>(cp);
    i += 1 + static_cast<std::size_t>(extra);
  }
  return out;
}

// The pattern has to cover the whole text, not just a part of it. Bytes refused by urlTextWide()
// count as no match.
bool urlTextMatches(const std::wregex& pattern, const std::string& text) {
  auto wide = urlTextWide(text);
  return wide && std::regex_match(*wide, pattern);
}

bool urlTextIsBlank(char c) { return c == ' ' || c == '\t'; }
bool urlTextIsBlankOrBreak(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The second loop stops at the first one's position, so a text made only of dropped characters
// gives an empty result.
template <typename Pred>
std::string urlTextTrim(const std::string& text, Pred drop) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && drop(text[b])) ++b;
  while (e > b && drop(text[e - 1])) --e;
  return text.substr(b, e - b);
}

}  // namespace

std::string stringFromBytes(const unsigned char* bytes, int length) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < length; ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
  return out;
}

// strlen() ends the input at the first zero byte, even if the string goes on. The 16 digest bytes
// come out as 32 digits.
std::string md5String(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), std::strlen(text.c_str()), digest, &length, EVP_md5(), nullptr);
  return stringFromBytes(digest, static_cast<int>(length));
}

std::string URLEncodedString(const std::string& text) {
  iconv_t cd = iconv_open("GB18030", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "";
  // GB 18030 needs at most four bytes per character and each character takes at least one byte of
  // UTF-8, so the buffer cannot run out.
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* o = out.data();
  std::size_t outLeft = out.size();
  std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  // Invalid or unfinished input gives an empty result rather than a partial one. The converter is
  // already closed here, so both outcomes release it.
  if (r == static_cast<std::size_t>(-1) || inLeft != 0) return "";
  out.resize(out.size() - outLeft);
  // Cut to the bytes written before escaping: "中" is D6 D0 in GB 18030 and becomes "%D6%D0".
  return urlTextPercent(out);
}

std::string percentEncodeUtf8(const std::string& text) { return urlTextPercent(text); }

std::string percentEscapeAddressUtf8(const std::string& address) {
  auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  out.reserve(address.size());
  for (std::size_t i = 0; i < address.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(address[i]);
    // Only the "%" is kept by this test; its two digits pass as ordinary characters on the next
    // rounds. "a b%20%zz" becomes "a%20b%20%25zz".
    const bool escaped = c == '%' && i + 2 < address.size() && isHex(address[i + 1]) && isHex(address[i + 2]);
    // strchr() would also find the terminating zero, but the range test before it has already
    // ruled out a zero byte.
    const bool keep = escaped || (c > 0x20 && c < 0x7F && !std::strchr("\"<>\\^`{|}%", static_cast<int>(c)));
    if (keep) {
      out += static_cast<char>(c);
    } else {
      urlTextAppendEscaped(out, c);
    }
  }
  return out;
}

// True for an empty text. Only spaces and tabs count as blank, so a line break makes it false.
bool isEmptyOrWhitespace(const std::string& text) {
  for (char c : text) {
    if (!urlTextIsBlank(c)) return false;
  }
  return true;
}

std::string trimmedWhitespaceString(const std::string& text) { return urlTextTrim(text, urlTextIsBlank); }

std::string trimmedWhitespaceAndNewlineString(const std::string& text) {
  return urlTextTrim(text, urlTextIsBlankOrBreak);
}

bool isTelephone(const std::string& text) {
  // Compiled once, on the first call, because building a regex is costly. One matching pattern is
  // enough, so overlaps between them do no harm.
  static const std::wregex kPatterns[] = {
      std::wregex(L"^1(3[0-9]|5[0-35-9]|8[025-9])\\d{8}$"),
      std::wregex(L"^0(10|2[0-5789]|\\d{3})\\d{7,8}$"),
      std::wregex(L"^1((33|53|8[09])[0-9]|349)\\d{7}$"),
      std::wregex(L"^1(3[0-2]|5[256]|8[56])\\d{8}$"),
      std::wregex(L"^1(34[0-8]|(3[5-9]|5[017-9]|8[278])\\d)\\d{7}$"),
  };
  for (const auto& pattern : kPatterns) {
    if (urlTextMatches(pattern, text)) return true;
  }
  return false;
}

bool isEmail(const std::string& text) {
  static const std::wregex kEmail(
      L"(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*|\"(?:[\\x01-\\x08\\x0b\\x0c\\x0e-\\x1f"
      L"\\x21\\x23-\\x5b\\x5d-\\x7f]|\\\\[\\x01-\\x09\\x0b\\x0c\\x0e-\\x7f])*\")@(?:(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?"
      L"\\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?|\\[(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4]"
      L"[0-9]|[01]?[0-9][0-9]?|[a-z0-9-]*[a-z0-9]:(?:[\\x01-\\x08\\x0b\\x0c\\x0e-\\x1f\\x21-\\x5a\\x53-\\x7f]|"
      L"\\\\[\\x01-\\x09\\x0b\\x0c\\x0e-\\x7f])+)\\])");
  // The pattern lists only lower-case letters, so ASCII capitals are lowered in a copy first;
  // bytes of multi-byte characters stay untouched.
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return urlTextMatches(kEmail, lower);
}

// True means the text meets the rule, whatever the name suggests: 6 to 20 characters with at least
// one digit and one ASCII letter. "abc123" gives true, "abcdef" false.
bool isWeakPswd(const std::string& text) {
  static const std::wregex kWeak(L"^(?=.*\\d.*)(?=.*[a-zA-Z].*).{6,20}$");
  return urlTextMatches(kWeak, text);
}

bool isURL(const std::string& text) {
  static const std::wregex kUrl(L"[a-zA-z]+://[^\\s]*");
  return urlTextMatches(kUrl, text);
}

// Looks at the characters alone, not at their arrangement: "12.5" passes, while "-1" fails on its
// sign.
bool isNumber(const std::optional<std::string>& text) {
  if (!text || text->empty()) return false;
  return text->find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace vx::URLEncode

#pragma GCC diagnostic pop
