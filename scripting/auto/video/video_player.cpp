// generated from bindings/video/video_player.bind; do not edit
#include "video_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ui/VideoPlayer.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_experimental_video_VideoPlayer_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::experimental::ui::VideoPlayer>();
    made->autorelease();
    luaconv_push_object(L, "gxexp.VideoPlayer", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:VideoPlayer", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_getFileName(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_getFileName", "gxexp.VideoPlayer:getFileName", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFileName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:getFileName", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_getURL(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_getURL", "gxexp.VideoPlayer:getURL", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getURL());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:getURL", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_play(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_play", "gxexp.VideoPlayer:play", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->play();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:play", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_setKeepAspectRatioEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_setKeepAspectRatioEnabled", "gxexp.VideoPlayer:setKeepAspectRatioEnabled", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxexp.VideoPlayer:setKeepAspectRatioEnabled") && ok;
      if (ok) {
        cobj->setKeepAspectRatioEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_video_VideoPlayer_setKeepAspectRatioEnabled", "gxexp.VideoPlayer:setKeepAspectRatioEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:setKeepAspectRatioEnabled", argc, 1);
}

static int lua_gx_experimental_video_VideoPlayer_stop(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_stop", "gxexp.VideoPlayer:stop", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:stop", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_setFullScreenEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_setFullScreenEnabled", "gxexp.VideoPlayer:setFullScreenEnabled", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxexp.VideoPlayer:setFullScreenEnabled") && ok;
      if (ok) {
        cobj->setFullScreenEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_video_VideoPlayer_setFullScreenEnabled", "gxexp.VideoPlayer:setFullScreenEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:setFullScreenEnabled", argc, 1);
}

static int lua_gx_experimental_video_VideoPlayer_setFileName(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_setFileName", "gxexp.VideoPlayer:setFileName", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.VideoPlayer:setFileName") && ok;
      if (ok) {
        cobj->setFileName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_video_VideoPlayer_setFileName", "gxexp.VideoPlayer:setFileName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:setFileName", argc, 1);
}

static int lua_gx_experimental_video_VideoPlayer_setURL(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_setURL", "gxexp.VideoPlayer:setURL", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.VideoPlayer:setURL") && ok;
      if (ok) {
        cobj->setURL(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_video_VideoPlayer_setURL", "gxexp.VideoPlayer:setURL", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:setURL", argc, 1);
}

static int lua_gx_experimental_video_VideoPlayer_isKeepAspectRatioEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_isKeepAspectRatioEnabled", "gxexp.VideoPlayer:isKeepAspectRatioEnabled", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isKeepAspectRatioEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:isKeepAspectRatioEnabled", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_onPlayEvent(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_onPlayEvent", "gxexp.VideoPlayer:onPlayEvent", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.VideoPlayer:onPlayEvent") && ok;
      if (ok) {
        cobj->onPlayEvent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_video_VideoPlayer_onPlayEvent", "gxexp.VideoPlayer:onPlayEvent", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:onPlayEvent", argc, 1);
}

static int lua_gx_experimental_video_VideoPlayer_isFullScreenEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_isFullScreenEnabled", "gxexp.VideoPlayer:isFullScreenEnabled", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFullScreenEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:isFullScreenEnabled", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_isPlaying(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_isPlaying", "gxexp.VideoPlayer:isPlaying", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPlaying()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:isPlaying", argc, 0);
}

static int lua_gx_experimental_video_VideoPlayer_seekTo(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::ui::VideoPlayer*>(gx::luaSelfOfType(L, "gxexp.VideoPlayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_video_VideoPlayer_seekTo", "gxexp.VideoPlayer:seekTo", "gxexp.VideoPlayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxexp.VideoPlayer:seekTo") && ok;
      if (ok) {
        cobj->seekTo(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_video_VideoPlayer_seekTo", "gxexp.VideoPlayer:seekTo", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.VideoPlayer:seekTo", argc, 1);
}

static int lua_gx_experimental_video_VideoPlayer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxexp.VideoPlayer", gx::experimental::ui::VideoPlayer::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.VideoPlayer:create", argc, 0);
}

int register_gx_experimental_video_VideoPlayer(lua_State* L) {
  tolua_usertype(L, "gxexp.VideoPlayer");
  gx::luaDeclareClass(L, "VideoPlayer", "gxexp.VideoPlayer", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "VideoPlayer");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_constructor>);
  gx::luaClassFunction(L, "getFileName", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_getFileName>);
  gx::luaClassFunction(L, "getURL", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_getURL>);
  gx::luaClassFunction(L, "play", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_play>);
  gx::luaClassFunction(L, "setKeepAspectRatioEnabled", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_setKeepAspectRatioEnabled>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_stop>);
  gx::luaClassFunction(L, "setFullScreenEnabled", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_setFullScreenEnabled>);
  gx::luaClassFunction(L, "setFileName", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_setFileName>);
  gx::luaClassFunction(L, "setURL", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_setURL>);
  gx::luaClassFunction(L, "isKeepAspectRatioEnabled", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_isKeepAspectRatioEnabled>);
  gx::luaClassFunction(L, "onPlayEvent", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_onPlayEvent>);
  gx::luaClassFunction(L, "isFullScreenEnabled", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_isFullScreenEnabled>);
  gx::luaClassFunction(L, "isPlaying", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_isPlaying>);
  gx::luaClassFunction(L, "seekTo", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_seekTo>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_experimental_video_VideoPlayer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::experimental::ui::VideoPlayer>("VideoPlayer", "gxexp.VideoPlayer");
  return 1;
}
