#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vx {

// The SDK's JSON value: requests are built with it and replies read into it.
// Objects keep their keys in insertion order; texts are UTF-8 bytes.
class JsonValue {
 public:
  enum class Type { kNull, kBool, kInt, kDouble, kString, kArray, kObject };
  using Members = std::vector<std::pair<std::string, JsonValue>>;

  JsonValue() = default;
  JsonValue(bool b) : type_(Type::kBool), bool_(b) {}
  JsonValue(int i) : type_(Type::kInt), int_(i) {}
  JsonValue(std::int64_t i) : type_(Type::kInt), int_(i) {}
  JsonValue(double d) : type_(Type::kDouble), double_(d) {}
  JsonValue(const char* s) : type_(Type::kString), string_(s) {}
  JsonValue(std::string s) : type_(Type::kString), string_(std::move(s)) {}

  static JsonValue array() { return JsonValue(Type::kArray); }
  static JsonValue object() { return JsonValue(Type::kObject); }

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::kNull; }
  bool isObject() const { return type_ == Type::kObject; }
  bool isArray() const { return type_ == Type::kArray; }
  bool isString() const { return type_ == Type::kString; }
  bool isNumber() const { return type_ == Type::kInt || type_ == Type::kDouble; }

  bool asBool() const { return type_ == Type::kBool && bool_; }
  std::int64_t asInt() const;
  double asDouble() const;
  const std::string& asString() const { return string_; }

  // Arrays.
  JsonValue& push(JsonValue v);
  std::size_t size() const;
  const JsonValue& at(std::size_t i) const;
  const std::vector<JsonValue>& items() const { return items_; }

  // Room for this many items or members, without slack (the reader knows them).
  void reserve(std::size_t count);

  // Objects: set() replaces a present key in place, else appends.
  JsonValue& set(const std::string& key, JsonValue v);
  // Appends without looking for the key (the reader: a repeated key's last value wins).
  JsonValue& append(std::string key, JsonValue v);
  const JsonValue* find(const std::string& key) const;
  const Members& members() const { return members_; }

  bool operator==(const JsonValue& other) const;
  bool operator!=(const JsonValue& other) const { return !(*this == other); }

 private:
  explicit JsonValue(Type t) : type_(t) {}

  Type type_ = Type::kNull;
  bool bool_ = false;
  std::int64_t int_ = 0;
  double double_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;
  Members members_;
};

// Compact JSON text. False, with a reason in `error`, for a text that is not
// UTF-8 or a number that JSON cannot carry.
bool writeJson(const JsonValue& value, std::string* out, std::string* error);

// Reads an object or an array (not a bare scalar) from UTF-8 bytes. False, with a
// reason in `error`, when the bytes are not such JSON.
bool readJson(const std::string& bytes, JsonValue* out, std::string* error);

}  // namespace vx
