// What did not fit when a binding refused its arguments. Runs only on the error path:
// the binding has already failed, so each argument is read again with the reader its
// word names, and the first one that fails is reported.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/AffineTransform.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "platform/FontDefinition.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvContainers.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaConvRenderer.h"
#include "ui/FontAtlasCache.h"

namespace gx {
namespace {

template <typename T, bool (*Reader)(lua_State*, int, T*, const char*)>
bool fitsReader(lua_State* L, int index) {
  T value{};
  return Reader(L, index, &value, "");
}

bool fitsPoints(lua_State* L, int index) {
  LuaBindingPoints points;
  return luaReadBindingPoints(L, index, &points, "");
}

bool fitsFunction(lua_State* L, int index) { return lua_type(L, index) == LUA_TFUNCTION; }
bool fitsTable(lua_State* L, int index) { return lua_istable(L, index); }
bool fitsAnything(lua_State*, int) { return true; }

struct WordReader {
  const char* word;
  bool (*fits)(lua_State* L, int index);
};

// Every argument word of the binding tables, with the reader the generated bindings
// use for it. Words that are no entry here name a Lua type (an object argument) or,
// ending in " array", an array table of objects.
const WordReader kWordReaders[] = {
    {"int", fitsReader<int32_t, luaconv_read_int32>},
    {"uint", fitsReader<uint32_t, luaconv_read_uint32>},
    {"ushort", fitsReader<unsigned short, luaconv_read_ushort>},
    {"uint16", fitsReader<uint16_t, luaconv_read_uint16>},
    {"long", fitsReader<ssize_t, luaconv_read_ssize>},
    {"ulong", fitsReader<unsigned long, luaconv_read_ulong>},
    {"number", fitsReader<double, luaconv_read_number>},
    {"boolean", fitsReader<bool, luaconv_read_boolean>},
    {"string", fitsReader<std::string, luaconv_read_std_string>},
    {"Vec2", fitsReader<Vec2, luaconv_read_vec2>},
    {"Vec3", fitsReader<Vec3, luaconv_read_vec3>},
    {"Vec4", fitsReader<Vec4, luaconv_read_vec4>},
    {"Quaternion", fitsReader<Quaternion, luaconv_read_quaternion>},
    {"Size", fitsReader<Size, luaconv_read_size>},
    {"Rect", fitsReader<Rect, luaconv_read_rect>},
    {"Color3B", fitsReader<Color3B, luaconv_read_color3b>},
    {"Color4B", fitsReader<Color4B, luaconv_read_color4b>},
    {"Color4F", fitsReader<Color4F, luaconv_read_color4f>},
    {"BlendFunc", fitsReader<BlendFunc, luaconv_read_blendfunc>},
    {"AffineTransform", fitsReader<AffineTransform, luaconv_read_affinetransform>},
    {"Mat4", fitsReader<Mat4, luaconv_read_mat4>},
    {"FontDefinition", fitsReader<FontDefinition, luaconv_read_fontdefinition>},
    {"TTFConfig", fitsReader<TTFConfig, luaconv_read_ttfconfig>},
    {"ValueMap", fitsReader<ValueMap, luaconv_read_valuemap>},
    {"ValueVector", fitsReader<ValueVector, luaconv_read_valuevector>},
    {"ValueMapIntKey", fitsReader<ValueMapIntKey, luaconv_read_valuemapintkey>},
    {"TexParams", fitsReader<Texture2D::TextureParams, luaconv_read_texparams>},
    {"string array", fitsReader<std::vector<std::string>, luaconv_read_std_vector_string>},
    {"points", fitsPoints},
    // The reader stores the function under a handler id: only its kind is tested here.
    {"handler", fitsFunction},
    {"callback", fitsAnything},
    // Words only hand-written lines use.
    {"function", fitsFunction},
    {"table", fitsTable},
    {"number array", fitsTable},
    {"Vec3 array", fitsTable},
};

struct SignatureArg {
  std::string word;
  bool notNull = false;
  bool optional = false;
  bool rest = false;  // "...": any number more
};

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::vector<SignatureArg> parseList(const std::string& text) {
  std::vector<SignatureArg> args;
  if (trimmed(text).empty()) return args;
  for (const std::string& part : splitOn(text, ',')) {
    SignatureArg arg;
    arg.word = trimmed(part);
    if (!arg.word.empty() && arg.word.back() == '=') {
      arg.optional = true;
      arg.word = trimmed(arg.word.substr(0, arg.word.size() - 1));
    }
    if (!arg.word.empty() && arg.word.back() == '!') {
      arg.notNull = true;
      arg.word = trimmed(arg.word.substr(0, arg.word.size() - 1));
    }
    arg.rest = arg.word == "...";
    args.push_back(arg);
  }
  return args;
}

bool argumentFits(lua_State* L, int index, const SignatureArg& arg) {
  if (arg.rest) return true;
  for (const WordReader& reader : kWordReaders) {
    if (arg.word == reader.word) return reader.fits(L, index);
  }
  const size_t arrayAt = arg.word.rfind(" array");
  if (arrayAt != std::string::npos && arrayAt + 6 == arg.word.size()) return lua_istable(L, index);
  if (arg.notNull && lua_isnil(L, index)) return false;
  return luaconv_is_usertype(L, index, arg.word.c_str(), false);
}

// The argument number (1 = first after self) at which the list fails for `argc`
// arguments; 0 when the list does not take that many or every argument fits.
int firstMisfit(lua_State* L, const std::vector<SignatureArg>& args, int argc) {
  int required = 0;
  bool rest = false;
  for (const SignatureArg& arg : args) {
    if (arg.rest) {
      rest = true;
      break;
    }
    if (!arg.optional) ++required;
  }
  const int length = static_cast<int>(args.size());
  if (argc < required || (!rest && argc > length)) return 0;
  for (int number = 1; number <= argc && number <= length; ++number) {
    const SignatureArg& arg = args[static_cast<size_t>(number - 1)];
    if (arg.rest) return 0;
    // Readers look at values they are given; keep the stack as the binding had it.
    const int top = lua_gettop(L);
    const bool fits = argumentFits(L, number + 1, arg);
    lua_settop(L, top);
    if (!fits) return number;
  }
  return 0;
}

}  // namespace

std::string luaValueKind(lua_State* L, int index) {
  const int type = lua_type(L, index);
  if (type != LUA_TUSERDATA) return lua_typename(L, type);
  std::string name = "userdata";
  const int top = lua_gettop(L);
  if (lua_getmetatable(L, index)) {
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_type(L, -1) == LUA_TSTRING) name = lua_tostring(L, -1);
  }
  lua_settop(L, top);
  void* slot = lua_touserdata(L, index);
  if (slot && name != "userdata" && *static_cast<void**>(slot) == nullptr) return "destroyed " + name;
  return name;
}

std::string luaArgumentMismatch(lua_State* L, const char* luaName, const char* signature) {
  if (!L || !luaName || !signature) return std::string();
  const int argc = lua_gettop(L) - 1;
  int furthest = 0;
  std::vector<std::string> expected;
  for (const std::string& list : splitOn(signature, '|')) {
    const std::vector<SignatureArg> args = parseList(list);
    const int misfit = firstMisfit(L, args, argc);
    if (misfit == 0 || misfit < furthest) continue;
    if (misfit > furthest) {
      furthest = misfit;
      expected.clear();
    }
    const std::string& word = args[static_cast<size_t>(misfit - 1)].word;
    bool seen = false;
    for (const std::string& known : expected) seen = seen || known == word;
    if (!seen) expected.push_back(word);
  }
  if (furthest == 0) return std::string();
  std::string text = "argument #" + std::to_string(furthest) + " (to " + luaName + ") expected ";
  for (size_t i = 0; i < expected.size(); ++i) {
    if (i > 0) text += " or ";
    text += expected[i];
  }
  return text + ", got " + luaValueKind(L, furthest + 1);
}

}  // namespace gx
