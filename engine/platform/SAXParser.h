#pragma once
// A SAX-style view of XML: the delegate receives start-element, end-element and text
// events in document order. parse and parseFile read through tinyxml2; parseIntrusive
// parses a writable buffer in place.
#include <cstddef>
#include <cstdint>
#include <string>

namespace gx {

class SAXDelegator {
 public:
  virtual ~SAXDelegator() = default;
  // `ctx` is the parsing SAXParser. `atts` holds name, value, name, value, ... and ends
  // with a null entry.
  virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
  virtual void endElement(void* ctx, const char* name) = 0;
  // `len` is in bytes; `s` need not be NUL-terminated.
  virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

class SAXParser {
 public:
  SAXParser() = default;

  // The encoding is ignored: input is UTF-8.
  bool init(const char* encoding);
  void setDelegator(SAXDelegator* delegator) { _delegator = delegator; }
  SAXDelegator* getDelegator() const { return _delegator; }

  // True even for malformed input; the events up to the damage are delivered.
  bool parse(const char* xmlData, size_t dataLength);
  // False when the file cannot be read.
  bool parseFile(const std::string& filename);
  // True when tinyxml2 rejected the last document given to parse or parseFile (the
  // events before the damage were still delivered).
  bool hasParseError() const { return _parseError; }
  // Parses in place (the buffer is modified). A length of 0 or less means the buffer
  // ends at its first NUL. False on a parse error.
  bool parseIntrusive(char* xmlData, int64_t dataLength);

 private:
  SAXDelegator* _delegator = nullptr;  // not owned
  bool _parseError = false;
};

}  // namespace gx
