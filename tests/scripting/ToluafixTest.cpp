// Object ids, userdata identity, destruction, and handler ids.
#include "LuaFixture.h"
#include "base/ScriptEngineManager.h"
#include "scripting/Toluafix.h"
#include "scripting/ToluaGuards.h"

namespace gx::test {

using ToluafixTest = LuaFixture;

namespace {
// Pushes reference-counted objects into Lua, destroys them from C++, and compares what scripts see
// with what the binding layer keeps in the registry. An object usually goes through the fixture's
// stack into a global, a chunk then asserts on that global, and the registry tables are counted
// before and after the last release. The count needs the named table to exist already, because
// lua_next has to be given a table, and it leaves the Lua stack as it found it. Function handler
// ids are tested through the toluafix calls directly, where the test itself must keep track of
// what lies on the stack.
int tableSize(lua_State* l, const char* name) {
  lua_pushstring(l, name);
  lua_rawget(l, LUA_REGISTRYINDEX);
  int n = 0;
  lua_pushnil(l);
  // Only the value is popped in the loop. The key has to stay on top, since lua_next uses it to
  // find the following entry and removes it itself when the table is exhausted.
  while (lua_next(l, -2)) {
    ++n;
    lua_pop(l, 1);
  }
  lua_pop(l, 1);
  return n;
}
}  // namespace

TEST_F(ToluafixTest, SameObjectSameUserdataAndTablesWrittenOnce) {
  auto* thing = new Thing();
  stack()->pushObject(thing, "gx.Ref");
  lua_setglobal(L(), "a");
  EXPECT_EQ(thing->getScriptId(), static_cast<int>(thing->getObjectId()));
  // The second push names another type on purpose: the object must come back as the userdata
  // already made, not as a second one.
  stack()->pushObject(thing, "gx.Thing");
  lua_setglobal(L(), "b");
  run("assert(a == b and rawequal(a, b))");
  run("assert(tolua.type(a) == 'gx.Thing')");  // dynamic type, not the name passed
  // Two pushes have happened by now, so a count of 1 shows that the second added no entry of its
  // own.
  EXPECT_EQ(tableSize(L(), kToluafixRefIdPtrMapping), 1);
  EXPECT_EQ(tableSize(L(), kToluafixRefIdTypeMapping), 1);
  EXPECT_EQ(lua_gettop(L()), 0);
  // This drops the last reference. The globals a and b still hold the userdata, yet the entries
  // must go, because the object's lifetime is decided in C++ and not by Lua.
  thing->release();
  EXPECT_EQ(tableSize(L(), kToluafixRefIdPtrMapping), 0);
  EXPECT_EQ(tableSize(L(), kToluaValueRoot), 0);
}

TEST_F(ToluafixTest, DerivedObjectRecordsItsDynamicType) {
  auto* derived = new DerivedThing();
  stack()->pushObject(derived, "gx.Ref");
  lua_setglobal(L(), "d");
  run("assert(tolua.type(d) == 'gx.DerivedThing')");
  lua_pushstring(L(), kToluafixRefIdTypeMapping);
  lua_rawget(L(), LUA_REGISTRYINDEX);
  // The type table is keyed by script id, so the id given to the object by its first push finds
  // the recorded name.
  lua_rawgeti(L(), -1, derived->getScriptId());
  // The string belongs to Lua and is read while it is still on the stack; the stack is cleared
  // only afterwards.
  EXPECT_STREQ(lua_tostring(L(), -1), "gx.DerivedThing");
  lua_settop(L(), 0);
  // An unregistered class falls back to the name the caller passes.
  auto* other = new UnregisteredThing();
  stack()->pushObject(other, "gx.Thing");
  lua_setglobal(L(), "u");
  run("assert(tolua.type(u) == 'gx.Thing')");
  derived->release();
  other->release();
}

TEST_F(ToluafixTest, UnregisteredClassIsPushedAfreshUnderEachName) {
  // Its Lua type depends on the name the caller passes, so no earlier push may be
  // handed back as is: pushed as the base and then as the derived type it ends up
  // derived, like a first push under the derived name.
  auto* other = new UnregisteredThing();
  stack()->pushObject(other, "gx.Ref");
  lua_setglobal(L(), "asBase");
  stack()->pushObject(other, "gx.Thing");
  lua_setglobal(L(), "asThing");
  run("assert(tolua.type(asThing) == 'gx.Thing')");
  // Both globals are one userdata, so the second push changed the type of the value that asBase
  // already held.
  run("assert(rawequal(asBase, asThing))");
  other->release();
  // A registered class keeps its cached userdata until the object goes.
  auto* thing = new Thing();
  stack()->pushObject(thing, "gx.Ref");
  stack()->pushObject(thing, "gx.Ref");
  // Both pushes left their result on the stack, so indices -1 and -2 are the second and the first
  // userdata.
  EXPECT_TRUE(lua_rawequal(L(), -1, -2));
  lua_settop(L(), 0);
  thing->release();
  auto* next = new Thing();  // may reuse the address; must not get the old userdata
  stack()->pushObject(next, "gx.Thing");
  lua_setglobal(L(), "n");
  // The value is set after the push, so reading 5 from Lua proves that n points at this object and
  // not at a copy or at the one released before.
  next->value = 5;
  run("assert(n:getValue() == 5)");
  next->release();
}

TEST_F(ToluafixTest, DestroyedObjectGivesTheNullObjectError) {
  auto* thing = new Thing();
  thing->value = 11;
  stack()->pushObject(thing, "gx.Thing");
  lua_setglobal(L(), "t");
  run("assert(t:getValue() == 11) t.extra = 'field'");
  thing->release();
  EXPECT_EQ(runError("return t:getValue()"), "invalid 'cobj' in function 'lua_gx_Thing_getValue'");
  run("assert(t.extra == nil)");  // fields stored on the object went with it
  // Lua frees a userdata that has a finaliser only in the cycle after the one that ran it, hence
  // two collections.
  run("collectgarbage() collectgarbage()");
}

TEST_F(ToluafixTest, UnregisteredTypeAndNullPushNil) {
  auto* thing = new UnregisteredThing();
  ::testing::internal::CaptureStdout();
  stack()->pushObject(thing, "gx.NoSuchType");
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("not registered"), std::string::npos);
  EXPECT_TRUE(lua_isnil(L(), -1));
  EXPECT_EQ(thing->getScriptId(), 0);  // nothing recorded
  EXPECT_FALSE(luaPushUserType(L(), thing, "gx.NoSuchType"));
  EXPECT_FALSE(luaPushUserType(L(), nullptr, "gx.Thing"));
  int slot = 0;
  EXPECT_EQ(toluafix_push_ref_object(L(), 1, nullptr, thing, "gx.Thing"), -1);
  EXPECT_EQ(toluafix_push_ref_object(L(), 1, &slot, nullptr, "gx.Thing"), -1);
  // Five pushes were attempted and all failed, yet the stack holds five values: a failing push
  // still leaves exactly one, so callers can rely on the stack depth.
  EXPECT_EQ(lua_gettop(L()), 5);
  lua_settop(L(), 0);
  thing->release();
}

TEST_F(ToluafixTest, RemoveResults) {
  EXPECT_EQ(toluafix_remove_ref_object(L(), 0), -1);
  ::testing::internal::CaptureStdout();
  // Id 0 gives -1, while an id that is simply unknown gives -2 and must print nothing. The capture
  // starts after the first call and so covers only this one.
  EXPECT_EQ(toluafix_remove_ref_object(L(), 987654), -2);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(ToluafixTest, HandlerIdsIncreaseAndAreNeverReused) {
  run("f = function() end");
  lua_getglobal(L(), "f");
  const int first = toluafix_store_function(L(), -1, 0);
  toluafix_clear_function(L(), first);
  // Index -1 still finds f, because storing a function leaves it on the stack.
  const int second = toluafix_store_function(L(), -1, 0);
  EXPECT_GT(second, first);
  lua_newtable(L());
  EXPECT_EQ(toluafix_store_function(L(), -1, 0), 0);
  lua_pushnil(L());
  EXPECT_EQ(toluafix_store_function(L(), -1, 0), 0);
  lua_pushinteger(L(), 5);
  EXPECT_EQ(toluafix_store_function(L(), -1, 0), 0);
  lua_settop(L(), 0);
  lua_getglobal(L(), "f");
  EXPECT_EQ(toluafix_store_function(L(), 1, 0), second + 1);  // non-functions used up no id
  lua_settop(L(), 0);
  toluafix_push_function(L(), first);
  EXPECT_TRUE(lua_isnil(L(), -1));
  tolua_Error err;
  // The stack holds one value, so index 3 lies beyond the top. With the default flag 0 a missing
  // argument is refused.
  EXPECT_EQ(toluafix_check_function(L(), 3, "LUA_FUNCTION", 0, &err), 0);
  EXPECT_STREQ(err.type, "[not function]");
  lua_settop(L(), 0);
}

TEST_F(ToluafixTest, ObjectsOutlivingAStateAreRecordedAgainInTheNext) {
  auto* thing = new Thing();
  stack()->pushObject(thing, "gx.Thing");
  lua_settop(L(), 0);
  ScriptEngineManager::getInstance()->removeScriptEngine();  // closes the state at once
  // The object survives the state. Its id has to fall back to 0, or the next state would take it
  // for one already recorded there.
  EXPECT_EQ(thing->getScriptId(), 0);
  engine = LuaEngine::getInstance();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  stack()->pushObject(thing, "gx.Thing");
  lua_setglobal(L(), "t");
  thing->release();
  EXPECT_NE(runError("return t:getValue()").find("invalid 'cobj'"), std::string::npos);
}

TEST_F(ToluafixTest, ScriptedChecksOfIdentity) {
  auto* thing = new Thing();
  lua_pushlightuserdata(L(), thing);
  // The closure carries the bare pointer and takes no reference, so pushThing may be called only
  // while the test still owns the object.
  lua_pushcclosure(L(), [](lua_State* l) -> int {
    LuaEngine::getInstance()->getLuaStack()->pushObject(static_cast<Ref*>(lua_touserdata(l, lua_upvalueindex(1))), "gx.Thing");
    return 1;
  }, 1);
  lua_setglobal(L(), "pushThing");
  std::string path = std::string(GX_SCRIPTING_TEST_DIR) + "/scripts/identity.lua";
  // luaL_dofile returns 0 on success; otherwise the error message is on top of the stack and is
  // printed with the failure.
  EXPECT_EQ(luaL_dofile(L(), path.c_str()), 0) << lua_tostring(L(), -1);
  lua_settop(L(), 0);
  thing->release();
  // No chunk in this test sets kept, so the script file has to leave it behind as a global. It
  // outlives the object, and calling a method on it must raise an error.
  run("assert(not pcall(kept.getValue, kept))");
}

}  // namespace gx::test
