// generated from bindings/gx_3d/animate3d.bind; do not edit
#include "gx_3d_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/Animation3D.h"
#include "actions/Animate3D.h"
#include "base/Value.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_3d_Animate3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Animate3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Animate3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:Animate3D", argc, 0);
}

static int lua_gx_3d_Animate3D_setKeyFrameUserInfo(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_setKeyFrameUserInfo", "gx.Animate3D:setKeyFrameUserInfo", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::ValueMap arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Animate3D:setKeyFrameUserInfo") && ok;
      ok = luaconv_read_valuemap(L, 3, &arg2, "gx.Animate3D:setKeyFrameUserInfo") && ok;
      if (ok) {
        cobj->setKeyFrameUserInfo(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_setKeyFrameUserInfo", "gx.Animate3D:setKeyFrameUserInfo", "int,ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:setKeyFrameUserInfo", argc, 2);
}

static int lua_gx_3d_Animate3D_getSpeed(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_getSpeed", "gx.Animate3D:getSpeed", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSpeed()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:getSpeed", argc, 0);
}

static int lua_gx_3d_Animate3D_setQuality(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_setQuality", "gx.Animate3D:setQuality", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Animate3D:setQuality") && ok;
      if (ok) {
        cobj->setQuality(static_cast<gx::Animate3D::Animate3DQuality>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_setQuality", "gx.Animate3D:setQuality", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:setQuality", argc, 1);
}

static int lua_gx_3d_Animate3D_setWeight(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_setWeight", "gx.Animate3D:setWeight", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Animate3D:setWeight") && ok;
      if (ok) {
        cobj->setWeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_setWeight", "gx.Animate3D:setWeight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:setWeight", argc, 1);
}

static int lua_gx_3d_Animate3D_removeFromMap(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_removeFromMap", "gx.Animate3D:removeFromMap", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeFromMap();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:removeFromMap", argc, 0);
}

static int lua_gx_3d_Animate3D_initWithFrames(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_initWithFrames", "gx.Animate3D:initWithFrames", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      gx::Animation3D* arg1 = nullptr;
      int32_t arg2{};
      int32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Animation3D", &arg1, "gx.Animate3D:initWithFrames") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.Animate3D:initWithFrames") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.Animate3D:initWithFrames") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Animate3D:initWithFrames") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithFrames(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_initWithFrames", "gx.Animate3D:initWithFrames", "gx.Animation3D!,int,int,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:initWithFrames", argc, 4);
}

static int lua_gx_3d_Animate3D_getOriginInterval(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_getOriginInterval", "gx.Animate3D:getOriginInterval", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getOriginInterval()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:getOriginInterval", argc, 0);
}

static int lua_gx_3d_Animate3D_setSpeed(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_setSpeed", "gx.Animate3D:setSpeed", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Animate3D:setSpeed") && ok;
      if (ok) {
        cobj->setSpeed(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_setSpeed", "gx.Animate3D:setSpeed", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:setSpeed", argc, 1);
}

static int lua_gx_3d_Animate3D_init(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_init", "gx.Animate3D:init", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    gx::Animation3D* arg1 = nullptr;
    double arg2{};
    double arg3{};
    if ((luaconv_read_object(L, 2, "gx.Animation3D", &arg1, "gx.Animate3D:init") && arg1 != nullptr) && luaconv_read_number(L, 3, &arg2, "gx.Animate3D:init") && luaconv_read_number(L, 4, &arg3, "gx.Animate3D:init")) {
      tolua_pushboolean(L, (cobj->init(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Animation3D* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Animation3D", &arg1, "gx.Animate3D:init") && arg1 != nullptr)) {
      tolua_pushboolean(L, (cobj->init(arg1)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:init", argc, 1, "gx.Animation3D!,number,number|gx.Animation3D!");
}

static int lua_gx_3d_Animate3D_setOriginInterval(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_setOriginInterval", "gx.Animate3D:setOriginInterval", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Animate3D:setOriginInterval") && ok;
      if (ok) {
        cobj->setOriginInterval(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_setOriginInterval", "gx.Animate3D:setOriginInterval", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:setOriginInterval", argc, 1);
}

static int lua_gx_3d_Animate3D_getWeight(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_getWeight", "gx.Animate3D:getWeight", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getWeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:getWeight", argc, 0);
}

static int lua_gx_3d_Animate3D_getQuality(lua_State* L) {
  auto* cobj = static_cast<gx::Animate3D*>(gx::luaSelfOfType(L, "gx.Animate3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animate3D_getQuality", "gx.Animate3D:getQuality", "gx.Animate3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getQuality())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate3D:getQuality", argc, 0);
}

static int lua_gx_3d_Animate3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    gx::Animation3D* arg1 = nullptr;
    double arg2{};
    double arg3{};
    if ((luaconv_read_object(L, 2, "gx.Animation3D", &arg1, "gx.Animate3D:create") && arg1 != nullptr) && luaconv_read_number(L, 3, &arg2, "gx.Animate3D:create") && luaconv_read_number(L, 4, &arg3, "gx.Animate3D:create")) {
      luaconv_push_object(L, "gx.Animate3D", gx::Animate3D::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 1) {
    gx::Animation3D* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Animation3D", &arg1, "gx.Animate3D:create") && arg1 != nullptr)) {
      luaconv_push_object(L, "gx.Animate3D", gx::Animate3D::create(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Animate3D:create", argc, 1, "gx.Animation3D!,number,number|gx.Animation3D!");
}

static int lua_gx_3d_Animate3D_getTransitionTime(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::Animate3D::getTransitionTime()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Animate3D:getTransitionTime", argc, 0);
}

static int lua_gx_3d_Animate3D_createWithFrames(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 3 && argc <= 4) {
    {
      gx::Animation3D* arg1 = nullptr;
      int32_t arg2{};
      int32_t arg3{};
      double arg4 = 30.0;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Animation3D", &arg1, "gx.Animate3D:createWithFrames") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.Animate3D:createWithFrames") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.Animate3D:createWithFrames") && ok;
      ok = (argc < 4 || luaconv_read_number(L, 5, &arg4, "gx.Animate3D:createWithFrames")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Animate3D", gx::Animate3D::createWithFrames(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_createWithFrames", "gx.Animate3D:createWithFrames", "gx.Animation3D!,int,int,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Animate3D:createWithFrames", argc, 3);
}

static int lua_gx_3d_Animate3D_setTransitionTime(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Animate3D:setTransitionTime") && ok;
      if (ok) {
        gx::Animate3D::setTransitionTime(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animate3D_setTransitionTime", "gx.Animate3D:setTransitionTime", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Animate3D:setTransitionTime", argc, 1);
}

int register_gx_3d_Animate3D(lua_State* L) {
  tolua_usertype(L, "gx.Animate3D");
  gx::luaDeclareClass(L, "Animate3D", "gx.Animate3D", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "Animate3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Animate3D_constructor>);
  gx::luaClassFunction(L, "setKeyFrameUserInfo", gx::luaGuarded<lua_gx_3d_Animate3D_setKeyFrameUserInfo>);
  gx::luaClassFunction(L, "getSpeed", gx::luaGuarded<lua_gx_3d_Animate3D_getSpeed>);
  gx::luaClassFunction(L, "setQuality", gx::luaGuarded<lua_gx_3d_Animate3D_setQuality>);
  gx::luaClassFunction(L, "setWeight", gx::luaGuarded<lua_gx_3d_Animate3D_setWeight>);
  gx::luaClassFunction(L, "removeFromMap", gx::luaGuarded<lua_gx_3d_Animate3D_removeFromMap>);
  gx::luaClassFunction(L, "initWithFrames", gx::luaGuarded<lua_gx_3d_Animate3D_initWithFrames>);
  gx::luaClassFunction(L, "getOriginInterval", gx::luaGuarded<lua_gx_3d_Animate3D_getOriginInterval>);
  gx::luaClassFunction(L, "setSpeed", gx::luaGuarded<lua_gx_3d_Animate3D_setSpeed>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_3d_Animate3D_init>);
  gx::luaClassFunction(L, "setOriginInterval", gx::luaGuarded<lua_gx_3d_Animate3D_setOriginInterval>);
  gx::luaClassFunction(L, "getWeight", gx::luaGuarded<lua_gx_3d_Animate3D_getWeight>);
  gx::luaClassFunction(L, "getQuality", gx::luaGuarded<lua_gx_3d_Animate3D_getQuality>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_3d_Animate3D_create>);
  gx::luaClassFunction(L, "getTransitionTime", gx::luaGuarded<lua_gx_3d_Animate3D_getTransitionTime>);
  gx::luaClassFunction(L, "createWithFrames", gx::luaGuarded<lua_gx_3d_Animate3D_createWithFrames>);
  gx::luaClassFunction(L, "setTransitionTime", gx::luaGuarded<lua_gx_3d_Animate3D_setTransitionTime>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Animate3D>("Animate3D", "gx.Animate3D");
  return 1;
}
