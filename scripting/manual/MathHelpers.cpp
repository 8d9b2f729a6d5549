/*
 * Gives Lua scripts matrix and vector arithmetic as global functions. A call copies its arguments
 * from the Lua stack into local C++ values, computes on those copies, pushes one new value and
 * returns the number of results. The tables a script passes in are therefore left as they were,
 * and the script has to use the returned value, even for operations such as translate that change
 * their matrix in C++. Functions with several forms choose between them by argument count alone.
 * The registration function at the end publishes them all under their script names.
 */
#include "scripting/manual/MathHelpers.h"

#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvRecords.h"

// None of these raises: a call that cannot be used returns no result.
namespace gx {

namespace {

// The matrix is read into m and the inverse is pushed as a new value, so the script's own table
// keeps the original matrix.
int mathHelperGetInversed(lua_State* L) {
  Mat4 m;
  if (!luaconv_read_mat4(L, 1, &m, "mat4_getInversed")) return 0;
  luaconv_push_mat4(L, m.getInversed());
  return 1;
}

// Two or three arguments mean a matrix and a 4-component vector, and the answer is a 4-component
// vector. Five or six mean a matrix and four loose numbers, and the answer has three components.
// The last argument of the longer forms (3 or 6) is accepted but not read. Any other count, such
// as 4, gives no result.
int mathHelperTransformVector(lua_State* L) {
  const int top = lua_gettop(L);
  Mat4 m;
  if (top == 2 || top == 3) {
    Vec4 v;
    if (!luaconv_read_mat4(L, 1, &m, "mat4_transformVector") || !luaconv_read_vec4(L, 2, &v, "mat4_transformVector"))
      return 0;
    Vec4 out;
    m.transformVector(v, &out);
    luaconv_push_vec4(L, out);
    return 1;
  }
  if (top == 5 || top == 6) {
    if (!luaconv_read_mat4(L, 1, &m, "mat4_transformVector")) return 0;
    Vec3 out;
    // These components are read leniently, unlike the matrix: a value that is no number counts as
    // 0 and the call goes on.
    m.transformVector(static_cast<float>(tolua_tonumber(L, 2, 0)), static_cast<float>(tolua_tonumber(L, 3, 0)),
                      static_cast<float>(tolua_tonumber(L, 4, 0)), static_cast<float>(tolua_tonumber(L, 5, 0)), &out);
    luaconv_push_vec3(L, out);
    return 1;
  }
  return 0;
}

// A slot is wanted unless it holds nil; an absent argument counts as wanted.
bool mathHelperSlotWanted(lua_State* L, int index) { return index > lua_gettop(L) || !lua_isnil(L, index); }

// Splits a matrix into a table with the fields scale, rotation and translation. Slots 2 to 4 say
// which parts are wanted, so a call with (m, nil, q, nil) returns a table that holds only
// rotation.
int mathHelperDecompose(lua_State* L) {
  Mat4 m;
  if (!luaconv_read_mat4(L, 1, &m, "mat4_decompose")) return 0;
  const bool wantScale = mathHelperSlotWanted(L, 2);
  const bool wantRotation = mathHelperSlotWanted(L, 3);
  const bool wantTranslation = mathHelperSlotWanted(L, 4);
  // With all three slots nil there is nothing to compute, and the script gets no result instead of
  // an empty table.
  if (!wantScale && !wantRotation && !wantTranslation) return 0;
  Vec3 scale;
  Quaternion rotation;
  Vec3 translation;
  // A wanted slot has to hold a readable value of its kind. One that cannot be read ends the whole
  // call, even if the other parts would have been fine.
  if (wantScale && !luaconv_read_vec3(L, 2, &scale, "mat4_decompose")) return 0;
  if (wantRotation && !luaconv_read_quaternion(L, 3, &rotation, "mat4_decompose")) return 0;
  if (wantTranslation && !luaconv_read_vec3(L, 4, &translation, "mat4_decompose")) return 0;
  // A null pointer stands for a part the script did not ask for, matching the nil in its slot.
  m.decompose(wantScale ? &scale : nullptr, wantRotation ? &rotation : nullptr,
              wantTranslation ? &translation : nullptr);
  lua_newtable(L);
  lua_pushstring(L, "scale");
  if (wantScale) {
    luaconv_push_vec3(L, scale);
  } else {
    // Pushing nil keeps the stack balanced, because lua_rawset takes a key and a value in either
    // case. Storing nil leaves the field absent from the table.
    lua_pushnil(L);
  }
  lua_rawset(L, -3);
  lua_pushstring(L, "rotation");
  if (wantRotation) {
    luaconv_push_quaternion(L, rotation);
  } else {
    lua_pushnil(L);
  }
  lua_rawset(L, -3);
  lua_pushstring(L, "translation");
  if (wantTranslation) {
    luaconv_push_vec3(L, translation);
  } else {
    lua_pushnil(L);
  }
  lua_rawset(L, -3);
  return 1;
}

// Argument 1 is the left operand. Matrix multiplication does not commute, so swapping the
// arguments generally gives another result.
int mathHelperMultiply(lua_State* L) {
  Mat4 a, b;
  if (!luaconv_read_mat4(L, 1, &a, "mat4_multiply") || !luaconv_read_mat4(L, 2, &b, "mat4_multiply")) return 0;
  luaconv_push_mat4(L, a * b);
  return 1;
}

// The translation is applied to the local copy m, which is then pushed as the result.
int mathHelperTranslate(lua_State* L) {
  if (lua_gettop(L) != 2) return 0;
  Mat4 m;
  Vec3 v;
  if (!luaconv_read_mat4(L, 1, &m, "mat4_translate") || !luaconv_read_vec3(L, 2, &v, "mat4_translate")) return 0;
  m.translate(v);
  luaconv_push_mat4(L, m);
  return 1;
}

// Both arguments must be readable, although the angle is the only input besides the matrix that is
// handed on as the destination.
int mathHelperCreateRotationZ(lua_State* L) {
  if (lua_gettop(L) != 2) return 0;
  Mat4 m;
  double angle = 0;
  if (!luaconv_read_mat4(L, 1, &m, "mat4_createRotationZ") || !luaconv_read_number(L, 2, &angle, "mat4_createRotationZ"))
    return 0;
  Mat4::createRotationZ(static_cast<float>(angle), &m);
  luaconv_push_mat4(L, m);
  return 1;
}

// The argument must be a readable matrix even though its values do not reach the result.
int mathHelperSetIdentity(lua_State* L) {
  if (lua_gettop(L) != 1) return 0;
  Mat4 m;
  if (!luaconv_read_mat4(L, 1, &m, "mat4_setIdentity")) return 0;
  m.setIdentity();
  luaconv_push_mat4(L, m);
  return 1;
}

// One argument is a vector and three are loose numbers. Here the numbers are checked, so an
// unreadable one ends the call without a result.
int mathHelperCreateTranslation(lua_State* L) {
  const int top = lua_gettop(L);
  Mat4 m;
  if (top == 1) {
    Vec3 v;
    if (!luaconv_read_vec3(L, 1, &v, "mat4_createTranslation")) return 0;
    Mat4::createTranslationFromVec3(v, &m);
  } else if (top == 3) {
    double x = 0, y = 0, z = 0;
    if (!luaconv_read_number(L, 1, &x, "mat4_createTranslation") ||
        !luaconv_read_number(L, 2, &y, "mat4_createTranslation") ||
        !luaconv_read_number(L, 3, &z, "mat4_createTranslation"))
      return 0;
    Mat4::createTranslation(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), &m);
  } else {
    return 0;
  }
  luaconv_push_mat4(L, m);
  return 1;
}

// Two arguments are an axis and an angle, one is a quaternion. The angle is read leniently, so a
// value that is no number turns into 0, while an unreadable axis or quaternion gives no result.
int mathHelperCreateRotation(lua_State* L) {
  const int top = lua_gettop(L);
  Mat4 m;
  if (top == 2) {
    Vec3 axis;
    if (!luaconv_read_vec3(L, 1, &axis, "mat4_createRotation")) return 0;
    Mat4::createRotationAxisAngle(axis, static_cast<float>(tolua_tonumber(L, 2, 0)), &m);
  } else if (top == 1) {
    Quaternion q;
    if (!luaconv_read_quaternion(L, 1, &q, "mat4_createRotation")) return 0;
    Mat4::createRotation(q, &m);
  } else {
    return 0;
  }
  luaconv_push_mat4(L, m);
  return 1;
}

// A third argument is accepted but must itself read as a vector, and its value is not used. For a
// = (1, 0, 0) and b = (0, 1, 0) the z component is 1 * 1 - 0 * 0 = 1, so the result is (0, 0, 1).
int mathHelperVec3Cross(lua_State* L) {
  const int top = lua_gettop(L);
  if (top != 2 && top != 3) return 0;
  Vec3 a, b, unused;
  if (!luaconv_read_vec3(L, 1, &a, "vec3_cross") || !luaconv_read_vec3(L, 2, &b, "vec3_cross")) return 0;
  if (top == 3 && !luaconv_read_vec3(L, 3, &unused, "vec3_cross")) return 0;
  luaconv_push_vec3(L, Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x));
  return 1;
}

}  // namespace

// The null module name selects the global table, so scripts call these functions without a prefix.
// tolua_beginmodule and tolua_endmodule must stay paired, since the first leaves the table on the
// stack and the second removes it.
int register_math_helpers(lua_State* L) {
  if (!L) return 0;
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_function(L, "mat4_getInversed", luaGuarded<mathHelperGetInversed>);
  tolua_function(L, "mat4_transformVector", luaGuarded<mathHelperTransformVector>);
  tolua_function(L, "mat4_decompose", luaGuarded<mathHelperDecompose>);
  tolua_function(L, "mat4_multiply", luaGuarded<mathHelperMultiply>);
  tolua_function(L, "mat4_translate", luaGuarded<mathHelperTranslate>);
  tolua_function(L, "mat4_createRotationZ", luaGuarded<mathHelperCreateRotationZ>);
  tolua_function(L, "mat4_setIdentity", luaGuarded<mathHelperSetIdentity>);
  tolua_function(L, "mat4_createTranslation", luaGuarded<mathHelperCreateTranslation>);
  tolua_function(L, "mat4_createRotation", luaGuarded<mathHelperCreateRotation>);
  tolua_function(L, "vec3_cross", luaGuarded<mathHelperVec3Cross>);
  tolua_endmodule(L);
  return 0;
}

}  // namespace gx
