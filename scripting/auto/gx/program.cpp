// generated from bindings/gx/program.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_GLProgram_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::GLProgram();
    made->autorelease();
    luaconv_push_object(L, "gx.GLProgram", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:GLProgram", argc, 0);
}

static int lua_gx_GLProgram_getFragmentShaderLog(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_getFragmentShaderLog", "gx.GLProgram:getFragmentShaderLog", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFragmentShaderLog());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:getFragmentShaderLog", argc, 0);
}

static int lua_gx_GLProgram_initWithByteArrays(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_initWithByteArrays", "gx.GLProgram:initWithByteArrays", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:initWithByteArrays") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:initWithByteArrays")) {
      tolua_pushboolean(L, (cobj->initWithByteArrays(arg1.c_str(),arg2.c_str())) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:initWithByteArrays") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:initWithByteArrays") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:initWithByteArrays")) {
      tolua_pushboolean(L, (cobj->initWithByteArrays(arg1.c_str(),arg2.c_str(),"",arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:initWithByteArrays") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:initWithByteArrays") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:initWithByteArrays") && luaconv_read_std_string(L, 5, &arg4, "gx.GLProgram:initWithByteArrays")) {
      tolua_pushboolean(L, (cobj->initWithByteArrays(arg1.c_str(),arg2.c_str(),arg3,arg4)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:initWithByteArrays", argc, 4, "string,string|string,string,string|string,string,string,string");
}

static int lua_gx_GLProgram_setUniformForModelViewProjectionMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_setUniformForModelViewProjectionMatrix", "gx.GLProgram:setUniformForModelViewProjectionMatrix", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setUniformForModelViewProjectionMatrix();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:setUniformForModelViewProjectionMatrix", argc, 0);
}

static int lua_gx_GLProgram_initWithFilenames(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_initWithFilenames", "gx.GLProgram:initWithFilenames", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:initWithFilenames") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:initWithFilenames")) {
      tolua_pushboolean(L, (cobj->initWithFilenames(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:initWithFilenames") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:initWithFilenames") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:initWithFilenames")) {
      tolua_pushboolean(L, (cobj->initWithFilenames(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:initWithFilenames") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:initWithFilenames") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:initWithFilenames") && luaconv_read_std_string(L, 5, &arg4, "gx.GLProgram:initWithFilenames")) {
      tolua_pushboolean(L, (cobj->initWithFilenames(arg1, arg2, arg3, arg4)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:initWithFilenames", argc, 4, "string,string|string,string,string|string,string,string,string");
}

static int lua_gx_GLProgram_use(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_use", "gx.GLProgram:use", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->use();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:use", argc, 0);
}

static int lua_gx_GLProgram_getVertexShaderLog(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_getVertexShaderLog", "gx.GLProgram:getVertexShaderLog", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getVertexShaderLog());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:getVertexShaderLog", argc, 0);
}

static int lua_gx_GLProgram_setUniformsForBuiltins(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_setUniformsForBuiltins", "gx.GLProgram:setUniformsForBuiltins", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Mat4 arg1{};
    if (luaconv_read_mat4(L, 2, &arg1, "gx.GLProgram:setUniformsForBuiltins")) {
      cobj->setUniformsForBuiltins(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      cobj->setUniformsForBuiltins();
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:setUniformsForBuiltins", argc, 1, "Mat4|");
}

static int lua_gx_GLProgram_updateUniforms(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_updateUniforms", "gx.GLProgram:updateUniforms", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateUniforms();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:updateUniforms", argc, 0);
}

static int lua_gx_GLProgram_setUniformLocationWith1i(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_setUniformLocationWith1i", "gx.GLProgram:setUniformLocationI32", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.GLProgram:setUniformLocationWith1i") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.GLProgram:setUniformLocationWith1i") && ok;
      if (ok) {
        cobj->setUniformLocationWith1i(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgram_setUniformLocationWith1i", "gx.GLProgram:setUniformLocationI32", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:setUniformLocationWith1i", argc, 2);
}

static int lua_gx_GLProgram_reset(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_reset", "gx.GLProgram:reset", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reset();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:reset", argc, 0);
}

static int lua_gx_GLProgram_bindAttribLocation(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_bindAttribLocation", "gx.GLProgram:bindAttribLocation", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:bindAttribLocation") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.GLProgram:bindAttribLocation") && ok;
      if (ok) {
        cobj->bindAttribLocation(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgram_bindAttribLocation", "gx.GLProgram:bindAttribLocation", "string,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:bindAttribLocation", argc, 2);
}

static int lua_gx_GLProgram_getAttribLocation(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_getAttribLocation", "gx.GLProgram:getAttribLocation", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:getAttribLocation") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAttribLocation(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgram_getAttribLocation", "gx.GLProgram:getAttribLocation", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:getAttribLocation", argc, 1);
}

static int lua_gx_GLProgram_link(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgram*>(gx::luaSelfOfType(L, "gx.GLProgram"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgram_link", "gx.GLProgram:link", "gx.GLProgram");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->link()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgram:link", argc, 0);
}

static int lua_gx_GLProgram_createWithByteArrays(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:createWithByteArrays") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:createWithByteArrays")) {
      luaconv_push_object(L, "gx.GLProgram", gx::GLProgram::createWithByteArrays(arg1.c_str(),arg2.c_str()));
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:createWithByteArrays") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:createWithByteArrays") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:createWithByteArrays")) {
      luaconv_push_object(L, "gx.GLProgram", gx::GLProgram::createWithByteArrays(arg1.c_str(),arg2.c_str(),arg3));
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:createWithByteArrays") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:createWithByteArrays") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:createWithByteArrays") && luaconv_read_std_string(L, 5, &arg4, "gx.GLProgram:createWithByteArrays")) {
      luaconv_push_object(L, "gx.GLProgram", gx::GLProgram::createWithByteArrays(arg1.c_str(),arg2.c_str(),arg3,arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.GLProgram:createWithByteArrays", argc, 4, "string,string|string,string,string|string,string,string,string");
}

static int lua_gx_GLProgram_createWithFilenames(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:createWithFilenames") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:createWithFilenames")) {
      luaconv_push_object(L, "gx.GLProgram", gx::GLProgram::createWithFilenames(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:createWithFilenames") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:createWithFilenames") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:createWithFilenames")) {
      luaconv_push_object(L, "gx.GLProgram", gx::GLProgram::createWithFilenames(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgram:createWithFilenames") && luaconv_read_std_string(L, 3, &arg2, "gx.GLProgram:createWithFilenames") && luaconv_read_std_string(L, 4, &arg3, "gx.GLProgram:createWithFilenames") && luaconv_read_std_string(L, 5, &arg4, "gx.GLProgram:createWithFilenames")) {
      luaconv_push_object(L, "gx.GLProgram", gx::GLProgram::createWithFilenames(arg1, arg2, arg3, arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.GLProgram:createWithFilenames", argc, 4, "string,string|string,string,string|string,string,string,string");
}

int register_cc_GLProgram(lua_State* L) {
  tolua_usertype(L, "gx.GLProgram");
  gx::luaDeclareClass(L, "GLProgram", "gx.GLProgram", "gx.Ref", nullptr);
  tolua_beginmodule(L, "GLProgram");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_GLProgram_constructor>);
  gx::luaClassFunction(L, "getFragmentShaderLog", gx::luaGuarded<lua_gx_GLProgram_getFragmentShaderLog>);
  gx::luaClassFunction(L, "initWithByteArrays", gx::luaGuarded<lua_gx_GLProgram_initWithByteArrays>);
  gx::luaClassFunction(L, "setUniformForModelViewProjectionMatrix", gx::luaGuarded<lua_gx_GLProgram_setUniformForModelViewProjectionMatrix>);
  gx::luaClassFunction(L, "initWithFilenames", gx::luaGuarded<lua_gx_GLProgram_initWithFilenames>);
  gx::luaClassFunction(L, "use", gx::luaGuarded<lua_gx_GLProgram_use>);
  gx::luaClassFunction(L, "getVertexShaderLog", gx::luaGuarded<lua_gx_GLProgram_getVertexShaderLog>);
  gx::luaClassFunction(L, "setUniformsForBuiltins", gx::luaGuarded<lua_gx_GLProgram_setUniformsForBuiltins>);
  gx::luaClassFunction(L, "updateUniforms", gx::luaGuarded<lua_gx_GLProgram_updateUniforms>);
  gx::luaClassFunction(L, "setUniformLocationI32", gx::luaGuarded<lua_gx_GLProgram_setUniformLocationWith1i>);
  gx::luaClassFunction(L, "reset", gx::luaGuarded<lua_gx_GLProgram_reset>);
  gx::luaClassFunction(L, "bindAttribLocation", gx::luaGuarded<lua_gx_GLProgram_bindAttribLocation>);
  gx::luaClassFunction(L, "getAttribLocation", gx::luaGuarded<lua_gx_GLProgram_getAttribLocation>);
  gx::luaClassFunction(L, "link", gx::luaGuarded<lua_gx_GLProgram_link>);
  gx::luaClassFunction(L, "createWithByteArrays", gx::luaGuarded<lua_gx_GLProgram_createWithByteArrays>);
  gx::luaClassFunction(L, "createWithFilenames", gx::luaGuarded<lua_gx_GLProgram_createWithFilenames>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::GLProgram>("GLProgram", "gx.GLProgram");
  return 1;
}

static int lua_gx_GLProgramState_getVertexAttribsFlags(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_getVertexAttribsFlags", "gx.GLProgramState:getVertexAttribsFlags", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getVertexAttribsFlags()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:getVertexAttribsFlags", argc, 0);
}

static int lua_gx_GLProgramState_setUniformVec4(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformVec4", "gx.GLProgramState:setUniformVec4", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec4 arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformVec4") && ok;
      ok = luaconv_read_vec4(L, 3, &arg2, "gx.GLProgramState:setUniformVec4") && ok;
      if (ok) {
        cobj->setUniformVec4(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformVec4", "gx.GLProgramState:setUniformVec4", "string,Vec4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformVec4", argc, 2);
}

static int lua_gx_GLProgramState_applyAutoBinding(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_applyAutoBinding", "gx.GLProgramState:applyAutoBinding", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:applyAutoBinding") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.GLProgramState:applyAutoBinding") && ok;
      if (ok) {
        cobj->applyAutoBinding(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_applyAutoBinding", "gx.GLProgramState:applyAutoBinding", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:applyAutoBinding", argc, 2);
}

static int lua_gx_GLProgramState_setUniformVec2(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformVec2", "gx.GLProgramState:setUniformVec2", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec2 arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformVec2") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.GLProgramState:setUniformVec2") && ok;
      if (ok) {
        cobj->setUniformVec2(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformVec2", "gx.GLProgramState:setUniformVec2", "string,Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformVec2", argc, 2);
}

static int lua_gx_GLProgramState_setUniformVec3(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformVec3", "gx.GLProgramState:setUniformVec3", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec3 arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformVec3") && ok;
      ok = luaconv_read_vec3(L, 3, &arg2, "gx.GLProgramState:setUniformVec3") && ok;
      if (ok) {
        cobj->setUniformVec3(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformVec3", "gx.GLProgramState:setUniformVec3", "string,Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformVec3", argc, 2);
}

static int lua_gx_GLProgramState_apply(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_apply", "gx.GLProgramState:apply", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Mat4 arg1{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.GLProgramState:apply") && ok;
      if (ok) {
        cobj->apply(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_apply", "gx.GLProgramState:apply", "Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:apply", argc, 1);
}

static int lua_gx_GLProgramState_getNodeBinding(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_getNodeBinding", "gx.GLProgramState:getNodeBinding", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getNodeBinding());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:getNodeBinding", argc, 0);
}

static int lua_gx_GLProgramState_setUniformVec4v(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformVec4v", "gx.GLProgramState:setUniformVec4v", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      ssize_t arg2{};
      gx::Vec4* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformVec4v") && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gx.GLProgramState:setUniformVec4v") && ok;
      ok = (luaconv_read_object(L, 4, "gx.Vec4", &arg3, "gx.GLProgramState:setUniformVec4v") && arg3 != nullptr) && ok;
      if (ok) {
        cobj->setUniformVec4v(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformVec4v", "gx.GLProgramState:setUniformVec4v", "string,long,gx.Vec4!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformVec4v", argc, 3);
}

static int lua_gx_GLProgramState_applyGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_applyGLProgram", "gx.GLProgramState:applyGLProgram", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Mat4 arg1{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.GLProgramState:applyGLProgram") && ok;
      if (ok) {
        cobj->applyGLProgram(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_applyGLProgram", "gx.GLProgramState:applyGLProgram", "Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:applyGLProgram", argc, 1);
}

static int lua_gx_GLProgramState_setNodeBinding(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setNodeBinding", "gx.GLProgramState:setNodeBinding", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.GLProgramState:setNodeBinding") && ok;
      if (ok) {
        cobj->setNodeBinding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setNodeBinding", "gx.GLProgramState:setNodeBinding", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setNodeBinding", argc, 1);
}

static int lua_gx_GLProgramState_setUniformInt(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformInt", "gx.GLProgramState:setUniformInt", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformInt") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.GLProgramState:setUniformInt") && ok;
      if (ok) {
        cobj->setUniformInt(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformInt", "gx.GLProgramState:setUniformInt", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformInt", argc, 2);
}

static int lua_gx_GLProgramState_setParameterAutoBinding(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setParameterAutoBinding", "gx.GLProgramState:setParameterAutoBinding", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setParameterAutoBinding") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.GLProgramState:setParameterAutoBinding") && ok;
      if (ok) {
        cobj->setParameterAutoBinding(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setParameterAutoBinding", "gx.GLProgramState:setParameterAutoBinding", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setParameterAutoBinding", argc, 2);
}

static int lua_gx_GLProgramState_setUniformVec2v(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformVec2v", "gx.GLProgramState:setUniformVec2v", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      ssize_t arg2{};
      gx::Vec2* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformVec2v") && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gx.GLProgramState:setUniformVec2v") && ok;
      ok = (luaconv_read_object(L, 4, "gx.Vec2", &arg3, "gx.GLProgramState:setUniformVec2v") && arg3 != nullptr) && ok;
      if (ok) {
        cobj->setUniformVec2v(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformVec2v", "gx.GLProgramState:setUniformVec2v", "string,long,gx.Vec2!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformVec2v", argc, 3);
}

static int lua_gx_GLProgramState_getUniformCount(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_getUniformCount", "gx.GLProgramState:getUniformCount", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getUniformCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:getUniformCount", argc, 0);
}

static int lua_gx_GLProgramState_applyAttributes(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_applyAttributes", "gx.GLProgramState:applyAttributes", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      bool arg1 = true;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_boolean(L, 2, &arg1, "gx.GLProgramState:applyAttributes")) && ok;
      if (ok) {
        cobj->applyAttributes(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_applyAttributes", "gx.GLProgramState:applyAttributes", "boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:applyAttributes", argc, 0);
}

static int lua_gx_GLProgramState_clone(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_clone", "gx.GLProgramState:clone", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLProgramState", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:clone", argc, 0);
}

static int lua_gx_GLProgramState_setGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setGLProgram", "gx.GLProgramState:setGLProgram", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgram* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgram", &arg1, "gx.GLProgramState:setGLProgram") && ok;
      if (ok) {
        cobj->setGLProgram(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setGLProgram", "gx.GLProgramState:setGLProgram", "gx.GLProgram");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setGLProgram", argc, 1);
}

static int lua_gx_GLProgramState_getGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_getGLProgram", "gx.GLProgramState:getGLProgram", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLProgram", cobj->getGLProgram());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:getGLProgram", argc, 0);
}

static int lua_gx_GLProgramState_setUniformTexture(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformTexture", "gx.GLProgramState:setUniformTexture", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    uint32_t arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformTexture") && luaconv_read_uint32(L, 3, &arg2, "gx.GLProgramState:setUniformTexture")) {
      cobj->setUniformTexture(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Texture2D* arg2 = nullptr;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformTexture") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.GLProgramState:setUniformTexture") && arg2 != nullptr)) {
      cobj->setUniformTexture(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformTexture", argc, 2, "string,uint|string,gx.Texture2D!");
}

static int lua_gx_GLProgramState_applyUniforms(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_applyUniforms", "gx.GLProgramState:applyUniforms", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->applyUniforms();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:applyUniforms", argc, 0);
}

static int lua_gx_GLProgramState_setUniformFloat(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformFloat", "gx.GLProgramState:setUniformFloat", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformFloat") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.GLProgramState:setUniformFloat") && ok;
      if (ok) {
        cobj->setUniformFloat(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformFloat", "gx.GLProgramState:setUniformFloat", "string,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformFloat", argc, 2);
}

static int lua_gx_GLProgramState_setUniformMat4(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformMat4", "gx.GLProgramState:setUniformMat4", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Mat4 arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformMat4") && ok;
      ok = luaconv_read_mat4(L, 3, &arg2, "gx.GLProgramState:setUniformMat4") && ok;
      if (ok) {
        cobj->setUniformMat4(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformMat4", "gx.GLProgramState:setUniformMat4", "string,Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformMat4", argc, 2);
}

static int lua_gx_GLProgramState_setUniformVec3v(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setUniformVec3v", "gx.GLProgramState:setUniformVec3v", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      ssize_t arg2{};
      gx::Vec3* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:setUniformVec3v") && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gx.GLProgramState:setUniformVec3v") && ok;
      ok = (luaconv_read_object(L, 4, "gx.Vec3", &arg3, "gx.GLProgramState:setUniformVec3v") && arg3 != nullptr) && ok;
      if (ok) {
        cobj->setUniformVec3v(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_setUniformVec3v", "gx.GLProgramState:setUniformVec3v", "string,long,gx.Vec3!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:setUniformVec3v", argc, 3);
}

static int lua_gx_GLProgramState_getVertexAttribCount(lua_State* L) {
  auto* cobj = static_cast<gx::GLProgramState*>(gx::luaSelfOfType(L, "gx.GLProgramState"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLProgramState_getVertexAttribCount", "gx.GLProgramState:getVertexAttribCount", "gx.GLProgramState");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getVertexAttribCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLProgramState:getVertexAttribCount", argc, 0);
}

static int lua_gx_GLProgramState_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgram* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgram", &arg1, "gx.GLProgramState:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.GLProgramState", gx::GLProgramState::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_create", "gx.GLProgramState:create", "gx.GLProgram");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLProgramState:create", argc, 1);
}

static int lua_gx_GLProgramState_getOrCreateWithGLProgramName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:getOrCreateWithGLProgramName")) {
      luaconv_push_object(L, "gx.GLProgramState", gx::GLProgramState::getOrCreateWithGLProgramName(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Texture2D* arg2 = nullptr;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:getOrCreateWithGLProgramName") && luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.GLProgramState:getOrCreateWithGLProgramName")) {
      luaconv_push_object(L, "gx.GLProgramState", gx::GLProgramState::getOrCreateWithGLProgramName(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.GLProgramState:getOrCreateWithGLProgramName", argc, 1, "string|string,gx.Texture2D");
}

static int lua_gx_GLProgramState_getOrCreateWithGLProgram(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgram* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgram", &arg1, "gx.GLProgramState:getOrCreateWithGLProgram") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.GLProgramState", gx::GLProgramState::getOrCreateWithGLProgram(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_getOrCreateWithGLProgram", "gx.GLProgramState:getOrCreateWithGLProgram", "gx.GLProgram");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLProgramState:getOrCreateWithGLProgram", argc, 1);
}

static int lua_gx_GLProgramState_getOrCreateWithShaders(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLProgramState:getOrCreateWithShaders") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.GLProgramState:getOrCreateWithShaders") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "gx.GLProgramState:getOrCreateWithShaders") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.GLProgramState", gx::GLProgramState::getOrCreateWithShaders(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLProgramState_getOrCreateWithShaders", "gx.GLProgramState:getOrCreateWithShaders", "string,string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLProgramState:getOrCreateWithShaders", argc, 3);
}

int register_cc_GLProgramState(lua_State* L) {
  tolua_usertype(L, "gx.GLProgramState");
  gx::luaDeclareClass(L, "GLProgramState", "gx.GLProgramState", "gx.Ref", nullptr);
  tolua_beginmodule(L, "GLProgramState");
  gx::luaClassFunction(L, "getVertexAttribsFlags", gx::luaGuarded<lua_gx_GLProgramState_getVertexAttribsFlags>);
  gx::luaClassFunction(L, "setUniformVec4", gx::luaGuarded<lua_gx_GLProgramState_setUniformVec4>);
  gx::luaClassFunction(L, "applyAutoBinding", gx::luaGuarded<lua_gx_GLProgramState_applyAutoBinding>);
  gx::luaClassFunction(L, "setUniformVec2", gx::luaGuarded<lua_gx_GLProgramState_setUniformVec2>);
  gx::luaClassFunction(L, "setUniformVec3", gx::luaGuarded<lua_gx_GLProgramState_setUniformVec3>);
  gx::luaClassFunction(L, "apply", gx::luaGuarded<lua_gx_GLProgramState_apply>);
  gx::luaClassFunction(L, "getNodeBinding", gx::luaGuarded<lua_gx_GLProgramState_getNodeBinding>);
  gx::luaClassFunction(L, "setUniformVec4v", gx::luaGuarded<lua_gx_GLProgramState_setUniformVec4v>);
  gx::luaClassFunction(L, "applyGLProgram", gx::luaGuarded<lua_gx_GLProgramState_applyGLProgram>);
  gx::luaClassFunction(L, "setNodeBinding", gx::luaGuarded<lua_gx_GLProgramState_setNodeBinding>);
  gx::luaClassFunction(L, "setUniformInt", gx::luaGuarded<lua_gx_GLProgramState_setUniformInt>);
  gx::luaClassFunction(L, "setParameterAutoBinding", gx::luaGuarded<lua_gx_GLProgramState_setParameterAutoBinding>);
  gx::luaClassFunction(L, "setUniformVec2v", gx::luaGuarded<lua_gx_GLProgramState_setUniformVec2v>);
  gx::luaClassFunction(L, "getUniformCount", gx::luaGuarded<lua_gx_GLProgramState_getUniformCount>);
  gx::luaClassFunction(L, "applyAttributes", gx::luaGuarded<lua_gx_GLProgramState_applyAttributes>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_GLProgramState_clone>);
  gx::luaClassFunction(L, "setGLProgram", gx::luaGuarded<lua_gx_GLProgramState_setGLProgram>);
  gx::luaClassFunction(L, "getGLProgram", gx::luaGuarded<lua_gx_GLProgramState_getGLProgram>);
  gx::luaClassFunction(L, "setUniformTexture", gx::luaGuarded<lua_gx_GLProgramState_setUniformTexture>);
  gx::luaClassFunction(L, "applyUniforms", gx::luaGuarded<lua_gx_GLProgramState_applyUniforms>);
  gx::luaClassFunction(L, "setUniformFloat", gx::luaGuarded<lua_gx_GLProgramState_setUniformFloat>);
  gx::luaClassFunction(L, "setUniformMat4", gx::luaGuarded<lua_gx_GLProgramState_setUniformMat4>);
  gx::luaClassFunction(L, "setUniformVec3v", gx::luaGuarded<lua_gx_GLProgramState_setUniformVec3v>);
  gx::luaClassFunction(L, "getVertexAttribCount", gx::luaGuarded<lua_gx_GLProgramState_getVertexAttribCount>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_GLProgramState_create>);
  gx::luaClassFunction(L, "getOrCreateWithGLProgramName", gx::luaGuarded<lua_gx_GLProgramState_getOrCreateWithGLProgramName>);
  gx::luaClassFunction(L, "getOrCreateWithGLProgram", gx::luaGuarded<lua_gx_GLProgramState_getOrCreateWithGLProgram>);
  gx::luaClassFunction(L, "getOrCreateWithShaders", gx::luaGuarded<lua_gx_GLProgramState_getOrCreateWithShaders>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::GLProgramState>("GLProgramState", "gx.GLProgramState");
  return 1;
}
