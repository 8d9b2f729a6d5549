#pragma once
// The shape every hand-written binding shares: the fixed error texts, the argument
// count, and the boundary that turns C++ exceptions into Lua errors.
//
// A binding is a plain `int fn(lua_State*)`; register it wrapped as
// `luaGuarded<fn>` so that no C++ exception ever unwinds through Lua frames.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "scripting/LuaHeaders.h"

namespace gx {
class LuaStack;
class Value;
class Vec2;

// The count-error formats; each binding names the one it uses.
extern const char* const kLuaCountFormat1;  // "...was expecting %d\n"
extern const char* const kLuaCountFormat2;  // "...was expecting %d \n"
extern const char* const kLuaCountFormat3;  // "...was expecting %d\n "
extern const char* const kLuaCountFormat4;  // "...was expecting %d"

// Which null-object text a binding raises.
enum class LuaNullObjectText { Cobj, CobjNewline, Self, SelfNewline };

// Arguments after self (or after the class table of a static function).
inline int luaArgCount(lua_State* L) { return lua_gettop(L) - 1; }

// Raise the fixed texts as Lua errors (they do not return). Given the name a script
// calls the function by and its argument lists, the text goes on to say what did not fit, as
// "argument #2 (to gx.MoveBy:create) expected Vec3 or Vec2, got string" (see
// luaArgumentMismatch); the fixed text stays first, unchanged.
int luaRaiseNullObject(lua_State* L, LuaNullObjectText text, const char* bindingName, const char* luaName = nullptr,
                       const char* selfType = nullptr);
int luaRaiseBadArguments(lua_State* L, const char* bindingName, const char* luaName = nullptr,
                         const char* signature = nullptr);
// `scriptName` is the name a script calls when the count text names the function
// otherwise (a constructor's "gx.Node:Node" is called as "gx.Node:new").
int luaRaiseCount(lua_State* L, const char* format, const char* luaName, int argc, int expected,
                  const char* signature = nullptr, const char* scriptName = nullptr);

// What did not fit in a call of `luaName` whose arguments (after self or the class
// table) did not read: "argument #N (to <luaName>) expected <word>, got <kind>" for the
// first argument that fails its reader, "" when every argument fits or no list takes
// that many arguments. `signature` lists the argument lists in the binding tables'
// words: lists separated by '|', arguments by ','; '!' after an object type refuses
// nil, '=' after a word makes the argument optional, "..." takes any number more
// ("number,Vec3|number,Vec2", "string,int=", "gx.Node!,int"). Among several lists the
// one that read furthest is reported; lists failing at the same argument name all
// their words ("expected Vec3 or Vec2").
std::string luaArgumentMismatch(lua_State* L, const char* luaName, const char* signature);
// The kind of the value at `index` as a message names it: the Lua type, a userdata's
// registered type name, or "destroyed <type>" for an object whose engine side is gone.
std::string luaValueKind(lua_State* L, int index);

// Self of a generated method: the object at slot 1 when slot 1 is a userdata of
// `luaTypeName` or of a type derived from it, or a table whose ".c_instance" holds
// one; null otherwise (also for a destroyed object, whose userdata reads as null).
// Functions registered with luaClassFunction carry their class's metatable and the
// class's set of accepted metatables (its own and those of derived classes already
// seen), so self costs one lookup in that set whatever the depth of its class (base
// class methods run on derived objects all the time); the type-name walk runs once
// per pair of classes.
void* luaSelfOfTypeSlow(lua_State* L, const char* luaTypeName);
inline void* luaSelfOfType(lua_State* L, const char* luaTypeName) {
  // Null for anything but a userdata (a light userdata has no metatable to accept).
  void* slot = lua_touserdata(L, 1);
  if (slot && lua_type(L, lua_upvalueindex(2)) == LUA_TTABLE && lua_getmetatable(L, 1)) {
    lua_rawget(L, lua_upvalueindex(2));
    const bool accepted = lua_toboolean(L, -1) != 0;
    lua_settop(L, -2);
    if (accepted) return *static_cast<void**>(slot);
  }
  return luaSelfOfTypeSlow(L, luaTypeName);
}

// The id of the engine's stack when `L` is its state or a coroutine of it (they share
// one registry), else 0. A callback that runs later keeps this id rather than `L`: the
// coroutine may be collected by then, and a later state may get the same address.
uint32_t luaEngineStackId(lua_State* L);
// The engine's stack while it still runs the state of that id; null otherwise, so a
// callback outliving its state does nothing.
LuaStack* luaLiveEngineStack(uint32_t stackId);

// Adds `fn` under `name` to the class table on top of the stack (as tolua_function
// does), with the class table, which is also the class's metatable, as its first
// upvalue and the class's table of accepted derived metatables as its second.
void luaClassFunction(lua_State* L, const char* name, lua_CFunction fn);

// Objects of Lua-owned singleton classes that this state made by "new" and has not
// collected yet; a method on such a class takes self only when it is the live
// instance or one of these.
void luaMarkMadeByNew(lua_State* L, void* object);
void luaForgetMadeByNew(lua_State* L, void* object);
bool luaWasMadeByNew(lua_State* L, void* object);

// Pushes a Value result; the kinds the conversion layer leaves out give nil, so the
// binding still returns exactly one value.
void luaPushValueOrNil(lua_State* L, const Value& value);

// A string result: the bytes of a std::string with its length, a character pointer
// up to its zero (nil for null).
inline void luaPushBindingString(lua_State* L, const std::string& value) {
  lua_pushlstring(L, value.data(), value.size());
}
inline void luaPushBindingString(lua_State* L, const char* value) { tolua_pushstring(L, value); }

// A string argument as the bindings read it: nil, a missing argument or a value that is
// neither a string nor a number reads as empty (tolua gives null for those).
inline const char* luaStringOrEmpty(lua_State* L, int index) {
  const char* text = lua_tostring(L, index);
  return text ? text : "";
}

// A `points` argument: the array luaconv_read_points makes, freed with the binding's frame.
struct LuaBindingPoints {
  std::unique_ptr<Vec2[]> points;
  int count = 0;
};
bool luaReadBindingPoints(lua_State* L, int index, LuaBindingPoints* out, const char* bindingName);

// Copies a caught exception's text into `out` (always zero-terminated).
void luaDescribeException(const std::exception* e, char* out, size_t size);

// Runs the binding; a C++ exception becomes the Lua error "C++ exception: <what>".
// Lua's own errors (LuaJIT raises them as foreign exceptions) pass through untouched.
template <int (*Binding)(lua_State*)>
int luaGuarded(lua_State* L) {
  char message[256];
  try {
    return Binding(L);
  } catch (const std::exception& e) {
    luaDescribeException(&e, message, sizeof message);
  } catch (...) {
    // A Lua error unwinding: a foreign exception has no exception_ptr. (Its C++
    // type cannot be asked: the runtime would read before LuaJIT's unwind header.)
    if (!std::current_exception()) throw;
    luaDescribeException(nullptr, message, sizeof message);
  }
  return luaL_error(L, "C++ exception: %s", message);
}

// luaDeleteCollector for classes whose "new" objects are tracked by luaMarkMadeByNew.
template <typename T>
int luaDeleteTrackedCollector(lua_State* L) {
  void* slot = lua_touserdata(L, 1);
  if (slot && *static_cast<void**>(slot)) {
    T* object = static_cast<T*>(*static_cast<void**>(slot));
    *static_cast<void**>(slot) = nullptr;
    luaForgetMadeByNew(L, object);
    delete object;
  }
  return 0;
}

// A widget made by a script's "new", initialised as create would: an uninitialised
// widget has no renderers, and its next call would reach through null.
template <typename T>
T* luaNewInitialized() {
  T* made = new T();
  made->init();
  return made;
}

}  // namespace gx
