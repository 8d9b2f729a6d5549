// generated from bindings/gx/particle_presets.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/particles/ParticlePresets.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ParticleFire_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleFire();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleFire", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleFire:ParticleFire", argc, 0);
}

static int lua_gx_ParticleFire_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleFire", gx::ParticleFire::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleFire:create", argc, 0);
}

static int lua_gx_ParticleFire_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleFire:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleFire", gx::ParticleFire::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleFire_createWithTotalParticles", "gx.ParticleFire:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleFire:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleFire(lua_State* L) {
  tolua_usertype(L, "gx.ParticleFire");
  gx::luaDeclareClass(L, "ParticleFire", "gx.ParticleFire", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleFire");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleFire_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleFire_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleFire_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleFire>("ParticleFire", "gx.ParticleFire");
  return 1;
}

static int lua_gx_ParticleFireworks_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleFireworks();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleFireworks", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleFireworks:ParticleFireworks", argc, 0);
}

static int lua_gx_ParticleFireworks_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleFireworks*>(gx::luaSelfOfType(L, "gx.ParticleFireworks"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleFireworks_init", "gx.ParticleFireworks:init", "gx.ParticleFireworks");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleFireworks:init", argc, 0);
}

static int lua_gx_ParticleFireworks_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleFireworks*>(gx::luaSelfOfType(L, "gx.ParticleFireworks"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleFireworks_initWithTotalParticles", "gx.ParticleFireworks:initWithTotalParticles", "gx.ParticleFireworks");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleFireworks:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleFireworks_initWithTotalParticles", "gx.ParticleFireworks:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleFireworks:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleFireworks_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleFireworks", gx::ParticleFireworks::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleFireworks:create", argc, 0);
}

static int lua_gx_ParticleFireworks_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleFireworks:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleFireworks", gx::ParticleFireworks::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleFireworks_createWithTotalParticles", "gx.ParticleFireworks:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleFireworks:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleFireworks(lua_State* L) {
  tolua_usertype(L, "gx.ParticleFireworks");
  gx::luaDeclareClass(L, "ParticleFireworks", "gx.ParticleFireworks", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleFireworks");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleFireworks_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleFireworks_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleFireworks_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleFireworks_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleFireworks_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleFireworks>("ParticleFireworks", "gx.ParticleFireworks");
  return 1;
}

static int lua_gx_ParticleSun_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleSun();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleSun", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSun:ParticleSun", argc, 0);
}

static int lua_gx_ParticleSun_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSun*>(gx::luaSelfOfType(L, "gx.ParticleSun"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSun_init", "gx.ParticleSun:init", "gx.ParticleSun");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSun:init", argc, 0);
}

static int lua_gx_ParticleSun_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSun*>(gx::luaSelfOfType(L, "gx.ParticleSun"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSun_initWithTotalParticles", "gx.ParticleSun:initWithTotalParticles", "gx.ParticleSun");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSun:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSun_initWithTotalParticles", "gx.ParticleSun:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSun:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleSun_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleSun", gx::ParticleSun::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSun:create", argc, 0);
}

static int lua_gx_ParticleSun_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSun:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleSun", gx::ParticleSun::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSun_createWithTotalParticles", "gx.ParticleSun:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSun:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleSun(lua_State* L) {
  tolua_usertype(L, "gx.ParticleSun");
  gx::luaDeclareClass(L, "ParticleSun", "gx.ParticleSun", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleSun");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleSun_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleSun_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSun_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleSun_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSun_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleSun>("ParticleSun", "gx.ParticleSun");
  return 1;
}

static int lua_gx_ParticleGalaxy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleGalaxy();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleGalaxy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleGalaxy:ParticleGalaxy", argc, 0);
}

static int lua_gx_ParticleGalaxy_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleGalaxy*>(gx::luaSelfOfType(L, "gx.ParticleGalaxy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleGalaxy_init", "gx.ParticleGalaxy:init", "gx.ParticleGalaxy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleGalaxy:init", argc, 0);
}

static int lua_gx_ParticleGalaxy_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleGalaxy*>(gx::luaSelfOfType(L, "gx.ParticleGalaxy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleGalaxy_initWithTotalParticles", "gx.ParticleGalaxy:initWithTotalParticles", "gx.ParticleGalaxy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleGalaxy:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleGalaxy_initWithTotalParticles", "gx.ParticleGalaxy:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleGalaxy:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleGalaxy_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleGalaxy", gx::ParticleGalaxy::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleGalaxy:create", argc, 0);
}

static int lua_gx_ParticleGalaxy_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleGalaxy:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleGalaxy", gx::ParticleGalaxy::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleGalaxy_createWithTotalParticles", "gx.ParticleGalaxy:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleGalaxy:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleGalaxy(lua_State* L) {
  tolua_usertype(L, "gx.ParticleGalaxy");
  gx::luaDeclareClass(L, "ParticleGalaxy", "gx.ParticleGalaxy", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleGalaxy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleGalaxy_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleGalaxy_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleGalaxy_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleGalaxy_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleGalaxy_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleGalaxy>("ParticleGalaxy", "gx.ParticleGalaxy");
  return 1;
}

static int lua_gx_ParticleFlower_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleFlower();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleFlower", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleFlower:ParticleFlower", argc, 0);
}

static int lua_gx_ParticleFlower_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleFlower*>(gx::luaSelfOfType(L, "gx.ParticleFlower"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleFlower_init", "gx.ParticleFlower:init", "gx.ParticleFlower");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleFlower:init", argc, 0);
}

static int lua_gx_ParticleFlower_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleFlower*>(gx::luaSelfOfType(L, "gx.ParticleFlower"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleFlower_initWithTotalParticles", "gx.ParticleFlower:initWithTotalParticles", "gx.ParticleFlower");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleFlower:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleFlower_initWithTotalParticles", "gx.ParticleFlower:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleFlower:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleFlower_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleFlower", gx::ParticleFlower::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleFlower:create", argc, 0);
}

static int lua_gx_ParticleFlower_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleFlower:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleFlower", gx::ParticleFlower::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleFlower_createWithTotalParticles", "gx.ParticleFlower:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleFlower:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleFlower(lua_State* L) {
  tolua_usertype(L, "gx.ParticleFlower");
  gx::luaDeclareClass(L, "ParticleFlower", "gx.ParticleFlower", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleFlower");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleFlower_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleFlower_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleFlower_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleFlower_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleFlower_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleFlower>("ParticleFlower", "gx.ParticleFlower");
  return 1;
}

static int lua_gx_ParticleMeteor_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleMeteor();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleMeteor", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleMeteor:ParticleMeteor", argc, 0);
}

static int lua_gx_ParticleMeteor_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleMeteor*>(gx::luaSelfOfType(L, "gx.ParticleMeteor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleMeteor_init", "gx.ParticleMeteor:init", "gx.ParticleMeteor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleMeteor:init", argc, 0);
}

static int lua_gx_ParticleMeteor_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleMeteor*>(gx::luaSelfOfType(L, "gx.ParticleMeteor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleMeteor_initWithTotalParticles", "gx.ParticleMeteor:initWithTotalParticles", "gx.ParticleMeteor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleMeteor:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleMeteor_initWithTotalParticles", "gx.ParticleMeteor:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleMeteor:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleMeteor_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleMeteor", gx::ParticleMeteor::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleMeteor:create", argc, 0);
}

static int lua_gx_ParticleMeteor_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleMeteor:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleMeteor", gx::ParticleMeteor::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleMeteor_createWithTotalParticles", "gx.ParticleMeteor:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleMeteor:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleMeteor(lua_State* L) {
  tolua_usertype(L, "gx.ParticleMeteor");
  gx::luaDeclareClass(L, "ParticleMeteor", "gx.ParticleMeteor", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleMeteor");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleMeteor_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleMeteor_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleMeteor_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleMeteor_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleMeteor_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleMeteor>("ParticleMeteor", "gx.ParticleMeteor");
  return 1;
}

static int lua_gx_ParticleSpiral_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleSpiral();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleSpiral", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSpiral:ParticleSpiral", argc, 0);
}

static int lua_gx_ParticleSpiral_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSpiral*>(gx::luaSelfOfType(L, "gx.ParticleSpiral"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSpiral_init", "gx.ParticleSpiral:init", "gx.ParticleSpiral");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSpiral:init", argc, 0);
}

static int lua_gx_ParticleSpiral_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSpiral*>(gx::luaSelfOfType(L, "gx.ParticleSpiral"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSpiral_initWithTotalParticles", "gx.ParticleSpiral:initWithTotalParticles", "gx.ParticleSpiral");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSpiral:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSpiral_initWithTotalParticles", "gx.ParticleSpiral:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSpiral:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleSpiral_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleSpiral", gx::ParticleSpiral::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSpiral:create", argc, 0);
}

static int lua_gx_ParticleSpiral_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSpiral:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleSpiral", gx::ParticleSpiral::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSpiral_createWithTotalParticles", "gx.ParticleSpiral:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSpiral:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleSpiral(lua_State* L) {
  tolua_usertype(L, "gx.ParticleSpiral");
  gx::luaDeclareClass(L, "ParticleSpiral", "gx.ParticleSpiral", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleSpiral");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleSpiral_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleSpiral_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSpiral_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleSpiral_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSpiral_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleSpiral>("ParticleSpiral", "gx.ParticleSpiral");
  return 1;
}

static int lua_gx_ParticleExplosion_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleExplosion();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleExplosion", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleExplosion:ParticleExplosion", argc, 0);
}

static int lua_gx_ParticleExplosion_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleExplosion*>(gx::luaSelfOfType(L, "gx.ParticleExplosion"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleExplosion_init", "gx.ParticleExplosion:init", "gx.ParticleExplosion");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleExplosion:init", argc, 0);
}

static int lua_gx_ParticleExplosion_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleExplosion*>(gx::luaSelfOfType(L, "gx.ParticleExplosion"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleExplosion_initWithTotalParticles", "gx.ParticleExplosion:initWithTotalParticles", "gx.ParticleExplosion");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleExplosion:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleExplosion_initWithTotalParticles", "gx.ParticleExplosion:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleExplosion:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleExplosion_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleExplosion", gx::ParticleExplosion::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleExplosion:create", argc, 0);
}

static int lua_gx_ParticleExplosion_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleExplosion:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleExplosion", gx::ParticleExplosion::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleExplosion_createWithTotalParticles", "gx.ParticleExplosion:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleExplosion:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleExplosion(lua_State* L) {
  tolua_usertype(L, "gx.ParticleExplosion");
  gx::luaDeclareClass(L, "ParticleExplosion", "gx.ParticleExplosion", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleExplosion");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleExplosion_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleExplosion_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleExplosion_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleExplosion_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleExplosion_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleExplosion>("ParticleExplosion", "gx.ParticleExplosion");
  return 1;
}

static int lua_gx_ParticleSmoke_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleSmoke();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleSmoke", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSmoke:ParticleSmoke", argc, 0);
}

static int lua_gx_ParticleSmoke_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSmoke*>(gx::luaSelfOfType(L, "gx.ParticleSmoke"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSmoke_init", "gx.ParticleSmoke:init", "gx.ParticleSmoke");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSmoke:init", argc, 0);
}

static int lua_gx_ParticleSmoke_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSmoke*>(gx::luaSelfOfType(L, "gx.ParticleSmoke"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSmoke_initWithTotalParticles", "gx.ParticleSmoke:initWithTotalParticles", "gx.ParticleSmoke");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSmoke:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSmoke_initWithTotalParticles", "gx.ParticleSmoke:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSmoke:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleSmoke_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleSmoke", gx::ParticleSmoke::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSmoke:create", argc, 0);
}

static int lua_gx_ParticleSmoke_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSmoke:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleSmoke", gx::ParticleSmoke::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSmoke_createWithTotalParticles", "gx.ParticleSmoke:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSmoke:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleSmoke(lua_State* L) {
  tolua_usertype(L, "gx.ParticleSmoke");
  gx::luaDeclareClass(L, "ParticleSmoke", "gx.ParticleSmoke", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleSmoke");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleSmoke_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleSmoke_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSmoke_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleSmoke_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSmoke_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleSmoke>("ParticleSmoke", "gx.ParticleSmoke");
  return 1;
}

static int lua_gx_ParticleSnow_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleSnow();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleSnow", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSnow:ParticleSnow", argc, 0);
}

static int lua_gx_ParticleSnow_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSnow*>(gx::luaSelfOfType(L, "gx.ParticleSnow"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSnow_init", "gx.ParticleSnow:init", "gx.ParticleSnow");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSnow:init", argc, 0);
}

static int lua_gx_ParticleSnow_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleSnow*>(gx::luaSelfOfType(L, "gx.ParticleSnow"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleSnow_initWithTotalParticles", "gx.ParticleSnow:initWithTotalParticles", "gx.ParticleSnow");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSnow:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSnow_initWithTotalParticles", "gx.ParticleSnow:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleSnow:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleSnow_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleSnow", gx::ParticleSnow::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSnow:create", argc, 0);
}

static int lua_gx_ParticleSnow_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleSnow:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleSnow", gx::ParticleSnow::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleSnow_createWithTotalParticles", "gx.ParticleSnow:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleSnow:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleSnow(lua_State* L) {
  tolua_usertype(L, "gx.ParticleSnow");
  gx::luaDeclareClass(L, "ParticleSnow", "gx.ParticleSnow", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleSnow");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleSnow_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleSnow_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSnow_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleSnow_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleSnow_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleSnow>("ParticleSnow", "gx.ParticleSnow");
  return 1;
}

static int lua_gx_ParticleRain_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleRain();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleRain", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleRain:ParticleRain", argc, 0);
}

static int lua_gx_ParticleRain_init(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleRain*>(gx::luaSelfOfType(L, "gx.ParticleRain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleRain_init", "gx.ParticleRain:init", "gx.ParticleRain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleRain:init", argc, 0);
}

static int lua_gx_ParticleRain_initWithTotalParticles(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleRain*>(gx::luaSelfOfType(L, "gx.ParticleRain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleRain_initWithTotalParticles", "gx.ParticleRain:initWithTotalParticles", "gx.ParticleRain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleRain:initWithTotalParticles") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTotalParticles(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleRain_initWithTotalParticles", "gx.ParticleRain:initWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleRain:initWithTotalParticles", argc, 1);
}

static int lua_gx_ParticleRain_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParticleRain", gx::ParticleRain::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleRain:create", argc, 0);
}

static int lua_gx_ParticleRain_createWithTotalParticles(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleRain:createWithTotalParticles") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleRain", gx::ParticleRain::createWithTotalParticles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleRain_createWithTotalParticles", "gx.ParticleRain:createWithTotalParticles", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleRain:createWithTotalParticles", argc, 1);
}

int register_cc_ParticleRain(lua_State* L) {
  tolua_usertype(L, "gx.ParticleRain");
  gx::luaDeclareClass(L, "ParticleRain", "gx.ParticleRain", "gx.ParticleSystemQuad", nullptr);
  tolua_beginmodule(L, "ParticleRain");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleRain_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ParticleRain_init>);
  gx::luaClassFunction(L, "initWithTotalParticles", gx::luaGuarded<lua_gx_ParticleRain_initWithTotalParticles>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleRain_create>);
  gx::luaClassFunction(L, "createWithTotalParticles", gx::luaGuarded<lua_gx_ParticleRain_createWithTotalParticles>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleRain>("ParticleRain", "gx.ParticleRain");
  return 1;
}
