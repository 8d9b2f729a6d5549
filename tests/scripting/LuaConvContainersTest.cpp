// Container readers and pushers of the conversion layer.
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "base/LegacyArray.h"
#include "base/LegacyDictionary.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "scripting/GridCellInfo.h"
#include "scripting/LuaConv.h"

namespace gx::test {

// pushValue() leaves exactly one value at index 1 for the readers, and expectTop() consumes what a
// pusher left. The repeated lua_gettop checks make sure a reader puts nothing extra on the stack
// and removes nothing.
class LuaConvContainersTest : public LuaFixture {
 protected:
  // The stack is emptied first, so calls can follow one another in a test. A failed ASSERT here
  // returns only from this helper; the calling test goes on.
  void pushValue(const std::string& expression) {
    lua_settop(L(), 0);
    ASSERT_EQ(luaL_dostring(L(), ("return " + expression).c_str()), 0) << expression;
    ASSERT_EQ(lua_gettop(L()), 1);
  }
  // Runs `check` (a Lua expression over the global t) after setting t to the value on
  // the top, which is popped.
  void expectTop(const std::string& check) {
    // lua_setglobal pops the value, so after expectTop() the stack is back to where it was before
    // the push.
    lua_setglobal(L(), "t");
    run("assert(" + check + ")");
  }
};

TEST_F(LuaConvContainersTest, ArrayReadsEveryKindInOrder) {
  // Six elements go in and five come out: the function has no container form and is dropped.
  pushValue("{1, 'a string', true, {5}, {k = 2}, function() end}");
  __Array* array = nullptr;
  ASSERT_TRUE(luaconv_read_array(L(), 1, &array));
  EXPECT_EQ(lua_gettop(L()), 1);
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->count(), 5);
  // Lua numbers arrive as __Double, even when whole.
  EXPECT_DOUBLE_EQ(dynamic_cast<__Double*>(array->getObjectAtIndex(0))->getValue(), 1);
  EXPECT_EQ(dynamic_cast<__String*>(array->getObjectAtIndex(1))->getString(), "a string");
  EXPECT_TRUE(dynamic_cast<__Bool*>(array->getObjectAtIndex(2))->getValue());
  // {5} becomes a nested array, while {k = 2} below becomes a dictionary.
  auto* inner = dynamic_cast<__Array*>(array->getObjectAtIndex(3));
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->count(), 1);
  EXPECT_DOUBLE_EQ(dynamic_cast<__Double*>(inner->getObjectAtIndex(0))->getValue(), 5);
  auto* dict = dynamic_cast<__Dictionary*>(array->getObjectAtIndex(4));
  ASSERT_NE(dict, nullptr);
  EXPECT_DOUBLE_EQ(dynamic_cast<__Double*>(dict->objectForKey("k"))->getValue(), 2);

  // An empty table leaves the output as the caller set it; a non-table fails.
  __Array* sentinel = reinterpret_cast<__Array*>(0x1);
  pushValue("{}");
  EXPECT_TRUE(luaconv_read_array(L(), 1, &sentinel));
  // The address 0x1 is only compared, never dereferenced; it shows that the reader did not write
  // to its output.
  EXPECT_EQ(sentinel, reinterpret_cast<__Array*>(0x1));
  pushValue("5");
  EXPECT_FALSE(luaconv_read_array(L(), 1, &sentinel));
  EXPECT_EQ(lua_gettop(L()), 1);
}

TEST_F(LuaConvContainersTest, ArrayTakesEngineObjectsOnlyAndStopsAtSelfReference) {
  // The test keeps the reference it gets from new until the last line, so the object outlives both
  // the Lua value and the arrays.
  auto* thing = new Thing();
  stack()->pushObject(thing, "gx.Thing");
  lua_setglobal(L(), "thing");
  // io.stdout is a userdata of another library: it must not pass for an engine object.
  pushValue("(function() local t = {thing, io.stdout} t[3] = t return t end)()");
  __Array* array = nullptr;
  ASSERT_TRUE(luaconv_read_array(L(), 1, &array));
  ASSERT_NE(array, nullptr);
  // Of {thing, io.stdout, t} the file handle is dropped, so the table's reference to itself moves
  // up from Lua index 3 to array index 1, where the loop below looks for it.
  EXPECT_EQ(array->getObjectAtIndex(0), thing);
  EXPECT_EQ(lua_gettop(L()), 1);
  // The self-nesting ends at the nesting limit instead of exhausting the C stack.
  int depth = 0;
  // Follows the nested arrays through index 1 until the innermost one has nothing there and yields
  // null.
  for (Ref* at = array->getObjectAtIndex(1); at; at = static_cast<__Array*>(at)->getObjectAtIndex(1)) ++depth;
  EXPECT_EQ(array->count(), 2);
  EXPECT_LE(depth, luaconv_max_nesting);
  lua_settop(L(), 0);
  // The pool is emptied while the test still holds its own reference, so whatever it releases
  // cannot destroy the object too early.
  PoolManager::getInstance()->getCurrentPool()->clear();
  run("thing = nil");
  thing->release();
}

TEST_F(LuaConvContainersTest, DictionaryKeysAndNullResult) {
  // Starting from a non-null marker shows that the reader really writes null here, unlike the
  // array reader, which leaves its output alone for an empty table.
  __Dictionary* dict = reinterpret_cast<__Dictionary*>(0x1);
  pushValue("{1, 2}");
  EXPECT_TRUE(luaconv_read_dictionary(L(), 1, &dict));
  EXPECT_EQ(dict, nullptr) << "no string key: no dictionary";
  // Once a string key is present, number keys are kept as text: 1, 2 and 1.5 become "1", "2" and
  // "1.5". The boolean key is dropped, so four of the five entries remain.
  pushValue("{10, 20, name = 'n', [true] = 1, [1.5] = 'h'}");
  ASSERT_TRUE(luaconv_read_dictionary(L(), 1, &dict));
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(dict->count(), 4u);
  EXPECT_EQ(dynamic_cast<__String*>(dict->objectForKey("name"))->getString(), "n");
  EXPECT_DOUBLE_EQ(dynamic_cast<__Double*>(dict->objectForKey("1"))->getValue(), 10);
  EXPECT_DOUBLE_EQ(dynamic_cast<__Double*>(dict->objectForKey("2"))->getValue(), 20);
  EXPECT_EQ(dynamic_cast<__String*>(dict->objectForKey("1.5"))->getString(), "h");
  EXPECT_EQ(lua_gettop(L()), 1);
  pushValue("'x'");
  EXPECT_FALSE(luaconv_read_dictionary(L(), 1, &dict));
}

TEST_F(LuaConvContainersTest, PointsFailWithoutLeavingAnythingAllocated) {
  Vec2* points = nullptr;
  // No table can give a count of -1, so finding it afterwards means the reader did not store one.
  int count = -1;
  // The first point is good and the second is not, so the read fails part way through, after it
  // has had a point to store.
  pushValue("{{x = 1, y = 2}, 5}");
  EXPECT_FALSE(luaconv_read_points(L(), 1, &points, &count));  // ASan reports a leak here if any
  EXPECT_EQ(points, nullptr);
  EXPECT_EQ(count, -1);
  pushValue("{}");
  // An empty table counts as success but writes neither output, so a caller must set both
  // beforehand.
  EXPECT_TRUE(luaconv_read_points(L(), 1, &points, &count));
  EXPECT_EQ(points, nullptr);
  EXPECT_EQ(count, -1);
  // A missing field reads as 0 and a numeric string is converted, so {y = '4'} becomes (0, 4).
  pushValue("{{x = 1, y = 2}, {y = '4'}}");
  ASSERT_TRUE(luaconv_read_points(L(), 1, &points, &count));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(points[0], Vec2(1, 2));
  EXPECT_EQ(points[1], Vec2(0, 4));
  // The caller owns the array after a successful read and frees it with delete[].
  delete[] points;
  EXPECT_EQ(lua_gettop(L()), 1);
}

TEST_F(LuaConvContainersTest, ValueTreesFollowTheElementRule) {
  struct Case {
    const char* value;
    const char* description;  // Value::getDescription of what was read
  };
  ValueVector vector;
  // The function at the end is skipped, which leaves four values.
  pushValue("{1, 'two', {3}, {k = false}, print}");
  ASSERT_TRUE(luaconv_read_valuevector(L(), 1, &vector));
  ASSERT_EQ(vector.size(), 4u);
  EXPECT_EQ(vector[0].getType(), Value::Type::DOUBLE);
  EXPECT_EQ(vector[1].asString(), "two");
  EXPECT_EQ(vector[2].asValueVector().at(0).asDouble(), 3);
  EXPECT_FALSE(vector[3].asValueMap().at("k").asBool());

  // Emptied so that the size check below counts this read alone.
  vector.clear();
  pushValue("{1, nil, 3}");
  ASSERT_TRUE(luaconv_read_valuevector(L(), 1, &vector));
  // Lua does not fix the length of a table with a hole: both 1 and 3 are valid for {1, nil, 3}. So
  // only the first element is certain.
  EXPECT_GE(vector.size(), 1u);
  for (const Value& v : vector) EXPECT_NE(v.getType(), Value::Type::NONE) << "nil is skipped";

  ValueMap map;
  // Four entries go in and three come out, because the function under f is skipped.
  pushValue("{a = {1, 2}, b = {x = 1}, [7] = 'seven', f = print}");
  ASSERT_TRUE(luaconv_read_valuemap(L(), 1, &map));
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at("a").getType(), Value::Type::VECTOR);
  EXPECT_EQ(map.at("b").getType(), Value::Type::MAP);
  EXPECT_EQ(map.at("7").asString(), "seven") << "number keys in their decimal text";

  ValueMapIntKey intMap;
  // String keys are read by their leading digits, so '12abc' becomes 12 and 'x', having none,
  // becomes 0. The fractional key -5.7 is cut toward zero to -5. Two keys that give the same
  // integer would share one entry.
  pushValue("{[3] = true, ['12abc'] = 'a', ['x'] = 'b', [-5.7] = 'c'}");
  ASSERT_TRUE(luaconv_read_valuemapintkey(L(), 1, &intMap));
  EXPECT_TRUE(intMap.at(3).asBool());
  EXPECT_EQ(intMap.at(12).asString(), "a");
  EXPECT_EQ(intMap.at(0).asString(), "b");
  EXPECT_EQ(intMap.at(-5).asString(), "c");
  EXPECT_EQ(lua_gettop(L()), 1);

  std::vector<std::string> strings;
  // Strings and numbers are taken, with 2 becoming "2"; the boolean is left out without failing
  // the read.
  pushValue("{'a', 2, true, 'c'}");
  ASSERT_TRUE(luaconv_read_std_vector_string(L(), 1, &strings));
  EXPECT_EQ(strings, (std::vector<std::string>{"a", "2", "c"}));
  EXPECT_FALSE(luaconv_read_std_vector_string(L(), 2, &strings)) << "past the top";
  EXPECT_EQ(lua_gettop(L()), 1);
}

TEST_F(LuaConvContainersTest, ValueArgsReadTheArgumentsAfterSelf) {
  lua_settop(L(), 0);
  ValueVector args;
  // Index 1 stands for self and is not read as an argument.
  lua_pushnil(L());  // self
  // With no arguments after self the reader reports false.
  EXPECT_FALSE(luaconv_read_value_args(L(), 0, &args));
  lua_pushnumber(L(), 4);
  lua_pushstring(L(), "s");
  luaL_dostring(L(), "return {1, 2}");
  // The count leaves out self, so 3 means stack indices 2 to 4; the table at index 4 was left
  // there by luaL_dostring.
  ASSERT_TRUE(luaconv_read_value_args(L(), 3, &args));
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[0].asDouble(), 4);
  EXPECT_EQ(args[1].asString(), "s");
  EXPECT_EQ(args[2].asValueVector().size(), 2u);
  EXPECT_EQ(lua_gettop(L()), 4);
}

TEST_F(LuaConvContainersTest, ValuePushersSkipUnpushableKindsWithoutHoles) {
  lua_settop(L(), 0);
  // The unsigned char cannot be pushed, and "s" takes index 2 in its place. A gap there would make
  // # unreliable for scripts.
  luaconv_push_valuevector(L(), ValueVector{Value(1), Value(static_cast<unsigned char>(2)), Value("s")});
  expectTop("#t == 2 and t[1] == 1 and t[2] == 's'");
  // Integer keys are pushed as strings, so a script finds t['3'] and not t[3]; the empty Value
  // under 4 adds no entry.
  ValueMapIntKey intKeys{{3, Value(true)}, {-5, Value(2.5)}, {4, Value()}};
  luaconv_push_valuemapintkey(L(), intKeys);
  expectTop("t['3'] == true and t[3] == nil and t['-5'] == 2.5 and t['4'] == nil");
  // The unsigned 7 is skipped in a map as well, while nested vectors and maps are pushed in full.
  ValueMap map{{"v", Value(ValueVector{Value(1.5f)})}, {"u", Value(7u)}, {"m", Value(ValueMap{{"x", Value(1)}})}};
  luaconv_push_valuemap(L(), map);
  expectTop("t.v[1] == 1.5 and t.u == nil and t.m.x == 1");
  // The explicit length keeps all five bytes in the std::string; the pusher stops at the first
  // zero byte, so Lua sees only 'ab'.
  luaconv_push_value(L(), Value(std::string("ab\0cd", 5)));
  expectTop("t == 'ab'");
  luaconv_push_value(L(), Value());
  // expectTop() had emptied the stack, so 0 means that nothing at all was pushed, not even nil.
  // Callers cannot count on one result per call.
  EXPECT_EQ(lua_gettop(L()), 0) << "none pushes nothing";

  luaconv_push_std_vector_string(L(), {"a", "b"});
  expectTop("#t == 2 and t[2] == 'b'");
  luaconv_push_std_vector_float(L(), {0.5f, 2});
  // 0.5 has an exact float form, so it survives the widening to a Lua number and can be compared
  // with ==.
  expectTop("#t == 2 and t[1] == 0.5");
  luaconv_push_std_vector_vec3(L(), {Vec3(1, 2, 3)});
  expectTop("#t == 1 and t[1].z == 3");
}

TEST_F(LuaConvContainersTest, GridCellInfoPushesATableOrNil) {
  lua_settop(L(), 0);
  luaconv_push_grid_cell_info(L(), nullptr);
  // A null cell still yields one value, nil, unlike the empty Value above.
  EXPECT_EQ(lua_gettop(L()), 1);
  EXPECT_TRUE(lua_isnil(L(), 1));
  lua_settop(L(), 0);
  GridCellInfo cell;
  cell.permit = 3;
  cell.bossData = "boss";
  // The string holds three bytes and reaches Lua cut at the zero byte, as 'f'.
  cell.funcData = std::string("f\0g", 3);
  cell.cover = 1;
  luaconv_push_grid_cell_info(L(), &cell);
  expectTop("t.permit == 3 and t.bossData == 'boss' and t.funcData == 'f' and t.cover == 1");
}

}  // namespace gx::test
