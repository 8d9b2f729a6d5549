// generated from bindings/gx/scheduling.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/Scheduler.h"
#include "base/Timer.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Timer_setupTimerWithInterval(lua_State* L) {
  auto* cobj = static_cast<gx::Timer*>(gx::luaSelfOfType(L, "gx.Timer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Timer_setupTimerWithInterval", "gx.Timer:setupTimerWithInterval", "gx.Timer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      uint32_t arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Timer:setupTimerWithInterval") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.Timer:setupTimerWithInterval") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Timer:setupTimerWithInterval") && ok;
      if (ok) {
        cobj->setupTimerWithInterval(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Timer_setupTimerWithInterval", "gx.Timer:setupTimerWithInterval", "number,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Timer:setupTimerWithInterval", argc, 3);
}

static int lua_gx_Timer_update(lua_State* L) {
  auto* cobj = static_cast<gx::Timer*>(gx::luaSelfOfType(L, "gx.Timer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Timer_update", "gx.Timer:update", "gx.Timer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Timer:update") && ok;
      if (ok) {
        cobj->update(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Timer_update", "gx.Timer:update", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Timer:update", argc, 1);
}

static int lua_gx_Timer_isAborted(lua_State* L) {
  auto* cobj = static_cast<gx::Timer*>(gx::luaSelfOfType(L, "gx.Timer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Timer_isAborted", "gx.Timer:isAborted", "gx.Timer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAborted()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Timer:isAborted", argc, 0);
}

static int lua_gx_Timer_isExhausted(lua_State* L) {
  auto* cobj = static_cast<gx::Timer*>(gx::luaSelfOfType(L, "gx.Timer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Timer_isExhausted", "gx.Timer:isExhausted", "gx.Timer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isExhausted()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Timer:isExhausted", argc, 0);
}

static int lua_gx_Timer_trigger(lua_State* L) {
  auto* cobj = static_cast<gx::Timer*>(gx::luaSelfOfType(L, "gx.Timer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Timer_trigger", "gx.Timer:trigger", "gx.Timer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Timer:trigger") && ok;
      if (ok) {
        cobj->trigger(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Timer_trigger", "gx.Timer:trigger", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Timer:trigger", argc, 1);
}

static int lua_gx_Timer_cancel(lua_State* L) {
  auto* cobj = static_cast<gx::Timer*>(gx::luaSelfOfType(L, "gx.Timer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Timer_cancel", "gx.Timer:cancel", "gx.Timer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->cancel();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Timer:cancel", argc, 0);
}

static int lua_gx_Timer_setAborted(lua_State* L) {
  auto* cobj = static_cast<gx::Timer*>(gx::luaSelfOfType(L, "gx.Timer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Timer_setAborted", "gx.Timer:setAborted", "gx.Timer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setAborted();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Timer:setAborted", argc, 0);
}

int register_cc_Timer(lua_State* L) {
  tolua_usertype(L, "gx.Timer");
  gx::luaDeclareClass(L, "Timer", "gx.Timer", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Timer");
  gx::luaClassFunction(L, "setupTimerWithInterval", gx::luaGuarded<lua_gx_Timer_setupTimerWithInterval>);
  gx::luaClassFunction(L, "update", gx::luaGuarded<lua_gx_Timer_update>);
  gx::luaClassFunction(L, "isAborted", gx::luaGuarded<lua_gx_Timer_isAborted>);
  gx::luaClassFunction(L, "isExhausted", gx::luaGuarded<lua_gx_Timer_isExhausted>);
  gx::luaClassFunction(L, "trigger", gx::luaGuarded<lua_gx_Timer_trigger>);
  gx::luaClassFunction(L, "cancel", gx::luaGuarded<lua_gx_Timer_cancel>);
  gx::luaClassFunction(L, "setAborted", gx::luaGuarded<lua_gx_Timer_setAborted>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Timer>("Timer", "gx.Timer");
  return 1;
}

static int lua_gx_Scheduler_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Scheduler();
    made->autorelease();
    luaconv_push_object(L, "gx.Scheduler", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scheduler:Scheduler", argc, 0);
}

static int lua_gx_Scheduler_setTimeScale(lua_State* L) {
  auto* cobj = static_cast<gx::Scheduler*>(gx::luaSelfOfType(L, "gx.Scheduler"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scheduler_setTimeScale", "gx.Scheduler:setTimeScale", "gx.Scheduler");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Scheduler:setTimeScale") && ok;
      if (ok) {
        cobj->setTimeScale(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Scheduler_setTimeScale", "gx.Scheduler:setTimeScale", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scheduler:setTimeScale", argc, 1);
}

static int lua_gx_Scheduler_removeAllFunctionsToBePerformedInEngineThread(lua_State* L) {
  auto* cobj = static_cast<gx::Scheduler*>(gx::luaSelfOfType(L, "gx.Scheduler"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scheduler_removeAllFunctionsToBePerformedInEngineThread", "gx.Scheduler:removeAllFunctionsToBePerformedInEngineThread", "gx.Scheduler");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllFunctionsToBePerformedInEngineThread();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scheduler:removeAllFunctionsToBePerformedInEngineThread", argc, 0);
}

static int lua_gx_Scheduler_getTimeScale(lua_State* L) {
  auto* cobj = static_cast<gx::Scheduler*>(gx::luaSelfOfType(L, "gx.Scheduler"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scheduler_getTimeScale", "gx.Scheduler:getTimeScale", "gx.Scheduler");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTimeScale()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scheduler:getTimeScale", argc, 0);
}

int register_cc_Scheduler(lua_State* L) {
  tolua_usertype(L, "gx.Scheduler");
  gx::luaDeclareClass(L, "Scheduler", "gx.Scheduler", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Scheduler");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Scheduler_constructor>);
  gx::luaClassFunction(L, "setTimeScale", gx::luaGuarded<lua_gx_Scheduler_setTimeScale>);
  gx::luaClassFunction(L, "removeAllFunctionsToBePerformedInEngineThread", gx::luaGuarded<lua_gx_Scheduler_removeAllFunctionsToBePerformedInEngineThread>);
  gx::luaClassFunction(L, "getTimeScale", gx::luaGuarded<lua_gx_Scheduler_getTimeScale>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Scheduler>("Scheduler", "gx.Scheduler");
  return 1;
}

static int lua_gx_AsyncTaskPool_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::AsyncTaskPool();
    if (!gx::luaPushUserType(L, made, "gx.AsyncTaskPool")) {
      delete made;
      return 1;
    }
    gx::luaMarkMadeByNew(L, made);
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AsyncTaskPool:AsyncTaskPool", argc, 0);
}

static int lua_gx_AsyncTaskPool_stopTasks(lua_State* L) {
  auto* cobj = static_cast<gx::AsyncTaskPool*>(gx::luaSelfOfType(L, "gx.AsyncTaskPool"));
  if (cobj && cobj != gx::AsyncTaskPool::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AsyncTaskPool_stopTasks", "gx.AsyncTaskPool:stopTasks", "gx.AsyncTaskPool");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.AsyncTaskPool:stopTasks") && ok;
      if (ok) {
        cobj->stopTasks(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AsyncTaskPool_stopTasks", "gx.AsyncTaskPool:stopTasks", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AsyncTaskPool:stopTasks", argc, 1);
}

static int lua_gx_AsyncTaskPool_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::AsyncTaskPool::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AsyncTaskPool:destroyInstance", argc, 0);
}

static int lua_gx_AsyncTaskPool_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.AsyncTaskPool", gx::AsyncTaskPool::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AsyncTaskPool:getInstance", argc, 0);
}

int register_cc_AsyncTaskPool(lua_State* L) {
  tolua_usertype(L, "gx.AsyncTaskPool");
  gx::luaDeclareClass(L, "AsyncTaskPool", "gx.AsyncTaskPool", "", gx::luaDeleteTrackedCollector<gx::AsyncTaskPool>);
  tolua_beginmodule(L, "AsyncTaskPool");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_AsyncTaskPool_constructor>);
  gx::luaClassFunction(L, "stopTasks", gx::luaGuarded<lua_gx_AsyncTaskPool_stopTasks>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_AsyncTaskPool_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_AsyncTaskPool_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AsyncTaskPool>("AsyncTaskPool", "gx.AsyncTaskPool");
  return 1;
}
