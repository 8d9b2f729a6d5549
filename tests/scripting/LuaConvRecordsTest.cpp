// Scalar, record and object readers and pushers of the conversion layer.
#include <cstdint>
#include <functional>
#include <string>

#include "LuaFixture.h"
#include "base/AffineTransform.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Rect.h"
#include "base/Vec2.h"
#include "platform/FontDefinition.h"
#include "renderer/GLProgram.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaConvRenderer.h"
#include "scripting/LuaTypeNames.h"
#include "ui/FontAtlasCache.h"

namespace gx::test {

// The table-driven tests share one scheme: a lambda fills its variable with a marker, calls the
// reader, and writes the result as text. A single string then shows what was converted, what took
// a default and what was left alone when the read failed.
class LuaConvRecordsTest : public LuaFixture {
 protected:
  // Pushes the value of a Lua expression at index 1 of an otherwise empty stack.
  void pushValue(const std::string& expression) {
    lua_settop(L(), 0);
    ASSERT_EQ(luaL_dostring(L(), ("return " + expression).c_str()), 0) << expression;
    ASSERT_EQ(lua_gettop(L()), 1);
  }
};

TEST_F(LuaConvRecordsTest, ScalarReadersConvertClampAndRefuseTheWrongKind) {
  // The lambdas give readers of different types one signature, so a single table can hold all of
  // them.
  struct Case {
    const char* value;
    std::function<bool(lua_State*, std::string*)> read;  // describes what was stored
    bool ok;
    const char* stored;
  };
  auto i32 = [](lua_State* l, std::string* out) {
    // 77 is the marker: a refused value must leave it in place, so "77" in the table means the
    // output was not written.
    int32_t v = 77;
    bool ok = luaconv_read_int32(l, 1, &v);
    *out = std::to_string(v);
    return ok;
  };
  auto u32 = [](lua_State* l, std::string* out) {
    uint32_t v = 77;
    bool ok = luaconv_read_uint32(l, 1, &v);
    *out = std::to_string(v);
    return ok;
  };
  auto u16 = [](lua_State* l, std::string* out) {
    uint16_t v = 77;
    bool ok = luaconv_read_uint16(l, 1, &v);
    *out = std::to_string(v);
    return ok;
  };
  auto boolean = [](lua_State* l, std::string* out) {
    // Starts as true so that nil, which is accepted and read as false, differs visibly from the
    // number 1, which is refused and leaves true.
    bool v = true;
    bool ok = luaconv_read_boolean(l, 1, &v);
    *out = v ? "true" : "false";
    return ok;
  };
  auto text = [](lua_State* l, std::string* out) {
    *out = "untouched";
    // Reads straight into the caller's string, so a refused table must leave the word set above.
    return luaconv_read_std_string(l, 1, out);
  };
  auto i64 = [](lua_State* l, std::string* out) {
    // The expected 9223372036854775807 is the largest 64-bit value, so this row assumes a platform
    // where long has 64 bits.
    long v = 77;
    bool ok = luaconv_read_long(l, 1, &v);
    *out = std::to_string(v);
    return ok;
  };
  // Fractions are cut toward zero and out-of-range numbers mostly clamp: 3000000000 gives
  // 2147483647 as int32, and -5 gives 0 as uint32. Just past the int32 maximum the result wraps
  // instead, so 2147483648 gives -2147483648. The 16-bit reader keeps the low 16 bits: 65537 is
  // 65536 + 1 and gives 1, while -1 gives 65535. Not-a-number reads as 0. A nil is refused as a
  // number but read as false or as an empty string.
  const Case cases[] = {
      {"-1.5", i32, true, "-1"},
      {"2147483648", i32, true, "-2147483648"},
      {"2147483648.5", i32, true, "-2147483648"},
      {"3000000000", i32, true, "2147483647"},
      {"-3000000000", i32, true, "-2147483648"},
      {"'42'", i32, true, "42"},
      {"'4x'", i32, false, "77"},
      {"0/0", i32, true, "0"},
      {"nil", i32, false, "77"},
      {"-5", u32, true, "0"},
      {"1e12", u32, true, "4294967295"},
      {"65537", u16, true, "1"},
      {"-1", u16, true, "65535"},
      {"1e30", i64, true, "9223372036854775807"},
      {"nil", boolean, true, "false"},
      {"1", boolean, false, "true"},
      {"false", boolean, true, "false"},
      {"12", text, true, "12"},
      {"nil", text, true, ""},
      {"{}", text, false, "untouched"},
  };
  for (const Case& c : cases) {
    pushValue(c.value);
    std::string stored;
    EXPECT_EQ(c.read(L(), &stored), c.ok) << c.value;
    EXPECT_EQ(stored, c.stored) << c.value;
    EXPECT_EQ(lua_gettop(L()), 1) << c.value;
  }
  // The string form of a number does not change the caller's slot.
  pushValue("12");
  std::string out;
  luaconv_read_std_string(L(), 1, &out);
  // lua_tolstring turns a number into a string in its own stack slot, which would, for example,
  // confuse lua_next when the slot holds a key. The reader has to leave the slot a number.
  EXPECT_EQ(lua_type(L(), 1), LUA_TNUMBER);
  pushValue("'a\\0b'");
  luaconv_read_std_string(L(), 1, &out);
  // The reader keeps a zero byte inside a string, so all three bytes arrive.
  EXPECT_EQ(out.size(), 3u);
  // Null state or output.
  int32_t value = 5;
  EXPECT_FALSE(luaconv_read_int32(nullptr, 1, &value));
  EXPECT_FALSE(luaconv_read_int32(L(), 1, nullptr));
  // Neither refused call may touch the variable.
  EXPECT_EQ(value, 5);
}

TEST_F(LuaConvRecordsTest, RecordReadersTakeDefaultsAndLeaveTheStack) {
  // Same scheme as the scalar cases, but the text shows several fields, so a record that was only
  // partly written can be told apart.
  struct Case {
    const char* value;
    std::function<bool(lua_State*, std::string*)> read;
    bool ok;
    const char* stored;
  };
  auto c4b = [](lua_State* l, std::string* out) {
    // Four different markers show which channel, if any, was left alone.
    Color4B c(1, 2, 3, 4);
    bool ok = luaconv_read_color4b(l, 1, &c);
    *out = std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
    return ok;
  };
  auto c4f = [](lua_State* l, std::string* out) {
    Color4F c(0.5f, 0.5f, 0.5f, 0.5f);
    bool ok = luaconv_read_color4f(l, 1, &c);
    *out = std::to_string(c.r) + "," + std::to_string(c.a);
    return ok;
  };
  auto vec2 = [](lua_State* l, std::string* out) {
    // The marker 9 appears in none of the expected results: a field missing from the table is set
    // to 0 rather than kept.
    Vec2 v(9, 9);
    bool ok = luaconv_read_vec2(l, 1, &v);
    *out = std::to_string(v.x) + "," + std::to_string(v.y);
    return ok;
  };
  auto affine = [](lua_State* l, std::string* out) {
    AffineTransform t;
    // Every result is a single digit, so the six fields can be joined without separators; a 9
    // marks a field that was not written.
    t.a = t.b = t.c = t.d = t.tx = t.ty = 9;
    bool ok = luaconv_read_affinetransform(l, 1, &t);
    *out = std::to_string(int(t.a)) + std::to_string(int(t.b)) + std::to_string(int(t.c)) +
           std::to_string(int(t.d)) + std::to_string(int(t.tx)) + std::to_string(int(t.ty));
    return ok;
  };
  auto mat = [](lua_State* l, std::string* out) {
    Mat4 m;
    // Only the first element is marked. The others keep the values a new Mat4 has, which is why a
    // failed read shows "9,0,1".
    m.m[0] = 9;
    bool ok = luaconv_read_mat4(l, 1, &m);
    *out = std::to_string(int(m.m[0])) + "," + std::to_string(int(m.m[1])) + "," + std::to_string(int(m.m[15]));
    return ok;
  };
  auto rect = [](lua_State* l, std::string* out) {
    Rect r(9, 9, 9, 9);
    bool ok = luaconv_read_rect(l, 1, &r);
    *out = std::to_string(int(r.origin.x)) + std::to_string(int(r.origin.y)) + std::to_string(int(r.size.width)) +
           std::to_string(int(r.size.height));
    return ok;
  };
  // Byte colours keep the low 8 bits: 300 - 256 is 44, -1 gives 255 and 256 gives 0. A missing
  // alpha is 255 for bytes but 0 for floats. Fields are looked up through __index. The transform
  // reader stops at the first missing field and keeps what it has stored: without ty the result is
  // 123459, and without b it is 199999, c being unread. The matrix reader needs sixteen entries
  // before it writes anything, but an entry that is no number counts as 0.
  const Case cases[] = {
      {"{r = 300}", c4b, true, "44,0,0,255"},
      {"{r = -1, a = 256}", c4b, true, "255,0,0,0"},
      {"5", c4b, false, "1,2,3,4"},
      {"{r = 1}", c4f, true, "1.000000,0.000000"},
      {"{x = '3'}", vec2, true, "3.000000,0.000000"},
      {"{x = true, y = {}}", vec2, true, "0.000000,0.000000"},
      {"setmetatable({}, {__index = function(t, k) return k == 'y' and 7 or nil end})", vec2, true,
       "0.000000,7.000000"},
      {"{a = 1, b = 2, c = 3, d = 4, tx = 5, ty = 6}", affine, true, "123456"},
      {"{a = 1, b = 2, c = 3, d = 4, tx = 5}", affine, false, "123459"},
      {"{a = 1, c = 3}", affine, false, "199999"},
      {"{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15}", mat, false, "9,0,1"},
      {"{1,'x',3,4,5,6,7,8,9,10,11,12,13,14,15,16}", mat, true, "1,0,16"},
      {"1234567890123456", mat, false, "9,0,1"},
      {"{width = 3}", rect, true, "0030"},
  };
  for (const Case& c : cases) {
    pushValue(c.value);
    std::string stored;
    EXPECT_EQ(c.read(L(), &stored), c.ok) << c.value;
    EXPECT_EQ(stored, c.stored) << c.value;
    // Each field lookup pushes a value, so an unbalanced reader would show up here.
    EXPECT_EQ(lua_gettop(L()), 1) << c.value;
  }
}

TEST_F(LuaConvRecordsTest, FontDefinitionShadowAndStroke) {
  // The columns after the value are the fields expected after the read; 8 in a shadow or stroke
  // column means the field kept what the test had put there.
  struct Case {
    const char* value;
    bool shadow;
    float shadowBlur;
    float shadowOffsetX;
    bool stroke;
    float strokeSize;
    int strokeBlue;
    const char* name;
    int size;
  };
  // Shadow details are read whenever shadowEnabled is present, even as false: blur becomes 3 while
  // the missing offset keeps 8. With true, missing details take defaults, blur 1 and offset 5.
  // Without the key the details are ignored and the shadow is off. Stroke differs: its details are
  // read only when strokeEnabled is true, with size 1 and blue 255 as defaults. A missing name
  // gives Arial and a missing size 32, a table as the name gives an empty string, and 20.9 is cut
  // to 20.
  const Case cases[] = {
      {"{shadowEnabled = false, shadowBlur = 3}", false, 3, 8, false, 8, 8, "Arial", 32},
      {"{shadowEnabled = true}", true, 1, 5, false, 8, 8, "Arial", 32},
      {"{shadowEnabled = true, shadowOffset = {width = 2}, shadowBlur = 4}", true, 4, 2, false, 8, 8, "Arial", 32},
      {"{shadowBlur = 3}", false, 8, 8, false, 8, 8, "Arial", 32},
      {"{strokeEnabled = false, strokeSize = 3}", false, 8, 8, false, 8, 8, "Arial", 32},
      {"{strokeEnabled = true}", false, 8, 8, true, 1, 255, "Arial", 32},
      {"{strokeEnabled = true, strokeSize = 3, strokeColor = {b = 7}}", false, 8, 8, true, 3, 7, "Arial", 32},
      {"{fontName = 12, fontSize = 20.9}", false, 8, 8, false, 8, 8, "12", 20},
      {"{fontName = {}}", false, 8, 8, false, 8, 8, "", 32},
  };
  for (const Case& c : cases) {
    pushValue(c.value);
    FontDefinition def;
    // Both flags start as true, so a false afterwards proves that the reader wrote it and did not
    // merely leave it.
    def.shadowEnabled = true;
    def.shadowBlur = 8;
    def.shadowOffset = Size(8, 8);
    def.strokeEnabled = true;
    def.strokeSize = 8;
    def.strokeColor = Color3B(8, 8, 8);
    def.fontFillColor = Color3B(1, 1, 1);
    EXPECT_TRUE(luaconv_read_fontdefinition(L(), 1, &def)) << c.value;
    EXPECT_EQ(def.shadowEnabled, c.shadow) << c.value;
    EXPECT_FLOAT_EQ(def.shadowBlur, c.shadowBlur) << c.value;
    EXPECT_FLOAT_EQ(def.shadowOffset.width, c.shadowOffsetX) << c.value;
    EXPECT_EQ(def.strokeEnabled, c.stroke) << c.value;
    EXPECT_FLOAT_EQ(def.strokeSize, c.strokeSize) << c.value;
    EXPECT_EQ(def.strokeColor.b, c.strokeBlue) << c.value;
    EXPECT_EQ(def.fontName, c.name) << c.value;
    EXPECT_EQ(def.fontSize, c.size) << c.value;
    // No case names a fill colour, so the marker 1 must have been replaced by the default 255.
    EXPECT_EQ(def.fontFillColor.r, 255) << c.value;
    EXPECT_EQ(lua_gettop(L()), 1) << c.value;
  }
  // A value that cannot be indexed is Lua's indexing error, raised into the binding.
  pushValue("5");
  // The reader runs inside a C function so that lua_pcall can catch the error it raises. Called
  // directly from the test, the error would have no protected call to return to and would end in
  // Lua's panic handler.
  lua_pushcfunction(L(), [](lua_State* l) {
    FontDefinition def;
    luaconv_read_fontdefinition(l, 1, &def);
    return 0;
  });
  // lua_pcall expects the function below its arguments, so it is moved under the 5 that was pushed
  // first.
  lua_insert(L(), 1);
  EXPECT_NE(lua_pcall(L(), 1, 0, 0), 0);
}

TEST_F(LuaConvRecordsTest, TTFConfigReadsDefaultsAndRoundTrips) {
  pushValue("{}");
  // Every field set here differs from its default, so the checks after the read prove that an
  // empty table resets the record instead of leaving old values in it.
  TTFConfig config;
  config.fontFilePath = "x";
  config.customGlyphs = "abc";
  config.distanceFieldEnabled = true;
  config.outlineSize = 3;
  ASSERT_TRUE(luaconv_read_ttfconfig(L(), 1, &config));
  EXPECT_EQ(config.fontFilePath, "");
  EXPECT_EQ(config.fontSize, 0);
  // A missing glyphs field selects this collection, not an unset value.
  EXPECT_EQ(config.glyphs, FontFreeType::GlyphCollection::PRINTABLE_ASCII);
  EXPECT_EQ(config.customGlyphs, "");
  EXPECT_FALSE(config.distanceFieldEnabled);
  EXPECT_EQ(config.outlineSize, 0);

  // The size is cut from 18.7 to 18, and the number 1 is not accepted as true, although Lua itself
  // would treat it so.
  pushValue("{fontFilePath = 'f.ttf', fontSize = 18.7, glyphs = 3, customGlyphs = 'xy', distanceFieldEnabled = 1,"
            " outlineSize = 2}");
  ASSERT_TRUE(luaconv_read_ttfconfig(L(), 1, &config));
  EXPECT_EQ(config.fontSize, 18);
  EXPECT_FALSE(config.distanceFieldEnabled) << "only the boolean true";
  // Set by hand, since the read left it false; the pushed table must then carry a real boolean
  // true.
  config.distanceFieldEnabled = true;
  luaconv_push_ttfconfig(L(), config);
  lua_setglobal(L(), "t");
  run("assert(t.fontFilePath == 'f.ttf' and t.fontSize == 18 and t.glyphs == 3 and t.customGlyphs == 'xy'"
      " and t.distanceFieldEnabled == true and t.outlineSize == 2)");
  // lua_setglobal took the pushed table away, so only the source table at index 1 is left.
  EXPECT_FALSE(luaconv_read_ttfconfig(L(), 2, &config)) << "past the top";
}

TEST_F(LuaConvRecordsTest, HandlersAndRendererRecords) {
  pushValue("function() return 3 end");
  int id = 0;
  // The function is stored on the Lua side and only its positive id comes back; callHandler() uses
  // that id to run it and returns its number.
  ASSERT_TRUE(luaconv_read_handler(L(), 1, &id));
  EXPECT_GT(id, 0);
  EXPECT_EQ(stack()->callHandler(id, 0), 3);
  pushValue("'f'");
  // A marker no successful read would give, showing that a refused string leaves the id alone.
  id = -1;
  EXPECT_FALSE(luaconv_read_handler(L(), 1, &id));
  EXPECT_EQ(id, -1);

  // A missing filter becomes 0 rather than keeping the 1 it had, and -1 is clamped to 0 because
  // the fields are unsigned.
  pushValue("{minFilter = 9729, wrapS = -1}");
  Texture2D::TextureParams params{1, 1, 1, 1};
  ASSERT_TRUE(luaconv_read_texparams(L(), 1, &params));
  EXPECT_EQ(params.minFilter, 9729u);
  EXPECT_EQ(params.magFilter, 0u);
  EXPECT_EQ(params.wrapS, 0u);
  lua_settop(L(), 0);
  // Each record becomes a table with its fields by name; storing it as a global also clears it
  // from the stack.
  luaconv_push_uniform(L(), ProgramUniform{3, 1, 0x8B5C, "u_mvp"});
  lua_setglobal(L(), "u");
  luaconv_push_vertexattrib(L(), ProgramAttribute{2, 4, 0x1406, "a_color"});
  lua_setglobal(L(), "a");
  run("assert(u.location == 3 and u.size == 1 and u.type == 0x8B5C and u.name == 'u_mvp')");
  run("assert(a.index == 2 and a.size == 4 and a.type == 0x1406 and a.name == 'a_color')");
}

TEST_F(LuaConvRecordsTest, PushersWriteRawTablesOfNumbers) {
  lua_settop(L(), 0);
  luaconv_push_color4b(L(), Color4B(1, 2, 255, 4));
  lua_setglobal(L(), "c");
  luaconv_push_rect(L(), Rect(1, 2, 3, 4));
  lua_setglobal(L(), "r");
  Mat4 m;
  // Each element holds its own C++ index, so a shift shows at once: m[1] must be 0 and m[16] must
  // be 15, as Lua counts from 1.
  for (int i = 0; i < 16; ++i) m.m[i] = float(i);
  luaconv_push_mat4(L(), m);
  lua_setglobal(L(), "m");
  // A new transform is the identity, hence a and d of 1 and no translation in the check below.
  AffineTransform t;
  luaconv_push_affinetransform(L(), t);
  lua_setglobal(L(), "t");
  run("assert(c.r == 1 and c.b == 255 and c.a == 4)");
  run("assert(r.x == 1 and r.y == 2 and r.width == 3 and r.height == 4)");
  run("assert(#m == 16 and m[1] == 0 and m[16] == 15)");
  run("assert(t.a == 1 and t.d == 1 and t.tx == 0)");
  luaconv_push_vec2(nullptr, Vec2(1, 2));  // a null state pushes nothing
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaConvRecordsTest, ObjectsReadByTypeAndPushAsTheirMostDerivedType) {
  auto* derived = new DerivedThing();
  // Both the name given and the pointer's static type are base types. The pusher has to find
  // gx.DerivedThing from the object's run-time type, which registerTestClasses() has put in the
  // name map.
  luaconv_push_object(L(), "gx.Ref", static_cast<Thing*>(derived));
  lua_setglobal(L(), "d");
  run("assert(tolua.type(d) == 'gx.DerivedThing')");

  // The null column tells an accepted nil, which gives a null pointer, from an accepted object.
  struct Case {
    const char* value;
    const char* type;
    bool ok;
    bool null;
  };
  // An object passes for its own type and for its base, but not for gx.Touch, which shares only
  // gx.Ref with it. nil is a valid object argument and reads as null.
  const Case cases[] = {
      {"nil", "gx.Thing", true, true},       {"d", "gx.Thing", true, false}, {"d", "gx.DerivedThing", true, false},
      {"d", "gx.Touch", false, false},      {"5", "gx.Thing", false, false}, {"{}", "gx.Thing", false, false},
  };
  for (const Case& c : cases) {
    pushValue(c.value);
    // The marker is never dereferenced; a refused value must leave it, while an accepted nil must
    // replace it with null.
    Thing* out = reinterpret_cast<Thing*>(0x1);
    EXPECT_EQ(luaconv_read_object(L(), 1, c.type, &out), c.ok) << c.value << " " << c.type;
    if (c.ok) {
      EXPECT_EQ(out, c.null ? nullptr : derived) << c.value;
    }
    if (!c.ok) {
      EXPECT_EQ(out, reinterpret_cast<Thing*>(0x1)) << c.value;
    }
    EXPECT_EQ(lua_gettop(L()), 1);
  }
  lua_settop(L(), 0);
  Thing* out = nullptr;
  // An index with no value is a failure here, although an explicit nil at the same index would be
  // accepted.
  EXPECT_FALSE(luaconv_read_object(L(), 1, "gx.Thing", &out)) << "past the top";
  // The last argument decides whether a missing value passes: true accepts it and false does not.
  EXPECT_TRUE(luaconv_is_usertype(L(), 1, "gx.Thing", true));
  EXPECT_FALSE(luaconv_is_usertype(L(), 1, "gx.Thing", false));

  // The type has to be spelled out because it cannot be deduced from nullptr.
  luaconv_push_object<Thing>(L(), "gx.Thing", nullptr);
  EXPECT_TRUE(lua_isnil(L(), -1));
  lua_settop(L(), 0);
  // Lua lets go of its value before the test gives up the reference it got from new.
  run("d = nil collectgarbage()");
  derived->release();
}

// A plain (not reference-counted) class: its Lua name comes from the first map.
struct PlainRecord {
  // The virtual destructor makes the class polymorphic. Without a virtual member, typeid on a base
  // reference would give PlainRecord and the derived class could not be recognised.
  virtual ~PlainRecord() = default;
};
struct DerivedPlainRecord : PlainRecord {};

TEST_F(LuaConvRecordsTest, TypeNameOfPlainClassesUsesTheRuntimeMap) {
  DerivedPlainRecord derived;
  const PlainRecord* base = &derived;
  // A null object has no run-time type, so the result is null and not the fallback name.
  EXPECT_EQ(luaconv_type_name_of<PlainRecord>(nullptr, "gx.Plain"), nullptr);
  // The derived class is not in the map yet, so the name passed in is used; after add() the same
  // call finds the derived name.
  EXPECT_STREQ(luaconv_type_name_of(base, "gx.Plain"), "gx.Plain");
  LuaTypeNames::instance().add<DerivedPlainRecord>("DerivedPlainRecord", "gx.DerivedPlainRecord");
  EXPECT_STREQ(luaconv_type_name_of(base, "gx.Plain"), "gx.DerivedPlainRecord");
}

}  // namespace gx::test
