/*
 * Gives scripts one label creator that accepts two argument layouts. The call is first tested
 * against the full form (text, font file, size and options), and whatever does not match goes to
 * the configuration form, which makes its own checks and reports the errors. Both end in an
 * overload of Label::createWithTTF and push its result.
 */
#include "scripting/manual/LabelBindings.h"

#include <cstdint>
#include <string>

#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaHeaders.h"
#include "scripting/manual/ManualClassFunctions.h"
#include "ui/Label.h"

namespace gx {
namespace {

const char* const kLabelCreateName = "gx.Label:createWithTTF";

// An optional whole-number argument; out-of-range numbers saturate.
int labelBindingOptionalInt(lua_State* L, int index, int fallback) {
  // A missing or non-numeric argument keeps the fallback. Lua also counts a numeric string such as
  // "2" as a number.
  int32_t value = fallback;
  if (lua_isnumber(L, index)) luaconv_read_int32(L, index, &value, kLabelCreateName);
  return value;
}

// Configuration form: (config table, text [, horizontal alignment [, max line width]]).
int labelBindingCreateWithConfig(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc < 2 || argc > 4) return luaRaiseCount(L, kLuaCountFormat3, kLabelCreateName, argc, 2);
  TTFConfig config;
  config.fontFilePath.clear();
  config.fontSize = 12;
  config.glyphs = static_cast<FontFreeType::GlyphCollection>(0);
  config.customGlyphs.clear();
  config.distanceFieldEnabled = false;
  config.outlineSize = 0;
  std::string text;
  if (!luaconv_read_ttfconfig(L, 2, &config, kLabelCreateName) ||
      !luaconv_read_std_string(L, 3, &text, kLabelCreateName))
    return 0;
  // The alignment falls back to 1 here but to 0 in the full form, so the two forms do not share a
  // default.
  const int alignment = labelBindingOptionalInt(L, 4, 1);
  const int maxLineWidth = labelBindingOptionalInt(L, 5, 0);
  Label* label = Label::createWithTTF(config, text, static_cast<TextHAlignment>(alignment), maxLineWidth);
  luaconv_push_object(L, "gx.Label", label);
  return 1;
}

// The full form's argument test: the class table, text, font file, size, then an
// optional dimensions table and two optional alignments.
bool labelBindingIsFullForm(lua_State* L, int argc) {
  // Three or four arguments fit both forms, so the types decide: a configuration table in slot 2
  // fails the string test. The error record is ignored because a mismatch only selects the other
  // form.
  if (argc < 3 || argc > 6) return false;
  tolua_Error err;
  return tolua_isusertable(L, 1, "gx.Label", 0, &err) && tolua_isstring(L, 2, 0, &err) &&
         tolua_isstring(L, 3, 0, &err) && tolua_isnumber(L, 4, 0, &err) && tolua_istable(L, 5, 1, &err) &&
         tolua_isnumber(L, 6, 1, &err) && tolua_isnumber(L, 7, 1, &err);
}

int labelBindingCreateWithTTF(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  // A malformed full call is reported by the other form. For example, five arguments with a wrong
  // type raise its count error, which says 2 were expected.
  if (!labelBindingIsFullForm(L, argc)) return labelBindingCreateWithConfig(L);
  const std::string text = luaStringOrEmpty(L, 2);
  const std::string fontFile = luaStringOrEmpty(L, 3);
  const auto fontSize = static_cast<float>(tolua_tonumber(L, 4, 0));
  Size dimensions = Size::ZERO;
  if (lua_istable(L, 5)) luaconv_read_size(L, 5, &dimensions, kLabelCreateName);
  const auto hAlignment = static_cast<TextHAlignment>(labelBindingOptionalInt(L, 6, 0));
  const auto vAlignment = static_cast<TextVAlignment>(labelBindingOptionalInt(L, 7, 0));
  Label* label = Label::createWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
  luaconv_push_object(L, "gx.Label", label);
  return 1;
}

}  // namespace

void addLabelManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction label[] = {{"createWithTTF", luaGuarded<labelBindingCreateWithTTF>}};
  luaAddClassFunctions(L, "gx.Label", label);
}

}  // namespace gx
