/*
 * Lets Lua scripts draw shapes on a draw node from tables of points, list the sprites of a batch
 * node, and set blend functions on several node classes. The polygon and point functions take a
 * count next to the table and read exactly that many elements, while the spline functions turn the
 * whole table into a point array. A drawing function reads its remaining arguments after the
 * points and touches the node only once all of them have converted. The blend functions come from
 * the lookup by class enum and are added along with the rest.
 */
#include "scripting/manual/DrawingBindings.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "actions/PointArray.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaHeaders.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/BlendFuncBindings.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {
namespace {

// `count` points from the table at slot 2, each a {x, y} table; false when an
// element is not a table. Anything but a table at slot 2 raises the binding's
// "invalid arguments" error rather than Lua's bare index error, and a count past the
// table's last point raises an error naming both numbers (a count that does not
// match its table is a script's mistake, never a shape to leave out unsaid). The
// buffer grows with the elements actually read, so a huge count costs nothing before
// its first missing element.
bool drawingReadCountedPoints(lua_State* L, unsigned count, const char* luaName, const char* bindingName,
                              std::vector<Vec2>* out) {
  // Slot 1 is self, so the first argument of a method call is at 2.
  if (!lua_istable(L, 2)) {
    luaRaiseBadArguments(L, bindingName, luaName, "points,...");
    return false;
  }
  out->clear();
  // Reserving the smaller of the two numbers keeps a wrong count from asking for memory: with 3
  // points and a count of 4000000000, room for 3 is reserved.
  out->reserve(std::min<size_t>(count, lua_objlen(L, 2)));
  tolua_Error err;
  unsigned given = count;
  for (unsigned i = 0; i < count; ++i) {
    lua_pushnumber(L, static_cast<lua_Number>(i) + 1);
    lua_gettable(L, 2);
    // A nil marks the end of the table. With 3 points and a count of 5 the loop stops at i = 3, so
    // given is 3 and the error names 5 and 3. An element that is present but not a point takes the
    // other path below.
    if (lua_isnil(L, -1)) {
      given = i;
      lua_pop(L, 1);
      break;
    }
    Vec2 point;
    const bool isTable = tolua_istable(L, -1, 0, &err) != 0;
    // The element's absolute index stays valid even if values are pushed above it.
    if (!isTable || !luaconv_read_vec2(L, lua_gettop(L), &point, luaName)) {
      // The element is popped and the list emptied, so a failed read leaves neither a stack entry
      // nor half a shape behind.
      lua_pop(L, 1);
      out->clear();
      return false;
    }
    out->push_back(point);
    lua_pop(L, 1);
  }
  // given starts out equal to count and drops below it only when a nil ended the loop early. A
  // table with more points than count is accepted, and the rest is ignored.
  if (given < count) {
    out->clear();
    char message[160];
    std::snprintf(message, sizeof message, "%s: the point count %u is larger than the %u points given", luaName, count,
                  given);
    luaL_error(L, "%s", message);
    return false;
  }
  return true;
}

// The text argument picks the wording of the null error, since the bindings do not all use the
// same one.
DrawNode* drawingSelf(lua_State* L, LuaNullObjectText text, const char* bindingName) {
  auto* self = static_cast<DrawNode*>(luaSelfOfType(L, "gx.DrawNode"));
  if (!self) luaRaiseNullObject(L, text, bindingName);
  return self;
}

// The stack holds the points at 2, the count at 3, the fill colour at 4, the border width at 5 and
// the border colour at 6.
int drawingBindingDrawPolygon(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.DrawNode:drawPolygon";
  DrawNode* self = drawingSelf(L, LuaNullObjectText::SelfNewline, "tolua_gx_DrawNode_drawPolygon");
  const int argc = luaArgCount(L);
  if (argc != 5) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, 5);
  const unsigned count = gx::luaconv::toUInt32(lua_tonumber(L, 3));
  // A count of 0 is reported with the same error text as a wrong number of arguments.
  if (count == 0) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, 5);
  std::vector<Vec2> points;
  if (!drawingReadCountedPoints(L, count, luaName, "tolua_gx_DrawNode_drawPolygon", &points)) return 0;
  Color4F fill;
  Color4F border;
  if (!luaconv_read_color4f(L, 4, &fill, luaName)) return 0;
  // Unlike the colours, the width is not checked: a value that is not a number reads as 0.
  const auto width = static_cast<float>(tolua_tonumber(L, 5, 0));
  if (!luaconv_read_color4f(L, 6, &border, luaName)) return 0;
  self->drawPolygon(points.data(), static_cast<int>(count), fill, width, border);
  return 0;
}

// Shared start of the counted forms: checks self and argc, reads the count and the points.
bool drawingCountedStart(lua_State* L, const char* bindingName, const char* luaName, int minArgs, int maxArgs,
                         int expected, DrawNode** self, unsigned* count, std::vector<Vec2>* points) {
  *self = drawingSelf(L, LuaNullObjectText::Self, bindingName);
  const int argc = luaArgCount(L);
  // expected is only the number shown in the error. drawPoints allows 3 or 4 arguments but names
  // 3.
  if (argc < minArgs || argc > maxArgs) luaRaiseCount(L, kLuaCountFormat2, luaName, argc, expected);
  // Starting from 0 means that a count which could not be read is treated like a count of zero.
  uint32_t n = 0;
  luaconv_read_uint32(L, 3, &n, luaName);
  if (n == 0) luaRaiseCount(L, kLuaCountFormat2, luaName, argc, expected);
  *count = n;
  return drawingReadCountedPoints(L, n, luaName, bindingName, points);
}

// After the shared start has read slots 2 and 3, only the colour at 4 is left.
int drawingBindingDrawSolidPoly(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.DrawNode:drawSolidPoly";
  DrawNode* self = nullptr;
  unsigned count = 0;
  std::vector<Vec2> points;
  if (!drawingCountedStart(L, "lua_gx_DrawNode_drawSolidPoly", luaName, 3, 3, 3, &self, &count, &points)) return 0;
  Color4F colour;
  if (!luaconv_read_color4f(L, 4, &colour, luaName)) return 0;
  self->drawSolidPoly(points.data(), count, colour);
  return 0;
}

// The closed flag is at 4, which moves the colour to 5.
int drawingBindingDrawPoly(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.DrawNode:drawPoly";
  DrawNode* self = nullptr;
  unsigned count = 0;
  std::vector<Vec2> points;
  if (!drawingCountedStart(L, "lua_gx_DrawNode_drawPoly", luaName, 4, 4, 4, &self, &count, &points)) return 0;
  bool closed = false;
  Color4F colour;
  if (!luaconv_read_boolean(L, 4, &closed, luaName) || !luaconv_read_color4f(L, 5, &colour, luaName)) return 0;
  self->drawPoly(points.data(), count, closed, colour);
  return 0;
}

int drawingBindingDrawPoints(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.DrawNode:drawPoints";
  DrawNode* self = nullptr;
  unsigned count = 0;
  std::vector<Vec2> points;
  if (!drawingCountedStart(L, "lua_gx_DrawNode_drawPoints", luaName, 3, 4, 3, &self, &count, &points)) return 0;
  Color4F colour;
  // The optional size comes before the colour: with 4 arguments the size is at 4 and the colour at
  // 5, with 3 the colour is at 4 and the overload without a size is called.
  if (luaArgCount(L) == 4) {
    const auto size = static_cast<float>(tolua_tonumber(L, 4, 0));
    if (!luaconv_read_color4f(L, 5, &colour, luaName)) return 0;
    self->drawPoints(points.data(), count, size, colour);
  } else {
    if (!luaconv_read_color4f(L, 4, &colour, luaName)) return 0;
    self->drawPoints(points.data(), count, colour);
  }
  return 0;
}

// The spline forms take every point of the table.
PointArray* drawingReadSplinePoints(lua_State* L, const char* luaName) {
  LuaBindingPoints read;
  if (!luaReadBindingPoints(L, 2, &read, luaName)) return nullptr;
  // The array is created for read.count points and filled in table order, so the curve follows the
  // order of the script's list.
  PointArray* array = PointArray::create(read.count);
  if (!array) return nullptr;
  for (int i = 0; i < read.count; ++i) array->appendControlPoint(read.points[i]);
  return array;
}

// The stack holds the points at 2, the tension at 3, the segment count at 4 and the colour at 5.
int drawingBindingDrawCardinalSpline(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.DrawNode:drawCardinalSpline";
  DrawNode* self = drawingSelf(L, LuaNullObjectText::Self, "lua_gx_DrawNode_drawCardinalSpline");
  const int argc = luaArgCount(L);
  if (argc != 4) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 4);
  PointArray* array = drawingReadSplinePoints(L, luaName);
  if (!array) return 0;
  double tension = 0;
  uint32_t segments = 0;
  Color4F colour;
  // The reads stop at the first failure, and the node is then left as it was.
  if (!luaconv_read_number(L, 3, &tension, luaName) || !luaconv_read_uint32(L, 4, &segments, luaName) ||
      !luaconv_read_color4f(L, 5, &colour, luaName))
    return 0;
  self->drawCardinalSpline(array, static_cast<float>(tension), segments, colour);
  return 0;
}

// The same as the cardinal form without the tension, so the segment count and the colour each move
// down one slot.
int drawingBindingDrawCatmullRom(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.DrawNode:drawCatmullRom";
  DrawNode* self = drawingSelf(L, LuaNullObjectText::Self, "lua_gx_DrawNode_drawCatmullRom");
  const int argc = luaArgCount(L);
  if (argc != 3) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 3);
  PointArray* array = drawingReadSplinePoints(L, luaName);
  if (!array) return 0;
  uint32_t segments = 0;
  Color4F colour;
  if (!luaconv_read_uint32(L, 3, &segments, luaName) || !luaconv_read_color4f(L, 4, &colour, luaName)) return 0;
  self->drawCatmullRom(array, segments, colour);
  return 0;
}

// Each sprite put into the table is retained once and never released here: the
// script's table keeps them alive until the script releases them.
int batchNodeBindingGetDescendants(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<SpriteBatchNode*>(luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "tolua_gx_SpriteBatchNode_getDescendants");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, "gx.SpriteBatchNode:getDescendants", argc, 0);
  // The loop runs over a local vector, so nothing done to the batch node meanwhile can disturb it.
  const std::vector<Sprite*> sprites = self->getDescendants();
  lua_createtable(L, 0, 0);
  int key = 1;
  for (Sprite* sprite : sprites) {
    // The key advances only for sprites that are pushed, so the Lua array has no holes: a sprite,
    // a null and a second sprite give the keys 1 and 2.
    if (!sprite) continue;
    lua_pushnumber(L, key++);
    sprite->retain();
    luaconv_push_object(L, "gx.Sprite", sprite);
    // The table lies below the key and the value, hence -3; rawset takes both off the stack.
    lua_rawset(L, -3);
  }
  return 1;
}

void drawingAddBlendFunc(lua_State* L, const char* luaTypeName, LuaBlendFuncClass cls) {
  lua_CFunction fn = blendFuncBindingFor(cls);
  // Without this check a class that has no binding would get a null function under "setBlendFunc".
  if (!fn) return;
  const LuaManualFunction blend[] = {{"setBlendFunc", fn}};
  luaAddClassFunctions(L, luaTypeName, blend);
}

}  // namespace

void addDrawingManualBindings(lua_State* L) {
  if (!L) return;
  // Both this list and the batch node's take the blend binding directly, because the lookup has a
  // case for each of the two classes.
  const LuaManualFunction drawNode[] = {
      {"drawPolygon", luaGuarded<drawingBindingDrawPolygon>},
      {"drawSolidPoly", luaGuarded<drawingBindingDrawSolidPoly>},
      {"drawPoly", luaGuarded<drawingBindingDrawPoly>},
      {"drawCardinalSpline", luaGuarded<drawingBindingDrawCardinalSpline>},
      {"drawCatmullRom", luaGuarded<drawingBindingDrawCatmullRom>},
      {"drawPoints", luaGuarded<drawingBindingDrawPoints>},
      {"setBlendFunc", blendFuncBindingFor(LuaBlendFuncClass::DrawNode)},
  };
  luaAddClassFunctions(L, "gx.DrawNode", drawNode);
  drawingAddBlendFunc(L, "gx.LayerColor", LuaBlendFuncClass::LayerColor);
  const LuaManualFunction batch[] = {
      {"getDescendants", luaGuarded<batchNodeBindingGetDescendants>},
      {"setBlendFunc", blendFuncBindingFor(LuaBlendFuncClass::SpriteBatchNode)},
  };
  luaAddClassFunctions(L, "gx.SpriteBatchNode", batch);
  drawingAddBlendFunc(L, "gx.MotionStreak", LuaBlendFuncClass::MotionStreak);
  drawingAddBlendFunc(L, "gx.AtlasNode", LuaBlendFuncClass::AtlasNode);
  drawingAddBlendFunc(L, "gx.ParticleSystem", LuaBlendFuncClass::ParticleSystem);
  drawingAddBlendFunc(L, "gx.ParticleBatchNode", LuaBlendFuncClass::ParticleBatchNode);
}

}  // namespace gx
