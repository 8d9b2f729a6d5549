/*
 * Holds the JsonValue operations that depend on the type tag: reads that do not fit the tag give
 * zero, null or nullptr, while push, set and append first replace a value of the wrong type with
 * an empty container.
 */
#include "publisher-sdk/net/JsonValue.h"

namespace vx {
namespace {
const JsonValue kJsonNullValue;
}  // namespace

std::int64_t JsonValue::asInt() const {
  if (type_ == Type::kInt) return int_;
  // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
  if (type_ == Type::kDouble) return static_cast<std::int64_t>(double_);
  return 0;
}

double JsonValue::asDouble() const {
  if (type_ == Type::kDouble) return double_;
  if (type_ == Type::kInt) return static_cast<double>(int_);
  return 0;
}

// The returned reference lasts until the array next grows; jsonTextRead fills each item through it
// before pushing another.
JsonValue& JsonValue::push(JsonValue v) {
  if (type_ != Type::kArray) *this = array();
  items_.push_back(std::move(v));
  return items_.back();
}

void JsonValue::reserve(std::size_t count) {
  if (type_ == Type::kArray) items_.reserve(count);
  if (type_ == Type::kObject) members_.reserve(count);
}

std::size_t JsonValue::size() const {
  if (type_ == Type::kArray) return items_.size();
  if (type_ == Type::kObject) return members_.size();
  return 0;
}

// Any index into a value that is not an array lands on the shared null, since items_ is empty
// there.
const JsonValue& JsonValue::at(std::size_t i) const { return i < items_.size() ? items_[i] : kJsonNullValue; }

JsonValue& JsonValue::set(const std::string& key, JsonValue v) {
  if (type_ != Type::kObject) *this = object();
  for (auto& m : members_) {
    if (m.first == key) {
      m.second = std::move(v);
      return m.second;
    }
  }
  members_.emplace_back(key, std::move(v));
  return members_.back().second;
}

JsonValue& JsonValue::append(std::string key, JsonValue v) {
  if (type_ != Type::kObject) *this = object();
  members_.emplace_back(std::move(key), std::move(v));
  return members_.back().second;
}

// Searching from the back makes the last duplicate win: after appending a=1 and a=2, this finds 2.
const JsonValue* JsonValue::find(const std::string& key) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
    if (it->first == key) return &it->second;
  }
  return nullptr;
}

bool JsonValue::operator==(const JsonValue& other) const {
  // Tags must match, so int 1 differs from double 1.0.
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::kNull: return true;
    case Type::kBool: return bool_ == other.bool_;
    case Type::kInt: return int_ == other.int_;
    case Type::kDouble: return double_ == other.double_;
    case Type::kString: return string_ == other.string_;
    case Type::kArray: return items_ == other.items_;
    // Member order counts here.
    case Type::kObject: return members_ == other.members_;
  }
  return false;
}

}  // namespace vx
