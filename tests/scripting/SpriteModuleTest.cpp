// Module "gx" as scripts see it: polygon infos, sprite frames, animations, the sprite,
// the three caches and the batch and parallax nodes, generated only, on a headless
// GL context.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "base/AutoreleasePool.h"
#include "platform/FileUtils.h"
#include "ManualTestClassesSprite.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/TextureAtlas.h"
#include "scene/AnimationCache.h"
#include "scene/Scene.h"
#include "scene/SpriteBatchNode.h"
#include "scene/SpriteFrameCache.h"
#include "scripting/CoreModule.h"

namespace gx::test {
namespace {

// The tests pass the length of each list to uncalledAfter as a plain number, so a class added here
// needs that number raised too.
const char* const kFrameClasses[] = {"PolygonInfo", "AutoPolygon", "SpriteFrame"};
const char* const kAnimationClasses[] = {"AnimationFrame", "Animation"};
const char* const kSpriteClasses[] = {"Sprite"};
const char* const kCacheClasses[] = {"TextureCache", "SpriteFrameCache", "AnimationCache"};
const char* const kBatchClasses[] = {"SpriteBatchNode", "ParallaxNode"};

// The body goes straight into the root dictionary, so it must be a run of key and value elements.
// Nothing is escaped.
std::string spritePlist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
         "</dict>\n</plist>\n";
}

// Counts the calls of the collector it wraps (one class's __gc).
int spriteModuleGcCalls = 0;
// Set before the counting function is installed, which calls it without a null check. It is a
// global because the function is pushed without upvalues and has nowhere else to find its target.
lua_CFunction spriteModuleWrappedGc = nullptr;
// Hands on the same state, so the wrapped collector finds the userdata at its usual stack slot,
// and returns that collector's own result count.
int spriteModuleCountingGc(lua_State* L) {
  ++spriteModuleGcCalls;
  return spriteModuleWrappedGc(L);
}

// Generated module "gx" only; scripts get a 4 x 4 picture, a sprite sheet with the
// frame "w1" over it (path and text) and an animation file over the sheet.
class SpriteModuleTest : public LuaGLPixelTest {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function; without this check the
    // lines below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    setGlobal("pngPath", writePicture("walk.png"));
    // Only the path is made; no test writes this file.
    setGlobal("missingPath", dir.path() + "missing.png");
    // One frame "w1" of 2 x 2 at the origin of the 4 x 4 picture. The metadata names no texture
    // file; the sheet and the picture share the base name "walk".
    const std::string sheet = spritePlist(
        "<key>frames</key><dict><key>w1</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
        "</dict></dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict>");
    setGlobal("sheetText", sheet);
    setGlobal("sheetPath", dir.write("walk.plist", sheet));
    // One animation "kept" with a single frame "w1" of 2 delay units at 0.2 seconds each, which is
    // 0.4 seconds in all. It names the sheet by its bare file name, so both files sit in the same
    // folder.
    setGlobal("animPath",
              dir.write("anim.plist",
                        spritePlist("<key>animations</key><dict><key>kept</key><dict><key>frames</key><array>"
                                    "<dict><key>spriteframe</key><string>w1</string><key>delayUnits</key>"
                                    "<real>2</real></dict></array><key>delayPerUnit</key><real>0.2</real></dict>"
                                    "</dict><key>properties</key><dict><key>format</key><integer>2</integer>"
                                    "<key>spritesheets</key><array><string>walk.plist</string></array></dict>")));
  }
  void TearDown() override {
    // Undoes the scale of 2 that one test sets, before the base class tears down. The pointer is
    // checked because TearDown also runs when SetUp stopped early.
    if (director) director->setContentScaleFactor(1);
    LuaGLPixelTest::TearDown();
    // These caches are shared instances, so frames and animations added by one test would still be
    // there for the next one.
    SpriteFrameCache::destroyInstance();
    AnimationCache::destroyInstance();
  }
  // Pushes with an explicit length, so the value arrives whole, whatever bytes it holds.
  void setGlobal(const char* name, const std::string& value) {
    lua_pushlstring(L(), value.data(), value.size());
    lua_setglobal(L(), name);
  }
  // An opaque red 4 x 4 PNG in the temp folder (also on the search path).
  std::string writePicture(const std::string& name) {
    std::vector<unsigned char> pixels(4 * 4 * 4, 0);
    // Steps over the pixels four bytes at a time and sets the first and last, giving 255, 0, 0,
    // 255.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
    // Created with a reference of its own and not through a pool, so the release below is what
    // frees it.
    auto* image = new Image();
    const std::string path = dir.path() + name;
    // The picture is saved only if it was built. A failure is recorded but the path is still
    // returned, so the caller goes on.
    EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false) &&
                image->saveToFile(path, false))
        << path;
    image->release();
    return path;
  }
  // Returns null when the global is not a userdata. The cast from void pointer is unchecked: T
  // must be the class the object was pushed as. No reference is taken, so the pointer is good only
  // while the native object lives.
  template <typename T>
  T* objectGlobal(const char* name) {
    lua_getglobal(L(), name);
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    return static_cast<T*>(object);
  }
  // Runs each script in the same Lua state, in order, so a row sees what earlier rows changed. A
  // mismatch does not stop the rest.
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }
  // Lua objects the error and value rows share.
  void makeObjects() {
    run("tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
        "f1 = gx.SpriteFrame:createWithTexture(tex, {x = 0, y = 0, width = 2, height = 2})\n"
        "f2 = f1:clone() f3 = f1:clone()\n"
        "af1 = gx.AnimationFrame:create(f1, 1, {})\n"
        "sprite = gx.Sprite:createWithTexture(tex)\n"
        "frameCache = gx.SpriteFrameCache:getInstance()\n"
        "parallax = gx.ParallaxNode:create()\n");
  }
};

// The five tests of this kind each run a script file for one group of classes and expect an empty
// answer, that is, no registered name left over.
TEST_F(SpriteModuleTest, FrameScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("frames.lua", kFrameClasses, 3), "");
}

TEST_F(SpriteModuleTest, AnimationScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("animation.lua", kAnimationClasses, 2), "");
}

TEST_F(SpriteModuleTest, SpriteScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("sprite.lua", kSpriteClasses, 1), "");
}

TEST_F(SpriteModuleTest, CacheScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("caches.lua", kCacheClasses, 3), "");
}

TEST_F(SpriteModuleTest, BatchScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("batch.lua", kBatchClasses, 2), "");
}

// Objects made by "new" (and the shared caches) take every function without
// arguments without harm (the sanitizer build checks).
TEST_F(SpriteModuleTest, FreshObjectsTakeEveryCallWithoutArguments) {
  // Names are gathered with pairs, which lists what a class table holds itself, so inherited
  // methods are not counted. They are sorted to give the same call order within a class on each
  // run. destroyInstance is left out because it would take away the shared frame cache while its
  // object is being used. pcall absorbs the argument errors, and a call counts whether or not it
  // fails.
  run("local made = {PolygonInfo = gx.PolygonInfo:new(), AutoPolygon = gx.AutoPolygon:new(missingPath),\n"
      "  SpriteFrame = gx.SpriteFrame:new(), AnimationFrame = gx.AnimationFrame:new(),\n"
      "  Animation = gx.Animation:new(), Sprite = gx.Sprite:new(), TextureCache = gx.TextureCache:new(),\n"
      "  SpriteFrameCache = gx.SpriteFrameCache:getInstance(), AnimationCache = gx.AnimationCache:new(),\n"
      "  SpriteBatchNode = gx.SpriteBatchNode:new(), ParallaxNode = gx.ParallaxNode:new()}\n"
      "calls = 0\n"
      "for cls, object in pairs(made) do\n"
      "  local names = {}\n"
      "  for k, f in pairs(gx[cls]) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'new'\n"
      "    and k ~= 'destroyInstance' then names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do pcall(gx[cls][k], object) calls = calls + 1 end\n"
      "end\n");
  // The sum over all eleven classes; registering or dropping a function in one of them changes it.
  EXPECT_EQ(global("calls"), "176");
}

TEST_F(SpriteModuleTest, ErrorTexts) {
  makeObjects();
  // Where a method has several forms, an argument of the wrong type ends in the count message,
  // even with a fitting count: setTexture({}) reports "1, was expecting 1". Some texts carry
  // another name than the one called, such as addSpriteFramesWithFile for addSpriteFrames. The row
  // that destroys the shared frame cache must stay last, since earlier rows use that cache through
  // the global frameCache.
  expectErrors({
      {"gx.SpriteFrame:new():initWithTexture(tex, 5)",
       "gx.SpriteFrame:initWithTexture has wrong number of arguments: 2, was expecting 2 \n"},
      {"gx.SpriteFrame:create(pngPath, {x = 0, y = 0, width = 1, height = 1}, true)",
       "gx.SpriteFrame:create has wrong number of arguments: 3, was expecting 2"},
      {"gx.Animation:create({af1}, true)", "gx.Animation:create has wrong number of arguments: 2, was expecting 0"},
      {"gx.Animation:createWithSpriteFrames({f1}, true)",
       "invalid arguments in function 'lua_gx_Animation_createWithSpriteFrames'"},
      {"sprite:setTexture({})", "gx.Sprite:setTexture has wrong number of arguments: 1, was expecting 1 \n"},
      {"sprite:setSpriteFrame(true)", "gx.Sprite:setSpriteFrame has wrong number of arguments: 1, was expecting 1 \n"},
      {"sprite:setTextureRect({x = 0, y = 0, width = 1, height = 1}, true)",
       "gx.Sprite:setTextureRect has wrong number of arguments: 2, was expecting 1 \n"},
      {"gx.Sprite:createWithTexture()",
       "gx.Sprite:createWithTexture has wrong number of arguments: 0, was expecting 1"},
      // A nil frame or texture never reaches the sprite's setters and initialisers.
      {"gx.Sprite:createWithTexture(nil)",
       "gx.Sprite:createWithTexture has wrong number of arguments: 1, was expecting 1"},
      {"sprite:initWithTexture(nil)", "gx.Sprite:initWithTexture has wrong number of arguments: 1, was expecting 3 \n"},
      {"sprite:initWithSpriteFrame(nil)", "invalid arguments in function 'lua_gx_Sprite_initWithSpriteFrame'"},
      {"sprite:isFrameDisplayed(nil)", "invalid arguments in function 'lua_gx_Sprite_isFrameDisplayed'"},
      {"gx.Sprite:createWithSpriteFrame(nil)", "invalid arguments in function 'lua_gx_Sprite_createWithSpriteFrame'"},
      {"sprite:setTextureAtlas(nil)", "invalid arguments in function 'lua_gx_Sprite_setTextureAtlas'"},
      {"gx.SpriteBatchNode:new():setTextureAtlas(nil)",
       "invalid arguments in function 'lua_gx_SpriteBatchNode_setTextureAtlas'"},
      {"frameCache:addSpriteFrames(sheetPath, true)",
       "gx.SpriteFrameCache:addSpriteFramesWithFile has wrong number of arguments: 2, was expecting 2 \n"},
      {"frameCache:addSpriteFrames()",
       "gx.SpriteFrameCache:addSpriteFramesWithFile has wrong number of arguments: 0, was expecting 2 \n"},
      {"frameCache:getSpriteFrame()",
       "gx.SpriteFrameCache:getSpriteFrameByName has wrong number of arguments: 0, was expecting 1 \n"},
      {"frameCache:addSpriteFrame(nil, 'x')", "invalid arguments in function 'lua_gx_SpriteFrameCache_addSpriteFrame'"},
      {"gx.AnimationCache:getInstance():addAnimation(nil, 'x')",
       "invalid arguments in function 'lua_gx_AnimationCache_addAnimation'"},
      {"gx.AnimationCache:getInstance():addAnimations()",
       "gx.AnimationCache:addAnimationsWithFile has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.TextureCache:setETC1AlphaFileSuffix()",
       "gx.TextureCache:setETC1AlphaFileSuffix has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.TextureCache:new():addImage({})",
       "gx.TextureCache:addImage has wrong number of arguments: 1, was expecting 1 \n"},
      {"gx.SpriteBatchNode:create('a.png', {})", "invalid arguments in function 'lua_gx_SpriteBatchNode_create'"},
      {"gx.SpriteBatchNode:createWithTexture()",
       "gx.SpriteBatchNode:createWithTexture has wrong number of arguments: 0, was expecting 1\n "},
      {"parallax:addChild(gx.Node:create(), 1)",
       "gx.ParallaxNode:addChild has wrong number of arguments: 2, was expecting 4 \n"},
      {"parallax:addChild(gx.Node:create(), 1, 2, {x = 0, y = 0})",
       "invalid arguments in function 'lua_gx_ParallaxNode_addChild'"},
      {"gx.AutoPolygon:new({})", "invalid arguments in function 'lua_gx_AutoPolygon_constructor'"},
      {"local old = gx.SpriteFrameCache:getInstance() gx.SpriteFrameCache:destroyInstance() old:getSpriteFrame('w1')",
       "invalid 'cobj' in function 'lua_gx_SpriteFrameCache_getSpriteFrameByName'"},
  });
}

TEST_F(SpriteModuleTest, Values) {
  makeObjects();
  // A picture whose whole file name is "5", so that the number in setTexture(5) can be taken as a
  // file name.
  writePicture("5");
  const std::vector<std::string> savedPaths = FileUtils::getInstance()->getSearchPaths();
  // With the temp folder as the only search path, "5" and "missing.png" cannot be found anywhere
  // else.
  FileUtils::getInstance()->setSearchPaths({dir.path()});
  // Each group of lines leaves one global, checked below in about the same order. The rows for
  // animations mix f1, a sprite frame, with af1, an animation frame, to see which elements each
  // list accepts.
  run("local missing = gx.SpriteFrame:create('missing.png', {x = 0, y = 0, width = 10, height = 10})\n"
      "missingFrame = tolua.type(missing) .. ' ' .. tostring(missing:getTexture()) .. ' ' ..\n"
      "  tostring(gx.SpriteFrame:create('missing.png', {x = 0, y = 0, width = 10, height = 10}, false,\n"
      "    {x = 0, y = 0}, {width = 10, height = 10}))\n"
      "local fresh = gx.SpriteFrame:new()\n"
      "local before = fresh:hasAnchorPoint()\n"
      "fresh:initWithTexture(tex, {x = 0, y = 0, width = 1, height = 1})\n"
      "anchors = tostring(before) .. ' ' .. tostring(fresh:hasAnchorPoint())\n"
      "local a = gx.Animation:createWithSpriteFrames({f1, f2, f3}, 0.1)\n"
      "units, duration = a:getTotalDelayUnits(), a:getDuration()\n"
      "loops = gx.Animation:new():setLoops(-1):getLoops() .. ' ' ..\n"
      "  gx.Animation:new():setLoops(2 ^ 40):getLoops()\n"
      "local kept = gx.Animation:new():setFrames({f1, af1}):getFrames()\n"
      "frames = #kept .. ' ' .. tostring(kept[1] == af1)\n"
      "fromAnimationFrames = #gx.Animation:create({f1, af1}, 1):getFrames()\n"
      "fromSpriteFrames = #gx.Animation:createWithSpriteFrames({af1, f1}):getFrames()\n"
      "bare = gx.AnimationFrame:new():clone():getSpriteFrame()\n"
      "sprite:setTexture(5) textureFile = sprite:getTexture():getPath() .. ' ' .. tostring(sprite:getTexture():isDefaultTexture())\n"
      "sprite:setTexture(nil) whiteTexture = tostring(sprite:getTexture() ~= nil)\n"
      "sprite:setSpriteFrame(f1) sprite:setSpriteFrame(nil)\n"
      "frameKept = tostring(sprite:isFrameDisplayed(f1))\n"
      "cacheType = tolua.type(gx.Director:getInstance():getTextureCache())\n"
      "batch = gx.SpriteBatchNode:create(pngPath)\n"
      "batchTex = gx.SpriteBatchNode:new() batchTexOk = batchTex:initWithTexture(tex)\n"
      "own = gx.TextureCache:new() own:addImage(pngPath)\n"
      "shared = tostring(gx.Director:getInstance():getTextureCache():getTextureForKey('5') ~= nil) .. ' ' ..\n"
      "  tostring(own:getTextureForKey('5'))\n");
  // Put back before the first check, so that an ASSERT leaving the test early cannot skip it.
  FileUtils::getInstance()->setSearchPaths(savedPaths);
  // The short form gives a frame without a texture for a missing file, while the long form gives
  // no frame at all.
  EXPECT_EQ(global("missingFrame"), "gx.SpriteFrame nil nil");
  // The answer is true on a frame straight from new and false once initWithTexture has run.
  EXPECT_EQ(global("anchors"), "true false");
  // Three frames of one delay unit each.
  EXPECT_EQ(global("units"), "3");
  const double duration = std::stod(global("duration"));
  // 3 units of 0.1 make 0.3, held as a float. As a double that is about 0.3000000119, some 1.2e-8
  // away from 0.3: far outside the first tolerance if it were 0.3 exactly, and well past the 1e-9
  // of the next check.
  EXPECT_NEAR(duration, static_cast<double>(0.3f), 1e-12);
  EXPECT_GT(std::fabs(duration - 0.3), 1e-9) << "narrowed to a float";
  // Loop counts are clamped to the unsigned 32-bit range: -1 becomes 0, and 2 ^ 40 becomes
  // 4294967295.
  EXPECT_EQ(global("loops"), "0 4294967295");
  EXPECT_EQ(global("frames"), "1 true") << "an element of another class is skipped";
  // Of the same two kinds of element, create keeps only af1 here, and createWithSpriteFrames below
  // keeps only f1.
  EXPECT_EQ(global("fromAnimationFrames"), "1");
  EXPECT_EQ(global("fromSpriteFrames"), "1");
  // Cloning an animation frame that has no sprite frame works and leaves the copy without one.
  EXPECT_EQ(global("bare"), "nil");
  EXPECT_EQ(global("textureFile"), dir.path() + "5 false");
  // A nil texture does not leave the sprite bare: it still answers with a texture afterwards.
  EXPECT_EQ(global("whiteTexture"), "true");
  EXPECT_EQ(global("frameKept"), "true") << "nil takes the name form, and no frame is named \"\"";
  EXPECT_EQ(global("cacheType"), "gx.TextureCache");
  auto* batch = objectGlobal<SpriteBatchNode>("batch");
  ASSERT_NE(batch, nullptr);
  ASSERT_NE(batch->getTextureAtlas(), nullptr);
  // The script gave no capacity, so 29 is the default. The batch node set up through
  // initWithTexture must arrive at the same number.
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29);
  auto* batchTex = objectGlobal<SpriteBatchNode>("batchTex");
  ASSERT_NE(batchTex, nullptr);
  EXPECT_EQ(global("batchTexOk"), "true");
  EXPECT_EQ(batchTex->getTextureAtlas()->getCapacity(), 29);
  // setTexture(5) loaded the picture into the director's cache, while the separate cache was only
  // given walk.png.
  EXPECT_EQ(global("shared"), "true nil") << "a cache of its own";
}

TEST_F(SpriteModuleTest, RectInPixelsFollowsTheContentScale) {
  // In force before the rectangle is set, so 10 x 10 becomes 20 x 20 in pixels.
  director->setContentScaleFactor(2);
  run("local f = gx.SpriteFrame:new() f:setRect({x = 0, y = 0, width = 10, height = 10})\n"
      "local r = f:getRectInPixels() px = r.width .. ' ' .. r.height\n");
  EXPECT_EQ(global("px"), "20 20");
}

// A batch node made by "new" has no atlas: in the running scene it draws nothing, and
// atlas calls, children and out-of-range indexes change nothing.
TEST_F(SpriteModuleTest, BatchNodeWithoutAtlasDrawsNothing) {
  Scene* scene = Scene::create();
  ASSERT_NE(scene, nullptr);
  director->runWithScene(scene);
  // Gives the script the scene that is already running, so the batch node is added to the tree
  // that is drawn below.
  luaconv_push_object(L(), "gx.Scene", scene);
  lua_setglobal(L(), "scene");
  run("b = gx.SpriteBatchNode:new() scene:addChild(b)\n"
      "local tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
      "b:addChild(gx.Sprite:createWithTexture(tex))\n"
      "b:appendChild(gx.Sprite:createWithTexture(tex))\n"
      "b:insertQuadFromSprite(gx.Sprite:createWithTexture(tex), 0)\n"
      "b:increaseAtlasCapacity() b:reserveCapacity(100) b:setTexture(tex)\n"
      "b:removeChildAtIndex(0, true) b:removeAllChildrenWithCleanup(true)\n"
      "noTexture = tostring(b:getTexture())\n");
  // Still nil although the script called setTexture: without an atlas there is nothing to hold the
  // texture.
  EXPECT_EQ(global("noTexture"), "nil");
  Renderer* renderer = director->getRenderer();
  // Clears the counts so that the check at the end sees only this one pass. Visiting queues the
  // draw commands and render carries them out, so both calls are needed before reading the number.
  renderer->clearDrawStats();
  scene->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer->render();
  EXPECT_EQ(renderer->getDrawnBatches(), 0);
}

TEST_F(SpriteModuleTest, BatchIndexesOutsideTheirRangesChangeNothing) {
  // With two children the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
  // first one before it. The sprite "loose" belongs to a plain node and has a plain node as child,
  // so the index lookups meet no sprite around it. The far sprite is put back on index 0 at the
  // end.
  run("local tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
      "b = gx.SpriteBatchNode:create(pngPath)\n"
      "b:addChild(gx.Sprite:createWithTexture(tex)) b:addChild(gx.Sprite:createWithTexture(tex))\n"
      "b:removeChildAtIndex(2, true) b:removeChildAtIndex(-1, true)\n"
      "b:insertQuadFromSprite(gx.Sprite:createWithTexture(tex), -1)\n"
      "b:reserveCapacity(-1) b:reserveCapacity(1e9)\n"
      "local loose = gx.Sprite:createWithTexture(tex) gx.Node:create():addChild(loose)\n"
      "loose:addChild(gx.Node:create())\n"
      "indexes = b:atlasIndexForChild(loose, 0) .. ' ' .. b:highestAtlasIndexInChild(loose) .. ' ' ..\n"
      "  b:lowestAtlasIndexInChild(loose)\n"
      "children = b:getChildrenCount()\n"
      // A batched sprite given an index past the atlas keeps its colour to itself.
      "local far = b:getChildren()[1] far:setAtlasIndex(100000) far:setColor({r = 1, g = 2, b = 3})\n"
      "far:setAtlasIndex(-5) far:setOpacity(10) far:setAtlasIndex(0)\n");
  auto* batch = objectGlobal<SpriteBatchNode>("b");
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(global("children"), "2");
  // Children, descendants and quads must all still agree on 2, so no call changed one of them
  // alone.
  EXPECT_EQ(batch->getDescendants().size(), 2u);
  EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2);
  // Neither the request for -1 nor the one for 1e9 altered the default capacity.
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29);
  EXPECT_EQ(global("indexes"), "0 -1 -1") << "a sprite beside no sprite answers its own index";
}

// Each plain class has one collector: a collected object is destroyed once.
TEST_F(SpriteModuleTest, CollectedPlainObjectsAreDestroyedOnce) {
  const std::pair<const char*, const char*> made[] = {{"gx.PolygonInfo", "gx.PolygonInfo:new()"},
                                                       {"gx.AutoPolygon", "gx.AutoPolygon:new(pngPath)"}};
  for (const auto& [type, make] : made) {
    // The class's metatable is stored in the registry under its type name, and its collector under
    // ".collector".
    lua_getfield(L(), LUA_REGISTRYINDEX, type);
    lua_getfield(L(), -1, ".collector");
    // Gives null if the field is not a C function, hence the ASSERT before it is wrapped. There is
    // one such global for all classes, so the object of this turn must be collected before the
    // next turn replaces it.
    spriteModuleWrappedGc = lua_tocfunction(L(), -1);
    ASSERT_NE(spriteModuleWrappedGc, nullptr) << type;
    lua_pop(L(), 1);
    lua_pushcfunction(L(), spriteModuleCountingGc);
    // The metatable is at -2, below the function just pushed. setfield pops the function and the
    // next line pops the metatable, which leaves the stack as it was.
    lua_setfield(L(), -2, ".collector");
    lua_pop(L(), 1);
    spriteModuleGcCalls = 0;
    // The object is local to a block, so nothing refers to it once the block ends. The second pass
    // would expose a second call of the collector.
    run(std::string("do local made = ") + make + " end collectgarbage() collectgarbage()");
    EXPECT_EQ(spriteModuleGcCalls, 1) << type;
  }
}

}  // namespace
}  // namespace gx::test

namespace gx::test {
namespace {

// A base class's method on a derived object: accepted, then refused once the object
// is destroyed, and an object of an unrelated class is refused either way.
TEST_F(SpriteModuleTest, BaseMethodsOnDerivedObjectsUntilDestroyed) {
  run("tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
      "s = gx.Sprite:createWithTexture(tex)\n"
      "s:setRotation(10) s:setRotation(20) first = s:getRotation()\n");
  EXPECT_EQ(global("first"), "20");
  // Nothing but the pool holds the sprite, which has no parent, so clearing the pool destroys it.
  // The Lua variable s does not keep it alive.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // The error names the Node function, because setRotation is inherited and the check sits in the
  // base class's binding.
  EXPECT_TRUE(endsWithBindingError(runError("s:setRotation(30)"),
                                   "invalid 'cobj' in function 'lua_gx_Node_setRotation'"));
  // A live plain node is refused as well: being a base of the sprite class is not enough. The
  // sprite frame below is not a node at all and gets the same text.
  EXPECT_TRUE(endsWithBindingError(runError("gx.Sprite.setFlippedX(gx.Node:create(), true)"),
                                   "invalid 'cobj' in function 'lua_gx_Sprite_setFlippedX'"));
  EXPECT_TRUE(endsWithBindingError(runError("gx.Sprite.setFlippedX(gx.SpriteFrame:new(), true)"),
                                   "invalid 'cobj' in function 'lua_gx_Sprite_setFlippedX'"));
}

}  // namespace
}  // namespace gx::test
