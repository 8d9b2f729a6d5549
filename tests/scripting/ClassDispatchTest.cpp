// How objects of bound classes find names: a peer table first (Lua classes derived
// from bound classes), then the nearest class table up the chain, functions before
// ".get" variables; and functions scripts add to, replace on or remove from a class
// table at any time, seen at once by objects of every derived class.
#include "CoreModuleFixture.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

class ClassDispatchTest : public CoreModuleTest {
 protected:
  testing::DirectorScope directorScope;

  void SetUp() override {
    CoreModuleTest::SetUp();
    // Every object has looked its names up once, so each class has its table ready.
    run("node = gx.Node:create() sprite = gx.Sprite:new() particles = gx.ParticleSystemQuad:create()\n"
        "for _, o in ipairs({node, sprite, particles}) do o:getPositionX() o:getReferenceCount() end\n"
        "types = tolua.type(node) .. ' ' .. tolua.type(sprite) .. ' ' .. tolua.type(particles)\n");
    ASSERT_EQ(global("types"), "gx.Node gx.Sprite gx.ParticleSystemQuad");
  }
};

TEST_F(ClassDispatchTest, FunctionsChangedOnNodeAfterStartUpReachSpritesAndParticleSystemsAtOnce) {
  struct Case {
    const char* change;
    const char* read;  // evaluated after the change
    const char* expected;
  };
  const Case cases[] = {
      {"function gx.Node:gameTag() return 'tag' end", "sprite:gameTag() .. particles:gameTag() .. node:gameTag()",
       "tagtagtag"},
      {"function gx.Node:gameTag() return 'new' end", "sprite:gameTag() .. particles:gameTag()", "newnew"},
      {"gx.Node.getPositionX = function() return 42 end", "sprite:getPositionX() .. particles:getPositionX()",
       "4242"},
      {"gx.Node.getPositionX = boundGetPositionX", "sprite:getPositionX() .. particles:getPositionX()", "00"},
      // A derived class's own function wins over its base's, and only for its objects.
      {"gx.Sprite.getPositionX = function() return 7 end", "sprite:getPositionX() .. node:getPositionX()", "70"},
      {"gx.Sprite.getPositionX = nil", "sprite:getPositionX() .. particles:getPositionX()", "00"},
      {"gx.Node.gameTag = nil", "tostring(sprite.gameTag) .. tostring(particles.gameTag)", "nilnil"},
      {"gx.Node.gameTag = function() return 'back' end", "particles:gameTag()", "back"},
      {"function gx.Ref:refTag() return 'ref' end", "particles:refTag() .. sprite:refTag()", "refref"},
      {"gx.ParticleSystem.getReferenceCount = function() return -1 end",
       "particles:getReferenceCount() .. ',' .. sprite:getReferenceCount()", "-1,1"},
  };
  run("boundGetPositionX = gx.Node.getPositionX");
  for (const Case& c : cases) {
    run(c.change);
    run(std::string("result = ") + c.read);
    EXPECT_EQ(global("result"), c.expected) << c.change;
  }
}

TEST_F(ClassDispatchTest, APeerTableAnswersFirstAndALuaClassDerivedFromABoundClassOverrides) {
  // The game's class() helper in small: objects made by the bound class's create,
  // each with a peer table that falls through to the Lua class.
  run("local function class(super)\n"
      "  local cls = {}\n"
      "  cls.__index = cls\n"
      "  function cls.new() local o = super:new() tolua.setpeer(o, setmetatable({}, cls)) return o end\n"
      "  return cls\n"
      "end\n"
      "MySprite = class(gx.Sprite)\n"
      "function MySprite:getPositionX() return 'mine' end\n"
      "function MySprite:twice() return self:getPositionY() * 2 end\n"
      "local s = MySprite.new()\n"
      "s:setPositionY(4)\n"
      "s.score = 5\n"
      "overridden = s:getPositionX() .. ',' .. s:twice() .. ',' .. s.score .. ',' .. sprite:getPositionX()\n"
      "tolua.setpeer(node, {getPositionX = function() return 'peer' end})\n"
      "peerFirst = node:getPositionX()\n"
      "function gx.Node:getPositionX() return 'class' end\n"
      "stillPeer = node:getPositionX() .. ',' .. s:getPositionX() .. ',' .. particles:getPositionX()\n");
  EXPECT_EQ(global("overridden"), "mine,8,5,0");
  EXPECT_EQ(global("peerFirst"), "peer");
  EXPECT_EQ(global("stillPeer"), "peer,mine,class");
}

TEST_F(ClassDispatchTest, MissingNamesAndErrorsReadAsBefore) {
  run("missing = tostring(sprite.noSuchName) .. tostring(particles.noSuchName)\n"
      "sprite:getPositionX()\n"
      "rawNew = rawget(gx.Sprite, 'getPositionX') == nil and gx.Sprite.getPositionX == gx.Node.getPositionX\n");
  EXPECT_EQ(global("missing"), "nilnil");
  EXPECT_EQ(global("rawNew"), "true");
  EXPECT_NE(runError("sprite:noSuchName()").find("attempt to call method 'noSuchName' (a nil value)"),
            std::string::npos);
  EXPECT_NE(runError("gx.Sprite.getPositionX()").find("invalid 'cobj' in function 'lua_gx_Node_getPositionX'"),
            std::string::npos);
  EXPECT_NE(runError("sprite:getPositionX(1)").find("gx.Node:getPositionX has wrong number of arguments: 1, was "
                                                    "expecting 0 \n"),
            std::string::npos);
}

}  // namespace
}  // namespace gx::test
