// The generated bindings of the fixture tables, driven from Lua.
#include <string>

#include "BindgenFixture.h"
#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "gxt_bindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"

namespace gx::test {

// Drives the bindings through short Lua chunks and checks either the value a script sees, the
// exact error text, or what the C++ fixture objects recorded. The destruction counters are static
// and so outlive a test; they are set to zero here so that each test counts only its own objects.
class GeneratedBindingsTest : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    BindBase::destroyed = 0;
    BindPlain::destroyed = 0;
    register_gxt_module(L());
  }
  void TearDown() override {
    // The singleton is static too: left alive, it would carry its state into the next test.
    BindSingleton::destroyInstance();
    LuaFixture::TearDown();
  }

  // Runs the code as chunk "chunk" so errors carry "chunk:<line>: ".
  std::string chunkError(const std::string& code) {
    lua_State* l = L();
    // Remembering the height lets the function drop whatever the chunk or its error left, so
    // callers find the stack unchanged.
    const int top = lua_gettop(l);
    std::string error;
    // Loading and running both leave their message on top of the stack, so one branch serves
    // syntax errors and run-time errors alike. The leading = in the chunk name makes Lua print the
    // name as it is, without the [string "..."] form.
    if (luaL_loadbuffer(l, code.data(), code.size(), "=chunk") != 0 || lua_pcall(l, 0, 0, 0) != 0) {
      // lua_tostring gives null when the error value is a table or another type without a string
      // form, and a std::string must not be built from null. The text is copied before the stack
      // is cut back, since Lua may free its own string after that.
      const char* message = lua_tostring(l, -1);
      error = message ? message : "(non-string error)";
    }
    lua_settop(l, top);
    return error;
  }
};

// Compares whole messages, down to the trailing spaces and newlines, so any change to the wording
// or to the reported line shows up here. The count in a message leaves out self: gxt.Base.sum() is
// called with a dot and no arguments at all, so it reports 0 - 1 = -1.
TEST_F(GeneratedBindingsTest, ErrorTextsAreExact) {
  struct Case {
    const char* code;
    const char* error;
  };
  // Three kinds of failure appear: a bad self, a bad argument, and a wrong count. Where overloads
  // or optional arguments exist, a count message can appear even though the number fits, as in "1,
  // was expecting 1"; the text after it then names the argument that did not convert. An explicit
  // nil counts as an argument, so getX(nil) fails just like getX(1). The two newlines before
  // configure() move the reported line to 3.
  const Case cases[] = {
      {"gxt.Base.getX()", "chunk:1: invalid 'cobj' in function 'lua_gxt_Base_getX': "
                          "self (to gxt.Base:getX) expected gxt.Base, got no value"},
      {"gxt.Base.getX(5)", "chunk:1: invalid 'cobj' in function 'lua_gxt_Base_getX': "
                           "self (to gxt.Base:getX) expected gxt.Base, got number"},
      {"gxt.Base:new():setXY(1, {})", "chunk:1: invalid arguments in function 'lua_gxt_Base_setXY': "
                                      "argument #2 (to gxt.Base:setXY) expected number, got table"},
      {"gxt.Base:new():setXY('a', 1)", "chunk:1: invalid arguments in function 'lua_gxt_Base_setXY': "
                                       "argument #1 (to gxt.Base:setXY) expected number, got string"},
      // Every reader of a one-list binding runs; the first that failed is named.
      {"gxt.Base:new():setXY({}, 'b')", "chunk:1: invalid arguments in function 'lua_gxt_Base_setXY': "
                                        "argument #1 (to gxt.Base:setXY) expected number, got table"},
      {"gxt.Base:new():setCount('x')", "chunk:1: invalid arguments in function 'lua_gxt_Base_setCount': "
                                       "argument #1 (to gxt.Base:setCount) expected int, got string"},
      {"gxt.Base:new():setFlag(1)", "chunk:1: invalid arguments in function 'lua_gxt_Base_setFlag': "
                                    "argument #1 (to gxt.Base:setFlag) expected boolean, got number"},
      {"gxt.Base:new():setChild(nil)", "chunk:1: invalid arguments in function 'lua_gxt_Base_setChild': "
                                       "argument #1 (to gxt.Base:setChild) expected gxt.Base, got nil"},
      // Optional arguments: only those given are read.
      {"gxt.Base:new():configure(1, 'x')", "chunk:1: invalid arguments in function 'lua_gxt_Base_configure': "
                                           "argument #2 (to gxt.Base:configure) expected int, got string"},
      {"gxt.Base:new():configure(1, 2, 3)", "chunk:1: invalid arguments in function 'lua_gxt_Base_configure': "
                                            "argument #3 (to gxt.Base:configure) expected boolean, got number"},
      {"gxt.Base:sum({})", "chunk:1: invalid arguments in function 'lua_gxt_Base_sum': "
                           "argument #1 (to gxt.Base:sum) expected int, got table"},
      {"gxt.Base:new():getX(1)", "chunk:1: gxt.Base:getX has wrong number of arguments: 1, was expecting 0 \n"},
      {"gxt.Base:new():getX(nil)", "chunk:1: gxt.Base:getX has wrong number of arguments: 1, was expecting 0 \n"},
      {"gxt.Base:new(1)", "chunk:1: gxt.Base:Base has wrong number of arguments: 1, was expecting 0 \n"},
      {"gxt.Plain:new('x')", "chunk:1: invalid arguments in function 'lua_gxt_Plain_constructor': "
                             "argument #1 (to gxt.Plain:new) expected int, got string"},
      {"gxt.Plain:new(1, 2)", "chunk:1: gxt.Plain:Plain has wrong number of arguments: 2, was expecting 0 \n"},
      {"gxt.Base.sum()", "chunk:1: gxt.Base:sum has wrong number of arguments: -1, was expecting 1\n "},
      {"gxt.Base:sum(1, 2, 3)", "chunk:1: gxt.Base:sum has wrong number of arguments: 3, was expecting 1\n "},
      // An overload set names the words of every list that failed at the same argument.
      {"gxt.Base:pick(true)", "chunk:1: gxt.Base:pick has wrong number of arguments: 1, was expecting 1: "
                              "argument #1 (to gxt.Base:pick) expected int or string, got boolean"},
      {"gxt.Base.pick()", "chunk:1: gxt.Base:pick has wrong number of arguments: -1, was expecting 1"},
      {"\n\ngxt.Base:new():configure()",
       "chunk:3: gxt.Base:configure has wrong number of arguments: 0, was expecting 1 \n"},
      {"gxt.Base:new():configure(1, 2, 3, 4)",
       "chunk:1: gxt.Base:configure has wrong number of arguments: 4, was expecting 1 \n"},
      {"gxt.Base:new():put(true)", "chunk:1: gxt.Base:put has wrong number of arguments: 1, was expecting 1 \n"
                                   "argument #1 (to gxt.Base:put) expected int or Vec2 or Size or string, got boolean"},
      {"gxt.Base:new():put()", "chunk:1: gxt.Base:put has wrong number of arguments: 0, was expecting 1 \n"},
      {"gxt.Base:new():attach(nil)", "chunk:1: gxt.Base:attach has wrong number of arguments: 1, was expecting 2 \n"
                                     "argument #1 (to gxt.Base:attach) expected gxt.Base, got nil"},
      // The list that read furthest is the one reported.
      {"gxt.Base:new():attach(gxt.Base:new(), 'x')",
       "chunk:1: gxt.Base:attach has wrong number of arguments: 2, was expecting 2 \n"
       "argument #2 (to gxt.Base:attach) expected int, got string"},
      {"gxt.Base:new():scale(1, 'x')", "chunk:1: gxt.Base:scale has wrong number of arguments: 2, was expecting 1 \n"
                                       "argument #2 (to gxt.Base:scale) expected number, got string"},
      {"gxt.Base:new():clear(1, 2)",
       "chunk:1: gxt.Base:clearWithFlag has wrong number of arguments: 2, was expecting 0 \n"},
      {"gxt.Base:new():setCallback()",
       "chunk:1: gxt.Base:setCallback has wrong number of arguments: 0, was expecting 1 \n"},
      {"gxt.Base:new():scale(1, 2, 3)", "chunk:1: gxt.Base:scale has wrong number of arguments: 3, was expecting 1 \n"},
      {"gxt.Base:new():scale('x')", "chunk:1: gxt.Base:scale has wrong number of arguments: 1, was expecting 1 \n"
                                    "argument #1 (to gxt.Base:scale) expected number or Vec2, got string"},
      // The count text keeps the engine's name; what did not fit names the script's.
      {"gxt.Base:new():clear(7)", "chunk:1: gxt.Base:clearWithFlag has wrong number of arguments: 1, was expecting 0 \n"
                                  "argument #1 (to gxt.Base:clear) expected boolean, got number"},
      {"gxt.Base:new():takeText('a', {{x = 1}, 5})",
       "chunk:1: invalid arguments in function 'lua_gxt_Base_takeText': "
       "argument #2 (to gxt.Base:takeText) expected points, got table"},
  };
  for (const Case& c : cases) EXPECT_EQ(chunkError(c.code), c.error) << c.code;
}

// Covers the successful side of the bindings: conversion, default values, results and the choice
// among overloads. Calls without a result of their own hand back self, or the class table for a
// static function, which is what makes the chained calls possible.
TEST_F(GeneratedBindingsTest, ArgumentsResultsAndOverloads) {
  // Numeric strings pass as numbers and numbers pass as strings, so '3' becomes 3 and 12 becomes
  // '12'. A fraction is cut toward zero, so -2.9 gives -2. A string keeps its embedded zero byte,
  // so its length must travel with it. Left-out arguments show their defaults: sum(2) is 2 + 1 = 3
  // and scale(3) is 3 * 2 = 6. A null result still returns one nil, which select('#') tells apart
  // from returning nothing.
  run("local b = gxt.Base:create()\n"
      "assert(b:setXY('3', 4) == b and b:getX() == 3)\n"
      "assert(b:setName(nil):getName() == '' and b:setName(12):getName() == '12')\n"
      "b:setName('a\\0b') assert(b:getName() == 'a\\0b')\n"
      "assert(b:setFlag(true):getFlag() == true and b:setFlag(nil):getFlag() == false)\n"
      "assert(b:setCount('7'):getCount() == 7 and b:setCount(-2.9):getCount() == -2)\n"
      // defaults fill the parameters left out
      "b:setCallback(function() end) assert(b:hasCallback() == false)\n"
      "assert(gxt.Base:touch(3) == gxt.Base)\n"
      "assert(gxt.Base:sum(2) == 3 and gxt.Base:sum(2, 5) == 7)\n"
      "assert(gxt.Base:pick(4) == 4 and gxt.Base:pick('ab') == 200 and gxt.Base:pick('7') == 7)\n"
      "assert(b:getValue(0) == nil and b:getValue(1) == nil and b:getValue(2) == 7 and b:getValue(3) == 'seven')\n"
      "assert(select('#', b:getValue(0)) == 1)\n"
      "assert(b:getHidden() == nil and select('#', b:getHidden()) == 1)\n"
      "local d = gxt.Derived:new() b:setChild(d)\n"
      "assert(tolua.type(b:getChild()) == 'gxt.Derived' and b:getChild():derivedOnly() == 42)\n"
      "assert(d:setXY(9, 1):getX() == 9)\n"
      "assert(b:attach(d, 5) == b)\n"
      "assert(b:replaceChild(nil):getChild() == nil)\n"
      // an overload list with a default, and a table list beside it
      "assert(b:scale(3) == 6 and b:scale(3, 3) == 9 and b:scale({x = 1, y = 2}) == 3)\n");
  // touch() gives the script nothing to inspect except the class table, so its argument is checked
  // on the C++ side.
  EXPECT_EQ(BindBase::touched, 3);

  // Pairs a call with the text the C++ object should have recorded in last, which shows the
  // overload that ran and the arguments it got.
  struct Case {
    const char* call;
    const char* last;
  };
  // Overload lists are tried in order and the first that can read the arguments wins. put('7')
  // therefore goes to the int list, because '7' converts to a number, and only 'seven' falls
  // through to the string list. configure(1) is completed with 5 and true. In takeText a nil text
  // turns into an empty string, leaving just " 0".
  const Case cases[] = {
      {"o:configure(1)", "1 5 true"},
      {"o:configure(1, 2)", "1 2 true"},
      {"o:configure('1', 2, false)", "1 2 false"},
      {"o:put(7)", "int 7"},
      {"o:put('7')", "int 7"},
      {"o:put('seven')", "string seven"},
      {"o:put({x = 2, width = 5})", "Vec2 2.000000"},  // the table reader hides the Size list
      {"o:attach(o)", "attach"},
      {"o:attach(o, 3)", "attach 3"},
      {"o:clear(true)", "clear cleanup"},
      {"o:clear()", "clear plain"},
      {"o:takeText(5, {{x = 1, y = 2}, {x = 3, y = 4}})", "5 2 4.000000"},
      {"o:takeText(nil, {})", " 0"},
  };
  // The same object is reachable as the Lua global o and through this pointer, so the test can
  // read last directly after each call.
  BindBase* object = BindBase::create();
  luaconv_push_object(L(), "gxt.Base", object);
  lua_setglobal(L(), "o");
  for (const Case& c : cases) {
    // Without clearing, a call that recorded nothing could pass on the text of an earlier row.
    object->last.clear();
    run(c.call);
    EXPECT_EQ(object->last, c.last) << c.call;
  }
}

// In the recorded text each element appears as its x value, a slash, and its reference count
// during the call. The normal count is 1 here, so 1/2 means the object with x = 1 was retained
// once more while the engine worked.
TEST_F(GeneratedBindingsTest, ObjectArraysPassLiveObjectsOfTheTypeRetainedForTheCall) {
  run("o = gxt.Base:new() a = gxt.Base:new() b = gxt.Derived:new() dead = gxt.Base:new() p = gxt.Plain:new(1)\n"
      "a:setXY(1, 0) b:setXY(2, 0)");
  BindBase* kept[3] = {};
  const char* const names[3] = {"o", "a", "b"};
  for (int i = 0; i < 3; ++i) {
    lua_getglobal(L(), names[i]);
    kept[i] = static_cast<BindBase*>(tolua_tousertype(L(), -1, nullptr));
    lua_pop(L(), 1);
    ASSERT_NE(kept[i], nullptr);
    // These references keep o, a and b alive when the pool is emptied below. The object named dead
    // gets none, so it is destroyed while its Lua variable still exists.
    kept[i]->retain();
  }
  PoolManager::getInstance()->getCurrentPool()->clear();  // `dead` goes
  BindBase* o = kept[0];
  // Nil, a number, a string, an object of another class and a destroyed object are
  // left out; a derived object is one of the type. Each element has one more
  // reference while the engine runs.
  run("assert(o:takeList({a, nil, 5, 'x', p, dead, b}) == o)");
  // Only a and b remain from the seven slots. The nil in the second slot does not end the list,
  // since b in the last slot is still found.
  EXPECT_EQ(o->last, "list 1/2 2/2");
  // Elements keep the order of the Lua table: b, a, then o, whose x was not set and is still 0.
  // The object a method is called on may also be an element of its own list.
  run("o:takeHeld({b, a, o}, 3)");
  EXPECT_EQ(o->last, "held 3 2/2 1/2 0/2");
  run("o:takeList({})");
  EXPECT_EQ(o->last, "list");
  EXPECT_EQ(chunkError("o:takeList(5)"), "chunk:1: invalid arguments in function 'lua_gxt_Base_takeList': "
                                         "argument #1 (to gxt.Base:takeList) expected gxt.Base array, got number");
  EXPECT_EQ(chunkError("o:takeList(nil)"), "chunk:1: invalid arguments in function 'lua_gxt_Base_takeList': "
                                           "argument #1 (to gxt.Base:takeList) expected gxt.Base array, got nil");
  EXPECT_EQ(chunkError("o:takeHeld({a}, 'n')"), "chunk:1: invalid arguments in function 'lua_gxt_Base_takeHeld': "
                                                "argument #2 (to gxt.Base:takeHeld) expected int, got string");
  // A count of 1 shows that the extra reference was given back after every call, including the
  // last one, where the array was read before the second argument failed. The release then drops
  // the reference this test took.
  for (BindBase* object : kept) {
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
  }
}

namespace {
// Getter for the class variable added below; the fixed 42 is recognisable when read from Lua.
int generatedBindingsAnswer(lua_State* L) {
  lua_pushinteger(L, 42);
  return 1;
}
}  // namespace

TEST_F(GeneratedBindingsTest, ClassTablesReachTheirBases) {
  // A class variable added by hand is still read through its getter.
  lua_getglobal(L(), "gxt");
  // The module functions work on the table at the top of the stack, so gxt has to be pushed first.
  // The variable gets a getter and no setter, and the stack is emptied afterwards.
  tolua_beginmodule(L(), "Derived");
  tolua_variable(L(), "answer", generatedBindingsAnswer, nullptr);
  tolua_endmodule(L());
  lua_settop(L(), 0);
  // Inherited functions, static ones included, are the very same values in both tables, while each
  // class has its own new. A missing name gives nil, not an error, even with the getter lookup in
  // place. Writing gxt.Derived.extra must not reach the base table, yet an object made afterwards
  // finds it.
  run("assert(gxt.Derived.getX == gxt.Base.getX and gxt.Derived.sum == gxt.Base.sum)\n"
      "assert(gxt.Derived.new ~= gxt.Base.new)\n"  // a name of its own hides the base's
      "assert(gxt.Derived.missing == nil and gxt.Derived.answer == 42)\n"
      "assert(gxt.Derived:sum(1) == 2)\n"
      // a script extends a derived class; the base is untouched and objects see it
      "gxt.Derived.extra = function(self) return 5 end\n"
      "assert(gxt.Base.extra == nil and gxt.Derived:new():extra() == 5)");
}

namespace {
// A hand-written function of one class that takes self as another (a base) type.
int generatedBindingsRefSelf(lua_State* L) {
  // Returns the outcome as a boolean, so the script can assert on it directly.
  lua_pushboolean(L, luaSelfOfType(L, "gx.Ref") != nullptr);
  return 1;
}
}  // namespace

// A derived class accepted once is remembered by the function's own class only: other
// classes and unrelated objects are still refused.
TEST_F(GeneratedBindingsTest, DerivedSelfIsRememberedPerClass) {
  // The loop calls the base's functions on the derived object several times, so the later rounds
  // run after the class has already been accepted once.
  run("p = gxt.Plain:new(3) b = gxt.Base:new() d = gxt.Derived:new()\n"
      "for i = 1, 3 do assert(d:setXY(i, 0) == d and d:getX() == i) end");
  // With the derived class accepted by Base, the unrelated Plain object must still fail there. The
  // second check goes the other way: a base object is no valid self for a function of the derived
  // class.
  EXPECT_TRUE(endsWithBindingError(chunkError("gxt.Base.getX(p)"), "invalid 'cobj' in function 'lua_gxt_Base_getX'"));
  EXPECT_TRUE(endsWithBindingError(chunkError("gxt.Derived.derivedOnly(b)"),
                                   "invalid 'cobj' in function 'lua_gxt_Derived_derivedOnly'"));
  // A function of Plain that asks for "gx.Ref" accepts the derived object, and Plain's
  // own functions still refuse it.
  lua_getglobal(L(), "gxt");
  // Registers the function on the Plain table, which has to be on top of the stack, and then
  // clears both tables away.
  lua_getfield(L(), -1, "Plain");
  luaClassFunction(L(), "refSelf", generatedBindingsRefSelf);
  lua_settop(L(), 0);
  // The second call repeats the first one after the type has been accepted, so both the first look
  // and the remembered answer are exercised.
  run("assert(gxt.Plain.refSelf(d) == true and gxt.Plain.refSelf(d) == true)");
  // Plain's table now holds a function that accepted this derived object as gx.Ref. That must not
  // let it through where a gxt.Plain is asked for, or the method would run on an object of the
  // wrong class.
  EXPECT_TRUE(endsWithBindingError(chunkError("gxt.Plain.getValue(d)"),
                                   "invalid 'cobj' in function 'lua_gxt_Plain_getValue'"));
}

// Calls methods with a dot so that a script can pass anything as self, and checks that each wrong
// one is refused and described: another class by its name, a foreign userdata just as userdata,
// and a wrapping table as table.
TEST_F(GeneratedBindingsTest, SelfIsTypeTested) {
  run("p = gxt.Plain:new(3) b = gxt.Base:new() d = gxt.Derived:new()");
  // The fixed text names the binding; what follows says what self was.
  EXPECT_EQ(chunkError("gxt.Base.getX(p)"), "chunk:1: invalid 'cobj' in function 'lua_gxt_Base_getX': "
                                            "self (to gxt.Base:getX) expected gxt.Base, got gxt.Plain");
  EXPECT_EQ(chunkError("gxt.Derived.derivedOnly(b)"),
            "chunk:1: invalid 'cobj' in function 'lua_gxt_Derived_derivedOnly': "
            "self (to gxt.Derived:derivedOnly) expected gxt.Derived, got gxt.Base");
  EXPECT_EQ(chunkError("gxt.Plain.getValue(b)"), "chunk:1: invalid 'cobj' in function 'lua_gxt_Plain_getValue': "
                                                 "self (to gxt.Plain:getValue) expected gxt.Plain, got gxt.Base");
  EXPECT_EQ(chunkError("gxt.Base.getX(io.stdout)"), "chunk:1: invalid 'cobj' in function 'lua_gxt_Base_getX': "
                                                    "self (to gxt.Base:getX) expected gxt.Base, got userdata");
  // An object of another class is no argument of this one either.
  EXPECT_EQ(chunkError("b:setChild(p)"), "chunk:1: invalid arguments in function 'lua_gxt_Base_setChild': "
                                         "argument #1 (to gxt.Base:setChild) expected gxt.Base, got gxt.Plain");
  // A table carrying the object in ".c_instance" stands for it.
  run("local t = {['.c_instance'] = d} assert(gxt.Base.setXY(t, 6, 0) == t and d:getX() == 6)\n"
      "assert(gxt.Plain.getValue({['.c_instance'] = p}) == 3)");
  // The wrapping table gets no easier treatment: the object inside it is tested against the class
  // as well, and b is no gxt.Plain.
  EXPECT_EQ(chunkError("gxt.Plain.getValue({['.c_instance'] = b})"),
            "chunk:1: invalid 'cobj' in function 'lua_gxt_Plain_getValue': "
            "self (to gxt.Plain:getValue) expected gxt.Plain, got table");
  // A destroyed object reads as null.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(BindBase::destroyed, 2);
  EXPECT_EQ(chunkError("b:getX()"), "chunk:1: invalid 'cobj' in function 'lua_gxt_Base_getX': "
                                    "self (to gxt.Base:getX) expected gxt.Base, got destroyed gxt.Base");
}

TEST_F(GeneratedBindingsTest, LuaOwnedObjectsAreDestroyedOnceWhenCollected) {
  // Both objects are held only by locals, so nothing refers to them once the chunk has ended and
  // the collector may take them.
  run("local a = gxt.Plain:new(4) assert(a:getValue() == 4 and a:setValue(5):getValue() == 5)\n"
      "local z = gxt.Plain:new() assert(z:getValue() == 0)");
  run("collectgarbage() collectgarbage()");
  EXPECT_EQ(BindPlain::destroyed, 2);
  // Another collection must leave the count at 2. A higher number would mean that an object was
  // destroyed a second time.
  run("collectgarbage()");
  EXPECT_EQ(BindPlain::destroyed, 2);
}

// Tells the shared instance apart from an object the script made with new: each keeps its own hit
// count, and destroying the shared one invalidates only the handles to it.
TEST_F(GeneratedBindingsTest, SingletonSelfMustBeLiveOrMadeHere) {
  run("s = gxt.Single:getInstance() assert(s:hit() == 1 and s:hit() == 2)\n"
      "own = gxt.Single:new() assert(own:hit() == 1)");
  run("gxt.Single:destroyInstance()");
  EXPECT_EQ(BindSingleton::peekInstance(), nullptr);
  EXPECT_EQ(chunkError("s:hit()"), "chunk:1: invalid 'cobj' in function 'lua_gxt_Single_hit': "
                                   "self (to gxt.Single:hit) expected gxt.Single, got destroyed gxt.Single");
  // own goes on from 1 to 2 because the destruction did not touch it, while the new shared
  // instance starts again at 1.
  run("assert(own:hit() == 2)\n"
      "local again = gxt.Single:getInstance() assert(again:hit() == 1)");
  // Once collected, a Lua-made object is no longer accepted under its old address.
  run("own = nil collectgarbage() collectgarbage()");
}

TEST_F(GeneratedBindingsTest, FailedCallsReleaseWhatTheyBuilt) {
  // A long string and a point array are built before the second argument fails;
  // the sanitizer build reports a leak if either survives the error.
  run("b = gxt.Base:new()");
  // 4096 characters are far more than a std::string keeps inside itself, so a converted copy has
  // to allocate, and a lost copy can be noticed.
  const std::string longText(4096, 'x');
  lua_pushstring(L(), longText.c_str());
  lua_setglobal(L(), "text");
  // Each round fails in two ways: first in the second element of the point array, after the text
  // and one point have been read, then on the count, with three arguments where two are expected.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(endsWithBindingError(chunkError("b:takeText(text, {{x = 1, y = 2}, 5})"),
                                     "invalid arguments in function 'lua_gxt_Base_takeText'"));
    EXPECT_EQ(chunkError("b:takeText(text, {{x = 1, y = 2}}, 1)"),
              "chunk:1: gxt.Base:takeText has wrong number of arguments: 3, was expecting 2 \n");
  }
  // After six failed calls the stack must be empty again, with no message or half-read argument
  // left on it.
  EXPECT_EQ(lua_gettop(L()), 0);
}

}  // namespace gx::test
