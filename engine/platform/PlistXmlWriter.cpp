// XML property lists written by hand, so every text survives the round trip
// (carriage returns and other control characters become character references,
// and so does the first of a text of blanks only).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/StringUtils.h"
#include "platform/Plist.h"
#include "platform/StoredFile.h"
#include "platform/XmlText.h"

namespace gx::plist {

namespace {

// The same limit as the readers' depth limits, so a tree that passes here is not too deep to be
// read back. Raising it alone would break that.
constexpr int kMaxWriteDepth = 256;

bool isUtf8(const std::string& text) {
  std::u32string ignored;
  return text.empty() || StringUtils::UTF8ToUTF32(text, ignored);
}

// Invalid UTF-8 fails the write instead of producing a document that parsers may reject.
bool appendEscaped(std::string& xml, const std::string& text) {
  if (!isUtf8(text)) return false;
  appendXmlText(xml, text, false);
  return true;
}

// `digits` is the count of significant digits. The non-finite spellings are ones strtod accepts,
// so the XML reader gets them back.
void appendReal(std::string& xml, double value, int digits) {
  if (std::isnan(value)) {
    xml += "nan";
  } else if (std::isinf(value)) {
    xml += value > 0 ? "+infinity" : "-infinity";
  } else {
    // At 17 digits the longest text is 24 characters, such as -1.2345678901234567e-308, so 40
    // leaves room.
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    xml += text;
  }
}

void indent(std::string& xml, int depth) { xml.append(static_cast<std::size_t>(depth), '\t'); }

bool appendValue(std::string& xml, const Value& value, int depth);

// Writes its own indentation and line ends, as the other element writers do, so callers add none.
// On failure `xml` keeps the partial output.
bool appendMap(std::string& xml, const ValueMap& map, int depth) {
  if (map.empty()) {
    indent(xml, depth);
    xml += "<dict/>\n";
    return true;
  }
  // Sorts pointers to the entries, which avoids copying whole subtrees; the map must not change
  // until the loop is done.
  std::vector<const ValueMap::value_type*> entries;
  entries.reserve(map.size());
  for (const auto& entry : map) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](auto a, auto b) { return a->first < b->first; });
  indent(xml, depth);
  xml += "<dict>\n";
  for (const auto* entry : entries) {
    indent(xml, depth + 1);
    xml += "<key>";
    if (!appendEscaped(xml, entry->first)) return false;
    xml += "</key>\n";
    if (!appendValue(xml, entry->second, depth + 1)) return false;
  }
  indent(xml, depth);
  xml += "</dict>\n";
  return true;
}

bool appendVector(std::string& xml, const ValueVector& vector, int depth) {
  indent(xml, depth);
  if (vector.empty()) {
    xml += "<array/>\n";
    return true;
  }
  xml += "<array>\n";
  for (const auto& element : vector)
    if (!appendValue(xml, element, depth + 1)) return false;
  indent(xml, depth);
  xml += "</array>\n";
  return true;
}

// Appends one element at `depth` tabs, and passes containers to appendMap and appendVector, which
// come back here for their members with depth + 1. The depth test here therefore covers both kinds
// of nesting.
bool appendValue(std::string& xml, const Value& value, int depth) {
  if (depth > kMaxWriteDepth) return false;
  switch (value.getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
      indent(xml, depth);
      xml += "<integer>" + std::to_string(value.getType() == Value::Type::BYTE ? value.asByte() : value.asInt()) +
             "</integer>\n";
      return true;
    // Kept apart from INTEGER so that large values are written unsigned: 4294967295 is written as
    // such, though the default reading mode returns it as -1.
    case Value::Type::UNSIGNED:
      indent(xml, depth);
      xml += "<integer>" + std::to_string(value.asUnsignedInt()) + "</integer>\n";
      return true;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
      indent(xml, depth);
      xml += "<real>";
      // Nine significant digits identify a float exactly and 17 a double: 0.1f is written as
      // 0.100000001. The XML reader returns either as a DOUBLE.
      if (value.getType() == Value::Type::FLOAT) appendReal(xml, value.asFloat(), 9);
      else appendReal(xml, value.asDouble(), 17);
      xml += "</real>\n";
      return true;
    case Value::Type::BOOLEAN:
      indent(xml, depth);
      xml += value.asBool() ? "<true/>\n" : "<false/>\n";
      return true;
    case Value::Type::STRING:
      indent(xml, depth);
      xml += "<string>";
      if (!appendEscaped(xml, value.asString())) return false;
      xml += "</string>\n";
      return true;
    case Value::Type::VECTOR:
      return appendVector(xml, value.asValueVector(), depth);
    case Value::Type::MAP:
      return appendMap(xml, value.asValueMap(), depth);
    // One such value anywhere in the tree makes the whole write fail, rather than being skipped.
    default:  // NONE and integer-key maps have no property-list form
      return false;
  }
}

const char kHeader[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
const char kFooter[] = "</plist>\n";

}  // namespace

// Builds the document in a local string, so `xml` is unchanged when a nested value cannot be
// written.
bool writeMapXml(const ValueMap& root, std::string& xml) {
  std::string text = kHeader;
  if (!appendMap(text, root, 0)) return false;
  xml = text + kFooter;
  return true;
}

bool writeVectorXml(const ValueVector& root, std::string& xml) {
  std::string text = kHeader;
  if (!appendVector(text, root, 0)) return false;
  xml = text + kFooter;
  return true;
}

// The mode is octal: the owner may read and write the file, others may only read it.
bool writeFileAtomically(const std::string& path, const std::string& bytes) {
  return !path.empty() && writeStoredFile(path, bytes, 0644);
}

}  // namespace gx::plist
