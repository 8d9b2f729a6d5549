// generated from bindings/gx_3d/sprite3d.bind; do not edit
#include "gx_3d_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/AttachNode.h"
#include "3d/Bundle3D.h"
#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Skeleton3D.h"
#include "3d/Sprite3D.h"
#include "3d/Sprite3DCache.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Vec4.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scripting/LuaConvRenderer.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_3d_Sprite3D_setCullFaceEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setCullFaceEnabled", "gx.Sprite3D:setCullFaceEnabled", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite3D:setCullFaceEnabled") && ok;
      if (ok) {
        cobj->setCullFaceEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_setCullFaceEnabled", "gx.Sprite3D:setCullFaceEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setCullFaceEnabled", argc, 1);
}

static int lua_gx_3d_Sprite3D_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setTexture", "gx.Sprite3D:setTexture", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Texture2D* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite3D:setTexture")) {
      cobj->setTexture(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3D:setTexture")) {
      cobj->setTexture(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setTexture", argc, 1, "gx.Texture2D|string");
}

static int lua_gx_3d_Sprite3D_getLightMask(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getLightMask", "gx.Sprite3D:getLightMask", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLightMask()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getLightMask", argc, 0);
}

static int lua_gx_3d_Sprite3D_getMaterial(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getMaterial", "gx.Sprite3D:getMaterial", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Sprite3D:getMaterial") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Material", cobj->getMaterial(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_getMaterial", "gx.Sprite3D:getMaterial", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getMaterial", argc, 1);
}

static int lua_gx_3d_Sprite3D_setCullFace(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setCullFace", "gx.Sprite3D:setCullFace", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.Sprite3D:setCullFace") && ok;
      if (ok) {
        cobj->setCullFace(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_setCullFace", "gx.Sprite3D:setCullFace", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setCullFace", argc, 1);
}

static int lua_gx_3d_Sprite3D_getMeshes(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getMeshes", "gx.Sprite3D:getMeshes", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getMeshes());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getMeshes", argc, 0);
}

static int lua_gx_3d_Sprite3D_removeAllAttachNode(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_removeAllAttachNode", "gx.Sprite3D:removeAllAttachNode", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllAttachNode();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:removeAllAttachNode", argc, 0);
}

static int lua_gx_3d_Sprite3D_setMaterial(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setMaterial", "gx.Sprite3D:setMaterial", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Material* arg1 = nullptr;
    int32_t arg2{};
    if (luaconv_read_object(L, 2, "gx.Material", &arg1, "gx.Sprite3D:setMaterial") && luaconv_read_int32(L, 3, &arg2, "gx.Sprite3D:setMaterial")) {
      cobj->setMaterial(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Material* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Material", &arg1, "gx.Sprite3D:setMaterial")) {
      cobj->setMaterial(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setMaterial", argc, 1, "gx.Material,int|gx.Material");
}

static int lua_gx_3d_Sprite3D_getMesh(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getMesh", "gx.Sprite3D:getMesh", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Mesh", cobj->getMesh());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getMesh", argc, 0);
}

static int lua_gx_3d_Sprite3D_getMeshCount(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getMeshCount", "gx.Sprite3D:getMeshCount", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMeshCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getMeshCount", argc, 0);
}

static int lua_gx_3d_Sprite3D_getMeshByIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getMeshByIndex", "gx.Sprite3D:getMeshByIndex", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Sprite3D:getMeshByIndex") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Mesh", cobj->getMeshByIndex(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_getMeshByIndex", "gx.Sprite3D:getMeshByIndex", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getMeshByIndex", argc, 1);
}

static int lua_gx_3d_Sprite3D_isForceDepthWrite(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_isForceDepthWrite", "gx.Sprite3D:isForceDepthWrite", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isForceDepthWrite()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:isForceDepthWrite", argc, 0);
}

static int lua_gx_3d_Sprite3D_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getBlendFunc", "gx.Sprite3D:getBlendFunc", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getBlendFunc", argc, 0);
}

static int lua_gx_3d_Sprite3D_setLightMask(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setLightMask", "gx.Sprite3D:setLightMask", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.Sprite3D:setLightMask") && ok;
      if (ok) {
        cobj->setLightMask(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_setLightMask", "gx.Sprite3D:setLightMask", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setLightMask", argc, 1);
}

static int lua_gx_3d_Sprite3D_getAttachNode(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getAttachNode", "gx.Sprite3D:getAttachNode", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3D:getAttachNode") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.AttachNode", cobj->getAttachNode(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_getAttachNode", "gx.Sprite3D:getAttachNode", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getAttachNode", argc, 1);
}

int lua_gx_3d_Sprite3D_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setBlendFunc", "gx.Sprite3D:setBlendFunc", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.Sprite3D:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_setBlendFunc", "gx.Sprite3D:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setBlendFunc", argc, 1);
}

static int lua_gx_3d_Sprite3D_setForce2DQueue(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setForce2DQueue", "gx.Sprite3D:setForce2DQueue", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite3D:setForce2DQueue") && ok;
      if (ok) {
        cobj->setForce2DQueue(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_setForce2DQueue", "gx.Sprite3D:setForce2DQueue", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setForce2DQueue", argc, 1);
}

static int lua_gx_3d_Sprite3D_removeAttachNode(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_removeAttachNode", "gx.Sprite3D:removeAttachNode", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3D:removeAttachNode") && ok;
      if (ok) {
        cobj->removeAttachNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_removeAttachNode", "gx.Sprite3D:removeAttachNode", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:removeAttachNode", argc, 1);
}

static int lua_gx_3d_Sprite3D_getSkeleton(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getSkeleton", "gx.Sprite3D:getSkeleton", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Skeleton3D", cobj->getSkeleton());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getSkeleton", argc, 0);
}

static int lua_gx_3d_Sprite3D_setForceDepthWrite(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setForceDepthWrite", "gx.Sprite3D:setForceDepthWrite", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite3D:setForceDepthWrite") && ok;
      if (ok) {
        cobj->setForceDepthWrite(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_setForceDepthWrite", "gx.Sprite3D:setForceDepthWrite", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:setForceDepthWrite", argc, 1);
}

static int lua_gx_3d_Sprite3D_getMeshByName(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3D*>(gx::luaSelfOfType(L, "gx.Sprite3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getMeshByName", "gx.Sprite3D:getMeshByName", "gx.Sprite3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3D:getMeshByName") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Mesh", cobj->getMeshByName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3D_getMeshByName", "gx.Sprite3D:getMeshByName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3D:getMeshByName", argc, 1);
}

static int lua_gx_3d_Sprite3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.Sprite3D", gx::Sprite3D::create());
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3D:create")) {
      luaconv_push_object(L, "gx.Sprite3D", gx::Sprite3D::create(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3D:create") && luaconv_read_std_string(L, 3, &arg2, "gx.Sprite3D:create")) {
      luaconv_push_object(L, "gx.Sprite3D", gx::Sprite3D::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Sprite3D:create", argc, 2, "|string|string,string");
}

int register_gx_3d_Sprite3D(lua_State* L) {
  tolua_usertype(L, "gx.Sprite3D");
  gx::luaDeclareClass(L, "Sprite3D", "gx.Sprite3D", "gx.Node", nullptr);
  tolua_beginmodule(L, "Sprite3D");
  gx::luaClassFunction(L, "setCullFaceEnabled", gx::luaGuarded<lua_gx_3d_Sprite3D_setCullFaceEnabled>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_3d_Sprite3D_setTexture>);
  gx::luaClassFunction(L, "getLightMask", gx::luaGuarded<lua_gx_3d_Sprite3D_getLightMask>);
  gx::luaClassFunction(L, "getMaterial", gx::luaGuarded<lua_gx_3d_Sprite3D_getMaterial>);
  gx::luaClassFunction(L, "setCullFace", gx::luaGuarded<lua_gx_3d_Sprite3D_setCullFace>);
  gx::luaClassFunction(L, "getMeshes", gx::luaGuarded<lua_gx_3d_Sprite3D_getMeshes>);
  gx::luaClassFunction(L, "removeAllAttachNode", gx::luaGuarded<lua_gx_3d_Sprite3D_removeAllAttachNode>);
  gx::luaClassFunction(L, "setMaterial", gx::luaGuarded<lua_gx_3d_Sprite3D_setMaterial>);
  gx::luaClassFunction(L, "getMesh", gx::luaGuarded<lua_gx_3d_Sprite3D_getMesh>);
  gx::luaClassFunction(L, "getMeshCount", gx::luaGuarded<lua_gx_3d_Sprite3D_getMeshCount>);
  gx::luaClassFunction(L, "getMeshByIndex", gx::luaGuarded<lua_gx_3d_Sprite3D_getMeshByIndex>);
  gx::luaClassFunction(L, "isForceDepthWrite", gx::luaGuarded<lua_gx_3d_Sprite3D_isForceDepthWrite>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_3d_Sprite3D_getBlendFunc>);
  gx::luaClassFunction(L, "setLightMask", gx::luaGuarded<lua_gx_3d_Sprite3D_setLightMask>);
  gx::luaClassFunction(L, "getAttachNode", gx::luaGuarded<lua_gx_3d_Sprite3D_getAttachNode>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_3d_Sprite3D_setBlendFunc>);
  gx::luaClassFunction(L, "setForce2DQueue", gx::luaGuarded<lua_gx_3d_Sprite3D_setForce2DQueue>);
  gx::luaClassFunction(L, "removeAttachNode", gx::luaGuarded<lua_gx_3d_Sprite3D_removeAttachNode>);
  gx::luaClassFunction(L, "getSkeleton", gx::luaGuarded<lua_gx_3d_Sprite3D_getSkeleton>);
  gx::luaClassFunction(L, "setForceDepthWrite", gx::luaGuarded<lua_gx_3d_Sprite3D_setForceDepthWrite>);
  gx::luaClassFunction(L, "getMeshByName", gx::luaGuarded<lua_gx_3d_Sprite3D_getMeshByName>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_3d_Sprite3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Sprite3D>("Sprite3D", "gx.Sprite3D");
  return 1;
}

static int lua_gx_3d_Mesh_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Mesh();
    made->autorelease();
    luaconv_push_object(L, "gx.Mesh", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:Mesh", argc, 0);
}

static int lua_gx_3d_Mesh_getMaterial(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_getMaterial", "gx.Mesh:getMaterial", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Material", cobj->getMaterial());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:getMaterial", argc, 0);
}

static int lua_gx_3d_Mesh_getVertexSizeInBytes(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_getVertexSizeInBytes", "gx.Mesh:getVertexSizeInBytes", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getVertexSizeInBytes()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:getVertexSizeInBytes", argc, 0);
}

static int lua_gx_3d_Mesh_setMaterial(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setMaterial", "gx.Mesh:setMaterial", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Material* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Material", &arg1, "gx.Mesh:setMaterial") && ok;
      if (ok) {
        cobj->setMaterial(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setMaterial", "gx.Mesh:setMaterial", "gx.Material");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setMaterial", argc, 1);
}

static int lua_gx_3d_Mesh_getName(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_getName", "gx.Mesh:getName", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:getName", argc, 0);
}

static int lua_gx_3d_Mesh_getMeshVertexAttribute(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_getMeshVertexAttribute", "gx.Mesh:getMeshVertexAttribute", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Mesh:getMeshVertexAttribute") && ok;
      if (ok) {
        luaconv_push_meshvertexattrib(L, cobj->getMeshVertexAttribute(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_getMeshVertexAttribute", "gx.Mesh:getMeshVertexAttribute", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:getMeshVertexAttribute", argc, 1);
}

static int lua_gx_3d_Mesh_calculateAABB(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_calculateAABB", "gx.Mesh:calculateAABB", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->calculateAABB();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:calculateAABB", argc, 0);
}

static int lua_gx_3d_Mesh_draw(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_draw", "gx.Mesh:draw", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 7) {
    {
      gx::Renderer* arg1 = nullptr;
      double arg2{};
      gx::Mat4 arg3{};
      uint32_t arg4{};
      uint32_t arg5{};
      gx::Vec4 arg6{};
      bool arg7{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Renderer", &arg1, "gx.Mesh:draw") && arg1 != nullptr) && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Mesh:draw") && ok;
      ok = luaconv_read_mat4(L, 4, &arg3, "gx.Mesh:draw") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "gx.Mesh:draw") && ok;
      ok = luaconv_read_uint32(L, 6, &arg5, "gx.Mesh:draw") && ok;
      ok = luaconv_read_vec4(L, 7, &arg6, "gx.Mesh:draw") && ok;
      ok = luaconv_read_boolean(L, 8, &arg7, "gx.Mesh:draw") && ok;
      if (ok) {
        cobj->draw(arg1, arg2, arg3, arg4, arg5, arg6, arg7);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_draw", "gx.Mesh:draw", "gx.Renderer!,number,Mat4,uint,uint,Vec4,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:draw", argc, 7);
}

static int lua_gx_3d_Mesh_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_getBlendFunc", "gx.Mesh:getBlendFunc", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:getBlendFunc", argc, 0);
}

static int lua_gx_3d_Mesh_setName(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setName", "gx.Mesh:setName", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Mesh:setName") && ok;
      if (ok) {
        cobj->setName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setName", "gx.Mesh:setName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setName", argc, 1);
}

static int lua_gx_3d_Mesh_setMeshIndexData(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setMeshIndexData", "gx.Mesh:setMeshIndexData", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::MeshIndexData* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.MeshIndexData", &arg1, "gx.Mesh:setMeshIndexData") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setMeshIndexData(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setMeshIndexData", "gx.Mesh:setMeshIndexData", "gx.MeshIndexData!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setMeshIndexData", argc, 1);
}

static int lua_gx_3d_Mesh_getMeshVertexAttribCount(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_getMeshVertexAttribCount", "gx.Mesh:getMeshVertexAttribCount", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMeshVertexAttribCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:getMeshVertexAttribCount", argc, 0);
}

static int lua_gx_3d_Mesh_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setBlendFunc", "gx.Mesh:setBlendFunc", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.Mesh:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setBlendFunc", "gx.Mesh:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setBlendFunc", argc, 1);
}

static int lua_gx_3d_Mesh_setForce2DQueue(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setForce2DQueue", "gx.Mesh:setForce2DQueue", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Mesh:setForce2DQueue") && ok;
      if (ok) {
        cobj->setForce2DQueue(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setForce2DQueue", "gx.Mesh:setForce2DQueue", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setForce2DQueue", argc, 1);
}

static int lua_gx_3d_Mesh_setSkin(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setSkin", "gx.Mesh:setSkin", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::MeshSkin* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.MeshSkin", &arg1, "gx.Mesh:setSkin") && ok;
      if (ok) {
        cobj->setSkin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setSkin", "gx.Mesh:setSkin", "gx.MeshSkin");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setSkin", argc, 1);
}

static int lua_gx_3d_Mesh_isVisible(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_isVisible", "gx.Mesh:isVisible", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isVisible()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:isVisible", argc, 0);
}

static int lua_gx_3d_Mesh_setGLProgramState(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setGLProgramState", "gx.Mesh:setGLProgramState", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgramState* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgramState", &arg1, "gx.Mesh:setGLProgramState") && ok;
      if (ok) {
        cobj->setGLProgramState(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setGLProgramState", "gx.Mesh:setGLProgramState", "gx.GLProgramState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setGLProgramState", argc, 1);
}

static int lua_gx_3d_Mesh_setVisible(lua_State* L) {
  auto* cobj = static_cast<gx::Mesh*>(gx::luaSelfOfType(L, "gx.Mesh"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Mesh_setVisible", "gx.Mesh:setVisible", "gx.Mesh");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Mesh:setVisible") && ok;
      if (ok) {
        cobj->setVisible(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Mesh_setVisible", "gx.Mesh:setVisible", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Mesh:setVisible", argc, 1);
}

int register_gx_3d_Mesh(lua_State* L) {
  tolua_usertype(L, "gx.Mesh");
  gx::luaDeclareClass(L, "Mesh", "gx.Mesh", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Mesh");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Mesh_constructor>);
  gx::luaClassFunction(L, "getMaterial", gx::luaGuarded<lua_gx_3d_Mesh_getMaterial>);
  gx::luaClassFunction(L, "getVertexSizeInBytes", gx::luaGuarded<lua_gx_3d_Mesh_getVertexSizeInBytes>);
  gx::luaClassFunction(L, "setMaterial", gx::luaGuarded<lua_gx_3d_Mesh_setMaterial>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gx_3d_Mesh_getName>);
  gx::luaClassFunction(L, "getMeshVertexAttribute", gx::luaGuarded<lua_gx_3d_Mesh_getMeshVertexAttribute>);
  gx::luaClassFunction(L, "calculateAABB", gx::luaGuarded<lua_gx_3d_Mesh_calculateAABB>);
  gx::luaClassFunction(L, "draw", gx::luaGuarded<lua_gx_3d_Mesh_draw>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_3d_Mesh_getBlendFunc>);
  gx::luaClassFunction(L, "setName", gx::luaGuarded<lua_gx_3d_Mesh_setName>);
  gx::luaClassFunction(L, "setMeshIndexData", gx::luaGuarded<lua_gx_3d_Mesh_setMeshIndexData>);
  gx::luaClassFunction(L, "getMeshVertexAttribCount", gx::luaGuarded<lua_gx_3d_Mesh_getMeshVertexAttribCount>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_3d_Mesh_setBlendFunc>);
  gx::luaClassFunction(L, "setForce2DQueue", gx::luaGuarded<lua_gx_3d_Mesh_setForce2DQueue>);
  gx::luaClassFunction(L, "setSkin", gx::luaGuarded<lua_gx_3d_Mesh_setSkin>);
  gx::luaClassFunction(L, "isVisible", gx::luaGuarded<lua_gx_3d_Mesh_isVisible>);
  gx::luaClassFunction(L, "setGLProgramState", gx::luaGuarded<lua_gx_3d_Mesh_setGLProgramState>);
  gx::luaClassFunction(L, "setVisible", gx::luaGuarded<lua_gx_3d_Mesh_setVisible>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Mesh>("Mesh", "gx.Mesh");
  return 1;
}

static int lua_gx_3d_AttachNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::AttachNode();
    made->autorelease();
    luaconv_push_object(L, "gx.AttachNode", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AttachNode:AttachNode", argc, 0);
}

static int lua_gx_3d_AttachNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Bone3D* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Bone3D", &arg1, "gx.AttachNode:create") && arg1 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.AttachNode", gx::AttachNode::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_AttachNode_create", "gx.AttachNode:create", "gx.Bone3D!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AttachNode:create", argc, 1);
}

int register_gx_3d_AttachNode(lua_State* L) {
  tolua_usertype(L, "gx.AttachNode");
  gx::luaDeclareClass(L, "AttachNode", "gx.AttachNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "AttachNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_AttachNode_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_3d_AttachNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AttachNode>("AttachNode", "gx.AttachNode");
  return 1;
}

static int lua_gx_3d_Sprite3DCache_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Sprite3DCache();
    if (!gx::luaPushUserType(L, made, "gx.Sprite3DCache")) {
      delete made;
      return 1;
    }
    gx::luaMarkMadeByNew(L, made);
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3DCache:Sprite3DCache", argc, 0);
}

static int lua_gx_3d_Sprite3DCache_removeSprite3DData(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3DCache*>(gx::luaSelfOfType(L, "gx.Sprite3DCache"));
  if (cobj && cobj != gx::Sprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3DCache_removeSprite3DData", "gx.Sprite3DCache:removeSprite3DData", "gx.Sprite3DCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite3DCache:removeSprite3DData") && ok;
      if (ok) {
        cobj->removeSprite3DData(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Sprite3DCache_removeSprite3DData", "gx.Sprite3DCache:removeSprite3DData", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3DCache:removeSprite3DData", argc, 1);
}

static int lua_gx_3d_Sprite3DCache_removeAllSprite3DData(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite3DCache*>(gx::luaSelfOfType(L, "gx.Sprite3DCache"));
  if (cobj && cobj != gx::Sprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3DCache_removeAllSprite3DData", "gx.Sprite3DCache:removeAllSprite3DData", "gx.Sprite3DCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllSprite3DData();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite3DCache:removeAllSprite3DData", argc, 0);
}

static int lua_gx_3d_Sprite3DCache_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::Sprite3DCache::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite3DCache:destroyInstance", argc, 0);
}

static int lua_gx_3d_Sprite3DCache_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite3DCache", gx::Sprite3DCache::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite3DCache:getInstance", argc, 0);
}

int register_gx_3d_Sprite3DCache(lua_State* L) {
  tolua_usertype(L, "gx.Sprite3DCache");
  gx::luaDeclareClass(L, "Sprite3DCache", "gx.Sprite3DCache", "", gx::luaDeleteTrackedCollector<gx::Sprite3DCache>);
  tolua_beginmodule(L, "Sprite3DCache");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Sprite3DCache_constructor>);
  gx::luaClassFunction(L, "removeSprite3DData", gx::luaGuarded<lua_gx_3d_Sprite3DCache_removeSprite3DData>);
  gx::luaClassFunction(L, "removeAllSprite3DData", gx::luaGuarded<lua_gx_3d_Sprite3DCache_removeAllSprite3DData>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_3d_Sprite3DCache_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_3d_Sprite3DCache_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Sprite3DCache>("Sprite3DCache", "gx.Sprite3DCache");
  return 1;
}

static int lua_gx_3d_Bundle3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Bundle3D();
    if (!gx::luaPushUserType(L, made, "gx.Bundle3D")) {
      delete made;
      return 1;
    }
    gx::luaMarkMadeByNew(L, made);
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Bundle3D:Bundle3D", argc, 0);
}

static int lua_gx_3d_Bundle3D_load(lua_State* L) {
  auto* cobj = static_cast<gx::Bundle3D*>(gx::luaSelfOfType(L, "gx.Bundle3D"));
  if (cobj && !(gx::Bundle3D::isCreatedBundle(cobj)) && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Bundle3D_load", "gx.Bundle3D:load", "gx.Bundle3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Bundle3D:load") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->load(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Bundle3D_load", "gx.Bundle3D:load", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Bundle3D:load", argc, 1);
}

static int lua_gx_3d_Bundle3D_setModelRelativePath(lua_State* L) {
  auto* cobj = static_cast<gx::Bundle3D*>(gx::luaSelfOfType(L, "gx.Bundle3D"));
  if (cobj && !(gx::Bundle3D::isCreatedBundle(cobj)) && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Bundle3D_setModelRelativePath", "gx.Bundle3D:setModelRelativePath", "gx.Bundle3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Bundle3D:setModelRelativePath") && ok;
      if (ok) {
        cobj->setModelRelativePath(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Bundle3D_setModelRelativePath", "gx.Bundle3D:setModelRelativePath", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Bundle3D:setModelRelativePath", argc, 1);
}

static int lua_gx_3d_Bundle3D_clear(lua_State* L) {
  auto* cobj = static_cast<gx::Bundle3D*>(gx::luaSelfOfType(L, "gx.Bundle3D"));
  if (cobj && !(gx::Bundle3D::isCreatedBundle(cobj)) && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Bundle3D_clear", "gx.Bundle3D:clear", "gx.Bundle3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->clear();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Bundle3D:clear", argc, 0);
}

static int lua_gx_3d_Bundle3D_createBundle(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Bundle3D", gx::Bundle3D::createBundle());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Bundle3D:createBundle", argc, 0);
}

static int lua_gx_3d_Bundle3D_destroyBundle(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Bundle3D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Bundle3D", &arg1, "gx.Bundle3D:destroyBundle") && ok;
      if (ok) {
        gx::Bundle3D::destroyBundle(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Bundle3D_destroyBundle", "gx.Bundle3D:destroyBundle", "gx.Bundle3D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Bundle3D:destroyBundle", argc, 1);
}

int register_gx_3d_Bundle3D(lua_State* L) {
  tolua_usertype(L, "gx.Bundle3D");
  gx::luaDeclareClass(L, "Bundle3D", "gx.Bundle3D", "", gx::luaDeleteTrackedCollector<gx::Bundle3D>);
  tolua_beginmodule(L, "Bundle3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Bundle3D_constructor>);
  gx::luaClassFunction(L, "load", gx::luaGuarded<lua_gx_3d_Bundle3D_load>);
  gx::luaClassFunction(L, "setModelRelativePath", gx::luaGuarded<lua_gx_3d_Bundle3D_setModelRelativePath>);
  gx::luaClassFunction(L, "clear", gx::luaGuarded<lua_gx_3d_Bundle3D_clear>);
  gx::luaClassFunction(L, "createBundle", gx::luaGuarded<lua_gx_3d_Bundle3D_createBundle>);
  gx::luaClassFunction(L, "destroyBundle", gx::luaGuarded<lua_gx_3d_Bundle3D_destroyBundle>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Bundle3D>("Bundle3D", "gx.Bundle3D");
  return 1;
}
