// generated from bindings/gx/particles.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/particles/ParticleBatchNode.h"
#include "actions/particles/ParticleData.h"
#include "actions/particles/ParticleSystem.h"
#include "actions/particles/ParticleSystemQuad.h"
#include "base/Color.h"
#include "base/EventCustom.h"
#include "base/Rect.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "renderer/Texture2D.h"
#include "scene/SpriteFrame.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ParticleData_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleData();
    if (!gx::luaPushUserType(L, made, "gx.ParticleData")) {
      delete made;
      return 1;
    }
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleData:ParticleData", argc, 0);
}

static int lua_gx_ParticleData_release(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleData*>(gx::luaSelfOfType(L, "gx.ParticleData"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleData_release", "gx.ParticleData:release", "gx.ParticleData");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->release();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleData:release", argc, 0);
}

static int lua_gx_ParticleData_getMaxCount(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleData*>(gx::luaSelfOfType(L, "gx.ParticleData"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleData_getMaxCount", "gx.ParticleData:getMaxCount", "gx.ParticleData");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleData:getMaxCount", argc, 0);
}

static int lua_gx_ParticleData_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleData*>(gx::luaSelfOfType(L, "gx.ParticleData"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleData_init", "gx.ParticleData:init", "gx.ParticleData");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleData:init") && ok;
      if (ok) {
        tolua_pushboolean(L, ((arg1>0&&cobj->init(arg1))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleData_init", "gx.ParticleData:init", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleData:init", argc, 1);
}

static int lua_gx_ParticleData_copyParticle(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleData*>(gx::luaSelfOfType(L, "gx.ParticleData"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleData_copyParticle", "gx.ParticleData:copyParticle", "gx.ParticleData");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleData:copyParticle") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ParticleData:copyParticle") && ok;
      if (ok) {
        cobj->copyParticle(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleData_copyParticle", "gx.ParticleData:copyParticle", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleData:copyParticle", argc, 2);
}

int register_cc_ParticleData(lua_State* L) {
  tolua_usertype(L, "gx.ParticleData");
  gx::luaDeclareClass(L, "ParticleData", "gx.ParticleData", "", gx::luaDeleteCollector<gx::ParticleData>);
  tolua_beginmodule(L, "ParticleData");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleData_constructor>);
  gx::luaClassFunction(L, "release", gx::luaGuarded<lua_gx_ParticleData_release>);
  gx::luaClassFunction(L, "getMaxCount", gx::luaGuarded<lua_gx_ParticleData_getMaxCount>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleData_init>);
  gx::luaClassFunction(L, "copyParticle", gx::luaGuarded<lua_gx_ParticleData_copyParticle>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleData>("ParticleData", "gx.ParticleData");
  return 1;
}

static int lua_gx_ParticleSystem_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleSystem();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleSystem", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:ParticleSystem", argc, 0);
}

static int lua_gx_ParticleSystem_getStartSizeVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartSizeVar", "gx.ParticleSystem:getStartSizeVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartSizeVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartSizeVar", argc, 0);
}

static int lua_gx_ParticleSystem_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getTexture", "gx.ParticleSystem:getTexture", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getTexture", argc, 0);
}

static int lua_gx_ParticleSystem_isFull(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_isFull", "gx.ParticleSystem:isFull", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFull()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:isFull", argc, 0);
}

static int lua_gx_ParticleSystem_getBatchNode(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getBatchNode", "gx.ParticleSystem:getBatchNode", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleBatchNode", cobj->getBatchNode());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getBatchNode", argc, 0);
}

static int lua_gx_ParticleSystem_getStartColor(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartColor", "gx.ParticleSystem:getStartColor", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4f(L, cobj->getStartColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartColor", argc, 0);
}

static int lua_gx_ParticleSystem_getPositionType(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getPositionType", "gx.ParticleSystem:getPositionType", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getPositionType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getPositionType", argc, 0);
}

static int lua_gx_ParticleSystem_setPosVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setPosVar", "gx.ParticleSystem:setPosVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.ParticleSystem:setPosVar") && ok;
      if (ok) {
        cobj->setPosVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setPosVar", "gx.ParticleSystem:setPosVar", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setPosVar", argc, 1);
}

static int lua_gx_ParticleSystem_getEndSpin(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndSpin", "gx.ParticleSystem:getEndSpin", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndSpin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndSpin", argc, 0);
}

static int lua_gx_ParticleSystem_setRotatePerSecondVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setRotatePerSecondVar", "gx.ParticleSystem:setRotatePerSecondVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setRotatePerSecondVar") && ok;
      if (ok) {
        cobj->setRotatePerSecondVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setRotatePerSecondVar", "gx.ParticleSystem:setRotatePerSecondVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setRotatePerSecondVar", argc, 1);
}

static int lua_gx_ParticleSystem_setSourcePositionCompatible(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setSourcePositionCompatible", "gx.ParticleSystem:setSourcePositionCompatible", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ParticleSystem:setSourcePositionCompatible") && ok;
      if (ok) {
        cobj->setSourcePositionCompatible(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setSourcePositionCompatible", "gx.ParticleSystem:setSourcePositionCompatible", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setSourcePositionCompatible", argc, 1);
}

static int lua_gx_ParticleSystem_getStartSpinVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartSpinVar", "gx.ParticleSystem:getStartSpinVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartSpinVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartSpinVar", argc, 0);
}

static int lua_gx_ParticleSystem_getRadialAccelVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getRadialAccelVar", "gx.ParticleSystem:getRadialAccelVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRadialAccelVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getRadialAccelVar", argc, 0);
}

static int lua_gx_ParticleSystem_getEndSizeVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndSizeVar", "gx.ParticleSystem:getEndSizeVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndSizeVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndSizeVar", argc, 0);
}

static int lua_gx_ParticleSystem_setTangentialAccel(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setTangentialAccel", "gx.ParticleSystem:setTangentialAccel", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setTangentialAccel") && ok;
      if (ok) {
        cobj->setTangentialAccel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setTangentialAccel", "gx.ParticleSystem:setTangentialAccel", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setTangentialAccel", argc, 1);
}

static int lua_gx_ParticleSystem_getRadialAccel(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getRadialAccel", "gx.ParticleSystem:getRadialAccel", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRadialAccel()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getRadialAccel", argc, 0);
}

static int lua_gx_ParticleSystem_setStartRadius(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartRadius", "gx.ParticleSystem:setStartRadius", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setStartRadius") && ok;
      if (ok) {
        cobj->setStartRadius(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartRadius", "gx.ParticleSystem:setStartRadius", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartRadius", argc, 1);
}

static int lua_gx_ParticleSystem_setRotatePerSecond(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setRotatePerSecond", "gx.ParticleSystem:setRotatePerSecond", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setRotatePerSecond") && ok;
      if (ok) {
        cobj->setRotatePerSecond(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setRotatePerSecond", "gx.ParticleSystem:setRotatePerSecond", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setRotatePerSecond", argc, 1);
}

static int lua_gx_ParticleSystem_setEndSize(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndSize", "gx.ParticleSystem:setEndSize", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setEndSize") && ok;
      if (ok) {
        cobj->setEndSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndSize", "gx.ParticleSystem:setEndSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndSize", argc, 1);
}

static int lua_gx_ParticleSystem_getGravity(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getGravity", "gx.ParticleSystem:getGravity", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getGravity());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getGravity", argc, 0);
}

static int lua_gx_ParticleSystem_resumeEmissions(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_resumeEmissions", "gx.ParticleSystem:resumeEmissions", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resumeEmissions();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:resumeEmissions", argc, 0);
}

static int lua_gx_ParticleSystem_getTangentialAccel(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getTangentialAccel", "gx.ParticleSystem:getTangentialAccel", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTangentialAccel()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getTangentialAccel", argc, 0);
}

static int lua_gx_ParticleSystem_setEndRadius(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndRadius", "gx.ParticleSystem:setEndRadius", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setEndRadius") && ok;
      if (ok) {
        cobj->setEndRadius(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndRadius", "gx.ParticleSystem:setEndRadius", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndRadius", argc, 1);
}

static int lua_gx_ParticleSystem_getSpeed(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getSpeed", "gx.ParticleSystem:getSpeed", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSpeed()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getSpeed", argc, 0);
}

static int lua_gx_ParticleSystem_pauseEmissions(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_pauseEmissions", "gx.ParticleSystem:pauseEmissions", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pauseEmissions();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:pauseEmissions", argc, 0);
}

static int lua_gx_ParticleSystem_getAngle(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getAngle", "gx.ParticleSystem:getAngle", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAngle()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getAngle", argc, 0);
}

static int lua_gx_ParticleSystem_setEndColor(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndColor", "gx.ParticleSystem:setEndColor", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4F arg1{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.ParticleSystem:setEndColor") && ok;
      if (ok) {
        cobj->setEndColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndColor", "gx.ParticleSystem:setEndColor", "Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndColor", argc, 1);
}

static int lua_gx_ParticleSystem_setStartSpin(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartSpin", "gx.ParticleSystem:setStartSpin", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setStartSpin") && ok;
      if (ok) {
        cobj->setStartSpin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartSpin", "gx.ParticleSystem:setStartSpin", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartSpin", argc, 1);
}

static int lua_gx_ParticleSystem_setDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setDuration", "gx.ParticleSystem:setDuration", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setDuration") && ok;
      if (ok) {
        cobj->setDuration(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setDuration", "gx.ParticleSystem:setDuration", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setDuration", argc, 1);
}

static int lua_gx_ParticleSystem_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_initWithTotalParticles", "gx.ParticleSystem:initWithTotalParticles", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystem:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_initWithTotalParticles", "gx.ParticleSystem:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleSystem_addParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_addParticles", "gx.ParticleSystem:addParticles", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystem:addParticles") && ok;
      if (ok) {
        cobj->addParticles(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_addParticles", "gx.ParticleSystem:addParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:addParticles", argc, 1);
}

static int lua_gx_ParticleSystem_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setTexture", "gx.ParticleSystem:setTexture", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.ParticleSystem:setTexture") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setTexture", "gx.ParticleSystem:setTexture", "gx.Texture2D!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setTexture", argc, 1);
}

static int lua_gx_ParticleSystem_getPosVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getPosVar", "gx.ParticleSystem:getPosVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPosVar());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getPosVar", argc, 0);
}

static int lua_gx_ParticleSystem_updateWithNoTime(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_updateWithNoTime", "gx.ParticleSystem:updateWithNoTime", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateWithNoTime();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:updateWithNoTime", argc, 0);
}

static int lua_gx_ParticleSystem_isBlendAdditive(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_isBlendAdditive", "gx.ParticleSystem:isBlendAdditive", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isBlendAdditive()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:isBlendAdditive", argc, 0);
}

static int lua_gx_ParticleSystem_getSpeedVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getSpeedVar", "gx.ParticleSystem:getSpeedVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSpeedVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getSpeedVar", argc, 0);
}

static int lua_gx_ParticleSystem_setPositionType(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setPositionType", "gx.ParticleSystem:setPositionType", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystem:setPositionType") && ok;
      if (ok) {
        cobj->setPositionType(static_cast<gx::ParticleSystem::PositionType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setPositionType", "gx.ParticleSystem:setPositionType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setPositionType", argc, 1);
}

static int lua_gx_ParticleSystem_stopSystem(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_stopSystem", "gx.ParticleSystem:stopSystem", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopSystem();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:stopSystem", argc, 0);
}

static int lua_gx_ParticleSystem_getSourcePosition(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getSourcePosition", "gx.ParticleSystem:getSourcePosition", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getSourcePosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getSourcePosition", argc, 0);
}

static int lua_gx_ParticleSystem_setLifeVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setLifeVar", "gx.ParticleSystem:setLifeVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setLifeVar") && ok;
      if (ok) {
        cobj->setLifeVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setLifeVar", "gx.ParticleSystem:setLifeVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setLifeVar", argc, 1);
}

static int lua_gx_ParticleSystem_setTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setTotalParticles", "gx.ParticleSystem:setTotalParticles", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystem:setTotalParticles") && ok;
      if (ok) {
        cobj->setTotalParticles(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setTotalParticles", "gx.ParticleSystem:setTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setTotalParticles", argc, 1);
}

static int lua_gx_ParticleSystem_setEndColorVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndColorVar", "gx.ParticleSystem:setEndColorVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4F arg1{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.ParticleSystem:setEndColorVar") && ok;
      if (ok) {
        cobj->setEndColorVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndColorVar", "gx.ParticleSystem:setEndColorVar", "Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndColorVar", argc, 1);
}

static int lua_gx_ParticleSystem_getAtlasIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getAtlasIndex", "gx.ParticleSystem:getAtlasIndex", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAtlasIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getAtlasIndex", argc, 0);
}

static int lua_gx_ParticleSystem_getStartSize(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartSize", "gx.ParticleSystem:getStartSize", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartSize", argc, 0);
}

static int lua_gx_ParticleSystem_setStartSpinVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartSpinVar", "gx.ParticleSystem:setStartSpinVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setStartSpinVar") && ok;
      if (ok) {
        cobj->setStartSpinVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartSpinVar", "gx.ParticleSystem:setStartSpinVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartSpinVar", argc, 1);
}

static int lua_gx_ParticleSystem_resetSystem(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_resetSystem", "gx.ParticleSystem:resetSystem", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resetSystem();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:resetSystem", argc, 0);
}

static int lua_gx_ParticleSystem_setAtlasIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setAtlasIndex", "gx.ParticleSystem:setAtlasIndex", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystem:setAtlasIndex") && ok;
      if (ok) {
        cobj->setAtlasIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setAtlasIndex", "gx.ParticleSystem:setAtlasIndex", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setAtlasIndex", argc, 1);
}

static int lua_gx_ParticleSystem_setTangentialAccelVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setTangentialAccelVar", "gx.ParticleSystem:setTangentialAccelVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setTangentialAccelVar") && ok;
      if (ok) {
        cobj->setTangentialAccelVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setTangentialAccelVar", "gx.ParticleSystem:setTangentialAccelVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setTangentialAccelVar", argc, 1);
}

static int lua_gx_ParticleSystem_setEndRadiusVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndRadiusVar", "gx.ParticleSystem:setEndRadiusVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setEndRadiusVar") && ok;
      if (ok) {
        cobj->setEndRadiusVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndRadiusVar", "gx.ParticleSystem:setEndRadiusVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndRadiusVar", argc, 1);
}

static int lua_gx_ParticleSystem_getEndRadius(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndRadius", "gx.ParticleSystem:getEndRadius", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndRadius()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndRadius", argc, 0);
}

static int lua_gx_ParticleSystem_isActive(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_isActive", "gx.ParticleSystem:isActive", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isActive()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:isActive", argc, 0);
}

static int lua_gx_ParticleSystem_setRadialAccelVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setRadialAccelVar", "gx.ParticleSystem:setRadialAccelVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setRadialAccelVar") && ok;
      if (ok) {
        cobj->setRadialAccelVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setRadialAccelVar", "gx.ParticleSystem:setRadialAccelVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setRadialAccelVar", argc, 1);
}

static int lua_gx_ParticleSystem_setStartSize(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartSize", "gx.ParticleSystem:setStartSize", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setStartSize") && ok;
      if (ok) {
        cobj->setStartSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartSize", "gx.ParticleSystem:setStartSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartSize", argc, 1);
}

static int lua_gx_ParticleSystem_setSpeed(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setSpeed", "gx.ParticleSystem:setSpeed", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setSpeed") && ok;
      if (ok) {
        cobj->setSpeed(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setSpeed", "gx.ParticleSystem:setSpeed", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setSpeed", argc, 1);
}

static int lua_gx_ParticleSystem_getStartSpin(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartSpin", "gx.ParticleSystem:getStartSpin", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartSpin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartSpin", argc, 0);
}

static int lua_gx_ParticleSystem_getResourceFile(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getResourceFile", "gx.ParticleSystem:getResourceFile", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getResourceFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getResourceFile", argc, 0);
}

static int lua_gx_ParticleSystem_getRotatePerSecond(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getRotatePerSecond", "gx.ParticleSystem:getRotatePerSecond", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRotatePerSecond()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getRotatePerSecond", argc, 0);
}

static int lua_gx_ParticleSystem_setEmitterMode(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEmitterMode", "gx.ParticleSystem:setEmitterMode", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystem:setEmitterMode") && ok;
      if (ok) {
        cobj->setEmitterMode(static_cast<gx::ParticleSystem::Mode>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEmitterMode", "gx.ParticleSystem:setEmitterMode", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEmitterMode", argc, 1);
}

static int lua_gx_ParticleSystem_getDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getDuration", "gx.ParticleSystem:getDuration", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDuration()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getDuration", argc, 0);
}

static int lua_gx_ParticleSystem_setSourcePosition(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setSourcePosition", "gx.ParticleSystem:setSourcePosition", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.ParticleSystem:setSourcePosition") && ok;
      if (ok) {
        cobj->setSourcePosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setSourcePosition", "gx.ParticleSystem:setSourcePosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setSourcePosition", argc, 1);
}

static int lua_gx_ParticleSystem_stop(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_stop", "gx.ParticleSystem:stop", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:stop", argc, 0);
}

static int lua_gx_ParticleSystem_updateParticleQuads(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_updateParticleQuads", "gx.ParticleSystem:updateParticleQuads", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateParticleQuads();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:updateParticleQuads", argc, 0);
}

static int lua_gx_ParticleSystem_getEndSpinVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndSpinVar", "gx.ParticleSystem:getEndSpinVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndSpinVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndSpinVar", argc, 0);
}

static int lua_gx_ParticleSystem_setBlendAdditive(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setBlendAdditive", "gx.ParticleSystem:setBlendAdditive", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ParticleSystem:setBlendAdditive") && ok;
      if (ok) {
        cobj->setBlendAdditive(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setBlendAdditive", "gx.ParticleSystem:setBlendAdditive", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setBlendAdditive", argc, 1);
}

static int lua_gx_ParticleSystem_setLife(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setLife", "gx.ParticleSystem:setLife", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setLife") && ok;
      if (ok) {
        cobj->setLife(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setLife", "gx.ParticleSystem:setLife", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setLife", argc, 1);
}

static int lua_gx_ParticleSystem_setAngleVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setAngleVar", "gx.ParticleSystem:setAngleVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setAngleVar") && ok;
      if (ok) {
        cobj->setAngleVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setAngleVar", "gx.ParticleSystem:setAngleVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setAngleVar", argc, 1);
}

static int lua_gx_ParticleSystem_setRotationIsDir(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setRotationIsDir", "gx.ParticleSystem:setRotationIsDir", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ParticleSystem:setRotationIsDir") && ok;
      if (ok) {
        cobj->setRotationIsDir(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setRotationIsDir", "gx.ParticleSystem:setRotationIsDir", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setRotationIsDir", argc, 1);
}

static int lua_gx_ParticleSystem_start(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_start", "gx.ParticleSystem:start", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->start();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:start", argc, 0);
}

static int lua_gx_ParticleSystem_setEndSizeVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndSizeVar", "gx.ParticleSystem:setEndSizeVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setEndSizeVar") && ok;
      if (ok) {
        cobj->setEndSizeVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndSizeVar", "gx.ParticleSystem:setEndSizeVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndSizeVar", argc, 1);
}

static int lua_gx_ParticleSystem_setAngle(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setAngle", "gx.ParticleSystem:setAngle", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setAngle") && ok;
      if (ok) {
        cobj->setAngle(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setAngle", "gx.ParticleSystem:setAngle", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setAngle", argc, 1);
}

static int lua_gx_ParticleSystem_setBatchNode(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setBatchNode", "gx.ParticleSystem:setBatchNode", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ParticleBatchNode* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ParticleBatchNode", &arg1, "gx.ParticleSystem:setBatchNode") && ok;
      if (ok) {
        cobj->setBatchNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setBatchNode", "gx.ParticleSystem:setBatchNode", "gx.ParticleBatchNode");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setBatchNode", argc, 1);
}

static int lua_gx_ParticleSystem_getTangentialAccelVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getTangentialAccelVar", "gx.ParticleSystem:getTangentialAccelVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTangentialAccelVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getTangentialAccelVar", argc, 0);
}

static int lua_gx_ParticleSystem_getEmitterMode(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEmitterMode", "gx.ParticleSystem:getEmitterMode", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getEmitterMode())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEmitterMode", argc, 0);
}

static int lua_gx_ParticleSystem_setEndSpinVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndSpinVar", "gx.ParticleSystem:setEndSpinVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setEndSpinVar") && ok;
      if (ok) {
        cobj->setEndSpinVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndSpinVar", "gx.ParticleSystem:setEndSpinVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndSpinVar", argc, 1);
}

static int lua_gx_ParticleSystem_initWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_initWithFile", "gx.ParticleSystem:initWithFile", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ParticleSystem:initWithFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithFile(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_initWithFile", "gx.ParticleSystem:initWithFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:initWithFile", argc, 1);
}

static int lua_gx_ParticleSystem_getAngleVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getAngleVar", "gx.ParticleSystem:getAngleVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAngleVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getAngleVar", argc, 0);
}

static int lua_gx_ParticleSystem_setStartColor(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartColor", "gx.ParticleSystem:setStartColor", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4F arg1{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.ParticleSystem:setStartColor") && ok;
      if (ok) {
        cobj->setStartColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartColor", "gx.ParticleSystem:setStartColor", "Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartColor", argc, 1);
}

static int lua_gx_ParticleSystem_getRotatePerSecondVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getRotatePerSecondVar", "gx.ParticleSystem:getRotatePerSecondVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRotatePerSecondVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getRotatePerSecondVar", argc, 0);
}

static int lua_gx_ParticleSystem_getEndSize(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndSize", "gx.ParticleSystem:getEndSize", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndSize", argc, 0);
}

static int lua_gx_ParticleSystem_getLife(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getLife", "gx.ParticleSystem:getLife", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLife()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getLife", argc, 0);
}

static int lua_gx_ParticleSystem_isPaused(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_isPaused", "gx.ParticleSystem:isPaused", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPaused()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:isPaused", argc, 0);
}

static int lua_gx_ParticleSystem_setSpeedVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setSpeedVar", "gx.ParticleSystem:setSpeedVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setSpeedVar") && ok;
      if (ok) {
        cobj->setSpeedVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setSpeedVar", "gx.ParticleSystem:setSpeedVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setSpeedVar", argc, 1);
}

static int lua_gx_ParticleSystem_setAutoRemoveOnFinish(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setAutoRemoveOnFinish", "gx.ParticleSystem:setAutoRemoveOnFinish", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ParticleSystem:setAutoRemoveOnFinish") && ok;
      if (ok) {
        cobj->setAutoRemoveOnFinish(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setAutoRemoveOnFinish", "gx.ParticleSystem:setAutoRemoveOnFinish", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setAutoRemoveOnFinish", argc, 1);
}

static int lua_gx_ParticleSystem_setGravity(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setGravity", "gx.ParticleSystem:setGravity", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.ParticleSystem:setGravity") && ok;
      if (ok) {
        cobj->setGravity(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setGravity", "gx.ParticleSystem:setGravity", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setGravity", argc, 1);
}

static int lua_gx_ParticleSystem_postStep(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_postStep", "gx.ParticleSystem:postStep", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->postStep();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:postStep", argc, 0);
}

static int lua_gx_ParticleSystem_setEmissionRate(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEmissionRate", "gx.ParticleSystem:setEmissionRate", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setEmissionRate") && ok;
      if (ok) {
        cobj->setEmissionRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEmissionRate", "gx.ParticleSystem:setEmissionRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEmissionRate", argc, 1);
}

static int lua_gx_ParticleSystem_getEndColorVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndColorVar", "gx.ParticleSystem:getEndColorVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4f(L, cobj->getEndColorVar());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndColorVar", argc, 0);
}

static int lua_gx_ParticleSystem_getRotationIsDir(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getRotationIsDir", "gx.ParticleSystem:getRotationIsDir", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getRotationIsDir()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getRotationIsDir", argc, 0);
}

static int lua_gx_ParticleSystem_getEmissionRate(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEmissionRate", "gx.ParticleSystem:getEmissionRate", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEmissionRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEmissionRate", argc, 0);
}

static int lua_gx_ParticleSystem_getEndColor(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndColor", "gx.ParticleSystem:getEndColor", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4f(L, cobj->getEndColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndColor", argc, 0);
}

static int lua_gx_ParticleSystem_getLifeVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getLifeVar", "gx.ParticleSystem:getLifeVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLifeVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getLifeVar", argc, 0);
}

static int lua_gx_ParticleSystem_setStartSizeVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartSizeVar", "gx.ParticleSystem:setStartSizeVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setStartSizeVar") && ok;
      if (ok) {
        cobj->setStartSizeVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartSizeVar", "gx.ParticleSystem:setStartSizeVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartSizeVar", argc, 1);
}

static int lua_gx_ParticleSystem_getStartRadius(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartRadius", "gx.ParticleSystem:getStartRadius", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartRadius()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartRadius", argc, 0);
}

static int lua_gx_ParticleSystem_getParticleCount(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getParticleCount", "gx.ParticleSystem:getParticleCount", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getParticleCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getParticleCount", argc, 0);
}

static int lua_gx_ParticleSystem_getStartRadiusVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartRadiusVar", "gx.ParticleSystem:getStartRadiusVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartRadiusVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartRadiusVar", argc, 0);
}

static int lua_gx_ParticleSystem_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getBlendFunc", "gx.ParticleSystem:getBlendFunc", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getBlendFunc", argc, 0);
}

static int lua_gx_ParticleSystem_setStartColorVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartColorVar", "gx.ParticleSystem:setStartColorVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4F arg1{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.ParticleSystem:setStartColorVar") && ok;
      if (ok) {
        cobj->setStartColorVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartColorVar", "gx.ParticleSystem:setStartColorVar", "Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartColorVar", argc, 1);
}

static int lua_gx_ParticleSystem_setEndSpin(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setEndSpin", "gx.ParticleSystem:setEndSpin", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setEndSpin") && ok;
      if (ok) {
        cobj->setEndSpin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setEndSpin", "gx.ParticleSystem:setEndSpin", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setEndSpin", argc, 1);
}

static int lua_gx_ParticleSystem_setRadialAccel(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setRadialAccel", "gx.ParticleSystem:setRadialAccel", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setRadialAccel") && ok;
      if (ok) {
        cobj->setRadialAccel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setRadialAccel", "gx.ParticleSystem:setRadialAccel", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setRadialAccel", argc, 1);
}

static int lua_gx_ParticleSystem_initWithDictionary(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_initWithDictionary", "gx.ParticleSystem:initWithDictionary", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::ValueMap arg1{};
    std::string arg2{};
    if (luaconv_read_valuemap(L, 2, &arg1, "gx.ParticleSystem:initWithDictionary") && luaconv_read_std_string(L, 3, &arg2, "gx.ParticleSystem:initWithDictionary")) {
      tolua_pushboolean(L, (cobj->initWithDictionary(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 1) {
    gx::ValueMap arg1{};
    if (luaconv_read_valuemap(L, 2, &arg1, "gx.ParticleSystem:initWithDictionary")) {
      tolua_pushboolean(L, (cobj->initWithDictionary(arg1)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:initWithDictionary", argc, 1, "ValueMap,string|ValueMap");
}

static int lua_gx_ParticleSystem_isAutoRemoveOnFinish(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_isAutoRemoveOnFinish", "gx.ParticleSystem:isAutoRemoveOnFinish", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAutoRemoveOnFinish()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:isAutoRemoveOnFinish", argc, 0);
}

static int lua_gx_ParticleSystem_isSourcePositionCompatible(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_isSourcePositionCompatible", "gx.ParticleSystem:isSourcePositionCompatible", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isSourcePositionCompatible()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:isSourcePositionCompatible", argc, 0);
}

static int lua_gx_ParticleSystem_getTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getTotalParticles", "gx.ParticleSystem:getTotalParticles", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTotalParticles()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getTotalParticles", argc, 0);
}

static int lua_gx_ParticleSystem_setStartRadiusVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setStartRadiusVar", "gx.ParticleSystem:setStartRadiusVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ParticleSystem:setStartRadiusVar") && ok;
      if (ok) {
        cobj->setStartRadiusVar(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setStartRadiusVar", "gx.ParticleSystem:setStartRadiusVar", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setStartRadiusVar", argc, 1);
}

int lua_gx_ParticleSystem_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_setBlendFunc", "gx.ParticleSystem:setBlendFunc", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.ParticleSystem:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_setBlendFunc", "gx.ParticleSystem:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:setBlendFunc", argc, 1);
}

static int lua_gx_ParticleSystem_getEndRadiusVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getEndRadiusVar", "gx.ParticleSystem:getEndRadiusVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndRadiusVar()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getEndRadiusVar", argc, 0);
}

static int lua_gx_ParticleSystem_getStartColorVar(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystem*>(gx::luaSelfOfType(L, "gx.ParticleSystem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystem_getStartColorVar", "gx.ParticleSystem:getStartColorVar", "gx.ParticleSystem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4f(L, cobj->getStartColorVar());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystem:getStartColorVar", argc, 0);
}

static int lua_gx_ParticleSystem_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ParticleSystem:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleSystem", gx::ParticleSystem::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_create", "gx.ParticleSystem:create", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSystem:create", argc, 1);
}

static int lua_gx_ParticleSystem_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystem:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleSystem", gx::ParticleSystem::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystem_createWithTotalParticles", "gx.ParticleSystem:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSystem:createWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleSystem_getAllParticleSystems(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, gx::ParticleSystem::getAllParticleSystems());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSystem:getAllParticleSystems", argc, 0);
}

int register_cc_ParticleSystem(lua_State* L) {
  tolua_usertype(L, "gx.ParticleSystem");
  gx::luaDeclareClass(L, "ParticleSystem", "gx.ParticleSystem", "gx.Node", nullptr);
  tolua_beginmodule(L, "ParticleSystem");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleSystem_constructor>);
  gx::luaClassFunction(L, "getStartSizeVar", gx::luaGuarded<lua_gx_ParticleSystem_getStartSizeVar>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_ParticleSystem_getTexture>);
  gx::luaClassFunction(L, "isFull", gx::luaGuarded<lua_gx_ParticleSystem_isFull>);
  gx::luaClassFunction(L, "getBatchNode", gx::luaGuarded<lua_gx_ParticleSystem_getBatchNode>);
  gx::luaClassFunction(L, "getStartColor", gx::luaGuarded<lua_gx_ParticleSystem_getStartColor>);
  gx::luaClassFunction(L, "getPositionType", gx::luaGuarded<lua_gx_ParticleSystem_getPositionType>);
  gx::luaClassFunction(L, "setPosVar", gx::luaGuarded<lua_gx_ParticleSystem_setPosVar>);
  gx::luaClassFunction(L, "getEndSpin", gx::luaGuarded<lua_gx_ParticleSystem_getEndSpin>);
  gx::luaClassFunction(L, "setRotatePerSecondVar", gx::luaGuarded<lua_gx_ParticleSystem_setRotatePerSecondVar>);
  gx::luaClassFunction(L, "setSourcePositionCompatible", gx::luaGuarded<lua_gx_ParticleSystem_setSourcePositionCompatible>);
  gx::luaClassFunction(L, "getStartSpinVar", gx::luaGuarded<lua_gx_ParticleSystem_getStartSpinVar>);
  gx::luaClassFunction(L, "getRadialAccelVar", gx::luaGuarded<lua_gx_ParticleSystem_getRadialAccelVar>);
  gx::luaClassFunction(L, "getEndSizeVar", gx::luaGuarded<lua_gx_ParticleSystem_getEndSizeVar>);
  gx::luaClassFunction(L, "setTangentialAccel", gx::luaGuarded<lua_gx_ParticleSystem_setTangentialAccel>);
  gx::luaClassFunction(L, "getRadialAccel", gx::luaGuarded<lua_gx_ParticleSystem_getRadialAccel>);
  gx::luaClassFunction(L, "setStartRadius", gx::luaGuarded<lua_gx_ParticleSystem_setStartRadius>);
  gx::luaClassFunction(L, "setRotatePerSecond", gx::luaGuarded<lua_gx_ParticleSystem_setRotatePerSecond>);
  gx::luaClassFunction(L, "setEndSize", gx::luaGuarded<lua_gx_ParticleSystem_setEndSize>);
  gx::luaClassFunction(L, "getGravity", gx::luaGuarded<lua_gx_ParticleSystem_getGravity>);
  gx::luaClassFunction(L, "resumeEmissions", gx::luaGuarded<lua_gx_ParticleSystem_resumeEmissions>);
  gx::luaClassFunction(L, "getTangentialAccel", gx::luaGuarded<lua_gx_ParticleSystem_getTangentialAccel>);
  gx::luaClassFunction(L, "setEndRadius", gx::luaGuarded<lua_gx_ParticleSystem_setEndRadius>);
  gx::luaClassFunction(L, "getSpeed", gx::luaGuarded<lua_gx_ParticleSystem_getSpeed>);
  gx::luaClassFunction(L, "pauseEmissions", gx::luaGuarded<lua_gx_ParticleSystem_pauseEmissions>);
  gx::luaClassFunction(L, "getAngle", gx::luaGuarded<lua_gx_ParticleSystem_getAngle>);
  gx::luaClassFunction(L, "setEndColor", gx::luaGuarded<lua_gx_ParticleSystem_setEndColor>);
  gx::luaClassFunction(L, "setStartSpin", gx::luaGuarded<lua_gx_ParticleSystem_setStartSpin>);
  gx::luaClassFunction(L, "setDuration", gx::luaGuarded<lua_gx_ParticleSystem_setDuration>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSystem_initWithTotalParticles>);
  gx::luaClassFunction(L, "addParticles", gx::luaGuarded<lua_gx_ParticleSystem_addParticles>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_ParticleSystem_setTexture>);
  gx::luaClassFunction(L, "getPosVar", gx::luaGuarded<lua_gx_ParticleSystem_getPosVar>);
  gx::luaClassFunction(L, "updateWithNoTime", gx::luaGuarded<lua_gx_ParticleSystem_updateWithNoTime>);
  gx::luaClassFunction(L, "isBlendAdditive", gx::luaGuarded<lua_gx_ParticleSystem_isBlendAdditive>);
  gx::luaClassFunction(L, "getSpeedVar", gx::luaGuarded<lua_gx_ParticleSystem_getSpeedVar>);
  gx::luaClassFunction(L, "setPositionType", gx::luaGuarded<lua_gx_ParticleSystem_setPositionType>);
  gx::luaClassFunction(L, "stopSystem", gx::luaGuarded<lua_gx_ParticleSystem_stopSystem>);
  gx::luaClassFunction(L, "getSourcePosition", gx::luaGuarded<lua_gx_ParticleSystem_getSourcePosition>);
  gx::luaClassFunction(L, "setLifeVar", gx::luaGuarded<lua_gx_ParticleSystem_setLifeVar>);
  gx::luaClassFunction(L, "setTotalParticles", gx::luaGuarded<lua_gx_ParticleSystem_setTotalParticles>);
  gx::luaClassFunction(L, "setEndColorVar", gx::luaGuarded<lua_gx_ParticleSystem_setEndColorVar>);
  gx::luaClassFunction(L, "getAtlasIndex", gx::luaGuarded<lua_gx_ParticleSystem_getAtlasIndex>);
  gx::luaClassFunction(L, "getStartSize", gx::luaGuarded<lua_gx_ParticleSystem_getStartSize>);
  gx::luaClassFunction(L, "setStartSpinVar", gx::luaGuarded<lua_gx_ParticleSystem_setStartSpinVar>);
  gx::luaClassFunction(L, "resetSystem", gx::luaGuarded<lua_gx_ParticleSystem_resetSystem>);
  gx::luaClassFunction(L, "setAtlasIndex", gx::luaGuarded<lua_gx_ParticleSystem_setAtlasIndex>);
  gx::luaClassFunction(L, "setTangentialAccelVar", gx::luaGuarded<lua_gx_ParticleSystem_setTangentialAccelVar>);
  gx::luaClassFunction(L, "setEndRadiusVar", gx::luaGuarded<lua_gx_ParticleSystem_setEndRadiusVar>);
  gx::luaClassFunction(L, "getEndRadius", gx::luaGuarded<lua_gx_ParticleSystem_getEndRadius>);
  gx::luaClassFunction(L, "isActive", gx::luaGuarded<lua_gx_ParticleSystem_isActive>);
  gx::luaClassFunction(L, "setRadialAccelVar", gx::luaGuarded<lua_gx_ParticleSystem_setRadialAccelVar>);
  gx::luaClassFunction(L, "setStartSize", gx::luaGuarded<lua_gx_ParticleSystem_setStartSize>);
  gx::luaClassFunction(L, "setSpeed", gx::luaGuarded<lua_gx_ParticleSystem_setSpeed>);
  gx::luaClassFunction(L, "getStartSpin", gx::luaGuarded<lua_gx_ParticleSystem_getStartSpin>);
  gx::luaClassFunction(L, "getResourceFile", gx::luaGuarded<lua_gx_ParticleSystem_getResourceFile>);
  gx::luaClassFunction(L, "getRotatePerSecond", gx::luaGuarded<lua_gx_ParticleSystem_getRotatePerSecond>);
  gx::luaClassFunction(L, "setEmitterMode", gx::luaGuarded<lua_gx_ParticleSystem_setEmitterMode>);
  gx::luaClassFunction(L, "getDuration", gx::luaGuarded<lua_gx_ParticleSystem_getDuration>);
  gx::luaClassFunction(L, "setSourcePosition", gx::luaGuarded<lua_gx_ParticleSystem_setSourcePosition>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_gx_ParticleSystem_stop>);
  gx::luaClassFunction(L, "updateParticleQuads", gx::luaGuarded<lua_gx_ParticleSystem_updateParticleQuads>);
  gx::luaClassFunction(L, "getEndSpinVar", gx::luaGuarded<lua_gx_ParticleSystem_getEndSpinVar>);
  gx::luaClassFunction(L, "setBlendAdditive", gx::luaGuarded<lua_gx_ParticleSystem_setBlendAdditive>);
  gx::luaClassFunction(L, "setLife", gx::luaGuarded<lua_gx_ParticleSystem_setLife>);
  gx::luaClassFunction(L, "setAngleVar", gx::luaGuarded<lua_gx_ParticleSystem_setAngleVar>);
  gx::luaClassFunction(L, "setRotationIsDir", gx::luaGuarded<lua_gx_ParticleSystem_setRotationIsDir>);
  gx::luaClassFunction(L, "start", gx::luaGuarded<lua_gx_ParticleSystem_start>);
  gx::luaClassFunction(L, "setEndSizeVar", gx::luaGuarded<lua_gx_ParticleSystem_setEndSizeVar>);
  gx::luaClassFunction(L, "setAngle", gx::luaGuarded<lua_gx_ParticleSystem_setAngle>);
  gx::luaClassFunction(L, "setBatchNode", gx::luaGuarded<lua_gx_ParticleSystem_setBatchNode>);
  gx::luaClassFunction(L, "getTangentialAccelVar", gx::luaGuarded<lua_gx_ParticleSystem_getTangentialAccelVar>);
  gx::luaClassFunction(L, "getEmitterMode", gx::luaGuarded<lua_gx_ParticleSystem_getEmitterMode>);
  gx::luaClassFunction(L, "setEndSpinVar", gx::luaGuarded<lua_gx_ParticleSystem_setEndSpinVar>);
  gx::luaClassFunction(L, "initWithFile", gx::luaGuarded<lua_gx_ParticleSystem_initWithFile>);
  gx::luaClassFunction(L, "getAngleVar", gx::luaGuarded<lua_gx_ParticleSystem_getAngleVar>);
  gx::luaClassFunction(L, "setStartColor", gx::luaGuarded<lua_gx_ParticleSystem_setStartColor>);
  gx::luaClassFunction(L, "getRotatePerSecondVar", gx::luaGuarded<lua_gx_ParticleSystem_getRotatePerSecondVar>);
  gx::luaClassFunction(L, "getEndSize", gx::luaGuarded<lua_gx_ParticleSystem_getEndSize>);
  gx::luaClassFunction(L, "getLife", gx::luaGuarded<lua_gx_ParticleSystem_getLife>);
  gx::luaClassFunction(L, "isPaused", gx::luaGuarded<lua_gx_ParticleSystem_isPaused>);
  gx::luaClassFunction(L, "setSpeedVar", gx::luaGuarded<lua_gx_ParticleSystem_setSpeedVar>);
  gx::luaClassFunction(L, "setAutoRemoveOnFinish", gx::luaGuarded<lua_gx_ParticleSystem_setAutoRemoveOnFinish>);
  gx::luaClassFunction(L, "setGravity", gx::luaGuarded<lua_gx_ParticleSystem_setGravity>);
  gx::luaClassFunction(L, "postStep", gx::luaGuarded<lua_gx_ParticleSystem_postStep>);
  gx::luaClassFunction(L, "setEmissionRate", gx::luaGuarded<lua_gx_ParticleSystem_setEmissionRate>);
  gx::luaClassFunction(L, "getEndColorVar", gx::luaGuarded<lua_gx_ParticleSystem_getEndColorVar>);
  gx::luaClassFunction(L, "getRotationIsDir", gx::luaGuarded<lua_gx_ParticleSystem_getRotationIsDir>);
  gx::luaClassFunction(L, "getEmissionRate", gx::luaGuarded<lua_gx_ParticleSystem_getEmissionRate>);
  gx::luaClassFunction(L, "getEndColor", gx::luaGuarded<lua_gx_ParticleSystem_getEndColor>);
  gx::luaClassFunction(L, "getLifeVar", gx::luaGuarded<lua_gx_ParticleSystem_getLifeVar>);
  gx::luaClassFunction(L, "setStartSizeVar", gx::luaGuarded<lua_gx_ParticleSystem_setStartSizeVar>);
  gx::luaClassFunction(L, "getStartRadius", gx::luaGuarded<lua_gx_ParticleSystem_getStartRadius>);
  gx::luaClassFunction(L, "getParticleCount", gx::luaGuarded<lua_gx_ParticleSystem_getParticleCount>);
  gx::luaClassFunction(L, "getStartRadiusVar", gx::luaGuarded<lua_gx_ParticleSystem_getStartRadiusVar>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_ParticleSystem_getBlendFunc>);
  gx::luaClassFunction(L, "setStartColorVar", gx::luaGuarded<lua_gx_ParticleSystem_setStartColorVar>);
  gx::luaClassFunction(L, "setEndSpin", gx::luaGuarded<lua_gx_ParticleSystem_setEndSpin>);
  gx::luaClassFunction(L, "setRadialAccel", gx::luaGuarded<lua_gx_ParticleSystem_setRadialAccel>);
  gx::luaClassFunction(L, "initWithDictionary", gx::luaGuarded<lua_gx_ParticleSystem_initWithDictionary>);
  gx::luaClassFunction(L, "isAutoRemoveOnFinish", gx::luaGuarded<lua_gx_ParticleSystem_isAutoRemoveOnFinish>);
  gx::luaClassFunction(L, "isSourcePositionCompatible", gx::luaGuarded<lua_gx_ParticleSystem_isSourcePositionCompatible>);
  gx::luaClassFunction(L, "getTotalParticles", gx::luaGuarded<lua_gx_ParticleSystem_getTotalParticles>);
  gx::luaClassFunction(L, "setStartRadiusVar", gx::luaGuarded<lua_gx_ParticleSystem_setStartRadiusVar>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_ParticleSystem_setBlendFunc>);
  gx::luaClassFunction(L, "getEndRadiusVar", gx::luaGuarded<lua_gx_ParticleSystem_getEndRadiusVar>);
  gx::luaClassFunction(L, "getStartColorVar", gx::luaGuarded<lua_gx_ParticleSystem_getStartColorVar>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleSystem_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSystem_createWithTotalParticles>);
  gx::luaClassFunction(L, "getAllParticleSystems", gx::luaGuarded<lua_gx_ParticleSystem_getAllParticleSystems>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleSystem>("ParticleSystem", "gx.ParticleSystem");
  return 1;
}

static int lua_gx_ParticleSystemQuad_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleSystemQuad();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleSystemQuad", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystemQuad:ParticleSystemQuad", argc, 0);
}

static int lua_gx_ParticleSystemQuad_setDisplayFrame(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystemQuad*>(gx::luaSelfOfType(L, "gx.ParticleSystemQuad"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystemQuad_setDisplayFrame", "gx.ParticleSystemQuad:setDisplayFrame", "gx.ParticleSystemQuad");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.ParticleSystemQuad:setDisplayFrame") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setDisplayFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystemQuad_setDisplayFrame", "gx.ParticleSystemQuad:setDisplayFrame", "gx.SpriteFrame!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystemQuad:setDisplayFrame", argc, 1);
}

static int lua_gx_ParticleSystemQuad_setTextureWithRect(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystemQuad*>(gx::luaSelfOfType(L, "gx.ParticleSystemQuad"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystemQuad_setTextureWithRect", "gx.ParticleSystemQuad:setTextureWithRect", "gx.ParticleSystemQuad");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Texture2D* arg1 = nullptr;
      gx::Rect arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.ParticleSystemQuad:setTextureWithRect") && arg1 != nullptr) && ok;
      ok = luaconv_read_rect(L, 3, &arg2, "gx.ParticleSystemQuad:setTextureWithRect") && ok;
      if (ok) {
        cobj->setTextureWithRect(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystemQuad_setTextureWithRect", "gx.ParticleSystemQuad:setTextureWithRect", "gx.Texture2D!,Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystemQuad:setTextureWithRect", argc, 2);
}

static int lua_gx_ParticleSystemQuad_listenRendererRecreated(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSystemQuad*>(gx::luaSelfOfType(L, "gx.ParticleSystemQuad"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSystemQuad_listenRendererRecreated", "gx.ParticleSystemQuad:listenRendererRecreated", "gx.ParticleSystemQuad");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::EventCustom* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.EventCustom", &arg1, "gx.ParticleSystemQuad:listenRendererRecreated") && ok;
      if (ok) {
        cobj->listenRendererRecreated(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystemQuad_listenRendererRecreated", "gx.ParticleSystemQuad:listenRendererRecreated", "gx.EventCustom");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSystemQuad:listenRendererRecreated", argc, 1);
}

static int lua_gx_ParticleSystemQuad_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.ParticleSystemQuad", gx::ParticleSystemQuad::create());
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.ParticleSystemQuad:create")) {
      luaconv_push_object(L, "gx.ParticleSystemQuad", gx::ParticleSystemQuad::create(arg1));
      return 1;
    }
  }
  if (argc == 1) {
    gx::ValueMap arg1{};
    if (luaconv_read_valuemap(L, 2, &arg1, "gx.ParticleSystemQuad:create")) {
      luaconv_push_object(L, "gx.ParticleSystemQuad", gx::ParticleSystemQuad::create(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.ParticleSystemQuad:create", argc, 1, "|string|ValueMap");
}

static int lua_gx_ParticleSystemQuad_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSystemQuad:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleSystemQuad", gx::ParticleSystemQuad::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSystemQuad_createWithTotalParticles", "gx.ParticleSystemQuad:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSystemQuad:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleSystemQuad(lua_State* L) {
  tolua_usertype(L, "gx.ParticleSystemQuad");
  gx::luaDeclareClass(L, "ParticleSystemQuad", "gx.ParticleSystemQuad", "gx.ParticleSystem", nullptr);
  tolua_beginmodule(L, "ParticleSystemQuad");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleSystemQuad_constructor>);
  gx::luaClassFunction(L, "setDisplayFrame", gx::luaGuarded<lua_gx_ParticleSystemQuad_setDisplayFrame>);
  gx::luaClassFunction(L, "setTextureWithRect", gx::luaGuarded<lua_gx_ParticleSystemQuad_setTextureWithRect>);
  gx::luaClassFunction(L, "listenRendererRecreated", gx::luaGuarded<lua_gx_ParticleSystemQuad_listenRendererRecreated>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleSystemQuad_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSystemQuad_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleSystemQuad>("ParticleSystemQuad", "gx.ParticleSystemQuad");
  return 1;
}
