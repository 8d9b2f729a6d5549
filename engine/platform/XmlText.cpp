/*
 * Builds escaped XML by appending to the caller's string byte by byte, each going out as itself, a
 * named entity or a decimal reference.
 */
#include "platform/XmlText.h"

namespace gx {

namespace {

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool onlyBlanks(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    if (!isBlank(c)) return false;
  }
  return true;
}

void appendReference(std::string& out, unsigned char c) { out += "&#" + std::to_string(c) + ";"; }

}  // namespace

void appendXmlText(std::string& out, const std::string& text, bool attribute) {
  const bool blanks = !attribute && onlyBlanks(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up cannot compare as below 0x20 and pass through
    // unchanged.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '\'': out += attribute ? "&apos;" : "'"; break;
      default:
        // Two spaces as element text become "&#32; ": only the first blank is forced into a
        // reference, and later spaces stay raw.
        if ((i == 0 && blanks) || (c < 0x20 && (attribute || (c != '\t' && c != '\n')))) {
          appendReference(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
}

}  // namespace gx
