// generated from bindings/gx_3d/animation3d.bind; do not edit
#include "gx_3d_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/Animation3D.h"
#include "3d/Skeleton3D.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_3d_Animation3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Animation3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Animation3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation3D:Animation3D", argc, 0);
}

static int lua_gx_3d_Animation3D_getDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Animation3D*>(gx::luaSelfOfType(L, "gx.Animation3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Animation3D_getDuration", "gx.Animation3D:getDuration", "gx.Animation3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDuration()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation3D:getDuration", argc, 0);
}

static int lua_gx_3d_Animation3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      std::string arg2 = std::string();
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Animation3D:create") && ok;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "gx.Animation3D:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Animation3D", gx::Animation3D::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Animation3D_create", "gx.Animation3D:create", "string,string=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Animation3D:create", argc, 1);
}

int register_gx_3d_Animation3D(lua_State* L) {
  tolua_usertype(L, "gx.Animation3D");
  gx::luaDeclareClass(L, "Animation3D", "gx.Animation3D", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Animation3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Animation3D_constructor>);
  gx::luaClassFunction(L, "getDuration", gx::luaGuarded<lua_gx_3d_Animation3D_getDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_3d_Animation3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Animation3D>("Animation3D", "gx.Animation3D");
  return 1;
}

static int lua_gx_3d_Skeleton3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Skeleton3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Skeleton3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:Skeleton3D", argc, 0);
}

static int lua_gx_3d_Skeleton3D_removeAllBones(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_removeAllBones", "gx.Skeleton3D:removeAllBones", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllBones();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:removeAllBones", argc, 0);
}

static int lua_gx_3d_Skeleton3D_addBone(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_addBone", "gx.Skeleton3D:addBone", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Bone3D* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Bone3D", &arg1, "gx.Skeleton3D:addBone") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->addBone(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Skeleton3D_addBone", "gx.Skeleton3D:addBone", "gx.Bone3D!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:addBone", argc, 1);
}

static int lua_gx_3d_Skeleton3D_getBoneByName(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_getBoneByName", "gx.Skeleton3D:getBoneByName", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Skeleton3D:getBoneByName") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Bone3D", cobj->getBoneByName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Skeleton3D_getBoneByName", "gx.Skeleton3D:getBoneByName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:getBoneByName", argc, 1);
}

static int lua_gx_3d_Skeleton3D_getRootBone(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_getRootBone", "gx.Skeleton3D:getRootBone", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Skeleton3D:getRootBone") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Bone3D", cobj->getRootBone(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Skeleton3D_getRootBone", "gx.Skeleton3D:getRootBone", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:getRootBone", argc, 1);
}

static int lua_gx_3d_Skeleton3D_updateBoneMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_updateBoneMatrix", "gx.Skeleton3D:updateBoneMatrix", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateBoneMatrix();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:updateBoneMatrix", argc, 0);
}

static int lua_gx_3d_Skeleton3D_getBoneByIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_getBoneByIndex", "gx.Skeleton3D:getBoneByIndex", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.Skeleton3D:getBoneByIndex") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Bone3D", cobj->getBoneByIndex(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Skeleton3D_getBoneByIndex", "gx.Skeleton3D:getBoneByIndex", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:getBoneByIndex", argc, 1);
}

static int lua_gx_3d_Skeleton3D_getRootCount(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_getRootCount", "gx.Skeleton3D:getRootCount", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRootCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:getRootCount", argc, 0);
}

static int lua_gx_3d_Skeleton3D_getBoneIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_getBoneIndex", "gx.Skeleton3D:getBoneIndex", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Bone3D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Bone3D", &arg1, "gx.Skeleton3D:getBoneIndex") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBoneIndex(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Skeleton3D_getBoneIndex", "gx.Skeleton3D:getBoneIndex", "gx.Bone3D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:getBoneIndex", argc, 1);
}

static int lua_gx_3d_Skeleton3D_getBoneCount(lua_State* L) {
  auto* cobj = static_cast<gx::Skeleton3D*>(gx::luaSelfOfType(L, "gx.Skeleton3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skeleton3D_getBoneCount", "gx.Skeleton3D:getBoneCount", "gx.Skeleton3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBoneCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skeleton3D:getBoneCount", argc, 0);
}

int register_gx_3d_Skeleton3D(lua_State* L) {
  tolua_usertype(L, "gx.Skeleton3D");
  gx::luaDeclareClass(L, "Skeleton3D", "gx.Skeleton3D", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Skeleton3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Skeleton3D_constructor>);
  gx::luaClassFunction(L, "removeAllBones", gx::luaGuarded<lua_gx_3d_Skeleton3D_removeAllBones>);
  gx::luaClassFunction(L, "addBone", gx::luaGuarded<lua_gx_3d_Skeleton3D_addBone>);
  gx::luaClassFunction(L, "getBoneByName", gx::luaGuarded<lua_gx_3d_Skeleton3D_getBoneByName>);
  gx::luaClassFunction(L, "getRootBone", gx::luaGuarded<lua_gx_3d_Skeleton3D_getRootBone>);
  gx::luaClassFunction(L, "updateBoneMatrix", gx::luaGuarded<lua_gx_3d_Skeleton3D_updateBoneMatrix>);
  gx::luaClassFunction(L, "getBoneByIndex", gx::luaGuarded<lua_gx_3d_Skeleton3D_getBoneByIndex>);
  gx::luaClassFunction(L, "getRootCount", gx::luaGuarded<lua_gx_3d_Skeleton3D_getRootCount>);
  gx::luaClassFunction(L, "getBoneIndex", gx::luaGuarded<lua_gx_3d_Skeleton3D_getBoneIndex>);
  gx::luaClassFunction(L, "getBoneCount", gx::luaGuarded<lua_gx_3d_Skeleton3D_getBoneCount>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Skeleton3D>("Skeleton3D", "gx.Skeleton3D");
  return 1;
}
