/*
 * Implements a tagged union: the type tag says which payload member is live, and reads, copies and
 * frees pick their branch by it. Constructors start from a zeroed NONE value and then fill in one
 * payload; texts and containers are heap objects with a single owning Value. Copy and text
 * assignment go through reset, which frees the old payload through clear and allocates an empty
 * one, so tag and pointer stay in step. Conversions and container accessors answer a type that
 * does not fit with a zero, an empty text or an empty container instead of an error.
 */
#include "base/Value.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <utility>

#include "base/Log.h"
#include "base/NumberUtils.h"

namespace gx {

const Value Value::Null;
// The extern declarations in the header give these constants external linkage; a namespace-scope
// const would otherwise be private to this file.
const ValueVector ValueVectorNull;
const ValueMap ValueMapNull;
const ValueMapIntKey ValueMapIntKeyNull;

namespace {

// Truncates toward zero and saturates at the limits of T; NaN gives 0.
template <typename T>
T saturate(double d) {
  // NaN fails both comparisons below and would reach the cast, where converting it to an integer
  // is undefined.
  if (std::isnan(d)) return 0;
  // Casting an out-of-range double is undefined too, so the limits are returned before the cast.
  // For int, 3e9 gives 2147483647 and -2.7 gives -2; for unsigned int, -5.0 gives 0. T must be an
  // integer type, because min() of a floating type is its smallest positive number.
  if (d <= static_cast<double>(std::numeric_limits<T>::min())) {
    return std::numeric_limits<T>::min();
  }
  if (d >= static_cast<double>(std::numeric_limits<T>::max())) {
    return std::numeric_limits<T>::max();
  }
  return static_cast<T>(d);
}

std::string fixedPoint(double d, int digits) {
  std::ostringstream out;
  // The classic locale keeps the decimal separator a point whatever the global locale is.
  out.imbue(std::locale::classic());
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(digits);
  out << d;
  return out.str();
}

// An empty container a mutable accessor hands out when the Value holds another type,
// so a stray caller can never write into a shared constant.
template <typename Container>
Container& scratch() {
  // There is one container per thread and per container type. The clear drops whatever an earlier
  // caller wrote, so a reference kept from a previous mismatch sees its contents vanish at the
  // next one.
  thread_local Container container;
  container.clear();
  return container;
}

void appendTabs(std::string& out, int depth) {
  out.append(static_cast<std::size_t>(depth), '\t');
}

// Appends v at the current end of the text and finishes with a newline. Containers recurse with
// depth + 1, so a list of 5 and "x" at depth 0 gives "[", then "0: 5" and "1: x" behind one tab
// each, then "]".
void visit(const Value& v, std::string& out, int depth) {
  switch (v.getType()) {
    case Value::Type::NONE:
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::UNSIGNED:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
    case Value::Type::BOOLEAN:
    case Value::Type::STRING:
      out += v.asString();
      out += '\n';
      return;
    case Value::Type::VECTOR: {
      // In a nested container the caller has just written "key: " on this line, so the bracket
      // moves to a line of its own.
      if (depth > 0) out += '\n';
      appendTabs(out, depth);
      out += "[\n";
      int index = 0;
      for (const Value& item : v.asValueVector()) {
        appendTabs(out, depth + 1);
        out += std::to_string(index++);
        out += ": ";
        visit(item, out, depth + 1);
      }
      appendTabs(out, depth);
      out += "]\n";
      return;
    }
    case Value::Type::MAP: {
      if (depth > 0) out += '\n';
      appendTabs(out, depth);
      out += "{\n";
      // The map is unordered, so entries come out in no fixed order and two equal maps may give
      // different dumps.
      for (const auto& entry : v.asValueMap()) {
        appendTabs(out, depth + 1);
        out += entry.first;
        out += ": ";
        visit(entry.second, out, depth + 1);
      }
      appendTabs(out, depth);
      out += "}\n";
      return;
    }
    case Value::Type::INT_KEY_MAP: {
      if (depth > 0) out += '\n';
      appendTabs(out, depth);
      out += "{\n";
      for (const auto& entry : v.asIntKeyMap()) {
        appendTabs(out, depth + 1);
        out += std::to_string(entry.first);
        out += ": ";
        visit(entry.second, out, depth + 1);
      }
      appendTabs(out, depth);
      out += "}\n";
      return;
    }
  }
}

}  // namespace

// Construction ---------------------------------------------------------------------------

Value::Value() : _type(Type::NONE) { std::memset(&_field, 0, sizeof(_field)); }

Value::Value(unsigned char v) : Value() {
  _type = Type::BYTE;
  _field.byteVal = v;
}

Value::Value(int v) : Value() {
  _type = Type::INTEGER;
  _field.intVal = v;
}

Value::Value(unsigned int v) : Value() {
  _type = Type::UNSIGNED;
  _field.unsignedVal = v;
}

Value::Value(float v) : Value() {
  _type = Type::FLOAT;
  _field.floatVal = v;
}

Value::Value(double v) : Value() {
  _type = Type::DOUBLE;
  _field.doubleVal = v;
}

// Pointers other than character pointers convert implicitly to bool and end up here.
Value::Value(bool v) : Value() {
  _type = Type::BOOLEAN;
  _field.boolVal = v;
}

Value::Value(const char* v) : Value() {
  // The tag changes only after the allocation succeeds. Since the delegated constructor has
  // already completed, an exception here runs the destructor, which then finds NONE and frees
  // nothing.
  _field.strVal = new std::string(v ? v : "");
  _type = Type::STRING;
}

Value::Value(const std::string& v) : Value() {
  _field.strVal = new std::string(v);
  _type = Type::STRING;
}

// Copying the vector copies each element through Value's copy constructor, so nested containers
// are duplicated as well.
Value::Value(const ValueVector& v) : Value() {
  _field.vectorVal = new ValueVector(v);
  _type = Type::VECTOR;
}

Value::Value(const ValueMap& v) : Value() {
  _field.mapVal = new ValueMap(v);
  _type = Type::MAP;
}

Value::Value(ValueMap&& v) : Value() {
  _field.mapVal = new ValueMap(std::move(v));
  _type = Type::MAP;
  // A moved-from map is valid but its contents are unspecified; the clear guarantees that it is
  // empty.
  v.clear();
}

Value::Value(const ValueMapIntKey& v) : Value() {
  _field.intKeyMapVal = new ValueMapIntKey(v);
  _type = Type::INT_KEY_MAP;
}

// Delegating to Value() matters: the assignment reads this object's tag and may free its payload,
// so both must be initialised first.
Value::Value(const Value& other) : Value() { *this = other; }

Value::Value(Value&& other) noexcept : Value() { *this = std::move(other); }

Value::~Value() { clear(); }

// Assignment -----------------------------------------------------------------------------

Value& Value::operator=(const Value& other) {
  if (this == &other) return *this;
  if (holdsContainer()) {
    // The source may live inside this Value's own container; copy it out before the
    // container is replaced.
    Value copy(other);
    // The std::move is essential. A plain assignment from copy would pick this same overload, find
    // the container still held and recurse without end.
    return *this = std::move(copy);
  }
  // Only a scalar or a text can be held here, so reset cannot destroy the source. When both sides
  // are texts it does nothing and the existing string object is reused.
  reset(other._type);
  switch (other._type) {
    case Type::NONE:
      break;
    case Type::BYTE:
      _field.byteVal = other._field.byteVal;
      break;
    case Type::BOOLEAN:
      _field.boolVal = other._field.boolVal;
      break;
    case Type::INTEGER:
      _field.intVal = other._field.intVal;
      break;
    case Type::UNSIGNED:
      _field.unsignedVal = other._field.unsignedVal;
      break;
    case Type::FLOAT:
      _field.floatVal = other._field.floatVal;
      break;
    case Type::DOUBLE:
      _field.doubleVal = other._field.doubleVal;
      break;
    case Type::STRING:
      *_field.strVal = *other._field.strVal;
      break;
    // Reset has just made an empty vector, because a Value already holding one took the container
    // path above.
    case Type::VECTOR:
      *_field.vectorVal = *other._field.vectorVal;
      break;
    case Type::MAP:
      *_field.mapVal = *other._field.mapVal;
      break;
    case Type::INT_KEY_MAP:
      *_field.intKeyMapVal = *other._field.intKeyMapVal;
      break;
  }
  return *this;
}

// Being noexcept lets a growing ValueVector move its elements instead of deep-copying them.
Value& Value::operator=(Value&& other) noexcept {
  if (this == &other) return *this;
  // Take the source's payload before freeing ours: the source may be an element of it.
  const auto field = other._field;
  const Type type = other._type;
  std::memset(&other._field, 0, sizeof(other._field));
  // The source must be NONE before clear runs: if it is an element of our container, its
  // destructor runs inside clear and would free the payload just taken.
  other._type = Type::NONE;
  clear();
  _field = field;
  _type = type;
  return *this;
}

// An unsigned char promotes to int, so assigning one stores INTEGER rather than BYTE; assign a
// Value built from it to keep the type.
Value& Value::operator=(int v) {
  if (_type != Type::INTEGER) {
    // The old payload may own heap memory, so it is released before the tag that identifies it is
    // overwritten.
    clear();
    _type = Type::INTEGER;
  }
  _field.intVal = v;
  return *this;
}

Value& Value::operator=(float v) {
  if (_type != Type::FLOAT) {
    clear();
    _type = Type::FLOAT;
  }
  _field.floatVal = v;
  return *this;
}

Value& Value::operator=(double v) {
  if (_type != Type::DOUBLE) {
    clear();
    _type = Type::DOUBLE;
  }
  _field.doubleVal = v;
  return *this;
}

Value& Value::operator=(bool v) {
  if (_type != Type::BOOLEAN) {
    clear();
    _type = Type::BOOLEAN;
  }
  _field.boolVal = v;
  return *this;
}

Value& Value::operator=(const char* v) {
  // Copy first: the text may belong to this Value.
  std::string text(v ? v : "");
  // Drops any other payload and leaves a string to move into. The copy above is made first, so if
  // it throws, this Value is unchanged.
  reset(Type::STRING);
  *_field.strVal = std::move(text);
  return *this;
}

Value& Value::operator=(const std::string& v) {
  // The reference may be a key of the map held here, which reset would destroy.
  std::string text(v);
  reset(Type::STRING);
  *_field.strVal = std::move(text);
  return *this;
}

// Conversions ----------------------------------------------------------------------------
//
// held type   asByte / asInt / asUnsignedInt           asFloat, asDouble  asBool         asString
// BYTE        the byte                                 the byte           not 0          one character
// INTEGER     low 8 bits / value / same bits           the value          not 0          decimal
// UNSIGNED    low 8 bits / same bits / value           the value          not 0          decimal
// FLOAT       truncated toward zero, saturated         the value          not 0.0        7 decimals
// DOUBLE      as FLOAT                                 the value          not 0.0        16 decimals
// BOOLEAN     0 or 1                                   0.0 or 1.0         the value      true/false
// STRING      atoi / atoi / strtoul                    utils::atof        not "0"/"false" the text
// others      0                                        0                  false          empty
// asFloat of a value past float's range is the largest float of its sign.

unsigned char Value::asByte() const {
  switch (_type) {
    case Type::BYTE: return _field.byteVal;
    case Type::INTEGER: return static_cast<unsigned char>(_field.intVal);
    case Type::UNSIGNED: return static_cast<unsigned char>(_field.unsignedVal);
    // The value goes through int and then keeps its low 8 bits: 300.7 becomes 300 and then 44,
    // while 3e9 saturates to 2147483647 and gives 255.
    case Type::FLOAT: return static_cast<unsigned char>(saturate<int>(_field.floatVal));
    case Type::DOUBLE: return static_cast<unsigned char>(saturate<int>(_field.doubleVal));
    case Type::BOOLEAN: return _field.boolVal ? 1 : 0;
    case Type::STRING: return static_cast<unsigned char>(std::atoi(_field.strVal->c_str()));
    default: return 0;
  }
}

int Value::asInt() const {
  switch (_type) {
    case Type::BYTE: return _field.byteVal;
    case Type::INTEGER: return _field.intVal;
    case Type::UNSIGNED: return static_cast<int>(_field.unsignedVal);
    case Type::FLOAT: return saturate<int>(_field.floatVal);
    case Type::DOUBLE: return saturate<int>(_field.doubleVal);
    case Type::BOOLEAN: return _field.boolVal ? 1 : 0;
    // Parsing stops at the first character that does not fit: "12px" gives 12, and "px" gives 0.
    case Type::STRING: return std::atoi(_field.strVal->c_str());
    default: return 0;
  }
}

unsigned int Value::asUnsignedInt() const {
  switch (_type) {
    case Type::BYTE: return _field.byteVal;
    case Type::INTEGER: return static_cast<unsigned int>(_field.intVal);
    case Type::UNSIGNED: return _field.unsignedVal;
    // Negative numbers saturate to 0 here, whereas an INTEGER of -1 keeps its bits and gives
    // 4294967295.
    case Type::FLOAT: return saturate<unsigned int>(_field.floatVal);
    case Type::DOUBLE: return saturate<unsigned int>(_field.doubleVal);
    case Type::BOOLEAN: return _field.boolVal ? 1u : 0u;
    case Type::STRING:
      // A minus sign is accepted and applied in unsigned arithmetic, so "-1" gives 4294967295.
      return static_cast<unsigned int>(std::strtoul(_field.strVal->c_str(), nullptr, 10));
    default: return 0;
  }
}

// A double past float's range (a file's "1e300") narrows to the largest float of
// its sign instead of overflowing the conversion; NaN stays NaN.
float Value::asFloat() const {
  switch (_type) {
    // Returned untouched, so a held float infinity survives, while an infinite DOUBLE is clamped
    // below.
    case Type::FLOAT: return _field.floatVal;
    default: {
      const double value = asDouble();
      if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
      if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
      return static_cast<float>(value);
    }
  }
}

double Value::asDouble() const {
  switch (_type) {
    case Type::BYTE: return _field.byteVal;
    case Type::INTEGER: return _field.intVal;
    case Type::UNSIGNED: return _field.unsignedVal;
    // Widening is exact and shows the float's rounding: 0.1f reads as about 0.100000001.
    case Type::FLOAT: return _field.floatVal;
    case Type::DOUBLE: return _field.doubleVal;
    case Type::BOOLEAN: return _field.boolVal ? 1.0 : 0.0;
    case Type::STRING: return utils::atof(_field.strVal->c_str());
    default: return 0.0;
  }
}

bool Value::asBool() const {
  switch (_type) {
    case Type::BYTE: return _field.byteVal != 0;
    case Type::INTEGER: return _field.intVal != 0;
    case Type::UNSIGNED: return _field.unsignedVal != 0;
    // NaN compares unequal to zero and so counts as true; negative zero counts as false.
    case Type::FLOAT: return _field.floatVal != 0.0f;
    case Type::DOUBLE: return _field.doubleVal != 0.0;
    case Type::BOOLEAN: return _field.boolVal;
    // Only these two exact spellings are false: "0.0" and "False" both read as true.
    case Type::STRING: return *_field.strVal != "0" && *_field.strVal != "false";
    default: return false;
  }
}

std::string Value::asString() const {
  switch (_type) {
    // The byte is used as a character code, so 65 gives "A", not "65".
    case Type::BYTE: return std::string(1, static_cast<char>(_field.byteVal));
    case Type::INTEGER: return std::to_string(_field.intVal);
    case Type::UNSIGNED: return std::to_string(_field.unsignedVal);
    // The digits count places after the point, so a small float such as 1e-9 prints as
    // "0.0000000".
    case Type::FLOAT: return fixedPoint(_field.floatVal, 7);
    case Type::DOUBLE: return fixedPoint(_field.doubleVal, 16);
    case Type::BOOLEAN: return _field.boolVal ? "true" : "false";
    case Type::STRING: return *_field.strVal;
    default: return std::string();
  }
}

// Containers -----------------------------------------------------------------------------

ValueVector& Value::asValueVector() {
  // The reference points into the heap payload and dies when this Value is cleared, switched to
  // another type or assigned another value.
  if (_type == Type::VECTOR) return *_field.vectorVal;
  log("Value::asValueVector: the value holds type %d", static_cast<int>(_type));
  // Anything written here is lost to this Value; to build a list in a NONE value, call
  // reset(Type::VECTOR) first.
  return scratch<ValueVector>();
}

const ValueVector& Value::asValueVector() const {
  if (_type == Type::VECTOR) return *_field.vectorVal;
  log("Value::asValueVector: the value holds type %d", static_cast<int>(_type));
  return ValueVectorNull;
}

ValueMap& Value::asValueMap() {
  if (_type == Type::MAP) return *_field.mapVal;
  log("Value::asValueMap: the value holds type %d", static_cast<int>(_type));
  return scratch<ValueMap>();
}

const ValueMap& Value::asValueMap() const {
  if (_type == Type::MAP) return *_field.mapVal;
  log("Value::asValueMap: the value holds type %d", static_cast<int>(_type));
  return ValueMapNull;
}

ValueMapIntKey& Value::asIntKeyMap() {
  if (_type == Type::INT_KEY_MAP) return *_field.intKeyMapVal;
  log("Value::asIntKeyMap: the value holds type %d", static_cast<int>(_type));
  return scratch<ValueMapIntKey>();
}

const ValueMapIntKey& Value::asIntKeyMap() const {
  if (_type == Type::INT_KEY_MAP) return *_field.intKeyMapVal;
  log("Value::asIntKeyMap: the value holds type %d", static_cast<int>(_type));
  return ValueMapIntKeyNull;
}

std::string Value::getDescription() const {
  std::string out = "\n";
  // Depth 0 suppresses the extra line break before an outer bracket; an INTEGER of 5 yields
  // "\n5\n".
  visit(*this, out, 0);
  return out;
}

// Type changes ---------------------------------------------------------------------------

void Value::clear() {
  // Deleting a container runs the destructor of each element, which calls clear in turn, so the
  // whole tree is freed.
  switch (_type) {
    case Type::STRING: delete _field.strVal; break;
    case Type::VECTOR: delete _field.vectorVal; break;
    case Type::MAP: delete _field.mapVal; break;
    case Type::INT_KEY_MAP: delete _field.intKeyMapVal; break;
    default: break;
  }
  // Zeroing the payload and tag makes a repeated clear harmless, such as the destructor running
  // after an explicit call.
  std::memset(&_field, 0, sizeof(_field));
  _type = Type::NONE;
}

void Value::reset(Type type) {
  // Existing contents stay: reset(Type::VECTOR) on a filled list keeps its elements, so call clear
  // first for an empty one.
  if (_type == type) return;
  clear();
  switch (type) {
    case Type::STRING:
      _field.strVal = new std::string();
      break;
    case Type::VECTOR:
      _field.vectorVal = new ValueVector();
      break;
    case Type::MAP:
      _field.mapVal = new ValueMap();
      _field.mapVal->max_load_factor(1.0f);
      break;
    case Type::INT_KEY_MAP:
      _field.intKeyMapVal = new ValueMapIntKey();
      break;
    default:
      // Scalars need no allocation; clear has zeroed the payload, so they start as 0 or false.
      break;
  }
  // Set last, so a failed allocation leaves a valid NONE value.
  _type = type;
}

// Names the types that can have other Values inside them, which copy assignment must treat with
// care. A new container type has to be added here as well as in visit, clear, reset and copy
// assignment.
bool Value::holdsContainer() const {
  return _type == Type::VECTOR || _type == Type::MAP || _type == Type::INT_KEY_MAP;
}

}  // namespace gx
