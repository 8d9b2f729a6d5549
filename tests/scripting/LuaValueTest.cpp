// Tagged values: ownership of their payloads and how the stack pushes them.
#include "LuaFixture.h"
#include "scripting/LuaValue.h"

namespace gx::test {

namespace {
// Adds one to a counter outside the object when it is destroyed, so a test can tell that the last
// reference has gone. The counter must outlive the object.
class Counted : public Ref {
 public:
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}
  ~Counted() override { ++*destroyed_; }

 private:
  int* destroyed_;
};
}  // namespace

TEST(LuaValueTest, ObjectEntriesRetainOnCopyAndReleaseOnDestruction) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  {
    LuaValue a = LuaValue::fromObject(object, "gx.Ref");
    // The creator's own reference and the one held by the value make 2.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    {
      LuaValue b(a);
      EXPECT_EQ(object->getReferenceCount(), 3u);
      LuaValueDict dict{{"o", b}};
      LuaValue nested = LuaValue::fromArray({LuaValue::fromDict(dict)});
      // The five are the creator, a, b, the entry in dict and the entry in the dictionary inside
      // nested. Temporaries have released theirs by now.
      EXPECT_EQ(object->getReferenceCount(), 5u);
      LuaValue copy = nested;
      EXPECT_EQ(object->getReferenceCount(), 6u);
      EXPECT_EQ(copy.arrayValue()[0].dictValue().at("o").objectValue(), object);
      EXPECT_EQ(copy.arrayValue()[0].dictValue().at("o").getObjectTypename(), "gx.Ref");
    }
    // Leaving the block drops four references, 6 - 4 = 2: b, dict, nested and copy.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    a = LuaValue::fromString("over");  // assigning over an object releases it
    EXPECT_EQ(object->getReferenceCount(), 1u);
    // Self-assignment must not free the string before copying it.
    a = a;
    EXPECT_EQ(a.stringValue(), "over");
  }
  object->release();
  EXPECT_EQ(destroyed, 1);
}

TEST(LuaValueTest, AssigningAPartOfItselfKeepsThePart) {
  LuaValue v = LuaValue::fromDict({{"inner", LuaValue::fromArray({LuaValue::fromInt(4), LuaValue::fromCString(nullptr)})}});
  // The right-hand side lives inside the dictionary being replaced, so an assignment that freed
  // the old payload first would read freed memory.
  v = v.dictValue().at("inner");
  ASSERT_EQ(v.getType(), LuaValueTypeArray);
  EXPECT_EQ(v.arrayValue()[0].intValue(), 4);
  EXPECT_EQ(v.arrayValue()[1].stringValue(), "");
}

using LuaValuePushTest = LuaFixture;

TEST_F(LuaValuePushTest, PushesEveryTag) {
  auto* thing = new Thing();
  LuaValueDict dict{
      {"i", LuaValue::fromInt(3)},
      {"f", LuaValue::fromFloat(1.5f)},
      {"b", LuaValue::fromBool(true)},
      {"s", LuaValue::fromCString(nullptr)},
      {"list", LuaValue::fromArray({LuaValue::fromString("a"), LuaValue::fromDict({{"k", LuaValue::fromInt(1)}})})},
      {"obj", LuaValue::fromObject(thing, "gx.Ref")},
  };
  stack()->pushTaggedDict(dict);
  lua_setglobal(L(), "v");
  run("assert(v.i == 3 and v.f == 1.5 and v.b == true and v.s == '')");
  run("assert(#v.list == 2 and v.list[1] == 'a' and v.list[2].k == 1)");
  run("assert(tolua.type(v.obj) == 'gx.Thing')");
  // Pushing the dictionary and setting the global must leave the stack level.
  EXPECT_EQ(lua_gettop(L()), 0);
  // The dictionary gives up its reference first, so the release below is the last one. The global
  // v still refers to the object then, so the pushed userdata must not keep it alive.
  dict.clear();
  thing->release();
  EXPECT_EQ(Thing::destroyed, 1);
}

}  // namespace gx::test
