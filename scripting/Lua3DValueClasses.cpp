// "gx.AABB", "gx.OBB" and "gx.Ray": fields as {x, y, z} tables, methods, and "new"
// objects that Lua's collector deletes.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "3d/AABB.h"
#include "3d/OBB.h"
#include "3d/Ray.h"
#include "base/Mat4.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

namespace gx {

namespace {

// Exposes three C++ value types to Lua and keeps count of the instances Lua owns. Objects enter
// through lua3dPushOwned, which raises the count and registers them for collection, and leave
// through lua3dCollect, which lowers it. Method bindings recover the C++ object from index 1,
// check the argument count, read the arguments into locals and only then call the object. Fields
// go through one getter and one setter template, and register_3d_math_classes ties the functions
// to their Lua names.
int g_lua3dOwned = 0;

// Named arrays rather than literals, because lua3dField takes these names as template arguments
// and a string literal cannot be one.
const char kLua3dAABB[] = "gx.AABB";
const char kLua3dOBB[] = "gx.OBB";
const char kLua3dRay[] = "gx.Ray";

template <typename T>
int lua3dCollect(lua_State* L) {
  void* slot = lua_touserdata(L, 1);
  // The slot is examined before luaDeleteCollector runs. A slot that holds null has no object
  // behind it and must not lower the count.
  if (slot && *static_cast<void**>(slot)) --g_lua3dOwned;
  return luaDeleteCollector<T>(L);
}

// Pushes a new Lua-owned object; deleted at once when Lua cannot take it.
template <typename T>
int lua3dPushOwned(lua_State* L, T* object, const char* luaType) {
  if (!object) return 0;
  if (!luaPushUserType(L, object, luaType)) {
    delete object;
    return 1;
  }
  // Counted only once the push has succeeded, so the deleted object above never enters the count.
  // The new value is on top of the stack, hence index -1 for the collector registration.
  ++g_lua3dOwned;
  luaRegisterGc(L, -1);
  return 1;
}

// Returns null both for a value of another type and for a matching userdata that holds no object,
// so callers need a single test before using the result.
template <typename T>
T* lua3dSelf(lua_State* L, const char* luaType) {
  tolua_Error error;
  if (!luaIsUserType(L, 1, luaType, 0, &error)) return nullptr;
  return static_cast<T*>(luaToUserType(L, 1, nullptr));
}

bool lua3dVec3(lua_State* L, int index, Vec3* out) { return luaconv_read_vec3(L, index, out, ""); }

// The box, oriented box or ray after a field write: derived members follow.
void lua3dAfterFieldSet(AABB*) {}
// lua3dSetField picks the overload from the type of self, so another class with Vec3 fields needs
// its own overload, even an empty one like that of AABB.
void lua3dAfterFieldSet(OBB* box) { box->set(box->_center, box->_xAxis, box->_yAxis, box->_zAxis, box->_extents); }
void lua3dAfterFieldSet(Ray* ray) { ray->set(ray->_origin, ray->_direction); }

// Instantiated once per field: the member pointer selects the Vec3 at compile time, and GetName is
// what the error quotes when self is not usable.
template <typename T, Vec3 T::*Field, const char* LuaType, const char* GetName>
int lua3dGetField(lua_State* L) {
  T* self = lua3dSelf<T>(L, LuaType);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, GetName);
  luaconv_push_vec3(L, self->*Field);
  return 1;
}

// tolua calls a setter with the object and the new value, which makes one argument after self. A
// value that cannot be read as a vector leaves the field as it was and raises nothing here.
template <typename T, Vec3 T::*Field, const char* LuaType, const char* SetName>
int lua3dSetField(lua_State* L) {
  T* self = lua3dSelf<T>(L, LuaType);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, SetName);
  Vec3 value;
  if (luaArgCount(L) == 1 && lua3dVec3(L, 2, &value)) {
    // The value is read into a local first, so a partly read vector never reaches the object. The
    // refresh must follow the write because it passes the object's current fields back through
    // set.
    self->*Field = value;
    lua3dAfterFieldSet(self);
  }
  return 0;
}

// Self of a method, or the null-object error naming the binding.
#define GX_LUA3D_SELF(Type, luaType, binding)                                              \
  Type* self = lua3dSelf<Type>(L, luaType);                                                \
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, binding);        \
  const int argc = luaArgCount(L)

// Uses the argc that GX_LUA3D_SELF declares, so it has to come after that macro in the same
// function. Both macros may return from the binding that contains them.
#define GX_LUA3D_COUNT(expected, luaName) \
  if (argc != (expected)) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, expected)

// --- gx.AABB -------------------------------------------------------------------------

int lua3dAABBNew(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc == 0) return lua3dPushOwned(L, new AABB(), kLua3dAABB);
  if (argc == 2) {
    Vec3 min, max;
    // Index 1 holds the class that "new" was called on, so the corners sit at 2 and 3. If either
    // cannot be read, no object is allocated and the script gets no result.
    if (!lua3dVec3(L, 2, &min) || !lua3dVec3(L, 3, &max)) return 0;
    return lua3dPushOwned(L, new AABB(min, max), kLua3dAABB);
  }
  return luaRaiseCount(L, kLuaCountFormat2, "gx.AABB:AABB", argc, 0);
}

int lua3dAABBReset(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_reset");
  GX_LUA3D_COUNT(0, "gx.AABB:reset");
  self->reset();
  // Cuts the stack down to self and returns it, so a script can chain another call onto reset.
  lua_settop(L, 1);
  return 1;
}

int lua3dAABBSet(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_set");
  GX_LUA3D_COUNT(2, "gx.AABB:set");
  Vec3 min, max;
  // Both corners are read before the box changes, so one bad argument leaves the box whole instead
  // of half updated.
  if (lua3dVec3(L, 2, &min) && lua3dVec3(L, 3, &max)) self->set(min, max);
  return 0;
}

int lua3dAABBTransform(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_transform");
  GX_LUA3D_COUNT(1, "gx.AABB:transform");
  Mat4 mat;
  // The box is transformed in place and nothing is returned; an unreadable matrix leaves it
  // unchanged.
  if (luaconv_read_mat4(L, 2, &mat, "")) self->transform(mat);
  return 0;
}

int lua3dAABBGetCenter(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_getCenter");
  GX_LUA3D_COUNT(0, "gx.AABB:getCenter");
  luaconv_push_vec3(L, self->getCenter());
  return 1;
}

int lua3dAABBIsEmpty(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_isEmpty");
  GX_LUA3D_COUNT(0, "gx.AABB:isEmpty");
  lua_pushboolean(L, self->isEmpty());
  return 1;
}

// The destination is declared as a "gx.Vec3" object, a type scripts cannot make:
// only nil arrives, and without storage there is nothing to do.
int lua3dAABBGetCorners(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_getCorners");
  GX_LUA3D_COUNT(1, "gx.AABB:getCorners");
  Vec3* corners = nullptr;
  if (luaconv_read_object(L, 2, "gx.Vec3", &corners) && corners) self->getCorners(corners);
  return 0;
}

int lua3dAABBUpdateMinMax(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_updateMinMax");
  GX_LUA3D_COUNT(2, "gx.AABB:updateMinMax");
  Vec3* points = nullptr;
  int32_t count = 0;
  // The points are a "gx.Vec3" object as in getCorners, so nil passes the reader and leaves the
  // pointer null. The last test then skips the update, whatever the count says.
  if (luaconv_read_object(L, 2, "gx.Vec3", &points) && luaconv_read_int32(L, 3, &count) && points) {
    self->updateMinMax(points, count);
  }
  return 0;
}

int lua3dAABBContainPoint(lua_State* L) {
  GX_LUA3D_SELF(AABB, kLua3dAABB, "lua_gx_3d_AABB_containPoint");
  GX_LUA3D_COUNT(1, "gx.AABB:containPoint");
  Vec3 point;
  // An unreadable point gives no result rather than false, so a script that assigns the call sees
  // nil and can tell it from a point outside the box.
  if (!lua3dVec3(L, 2, &point)) return 0;
  lua_pushboolean(L, self->containPoint(point));
  return 1;
}

// --- gx.OBB --------------------------------------------------------------------------

int lua3dOBBNew(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc == 0) return lua3dPushOwned(L, new OBB(), kLua3dOBB);
  if (argc == 1) {
    AABB* box = nullptr;
    // The reader can succeed on nil and leave box null, so the second test is what protects the
    // dereference below.
    if (!luaconv_read_object(L, 2, kLua3dAABB, &box) || !box) return 0;
    return lua3dPushOwned(L, new OBB(*box), kLua3dOBB);
  }
  if (argc == 2) {
    // The point list is a "gx.Vec3" object: only nil arrives, which gives the reset box.
    Vec3* points = nullptr;
    int32_t count = 0;
    if (!luaconv_read_object(L, 2, "gx.Vec3", &points) || !luaconv_read_int32(L, 3, &count)) return 0;
    return lua3dPushOwned(L, new OBB(points, count), kLua3dOBB);
  }
  // Counts of 0, 1 and 2 are accepted above, though the error quotes only 2 as the expected count.
  return luaRaiseCount(L, kLuaCountFormat2, "gx.OBB:OBB", argc, 2);
}

int lua3dOBBReset(lua_State* L) {
  GX_LUA3D_SELF(OBB, kLua3dOBB, "lua_gx_3d_OBB_reset");
  GX_LUA3D_COUNT(0, "gx.OBB:reset");
  self->reset();
  lua_settop(L, 1);
  return 1;
}

// Takes center, x axis, y axis, z axis and extents in that order, the same order
// lua3dAfterFieldSet uses.
int lua3dOBBSet(lua_State* L) {
  GX_LUA3D_SELF(OBB, kLua3dOBB, "lua_gx_3d_OBB_set");
  GX_LUA3D_COUNT(5, "gx.OBB:set");
  Vec3 v[5];
  for (int i = 0; i < 5; ++i) {
    // Arguments start after self, so i = 0 reads index 2 and i = 4 reads index 6. Returning on the
    // first unreadable vector leaves the box untouched, since set runs only after the loop.
    if (!lua3dVec3(L, i + 2, &v[i])) return 0;
  }
  self->set(v[0], v[1], v[2], v[3], v[4]);
  return 0;
}

int lua3dOBBTransform(lua_State* L) {
  GX_LUA3D_SELF(OBB, kLua3dOBB, "lua_gx_3d_OBB_transform");
  GX_LUA3D_COUNT(1, "gx.OBB:transform");
  Mat4 mat;
  if (luaconv_read_mat4(L, 2, &mat, "")) self->transform(mat);
  return 0;
}

int lua3dOBBContainPoint(lua_State* L) {
  GX_LUA3D_SELF(OBB, kLua3dOBB, "lua_gx_3d_OBB_containPoint");
  GX_LUA3D_COUNT(1, "gx.OBB:containPoint");
  Vec3 point;
  if (!lua3dVec3(L, 2, &point)) return 0;
  lua_pushboolean(L, self->containPoint(point));
  return 1;
}

int lua3dOBBIntersects(lua_State* L) {
  GX_LUA3D_SELF(OBB, kLua3dOBB, "lua_gx_3d_OBB_intersects");
  GX_LUA3D_COUNT(1, "gx.OBB:intersects");
  OBB* other = nullptr;
  // Guards the dereference when nil was accepted as an object. The script then receives no result
  // instead of false.
  if (!luaconv_read_object(L, 2, kLua3dOBB, &other) || !other) return 0;
  lua_pushboolean(L, self->intersects(*other));
  return 1;
}

// The table's entries seed the vectors, the box writes its eight corners into the
// first eight; a table shorter than eight still gets all eight corners back.
int lua3dOBBGetCorners(lua_State* L) {
  GX_LUA3D_SELF(OBB, kLua3dOBB, "lua_gx_3d_OBB_getCorners");
  GX_LUA3D_COUNT(1, "gx.OBB:getCorners");
  // A value that is not a table counts as length 0 and ends in the same error as an empty table.
  // That error is raised before the array exists, so there is nothing to free.
  const size_t length = lua_istable(L, 2) ? lua_objlen(L, 2) : 0;
  if (length < 1) return luaL_error(L, "Table's len equal 0");
  // The box writes eight corners whatever the table holds, so the array must have at least eight
  // slots. A table of 3 gets 8 slots and returns 8 entries; a table of 10 gets 10, with entries 9
  // and 10 returned as they were read.
  const size_t slots = std::max<size_t>(length, 8);
  // The nothrow form turns a failed allocation into null, which the next line reports as a Lua
  // error.
  std::unique_ptr<Vec3[]> corners(new (std::nothrow) Vec3[slots]);
  if (!corners) return luaL_error(L, "Allocate gx::Vec3 array in the lua_gx_3d_OBB_getCorners failed!");
  for (size_t i = 0; i < length; ++i) {
    lua_rawgeti(L, 2, static_cast<int>(i + 1));
    // An unreadable entry becomes the zero vector instead of stopping the call. This shows only
    // from the ninth entry on, because the box overwrites the first eight.
    if (!lua3dVec3(L, lua_gettop(L), &corners[i])) corners[i].set(0, 0, 0);
    lua_pop(L, 1);
  }
  self->getCorners(corners.get());
  // The result is a new table; the one passed in is only read.
  lua_createtable(L, static_cast<int>(slots), 0);
  for (size_t i = 0; i < slots; ++i) {
    luaconv_push_vec3(L, corners[i]);
    // The vector is on top and the table just below it, hence index -2. lua_rawseti pops the
    // vector, leaving the table on top for the next round and for the return.
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  return 1;
}

// --- gx.Ray --------------------------------------------------------------------------

int lua3dRayNew(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc == 0) return lua3dPushOwned(L, new Ray(), kLua3dRay);
  if (argc == 2) {
    Vec3 origin, direction;
    // Both vectors must be readable before a ray is allocated; otherwise the script gets no
    // result.
    if (!lua3dVec3(L, 2, &origin) || !lua3dVec3(L, 3, &direction)) return 0;
    return lua3dPushOwned(L, new Ray(origin, direction), kLua3dRay);
  }
  return luaRaiseCount(L, kLuaCountFormat2, "gx.Ray:Ray", argc, 0);
}

int lua3dRaySet(lua_State* L) {
  GX_LUA3D_SELF(Ray, kLua3dRay, "lua_gx_3d_Ray_set");
  GX_LUA3D_COUNT(2, "gx.Ray:set");
  Vec3 origin, direction;
  // Goes through set, as the field setters do, so members derived from origin and direction are
  // refreshed here too.
  if (lua3dVec3(L, 2, &origin) && lua3dVec3(L, 3, &direction)) self->set(origin, direction);
  return 0;
}

int lua3dRayTransform(lua_State* L) {
  GX_LUA3D_SELF(Ray, kLua3dRay, "lua_gx_3d_Ray_transform");
  GX_LUA3D_COUNT(1, "gx.Ray:transform");
  Mat4 mat;
  if (luaconv_read_mat4(L, 2, &mat, "")) self->transform(mat);
  return 0;
}

int lua3dRayIntersects(lua_State* L) {
  GX_LUA3D_SELF(Ray, kLua3dRay, "lua_gx_3d_Ray_intersects");
  GX_LUA3D_COUNT(1, "gx.Ray:intersects");
  OBB* box = nullptr;
  if (!luaconv_read_object(L, 2, kLua3dOBB, &box) || !box) return 0;
  // Starts at 0 so that the second result is defined even if intersects leaves it unwritten. A
  // script should test the first result before using the distance.
  float distance = 0;
  lua_pushboolean(L, self->intersects(*box, &distance));
  lua_pushnumber(L, distance);
  return 2;
}

#undef GX_LUA3D_SELF
#undef GX_LUA3D_COUNT

// Field binding names, as the errors quote them.
const char kAABBGetMin[] = "lua_gx_3d_get_AABB_min";
// Getter and setter have separate names, so an error tells whether reading or writing the field
// failed.
const char kAABBSetMin[] = "lua_gx_3d_set_AABB_min";
const char kAABBGetMax[] = "lua_gx_3d_get_AABB_max";
const char kAABBSetMax[] = "lua_gx_3d_set_AABB_max";
const char kOBBGetCenter[] = "lua_gx_3d_get_OBB_center";
const char kOBBSetCenter[] = "lua_gx_3d_set_OBB_center";
const char kOBBGetXAxis[] = "lua_gx_3d_get_OBB_xAxis";
const char kOBBSetXAxis[] = "lua_gx_3d_set_OBB_xAxis";
const char kOBBGetYAxis[] = "lua_gx_3d_get_OBB_yAxis";
const char kOBBSetYAxis[] = "lua_gx_3d_set_OBB_yAxis";
const char kOBBGetZAxis[] = "lua_gx_3d_get_OBB_zAxis";
const char kOBBSetZAxis[] = "lua_gx_3d_set_OBB_zAxis";
const char kOBBGetExtents[] = "lua_gx_3d_get_OBB_extents";
const char kOBBSetExtents[] = "lua_gx_3d_set_OBB_extents";
const char kRayGetOrigin[] = "lua_gx_3d_get_Ray_origin";
const char kRaySetOrigin[] = "lua_gx_3d_set_Ray_origin";
const char kRayGetDirection[] = "lua_gx_3d_get_Ray_direction";
const char kRaySetDirection[] = "lua_gx_3d_set_Ray_direction";

// Adds the field to the table that tolua_beginmodule put on top, so it must be called between the
// begin and end of its class.
template <typename T, Vec3 T::*Field, const char* LuaType, const char* GetName, const char* SetName>
void lua3dField(lua_State* L, const char* name) {
  tolua_variable(L, name, luaGuarded<lua3dGetField<T, Field, LuaType, GetName>>,
                 luaGuarded<lua3dSetField<T, Field, LuaType, SetName>>);
}

void lua3dRegisterAABB(lua_State* L) {
  // The collector is instantiated for the same type that "new" allocates, because it deletes the
  // object through that type. The same pairing holds for OBB and Ray below.
  tolua_cclass(L, "AABB", kLua3dAABB, "", luaGuarded<lua3dCollect<AABB>>);
  tolua_beginmodule(L, "AABB");
  lua3dField<AABB, &AABB::_min, kLua3dAABB, kAABBGetMin, kAABBSetMin>(L, "_min");
  lua3dField<AABB, &AABB::_max, kLua3dAABB, kAABBGetMax, kAABBSetMax>(L, "_max");
  tolua_function(L, "new", luaGuarded<lua3dAABBNew>);
  tolua_function(L, "reset", luaGuarded<lua3dAABBReset>);
  tolua_function(L, "set", luaGuarded<lua3dAABBSet>);
  tolua_function(L, "transform", luaGuarded<lua3dAABBTransform>);
  tolua_function(L, "getCenter", luaGuarded<lua3dAABBGetCenter>);
  tolua_function(L, "isEmpty", luaGuarded<lua3dAABBIsEmpty>);
  tolua_function(L, "getCorners", luaGuarded<lua3dAABBGetCorners>);
  tolua_function(L, "updateMinMax", luaGuarded<lua3dAABBUpdateMinMax>);
  tolua_function(L, "containPoint", luaGuarded<lua3dAABBContainPoint>);
  tolua_endmodule(L);
  // Records the C++ type together with its short name and its Lua type name, once the class table
  // is complete.
  LuaTypeNames::instance().add<AABB>("AABB", kLua3dAABB);
}

void lua3dRegisterOBB(lua_State* L) {
  tolua_cclass(L, "OBB", kLua3dOBB, "", luaGuarded<lua3dCollect<OBB>>);
  tolua_beginmodule(L, "OBB");
  // These five fields share the generic setter, so assigning one of them from a script also runs
  // OBB::set with the other four unchanged.
  lua3dField<OBB, &OBB::_center, kLua3dOBB, kOBBGetCenter, kOBBSetCenter>(L, "_center");
  lua3dField<OBB, &OBB::_xAxis, kLua3dOBB, kOBBGetXAxis, kOBBSetXAxis>(L, "_xAxis");
  lua3dField<OBB, &OBB::_yAxis, kLua3dOBB, kOBBGetYAxis, kOBBSetYAxis>(L, "_yAxis");
  lua3dField<OBB, &OBB::_zAxis, kLua3dOBB, kOBBGetZAxis, kOBBSetZAxis>(L, "_zAxis");
  lua3dField<OBB, &OBB::_extents, kLua3dOBB, kOBBGetExtents, kOBBSetExtents>(L, "_extents");
  tolua_function(L, "new", luaGuarded<lua3dOBBNew>);
  tolua_function(L, "reset", luaGuarded<lua3dOBBReset>);
  tolua_function(L, "set", luaGuarded<lua3dOBBSet>);
  tolua_function(L, "transform", luaGuarded<lua3dOBBTransform>);
  tolua_function(L, "containPoint", luaGuarded<lua3dOBBContainPoint>);
  tolua_function(L, "intersects", luaGuarded<lua3dOBBIntersects>);
  tolua_function(L, "getCorners", luaGuarded<lua3dOBBGetCorners>);
  tolua_endmodule(L);
  LuaTypeNames::instance().add<OBB>("OBB", kLua3dOBB);
}

void lua3dRegisterRay(lua_State* L) {
  tolua_cclass(L, "Ray", kLua3dRay, "", luaGuarded<lua3dCollect<Ray>>);
  tolua_beginmodule(L, "Ray");
  lua3dField<Ray, &Ray::_origin, kLua3dRay, kRayGetOrigin, kRaySetOrigin>(L, "_origin");
  lua3dField<Ray, &Ray::_direction, kLua3dRay, kRayGetDirection, kRaySetDirection>(L, "_direction");
  tolua_function(L, "new", luaGuarded<lua3dRayNew>);
  tolua_function(L, "set", luaGuarded<lua3dRaySet>);
  tolua_function(L, "transform", luaGuarded<lua3dRayTransform>);
  tolua_function(L, "intersects", luaGuarded<lua3dRayIntersects>);
  tolua_endmodule(L);
  LuaTypeNames::instance().add<Ray>("Ray", kLua3dRay);
}

}  // namespace

int register_3d_math_classes(lua_State* L) {
  tolua_open(L);
  // The type names are registered before the class tables, since tolua_cclass works on metatables
  // that must already exist.
  tolua_usertype(L, kLua3dAABB);
  tolua_usertype(L, kLua3dOBB);
  tolua_usertype(L, kLua3dRay);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  // tolua_module keeps an existing "gx" table, so classes registered there earlier stay in place.
  // The begin and end calls must pair up, or the stack is left unbalanced for the caller.
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  lua3dRegisterAABB(L);
  lua3dRegisterOBB(L);
  lua3dRegisterRay(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  return 1;
}

// One count covers the three classes together and is shared by the states that register them.
int lua3DOwnedValueObjects() { return g_lua3dOwned; }

// The copy is independent of `box`, so the script's object stays valid after the source changes or
// is destroyed.
int luaPush3DOwnedAABB(lua_State* L, const AABB& box) { return lua3dPushOwned(L, new AABB(box), kLua3dAABB); }

}  // namespace gx
