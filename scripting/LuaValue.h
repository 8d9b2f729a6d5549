#pragma once
// A small tagged value native code builds to hand structured results to a Lua
// handler without touching the Lua stack: numbers, booleans, strings, string-keyed
// dictionaries, lists, and engine objects with their Lua type name. The Lua stack
// pushes one in a single call. Copies are deep; object entries hold one retain.
#include <map>
#include <string>
#include <vector>

namespace gx {

class Ref;
class LuaValue;

typedef std::map<std::string, LuaValue> LuaValueDict;
typedef std::vector<LuaValue> LuaValueArray;

enum LuaValueType : int {
  LuaValueTypeInt = 0,
  LuaValueTypeFloat = 1,
  LuaValueTypeBoolean = 2,
  LuaValueTypeString = 3,
  LuaValueTypeDict = 4,
  LuaValueTypeArray = 5,
  LuaValueTypeObject = 6,
};

class LuaValue {
 public:
  static LuaValue fromInt(int value);
  static LuaValue fromFloat(float value);
  static LuaValue fromBool(bool value);
  // A null text gives the empty string.
  static LuaValue fromCString(const char* text);
  static LuaValue fromString(const std::string& text);
  // A copy that cannot be allocated leaves a null payload, pushed as an empty table.
  static LuaValue fromDict(const LuaValueDict& dict);
  static LuaValue fromArray(const LuaValueArray& array);
  // Retains the object (a null object is kept as null and pushed as nil).
  static LuaValue fromObject(Ref* object, const char* typeName);

  LuaValue() { value_.intValue = 0; }
  LuaValue(const LuaValue& other);
  LuaValue& operator=(const LuaValue& other);
  ~LuaValue();

  LuaValueType getType() const { return type_; }
  const std::string& getObjectTypename() const;

  int intValue() const { return value_.intValue; }
  float floatValue() const { return value_.floatValue; }
  bool booleanValue() const { return value_.booleanValue; }
  const std::string& stringValue() const;
  const LuaValueDict& dictValue() const;
  const LuaValueArray& arrayValue() const;
  Ref* objectValue() const { return type_ == LuaValueTypeObject ? value_.objectValue : nullptr; }

  // Copies `other` into this value, which holds nothing (used by copy and assignment).
  void copyFrom(const LuaValue& other);

 private:
  void release();

  union {
    int intValue;
    float floatValue;
    bool booleanValue;
    std::string* stringValue;
    LuaValueDict* dictValue;
    LuaValueArray* arrayValue;
    Ref* objectValue;
  } value_;
  LuaValueType type_ = LuaValueTypeInt;
  std::string* objectTypename_ = nullptr;
};

}  // namespace gx
