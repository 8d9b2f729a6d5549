#pragma once

#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {

// Request-field setters on a parameter object, differing in what a missing value
// becomes. The plain keyed setter removes the key.
void setObjectForKey(JsonValue& fields, std::optional<JsonValue> value, const std::string& key);
void setObjectForField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key);    // ""
void setObjectForFKField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key);  // null
void setObjectForTMField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key);  // 0
void setObjectForOPField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key);  // nothing

}  // namespace vx
