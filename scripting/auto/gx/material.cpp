// generated from bindings/gx/material.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/Pass.h"
#include "renderer/Properties.h"
#include "renderer/RenderState.h"
#include "renderer/Technique.h"
#include "renderer/Texture2D.h"
#include "renderer/VertexAttribBinding.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_GLProgramCache_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::GLProgramCache();
    made->autorelease();
    luaconv_push_object(L, "gx.GLProgramCache", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramCache:GLProgramCache", argc, 0);
}

static int lua_gx_GLProgramCache_reloadDefaultGLProgramsRelativeToLights(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramCache*>(gx::luaSelfOfType(L, "gx.GLProgramCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramCache_reloadDefaultGLProgramsRelativeToLights", "gx.GLProgramCache:reloadDefaultGLProgramsRelativeToLights", "gx.GLProgramCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reloadDefaultGLProgramsRelativeToLights();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramCache:reloadDefaultGLProgramsRelativeToLights", argc, 0);
}

static int lua_gx_GLProgramCache_addGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramCache*>(gx::luaSelfOfType(L, "gx.GLProgramCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramCache_addGLProgram", "gx.GLProgramCache:addGLProgram", "gx.GLProgramCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::GLProgram* arg1 = nullptr;
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgram", &arg1, "gx.GLProgramCache:addGLProgram") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.GLProgramCache:addGLProgram") && ok;
      if (ok) {
        cobj->addGLProgram(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramCache_addGLProgram", "gx.GLProgramCache:addGLProgram", "gx.GLProgram,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramCache:addGLProgram", argc, 2);
}

static int lua_gx_GLProgramCache_reloadDefaultGLPrograms(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramCache*>(gx::luaSelfOfType(L, "gx.GLProgramCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramCache_reloadDefaultGLPrograms", "gx.GLProgramCache:reloadDefaultGLPrograms", "gx.GLProgramCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reloadDefaultGLPrograms();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramCache:reloadDefaultGLPrograms", argc, 0);
}

static int lua_gx_GLProgramCache_checkEffectShaderExist(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramCache*>(gx::luaSelfOfType(L, "gx.GLProgramCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramCache_checkEffectShaderExist", "gx.GLProgramCache:checkEffectShaderExist", "gx.GLProgramCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramCache:checkEffectShaderExist") && ok;
      if (ok) {
        cobj->checkEffectShaderExist(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramCache_checkEffectShaderExist", "gx.GLProgramCache:checkEffectShaderExist", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramCache:checkEffectShaderExist", argc, 1);
}

static int lua_gx_GLProgramCache_loadDefaultGLPrograms(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramCache*>(gx::luaSelfOfType(L, "gx.GLProgramCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramCache_loadDefaultGLPrograms", "gx.GLProgramCache:loadDefaultGLPrograms", "gx.GLProgramCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->loadDefaultGLPrograms();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramCache:loadDefaultGLPrograms", argc, 0);
}

static int lua_gx_GLProgramCache_getGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramCache*>(gx::luaSelfOfType(L, "gx.GLProgramCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramCache_getGLProgram", "gx.GLProgramCache:getGLProgram", "gx.GLProgramCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramCache:getGLProgram") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.GLProgram", cobj->getGLProgram(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramCache_getGLProgram", "gx.GLProgramCache:getGLProgram", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramCache:getGLProgram", argc, 1);
}

static int lua_gx_GLProgramCache_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::GLProgramCache::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLProgramCache:destroyInstance", argc, 0);
}

static int lua_gx_GLProgramCache_setPrecisionHeightShader(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::GLProgramCache::setPrecisionHeightShader();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLProgramCache:setPrecisionHeightShader", argc, 0);
}

static int lua_gx_GLProgramCache_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLProgramCache", gx::GLProgramCache::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLProgramCache:getInstance", argc, 0);
}

int register_cc_GLProgramCache(lua_State* L) {
  tolua_usertype(L, "gx.GLProgramCache");
  gx::luaDeclareClass(L, "GLProgramCache", "gx.GLProgramCache", "gx.Ref", nullptr);
  tolua_beginmodule(L, "GLProgramCache");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_GLProgramCache_constructor>);
  gx::luaClassFunction(L, "reloadDefaultGLProgramsRelativeToLights", gx::luaGuarded<lua_gx_GLProgramCache_reloadDefaultGLProgramsRelativeToLights>);
  gx::luaClassFunction(L, "addGLProgram", gx::luaGuarded<lua_gx_GLProgramCache_addGLProgram>);
  gx::luaClassFunction(L, "reloadDefaultGLPrograms", gx::luaGuarded<lua_gx_GLProgramCache_reloadDefaultGLPrograms>);
  gx::luaClassFunction(L, "checkEffectShaderExist", gx::luaGuarded<lua_gx_GLProgramCache_checkEffectShaderExist>);
  gx::luaClassFunction(L, "loadDefaultGLPrograms", gx::luaGuarded<lua_gx_GLProgramCache_loadDefaultGLPrograms>);
  gx::luaClassFunction(L, "getGLProgram", gx::luaGuarded<lua_gx_GLProgramCache_getGLProgram>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_GLProgramCache_destroyInstance>);
  gx::luaClassFunction(L, "setPrecisionHeightShader", gx::luaGuarded<lua_gx_GLProgramCache_setPrecisionHeightShader>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_GLProgramCache_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::GLProgramCache>("GLProgramCache", "gx.GLProgramCache");
  return 1;
}

static int lua_gx_RenderState_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::RenderState*>(gx::luaSelfOfType(L, "gx.RenderState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderState_setTexture", "gx.RenderState:setTexture", "gx.RenderState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.RenderState:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderState_setTexture", "gx.RenderState:setTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderState:setTexture", argc, 1);
}

static int lua_gx_RenderState_getTopmost(lua_State* L) {
  auto* cobj = static_cast<gx::RenderState*>(gx::luaSelfOfType(L, "gx.RenderState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderState_getTopmost", "gx.RenderState:getTopmost", "gx.RenderState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::RenderState* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.RenderState", &arg1, "gx.RenderState:getTopmost") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.RenderState", cobj->getTopmost(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderState_getTopmost", "gx.RenderState:getTopmost", "gx.RenderState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderState:getTopmost", argc, 1);
}

static int lua_gx_RenderState_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::RenderState*>(gx::luaSelfOfType(L, "gx.RenderState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderState_getTexture", "gx.RenderState:getTexture", "gx.RenderState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderState:getTexture", argc, 0);
}

static int lua_gx_RenderState_bind(lua_State* L) {
  auto* cobj = static_cast<gx::RenderState*>(gx::luaSelfOfType(L, "gx.RenderState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderState_bind", "gx.RenderState:bind", "gx.RenderState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Pass* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Pass", &arg1, "gx.RenderState:bind") && ok;
      if (ok) {
        cobj->bind(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderState_bind", "gx.RenderState:bind", "gx.Pass");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderState:bind", argc, 1);
}

static int lua_gx_RenderState_getName(lua_State* L) {
  auto* cobj = static_cast<gx::RenderState*>(gx::luaSelfOfType(L, "gx.RenderState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderState_getName", "gx.RenderState:getName", "gx.RenderState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderState:getName", argc, 0);
}

static int lua_gx_RenderState_getStateBlock(lua_State* L) {
  auto* cobj = static_cast<gx::RenderState*>(gx::luaSelfOfType(L, "gx.RenderState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderState_getStateBlock", "gx.RenderState:getStateBlock", "gx.RenderState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.RenderState::StateBlock", cobj->getStateBlock());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderState:getStateBlock", argc, 0);
}

static int lua_gx_RenderState_setParent(lua_State* L) {
  auto* cobj = static_cast<gx::RenderState*>(gx::luaSelfOfType(L, "gx.RenderState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderState_setParent", "gx.RenderState:setParent", "gx.RenderState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::RenderState* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.RenderState", &arg1, "gx.RenderState:setParent") && ok;
      if (ok) {
        cobj->setParent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderState_setParent", "gx.RenderState:setParent", "gx.RenderState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderState:setParent", argc, 1);
}

static int lua_gx_RenderState_initialize(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::RenderState::initialize();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.RenderState:initialize", argc, 0);
}

int register_cc_RenderState(lua_State* L) {
  tolua_usertype(L, "gx.RenderState");
  gx::luaDeclareClass(L, "RenderState", "gx.RenderState", "gx.Ref", nullptr);
  tolua_beginmodule(L, "RenderState");
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_RenderState_setTexture>);
  gx::luaClassFunction(L, "getTopmost", gx::luaGuarded<lua_gx_RenderState_getTopmost>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_RenderState_getTexture>);
  gx::luaClassFunction(L, "bind", gx::luaGuarded<lua_gx_RenderState_bind>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gx_RenderState_getName>);
  gx::luaClassFunction(L, "getStateBlock", gx::luaGuarded<lua_gx_RenderState_getStateBlock>);
  gx::luaClassFunction(L, "setParent", gx::luaGuarded<lua_gx_RenderState_setParent>);
  gx::luaClassFunction(L, "initialize", gx::luaGuarded<lua_gx_RenderState_initialize>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::RenderState>("RenderState", "gx.RenderState");
  return 1;
}

static int lua_gx_Pass_unbind(lua_State* L) {
  auto* cobj = static_cast<gx::Pass*>(gx::luaSelfOfType(L, "gx.Pass"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Pass_unbind", "gx.Pass:unbind", "gx.Pass");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unbind();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Pass:unbind", argc, 0);
}

static int lua_gx_Pass_bind(lua_State* L) {
  auto* cobj = static_cast<gx::Pass*>(gx::luaSelfOfType(L, "gx.Pass"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Pass_bind", "gx.Pass:bind", "gx.Pass");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Mat4 arg1{};
    if (luaconv_read_mat4(L, 2, &arg1, "gx.Pass:bind")) {
      cobj->bind(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    gx::Mat4 arg1{};
    bool arg2{};
    if (luaconv_read_mat4(L, 2, &arg1, "gx.Pass:bind") && luaconv_read_boolean(L, 3, &arg2, "gx.Pass:bind")) {
      cobj->bind(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Pass:bind", argc, 1, "Mat4|Mat4,boolean");
}

static int lua_gx_Pass_clone(lua_State* L) {
  auto* cobj = static_cast<gx::Pass*>(gx::luaSelfOfType(L, "gx.Pass"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Pass_clone", "gx.Pass:clone", "gx.Pass");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Pass", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Pass:clone", argc, 0);
}

static int lua_gx_Pass_getGLProgramState(lua_State* L) {
  auto* cobj = static_cast<gx::Pass*>(gx::luaSelfOfType(L, "gx.Pass"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Pass_getGLProgramState", "gx.Pass:getGLProgramState", "gx.Pass");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLProgramState", cobj->getGLProgramState());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Pass:getGLProgramState", argc, 0);
}

static int lua_gx_Pass_getVertexAttributeBinding(lua_State* L) {
  auto* cobj = static_cast<gx::Pass*>(gx::luaSelfOfType(L, "gx.Pass"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Pass_getVertexAttributeBinding", "gx.Pass:getVertexAttributeBinding", "gx.Pass");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.VertexAttribBinding", cobj->getVertexAttributeBinding());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Pass:getVertexAttributeBinding", argc, 0);
}

static int lua_gx_Pass_getHash(lua_State* L) {
  auto* cobj = static_cast<gx::Pass*>(gx::luaSelfOfType(L, "gx.Pass"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Pass_getHash", "gx.Pass:getHash", "gx.Pass");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHash()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Pass:getHash", argc, 0);
}

static int lua_gx_Pass_setVertexAttribBinding(lua_State* L) {
  auto* cobj = static_cast<gx::Pass*>(gx::luaSelfOfType(L, "gx.Pass"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Pass_setVertexAttribBinding", "gx.Pass:setVertexAttribBinding", "gx.Pass");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::VertexAttribBinding* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.VertexAttribBinding", &arg1, "gx.Pass:setVertexAttribBinding") && ok;
      if (ok) {
        cobj->setVertexAttribBinding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Pass_setVertexAttribBinding", "gx.Pass:setVertexAttribBinding", "gx.VertexAttribBinding");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Pass:setVertexAttribBinding", argc, 1);
}

static int lua_gx_Pass_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Technique* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Technique", &arg1, "gx.Pass:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Pass", gx::Pass::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Pass_create", "gx.Pass:create", "gx.Technique");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Pass:create", argc, 1);
}

static int lua_gx_Pass_createWithGLProgramState(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Technique* arg1 = nullptr;
      gx::GLProgramState* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Technique", &arg1, "gx.Pass:createWithGLProgramState") && ok;
      ok = luaconv_read_object(L, 3, "gx.GLProgramState", &arg2, "gx.Pass:createWithGLProgramState") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Pass", gx::Pass::createWithGLProgramState(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Pass_createWithGLProgramState", "gx.Pass:createWithGLProgramState", "gx.Technique,gx.GLProgramState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Pass:createWithGLProgramState", argc, 2);
}

int register_cc_Pass(lua_State* L) {
  tolua_usertype(L, "gx.Pass");
  gx::luaDeclareClass(L, "Pass", "gx.Pass", "gx.RenderState", nullptr);
  tolua_beginmodule(L, "Pass");
  gx::luaClassFunction(L, "unbind", gx::luaGuarded<lua_gx_Pass_unbind>);
  gx::luaClassFunction(L, "bind", gx::luaGuarded<lua_gx_Pass_bind>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_Pass_clone>);
  gx::luaClassFunction(L, "getGLProgramState", gx::luaGuarded<lua_gx_Pass_getGLProgramState>);
  gx::luaClassFunction(L, "getVertexAttributeBinding", gx::luaGuarded<lua_gx_Pass_getVertexAttributeBinding>);
  gx::luaClassFunction(L, "getHash", gx::luaGuarded<lua_gx_Pass_getHash>);
  gx::luaClassFunction(L, "setVertexAttribBinding", gx::luaGuarded<lua_gx_Pass_setVertexAttribBinding>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Pass_create>);
  gx::luaClassFunction(L, "createWithGLProgramState", gx::luaGuarded<lua_gx_Pass_createWithGLProgramState>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Pass>("Pass", "gx.Pass");
  return 1;
}

static int lua_gx_Technique_getPassCount(lua_State* L) {
  auto* cobj = static_cast<gx::Technique*>(gx::luaSelfOfType(L, "gx.Technique"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Technique_getPassCount", "gx.Technique:getPassCount", "gx.Technique");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPassCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Technique:getPassCount", argc, 0);
}

static int lua_gx_Technique_clone(lua_State* L) {
  auto* cobj = static_cast<gx::Technique*>(gx::luaSelfOfType(L, "gx.Technique"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Technique_clone", "gx.Technique:clone", "gx.Technique");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Technique", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Technique:clone", argc, 0);
}

static int lua_gx_Technique_addPass(lua_State* L) {
  auto* cobj = static_cast<gx::Technique*>(gx::luaSelfOfType(L, "gx.Technique"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Technique_addPass", "gx.Technique:addPass", "gx.Technique");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Pass* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Pass", &arg1, "gx.Technique:addPass") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->addPass(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Technique_addPass", "gx.Technique:addPass", "gx.Pass!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Technique:addPass", argc, 1);
}

static int lua_gx_Technique_getPasses(lua_State* L) {
  auto* cobj = static_cast<gx::Technique*>(gx::luaSelfOfType(L, "gx.Technique"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Technique_getPasses", "gx.Technique:getPasses", "gx.Technique");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getPasses());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Technique:getPasses", argc, 0);
}

static int lua_gx_Technique_getName(lua_State* L) {
  auto* cobj = static_cast<gx::Technique*>(gx::luaSelfOfType(L, "gx.Technique"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Technique_getName", "gx.Technique:getName", "gx.Technique");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Technique:getName", argc, 0);
}

static int lua_gx_Technique_getPassByIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Technique*>(gx::luaSelfOfType(L, "gx.Technique"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Technique_getPassByIndex", "gx.Technique:getPassByIndex", "gx.Technique");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.Technique:getPassByIndex") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Pass", (arg1>=0&&arg1<cobj->getPassCount())?cobj->getPassByIndex(arg1):nullptr);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Technique_getPassByIndex", "gx.Technique:getPassByIndex", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Technique:getPassByIndex", argc, 1);
}

static int lua_gx_Technique_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Material* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Material", &arg1, "gx.Technique:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Technique", gx::Technique::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Technique_create", "gx.Technique:create", "gx.Material");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Technique:create", argc, 1);
}

static int lua_gx_Technique_createWithGLProgramState(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Material* arg1 = nullptr;
      gx::GLProgramState* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Material", &arg1, "gx.Technique:createWithGLProgramState") && ok;
      ok = luaconv_read_object(L, 3, "gx.GLProgramState", &arg2, "gx.Technique:createWithGLProgramState") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Technique", gx::Technique::createWithGLProgramState(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Technique_createWithGLProgramState", "gx.Technique:createWithGLProgramState", "gx.Material,gx.GLProgramState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Technique:createWithGLProgramState", argc, 2);
}

int register_cc_Technique(lua_State* L) {
  tolua_usertype(L, "gx.Technique");
  gx::luaDeclareClass(L, "Technique", "gx.Technique", "gx.RenderState", nullptr);
  tolua_beginmodule(L, "Technique");
  gx::luaClassFunction(L, "getPassCount", gx::luaGuarded<lua_gx_Technique_getPassCount>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_Technique_clone>);
  gx::luaClassFunction(L, "addPass", gx::luaGuarded<lua_gx_Technique_addPass>);
  gx::luaClassFunction(L, "getPasses", gx::luaGuarded<lua_gx_Technique_getPasses>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gx_Technique_getName>);
  gx::luaClassFunction(L, "getPassByIndex", gx::luaGuarded<lua_gx_Technique_getPassByIndex>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Technique_create>);
  gx::luaClassFunction(L, "createWithGLProgramState", gx::luaGuarded<lua_gx_Technique_createWithGLProgramState>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Technique>("Technique", "gx.Technique");
  return 1;
}

static int lua_gx_Material_clone(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_clone", "gx.Material:clone", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Material", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:clone", argc, 0);
}

static int lua_gx_Material_getTechniqueCount(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_getTechniqueCount", "gx.Material:getTechniqueCount", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTechniqueCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:getTechniqueCount", argc, 0);
}

static int lua_gx_Material_setName(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_setName", "gx.Material:setName", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Material:setName") && ok;
      if (ok) {
        cobj->setName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_setName", "gx.Material:setName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:setName", argc, 1);
}

static int lua_gx_Material_getTechniqueByIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_getTechniqueByIndex", "gx.Material:getTechniqueByIndex", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.Material:getTechniqueByIndex") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Technique", (arg1>=0&&arg1<cobj->getTechniqueCount())?cobj->getTechniqueByIndex(arg1):nullptr);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_getTechniqueByIndex", "gx.Material:getTechniqueByIndex", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:getTechniqueByIndex", argc, 1);
}

static int lua_gx_Material_getName(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_getName", "gx.Material:getName", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:getName", argc, 0);
}

static int lua_gx_Material_getTechniques(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_getTechniques", "gx.Material:getTechniques", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getTechniques());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:getTechniques", argc, 0);
}

static int lua_gx_Material_setTechnique(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_setTechnique", "gx.Material:setTechnique", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Material:setTechnique") && ok;
      if (ok) {
        cobj->setTechnique(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_setTechnique", "gx.Material:setTechnique", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:setTechnique", argc, 1);
}

static int lua_gx_Material_getTechniqueByName(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_getTechniqueByName", "gx.Material:getTechniqueByName", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Material:getTechniqueByName") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Technique", cobj->getTechniqueByName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_getTechniqueByName", "gx.Material:getTechniqueByName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:getTechniqueByName", argc, 1);
}

static int lua_gx_Material_addTechnique(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_addTechnique", "gx.Material:addTechnique", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Technique* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Technique", &arg1, "gx.Material:addTechnique") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->addTechnique(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_addTechnique", "gx.Material:addTechnique", "gx.Technique!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:addTechnique", argc, 1);
}

static int lua_gx_Material_getTechnique(lua_State* L) {
  auto* cobj = static_cast<gx::Material*>(gx::luaSelfOfType(L, "gx.Material"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Material_getTechnique", "gx.Material:getTechnique", "gx.Material");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Technique", cobj->getTechnique());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Material:getTechnique", argc, 0);
}

static int lua_gx_Material_createWithFilename(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Material:createWithFilename") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Material", gx::Material::createWithFilename(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_createWithFilename", "gx.Material:createWithFilename", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Material:createWithFilename", argc, 1);
}

static int lua_gx_Material_createWithGLStateProgram(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgramState* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgramState", &arg1, "gx.Material:createWithGLStateProgram") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Material", gx::Material::createWithGLStateProgram(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_createWithGLStateProgram", "gx.Material:createWithGLStateProgram", "gx.GLProgramState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Material:createWithGLStateProgram", argc, 1);
}

static int lua_gx_Material_createWithProperties(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Properties* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Properties", &arg1, "gx.Material:createWithProperties") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Material", gx::Material::createWithProperties(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Material_createWithProperties", "gx.Material:createWithProperties", "gx.Properties");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Material:createWithProperties", argc, 1);
}

int register_cc_Material(lua_State* L) {
  tolua_usertype(L, "gx.Material");
  gx::luaDeclareClass(L, "Material", "gx.Material", "gx.RenderState", nullptr);
  tolua_beginmodule(L, "Material");
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_Material_clone>);
  gx::luaClassFunction(L, "getTechniqueCount", gx::luaGuarded<lua_gx_Material_getTechniqueCount>);
  gx::luaClassFunction(L, "setName", gx::luaGuarded<lua_gx_Material_setName>);
  gx::luaClassFunction(L, "getTechniqueByIndex", gx::luaGuarded<lua_gx_Material_getTechniqueByIndex>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gx_Material_getName>);
  gx::luaClassFunction(L, "getTechniques", gx::luaGuarded<lua_gx_Material_getTechniques>);
  gx::luaClassFunction(L, "setTechnique", gx::luaGuarded<lua_gx_Material_setTechnique>);
  gx::luaClassFunction(L, "getTechniqueByName", gx::luaGuarded<lua_gx_Material_getTechniqueByName>);
  gx::luaClassFunction(L, "addTechnique", gx::luaGuarded<lua_gx_Material_addTechnique>);
  gx::luaClassFunction(L, "getTechnique", gx::luaGuarded<lua_gx_Material_getTechnique>);
  gx::luaClassFunction(L, "createWithFilename", gx::luaGuarded<lua_gx_Material_createWithFilename>);
  gx::luaClassFunction(L, "createWithGLStateProgram", gx::luaGuarded<lua_gx_Material_createWithGLStateProgram>);
  gx::luaClassFunction(L, "createWithProperties", gx::luaGuarded<lua_gx_Material_createWithProperties>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Material>("Material", "gx.Material");
  return 1;
}
