// XML property lists read with tinyxml2.
#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Plist.h"

namespace gx::plist {

namespace {

constexpr int kMaxReadDepth = 256;

// GetText gives null for an element without text, such as <string/>; callers get an empty string
// instead.
const char* textOf(const tinyxml2::XMLElement* e) {
  const char* t = e->GetText();
  return t ? t : "";
}

// Parses sign and magnitude separately so the range test works on an unsigned number. Decimal and
// 0x-prefixed hexadecimal are accepted, and text without digits gives 0.
Value integerOf(const char* text, WideIntegers wide) {
  while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
  const bool negative = *text == '-';
  const char* digits = (*text == '-' || *text == '+') ? text + 1 : text;
  const int base = (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) ? 16 : 10;
  // Past the largest the magnitude saturates, still out of range.
  unsigned long long magnitude = std::strtoull(digits, nullptr, base);
  // The negative side reaches one further: -2147483648 still fits an int, while 2147483648 does
  // not.
  const unsigned long long largest = negative ? 0x80000000ull : 0x7FFFFFFFull;
  if (wide == WideIntegers::kAsDouble && magnitude > largest) {
    return Value(negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude));
  }
  // Negation modulo 2^64 gives the two's complement bits, so -2147483649 keeps the low bits
  // 7FFFFFFF and reads as 2147483647.
  unsigned long long bits = negative ? 0ull - magnitude : magnitude;
  return Value(static_cast<int>(static_cast<uint32_t>(bits)));  // wider integers keep their low 32 bits
}

// Turns one element into a Value, recursing for dict and array. Only excessive depth makes it
// fail; unknown elements become NONE.
bool convert(const tinyxml2::XMLElement* e, Value& out, int depth, WideIntegers wide) {
  if (depth > kMaxReadDepth) return false;
  const char* name = e->Name();
  if (std::strcmp(name, "dict") == 0) {
    out = Value(ValueMap());
    ValueMap& map = out.asValueMap();
    for (const auto* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
      if (std::strcmp(child->Name(), "key") != 0) continue;  // stray value without a key
      // The element right after a key is its value whatever its name, even another key, which then
      // reads as a string. A last key with nothing after it is ignored.
      const auto* valueElement = child->NextSiblingElement();
      if (!valueElement) break;
      Value value;
      if (!convert(valueElement, value, depth + 1, wide)) return false;
      map[textOf(child)] = std::move(value);
      // Moves past the value, so the loop's own step lands on the next key.
      child = valueElement;
    }
  } else if (std::strcmp(name, "array") == 0) {
    out = Value(ValueVector());
    ValueVector& vector = out.asValueVector();
    for (const auto* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
      vector.emplace_back();
      if (!convert(child, vector.back(), depth + 1, wide)) return false;
    }
  } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "key") == 0) {
    out = Value(std::string(textOf(e)));
  } else if (std::strcmp(name, "integer") == 0) {
    out = integerOf(textOf(e), wide);
  } else if (std::strcmp(name, "real") == 0) {
    out = Value(std::strtod(textOf(e), nullptr));
  } else if (std::strcmp(name, "true") == 0) {
    out = Value(true);
  } else if (std::strcmp(name, "false") == 0) {
    out = Value(false);
  } else {
    out = Value();  // date, data and anything unknown
  }
  return true;
}

}  // namespace

bool parseXml(const char* text, std::size_t size, Value& root, WideIntegers wide) {
  if (!text || size == 0) return false;
  tinyxml2::XMLDocument doc;
  if (doc.Parse(text, size) != tinyxml2::XML_SUCCESS) return false;
  const tinyxml2::XMLElement* top = doc.RootElement();
  if (!top) return false;
  // The plist wrapper is optional: a bare dict or array as the root element is read too. Only the
  // wrapper's first child counts.
  if (std::strcmp(top->Name(), "plist") == 0) top = top->FirstChildElement();
  if (!top) return false;
  Value value;
  if (!convert(top, value, 0, wide)) return false;
  root = std::move(value);
  return true;
}

// Chooses the reader by the 8-byte binary signature; shorter input goes to the XML reader.
bool parse(const unsigned char* bytes, std::size_t size, Value& root, WideIntegers wide) {
  if (!bytes || size == 0) return false;
  if (size >= 8 && std::memcmp(bytes, "bplist00", 8) == 0) return parseBinary(bytes, size, root, wide);
  return parseXml(reinterpret_cast<const char*>(bytes), size, root, wide);
}

}  // namespace gx::plist
