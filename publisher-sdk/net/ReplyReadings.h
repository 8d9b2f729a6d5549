#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {

// A reply field as it came: a text, a number or a Boolean. Absent when the key
// is missing, null, or holds a list or a dictionary.
using ReplyValue = std::optional<JsonValue>;

// The field `key` of `reply` (nothing when `reply` is not a dictionary).
ReplyValue replyValue(const JsonValue& reply, const char* key);
// The dictionary under `key`, or nothing when the key holds anything else.
const JsonValue* replyDictionary(const JsonValue& reply, const char* key);

// Integer reading: a number truncated toward zero (saturated at the 64-bit
// range), a Boolean as 0 or 1, a text's leading decimal integer after blanks and
// an optional sign; anything else reads 0.
std::int64_t integerReading(const ReplyValue& value);
// Boolean reading: a number is true when non-zero; a text is true when, after
// blanks, an optional sign and zeros, it starts with 1-9, "Y", "y", "T" or "t".
bool booleanReading(const ReplyValue& value);
// "As text": a text as it is, a number as its decimal digits, a Boolean as "1" or "0".
std::optional<std::string> textReading(const ReplyValue& value);
// The same, with "" for an absent value.
std::string textOrEmpty(const ReplyValue& value);
// True only for the text "1" (not the number 1).
bool isTextOne(const ReplyValue& value);

}  // namespace vx
