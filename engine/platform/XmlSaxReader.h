#pragma once
// A SAX reader that parses a writable buffer in place: entities are translated into
// the buffer and names and attribute values are NUL-terminated there, so handlers get
// pointers into the buffer without copies.
//
// Accepted: a leading UTF-8 byte-order mark; declarations, processing instructions,
// comments and DOCTYPE (skipped); CDATA sections (reported as text); any number of
// top-level elements. Whitespace between tags that breaks the line is not reported;
// blanks on one line (the space in "<b>a</b> <i>b</i>") and other text are, with
// their surrounding whitespace. Closing tag names are not compared
// with their opening tags: endElement reports the closing tag's own name, so a
// handler that needs proper nesting checks it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace gx::xmlsax {

class Handler {
 public:
  virtual ~Handler() = default;
  // `attributes` holds name, value, name, value, ... and a final null (count pairs).
  // `name` is NUL-terminated for the duration of the call.
  virtual void startElement(const char* name, size_t nameLength, const char** attributes,
                            size_t attributeCount) = 0;
  virtual void endElement(const char* name, size_t nameLength) = 0;
  virtual void text(const char* text, size_t length) = 0;
};

// Parses `length` bytes (or up to the first NUL; a length of 0 or less means the
// buffer is NUL-terminated). Returns false at the first error and fills `error` with
// its description and `errorOffset` with where it was found; events delivered
// before the error stay delivered.
bool parseInPlace(char* buffer, int64_t length, Handler& handler, std::string* error = nullptr,
                  int64_t* errorOffset = nullptr);

}  // namespace gx::xmlsax
