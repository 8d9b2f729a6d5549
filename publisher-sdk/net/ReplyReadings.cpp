/*
 * Reads loosely typed JSON reply fields as integers, Booleans or text without ever reporting an
 * error. replyValue picks a scalar field out of a dictionary, and the reading functions then
 * convert whatever kind arrived, giving 0, false or nothing when the field is absent. Callers can
 * therefore chain the two steps without checking in between.
 */
#include "publisher-sdk/net/ReplyReadings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vx {
namespace {

bool replyReadingsIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::int64_t replyReadingsTruncate(double d) {
  // NaN fails both range tests below, and casting it to an integer is undefined, so it is caught
  // first.
  if (std::isnan(d)) return 0;
  // 2^63 is exactly representable; anything at or beyond it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (d >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (d <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

// Parsing stops at the first character that is not a digit, so " -12abc" gives -12 and "abc" gives
// 0.
std::int64_t replyReadingsLeadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && replyReadingsIsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulated as a negative number so that the minimum fits.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  bool saturated = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    int digit = text[i] - '0';
    // Division rounds toward zero, which makes this an exact test for value * 10 - digit falling
    // below the minimum. With value -922337203685477580, digit 8 passes and lands on the minimum,
    // while digit 9 compares against -922337203685477579 and saturates.
    if (value < (kMin + digit) / 10) {
      saturated = true;
      break;
    }
    value = value * 10 - digit;
  }
  if (saturated) return negative ? kMin : std::numeric_limits<std::int64_t>::max();
  if (negative) return value;
  // The text "9223372036854775808" reaches the minimum without saturating, and negating that would
  // overflow.
  return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

}  // namespace

ReplyValue replyValue(const JsonValue& reply, const char* key) {
  if (!reply.isObject()) return std::nullopt;
  const JsonValue* found = reply.find(key);
  if (!found) return std::nullopt;
  switch (found->type()) {
    case JsonValue::Type::kBool:
    case JsonValue::Type::kInt:
    case JsonValue::Type::kDouble:
    case JsonValue::Type::kString:
      return *found;
    default:
      return std::nullopt;
  }
}

// The pointer refers into reply, so it must not outlive it.
const JsonValue* replyDictionary(const JsonValue& reply, const char* key) {
  if (!reply.isObject()) return nullptr;
  const JsonValue* found = reply.find(key);
  return found && found->isObject() ? found : nullptr;
}

std::int64_t integerReading(const ReplyValue& value) {
  if (!value) return 0;
  switch (value->type()) {
    case JsonValue::Type::kBool:
      return value->asBool() ? 1 : 0;
    case JsonValue::Type::kInt:
      return value->asInt();
    case JsonValue::Type::kDouble:
      return replyReadingsTruncate(value->asDouble());
    case JsonValue::Type::kString:
      return replyReadingsLeadingInteger(value->asString());
    default:
      return 0;
  }
}

bool booleanReading(const ReplyValue& value) {
  if (!value) return false;
  switch (value->type()) {
    case JsonValue::Type::kBool:
      return value->asBool();
    case JsonValue::Type::kInt:
      return value->asInt() != 0;
    case JsonValue::Type::kDouble:
      return value->asDouble() != 0;
    case JsonValue::Type::kString:
      break;
    default:
      return false;
  }
  const std::string& text = value->asString();
  std::size_t i = 0;
  while (i < text.size() && replyReadingsIsBlank(text[i])) ++i;
  // A sign and zeros are skipped together, so "-007" is true, but "0.5" is false because the scan
  // stops at the point.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && text[i] == '0') ++i;
  if (i == text.size()) return false;
  char c = text[i];
  return (c >= '1' && c <= '9') || c == 'Y' || c == 'y' || c == 'T' || c == 't';
}

std::optional<std::string> textReading(const ReplyValue& value) {
  if (!value) return std::nullopt;
  switch (value->type()) {
    case JsonValue::Type::kString:
      return value->asString();
    case JsonValue::Type::kBool:
      return std::string(value->asBool() ? "1" : "0");
    case JsonValue::Type::kInt:
      return std::to_string(value->asInt());
    case JsonValue::Type::kDouble: {
      double d = value->asDouble();
      // Whole numbers below 1e15 print without exponent or decimals, so 42.0 becomes "42". The
      // finite test also keeps the cast in range.
      if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(d));
      }
      // The shortest form that reads back as the same number.
      char buffer[40];
      // 0.1 already reads back at 15 digits, and 17 are enough for any IEEE double. NaN never
      // equals itself, so it runs through all the passes and keeps the last text.
      for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, d);
        if (std::strtod(buffer, nullptr) == d) break;
      }
      return std::string(buffer);
    }
    default:
      return std::nullopt;
  }
}

std::string textOrEmpty(const ReplyValue& value) { return textReading(value).value_or(std::string()); }

bool isTextOne(const ReplyValue& value) { return value && value->isString() && value->asString() == "1"; }

}  // namespace vx
