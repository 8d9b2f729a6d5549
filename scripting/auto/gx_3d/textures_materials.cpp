// generated from bindings/gx_3d/textures_materials.bind; do not edit
#include "gx_3d_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/Sprite3DMaterial.h"
#include "renderer/GLProgramState.h"
#include "renderer/TextureCube.h"
#include "scripting/LuaConvRenderer.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_3d_TextureCube_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TextureCube();
    made->autorelease();
    luaconv_push_object(L, "gx.TextureCube", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCube:TextureCube", argc, 0);
}

static int lua_gx_3d_TextureCube_reloadTexture(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCube*>(gx::luaSelfOfType(L, "gx.TextureCube"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_TextureCube_reloadTexture", "gx.TextureCube:reloadTexture", "gx.TextureCube");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->reloadTexture()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCube:reloadTexture", argc, 0);
}

static int lua_gx_3d_TextureCube_setTexParameters(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCube*>(gx::luaSelfOfType(L, "gx.TextureCube"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_TextureCube_setTexParameters", "gx.TextureCube:setTexParameters", "gx.TextureCube");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D::TextureParams arg1{};
      bool ok = true;
      ok = luaconv_read_texparams(L, 2, &arg1, "gx.TextureCube:setTexParameters") && ok;
      if (ok) {
        cobj->setTexParameters(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_TextureCube_setTexParameters", "gx.TextureCube:setTexParameters", "TexParams");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCube:setTexParameters", argc, 1);
}

static int lua_gx_3d_TextureCube_create(lua_State* L) {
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
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TextureCube:create") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TextureCube:create") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "gx.TextureCube:create") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gx.TextureCube:create") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gx.TextureCube:create") && ok;
      ok = luaconv_read_std_string(L, 7, &arg6, "gx.TextureCube:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TextureCube", gx::TextureCube::create(arg1, arg2, arg3, arg4, arg5, arg6));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_TextureCube_create", "gx.TextureCube:create", "string,string,string,string,string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TextureCube:create", argc, 6);
}

int register_gx_3d_TextureCube(lua_State* L) {
  tolua_usertype(L, "gx.TextureCube");
  gx::luaDeclareClass(L, "TextureCube", "gx.TextureCube", "gx.Texture2D", nullptr);
  tolua_beginmodule(L, "TextureCube");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_TextureCube_constructor>);
  gx::luaClassFunction(L, "reloadTexture", gx::luaGuarded<lua_gx_3d_TextureCube_reloadTexture>);
  gx::luaClassFunction(L, "setTexParameters", gx::luaGuarded<lua_gx_3d_TextureCube_setTexParameters>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_3d_TextureCube_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TextureCube>("TextureCube", "gx.TextureCube");
  return 1;
}

static int lua_gx_3d_Sprite3DMaterial_getMaterialType(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3DMaterial*>(gx::luaSelfOfType(L, "gx.Sprite3DMaterial"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3DMaterial_getMaterialType", "gx.Sprite3DMaterial:getMaterialType", "gx.Sprite3DMaterial");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getMaterialType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3DMaterial:getMaterialType", argc, 0);
}

static int lua_gx_3d_Sprite3DMaterial_createWithFilename(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3DMaterial:createWithFilename") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite3DMaterial", gx::Sprite3DMaterial::createWithFilename(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3DMaterial_createWithFilename", "gx.Sprite3DMaterial:createWithFilename", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite3DMaterial:createWithFilename", argc, 1);
}

static int lua_gx_3d_Sprite3DMaterial_releaseCachedMaterial(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::Sprite3DMaterial::releaseCachedMaterial();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite3DMaterial:releaseCachedMaterial", argc, 0);
}

static int lua_gx_3d_Sprite3DMaterial_createBuiltInMaterial(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      gx::Sprite3DMaterial::createBuiltInMaterial();
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    int32_t arg1{};
    bool arg2{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.Sprite3DMaterial:createBuiltInMaterial") && luaconv_read_boolean(L, 3, &arg2, "gx.Sprite3DMaterial:createBuiltInMaterial")) {
      luaconv_push_object(L, "gx.Sprite3DMaterial", gx::Sprite3DMaterial::createBuiltInMaterial(static_cast<gx::Sprite3DMaterial::MaterialType>(arg1),arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Sprite3DMaterial:createBuiltInMaterial", argc, 2, "|int,boolean");
}

static int lua_gx_3d_Sprite3DMaterial_createWithGLStateProgram(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgramState* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgramState", &arg1, "gx.Sprite3DMaterial:createWithGLStateProgram") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite3DMaterial", gx::Sprite3DMaterial::createWithGLStateProgram(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3DMaterial_createWithGLStateProgram", "gx.Sprite3DMaterial:createWithGLStateProgram", "gx.GLProgramState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite3DMaterial:createWithGLStateProgram", argc, 1);
}

static int lua_gx_3d_Sprite3DMaterial_releaseBuiltInMaterial(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::Sprite3DMaterial::releaseBuiltInMaterial();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite3DMaterial:releaseBuiltInMaterial", argc, 0);
}

int register_gx_3d_Sprite3DMaterial(lua_State* L) {
  tolua_usertype(L, "gx.Sprite3DMaterial");
  gx::luaDeclareClass(L, "Sprite3DMaterial", "gx.Sprite3DMaterial", "gx.Material", nullptr);
  tolua_beginmodule(L, "Sprite3DMaterial");
  gx::luaClassFunction(L, "getMaterialType", gx::luaGuarded<lua_gx_3d_Sprite3DMaterial_getMaterialType>);
  gx::luaClassFunction(L, "createWithFilename", gx::luaGuarded<lua_gx_3d_Sprite3DMaterial_createWithFilename>);
  gx::luaClassFunction(L, "releaseCachedMaterial", gx::luaGuarded<lua_gx_3d_Sprite3DMaterial_releaseCachedMaterial>);
  gx::luaClassFunction(L, "createBuiltInMaterial", gx::luaGuarded<lua_gx_3d_Sprite3DMaterial_createBuiltInMaterial>);
  gx::luaClassFunction(L, "createWithGLStateProgram", gx::luaGuarded<lua_gx_3d_Sprite3DMaterial_createWithGLStateProgram>);
  gx::luaClassFunction(L, "releaseBuiltInMaterial", gx::luaGuarded<lua_gx_3d_Sprite3DMaterial_releaseBuiltInMaterial>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Sprite3DMaterial>("Sprite3DMaterial", "gx.Sprite3DMaterial");
  return 1;
}
