// Table "DrawPrimitives" of module "gx": immediate drawing for draw handlers.
#include <new>

#include "actions/PointArray.h"
#include "renderer/DrawPrimitives.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvContainers.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaHeaders.h"

namespace gx {

namespace {

// The 0 means the argument is required: a missing one fails the check, and err then holds what
// dpRaise reports.
bool dpIsPoint(lua_State* L, int index, tolua_Error* err) { return tolua_istable(L, index, 0, err) != 0; }

// The result of the conversion is not looked at, so callers must first check with dpIsPoint that
// the argument is a table.
Vec2 dpPoint(lua_State* L, int index) {
  Vec2 point;
  luaconv_read_vec2(L, index, &point);
  return point;
}

// Casting a double that is out of range to an unsigned type is undefined in C++, so such values
// become 0 first. For example 2.9 gives 2, while -3, NaN and 4294967296 give 0. The default stands
// in only for a missing argument.
unsigned int dpUnsigned(lua_State* L, int index, double def = 0) {
  const double value = tolua_tonumber(L, index, def);
  return value > 0 && value < 4294967296.0 ? static_cast<unsigned int>(value) : 0u;
}

// tolua_error leaves through Lua's error jump, so code after it is not reached; the 0 only lets
// callers write the raise as a return statement. Anything allocated must be freed before the call.
int dpRaise(lua_State* L, const char* text, tolua_Error* err) {
  tolua_error(L, text, err);
  return 0;
}

// Reads elements 1..count of the table at index 1 as points; on an element that
// is not a table it frees the points and raises the function's text.
Vec2* dpReadPointList(lua_State* L, unsigned int count, const char* errorText) {
  // A count too large to allocate gives null here instead of an exception, and the calling
  // function then draws nothing. Callers turn away a count of 0 beforehand and must free the
  // returned array with delete[].
  auto* points = new (std::nothrow) Vec2[count]();
  if (!points) return nullptr;
  for (unsigned int i = 1; i <= count; ++i) {
    // Lua tables start at 1 and the C++ array at 0, so element i goes to points[i - 1].
    lua_pushnumber(L, i);
    lua_gettable(L, 1);
    tolua_Error err;
    if (!tolua_istable(L, -1, 0, &err)) {
      // The array has to go before the raise, because the error jump would skip a later delete[].
      delete[] points;
      dpRaise(L, errorText, &err);
      return nullptr;
    }
    // The absolute index of the element stays right even if values are pushed on top of it, which
    // -1 would not.
    luaconv_read_vec2(L, lua_gettop(L), &points[i - 1]);
    // Taking the element off each time keeps the stack from growing with the number of points.
    lua_pop(L, 1);
  }
  return points;
}

// The functions of this table are called with a dot, as in gx.DrawPrimitives.drawPoint(p), so
// there is no self and the first argument is at index 1. tolua_isnoobj on the index after the last
// argument turns away extra arguments. The checks stop at the first failure, so err describes that
// argument.
int dpDrawPoint(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !tolua_isnoobj(L, 2, &err)) return dpRaise(L, "#ferror in function 'drawPoint'.", &err);
  DrawPrimitives::drawPoint(dpPoint(L, 1));
  return 0;
}

// Takes a table of points and how many of them to draw. A count below the table's length draws
// only the first ones; a larger one meets a nil and raises the error.
int dpDrawPoints(lua_State* L) {
  tolua_Error err;
  if (!tolua_istable(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isnoobj(L, 3, &err)) {
    return dpRaise(L, "#ferror in function 'drawPoints'.", &err);
  }
  const unsigned int count = dpUnsigned(L, 2);
  // A count that truncates to 0, such as 0.5 or a negative number, draws nothing and raises no
  // error.
  if (count == 0) return 0;
  Vec2* points = dpReadPointList(L, count, "#ferror in function 'drawPoints'.");
  if (!points) return 0;
  DrawPrimitives::drawPoints(points, count);
  delete[] points;
  return 0;
}

int dpDrawLine(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !dpIsPoint(L, 2, &err) || !tolua_isnoobj(L, 3, &err)) {
    return dpRaise(L, "#ferror in function 'drawLine'.", &err);
  }
  DrawPrimitives::drawLine(dpPoint(L, 1), dpPoint(L, 2));
  return 0;
}

// The two points are passed on in the order given; which corners they are is not checked here.
int dpDrawRect(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !dpIsPoint(L, 2, &err) || !tolua_isnoobj(L, 3, &err)) {
    return dpRaise(L, "#ferror in function 'drawRect'.", &err);
  }
  DrawPrimitives::drawRect(dpPoint(L, 1), dpPoint(L, 2));
  return 0;
}

int dpDrawSolidRect(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !dpIsPoint(L, 2, &err) || !tolua_istable(L, 3, 0, &err) ||
      !tolua_isnoobj(L, 4, &err)) {
    return dpRaise(L, "#ferror in function 'drawSolidRect'.", &err);
  }
  // The colour is read before the drawing call, from the table already checked at index 3.
  Color4F color;
  luaconv_read_color4f(L, 3, &color);
  DrawPrimitives::drawSolidRect(dpPoint(L, 1), dpPoint(L, 2), color);
  return 0;
}

// Arguments are the points, their count and whether to close the outline. The flag is required:
// leaving it out raises the error.
int dpDrawPoly(lua_State* L) {
  tolua_Error err;
  if (!tolua_istable(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isboolean(L, 3, 0, &err) ||
      !tolua_isnoobj(L, 4, &err)) {
    return dpRaise(L, "#ferror in function 'gxDrawPoly'.", &err);
  }
  const unsigned int count = dpUnsigned(L, 2);
  if (count == 0) return 0;
  const bool closed = tolua_toboolean(L, 3, 0) != 0;
  // On null the helper has either raised or could not allocate, so there is nothing left to free.
  Vec2* points = dpReadPointList(L, count, "#ferror in function 'gxDrawPoly'.");
  if (!points) return 0;
  DrawPrimitives::drawPoly(points, count, closed);
  delete[] points;
  return 0;
}

int dpDrawSolidPoly(lua_State* L) {
  tolua_Error err;
  if (!tolua_istable(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_istable(L, 3, 0, &err) ||
      !tolua_isnoobj(L, 4, &err)) {
    return dpRaise(L, "#ferror in function 'drawSolidPoly'.", &err);
  }
  const unsigned int count = dpUnsigned(L, 2);
  if (count == 0) return 0;
  Vec2* points = dpReadPointList(L, count, "#ferror in function 'drawSolidPoly'.");
  if (!points) return 0;
  // The colour is converted only after the points have been read, so a bad point raises before it
  // is looked at.
  Color4F color;
  luaconv_read_color4f(L, 3, &color);
  DrawPrimitives::drawSolidPoly(points, count, color);
  delete[] points;
  return 0;
}

// Arguments are the centre, two numbers, a count, a boolean and two optional numbers. The 1 passed
// to the last two tolua_isnumber checks lets those arguments be missing, though an explicit nil in
// their place still fails.
int dpDrawCircle(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isnumber(L, 3, 0, &err) ||
      !tolua_isnumber(L, 4, 0, &err) || !tolua_isboolean(L, 5, 0, &err) || !tolua_isnumber(L, 6, 1, &err) ||
      !tolua_isnumber(L, 7, 1, &err) || !tolua_isnoobj(L, 8, &err)) {
    return dpRaise(L, "#ferror in function 'drawCircle'.", &err);
  }
  // A missing sixth or seventh argument reads as 1 through the default of tolua_tonumber. The
  // count goes through dpUnsigned, so a negative one arrives as 0.
  DrawPrimitives::drawCircle(dpPoint(L, 1), static_cast<float>(tolua_tonumber(L, 2, 0)),
                             static_cast<float>(tolua_tonumber(L, 3, 0)), dpUnsigned(L, 4),
                             tolua_toboolean(L, 5, 0) != 0, static_cast<float>(tolua_tonumber(L, 6, 1)),
                             static_cast<float>(tolua_tonumber(L, 7, 1)));
  return 0;
}

// Like drawCircle but without the boolean, so the two optional numbers move down to 5 and 6 and
// the check for extra arguments to 7.
int dpDrawSolidCircle(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isnumber(L, 3, 0, &err) ||
      !tolua_isnumber(L, 4, 0, &err) || !tolua_isnumber(L, 5, 1, &err) || !tolua_isnumber(L, 6, 1, &err) ||
      !tolua_isnoobj(L, 7, &err)) {
    return dpRaise(L, "#ferror in function 'drawSolidCircle'.", &err);
  }
  DrawPrimitives::drawSolidCircle(dpPoint(L, 1), static_cast<float>(tolua_tonumber(L, 2, 0)),
                                  static_cast<float>(tolua_tonumber(L, 3, 0)), dpUnsigned(L, 4),
                                  static_cast<float>(tolua_tonumber(L, 5, 1)),
                                  static_cast<float>(tolua_tonumber(L, 6, 1)));
  return 0;
}

int dpDrawQuadBezier(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !dpIsPoint(L, 2, &err) || !dpIsPoint(L, 3, &err) || !tolua_isnumber(L, 4, 0, &err) ||
      !tolua_isnoobj(L, 5, &err)) {
    return dpRaise(L, "#ferror in function 'drawQuadBezier'.", &err);
  }
  // The three points go on in argument order; the last number is made unsigned by dpUnsigned.
  DrawPrimitives::drawQuadBezier(dpPoint(L, 1), dpPoint(L, 2), dpPoint(L, 3), dpUnsigned(L, 4));
  return 0;
}

int dpDrawCubicBezier(lua_State* L) {
  tolua_Error err;
  if (!dpIsPoint(L, 1, &err) || !dpIsPoint(L, 2, &err) || !dpIsPoint(L, 3, &err) || !dpIsPoint(L, 4, &err) ||
      !tolua_isnumber(L, 5, 0, &err) || !tolua_isnoobj(L, 6, &err)) {
    return dpRaise(L, "#ferror in function 'drawCubicBezier'.", &err);
  }
  DrawPrimitives::drawCubicBezier(dpPoint(L, 1), dpPoint(L, 2), dpPoint(L, 3), dpPoint(L, 4), dpUnsigned(L, 5));
  return 0;
}

// The control points of argument 1 as a point array; null (nothing raised) when
// an element is not a point.
PointArray* dpControlPoints(lua_State* L) {
  // luaconv_read_points allocates the buffer and sets the count from the table, so the spline
  // functions take no count argument.
  Vec2* points = nullptr;
  int count = 0;
  if (!luaconv_read_points(L, 1, &points, &count)) return nullptr;
  PointArray* array = PointArray::create(count);
  if (array) {
    // The points are appended to the array before the buffer is freed, and the buffer is freed
    // even when no array could be created.
    for (int i = 0; i < count; ++i) array->appendControlPoint(points[i]);
  }
  delete[] points;
  return array;
}

// Argument 1 only has to be a table for the check to pass. A bad element inside it makes
// dpControlPoints return null, and then nothing is drawn and no error is raised, unlike the
// counted point lists.
int dpDrawCatmullRom(lua_State* L) {
  tolua_Error err;
  if (!tolua_istable(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isnoobj(L, 3, &err)) {
    return dpRaise(L, "#ferror in function 'drawCatmullRom'.", &err);
  }
  if (PointArray* array = dpControlPoints(L)) DrawPrimitives::drawCatmullRom(array, dpUnsigned(L, 2));
  return 0;
}

// The second argument is a float handed on as it is; the third is a count and goes through
// dpUnsigned.
int dpDrawCardinalSpline(lua_State* L) {
  tolua_Error err;
  if (!tolua_istable(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isnumber(L, 3, 0, &err) ||
      !tolua_isnoobj(L, 4, &err)) {
    return dpRaise(L, "#ferror in function 'drawCardinalSpline'.", &err);
  }
  if (PointArray* array = dpControlPoints(L)) {
    DrawPrimitives::drawCardinalSpline(array, static_cast<float>(tolua_tonumber(L, 2, 0)), dpUnsigned(L, 3));
  }
  return 0;
}

int dpDrawColor4B(lua_State* L) {
  tolua_Error err;
  if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isnumber(L, 3, 0, &err) ||
      !tolua_isnumber(L, 4, 0, &err) || !tolua_isnoobj(L, 5, &err)) {
    return dpRaise(L, "#ferror in function 'drawColor4B'.", &err);
  }
  // Only the low eight bits are kept, so values wrap and are not clamped: 255 stays 255, 256 gives
  // 0 and 300 gives 44. A negative value has already become 0 in dpUnsigned.
  auto byteAt = [L](int index) { return static_cast<unsigned char>(dpUnsigned(L, index) & 0xFFu); };
  DrawPrimitives::drawColor4B(byteAt(1), byteAt(2), byteAt(3), byteAt(4));
  return 0;
}

// The float form passes the four numbers on without clamping or scaling.
int dpDrawColor4F(lua_State* L) {
  tolua_Error err;
  if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err) || !tolua_isnumber(L, 3, 0, &err) ||
      !tolua_isnumber(L, 4, 0, &err) || !tolua_isnoobj(L, 5, &err)) {
    return dpRaise(L, "#ferror in function 'drawColor4F'.", &err);
  }
  DrawPrimitives::drawColor4F(static_cast<float>(tolua_tonumber(L, 1, 0)), static_cast<float>(tolua_tonumber(L, 2, 0)),
                              static_cast<float>(tolua_tonumber(L, 3, 0)), static_cast<float>(tolua_tonumber(L, 4, 0)));
  return 0;
}

int dpSetPointSize(lua_State* L) {
  tolua_Error err;
  if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isnoobj(L, 2, &err)) {
    return dpRaise(L, "#ferror in function 'setPointSize'.", &err);
  }
  DrawPrimitives::setPointSize(static_cast<float>(tolua_tonumber(L, 1, 0)));
  return 0;
}

}  // namespace

// Registers table "DrawPrimitives" inside the module that is open ("gx").
int register_draw_primitives(lua_State* L) {
  // tolua_beginmodule pushes the new table and tolua_endmodule takes it off again, so the two must
  // stay paired, with every tolua_function call between them.
  tolua_module(L, "DrawPrimitives", 0);
  tolua_beginmodule(L, "DrawPrimitives");
  tolua_function(L, "drawPoint", luaGuarded<dpDrawPoint>);
  tolua_function(L, "drawPoints", luaGuarded<dpDrawPoints>);
  tolua_function(L, "drawLine", luaGuarded<dpDrawLine>);
  tolua_function(L, "drawRect", luaGuarded<dpDrawRect>);
  tolua_function(L, "drawSolidRect", luaGuarded<dpDrawSolidRect>);
  tolua_function(L, "drawPoly", luaGuarded<dpDrawPoly>);
  tolua_function(L, "drawSolidPoly", luaGuarded<dpDrawSolidPoly>);
  tolua_function(L, "drawCircle", luaGuarded<dpDrawCircle>);
  tolua_function(L, "drawSolidCircle", luaGuarded<dpDrawSolidCircle>);
  tolua_function(L, "drawQuadBezier", luaGuarded<dpDrawQuadBezier>);
  tolua_function(L, "drawCubicBezier", luaGuarded<dpDrawCubicBezier>);
  tolua_function(L, "drawCatmullRom", luaGuarded<dpDrawCatmullRom>);
  tolua_function(L, "drawCardinalSpline", luaGuarded<dpDrawCardinalSpline>);
  tolua_function(L, "drawColor4B", luaGuarded<dpDrawColor4B>);
  tolua_function(L, "drawColor4F", luaGuarded<dpDrawColor4F>);
  tolua_function(L, "setPointSize", luaGuarded<dpSetPointSize>);
  tolua_endmodule(L);
  return 1;
}

}  // namespace gx
