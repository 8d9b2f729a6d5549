// generated from bindings/audioengine/audioengine.bind; do not edit
#include "audioengine_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioEngine.h"
#include "scripting/manual/LuaAudioEngine.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_audioengine_AudioProfile_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::experimental::AudioProfile();
    if (!gx::luaPushUserType(L, made, "gxexp.AudioProfile")) {
      delete made;
      return 1;
    }
    gx::luaMarkMadeByNew(L, made);
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.AudioProfile:AudioProfile", argc, 0);
}

int register_gx_audioengine_AudioProfile(lua_State* L) {
  tolua_usertype(L, "gxexp.AudioProfile");
  gx::luaDeclareClass(L, "AudioProfile", "gxexp.AudioProfile", "", gx::luaDeleteTrackedCollector<gx::experimental::AudioProfile>);
  tolua_beginmodule(L, "AudioProfile");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_audioengine_AudioProfile_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::experimental::AudioProfile>("AudioProfile", "gxexp.AudioProfile");
  return 1;
}

static int lua_gx_audioengine_AudioEngine_lazyInit(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (gx::experimental::AudioEngine::lazyInit()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:lazyInit", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_setCurrentTime(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:setCurrentTime") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxexp.AudioEngine:setCurrentTime") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::experimental::AudioEngine::setCurrentTime(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_setCurrentTime", "gxexp.AudioEngine:setCurrentTime", "int,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:setCurrentTime", argc, 2);
}

static int lua_gx_audioengine_AudioEngine_getVolume(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:getVolume") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(gx::experimental::AudioEngine::getVolume(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_getVolume", "gxexp.AudioEngine:getVolume", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:getVolume", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_uncache(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.AudioEngine:uncache") && ok;
      if (ok) {
        gx::experimental::AudioEngine::uncache(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_uncache", "gxexp.AudioEngine:uncache", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:uncache", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_resumeAll(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::experimental::AudioEngine::resumeAll();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:resumeAll", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_stopAll(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::experimental::AudioEngine::stopAll();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:stopAll", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_pause(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:pause") && ok;
      if (ok) {
        gx::experimental::AudioEngine::pause(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_pause", "gxexp.AudioEngine:pause", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:pause", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_getMaxAudioInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::experimental::AudioEngine::getMaxAudioInstance()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:getMaxAudioInstance", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_isEnabled(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (gx::experimental::AudioEngine::isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:isEnabled", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_getCurrentTime(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:getCurrentTime") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(gx::experimental::AudioEngine::getCurrentTime(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_getCurrentTime", "gxexp.AudioEngine:getCurrentTime", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:getCurrentTime", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_setMaxAudioInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:setMaxAudioInstance") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::experimental::AudioEngine::setMaxAudioInstance(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_setMaxAudioInstance", "gxexp.AudioEngine:setMaxAudioInstance", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:setMaxAudioInstance", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_isLoop(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:isLoop") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::experimental::AudioEngine::isLoop(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_isLoop", "gxexp.AudioEngine:isLoop", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:isLoop", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_pauseAll(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::experimental::AudioEngine::pauseAll();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:pauseAll", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_uncacheAll(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::experimental::AudioEngine::uncacheAll();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:uncacheAll", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_setVolume(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:setVolume") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxexp.AudioEngine:setVolume") && ok;
      if (ok) {
        gx::experimental::AudioEngine::setVolume(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_setVolume", "gxexp.AudioEngine:setVolume", "int,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:setVolume", argc, 2);
}

static int lua_gx_audioengine_AudioEngine_setEnabled(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxexp.AudioEngine:setEnabled") && ok;
      if (ok) {
        gx::experimental::AudioEngine::setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_setEnabled", "gxexp.AudioEngine:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:setEnabled", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_play2d(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 4) {
    {
      std::string arg1{};
      bool arg2 = false;
      double arg3 = 1.0;
      gx::experimental::AudioProfile* arg4 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.AudioEngine:play2d") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gxexp.AudioEngine:play2d")) && ok;
      ok = (argc < 3 || luaconv_read_number(L, 4, &arg3, "gxexp.AudioEngine:play2d")) && ok;
      ok = (argc < 4 || luaconv_read_object(L, 5, "gxexp.AudioProfile", &arg4, "gxexp.AudioEngine:play2d")) && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(gx::experimental::AudioEngine::play2d(arg1,arg2,static_cast<float>(arg3),gx::luaAudioProfileArgument(L,arg4,"lua_gx_audioengine_AudioEngine_play2d"))));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_play2d", "gxexp.AudioEngine:play2d", "string,boolean=,number=,gxexp.AudioProfile=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:play2d", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_getState(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:getState") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(gx::experimental::AudioEngine::getState(arg1))));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_getState", "gxexp.AudioEngine:getState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:getState", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_resume(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:resume") && ok;
      if (ok) {
        gx::experimental::AudioEngine::resume(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_resume", "gxexp.AudioEngine:resume", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:resume", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_stop(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:stop") && ok;
      if (ok) {
        gx::experimental::AudioEngine::stop(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_stop", "gxexp.AudioEngine:stop", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:stop", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_end(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::experimental::AudioEngine::end();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:end", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_getDuration(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:getDuration") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(gx::experimental::AudioEngine::getDuration(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_getDuration", "gxexp.AudioEngine:getDuration", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:getDuration", argc, 1);
}

static int lua_gx_audioengine_AudioEngine_setLoop(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:setLoop") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxexp.AudioEngine:setLoop") && ok;
      if (ok) {
        gx::experimental::AudioEngine::setLoop(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_audioengine_AudioEngine_setLoop", "gxexp.AudioEngine:setLoop", "int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:setLoop", argc, 2);
}

static int lua_gx_audioengine_AudioEngine_getDefaultProfile(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxexp.AudioProfile", gx::experimental::AudioEngine::getDefaultProfile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:getDefaultProfile", argc, 0);
}

static int lua_gx_audioengine_AudioEngine_getProfile(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxexp.AudioEngine:getProfile")) {
      luaconv_push_object(L, "gxexp.AudioProfile", gx::experimental::AudioEngine::getProfile(arg1));
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxexp.AudioEngine:getProfile")) {
      luaconv_push_object(L, "gxexp.AudioProfile", gx::experimental::AudioEngine::getProfile(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxexp.AudioEngine:getProfile", argc, 1, "string|int");
}

static int lua_gx_audioengine_AudioEngine_getPlayingAudioCount(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::experimental::AudioEngine::getPlayingAudioCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.AudioEngine:getPlayingAudioCount", argc, 0);
}

int register_gx_audioengine_AudioEngine(lua_State* L) {
  tolua_usertype(L, "gxexp.AudioEngine");
  gx::luaDeclareClass(L, "AudioEngine", "gxexp.AudioEngine", "", nullptr);
  tolua_beginmodule(L, "AudioEngine");
  gx::luaClassFunction(L, "lazyInit", gx::luaGuarded<lua_gx_audioengine_AudioEngine_lazyInit>);
  gx::luaClassFunction(L, "setCurrentTime", gx::luaGuarded<lua_gx_audioengine_AudioEngine_setCurrentTime>);
  gx::luaClassFunction(L, "getVolume", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getVolume>);
  gx::luaClassFunction(L, "uncache", gx::luaGuarded<lua_gx_audioengine_AudioEngine_uncache>);
  gx::luaClassFunction(L, "resumeAll", gx::luaGuarded<lua_gx_audioengine_AudioEngine_resumeAll>);
  gx::luaClassFunction(L, "stopAll", gx::luaGuarded<lua_gx_audioengine_AudioEngine_stopAll>);
  gx::luaClassFunction(L, "pause", gx::luaGuarded<lua_gx_audioengine_AudioEngine_pause>);
  gx::luaClassFunction(L, "getMaxAudioInstance", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getMaxAudioInstance>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_audioengine_AudioEngine_isEnabled>);
  gx::luaClassFunction(L, "getCurrentTime", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getCurrentTime>);
  gx::luaClassFunction(L, "setMaxAudioInstance", gx::luaGuarded<lua_gx_audioengine_AudioEngine_setMaxAudioInstance>);
  gx::luaClassFunction(L, "isLoop", gx::luaGuarded<lua_gx_audioengine_AudioEngine_isLoop>);
  gx::luaClassFunction(L, "pauseAll", gx::luaGuarded<lua_gx_audioengine_AudioEngine_pauseAll>);
  gx::luaClassFunction(L, "uncacheAll", gx::luaGuarded<lua_gx_audioengine_AudioEngine_uncacheAll>);
  gx::luaClassFunction(L, "setVolume", gx::luaGuarded<lua_gx_audioengine_AudioEngine_setVolume>);
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_audioengine_AudioEngine_setEnabled>);
  gx::luaClassFunction(L, "play2d", gx::luaGuarded<lua_gx_audioengine_AudioEngine_play2d>);
  gx::luaClassFunction(L, "getState", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getState>);
  gx::luaClassFunction(L, "resume", gx::luaGuarded<lua_gx_audioengine_AudioEngine_resume>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_gx_audioengine_AudioEngine_stop>);
  gx::luaClassFunction(L, "endToLua", gx::luaGuarded<lua_gx_audioengine_AudioEngine_end>);
  gx::luaClassFunction(L, "getDuration", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getDuration>);
  gx::luaClassFunction(L, "setLoop", gx::luaGuarded<lua_gx_audioengine_AudioEngine_setLoop>);
  gx::luaClassFunction(L, "getDefaultProfile", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getDefaultProfile>);
  gx::luaClassFunction(L, "getProfile", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getProfile>);
  gx::luaClassFunction(L, "getPlayingAudioCount", gx::luaGuarded<lua_gx_audioengine_AudioEngine_getPlayingAudioCount>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::experimental::AudioEngine>("AudioEngine", "gxexp.AudioEngine");
  return 1;
}
