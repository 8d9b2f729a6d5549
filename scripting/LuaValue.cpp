/*
 * Builds, copies and frees a tagged union in which type_ decides which payload member is live. The
 * factories fill a fresh value, copyFrom() clones into an empty one, and release() frees the
 * payload and returns to integer 0; copying, assignment and destruction are built from the last
 * two. Strings, dictionaries and arrays belong to one value, while an object is shared through its
 * reference count.
 */
#include "scripting/LuaValue.h"

#include <new>

#include "base/Ref.h"

namespace gx {

namespace {
// The getters return references, so their fallbacks for a wrong type or null payload need storage
// that outlives the call.
const std::string kEmptyString;
const LuaValueDict kEmptyDict;
const LuaValueArray kEmptyArray;
}  // namespace

LuaValue LuaValue::fromInt(int value) {
  LuaValue v;
  v.type_ = LuaValueTypeInt;
  v.value_.intValue = value;
  return v;
}

LuaValue LuaValue::fromFloat(float value) {
  LuaValue v;
  v.type_ = LuaValueTypeFloat;
  v.value_.floatValue = value;
  return v;
}

LuaValue LuaValue::fromBool(bool value) {
  LuaValue v;
  v.type_ = LuaValueTypeBoolean;
  v.value_.booleanValue = value;
  return v;
}

LuaValue LuaValue::fromCString(const char* text) { return fromString(text ? std::string(text) : std::string()); }

LuaValue LuaValue::fromString(const std::string& text) {
  LuaValue v;
  v.type_ = LuaValueTypeString;
  v.value_.stringValue = new std::string(text);
  return v;
}

LuaValue LuaValue::fromDict(const LuaValueDict& dict) {
  LuaValue v;
  v.type_ = LuaValueTypeDict;
  v.value_.dictValue = new (std::nothrow) LuaValueDict(dict);
  return v;
}

LuaValue LuaValue::fromArray(const LuaValueArray& array) {
  LuaValue v;
  v.type_ = LuaValueTypeArray;
  v.value_.arrayValue = new (std::nothrow) LuaValueArray(array);
  return v;
}

LuaValue LuaValue::fromObject(Ref* object, const char* typeName) {
  LuaValue v;
  v.type_ = LuaValueTypeObject;
  v.value_.objectValue = object;
  // This reference belongs to the value, and release() gives it back.
  if (object) object->retain();
  v.objectTypename_ = new std::string(typeName ? typeName : "");
  return v;
}

LuaValue::LuaValue(const LuaValue& other) { copyFrom(other); }

LuaValue& LuaValue::operator=(const LuaValue& other) {
  if (this == &other) return *this;
  // Copy first: `other` may live inside what this value is about to free.
  LuaValue copy(other);
  release();
  value_ = copy.value_;
  type_ = copy.type_;
  objectTypename_ = copy.objectTypename_;
  // The payload now belongs to this value. An integer tag makes the copy's destructor free
  // nothing; otherwise both would delete the same pointers.
  copy.type_ = LuaValueTypeInt;
  copy.objectTypename_ = nullptr;
  return *this;
}

LuaValue::~LuaValue() { release(); }

void LuaValue::copyFrom(const LuaValue& other) {
  type_ = other.type_;
  // This completes the scalar types. Pointer payloads are still shared with `other` until the
  // switch clones them or, for an object, adds a retain.
  value_ = other.value_;
  objectTypename_ = nullptr;
  switch (type_) {
    case LuaValueTypeString:
      value_.stringValue = new std::string(other.stringValue());
      break;
    case LuaValueTypeDict:
      // Copying the map copies its values through this same method, so nesting is cloned at every
      // depth: {a: [1, 2]} gives a new dictionary holding a new array.
      value_.dictValue = other.value_.dictValue ? new (std::nothrow) LuaValueDict(*other.value_.dictValue) : nullptr;
      break;
    case LuaValueTypeArray:
      value_.arrayValue =
          other.value_.arrayValue ? new (std::nothrow) LuaValueArray(*other.value_.arrayValue) : nullptr;
      break;
    case LuaValueTypeObject:
      if (value_.objectValue) value_.objectValue->retain();
      objectTypename_ = new std::string(other.getObjectTypename());
      break;
    default:
      break;
  }
}

void LuaValue::release() {
  switch (type_) {
    case LuaValueTypeString: delete value_.stringValue; break;
    case LuaValueTypeDict: delete value_.dictValue; break;
    case LuaValueTypeArray: delete value_.arrayValue; break;
    case LuaValueTypeObject:
      if (value_.objectValue) value_.objectValue->release();
      delete objectTypename_;
      break;
    default: break;
  }
  // With the integer tag back, a repeated release() finds nothing to free.
  type_ = LuaValueTypeInt;
  value_.intValue = 0;
  objectTypename_ = nullptr;
}

const std::string& LuaValue::getObjectTypename() const {
  return objectTypename_ ? *objectTypename_ : kEmptyString;
}

const std::string& LuaValue::stringValue() const {
  return type_ == LuaValueTypeString && value_.stringValue ? *value_.stringValue : kEmptyString;
}

const LuaValueDict& LuaValue::dictValue() const {
  return type_ == LuaValueTypeDict && value_.dictValue ? *value_.dictValue : kEmptyDict;
}

const LuaValueArray& LuaValue::arrayValue() const {
  return type_ == LuaValueTypeArray && value_.arrayValue ? *value_.arrayValue : kEmptyArray;
}

}  // namespace gx
