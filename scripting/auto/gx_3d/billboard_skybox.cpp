// generated from bindings/gx_3d/billboard_skybox.bind; do not edit
#include "gx_3d_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/BillBoard.h"
#include "3d/Skybox.h"
#include "base/Rect.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCube.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_3d_BillBoard_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::BillBoard();
    made->autorelease();
    luaconv_push_object(L, "gx.BillBoard", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BillBoard:BillBoard", argc, 0);
}

static int lua_gx_3d_BillBoard_getMode(lua_State* L) {
  auto* cobj = static_cast<gx::BillBoard*>(gx::luaSelfOfType(L, "gx.BillBoard"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_BillBoard_getMode", "gx.BillBoard:getMode", "gx.BillBoard");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getMode())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BillBoard:getMode", argc, 0);
}

static int lua_gx_3d_BillBoard_setMode(lua_State* L) {
  auto* cobj = static_cast<gx::BillBoard*>(gx::luaSelfOfType(L, "gx.BillBoard"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_BillBoard_setMode", "gx.BillBoard:setMode", "gx.BillBoard");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.BillBoard:setMode") && ok;
      if (ok) {
        cobj->setMode(static_cast<gx::BillBoard::Mode>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_BillBoard_setMode", "gx.BillBoard:setMode", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BillBoard:setMode", argc, 1);
}

static int lua_gx_3d_BillBoard_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.BillBoard:create")) {
      luaconv_push_object(L, "gx.BillBoard", gx::BillBoard::create(arg1));
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.BillBoard:create")) {
      luaconv_push_object(L, "gx.BillBoard", gx::BillBoard::create(static_cast<gx::BillBoard::Mode>(arg1)));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.BillBoard", gx::BillBoard::create());
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    gx::Rect arg2{};
    int32_t arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.BillBoard:create") && luaconv_read_rect(L, 3, &arg2, "gx.BillBoard:create") && luaconv_read_int32(L, 4, &arg3, "gx.BillBoard:create")) {
      luaconv_push_object(L, "gx.BillBoard", gx::BillBoard::create(arg1,arg2,static_cast<gx::BillBoard::Mode>(arg3)));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    int32_t arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.BillBoard:create") && luaconv_read_int32(L, 3, &arg2, "gx.BillBoard:create")) {
      luaconv_push_object(L, "gx.BillBoard", gx::BillBoard::create(arg1,static_cast<gx::BillBoard::Mode>(arg2)));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Rect arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.BillBoard:create") && luaconv_read_rect(L, 3, &arg2, "gx.BillBoard:create")) {
      luaconv_push_object(L, "gx.BillBoard", gx::BillBoard::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.BillBoard:create", argc, 2, "string|int||string,Rect,int|string,int|string,Rect");
}

static int lua_gx_3d_BillBoard_createWithTexture(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Texture2D* arg1 = nullptr;
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.BillBoard:createWithTexture") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gx.BillBoard:createWithTexture")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.BillBoard", gx::BillBoard::createWithTexture(arg1,static_cast<gx::BillBoard::Mode>(arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_BillBoard_createWithTexture", "gx.BillBoard:createWithTexture", "gx.Texture2D,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.BillBoard:createWithTexture", argc, 1);
}

int register_gx_3d_BillBoard(lua_State* L) {
  tolua_usertype(L, "gx.BillBoard");
  gx::luaDeclareClass(L, "BillBoard", "gx.BillBoard", "gx.Sprite", nullptr);
  tolua_beginmodule(L, "BillBoard");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_BillBoard_constructor>);
  gx::luaClassFunction(L, "getMode", gx::luaGuarded<lua_gx_3d_BillBoard_getMode>);
  gx::luaClassFunction(L, "setMode", gx::luaGuarded<lua_gx_3d_BillBoard_setMode>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_3d_BillBoard_create>);
  gx::luaClassFunction(L, "createWithTexture", gx::luaGuarded<lua_gx_3d_BillBoard_createWithTexture>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::BillBoard>("BillBoard", "gx.BillBoard");
  return 1;
}

static int lua_gx_3d_Skybox_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Skybox();
    made->autorelease();
    luaconv_push_object(L, "gx.Skybox", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skybox:Skybox", argc, 0);
}

static int lua_gx_3d_Skybox_reload(lua_State* L) {
  auto* cobj = static_cast<gx::Skybox*>(gx::luaSelfOfType(L, "gx.Skybox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skybox_reload", "gx.Skybox:reload", "gx.Skybox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reload();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skybox:reload", argc, 0);
}

static int lua_gx_3d_Skybox_init(lua_State* L) {
  auto* cobj = static_cast<gx::Skybox*>(gx::luaSelfOfType(L, "gx.Skybox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skybox_init", "gx.Skybox:init", "gx.Skybox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      std::string arg4{};
      std::string arg5{};
      std::string arg6{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Skybox:init") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.Skybox:init") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "gx.Skybox:init") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gx.Skybox:init") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gx.Skybox:init") && ok;
      ok = luaconv_read_std_string(L, 7, &arg6, "gx.Skybox:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1, arg2, arg3, arg4, arg5, arg6)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Skybox_init", "gx.Skybox:init", "string,string,string,string,string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skybox:init", argc, 6);
}

static int lua_gx_3d_Skybox_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Skybox*>(gx::luaSelfOfType(L, "gx.Skybox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Skybox_setTexture", "gx.Skybox:setTexture", "gx.Skybox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TextureCube* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.TextureCube", &arg1, "gx.Skybox:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Skybox_setTexture", "gx.Skybox:setTexture", "gx.TextureCube");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Skybox:setTexture", argc, 1);
}

static int lua_gx_3d_Skybox_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    std::string arg6{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Skybox:create") && luaconv_read_std_string(L, 3, &arg2, "gx.Skybox:create") && luaconv_read_std_string(L, 4, &arg3, "gx.Skybox:create") && luaconv_read_std_string(L, 5, &arg4, "gx.Skybox:create") && luaconv_read_std_string(L, 6, &arg5, "gx.Skybox:create") && luaconv_read_std_string(L, 7, &arg6, "gx.Skybox:create")) {
      luaconv_push_object(L, "gx.Skybox", gx::Skybox::create(arg1, arg2, arg3, arg4, arg5, arg6));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.Skybox", gx::Skybox::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Skybox:create", argc, 0, "string,string,string,string,string,string|");
}

int register_gx_3d_Skybox(lua_State* L) {
  tolua_usertype(L, "gx.Skybox");
  gx::luaDeclareClass(L, "Skybox", "gx.Skybox", "gx.Node", nullptr);
  tolua_beginmodule(L, "Skybox");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Skybox_constructor>);
  gx::luaClassFunction(L, "reload", gx::luaGuarded<lua_gx_3d_Skybox_reload>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_3d_Skybox_init>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_3d_Skybox_setTexture>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_3d_Skybox_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Skybox>("Skybox", "gx.Skybox");
  return 1;
}
