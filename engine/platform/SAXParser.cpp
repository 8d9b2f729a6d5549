/*
 * Turns XML into start, end and text calls on one delegate, by two routes. parse builds a tinyxml2
 * document first and then walks it with a visitor, and parseFile loads a file and hands its bytes
 * to parse. parseIntrusive instead forwards the events of an in-place reader working in the
 * caller's buffer. Both handlers ask the parser for its delegator at each event, so it must be set
 * beforehand; without one the events are dropped.
 */
#include "platform/SAXParser.h"

#include <tinyxml2.h>

#include <cstring>
#include <vector>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/XmlSaxReader.h"

namespace gx {

namespace {

// tinyxml2 visits become delegate events.
class XmlSaxHander : public tinyxml2::XMLVisitor {
 public:
  explicit XmlSaxHander(SAXParser* parser) : _parser(parser) {}

  bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* first) override {
    // Rebuilt for each element and gone when the call returns, so a delegate must copy what it
    // wants to keep.
    std::vector<const char*> attributes;
    for (const tinyxml2::XMLAttribute* a = first; a; a = a->Next()) {
      attributes.push_back(a->Name());
      attributes.push_back(a->Value());
    }
    attributes.push_back(nullptr);
    if (SAXDelegator* d = _parser->getDelegator()) d->startElement(_parser, element.Value(), attributes.data());
    // Returning true makes tinyxml2 go on into the children; false would cut the walk short.
    return true;
  }
  bool VisitExit(const tinyxml2::XMLElement& element) override {
    if (SAXDelegator* d = _parser->getDelegator()) d->endElement(_parser, element.Value());
    return true;
  }
  bool Visit(const tinyxml2::XMLText& text) override {
    const char* value = text.Value();
    if (SAXDelegator* d = _parser->getDelegator())
      d->textHandler(_parser, value, static_cast<int>(std::strlen(value)));
    return true;
  }

 private:
  SAXParser* _parser;
};

// In-place reader events become delegate events.
class RapidXmlSaxHander : public xmlsax::Handler {
 public:
  explicit RapidXmlSaxHander(SAXParser* parser) : _parser(parser) {}

  void startElement(const char* name, size_t, const char** attributes, size_t) override {
    if (SAXDelegator* d = _parser->getDelegator()) d->startElement(_parser, name, attributes);
  }
  void endElement(const char* name, size_t) override {
    if (SAXDelegator* d = _parser->getDelegator()) d->endElement(_parser, name);
  }
  void text(const char* text, size_t length) override {
    if (SAXDelegator* d = _parser->getDelegator()) d->textHandler(_parser, text, static_cast<int>(length));
  }

 private:
  SAXParser* _parser;
};

}  // namespace

bool SAXParser::init(const char*) { return true; }

bool SAXParser::parse(const char* xmlData, size_t dataLength) {
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  // Cleared first, because null or empty input skips Parse and must not inherit the previous
  // document's error.
  _parseError = false;
  if (xmlData && dataLength) _parseError = document.Parse(xmlData, dataLength) != tinyxml2::XML_SUCCESS;
  XmlSaxHander handler(this);
  // Gives the result of the walk, not of the parse; hasParseError() tells whether the text was
  // rejected.
  return document.Accept(&handler);
}

bool SAXParser::parseFile(const std::string& filename) {
  _parseError = false;
  FileUtils* files = FileUtils::getInstance();
  if (!files) return false;
  Data data = files->getDataFromFile(filename);
  if (data.isNull()) return false;
  return parse(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

// Reports errors through its result and the log only; _parseError keeps its value from the last
// parse or parseFile.
bool SAXParser::parseIntrusive(char* xmlData, int64_t dataLength) {
  RapidXmlSaxHander handler(this);
  std::string error;
  int64_t offset = 0;
  if (xmlsax::parseInPlace(xmlData, dataLength, handler, &error, &offset)) return true;
  log("SAXParser: %s at byte %lld", error.c_str(), static_cast<long long>(offset));
  return false;
}

}  // namespace gx
