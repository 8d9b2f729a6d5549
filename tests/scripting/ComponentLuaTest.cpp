// The Lua component on a real node: script loading, the registry table, calls.
#include <fstream>
#include <string>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "scene/Node.h"
#include "scripting/ComponentLua.h"
#include "scripting/LuaConvObjects.h"
#include "support/SceneDoubles.h"

namespace gx::test {

namespace {
void registerComponentClass(lua_State* L) {
  // The type name has to be known before tolua_cclass builds the class on it. A null module name
  // opens the global table, and each beginmodule is matched by an endmodule, which keeps the Lua
  // stack level.
  tolua_usertype(L, "gx.ComponentLua");
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  tolua_cclass(L, "ComponentLua", "gx.ComponentLua", "gx.Ref", nullptr);
  tolua_endmodule(L);
  tolua_endmodule(L);
}
}  // namespace

class ComponentLuaTest : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    registerComponentClass(L());
  }
  void write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and a component can load it straight away.
    std::ofstream(dir.path() + "/" + name) << text;
  }
  // The registry table "component" entry of the key, as a Lua type name.
  std::string registryEntryType(const std::string& key) {
    lua_State* l = L();
    // Both ways out leave the stack as found: one value is popped when "component" is no table,
    // two when the entry was read as well. An absent key gives "nil", which differs from "no
    // table".
    lua_getfield(l, LUA_REGISTRYINDEX, "component");
    if (!lua_istable(l, -1)) {
      lua_pop(l, 1);
      return "no table";
    }
    lua_getfield(l, -1, key.c_str());
    std::string type = lua_typename(l, lua_type(l, -1));
    lua_pop(l, 2);
    return type;
  }

  testing::DirectorScope directorScope;
  // Every lifecycle function appends to the global `log`, so one string shows which calls came and
  // in what order.
  const std::string script =
      "local c = {}\n"
      "function c.onEnter(self) log = (log or '') .. 'enter;' end\n"
      "function c.onExit(self) log = (log or '') .. 'exit;' end\n"
      "function c.update(self, dt) log = (log or '') .. 'update ' .. dt .. ';' end\n"
      "function c.hello(self) return 'hi' end\n"
      "return c\n";
};

TEST_F(ComponentLuaTest, ScriptTableIsCalledThroughTheNodeAndDroppedWithTheComponent) {
  write("a.lua", script);
  write("b.lua", "return {}");
  ComponentLua* first = ComponentLua::create("a.lua");
  ComponentLua* second = ComponentLua::create("b.lua");
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->isLoaded());
  // Keys come from one process-wide sequence: consecutive decimal numbers.
  EXPECT_EQ(std::stoi(second->getInstanceKey()), std::stoi(first->getInstanceKey()) + 1);
  // Turning the key into a number and back must give the same text, which rules out padding, signs
  // or trailing characters.
  EXPECT_EQ(std::to_string(std::stoi(first->getInstanceKey())), first->getInstanceKey());
  EXPECT_EQ(registryEntryType(first->getInstanceKey()), "table");

  // The script's fields are reachable through the component's Lua objects.
  luaconv_push_object(L(), "gx.ComponentLua", first);
  lua_setglobal(L(), "comp");
  run("assert(comp:hello() == 'hi')");

  first->setName("lua");
  Node* node = Node::create();
  node->addComponent(first);
  const int top = lua_gettop(L());
  node->onEnter();
  // 0.5 is exact in binary, so the float reaches Lua and prints as "0.5" with no rounding tail.
  directorScope.director->getScheduler()->update(0.5f);
  node->onExit();
  EXPECT_EQ(lua_gettop(L()), top);
  EXPECT_EQ(global("log"), "enter;update 0.5;exit;");

  // The key is copied while the component is alive, because the steps below are meant to destroy
  // it.
  const std::string key = first->getInstanceKey();
  run("comp = nil");
  node->removeComponent("lua");
  // create() leaves a reference in the autorelease pool, so removing the component from the node
  // is not enough; the registry entry can go only after the pool has let go too.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(registryEntryType(key), "nil");
}

TEST_F(ComponentLuaTest, MissingFileSwitchesBetweenSourceAndCompiledNames) {
  write("a.luac", "return {}");
  write("b.lua", "return {}");
  struct Case {
    const char* path;
    const char* chosen;
    bool loaded;
  };
  // Only a.luac and b.lua exist. A missing .lua falls to .luac and the reverse, a file that exists
  // is taken as named, and a name with neither ending is kept and stays unloaded.
  const Case cases[] = {
      {"a.lua", "a.luac", true}, {"b.luac", "b.lua", true}, {"b.lua", "b.lua", true}, {"c.txt", "c.txt", false},
  };
  for (const Case& c : cases) {
    ComponentLua* component = ComponentLua::create(c.path);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->getScriptFileName(), c.chosen) << c.path;
    EXPECT_EQ(component->isLoaded(), c.loaded) << c.path;
  }
}

TEST_F(ComponentLuaTest, ScriptsThatGiveNoTableLeaveTheComponentUnloadedAndSilent) {
  // Four ways to get no table: another value, a syntax error, a runtime error and an empty chunk
  // that returns nothing.
  const char* scripts[] = {"return 5", "this is not lua", "error('boom')", ""};
  // The handler leaves its message in `traced`, so a value still nil at the end proves it was not
  // called.
  run("function __G__TRACKBACK__(m) traced = m end");
  for (const char* text : scripts) {
    write("s.lua", text);
    const int top = lua_gettop(L());
    ComponentLua* component = ComponentLua::create("s.lua");
    ASSERT_NE(component, nullptr);
    EXPECT_FALSE(component->isLoaded()) << text;
    EXPECT_EQ(component->getInstanceKey(), "") << text;
    component->onEnter();
    component->update(1);
    component->onExit();
    EXPECT_EQ(lua_gettop(L()), top) << text;
  }
  EXPECT_EQ(global("traced"), "nil") << "the chunk's errors are not traced";
}

TEST_F(ComponentLuaTest, TableWithoutFunctionsCallsNothing) {
  // Covers both kinds of gap: `update` is there but is a number, and `onEnter` is absent.
  write("empty.lua", "return {update = 5}");
  ComponentLua* component = ComponentLua::create("empty.lua");
  ASSERT_TRUE(component->isLoaded());
  // With the stack emptied first, the 9 sits at index 1. A call that popped too much or left
  // something behind would change the count or the value.
  lua_settop(L(), 0);
  lua_pushinteger(L(), 9);  // something of the caller's
  component->update(0.1f);
  component->onEnter();
  EXPECT_EQ(lua_gettop(L()), 1);
  EXPECT_EQ(lua_tointeger(L(), 1), 9);
}

}  // namespace gx::test
