/*
 * Builds log text by mutual recursion: logDescription takes the raw text from logDescriptionBody,
 * which calls logDescription for each element, so a nested collection has already lost its own
 * last comma when it is embedded.
 */
#include "publisher-sdk/ui/LogDescription.h"

#include <cstdio>
#include <cstdlib>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {
namespace {

// The shortest text that reads back as the same double.
std::string logDescriptionNumber(double d) {
  char buf[64];
  // Stops at the first precision that reads back equal: 0.1 gives "0.1", 100 gives "1e+02".
  // Seventeen digits suffice for a finite double; NaN equals nothing and simply runs to the end.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  return buf;
}

std::string logDescriptionBody(const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::Type::kNull: return "<null>";
    case JsonValue::Type::kBool: return value.asBool() ? "1" : "0";
    case JsonValue::Type::kInt: return std::to_string(value.asInt());
    case JsonValue::Type::kDouble: return logDescriptionNumber(value.asDouble());
    case JsonValue::Type::kString: return value.asString();
    case JsonValue::Type::kArray: {
      std::string text = "[\n";
      for (const JsonValue& item : value.items()) text += "\t" + logDescription(item) + ",\n";
      return text + "]";
    }
    case JsonValue::Type::kObject: {
      std::string text = "{\n";
      for (const auto& m : value.members()) text += "\t" + m.first + " : " + logDescription(m.second) + ",\n";
      return text + "}";
    }
  }
  return {};
}

}  // namespace

std::string logDescription(const JsonValue& value) {
  std::string text = logDescriptionBody(value);
  if (value.isArray() || value.isObject()) {
    // The last comma is the trailing separator even when texts hold commas, since only "\n" and
    // the bracket follow it. An empty collection has none.
    std::size_t comma = text.rfind(',');
    if (comma != std::string::npos) text.erase(comma, 1);
  }
  return text;
}

}  // namespace vx
