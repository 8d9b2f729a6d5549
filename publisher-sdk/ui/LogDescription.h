#pragma once

#include <string>

namespace vx {

class JsonValue;

// The log text of a collection the SDK logs of its own: an object as
// "{\n\tkey : value,\n...}" and an array as "[\n\tvalue,\n...]", each with its
// last comma removed; nested collections in the same form, not indented.
// Scalars print bare (texts unquoted, null as "<null>"). Never used on a reply
// body or a parameter map: those may carry secrets.
std::string logDescription(const JsonValue& value);

}  // namespace vx
