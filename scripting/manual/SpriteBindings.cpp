/*
 * Adds hand-written functions to "gx.Sprite" and "gx.AutoPolygon" and two properties to
 * "gx.PolygonInfo". The sprite functions share one path: take the sprite from slot 1, check the
 * argument count, read the arguments from slot 2 on, call the C++ method, and mostly return the
 * sprite itself so that calls can be chained. A polygon made by generatePolygon is a heap copy
 * owned by Lua, and scripts can pass it on to create, initWithPolygon or setPolygonInfo.
 */
#include "scripting/manual/SpriteBindings.h"

#include <new>
#include <string>

#include "scene/AutoPolygon.h"
#include "scene/PolygonInfo.h"
#include "scene/Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaHeaders.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/BlendFuncBindings.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {
namespace {

const char* const kSpritePolygonType = "gx.PolygonInfo";

// The argument lists of gx.Sprite:create, for the error that names what did not fit.
const char* const kSpriteCreateLists = "|string|gx.PolygonInfo!|string,Rect";

// Picks the C++ create by argument count: none for an empty call, one for a file name or a
// polygon, two for a file name and a rectangle. Any other count raises the error.
int spriteBindingCreate(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  Sprite* sprite = nullptr;
  if (argc == 0) {
    sprite = Sprite::create();
  } else if (argc == 1) {
    std::string file;
    PolygonInfo* info = nullptr;
    // With one argument the type decides: text is tried first, and a polygon only when the string
    // read fails.
    if (luaconv_read_std_string(L, 2, &file, "gx.Sprite:create")) {
      // The file name goes straight to Sprite::create; a name that reads as a string never reaches
      // the polygon branch.
      sprite = Sprite::create(file);
    } else if (luaconv_read_object(L, 2, kSpritePolygonType, &info, "gx.Sprite:create") && info) {
      sprite = Sprite::create(*info);
    } else {
      return luaRaiseCount(L, kLuaCountFormat4, "gx.Sprite:create", argc, 2, kSpriteCreateLists);
    }
  } else if (argc == 2) {
    std::string file;
    Rect rect;
    if (!luaconv_read_std_string(L, 2, &file, "gx.Sprite:create") || !luaconv_read_rect(L, 3, &rect, "gx.Sprite:create"))
      return luaRaiseCount(L, kLuaCountFormat4, "gx.Sprite:create", argc, 2, kSpriteCreateLists);
    sprite = Sprite::create(file, rect);
  } else {
    return luaRaiseCount(L, kLuaCountFormat4, "gx.Sprite:create", argc, 2);
  }
  // Slot 1 holds the class table the script called create on, so the new sprite is pushed on top
  // and returned as the single result.
  luaconv_push_object(L, "gx.Sprite", sprite);
  return 1;
}

// The sprite at slot 1, or the null-object error naming the binding (also for an
// object of another class: its memory is no sprite's).
Sprite* spriteBindingSelf(lua_State* L, const char* bindingName) {
  auto* self = static_cast<Sprite*>(luaSelfOfType(L, "gx.Sprite"));
  if (!self) luaRaiseNullObject(L, LuaNullObjectText::Cobj, bindingName);
  return self;
}

// A polygon argument at slot 2; nil or another type does not read.
bool spriteBindingReadPolygon(lua_State* L, PolygonInfo** out) {
  // The second test matters because callers dereference the pointer right after a true answer.
  return luaconv_read_object(L, 2, kSpritePolygonType, out) && *out;
}

int spriteBindingInitWithPolygon(lua_State* L) {
  if (!L) return 0;
  Sprite* self = spriteBindingSelf(L, "lua_gx_Sprite_initWithPolygon");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat2, "gx.Sprite:initWithPolygon", argc, 1);
  PolygonInfo* info = nullptr;
  if (!spriteBindingReadPolygon(L, &info)) {
    return luaRaiseBadArguments(L, "lua_gx_Sprite_initWithPolygon", "gx.Sprite:initWithPolygon", "gx.PolygonInfo!");
  }
  // Returns the outcome of the initialisation as a boolean, where the setters below return the
  // sprite.
  tolua_pushboolean(L, self->initWithPolygon(*info));
  return 1;
}

int spriteBindingSetPolygonInfo(lua_State* L) {
  if (!L) return 0;
  Sprite* self = spriteBindingSelf(L, "lua_gx_Sprite_setPolygonInfo");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat2, "gx.Sprite:setPolygonInfo", argc, 1);
  PolygonInfo* info = nullptr;
  if (!spriteBindingReadPolygon(L, &info)) {
    return luaRaiseBadArguments(L, "lua_gx_Sprite_setPolygonInfo", "gx.Sprite:setPolygonInfo", "gx.PolygonInfo!");
  }
  self->setPolygonInfo(*info);
  // Cuts the stack back to slot 1, the sprite, and returns it, so a script can write
  // s:setPolygonInfo(p):setEffectEnable(true, 1).
  lua_settop(L, 1);
  return 1;
}

int spriteBindingSetEffectEnable(lua_State* L) {
  if (!L) return 0;
  Sprite* self = spriteBindingSelf(L, "lua_gx_Sprite_setEffectEnable");
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat2, "gx.Sprite:setEffectEnable", argc, 2);
  bool on = false;
  int32_t bit = 0;
  bool ok = luaconv_read_boolean(L, 2, &on, "gx.Sprite:setEffectEnable");
  // &= does not short-circuit, so the second argument is read even when the first has failed.
  ok &= luaconv_read_int32(L, 3, &bit, "gx.Sprite:setEffectEnable");
  if (!ok) return luaRaiseBadArguments(L, "lua_gx_Sprite_setEffectEnable", "gx.Sprite:setEffectEnable", "boolean,int");
  self->setEffectEnable(on, bit);
  lua_settop(L, 1);
  return 1;
}

// The one-number effect setters: the rate and the blur.
template <void (EffectBase::*Setter)(float)>
int spriteBindingOneNumber(lua_State* L, const char* bindingName, const char* luaName, const char* scriptName) {
  // Setter is a template argument, so each use compiles to a direct call of one EffectBase method.
  // bindingName goes into the errors about the object, luaName into the count error and the
  // reader, scriptName into the bad-argument error.
  if (!L) return 0;
  Sprite* self = spriteBindingSelf(L, bindingName);
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 1);
  double value = 0;
  // Lua numbers are read as double and narrowed to float only for the call.
  if (!luaconv_read_number(L, 2, &value, luaName)) return luaRaiseBadArguments(L, bindingName, scriptName, "number");
  (static_cast<EffectBase*>(self)->*Setter)(static_cast<float>(value));
  lua_settop(L, 1);
  return 1;
}

// luaGuarded takes a function with the lua_State as its only parameter, so the template gets a
// thin wrapper like this one that fixes its names.
int spriteBindingSetEffectWhiteRate(lua_State* L) {
  return spriteBindingOneNumber<&EffectBase::setEffectWhiteRate>(L, "lua_gx_Sprite_setEffectWhiteRate",
                                                                 "gx.Sprite:setEffectWhiteRate",
                                                                 "gx.Sprite:setEffectWhiteRate");
}

// Here the two Lua names differ: a wrong count is reported under the longer luaName, a wrong type
// under "gx.Sprite:setEffectBur", the name scripts call.
int spriteBindingSetEffectBur(lua_State* L) {
  return spriteBindingOneNumber<&EffectBase::setEffectBur>(L, "lua_gx_Sprite_lua_gx_Sprite_setEffectBur",
                                                           "gx.Sprite:lua_gx_Sprite_setEffectBur",
                                                           "gx.Sprite:setEffectBur");
}

// The outline and glow setters: (first number, colour, second number).
template <void (EffectBase::*Setter)(float, const Color3B&, float)>
int spriteBindingOutline(lua_State* L, const char* bindingName, const char* luaName) {
  // Needs exactly three arguments, in slots 2 to 4, and calls Setter only when all of them have
  // been read, so a bad colour leaves the sprite's effect as it was.
  if (!L) return 0;
  Sprite* self = spriteBindingSelf(L, bindingName);
  const int argc = luaArgCount(L);
  if (argc != 3) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 3);
  double first = 0;
  double second = 0;
  Color3B colour;
  bool ok = luaconv_read_number(L, 2, &first, luaName);
  ok &= luaconv_read_color3b(L, 3, &colour, luaName);
  ok &= luaconv_read_number(L, 4, &second, luaName);
  if (!ok) return luaRaiseBadArguments(L, bindingName, luaName, "number,Color3B,number");
  (static_cast<EffectBase*>(self)->*Setter)(static_cast<float>(first), colour, static_cast<float>(second));
  lua_settop(L, 1);
  return 1;
}

// This and the three glow wrappers below differ only in the setter and the names used in errors;
// argument order and types are the same for all four.
int spriteBindingSetEffectOutLine(lua_State* L) {
  return spriteBindingOutline<&EffectBase::setEffectOutLine>(L, "lua_gx_Sprite_setEffectOutLine",
                                                             "gx.Sprite:setEffectOutLine");
}
int spriteBindingSetEffectOutGlow(lua_State* L) {
  return spriteBindingOutline<&EffectBase::setEffectOutGlow>(L, "lua_gx_Sprite_setEffectOutGlow",
                                                             "gx.Sprite:setEffectOutGlow");
}
int spriteBindingSetEffectOutGlowHigh(lua_State* L) {
  return spriteBindingOutline<&EffectBase::setEffectOutGlowHigh>(L, "lua_gx_Sprite_setEffectOutGlowHigh",
                                                                 "gx.Sprite:setEffectOutGlowHigh");
}
int spriteBindingSetEffectOutGlowPCF(lua_State* L) {
  return spriteBindingOutline<&EffectBase::setEffectOutGlowPCF>(L, "lua_gx_Sprite_setEffectOutGlowPCF",
                                                                "gx.Sprite:setEffectOutGlowPCF");
}

int spriteBindingSetHSB(lua_State* L) {
  if (!L) return 0;
  const char* const bindingName = "lua_gx_Sprite_lua_gx_Sprite_setHSB";
  const char* const luaName = "gx.Sprite:lua_gx_Sprite_setHSB";
  Sprite* self = spriteBindingSelf(L, bindingName);
  const int argc = luaArgCount(L);
  if (argc != 3) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 3);
  double hsb[3] = {0, 0, 0};
  bool ok = true;
  // Reads slots 2, 3 and 4 into hsb[0], hsb[1] and hsb[2]. The loop does not stop at a failure,
  // and setHSB runs only if all three were read.
  for (int i = 0; i < 3; ++i) ok &= luaconv_read_number(L, 2 + i, &hsb[i], luaName);
  if (!ok) return luaRaiseBadArguments(L, bindingName, "gx.Sprite:setHSB", "number,number,number");
  self->setHSB(static_cast<float>(hsb[0]), static_cast<float>(hsb[1]), static_cast<float>(hsb[2]));
  lua_settop(L, 1);
  return 1;
}

int autoPolygonBindingGenerate(lua_State* L) {
  if (!L) return 0;
  const char* const bindingName = "lua_gx_AutoPolygon_generatePolygon";
  const char* const luaName = "gx.AutoPolygon:generatePolygon";
  const int argc = luaArgCount(L);
  // A static function: slot 1 is the class table and is not checked, so the file name is in slot
  // 2.
  if (argc < 1 || argc > 4) return luaRaiseCount(L, kLuaCountFormat3, luaName, argc, 1);
  std::string file;
  // The optional arguments go by position, so a threshold needs the rectangle and epsilon before
  // it. With three arguments, for example, epsilon comes from the script and threshold stays 0.05.
  Rect rect = Rect::ZERO;
  double epsilon = 2.0;
  double threshold = 0.05;
  bool ok = luaconv_read_std_string(L, 2, &file, luaName);
  if (argc >= 2) ok &= luaconv_read_rect(L, 3, &rect, luaName);
  if (argc >= 3) ok &= luaconv_read_number(L, 4, &epsilon, luaName);
  if (argc >= 4) ok &= luaconv_read_number(L, 5, &threshold, luaName);
  if (!ok) return luaRaiseBadArguments(L, bindingName, luaName, "string,Rect=,number=,number=");
  PolygonInfo result =
      AutoPolygon::generatePolygon(file, rect, static_cast<float>(epsilon), static_cast<float>(threshold));
  // The local result ends with this function, so Lua gets its own copy on the heap. nothrow turns
  // a failed allocation of the object into a nil result.
  auto* owned = new (std::nothrow) PolygonInfo(result);
  if (!owned) {
    lua_pushnil(L);
    return 1;
  }
  // Until the push succeeds the copy belongs to this function, which must delete it on failure.
  if (!luaPushUserType(L, owned, kSpritePolygonType)) {
    delete owned;
    return 1;  // nil was pushed
  }
  // From here Lua's collector owns the copy at the top of the stack; deleting it here as well
  // would free it twice.
  luaRegisterGc(L, lua_gettop(L));
  return 1;
}

// Raises nothing itself: the getters turn a null into nil, while the setters raise the null-object
// error.
PolygonInfo* polygonInfoBindingSelf(lua_State* L) {
  return static_cast<PolygonInfo*>(luaSelfOfTypeSlow(L, kSpritePolygonType));
}

int polygonInfoBindingGetRect(lua_State* L) {
  if (!L) return 0;
  PolygonInfo* self = polygonInfoBindingSelf(L);
  if (!self) {
    lua_pushnil(L);
    return 1;
  }
  luaconv_push_rect(L, self->getRect());
  return 1;
}

int polygonInfoBindingSetRect(lua_State* L) {
  if (!L) return 0;
  PolygonInfo* self = polygonInfoBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_gx_set_PolygonInfo_rect");
  // Two stack values mean the object and the assigned value; with any other number the rectangle
  // stays as it is.
  if (lua_gettop(L) == 2) {
    Rect rect = Rect::ZERO;
    // A value that is no rectangle does not keep the old one: the property becomes Rect::ZERO,
    // also when the failed read had filled part of rect.
    if (!luaconv_read_rect(L, 2, &rect, "gx.PolygonInfo:rect")) rect = Rect::ZERO;
    self->setRect(rect);
  }
  return 0;
}

int polygonInfoBindingGetFilename(lua_State* L) {
  if (!L) return 0;
  PolygonInfo* self = polygonInfoBindingSelf(L);
  if (!self) {
    lua_pushnil(L);
    return 1;
  }
  // Reads the name from the object at each access, so a script sees the latest assignment.
  luaPushBindingString(L, self->getFilename());
  return 1;
}

int polygonInfoBindingSetFilename(lua_State* L) {
  if (!L) return 0;
  PolygonInfo* self = polygonInfoBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_gx_set_PolygonInfo_filename");
  if (lua_gettop(L) == 2) {
    std::string name;
    // As with rect, an unreadable value replaces the old one, here with an empty name.
    if (!luaconv_read_std_string(L, 2, &name, "gx.PolygonInfo:filename")) name.clear();
    self->setFilename(name);
  }
  return 0;
}

}  // namespace

// Wraps the bindings in luaGuarded before adding them to their classes; setBlendFunc comes
// ready-made from blendFuncBindingFor for the sprite class.
void addSpriteManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction sprite[] = {
      {"setBlendFunc", blendFuncBindingFor(LuaBlendFuncClass::Sprite)},
      {"initWithPolygon", luaGuarded<spriteBindingInitWithPolygon>},
      {"setPolygonInfo", luaGuarded<spriteBindingSetPolygonInfo>},
      {"create", luaGuarded<spriteBindingCreate>},
      {"setEffectEnable", luaGuarded<spriteBindingSetEffectEnable>},
      {"setEffectWhiteRate", luaGuarded<spriteBindingSetEffectWhiteRate>},
      {"setEffectOutLine", luaGuarded<spriteBindingSetEffectOutLine>},
      {"setEffectOutGlow", luaGuarded<spriteBindingSetEffectOutGlow>},
      {"setEffectOutGlowHigh", luaGuarded<spriteBindingSetEffectOutGlowHigh>},
      {"setEffectOutGlowPCF", luaGuarded<spriteBindingSetEffectOutGlowPCF>},
      {"setHSB", luaGuarded<spriteBindingSetHSB>},
      {"setEffectBur", luaGuarded<spriteBindingSetEffectBur>},
  };
  luaAddClassFunctions(L, "gx.Sprite", sprite);

  const LuaManualFunction autoPolygon[] = {{"generatePolygon", luaGuarded<autoPolygonBindingGenerate>}};
  // Both plain classes get their collector from the generated registration.
  luaAddClassFunctions(L, "gx.AutoPolygon", autoPolygon);

  // tolua keeps a class's metatable in the registry under its type name. tolua_variable works on
  // the table at the top of the stack, so it has to be there for both properties.
  lua_pushstring(L, kSpritePolygonType);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) {
    tolua_variable(L, "rect", luaGuarded<polygonInfoBindingGetRect>, luaGuarded<polygonInfoBindingSetRect>);
    tolua_variable(L, "filename", luaGuarded<polygonInfoBindingGetFilename>,
                   luaGuarded<polygonInfoBindingSetFilename>);
  }
  // Removes the metatable, or the nil found when the class is not registered, so the stack is
  // balanced either way.
  lua_pop(L, 1);
}

}  // namespace gx
