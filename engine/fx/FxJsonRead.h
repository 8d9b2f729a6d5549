/*
 * Wraps one JSON object so that a parser can read all its keys first and test for errors once at
 * the end. The typed getters look keys up through find() and return a usable fallback on failure,
 * while ok_ records the problem. Failure is sticky: nothing sets ok_ back to true, so ok() covers
 * every read made before it.
 */
#pragma once
// Typed reads of effect-editor JSON. A key given with the wrong JSON type marks the
// object malformed (`ok` turns false); absent or null keys take their defaults.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

namespace gx::fx {

class FxJsonRead {
 public:
  explicit FxJsonRead(const rapidjson::Value& object) : object_(object), ok_(object.IsObject()) {}

  bool ok() const { return ok_; }
  void fail() { ok_ = false; }

  const rapidjson::Value* find(const char* key) const {
    if (!object_.IsObject()) return nullptr;
    auto member = object_.FindMember(key);
    if (member == object_.MemberEnd() || member->value.IsNull()) return nullptr;
    return &member->value;
  }
  std::string string(const char* key, bool required = false) {
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsString()) {
      // A present value of the wrong type fails even when the key is optional; a null counts as
      // absent and fails only when required.
      if (value || required) ok_ = false;
      return std::string();
    }
    return std::string(value->GetString(), value->GetStringLength());
  }
  bool boolean(const char* key, bool required = false, bool fallback = false) {
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsBool()) {
      if (value || required) ok_ = false;
      return fallback;
    }
    return value->GetBool();
  }
  int32_t integer(const char* key, bool required = false) {
    const rapidjson::Value* value = find(key);
    // IsInt() rejects 3.0 as well as values outside 32 bits, so both mark the object malformed.
    if (!value || !value->IsInt()) {
      if (value || required) ok_ = false;
      return 0;
    }
    return value->GetInt();
  }
  uint32_t unsignedInteger(const char* key, bool required = false) {
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsUint()) {
      if (value || required) ok_ = false;
      return 0;
    }
    return value->GetUint();
  }
  double number(const char* key, double fallback = 0.0) {
    const rapidjson::Value* value = find(key);
    if (!value) return fallback;
    if (!value->IsNumber()) {
      ok_ = false;
      return fallback;
    }
    return value->GetDouble();
  }
  float real(const char* key, double fallback = 0.0) { return toFloat(number(key, fallback)); }
  // Stored values are single precision; a huge number saturates instead of overflowing.
  // Infinity stays infinite.
  static float toFloat(double value) {
    // Infinity is tested first, or the range checks would turn it into FLT_MAX. NaN fails every
    // comparison and passes through.
    if (std::isinf(value)) return static_cast<float>(value);
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
  }

 private:
  // Held by reference, so the JSON value must outlive the reader.
  const rapidjson::Value& object_;
  bool ok_;
};

}  // namespace gx::fx
