/*
 * Pins down how a variant value converts, copies, moves, resets and prints itself. The conversion
 * table runs every accessor over every type; later tests take up NaN, narrowing to float,
 * assignment from inside the value's own container, and access as the wrong type. getDescription
 * serves several tests as a deep comparison, since it prints nested content as well as the outer
 * type. Three small helpers wrap a list or a single map entry into a Value.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Value.h"

using namespace gx;

namespace {

Value makeVector(std::initializer_list<Value> items) { return Value(ValueVector(items)); }

Value makeMap(const std::string& key, const Value& item) {
  ValueMap map;
  map[key] = item;
  return Value(map);
}

Value makeIntKeyMap(int key, const Value& item) {
  ValueMapIntKey map;
  map[key] = item;
  return Value(map);
}

// Expected result of each scalar accessor for one value. Containers and NONE give zero, false and
// empty text.
struct ConversionCase {
  const char* name;
  Value value;
  unsigned char asByte;
  int asInt;
  unsigned int asUnsignedInt;
  double asDouble;  // asFloat is expected to be this narrowed to float
  bool asBool;
  std::string asString;
};

TEST(Value, ConversionTable) {
  // 1e10 is 9765625 * 1024 and so fits a float exactly, which is why its text shows no rounding
  // digits.
  const float kHuge = 1e10f;
  // Integers wrap: 300 as a byte is 300 - 256 = 44, and -1 becomes 4294967295 unsigned. Floating
  // values are cut towards zero and clamped: -2.5 gives -2 as int, 254 as byte, but 0 as unsigned.
  // A BYTE prints as the character itself, so 65 is "A". For strings just "0" and "false" are
  // false here; even empty text and "FALSE" are true. Decimals past the seventh are dropped when a
  // string is read as a number, so 2.123456789 yields 2.1234567.
  const std::vector<ConversionCase> cases = {
      {"NONE", Value(), 0, 0, 0, 0.0, false, ""},
      {"BYTE 65", Value(static_cast<unsigned char>(65)), 65, 65, 65, 65.0, true, "A"},
      {"BYTE 0", Value(static_cast<unsigned char>(0)), 0, 0, 0, 0.0, false, std::string(1, '\0')},
      {"INTEGER -1", Value(-1), 255, -1, 4294967295u, -1.0, true, "-1"},
      {"INTEGER 300", Value(300), 44, 300, 300, 300.0, true, "300"},
      {"UNSIGNED max", Value(4294967295u), 255, -1, 4294967295u, 4294967295.0, true,
       "4294967295"},
      {"FLOAT 1.5", Value(1.5f), 1, 1, 1, 1.5, true, "1.5000000"},
      {"FLOAT -2.5", Value(-2.5f), 254, -2, 0, -2.5, true, "-2.5000000"},
      {"FLOAT 0", Value(0.0f), 0, 0, 0, 0.0, false, "0.0000000"},
      {"FLOAT huge", Value(kHuge), 255, std::numeric_limits<int>::max(), 4294967295u, kHuge, true,
       "10000000000.0000000"},
      {"FLOAT -huge", Value(-kHuge), 0, std::numeric_limits<int>::min(), 0, -kHuge, true,
       "-10000000000.0000000"},
      {"DOUBLE 1.5", Value(1.5), 1, 1, 1, 1.5, true, "1.5000000000000000"},
      {"DOUBLE -0.75", Value(-0.75), 0, 0, 0, -0.75, true, "-0.7500000000000000"},
      {"BOOLEAN true", Value(true), 1, 1, 1, 1.0, true, "true"},
      {"BOOLEAN false", Value(false), 0, 0, 0, 0.0, false, "false"},
      {"STRING 3.9", Value("3.9"), 3, 3, 3, 3.9, true, "3.9"},
      {"STRING -1", Value("-1"), 255, -1, 4294967295u, -1.0, true, "-1"},
      {"STRING 0", Value("0"), 0, 0, 0, 0.0, false, "0"},
      {"STRING false", Value("false"), 0, 0, 0, 0.0, false, "false"},
      {"STRING FALSE", Value("FALSE"), 0, 0, 0, 0.0, true, "FALSE"},
      {"STRING no", Value("no"), 0, 0, 0, 0.0, true, "no"},
      {"STRING 0.0", Value("0.0"), 0, 0, 0, 0.0, true, "0.0"},
      {"STRING empty", Value(""), 0, 0, 0, 0.0, true, ""},
      {"STRING null", Value(static_cast<const char*>(nullptr)), 0, 0, 0, 0.0, true, ""},
      {"STRING 2.123456789", Value(std::string("2.123456789")), 2, 2, 2, 2.1234567, true,
       "2.123456789"},
      {"VECTOR", makeVector({Value(1)}), 0, 0, 0, 0.0, false, ""},
      {"MAP", makeMap("a", Value(1)), 0, 0, 0, 0.0, false, ""},
      {"INT_KEY_MAP", makeIntKeyMap(1, Value(1)), 0, 0, 0, 0.0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Value::Type before = c.value.getType();
    EXPECT_EQ(c.value.asByte(), c.asByte);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_EQ(c.value.asUnsignedInt(), c.asUnsignedInt);
    // Exact comparison is possible because both sides are narrowed to float.
    EXPECT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
    EXPECT_EQ(c.value.asDouble(), c.asDouble);
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asString(), c.asString);
    EXPECT_EQ(c.value.getType(), before);  // conversions never change the Value
  }
}

// Casting NaN to an integer is undefined in C++, so the accessors have to catch it first. The
// floating accessor passes it on unchanged.
TEST(Value, NanConvertsToZeroIntegers) {
  for (const Value& v : {Value(std::nanf("")), Value(std::nan(""))}) {
    EXPECT_EQ(v.asByte(), 0);
    EXPECT_EQ(v.asInt(), 0);
    EXPECT_EQ(v.asUnsignedInt(), 0u);
    EXPECT_TRUE(std::isnan(v.asDouble()));
  }
}

// A cast from a double beyond the float range is undefined, so the value is clamped first, with
// its sign kept. 1e39 exceeds the largest float, about 3.4e38, also when it comes from a string.
// Tiny values such as 1e-300 simply become 0.
TEST(Value, DoublesPastTheRangeOfFloatNarrowToTheLargestFloat) {
  const float kMax = std::numeric_limits<float>::max();
  const std::vector<std::pair<Value, float>> cases = {
      {Value(1e300), kMax},          {Value(-1e300), -kMax},  {Value("1e39"), kMax},
      {Value("-1e300"), -kMax},      {Value(static_cast<double>(kMax)), kMax},
      {Value(1e-300), 0.0f},         {Value(0.25), 0.25f},
  };
  for (const auto& [value, narrowed] : cases) EXPECT_EQ(value.asFloat(), narrowed) << value.asString();
  EXPECT_TRUE(std::isnan(Value(std::nan("")).asFloat()));
}

// Code that stores or passes a type as a number depends on these, so a new type inserted in the
// middle would shift the later ones and fail here.
TEST(Value, TypeNumbersAreStable) {
  const std::vector<std::pair<Value::Type, int>> numbers = {
      {Value::Type::NONE, 0},    {Value::Type::BYTE, 1},   {Value::Type::INTEGER, 2},
      {Value::Type::UNSIGNED, 3}, {Value::Type::FLOAT, 4},  {Value::Type::DOUBLE, 5},
      {Value::Type::BOOLEAN, 6}, {Value::Type::STRING, 7}, {Value::Type::VECTOR, 8},
      {Value::Type::MAP, 9},     {Value::Type::INT_KEY_MAP, 10}};
  for (const auto& n : numbers) EXPECT_EQ(static_cast<int>(n.first), n.second);
}

TEST(Value, SelfAssignmentLeavesItUnchanged) {
  const std::vector<Value> samples = {Value(7), Value("text"), makeVector({Value(1), Value("x")}),
                                      makeMap("k", makeVector({Value(true)}))};
  for (const Value& sample : samples) {
    Value v(sample);
    Value& alias = v;
    // Source and target are one object here. An assignment that frees the old payload first would
    // then copy from freed memory.
    v = alias;
    EXPECT_EQ(v.getDescription(), sample.getDescription());
    // Self-move must keep the content too, although a move from another Value leaves its source as
    // NONE.
    v = std::move(alias);
    EXPECT_EQ(v.getDescription(), sample.getDescription());
  }
}

TEST(Value, AssignmentFromItsOwnElement) {
  // The source lives inside the container being replaced.
  Value v = makeVector({makeVector({Value(1), Value(2)}), Value(3)});
  // The right side is a reference into the vector that v owns. The element has to be taken out
  // before that vector is destroyed.
  v = v.asValueVector()[0];
  EXPECT_EQ(v.getDescription(), "\n[\n\t0: 1\n\t1: 2\n]\n");

  v = makeMap("inner", makeMap("x", Value("deep")));
  // The same hazard with a move: the inner map is taken over while the map holding it is being
  // dropped.
  v = std::move(v.asValueMap()["inner"]);
  EXPECT_EQ(v.getDescription(), "\n{\n\tx: deep\n}\n");

  // The remaining cases repeat this with a string and with an integer, so that an element with its
  // own heap payload and one without are both covered.
  v = makeVector({Value("only")});
  v = v.asValueVector()[0];
  EXPECT_EQ(v.asString(), "only");

  v = makeVector({Value(5)});
  v = std::move(v.asValueVector()[0]);
  EXPECT_EQ(v.asInt(), 5);
}

TEST(Value, CopiesAreDeepAndMovesEmptyTheSource) {
  Value original = makeMap("list", makeVector({Value("a")}));
  Value copy(original);
  // Changes a list two levels down in the copy; if the levels were shared, the original would grow
  // to two elements as well.
  copy.asValueMap()["list"].asValueVector().push_back(Value("b"));
  EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
  EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 2u);

  Value moved(std::move(copy));
  // Reading the source after the move is intended: it must be NONE, not a container left without
  // content.
  EXPECT_EQ(copy.getType(), Value::Type::NONE);
  EXPECT_EQ(moved.asValueMap().at("list").asValueVector().size(), 2u);

  Value target("will be freed");
  target = std::move(moved);
  EXPECT_EQ(moved.getType(), Value::Type::NONE);
  EXPECT_EQ(target.getType(), Value::Type::MAP);

  ValueMap map;
  map["k"] = Value(1);
  // Here a plain ValueMap is moved into a new Value, and its entries go along, leaving the
  // caller's map empty.
  Value fromMoved(std::move(map));
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(fromMoved.asValueMap().size(), 1u);

  // Scalar assignment over a heap payload frees it (LeakSanitizer checks at exit).
  target = 3;
  EXPECT_EQ(target.getType(), Value::Type::INTEGER);
  target = "now text";
  target = 2.5f;
  EXPECT_EQ(target.asString(), "2.5000000");
}

TEST(Value, ResetKeepsOnlyTheSameType) {
  Value v("keep");
  // Resetting to the type already held keeps the content, so this is not a way to empty a string;
  // clear or a change of type does that.
  v.reset(Value::Type::STRING);
  EXPECT_EQ(v.asString(), "keep");
  v = 42;
  // A change of type starts from the new type's default. The 42 is not converted to "42".
  v.reset(Value::Type::STRING);
  EXPECT_EQ(v.getType(), Value::Type::STRING);
  EXPECT_EQ(v.asString(), "");
  v.reset(Value::Type::FLOAT);
  EXPECT_EQ(v.asFloat(), 0.0f);
  v.reset(Value::Type::INT_KEY_MAP);
  EXPECT_TRUE(v.asIntKeyMap().empty());
  v.clear();
  EXPECT_EQ(v.getType(), Value::Type::NONE);
}

TEST(Value, ContainerAccessOnTheWrongTypeIsHarmless) {
  Value v(5);
  v.asValueVector().push_back(Value(1));  // goes to a scratch container
  v.asValueMap()["x"] = Value(2);
  v.asIntKeyMap()[3] = Value(3);
  EXPECT_EQ(v.getType(), Value::Type::INTEGER);
  // The Value pushed above went to a scratch container and is not seen again: the next access gets
  // an empty one.
  EXPECT_TRUE(v.asValueVector().empty());
  const Value& constant = v;
  // Const access hands out the shared null object itself, recognised by its address. The checks
  // after it make sure the earlier writes did not end up in the shared null containers.
  EXPECT_EQ(&constant.asValueMap(), &ValueMapNull);
  EXPECT_TRUE(ValueVectorNull.empty());
  EXPECT_TRUE(ValueMapNull.empty());
  EXPECT_TRUE(ValueMapIntKeyNull.empty());
  EXPECT_EQ(Value::Null.getType(), Value::Type::NONE);
}

// The text starts and ends with a newline. A scalar follows its key or index on the same line,
// while a nested container opens on the next line, one tab deeper. The maps have at most one
// entry, so the expected bytes do not depend on the order of iteration.
TEST(Value, DescriptionBytes) {
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(), "\n\n"},
      {Value(ValueVector()), "\n[\n]\n"},
      {Value(ValueMap()), "\n{\n}\n"},
      {Value(1.5), "\n1.5000000000000000\n"},
      {makeMap("a", Value(1)), "\n{\n\ta: 1\n}\n"},
      {makeVector({Value(1), Value("x"), Value(false)}), "\n[\n\t0: 1\n\t1: x\n\t2: false\n]\n"},
      {makeMap("list", makeVector({Value(true)})), "\n{\n\tlist: \n\t[\n\t\t0: true\n\t]\n}\n"},
      {makeIntKeyMap(-7, makeMap("k", Value(1.5f))),
       "\n{\n\t-7: \n\t{\n\t\tk: 1.5000000\n\t}\n}\n"},
      {makeVector({makeVector({}), makeVector({makeIntKeyMap(2, Value())})}),
       "\n[\n\t0: \n\t[\n\t]\n\t1: \n\t[\n\t\t0: \n\t\t{\n\t\t\t2: \n\t\t}\n\t]\n]\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.first.getDescription(), c.second);
}

}  // namespace
