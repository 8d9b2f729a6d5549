// generated from bindings/gxaudio/audio.bind; do not edit
#include "gxaudio_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "audio/SimpleAudioEngine.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_gxaudio_SimpleAudioEngine_preloadBackgroundMusic(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_preloadBackgroundMusic", "gx.SimpleAudioEngine:preloadMusic", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SimpleAudioEngine:preloadBackgroundMusic") && ok;
      if (ok) {
        cobj->preloadBackgroundMusic(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_preloadBackgroundMusic", "gx.SimpleAudioEngine:preloadMusic", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:preloadBackgroundMusic", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_stopBackgroundMusic(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_stopBackgroundMusic", "gx.SimpleAudioEngine:stopMusic", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      bool arg1 = false;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_boolean(L, 2, &arg1, "gx.SimpleAudioEngine:stopBackgroundMusic")) && ok;
      if (ok) {
        cobj->stopBackgroundMusic(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_stopBackgroundMusic", "gx.SimpleAudioEngine:stopMusic", "boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:stopBackgroundMusic", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_stopAllEffects(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_stopAllEffects", "gx.SimpleAudioEngine:stopAllEffects", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopAllEffects();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:stopAllEffects", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_getBackgroundMusicVolume(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_getBackgroundMusicVolume", "gx.SimpleAudioEngine:getMusicVolume", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBackgroundMusicVolume()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:getBackgroundMusicVolume", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_resumeBackgroundMusic(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_resumeBackgroundMusic", "gx.SimpleAudioEngine:resumeMusic", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resumeBackgroundMusic();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:resumeBackgroundMusic", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_setBackgroundMusicVolume(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_setBackgroundMusicVolume", "gx.SimpleAudioEngine:setMusicVolume", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SimpleAudioEngine:setBackgroundMusicVolume") && ok;
      if (ok) {
        cobj->setBackgroundMusicVolume(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_setBackgroundMusicVolume", "gx.SimpleAudioEngine:setMusicVolume", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:setBackgroundMusicVolume", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_preloadEffect(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_preloadEffect", "gx.SimpleAudioEngine:preloadEffect", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SimpleAudioEngine:preloadEffect") && ok;
      if (ok) {
        cobj->preloadEffect(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_preloadEffect", "gx.SimpleAudioEngine:preloadEffect", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:preloadEffect", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_isBackgroundMusicPlaying(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_isBackgroundMusicPlaying", "gx.SimpleAudioEngine:isMusicPlaying", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isBackgroundMusicPlaying()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:isBackgroundMusicPlaying", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_getEffectsVolume(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_getEffectsVolume", "gx.SimpleAudioEngine:getEffectsVolume", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEffectsVolume()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:getEffectsVolume", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_willPlayBackgroundMusic(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_willPlayBackgroundMusic", "gx.SimpleAudioEngine:willPlayMusic", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->willPlayBackgroundMusic()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:willPlayBackgroundMusic", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_pauseEffect(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_pauseEffect", "gx.SimpleAudioEngine:pauseEffect", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.SimpleAudioEngine:pauseEffect") && ok;
      if (ok) {
        cobj->pauseEffect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_pauseEffect", "gx.SimpleAudioEngine:pauseEffect", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:pauseEffect", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_playEffect(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_playEffect", "gx.SimpleAudioEngine:playEffect", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 5) {
    {
      std::string arg1{};
      bool arg2 = false;
      double arg3 = 1.0;
      double arg4 = 0.0;
      double arg5 = 1.0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SimpleAudioEngine:playEffect") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.SimpleAudioEngine:playEffect")) && ok;
      ok = (argc < 3 || luaconv_read_number(L, 4, &arg3, "gx.SimpleAudioEngine:playEffect")) && ok;
      ok = (argc < 4 || luaconv_read_number(L, 5, &arg4, "gx.SimpleAudioEngine:playEffect")) && ok;
      ok = (argc < 5 || luaconv_read_number(L, 6, &arg5, "gx.SimpleAudioEngine:playEffect")) && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->playEffect(arg1.c_str(),arg2,static_cast<float>(arg3),static_cast<float>(arg4),static_cast<float>(arg5))));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_playEffect", "gx.SimpleAudioEngine:playEffect", "string,boolean=,number=,number=,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:playEffect", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_rewindBackgroundMusic(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_rewindBackgroundMusic", "gx.SimpleAudioEngine:rewindMusic", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->rewindBackgroundMusic();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:rewindBackgroundMusic", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_playBackgroundMusic(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_playBackgroundMusic", "gx.SimpleAudioEngine:playMusic", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      bool arg2 = false;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SimpleAudioEngine:playBackgroundMusic") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.SimpleAudioEngine:playBackgroundMusic")) && ok;
      if (ok) {
        cobj->playBackgroundMusic(arg1.c_str(),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_playBackgroundMusic", "gx.SimpleAudioEngine:playMusic", "string,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:playBackgroundMusic", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_resumeAllEffects(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_resumeAllEffects", "gx.SimpleAudioEngine:resumeAllEffects", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resumeAllEffects();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:resumeAllEffects", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_setEffectsVolume(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_setEffectsVolume", "gx.SimpleAudioEngine:setEffectsVolume", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SimpleAudioEngine:setEffectsVolume") && ok;
      if (ok) {
        cobj->setEffectsVolume(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_setEffectsVolume", "gx.SimpleAudioEngine:setEffectsVolume", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:setEffectsVolume", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_stopEffect(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_stopEffect", "gx.SimpleAudioEngine:stopEffect", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.SimpleAudioEngine:stopEffect") && ok;
      if (ok) {
        cobj->stopEffect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_stopEffect", "gx.SimpleAudioEngine:stopEffect", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:stopEffect", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_pauseBackgroundMusic(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_pauseBackgroundMusic", "gx.SimpleAudioEngine:pauseMusic", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pauseBackgroundMusic();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:pauseBackgroundMusic", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_pauseAllEffects(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_pauseAllEffects", "gx.SimpleAudioEngine:pauseAllEffects", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pauseAllEffects();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:pauseAllEffects", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_unloadEffect(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_unloadEffect", "gx.SimpleAudioEngine:unloadEffect", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SimpleAudioEngine:unloadEffect") && ok;
      if (ok) {
        cobj->unloadEffect(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_unloadEffect", "gx.SimpleAudioEngine:unloadEffect", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:unloadEffect", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_resumeEffect(lua_State* L) {
  auto* cobj = static_cast<GxAudio::SimpleAudioEngine*>(gx::luaSelfOfType(L, "gx.SimpleAudioEngine"));
  if (cobj && cobj != GxAudio::SimpleAudioEngine::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_gxaudio_SimpleAudioEngine_resumeEffect", "gx.SimpleAudioEngine:resumeEffect", "gx.SimpleAudioEngine");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.SimpleAudioEngine:resumeEffect") && ok;
      if (ok) {
        cobj->resumeEffect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_gxaudio_SimpleAudioEngine_resumeEffect", "gx.SimpleAudioEngine:resumeEffect", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SimpleAudioEngine:resumeEffect", argc, 1);
}

static int lua_gx_gxaudio_SimpleAudioEngine_end(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    GxAudio::SimpleAudioEngine::end();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SimpleAudioEngine:end", argc, 0);
}

static int lua_gx_gxaudio_SimpleAudioEngine_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.SimpleAudioEngine", GxAudio::SimpleAudioEngine::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SimpleAudioEngine:getInstance", argc, 0);
}

int register_gx_gxaudio_SimpleAudioEngine(lua_State* L) {
  tolua_usertype(L, "gx.SimpleAudioEngine");
  gx::luaDeclareClass(L, "SimpleAudioEngine", "gx.SimpleAudioEngine", "", nullptr);
  tolua_beginmodule(L, "SimpleAudioEngine");
  gx::luaClassFunction(L, "preloadMusic", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_preloadBackgroundMusic>);
  gx::luaClassFunction(L, "stopMusic", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_stopBackgroundMusic>);
  gx::luaClassFunction(L, "stopAllEffects", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_stopAllEffects>);
  gx::luaClassFunction(L, "getMusicVolume", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_getBackgroundMusicVolume>);
  gx::luaClassFunction(L, "resumeMusic", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_resumeBackgroundMusic>);
  gx::luaClassFunction(L, "setMusicVolume", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_setBackgroundMusicVolume>);
  gx::luaClassFunction(L, "preloadEffect", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_preloadEffect>);
  gx::luaClassFunction(L, "isMusicPlaying", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_isBackgroundMusicPlaying>);
  gx::luaClassFunction(L, "getEffectsVolume", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_getEffectsVolume>);
  gx::luaClassFunction(L, "willPlayMusic", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_willPlayBackgroundMusic>);
  gx::luaClassFunction(L, "pauseEffect", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_pauseEffect>);
  gx::luaClassFunction(L, "playEffect", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_playEffect>);
  gx::luaClassFunction(L, "rewindMusic", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_rewindBackgroundMusic>);
  gx::luaClassFunction(L, "playMusic", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_playBackgroundMusic>);
  gx::luaClassFunction(L, "resumeAllEffects", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_resumeAllEffects>);
  gx::luaClassFunction(L, "setEffectsVolume", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_setEffectsVolume>);
  gx::luaClassFunction(L, "stopEffect", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_stopEffect>);
  gx::luaClassFunction(L, "pauseMusic", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_pauseBackgroundMusic>);
  gx::luaClassFunction(L, "pauseAllEffects", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_pauseAllEffects>);
  gx::luaClassFunction(L, "unloadEffect", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_unloadEffect>);
  gx::luaClassFunction(L, "resumeEffect", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_resumeEffect>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_end>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_gxaudio_SimpleAudioEngine_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<GxAudio::SimpleAudioEngine>("SimpleAudioEngine", "gx.SimpleAudioEngine");
  return 1;
}
