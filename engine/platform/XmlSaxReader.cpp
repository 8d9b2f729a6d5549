#include "platform/XmlSaxReader.h"

#include <cstring>
#include <vector>

namespace gx::xmlsax {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool endsName(char c) { return isSpace(c) || c == '/' || c == '>' || c == '?' || c == '=' || c == '\0'; }

// A non-empty run of whitespace without a line break.
bool blanksOnOneLine(const char* begin, const char* end) {
  if (begin == end) return false;
  for (const char* p = begin; p < end; ++p) {
    if (*p == '\n' || *p == '\r') return false;
  }
  return true;
}

// Writes the UTF-8 form of `code` at `out`; returns the bytes written, 0 when the
// code is no character (it is then left untranslated).
size_t encodeUtf8(uint32_t code, char* out) {
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (code >> 18));
  out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

// Length of a numeric reference "&#...;" starting at `p` (before `end`) and its code,
// or 0 when it is malformed.
size_t numericReference(const char* p, const char* end, uint32_t* code) {
  const char* q = p + 2;
  const bool hex = q < end && (*q == 'x' || *q == 'X');
  if (hex) ++q;
  uint64_t value = 0;
  const char* digits = q;
  for (; q < end && *q != ';'; ++q) {
    int digit;
    if (*q >= '0' && *q <= '9') digit = *q - '0';
    else if (hex && *q >= 'a' && *q <= 'f') digit = *q - 'a' + 10;
    else if (hex && *q >= 'A' && *q <= 'F') digit = *q - 'A' + 10;
    else return 0;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (value > 0x10FFFF) return 0;
  }
  if (q >= end || q == digits) return 0;
  *code = static_cast<uint32_t>(value);
  return static_cast<size_t>(q + 1 - p);
}

// Translates the entities of [begin, end) in place; returns the new end. Every
// translation is shorter than its reference, so the text only shrinks.
char* translateEntities(char* begin, char* end) {
  struct Named {
    const char* text;
    size_t length;
    char value;
  };
  static const Named kNamed[] = {{"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&amp;", 5, '&'},
                                 {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
  char* out = begin;
  for (char* in = begin; in < end;) {
    if (*in != '&') {
      *out++ = *in++;
      continue;
    }
    bool done = false;
    if (in + 1 < end && in[1] == '#') {
      uint32_t code = 0;
      if (size_t length = numericReference(in, end, &code)) {
        char utf8[4];
        if (size_t bytes = encodeUtf8(code, utf8)) {
          std::memcpy(out, utf8, bytes);
          out += bytes;
          in += length;
          done = true;
        }
      }
    } else {
      for (const Named& named : kNamed) {
        if (static_cast<size_t>(end - in) >= named.length && std::memcmp(in, named.text, named.length) == 0) {
          *out++ = named.value;
          in += named.length;
          done = true;
          break;
        }
      }
    }
    if (!done) *out++ = *in++;  // not a reference we know: kept as written
  }
  return out;
}

class Reader {
 public:
  Reader(char* buffer, int64_t length, Handler& handler)
      : begin_(buffer), p_(buffer), end_(length > 0 ? buffer + length : nullptr), handler_(handler) {}

  bool run();
  const char* error() const { return error_; }
  int64_t errorOffset() const { return errorAt_ - begin_; }

 private:
  struct Open {
    const char* name;
    size_t length;
  };

  bool atEnd(const char* p) const { return (end_ && p >= end_) || *p == '\0'; }
  // The byte `k` places ahead, or NUL beyond the buffer.
  char peek(size_t k) const {
    for (size_t i = 0; i <= k; ++i) {
      if (atEnd(p_ + i)) return '\0';
    }
    return p_[k];
  }
  bool startsWith(const char* text) const {
    for (size_t i = 0; text[i]; ++i) {
      if (peek(i) != text[i]) return false;
    }
    return true;
  }
  void skipSpace() {
    while (!atEnd(p_) && isSpace(*p_)) ++p_;
  }
  bool fail(const char* message) {
    error_ = message;
    errorAt_ = p_;
    return false;
  }
  // Moves past the first `terminator` (end of data is an error).
  bool skipPast(const char* terminator) {
    while (!atEnd(p_)) {
      if (startsWith(terminator)) {
        p_ += std::strlen(terminator);
        return true;
      }
      ++p_;
    }
    return fail("unexpected end of data");
  }

  bool parseMarkup();  // after "<"
  bool parseElement();
  bool parseDoctype();
  bool parseCdata();
  bool parseClosingTag();  // after "</"
  bool parseText();
  void deliverText(char* text, char* textEnd);

  char* begin_;
  char* p_;
  char* end_;
  Handler& handler_;
  std::vector<Open> open_;
  std::vector<const char*> attributes_;
  const char* error_ = nullptr;
  char* errorAt_ = nullptr;
};

bool Reader::run() {
  if (peek(0) == '\xEF' && peek(1) == '\xBB' && peek(2) == '\xBF') p_ += 3;
  for (;;) {
    if (open_.empty()) {
      skipSpace();
      if (atEnd(p_)) return true;
      if (*p_ != '<') return fail("expected <");
      ++p_;
      if (!parseMarkup()) return false;
      continue;
    }
    // Element contents: whitespace before a tag is dropped when it breaks the line
    // (the mark-up's own indentation); blanks on one line, as between "</b> <i>",
    // part two words and are text. Other text keeps its whitespace.
    char* contentStart = p_;
    skipSpace();
    if (atEnd(p_)) return fail("unexpected end of data");
    if (*p_ != '<' || blanksOnOneLine(contentStart, p_)) {
      p_ = contentStart;
      if (!parseText()) return false;
      continue;
    }
    ++p_;
    if (peek(0) == '/') {
      ++p_;
      if (!parseClosingTag()) return false;
    } else if (!parseMarkup()) {
      return false;
    }
  }
}

bool Reader::parseMarkup() {
  if (peek(0) == '?') return skipPast("?>");
  if (startsWith("!--")) return skipPast("-->");
  if (startsWith("![CDATA[")) return parseCdata();
  if (startsWith("!DOCTYPE")) return parseDoctype();
  if (peek(0) == '!') return skipPast(">");
  return parseElement();
}

bool Reader::parseDoctype() {
  int depth = 0;
  for (; !atEnd(p_); ++p_) {
    if (*p_ == '[') ++depth;
    else if (*p_ == ']') --depth;
    else if (*p_ == '>' && depth <= 0) {
      ++p_;
      return true;
    }
  }
  return fail("unexpected end of data");
}

bool Reader::parseCdata() {
  p_ += 8;  // "![CDATA["
  char* text = p_;
  while (!atEnd(p_) && !startsWith("]]>")) ++p_;
  if (atEnd(p_)) return fail("unexpected end of data");
  char* textEnd = p_;
  p_ += 3;
  const char saved = *textEnd;
  *textEnd = '\0';
  handler_.text(text, static_cast<size_t>(textEnd - text));
  *textEnd = saved;
  return true;
}

bool Reader::parseElement() {
  char* name = p_;
  while (!atEnd(p_) && !endsName(*p_)) ++p_;
  if (p_ == name) return fail("expected element name");
  char* nameEnd = p_;

  attributes_.clear();
  bool empty = false;
  for (;;) {
    skipSpace();
    if (atEnd(p_)) return fail("unexpected end of data");
    if (*p_ == '>') {
      ++p_;
      break;
    }
    if (*p_ == '/') {
      if (peek(1) != '>') return fail("expected >");
      p_ += 2;
      empty = true;
      break;
    }
    char* attributeName = p_;
    while (!atEnd(p_) && !endsName(*p_)) ++p_;
    if (p_ == attributeName) return fail("expected attribute name");
    char* attributeNameEnd = p_;
    skipSpace();
    if (atEnd(p_) || *p_ != '=') return fail("expected =");
    ++p_;
    skipSpace();
    if (atEnd(p_) || (*p_ != '"' && *p_ != '\'')) return fail("expected ' or \"");
    const char quote = *p_++;
    char* value = p_;
    while (!atEnd(p_) && *p_ != quote) ++p_;
    if (atEnd(p_)) return fail("expected ' or \"");
    char* valueEnd = p_++;
    *translateEntities(value, valueEnd) = '\0';
    *attributeNameEnd = '\0';  // the "=" or a space, both behind us now
    attributes_.push_back(attributeName);
    attributes_.push_back(value);
  }
  *nameEnd = '\0';  // a space, "/" or ">", all read already
  const size_t count = attributes_.size() / 2;
  attributes_.push_back(nullptr);
  const auto nameLength = static_cast<size_t>(nameEnd - name);
  handler_.startElement(name, nameLength, attributes_.data(), count);
  if (empty) handler_.endElement(name, nameLength);
  else open_.push_back({name, nameLength});
  return true;
}

bool Reader::parseClosingTag() {
  char* name = p_;
  while (!atEnd(p_) && !endsName(*p_)) ++p_;
  char* nameEnd = p_;
  skipSpace();
  if (atEnd(p_) || *p_ != '>') return fail("expected >");
  ++p_;
  *nameEnd = '\0';  // a space or the ">", both read already
  open_.pop_back();
  // The closing tag's own name, so a handler that cares can see a mismatch.
  handler_.endElement(name, static_cast<size_t>(nameEnd - name));
  return true;
}

bool Reader::parseText() {
  char* text = p_;
  while (!atEnd(p_) && *p_ != '<') ++p_;
  if (atEnd(p_)) return fail("unexpected end of data");
  deliverText(text, p_);
  return true;
}

void Reader::deliverText(char* text, char* textEnd) {
  char* end = translateEntities(text, textEnd);
  // Terminated for the call; the byte is put back, as it may be the next "<".
  const char saved = *end;
  *end = '\0';
  handler_.text(text, static_cast<size_t>(end - text));
  *end = saved;
}

}  // namespace

bool parseInPlace(char* buffer, int64_t length, Handler& handler, std::string* error, int64_t* errorOffset) {
  if (!buffer) {
    if (error) *error = "no buffer";
    if (errorOffset) *errorOffset = 0;
    return false;
  }
  Reader reader(buffer, length, handler);
  if (reader.run()) return true;
  if (error) *error = reader.error();
  if (errorOffset) *errorOffset = reader.errorOffset();
  return false;
}

}  // namespace gx::xmlsax
