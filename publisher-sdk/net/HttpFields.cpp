/*
 * Writes one key of a parameter object, passing a present value to JsonValue::set, so the setters
 * differ only when the optional is empty.
 */
#include "publisher-sdk/net/HttpFields.h"

namespace vx {

void setObjectForKey(JsonValue& fields, std::optional<JsonValue> value, const std::string& key) {
  if (value) {
    fields.set(key, std::move(*value));
    return;
  }
  // An absent key, or fields that hold no object, ends here with nothing changed.
  if (!fields.find(key)) return;
  // JsonValue has no erase, so the remaining members are copied in order, which drops every
  // duplicate of the key.
  JsonValue rest = JsonValue::object();
  for (const auto& [name, v] : fields.members()) {
    if (name != key) rest.append(name, v);
  }
  fields = std::move(rest);
}

void setObjectForField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key) {
  fields.set(key, value ? std::move(*value) : JsonValue(""));
}

void setObjectForFKField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key) {
  fields.set(key, value ? std::move(*value) : JsonValue());
}

void setObjectForTMField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key) {
  fields.set(key, value ? std::move(*value) : JsonValue(0));
}

void setObjectForOPField(JsonValue& fields, std::optional<JsonValue> value, const std::string& key) {
  if (value) fields.set(key, std::move(*value));
}

}  // namespace vx
