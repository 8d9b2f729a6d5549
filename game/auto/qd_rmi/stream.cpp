// generated from bindings/qd_rmi/stream.bind; do not edit
#include "qd_rmi_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/LuaCdeSerializestream.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_qd_rmi_CLuaCdeSerializestream_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new CLuaCdeSerializestream();
    if (!gx::luaPushUserType(L, made, "CLuaCdeSerializestream")) {
      delete made;
      return 1;
    }
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:CLuaCdeSerializestream", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeDate(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeDate", "CLuaCdeSerializestream:writeDate", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaCdeSerializestream:writeDate") && ok;
      if (ok) {
        cobj->writeDate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeDate", "CLuaCdeSerializestream:writeDate", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeDate", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeString(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeString", "CLuaCdeSerializestream:writeString", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "CLuaCdeSerializestream:writeString") && ok;
      if (ok) {
        cobj->writeString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeString", "CLuaCdeSerializestream:writeString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeString", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeShort(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeShort", "CLuaCdeSerializestream:writeShort", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaCdeSerializestream:writeShort") && ok;
      if (ok) {
        cobj->writeShort(static_cast<int16_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeShort", "CLuaCdeSerializestream:writeShort", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeShort", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readDate(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readDate", "CLuaCdeSerializestream:readDate", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readDate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readDate", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readException(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readException", "CLuaCdeSerializestream:readException", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "CLuaCdeSerializestream:readException") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "CLuaCdeSerializestream:readException") && ok;
      if (ok) {
        cobj->readScriptException();
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_readException", "CLuaCdeSerializestream:readException", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readException", argc, 2);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readBool(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readBool", "CLuaCdeSerializestream:readBool", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->readBool()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readBool", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readByte(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readByte", "CLuaCdeSerializestream:readByte", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readByte()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readByte", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeException(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeException", "CLuaCdeSerializestream:writeException", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "CLuaCdeSerializestream:writeException") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "CLuaCdeSerializestream:writeException") && ok;
      if (ok) {
        cobj->writeScriptException(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeException", "CLuaCdeSerializestream:writeException", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeException", argc, 2);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readFloat(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readFloat", "CLuaCdeSerializestream:readFloat", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readFloat()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readFloat", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeDouble(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeDouble", "CLuaCdeSerializestream:writeDouble", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "CLuaCdeSerializestream:writeDouble") && ok;
      if (ok) {
        cobj->writeDouble(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeDouble", "CLuaCdeSerializestream:writeDouble", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeDouble", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeBool(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeBool", "CLuaCdeSerializestream:writeBool", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "CLuaCdeSerializestream:writeBool") && ok;
      if (ok) {
        cobj->writeBool(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeBool", "CLuaCdeSerializestream:writeBool", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeBool", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_setUseBitMark(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_setUseBitMark", "CLuaCdeSerializestream:setUseBitMark", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "CLuaCdeSerializestream:setUseBitMark") && ok;
      if (ok) {
        cobj->setUseBitMarkBoth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_setUseBitMark", "CLuaCdeSerializestream:setUseBitMark", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:setUseBitMark", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readLong64(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readLong64", "CLuaCdeSerializestream:readLong64", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readLong64()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readLong64", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeFloat(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeFloat", "CLuaCdeSerializestream:writeFloat", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "CLuaCdeSerializestream:writeFloat") && ok;
      if (ok) {
        cobj->writeFloat(static_cast<float>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeFloat", "CLuaCdeSerializestream:writeFloat", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeFloat", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeSize(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeSize", "CLuaCdeSerializestream:writeSize", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaCdeSerializestream:writeSize") && ok;
      if (ok) {
        cobj->writeSize(static_cast<uint32_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeSize", "CLuaCdeSerializestream:writeSize", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeSize", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readShort(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readShort", "CLuaCdeSerializestream:readShort", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readShort()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readShort", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readInt(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readInt", "CLuaCdeSerializestream:readInt", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readInt()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readInt", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readSize(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readSize", "CLuaCdeSerializestream:readSize", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readSize", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeByte(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeByte", "CLuaCdeSerializestream:writeByte", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaCdeSerializestream:writeByte") && ok;
      if (ok) {
        cobj->writeByte(static_cast<cdf::byte>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeByte", "CLuaCdeSerializestream:writeByte", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeByte", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readDouble(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readDouble", "CLuaCdeSerializestream:readDouble", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->readDouble()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readDouble", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_readString(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readString", "CLuaCdeSerializestream:readString", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->readString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:readString", argc, 0);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeLong64(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeLong64", "CLuaCdeSerializestream:writeLong64", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "CLuaCdeSerializestream:writeLong64") && ok;
      if (ok) {
        cobj->writeLong64Number(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeLong64", "CLuaCdeSerializestream:writeLong64", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeLong64", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_writeInt(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeInt", "CLuaCdeSerializestream:writeInt", "CLuaCdeSerializestream");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaCdeSerializestream:writeInt") && ok;
      if (ok) {
        cobj->writeInt(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_writeInt", "CLuaCdeSerializestream:writeInt", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeSerializestream:writeInt", argc, 1);
}

static int lua_qd_rmi_CLuaCdeSerializestream_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      bool arg1 = true;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_boolean(L, 2, &arg1, "CLuaCdeSerializestream:getInstance")) && ok;
      if (ok) {
        luaconv_push_object(L, "CLuaCdeSerializestream", CLuaCdeSerializestream::getInstance(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeSerializestream_getInstance", "CLuaCdeSerializestream:getInstance", "boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "CLuaCdeSerializestream:getInstance", argc, 0);
}

int register_qd_rmi_CLuaCdeSerializestream(lua_State* L) {
  tolua_usertype(L, "CLuaCdeSerializestream");
  gx::luaDeclareClass(L, "CLuaCdeSerializestream", "CLuaCdeSerializestream", "cdf.CSerializeStream", gx::luaDeleteCollector<CLuaCdeSerializestream>);
  tolua_beginmodule(L, "CLuaCdeSerializestream");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_constructor>);
  gx::luaClassFunction(L, "writeDate", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeDate>);
  gx::luaClassFunction(L, "writeString", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeString>);
  gx::luaClassFunction(L, "writeShort", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeShort>);
  gx::luaClassFunction(L, "readDate", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readDate>);
  gx::luaClassFunction(L, "readException", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readException>);
  gx::luaClassFunction(L, "readBool", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readBool>);
  gx::luaClassFunction(L, "readByte", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readByte>);
  gx::luaClassFunction(L, "writeException", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeException>);
  gx::luaClassFunction(L, "readFloat", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readFloat>);
  gx::luaClassFunction(L, "writeDouble", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeDouble>);
  gx::luaClassFunction(L, "writeBool", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeBool>);
  gx::luaClassFunction(L, "setUseBitMark", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_setUseBitMark>);
  gx::luaClassFunction(L, "readLong64", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readLong64>);
  gx::luaClassFunction(L, "writeFloat", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeFloat>);
  gx::luaClassFunction(L, "writeSize", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeSize>);
  gx::luaClassFunction(L, "readShort", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readShort>);
  gx::luaClassFunction(L, "readInt", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readInt>);
  gx::luaClassFunction(L, "readSize", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readSize>);
  gx::luaClassFunction(L, "writeByte", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeByte>);
  gx::luaClassFunction(L, "readDouble", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readDouble>);
  gx::luaClassFunction(L, "readString", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readString>);
  gx::luaClassFunction(L, "writeLong64", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeLong64>);
  gx::luaClassFunction(L, "writeInt", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeInt>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<CLuaCdeSerializestream>("CLuaCdeSerializestream", "CLuaCdeSerializestream");
  return 1;
}
