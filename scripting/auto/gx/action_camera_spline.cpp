// generated from bindings/gx/action_camera_spline.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/CameraActions.h"
#include "actions/PointArray.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "scripting/SplineBindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ActionCamera_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ActionCamera();
    made->autorelease();
    luaconv_push_object(L, "gx.ActionCamera", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionCamera:ActionCamera", argc, 0);
}

static int lua_gx_ActionCamera_setEye(lua_State* L) {
  auto* cobj = static_cast<gx::ActionCamera*>(gx::luaSelfOfType(L, "gx.ActionCamera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionCamera_setEye", "gx.ActionCamera:setEye", "gx.ActionCamera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Vec3 arg1{};
    if (luaconv_read_vec3(L, 2, &arg1, "gx.ActionCamera:setEye")) {
      cobj->setEye(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ActionCamera:setEye") && luaconv_read_number(L, 3, &arg2, "gx.ActionCamera:setEye") && luaconv_read_number(L, 4, &arg3, "gx.ActionCamera:setEye")) {
      cobj->setEye(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionCamera:setEye", argc, 1, "Vec3|number,number,number");
}

static int lua_gx_ActionCamera_getEye(lua_State* L) {
  auto* cobj = static_cast<gx::ActionCamera*>(gx::luaSelfOfType(L, "gx.ActionCamera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionCamera_getEye", "gx.ActionCamera:getEye", "gx.ActionCamera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getEye());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionCamera:getEye", argc, 0);
}

static int lua_gx_ActionCamera_setUp(lua_State* L) {
  auto* cobj = static_cast<gx::ActionCamera*>(gx::luaSelfOfType(L, "gx.ActionCamera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionCamera_setUp", "gx.ActionCamera:setUp", "gx.ActionCamera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.ActionCamera:setUp") && ok;
      if (ok) {
        cobj->setUp(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionCamera_setUp", "gx.ActionCamera:setUp", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionCamera:setUp", argc, 1);
}

static int lua_gx_ActionCamera_getCenter(lua_State* L) {
  auto* cobj = static_cast<gx::ActionCamera*>(gx::luaSelfOfType(L, "gx.ActionCamera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionCamera_getCenter", "gx.ActionCamera:getCenter", "gx.ActionCamera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getCenter());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionCamera:getCenter", argc, 0);
}

static int lua_gx_ActionCamera_setCenter(lua_State* L) {
  auto* cobj = static_cast<gx::ActionCamera*>(gx::luaSelfOfType(L, "gx.ActionCamera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionCamera_setCenter", "gx.ActionCamera:setCenter", "gx.ActionCamera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.ActionCamera:setCenter") && ok;
      if (ok) {
        cobj->setCenter(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionCamera_setCenter", "gx.ActionCamera:setCenter", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionCamera:setCenter", argc, 1);
}

static int lua_gx_ActionCamera_getUp(lua_State* L) {
  auto* cobj = static_cast<gx::ActionCamera*>(gx::luaSelfOfType(L, "gx.ActionCamera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionCamera_getUp", "gx.ActionCamera:getUp", "gx.ActionCamera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getUp());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionCamera:getUp", argc, 0);
}

int register_cc_ActionCamera(lua_State* L) {
  tolua_usertype(L, "gx.ActionCamera");
  gx::luaDeclareClass(L, "ActionCamera", "gx.ActionCamera", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "ActionCamera");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ActionCamera_constructor>);
  gx::luaClassFunction(L, "setEye", gx::luaGuarded<lua_gx_ActionCamera_setEye>);
  gx::luaClassFunction(L, "getEye", gx::luaGuarded<lua_gx_ActionCamera_getEye>);
  gx::luaClassFunction(L, "setUp", gx::luaGuarded<lua_gx_ActionCamera_setUp>);
  gx::luaClassFunction(L, "getCenter", gx::luaGuarded<lua_gx_ActionCamera_getCenter>);
  gx::luaClassFunction(L, "setCenter", gx::luaGuarded<lua_gx_ActionCamera_setCenter>);
  gx::luaClassFunction(L, "getUp", gx::luaGuarded<lua_gx_ActionCamera_getUp>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ActionCamera>("ActionCamera", "gx.ActionCamera");
  return 1;
}

static int lua_gx_OrbitCamera_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::OrbitCamera();
    made->autorelease();
    luaconv_push_object(L, "gx.OrbitCamera", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.OrbitCamera:OrbitCamera", argc, 0);
}

static int lua_gx_OrbitCamera_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::OrbitCamera*>(gx::luaSelfOfType(L, "gx.OrbitCamera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_OrbitCamera_initWithDuration", "gx.OrbitCamera:initWithDuration", "gx.OrbitCamera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 7) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      double arg5{};
      double arg6{};
      double arg7{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.OrbitCamera:initWithDuration") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.OrbitCamera:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.OrbitCamera:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.OrbitCamera:initWithDuration") && ok;
      ok = luaconv_read_number(L, 6, &arg5, "gx.OrbitCamera:initWithDuration") && ok;
      ok = luaconv_read_number(L, 7, &arg6, "gx.OrbitCamera:initWithDuration") && ok;
      ok = luaconv_read_number(L, 8, &arg7, "gx.OrbitCamera:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4, arg5, arg6, arg7)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_OrbitCamera_initWithDuration", "gx.OrbitCamera:initWithDuration", "number,number,number,number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.OrbitCamera:initWithDuration", argc, 7);
}

static int lua_gx_OrbitCamera_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 7) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      double arg5{};
      double arg6{};
      double arg7{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.OrbitCamera:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.OrbitCamera:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.OrbitCamera:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.OrbitCamera:create") && ok;
      ok = luaconv_read_number(L, 6, &arg5, "gx.OrbitCamera:create") && ok;
      ok = luaconv_read_number(L, 7, &arg6, "gx.OrbitCamera:create") && ok;
      ok = luaconv_read_number(L, 8, &arg7, "gx.OrbitCamera:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.OrbitCamera", gx::OrbitCamera::create(arg1, arg2, arg3, arg4, arg5, arg6, arg7));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_OrbitCamera_create", "gx.OrbitCamera:create", "number,number,number,number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.OrbitCamera:create", argc, 7);
}

int register_cc_OrbitCamera(lua_State* L) {
  tolua_usertype(L, "gx.OrbitCamera");
  gx::luaDeclareClass(L, "OrbitCamera", "gx.OrbitCamera", "gx.ActionCamera", nullptr);
  tolua_beginmodule(L, "OrbitCamera");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_OrbitCamera_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_OrbitCamera_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_OrbitCamera_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::OrbitCamera>("OrbitCamera", "gx.OrbitCamera");
  return 1;
}

static int lua_gx_CardinalSplineTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::CardinalSplineTo();
    made->autorelease();
    luaconv_push_object(L, "gx.CardinalSplineTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CardinalSplineTo:CardinalSplineTo", argc, 0);
}

static int lua_gx_CardinalSplineTo_getPoints(lua_State* L) {
  auto* cobj = static_cast<gx::CardinalSplineTo*>(gx::luaSelfOfType(L, "gx.CardinalSplineTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CardinalSplineTo_getPoints", "gx.CardinalSplineTo:getPoints", "gx.CardinalSplineTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.PointArray", cobj->getPoints());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CardinalSplineTo:getPoints", argc, 0);
}

static int lua_gx_CardinalSplineTo_updatePosition(lua_State* L) {
  auto* cobj = static_cast<gx::CardinalSplineTo*>(gx::luaSelfOfType(L, "gx.CardinalSplineTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CardinalSplineTo_updatePosition", "gx.CardinalSplineTo:updatePosition", "gx.CardinalSplineTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.CardinalSplineTo:updatePosition") && ok;
      if (ok) {
        cobj->updatePosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CardinalSplineTo_updatePosition", "gx.CardinalSplineTo:updatePosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CardinalSplineTo:updatePosition", argc, 1);
}

static int lua_gx_CardinalSplineTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::CardinalSplineTo*>(gx::luaSelfOfType(L, "gx.CardinalSplineTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CardinalSplineTo_initWithDuration", "gx.CardinalSplineTo:initWithDuration", "gx.CardinalSplineTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::PointArray* arg2 = nullptr;
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.CardinalSplineTo:initWithDuration") && ok;
      ok = luaconv_read_object(L, 3, "gx.PointArray", &arg2, "gx.CardinalSplineTo:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.CardinalSplineTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::luaInitSpline(cobj,arg1,arg2,arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CardinalSplineTo_initWithDuration", "gx.CardinalSplineTo:initWithDuration", "number,gx.PointArray,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CardinalSplineTo:initWithDuration", argc, 3);
}

int register_cc_CardinalSplineTo(lua_State* L) {
  tolua_usertype(L, "gx.CardinalSplineTo");
  gx::luaDeclareClass(L, "CardinalSplineTo", "gx.CardinalSplineTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "CardinalSplineTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_CardinalSplineTo_constructor>);
  gx::luaClassFunction(L, "getPoints", gx::luaGuarded<lua_gx_CardinalSplineTo_getPoints>);
  gx::luaClassFunction(L, "updatePosition", gx::luaGuarded<lua_gx_CardinalSplineTo_updatePosition>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_CardinalSplineTo_initWithDuration>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CardinalSplineTo>("CardinalSplineTo", "gx.CardinalSplineTo");
  return 1;
}

static int lua_gx_CardinalSplineBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::CardinalSplineBy();
    made->autorelease();
    luaconv_push_object(L, "gx.CardinalSplineBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CardinalSplineBy:CardinalSplineBy", argc, 0);
}

int register_cc_CardinalSplineBy(lua_State* L) {
  tolua_usertype(L, "gx.CardinalSplineBy");
  gx::luaDeclareClass(L, "CardinalSplineBy", "gx.CardinalSplineBy", "gx.CardinalSplineTo", nullptr);
  tolua_beginmodule(L, "CardinalSplineBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_CardinalSplineBy_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CardinalSplineBy>("CardinalSplineBy", "gx.CardinalSplineBy");
  return 1;
}

static int lua_gx_CatmullRomTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::CatmullRomTo*>(gx::luaSelfOfType(L, "gx.CatmullRomTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CatmullRomTo_initWithDuration", "gx.CatmullRomTo:initWithDuration", "gx.CatmullRomTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::PointArray* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.CatmullRomTo:initWithDuration") && ok;
      ok = luaconv_read_object(L, 3, "gx.PointArray", &arg2, "gx.CatmullRomTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::luaInitSpline(cobj,arg1,arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CatmullRomTo_initWithDuration", "gx.CatmullRomTo:initWithDuration", "number,gx.PointArray");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CatmullRomTo:initWithDuration", argc, 2);
}

int register_cc_CatmullRomTo(lua_State* L) {
  tolua_usertype(L, "gx.CatmullRomTo");
  gx::luaDeclareClass(L, "CatmullRomTo", "gx.CatmullRomTo", "gx.CardinalSplineTo", nullptr);
  tolua_beginmodule(L, "CatmullRomTo");
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_CatmullRomTo_initWithDuration>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CatmullRomTo>("CatmullRomTo", "gx.CatmullRomTo");
  return 1;
}

static int lua_gx_CatmullRomBy_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::CatmullRomBy*>(gx::luaSelfOfType(L, "gx.CatmullRomBy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CatmullRomBy_initWithDuration", "gx.CatmullRomBy:initWithDuration", "gx.CatmullRomBy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::PointArray* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.CatmullRomBy:initWithDuration") && ok;
      ok = luaconv_read_object(L, 3, "gx.PointArray", &arg2, "gx.CatmullRomBy:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::luaInitSpline(cobj,arg1,arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CatmullRomBy_initWithDuration", "gx.CatmullRomBy:initWithDuration", "number,gx.PointArray");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CatmullRomBy:initWithDuration", argc, 2);
}

int register_cc_CatmullRomBy(lua_State* L) {
  tolua_usertype(L, "gx.CatmullRomBy");
  gx::luaDeclareClass(L, "CatmullRomBy", "gx.CatmullRomBy", "gx.CardinalSplineBy", nullptr);
  tolua_beginmodule(L, "CatmullRomBy");
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_CatmullRomBy_initWithDuration>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CatmullRomBy>("CatmullRomBy", "gx.CatmullRomBy");
  return 1;
}
