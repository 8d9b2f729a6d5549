#pragma once

// The engine's dynamically typed value: a scalar, a text, or a list or map of further
// Values. Scalars live inline; texts and containers live on the heap, belong to exactly
// one Value and are copied deeply.

#include <string>
#include <unordered_map>
#include <vector>

namespace gx {

class Value;

typedef std::vector<Value> ValueVector;
typedef std::unordered_map<std::string, Value> ValueMap;
typedef std::unordered_map<int, Value> ValueMapIntKey;

extern const ValueVector ValueVectorNull;
extern const ValueMap ValueMapNull;
extern const ValueMapIntKey ValueMapIntKeyNull;

class Value {
 public:
  // The numbering is stable: other code stores and compares it.
  enum class Type {
    NONE = 0,
    BYTE = 1,
    INTEGER = 2,
    UNSIGNED = 3,
    FLOAT = 4,
    DOUBLE = 5,
    BOOLEAN = 6,
    STRING = 7,
    VECTOR = 8,
    MAP = 9,
    INT_KEY_MAP = 10
  };

  static const Value Null;

  Value();
  Value(unsigned char v);
  Value(int v);
  Value(unsigned int v);
  Value(float v);
  Value(double v);
  Value(bool v);
  Value(const char* v);  // null gives the empty text
  Value(const std::string& v);
  Value(const ValueVector& v);
  Value(const ValueMap& v);
  Value(ValueMap&& v);  // takes the map's contents, leaving it empty
  Value(const ValueMapIntKey& v);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  ~Value();

  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  Value& operator=(int v);
  Value& operator=(float v);
  Value& operator=(double v);
  Value& operator=(bool v);
  Value& operator=(const char* v);
  Value& operator=(const std::string& v);

  // Conversions read without changing the Value; see the table in Value.cpp.
  unsigned char asByte() const;
  int asInt() const;
  unsigned int asUnsignedInt() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  std::string asString() const;

  // The held container. On a type mismatch these log and return an empty container
  // (a per-thread scratch one for the mutable forms), never another type's payload.
  ValueVector& asValueVector();
  const ValueVector& asValueVector() const;
  ValueMap& asValueMap();
  const ValueMap& asValueMap() const;
  ValueMapIntKey& asIntKeyMap();
  const ValueMapIntKey& asIntKeyMap() const;

  Type getType() const { return _type; }

  // A readable dump: "\n" followed by the nested contents, one entry per line.
  std::string getDescription() const;

  // Frees a heap payload and makes the Value NONE.
  void clear();
  // Switches to `type` with an empty payload; does nothing when the type is already held.
  void reset(Type type);

 private:
  union {
    unsigned char byteVal;
    int intVal;
    unsigned int unsignedVal;
    float floatVal;
    double doubleVal;
    bool boolVal;
    std::string* strVal;
    ValueVector* vectorVal;
    ValueMap* mapVal;
    ValueMapIntKey* intKeyMapVal;
  } _field;
  Type _type;

  bool holdsContainer() const;
};

}  // namespace gx
