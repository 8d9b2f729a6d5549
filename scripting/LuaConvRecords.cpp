// Scalar and value-record conversions between Lua and the engine.
#include "scripting/LuaConvRecords.h"

#include <cmath>

#include "base/AffineTransform.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "platform/FontDefinition.h"
#include "scripting/Toluafix.h"
#include "ui/FontAtlasCache.h"
#include "ui/RenderResource.h"

namespace {

// The number at `index` (a string holding one converts), or false when it is none:
// one call where the test and the read would take two, for every scalar argument.
bool luaconvRecordsReadNumber(lua_State* L, int index, lua_Number* value) {
  // lua_tonumberx reports success apart from the value, so a real 0 and a failed conversion can be
  // told apart. The readers below copy the value out only on success.
  int isNumber = 0;
  *value = lua_tonumberx(L, index, &isNumber);
  return isNumber != 0;
}

}  // namespace

namespace gx::luaconv {

// Truncates toward zero and saturates: 3.9 gives 3, -3.9 gives -3, 3000000000 gives INT32_MAX. The
// NaN and range tests must come before the cast, because casting a double that does not fit an
// integer is undefined behaviour in C++.
int32_t toInt32(double n) {
  if (std::isnan(n)) return 0;
  // 2^31 itself keeps its 32 bits: it reads as the lowest int32.
  if (n >= 2147483648.0 && n < 2147483649.0) return INT32_MIN;
  // The window for 2^31 has to be tested before this line, which would otherwise take that value
  // as well. 2147483648 gives INT32_MIN, while 2147483649 is past the window and gives INT32_MAX.
  if (n >= 2147483647.0) return INT32_MAX;
  if (n <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(n);
}

// Negative input ends at 0 instead of wrapping: -1 gives 0, where luaconv_read_uint16, which goes
// through toInt32, gives 65535.
uint32_t toUInt32(double n) {
  if (std::isnan(n) || n <= 0) return 0;
  if (n >= 4294967295.0) return UINT32_MAX;
  return static_cast<uint32_t>(n);
}

int64_t toInt64(double n) {
  if (std::isnan(n)) return 0;
  // As a double this literal rounds up to 2^63, so the test catches each large value the cast
  // could not hold. The next smaller double is 2^63 - 1024, which fits.
  if (n >= 9223372036854775807.0) return INT64_MAX;
  if (n <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(n);
}

uint64_t toUInt64(double n) {
  if (std::isnan(n) || n <= 0) return 0;
  // This literal rounds to 2^64; the next smaller double, 2^64 - 2048, fits.
  if (n >= 18446744073709551615.0) return UINT64_MAX;
  return static_cast<uint64_t>(n);
}

bool isNumber(lua_State* L, int index) { return lua_isnumber(L, index) != 0; }
// Nil counts as a string, just as luaconv_read_std_string reads it as empty text; an index past
// the top has type LUA_TNONE and does not count.
bool isString(lua_State* L, int index) {
  const int type = lua_type(L, index);
  return type == LUA_TSTRING || type == LUA_TNUMBER || type == LUA_TNIL;
}
bool isBoolean(lua_State* L, int index) {
  const int type = lua_type(L, index);
  return type == LUA_TBOOLEAN || type == LUA_TNIL;
}
bool isTable(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }

// The result tells whether the field is not nil, not whether it is a number: "abc" gives true and
// stores 0. When it is nil, `out` keeps its value, so callers must bring their own default.
bool fieldNumber(lua_State* L, int index, const char* key, double* out) {
  lua_getfield(L, index, key);
  const bool present = !lua_isnil(L, -1);
  if (present) *out = lua_tonumber(L, -1);
  lua_pop(L, 1);
  return present;
}

}  // namespace gx::luaconv

namespace {

// A field's lua_tonumber, or `def` when it is nil. With a default of 0 the nil test
// is skipped: nil converts to 0 anyway (this is the hot path of every record read).
double luaconvField(lua_State* L, int index, const char* key, double def) {
  // Unlike a raw read this honours __index, so a record may inherit fields through its metatable.
  lua_getfield(L, index, key);
  // The default stands in only for nil; with a default of 255 a field holding "abc" still gives 0.
  const double value = (def != 0 && lua_isnil(L, -1)) ? def : lua_tonumber(L, -1);
  lua_pop(L, 1);
  return value;
}

float luaconvFieldFloat(lua_State* L, int index, const char* key, float def) {
  return static_cast<float>(luaconvField(L, index, key, def));
}

uint32_t luaconvFieldUInt32(lua_State* L, int index, const char* key, uint32_t def) {
  return gx::luaconv::toUInt32(luaconvField(L, index, key, def));
}

uint8_t luaconvFieldByte(lua_State* L, int index, const char* key, uint8_t def) {
  // Keeps the low 8 bits instead of clamping: 256 gives 0, 300 gives 44 and -1 gives 255.
  return static_cast<uint8_t>(gx::luaconv::toInt32(luaconvField(L, index, key, def)) & 0xff);
}

bool luaconvRecordArgs(lua_State* L, int index, const void* out) { return L && out && gx::luaconv::isTable(L, index); }

// Expects the table under construction on top of the stack. The two pushes move it to -3, and
// lua_rawset pops them again, so calls can follow one another.
void luaconvSetNumber(lua_State* L, const char* key, double value) {
  lua_pushstring(L, key);
  lua_pushnumber(L, value);
  lua_rawset(L, -3);
}

void luaconvSetString(lua_State* L, const char* key, const std::string& value) {
  lua_pushstring(L, key);
  lua_pushlstring(L, value.data(), value.size());
  lua_rawset(L, -3);
}

// A string or number field's text, or nothing.
bool luaconvFieldText(lua_State* L, int index, const char* key, std::string* out, bool* present = nullptr) {
  lua_getfield(L, index, key);
  // `present` separates a nil field from one of the wrong type; the result is false for both, and
  // `out` keeps its old text.
  if (present) *present = !lua_isnil(L, -1);
  const int type = lua_type(L, -1);
  const bool text = type == LUA_TSTRING || type == LUA_TNUMBER;
  if (text) {
    size_t length = 0;
    const char* bytes = lua_tolstring(L, -1, &length);
    out->assign(bytes, length);
  }
  lua_pop(L, 1);
  return text;
}

}  // namespace

bool luaconv_read_boolean(lua_State* L, int index, bool* out, const char*) {
  if (!L || !out || !gx::luaconv::isBoolean(L, index)) return false;
  *out = lua_toboolean(L, index) != 0;
  return true;
}

bool luaconv_read_number(lua_State* L, int index, double* out, const char*) {
  lua_Number value;
  if (!L || !out || !luaconvRecordsReadNumber(L, index, &value)) return false;
  *out = value;
  return true;
}

bool luaconv_read_int32(lua_State* L, int index, int32_t* out, const char*) {
  lua_Number value;
  if (!L || !out || !luaconvRecordsReadNumber(L, index, &value)) return false;
  *out = gx::luaconv::toInt32(value);
  return true;
}

bool luaconv_read_uint32(lua_State* L, int index, uint32_t* out, const char*) {
  lua_Number value;
  if (!L || !out || !luaconvRecordsReadNumber(L, index, &value)) return false;
  *out = gx::luaconv::toUInt32(value);
  return true;
}

// Wraps instead of clamping within the int32 range: 65536 gives 0, 70000 gives 4464 and -1 gives
// 65535.
bool luaconv_read_uint16(lua_State* L, int index, uint16_t* out, const char*) {
  lua_Number value;
  if (!L || !out || !luaconvRecordsReadNumber(L, index, &value)) return false;
  *out = static_cast<uint16_t>(static_cast<uint32_t>(gx::luaconv::toInt32(value)) & 0xffffu);
  return true;
}

bool luaconv_read_ushort(lua_State* L, int index, unsigned short* out, const char* bindingName) {
  uint16_t value;
  if (!out || !luaconv_read_uint16(L, index, &value, bindingName)) return false;
  *out = value;
  return true;
}

bool luaconv_read_long(lua_State* L, int index, long* out, const char*) {
  lua_Number value;
  if (!L || !out || !luaconvRecordsReadNumber(L, index, &value)) return false;
  *out = static_cast<long>(gx::luaconv::toInt64(value));
  return true;
}

bool luaconv_read_ssize(lua_State* L, int index, ssize_t* out, const char*) {
  lua_Number value;
  if (!L || !out || !luaconvRecordsReadNumber(L, index, &value)) return false;
  *out = static_cast<ssize_t>(gx::luaconv::toInt64(value));
  return true;
}

bool luaconv_read_ulong(lua_State* L, int index, unsigned long* out, const char*) {
  lua_Number value;
  if (!L || !out || !luaconvRecordsReadNumber(L, index, &value)) return false;
  *out = static_cast<unsigned long>(gx::luaconv::toUInt64(value));
  return true;
}

bool luaconv_read_std_string(lua_State* L, int index, std::string* out, const char*) {
  if (!L || !out) return false;
  // Strings, the common case, are read in place; only numbers need a converted copy.
  const int type = lua_type(L, index);
  if (type == LUA_TSTRING) {
    size_t length = 0;
    const char* bytes = lua_tolstring(L, index, &length);
    out->assign(bytes, length);
    return true;
  }
  // Nil clears `out` and succeeds, while a missing argument (LUA_TNONE) fails below and leaves it
  // as it was.
  if (type == LUA_TNIL) {
    out->clear();
    return true;
  }
  if (type != LUA_TNUMBER) return false;
  // A number is converted on a copy, so the caller's slot keeps its number.
  lua_pushvalue(L, index);
  size_t length = 0;
  const char* bytes = lua_tolstring(L, -1, &length);
  out->assign(bytes, length);
  lua_pop(L, 1);
  return true;
}

bool luaconv_read_handler(lua_State* L, int index, int* out) {
  // Nil is refused too, so a binding with an optional callback has to test for nil itself. On
  // success `out` receives the id that toluafix_store_function returns, not the function.
  if (!L || !out || lua_type(L, index) != LUA_TFUNCTION) return false;
  *out = toluafix_store_function(L, index, 0);
  return true;
}

// Succeeds for any table: a missing or non-numeric coordinate is 0. The field-by-field records
// below follow the same pattern unless their comments say otherwise.
bool luaconv_read_vec2(lua_State* L, int index, gx::Vec2* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->x = luaconvFieldFloat(L, index, "x", 0);
  out->y = luaconvFieldFloat(L, index, "y", 0);
  return true;
}

bool luaconv_read_vec3(lua_State* L, int index, gx::Vec3* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->x = luaconvFieldFloat(L, index, "x", 0);
  out->y = luaconvFieldFloat(L, index, "y", 0);
  out->z = luaconvFieldFloat(L, index, "z", 0);
  return true;
}

bool luaconv_read_vec4(lua_State* L, int index, gx::Vec4* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->x = luaconvFieldFloat(L, index, "x", 0);
  out->y = luaconvFieldFloat(L, index, "y", 0);
  out->z = luaconvFieldFloat(L, index, "z", 0);
  out->w = luaconvFieldFloat(L, index, "w", 0);
  return true;
}

bool luaconv_read_quaternion(lua_State* L, int index, gx::Quaternion* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->x = luaconvFieldFloat(L, index, "x", 0);
  out->y = luaconvFieldFloat(L, index, "y", 0);
  out->z = luaconvFieldFloat(L, index, "z", 0);
  out->w = luaconvFieldFloat(L, index, "w", 0);
  return true;
}

bool luaconv_read_size(lua_State* L, int index, gx::Size* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->width = luaconvFieldFloat(L, index, "width", 0);
  out->height = luaconvFieldFloat(L, index, "height", 0);
  return true;
}

// The Lua record is flat while gx::Rect nests: {x = 1, y = 2, width = 30, height = 40} fills
// origin (1, 2) and size (30, 40).
bool luaconv_read_rect(lua_State* L, int index, gx::Rect* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->origin.x = luaconvFieldFloat(L, index, "x", 0);
  out->origin.y = luaconvFieldFloat(L, index, "y", 0);
  out->size.width = luaconvFieldFloat(L, index, "width", 0);
  out->size.height = luaconvFieldFloat(L, index, "height", 0);
  return true;
}

bool luaconv_read_color3b(lua_State* L, int index, gx::Color3B* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->r = luaconvFieldByte(L, index, "r", 0);
  out->g = luaconvFieldByte(L, index, "g", 0);
  out->b = luaconvFieldByte(L, index, "b", 0);
  return true;
}

bool luaconv_read_color4b(lua_State* L, int index, gx::Color4B* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->r = luaconvFieldByte(L, index, "r", 0);
  out->g = luaconvFieldByte(L, index, "g", 0);
  out->b = luaconvFieldByte(L, index, "b", 0);
  // Only alpha has a default other than 0: a color without `a` is opaque, but a non-numeric `a`
  // gives 0.
  out->a = luaconvFieldByte(L, index, "a", 255);
  return true;
}

bool luaconv_read_color4f(lua_State* L, int index, gx::Color4F* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->r = luaconvFieldFloat(L, index, "r", 0);
  out->g = luaconvFieldFloat(L, index, "g", 0);
  out->b = luaconvFieldFloat(L, index, "b", 0);
  // A missing alpha is 0 here, not full as in luaconv_read_color4b. The components are taken as
  // given, neither scaled nor clamped.
  out->a = luaconvFieldFloat(L, index, "a", 0);
  return true;
}

bool luaconv_read_blendfunc(lua_State* L, int index, gx::BlendFunc* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  out->src = luaconvFieldUInt32(L, index, "src", 0);
  out->dst = luaconvFieldUInt32(L, index, "dst", 0);
  return true;
}

bool luaconv_read_affinetransform(lua_State* L, int index, gx::AffineTransform* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  const struct {
    const char* key;
    float* field;
  } fields[] = {{"a", &out->a}, {"b", &out->b}, {"c", &out->c}, {"d", &out->d}, {"tx", &out->tx}, {"ty", &out->ty}};
  // All six fields must be non-nil. The walk stops at the first missing one, with the earlier ones
  // already written: without "c", `a` and `b` are new and the rest is old.
  for (const auto& field : fields) {
    double value;
    if (!gx::luaconv::fieldNumber(L, index, field.key, &value)) return false;
    *field.field = static_cast<float>(value);
  }
  return true;
}

bool luaconv_read_mat4(lua_State* L, int index, gx::Mat4* out, const char*) {
  // Only a table has entries to read: lua_objlen would measure a number's text and
  // lua_rawgeti on it is undefined.
  if (!luaconvRecordArgs(L, index, out) || lua_objlen(L, index) != 16) return false;
  // Entry i + 1 goes to m[i], in storage order with no transposing; an entry that is no number
  // gives 0.
  for (int i = 0; i < 16; ++i) {
    lua_rawgeti(L, index, i + 1);
    out->m[i] = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  return true;
}

bool luaconv_read_fontdefinition(lua_State* L, int index, gx::FontDefinition* out, const char*) {
  if (!L || !out) return false;
  // Defaults go in first and the fields found then replace them. `dimensions` gets none, so
  // without "fontDimensions" the caller's value stays.
  out->shadowEnabled = false;
  out->strokeEnabled = false;
  out->fontFillColor = gx::Color3B(255, 255, 255);

  bool present = false;
  std::string name;
  if (luaconvFieldText(L, index, "fontName", &name, &present)) {
    out->fontName = name;
  } else {
    // A missing name gives "Arial", while a value that is there but is no text gives an empty
    // name.
    out->fontName = present ? "" : "Arial";
  }
  double value;
  // Sizes are cut to whole numbers: 24.7 gives 24, and a missing size gives 32. `value` is set
  // only when the field is there, so it may be used only in the true branch.
  out->fontSize = gx::luaconv::fieldNumber(L, index, "fontSize", &value) ? gx::luaconv::toInt32(value) : 32;
  out->hAlignment = static_cast<gx::TextHAlignment>(gx::luaconv::fieldNumber(L, index, "fontAlignmentH", &value) ? gx::luaconv::toInt32(value) : 0);
  out->vAlignment = static_cast<gx::TextVAlignment>(gx::luaconv::fieldNumber(L, index, "fontAlignmentV", &value) ? gx::luaconv::toInt32(value) : 0);

  // A nested record read from its field, then popped.
  auto nested = [&](const char* key, auto reader, auto* field) {
    lua_getfield(L, index, key);
    const bool has = !lua_isnil(L, -1);
    // The field is passed by its absolute position, since the reader pushes values of its own. Its
    // result is ignored: a field that is no table leaves what was set before.
    if (has) reader(L, lua_gettop(L), field, "");
    lua_pop(L, 1);
    return has;
  };
  // A given color replaces the default as a whole: {r = 10} gives (10, 0, 0), not (10, 255, 255).
  nested("fontFillColor", luaconv_read_color3b, &out->fontFillColor);
  nested("fontDimensions", luaconv_read_size, &out->dimensions);

  lua_getfield(L, index, "shadowEnabled");
  const bool hasShadow = !lua_isnil(L, -1);
  if (hasShadow) {
    out->shadowEnabled = lua_toboolean(L, -1) != 0;
    // Shadow defaults are set only for an enabled shadow, and before the detail fields are read,
    // so explicit values win.
    if (out->shadowEnabled) {
      out->shadowOffset = gx::Size(5, 5);
      out->shadowBlur = 1;
      out->shadowOpacity = 1;
    }
  }
  lua_pop(L, 1);
  // The test is for presence, not truth: with shadowEnabled = false the offset, blur and opacity
  // fields are still read, but get no defaults.
  if (hasShadow) {
    nested("shadowOffset", luaconv_read_size, &out->shadowOffset);
    if (gx::luaconv::fieldNumber(L, index, "shadowBlur", &value)) out->shadowBlur = static_cast<float>(value);
    if (gx::luaconv::fieldNumber(L, index, "shadowOpacity", &value)) out->shadowOpacity = static_cast<float>(value);
  }

  lua_getfield(L, index, "strokeEnabled");
  const bool hasStroke = !lua_isnil(L, -1);
  if (hasStroke) out->strokeEnabled = lua_toboolean(L, -1) != 0;
  lua_pop(L, 1);
  // Stroke fields count only when strokeEnabled is true; otherwise color and size keep what `out`
  // held. An enabled stroke without details is blue with size 1.
  if (hasStroke && out->strokeEnabled) {
    out->strokeColor = gx::Color3B(0, 0, 255);
    out->strokeSize = 1;
    nested("strokeColor", luaconv_read_color3b, &out->strokeColor);
    if (gx::luaconv::fieldNumber(L, index, "strokeSize", &value)) out->strokeSize = static_cast<float>(value);
  }
  return true;
}

bool luaconv_read_ttfconfig(lua_State* L, int index, gx::TTFConfig* out, const char*) {
  if (!luaconvRecordArgs(L, index, out)) return false;
  auto integerField = [&](const char* key, lua_Integer def) {
    lua_getfield(L, index, key);
    // Here the default also replaces a value that is no number, which fieldNumber would turn into
    // 0. The font size passes through this integer as well, so no fraction reaches the config.
    const lua_Integer value = lua_isnumber(L, -1) ? lua_tointeger(L, -1) : def;
    lua_pop(L, 1);
    return value;
  };
  // luaconvFieldText leaves the text alone when it fails, so the clear keeps a reused config from
  // carrying over an old path.
  if (!luaconvFieldText(L, index, "fontFilePath", &out->fontFilePath)) out->fontFilePath.clear();
  out->fontSize = static_cast<float>(integerField("fontSize", 0));
  out->glyphs = static_cast<gx::FontFreeType::GlyphCollection>(integerField("glyphs", 1));
  if (!luaconvFieldText(L, index, "customGlyphs", &out->customGlyphs)) out->customGlyphs.clear();
  lua_getfield(L, index, "distanceFieldEnabled");
  // Only a real `true` switches it on; plain lua_toboolean would also accept 0 or any string.
  out->distanceFieldEnabled = lua_type(L, -1) == LUA_TBOOLEAN && lua_toboolean(L, -1);
  lua_pop(L, 1);
  out->outlineSize = static_cast<int>(integerField("outlineSize", 0));
  return true;
}

// Writes the keys luaconv_read_vec2 looks for, so a pushed record can be read back. The record
// pushes below likewise leave one new table each, presized to its field count.
void luaconv_push_vec2(lua_State* L, const gx::Vec2& value) {
  if (!L) return;
  lua_createtable(L, 0, 2);
  luaconvSetNumber(L, "x", value.x);
  luaconvSetNumber(L, "y", value.y);
}

void luaconv_push_vec3(lua_State* L, const gx::Vec3& value) {
  if (!L) return;
  lua_createtable(L, 0, 3);
  luaconvSetNumber(L, "x", value.x);
  luaconvSetNumber(L, "y", value.y);
  luaconvSetNumber(L, "z", value.z);
}

void luaconv_push_vec4(lua_State* L, const gx::Vec4& value) {
  if (!L) return;
  lua_createtable(L, 0, 4);
  luaconvSetNumber(L, "x", value.x);
  luaconvSetNumber(L, "y", value.y);
  luaconvSetNumber(L, "z", value.z);
  luaconvSetNumber(L, "w", value.w);
}

void luaconv_push_quaternion(lua_State* L, const gx::Quaternion& value) {
  if (!L) return;
  lua_createtable(L, 0, 4);
  luaconvSetNumber(L, "x", value.x);
  luaconvSetNumber(L, "y", value.y);
  luaconvSetNumber(L, "z", value.z);
  luaconvSetNumber(L, "w", value.w);
}

void luaconv_push_size(lua_State* L, const gx::Size& value) {
  if (!L) return;
  lua_createtable(L, 0, 2);
  luaconvSetNumber(L, "width", value.width);
  luaconvSetNumber(L, "height", value.height);
}

void luaconv_push_rect(lua_State* L, const gx::Rect& value) {
  if (!L) return;
  lua_createtable(L, 0, 4);
  luaconvSetNumber(L, "x", value.origin.x);
  luaconvSetNumber(L, "y", value.origin.y);
  luaconvSetNumber(L, "width", value.size.width);
  luaconvSetNumber(L, "height", value.size.height);
}

void luaconv_push_color3b(lua_State* L, const gx::Color3B& value) {
  if (!L) return;
  lua_createtable(L, 0, 3);
  luaconvSetNumber(L, "r", value.r);
  luaconvSetNumber(L, "g", value.g);
  luaconvSetNumber(L, "b", value.b);
}

void luaconv_push_color4b(lua_State* L, const gx::Color4B& value) {
  if (!L) return;
  lua_createtable(L, 0, 4);
  luaconvSetNumber(L, "r", value.r);
  luaconvSetNumber(L, "g", value.g);
  luaconvSetNumber(L, "b", value.b);
  luaconvSetNumber(L, "a", value.a);
}

void luaconv_push_color4f(lua_State* L, const gx::Color4F& value) {
  if (!L) return;
  lua_createtable(L, 0, 4);
  luaconvSetNumber(L, "r", value.r);
  luaconvSetNumber(L, "g", value.g);
  luaconvSetNumber(L, "b", value.b);
  luaconvSetNumber(L, "a", value.a);
}

void luaconv_push_blendfunc(lua_State* L, const gx::BlendFunc& value) {
  if (!L) return;
  lua_createtable(L, 0, 2);
  luaconvSetNumber(L, "src", value.src);
  luaconvSetNumber(L, "dst", value.dst);
}

// All six keys are written, which luaconv_read_affinetransform insists on.
void luaconv_push_affinetransform(lua_State* L, const gx::AffineTransform& value) {
  if (!L) return;
  lua_createtable(L, 0, 6);
  luaconvSetNumber(L, "a", value.a);
  luaconvSetNumber(L, "b", value.b);
  luaconvSetNumber(L, "c", value.c);
  luaconvSetNumber(L, "d", value.d);
  luaconvSetNumber(L, "tx", value.tx);
  luaconvSetNumber(L, "ty", value.ty);
}

void luaconv_push_mat4(lua_State* L, const gx::Mat4& value) {
  if (!L) return;
  // Sixteen array slots: m[i] goes to entry i + 1, the order and length luaconv_read_mat4
  // requires.
  lua_createtable(L, 16, 0);
  for (int i = 0; i < 16; ++i) {
    lua_pushnumber(L, value.m[i]);
    lua_rawseti(L, -2, i + 1);
  }
}

void luaconv_push_ttfconfig(lua_State* L, const gx::TTFConfig& value) {
  if (!L) return;
  lua_createtable(L, 0, 6);
  luaconvSetString(L, "fontFilePath", value.fontFilePath);
  luaconvSetNumber(L, "fontSize", value.fontSize);
  luaconvSetNumber(L, "glyphs", static_cast<int>(value.glyphs));
  luaconvSetString(L, "customGlyphs", value.customGlyphs);
  // The two setters cover no booleans, and luaconv_read_ttfconfig takes only a real boolean here,
  // so this pair is pushed by hand.
  lua_pushliteral(L, "distanceFieldEnabled");
  lua_pushboolean(L, value.distanceFieldEnabled);
  lua_rawset(L, -3);
  luaconvSetNumber(L, "outlineSize", value.outlineSize);
}

void luaconv_push_render_resource(lua_State* L, const gx::ui::RenderResource& value) {
  if (!L) return;
  lua_createtable(L, 0, 3);
  // The key differs from the member name: scripts find `type` under "resourceType".
  luaconvSetNumber(L, "resourceType", value.type);
  luaconvSetString(L, "file", value.file);
  luaconvSetString(L, "plist", value.plist);
}
