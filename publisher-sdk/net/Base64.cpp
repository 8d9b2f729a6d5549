/*
 * Converts between bytes and Base64 text, three bytes to four digits at a time. The encoder builds
 * the whole text first and splits it into lines afterwards; the decoder collects digits in an
 * accumulator and rejects the entire input at the first irregularity, so no partial result gets
 * out.
 */
#include "publisher-sdk/net/Base64.h"

#include <cstdint>

namespace vx {
namespace {

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Digit(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string base64Encode(const std::string& bytes, std::size_t lineLength) {
  std::string plain;
  plain.reserve((bytes.size() + 2) / 3 * 4);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    // Packs 24 bits and cuts them into four groups of six: "Man" is 0x4D616E, giving 19, 22, 5 and
    // 46, hence "TWFu".
    std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    plain += kBase64Alphabet[v >> 18];
    plain += kBase64Alphabet[(v >> 12) & 63];
    plain += kBase64Alphabet[(v >> 6) & 63];
    plain += kBase64Alphabet[v & 63];
  }
  // One or two bytes are left: "M" becomes "TQ==" and "Ma" becomes "TWE=".
  if (i < n) {
    std::uint32_t v = p[i] << 16;
    if (i + 1 < n) v |= p[i + 1] << 8;
    plain += kBase64Alphabet[v >> 18];
    plain += kBase64Alphabet[(v >> 12) & 63];
    plain += i + 1 < n ? kBase64Alphabet[(v >> 6) & 63] : '=';
    plain += '=';
  }
  if (lineLength == 0 || plain.size() <= lineLength) return plain;
  std::string lines;
  lines.reserve(plain.size() + plain.size() / lineLength * 2);
  for (std::size_t at = 0; at < plain.size(); at += lineLength) {
    if (at) lines += "\r\n";
    lines.append(plain, at, lineLength);
  }
  return lines;
}

std::optional<std::string> base64Decode(const std::string& text, bool skipLineBreaks) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t acc = 0;
  int count = 0;    // digits in the current quantum
  int padding = 0;  // "=" seen
  bool ended = false;
  for (unsigned char c : text) {
    if (skipLineBreaks && (c == '\r' || c == '\n')) continue;
    if (ended) return std::nullopt;  // nothing may follow the padded quantum
    if (c == '=') {
      // A single digit holds just six bits, less than a byte, so padding needs at least two digits
      // before it.
      if (count < 2) return std::nullopt;
      ++padding;
      if (count + padding == 4) {
        if (count == 3) {
          // Three digits carry 18 bits for two bytes, so the lowest two are dropped; two digits
          // carry 12 bits for one byte, dropping four.
          out += static_cast<char>((acc >> 10) & 0xFF);
          out += static_cast<char>((acc >> 2) & 0xFF);
        } else {
          out += static_cast<char>((acc >> 4) & 0xFF);
        }
        ended = true;
      }
      continue;
    }
    int d = base64Digit(c);
    if (d < 0 || padding > 0) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(d);
    if (++count == 4) {
      out += static_cast<char>((acc >> 16) & 0xFF);
      out += static_cast<char>((acc >> 8) & 0xFF);
      out += static_cast<char>(acc & 0xFF);
      acc = 0;
      count = 0;
    }
  }
  // Catches padding cut short, as in "TQ=", where two digits and one sign do not complete the
  // group.
  if (padding > 0 && !ended) return std::nullopt;
  if (!ended && count != 0) return std::nullopt;
  return out;
}

}  // namespace vx
