// Module "gx" as scripts see it: progress timers, protected nodes, render textures,
// cameras and their brushes, grids, the program cache and materials, and the device,
// application and GL view classes, generated only, on a headless GL context.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "base/AutoreleasePool.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Technique.h"
#include "scene/Camera.h"
#include "scene/CameraBackgroundBrush.h"
#include "scene/ProgressTimer.h"
#include "scene/ProtectedNode.h"
#include "scene/Scene.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/ManualRegistration.h"

namespace gx::test {
namespace {

// Drives the Lua bindings of the engine's scene, rendering and platform classes and compares what
// scripts see with the state of the C++ objects. The fixture installs the generated module, writes
// a small picture and hands its path to Lua; scripts then leave their results in Lua globals,
// which the tests read back as text or as object pointers. One group of tests runs a script file
// per class family and expects no registered name to stay uncalled, while the others check error
// texts, argument conversion, ownership and parent chains. A derived fixture adds the hand-written
// bindings for the last test.
const char* const kProgressClasses[] = {"ProgressTimer", "ProtectedNode"};
const char* const kRenderTextureClasses[] = {"RenderTexture"};
// The length is passed to uncalledAfter by hand, here 5, so a class added to one of these lists
// needs the number in its test raised too.
const char* const kCameraClasses[] = {"Camera", "CameraBackgroundBrush", "CameraBackgroundDepthBrush",
                                      "CameraBackgroundColorBrush", "CameraBackgroundSkyBoxBrush"};
const char* const kGridBaseClasses[] = {"GridBase", "Grid3D", "TiledGrid3D"};
const char* const kMaterialClasses[] = {"GLProgramCache", "RenderState", "Pass", "Technique", "Material"};
const char* const kPlatformClasses[] = {"Device", "Application", "GLViewImpl"};

// The application object scripts reach; it records the interval calls it gets.
class SceneServicesApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  void setAnimationInterval(float seconds) override {
    interval = seconds;
    // Marks the form without a reason. With -2 as the starting value, a test can tell no call at
    // all, a call with seconds only, and a call with a reason apart.
    reason = -1;
  }
  void setAnimationInterval(float seconds, int why) override {
    interval = seconds;
    reason = why;
  }
  float interval = 0;
  int reason = -2;
};

// Generated module "gx" only; scripts get a 4 x 4 picture, and the writable folder is
// the test's temp folder.
class SceneServicesTest : public LuaGLPixelTest {
 protected:
  // Leaves out the hand-written additions, so a function that exists only there cannot hide a gap
  // in the generated classes.
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A fatal failure in the base set-up only returns from that function; without this check the
    // code below would go on with a half-prepared fixture.
    if (HasFatalFailure()) return;
    std::vector<unsigned char> pixels(4 * 4 * 4, 0);
    // Sixteen pixels of four bytes make 64 bytes. Setting the first and fourth byte of each group
    // gives 255, 0, 0, 255, an opaque red pixel.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
    auto* image = new Image();
    pngPath = dir.path() + "tile.png";
    ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false) &&
                image->saveToFile(pngPath, false));
    // Gives up the reference that new created; from here on the picture is needed only as a file.
    image->release();
    lua_pushstring(L(), pngPath.c_str());
    lua_setglobal(L(), "pngPath");
    // FileUtils is shared by the whole process, so the old folder is remembered here and put back
    // in TearDown; otherwise later tests would write into this test's folder.
    savedWritable = FileUtils::getInstance()->getWritablePath();
    FileUtils::getInstance()->setWritablePath(dir.path());
  }
  void TearDown() override {
    FileUtils::getInstance()->setWritablePath(savedWritable);
    LuaGLPixelTest::TearDown();
  }
  template <typename T>
  T* objectGlobal(const char* name) {
    // Gives nullptr when the global is missing or is not userdata. The cast from void* checks
    // nothing, so T has to match the class of the object the script stored. The returned pointer
    // holds no reference of its own, so the object must be kept alive elsewhere while it is used.
    lua_getglobal(L(), name);
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    return static_cast<T*>(object);
  }
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    // Each script runs as a chunk of its own in the same Lua state, so cases share globals but not
    // locals, and a case that changes engine state affects those after it. A mismatch is reported
    // with its script and the remaining cases still run.
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }
  // The colour type byte of a PNG file (2 RGB, 6 RGBA), -1 when unreadable.
  static int pngColorType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then 4 bytes of chunk length, 4 of chunk type, 4 of
    // width, 4 of height and 1 of bit depth. That makes 25 bytes, so the colour type sits at index
    // 25 and 26 bytes are enough.
    char header[26] = {};
    // Covers a file that does not exist as well as one shorter than 26 bytes.
    if (!in.read(header, sizeof header)) return -1;
    return static_cast<unsigned char>(header[25]);
  }

  std::string pngPath;
  std::string savedWritable;
};

TEST_F(SceneServicesTest, ProgressScriptCallsEveryRegisteredName) {
  // The result lists the names the script did not call, so a failure shows which functions
  // progress.lua still has to cover.
  EXPECT_EQ(uncalledAfter("progress.lua", kProgressClasses, 2), "");
}

TEST_F(SceneServicesTest, RenderTextureScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("rendertexture.lua", kRenderTextureClasses, 1), "");
}

TEST_F(SceneServicesTest, CameraScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("camera.lua", kCameraClasses, 5), "");
}

TEST_F(SceneServicesTest, GridScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("grid.lua", kGridBaseClasses, 3), "");
}

TEST_F(SceneServicesTest, MaterialScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("material.lua", kMaterialClasses, 5), "");
}

TEST_F(SceneServicesTest, PlatformScriptCallsEveryRegisteredName) {
  // Application is a base class to derive from, so the script needs a concrete object behind
  // gx.Application, and it must stay alive until the script has finished.
  SceneServicesApp app;
  EXPECT_EQ(uncalledAfter("platform.lua", kPlatformClasses, 3), "");
}

// Objects made by "new" take every function without arguments without harm (the
// sanitizer build checks).
TEST_F(SceneServicesTest, FreshObjectsTakeEveryCallWithoutArguments) {
  // Errors raised by the calls are swallowed by pcall, because the test asks only that the process
  // survives. Names are gathered before the first call and sorted, since pairs gives no fixed
  // order and a failure should repeat in the same sequence. The filter drops metamethods, the
  // constructor and two further names.
  run("local made = {ProgressTimer = gx.ProgressTimer:new(), ProtectedNode = gx.ProtectedNode:new(),\n"
      "  RenderTexture = gx.RenderTexture:new(), Camera = gx.Camera:new(),\n"
      "  CameraBackgroundBrush = gx.CameraBackgroundBrush:new(),\n"
      "  CameraBackgroundDepthBrush = gx.CameraBackgroundDepthBrush:new(),\n"
      "  CameraBackgroundColorBrush = gx.CameraBackgroundColorBrush:new(),\n"
      "  CameraBackgroundSkyBoxBrush = gx.CameraBackgroundSkyBoxBrush:new(),\n"
      "  Grid3D = gx.Grid3D:new(), TiledGrid3D = gx.TiledGrid3D:new(), GLProgramCache = gx.GLProgramCache:new()}\n"
      "calls = 0\n"
      "for cls, object in pairs(made) do\n"
      "  local names = {}\n"
      "  for k, f in pairs(gx[cls]) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'new'\n"
      "    and k ~= 'destroyInstance' and k ~= 'setPrecisionHeightShader' then names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do pcall(gx[cls][k], object) calls = calls + 1 end\n"
      "end\n");
  // Counts attempts, including those that ended in a Lua error. It proves the loop really ran over
  // the functions, and it has to be adjusted when one of these classes gains or loses a registered
  // function.
  EXPECT_EQ(global("calls"), "115");
}

TEST_F(SceneServicesTest, ErrorTexts) {
  SceneServicesApp app;
  // These objects are globals because every case below is a separate chunk. The sixteen numbers in
  // m form an identity matrix, a valid argument for pass:bind, so that case fails on its extra
  // argument alone.
  run("tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
      "progress = gx.ProgressTimer:create(gx.Sprite:createWithTexture(tex))\n"
      "protected = gx.ProtectedNode:create() child = gx.Node:create()\n"
      "rt = gx.RenderTexture:create(4, 4) camera = gx.Camera:create()\n"
      "material = gx.Material:createWithGLStateProgram(gx.GLProgramState:getOrCreateWithGLProgram(\n"
      "  gx.GLProgramCache:getInstance():getGLProgram('ShaderPositionTextureColor')))\n"
      "technique = material:getTechnique() pass = technique:getPassByIndex(0)\n"
      "m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}\n");
  // The comparison covers the end of each message, so the differing tails (blank then newline,
  // newline then blank, or nothing) are part of what is expected. Counts leave out self: vibrate
  // called with a dot puts 1 in the place of self and reports 0 arguments. A message such as "3,
  // was expecting 3" arises when the number fits but a type does not. The case that destroys the
  // program cache stays last, because it removes an instance the others could share.
  expectErrors({
      {"protected:addProtectedChild(child, 'x')",
       "gx.ProtectedNode:addProtectedChild has wrong number of arguments: 2, was expecting 3 \n"},
      {"protected:addProtectedChild()",
       "gx.ProtectedNode:addProtectedChild has wrong number of arguments: 0, was expecting 3 \n"},
      // The engine uses the child and the sprite it is handed: nil never reaches it.
      {"protected:addProtectedChild(nil, 1, 2)",
       "gx.ProtectedNode:addProtectedChild has wrong number of arguments: 3, was expecting 3 \n"},
      {"protected:reorderProtectedChild(nil, 1)",
       "invalid arguments in function 'lua_gx_ProtectedNode_reorderProtectedChild'"},
      {"progress:setSprite(nil)", "invalid arguments in function 'lua_gx_ProgressTimer_setSprite'"},
      {"protected:removeProtectedChildByTag(7, 1)",
       "invalid arguments in function 'lua_gx_ProtectedNode_removeProtectedChildByTag'"},
      {"protected:removeProtectedChildByTag(7, true, 1)",
       "gx.ProtectedNode:removeProtectedChildByTag has wrong number of arguments: 3, was expecting 1 \n"},
      {"rt:endToLua(1)", "gx.RenderTexture:end has wrong number of arguments: 1, was expecting 0 \n"},
      {"rt:saveToFile('a.png', {})", "gx.RenderTexture:saveToFile has wrong number of arguments: 2, was expecting 1 \n"},
      {"rt:beginWithClear(1, 1, 1)", "gx.RenderTexture:beginWithClear has wrong number of arguments: 3, was expecting 6 \n"},
      {"rt:newImage('x')", "invalid arguments in function 'lua_gx_RenderTexture_newImage'"},
      {"gx.RenderTexture:create(1)", "gx.RenderTexture:create has wrong number of arguments: 1, was expecting 2"},
      {"camera:lookAt()", "gx.Camera:lookAt has wrong number of arguments: 0, was expecting 1 \n"},
      {"camera:isVisibleInFrustum(nil)", "invalid arguments in function 'lua_gx_Camera_isVisibleInFrustum'"},
      {"gx.CameraBackgroundBrush:createNoneBrush():drawBackground(nil)",
       "invalid arguments in function 'lua_gx_CameraBackgroundBrush_drawBackground'"},
      {"gx.CameraBackgroundBrush:createDepthBrush(1, 2)",
       "gx.CameraBackgroundBrush:createDepthBrush has wrong number of arguments: 2, was expecting 0\n "},
      {"gx.CameraBackgroundSkyBoxBrush:create('a')",
       "gx.CameraBackgroundSkyBoxBrush:create has wrong number of arguments: 1, was expecting 6"},
      {"gx.CameraBackgroundSkyBoxBrush:create('a', 'b', {}, 'd', 'e', 'f')",
       "gx.CameraBackgroundSkyBoxBrush:create has wrong number of arguments: 6, was expecting 6"},
      {"camera:setFrameBufferObject({})", "invalid arguments in function 'lua_gx_Camera_setFrameBufferObject'"},
      {"gx.Grid3D:create({width = 10, height = 10}, 'x')", "gx.Grid3D:create has wrong number of arguments: 2, was expecting 4"},
      {"gx.GridBase:create({width = 1, height = 1}, {width = 1, height = 1})",
       "gx.GridBase:create has wrong number of arguments: 2, was expecting 3"},
      // The engine reads the texture: nil ends in the set's count error.
      {"gx.Grid3D:create({width = 2, height = 2}, nil, false)",
       "gx.Grid3D:create has wrong number of arguments: 3, was expecting 4"},
      {"gx.TiledGrid3D:create({width = 2, height = 2}, nil, false, {x = 0, y = 0, width = 1, height = 1})",
       "gx.TiledGrid3D:create has wrong number of arguments: 4, was expecting 4"},
      {"gx.GridBase:create({width = 2, height = 2}, nil, false)",
       "gx.GridBase:create has wrong number of arguments: 3, was expecting 3"},
      {"gx.Grid3D:new():initWithSize({width = 2, height = 2}, nil, true)",
       "gx.GridBase:initWithSize has wrong number of arguments: 3, was expecting 4 \n"},
      {"gx.Grid3D:new():initWithSize({width = 2, height = 2}, tex, true, {x = 0, y = 0, width = 1, height = 1}, 5)",
       "gx.GridBase:initWithSize has wrong number of arguments: 5, was expecting 4 \n"},
      {"pass:bind(m, 'x')", "gx.Pass:bind has wrong number of arguments: 2, was expecting 1 \n"},
      {"pass:setVertexAttribBinding({})", "invalid arguments in function 'lua_gx_Pass_setVertexAttribBinding'"},
      {"technique:addPass(nil)", "invalid arguments in function 'lua_gx_Technique_addPass'"},
      {"material:addTechnique(nil)", "invalid arguments in function 'lua_gx_Material_addTechnique'"},
      {"gx.Device.vibrate(1)", "gx.Device:vibrate has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.Application:getInstance():setAnimationInterval('x')",
       "gx.Application:setAnimationInterval has wrong number of arguments: 1, was expecting 1 \n"},
      {"gx.GLViewImpl:createWithRect('v')", "gx.GLViewImpl:createWithRect has wrong number of arguments: 1, was expecting 2\n "},
      {"gx.GLViewImpl:createWithRect('v', 5)", "invalid arguments in function 'lua_gx_GLViewImpl_createWithRect'"},
      {"local old = gx.GLProgramCache:getInstance() gx.GLProgramCache:destroyInstance() old:getGLProgram('x')",
       "invalid 'cobj' in function 'lua_gx_GLProgramCache_getGLProgram'"},
  });
}

TEST_F(SceneServicesTest, Values) {
  SceneServicesApp app;
  // The values are picked to overflow narrow integers or to sit just outside valid indexes. The
  // setters are chained, which also shows that they return the camera. The variable first is held
  // across destroyInstance so that the new cache can be compared with the old one.
  run("local tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
      "protected = gx.ProtectedNode:create() child = gx.Node:create()\n"
      "protected:addProtectedChild(child, 5, 7)\n"
      "kept = gx.Node:create() protected:addProtectedChild(kept, 0, 8)\n"
      "protected:removeProtectedChildByTag(8, nil)\n"
      "local c = gx.Camera:create()\n"
      "camera = c:setDepth(200):getDepth() .. ' ' .. c:setCameraFlag(65537):getCameraFlag()\n"
      "defaultCamera = tostring(gx.Camera:getDefaultCamera())\n"
      "depth = gx.CameraBackgroundBrush:createDepthBrush()\n"
      "gx.Application:getInstance():setAnimationInterval(1 / 60, 256)\n"
      "local first = gx.GLProgramCache:getInstance() gx.GLProgramCache:destroyInstance()\n"
      "local second = gx.GLProgramCache:getInstance()\n"
      "newCache = tostring(tolua.type(second) == 'gx.GLProgramCache' and second ~= first)\n"
      "local m = gx.Material:createWithGLStateProgram(gx.GLProgramState:getOrCreateWithGLProgram(\n"
      "  second:getGLProgram('ShaderPositionTextureColor')))\n"
      "local t = m:getTechnique()\n"
      "indexes = tostring(t:getPassByIndex(9)) .. ' ' .. tostring(t:getPassByIndex(-1)) .. ' ' ..\n"
      "  tostring(m:getTechniqueByIndex(1)) .. ' ' .. tostring(m:getTopmost(m))\n");
  auto* child = objectGlobal<Node>("child");
  ASSERT_NE(child, nullptr);
  // The order of the script's arguments is child, z order, tag: 5 and 7 must not arrive swapped.
  EXPECT_EQ(child->getLocalZOrder(), 5);
  EXPECT_EQ(child->getTag(), 7);
  auto* kept = objectGlobal<Node>("kept");
  ASSERT_NE(kept, nullptr);
  // The nil given as second argument of removeProtectedChildByTag was accepted and the node with
  // tag 8 detached, although the script still holds it in a global.
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_TRUE(kept->isRunning() == false);
  // Depth is kept as a signed 8-bit number, so 200 becomes 200 - 256 = -56. The flag keeps its low
  // 16 bits, so 65537 = 65536 + 1 becomes 1.
  EXPECT_EQ(global("camera"), "-56 1");
  EXPECT_EQ(global("defaultCamera"), "nil") << "no scene runs yet";
  auto* depth = objectGlobal<CameraBackgroundDepthBrush>("depth");
  ASSERT_NE(depth, nullptr);
  // The script gave no depth, so this is the default of the form without arguments.
  EXPECT_EQ(depth->getDepth(), 1.0f);
  EXPECT_EQ(app.reason, 0) << "the low 8 bits of 256";
  // Lua computes 1 / 60 as a double that is narrowed on the way to the application, hence the
  // comparison with a tolerance.
  EXPECT_FLOAT_EQ(app.interval, 1.0f / 60);
  EXPECT_EQ(global("newCache"), "true");
  // In order: a pass index past the end, a negative pass index, a technique index past the
  // material's single technique, and getTopmost with the material itself as the limit. Each gives
  // nil instead of raising an error.
  EXPECT_EQ(global("indexes"), "nil nil nil nil");
}

// No Lua value becomes a save callback; the int reader rejects nil, so nil takes the
// flag form with the RGBA flag false; names outside the writable folder are refused.
TEST_F(SceneServicesTest, SaveToFileForms) {
  // One save waits per texture and frame: each is rendered before the next.
  const char* const saves[] = {
      "rt = gx.RenderTexture:create(4, 4) called = false f = function() called = true end\n"
      "saved = tostring(rt:saveToFile('cb.png', true, f))",
      "saved = saved .. ' ' .. tostring(rt:saveToFile('cb4.png', 1, true, f))",
      "rgb = tostring(rt:saveToFile('rgb.png', nil))",
      "rgba = tostring(rt:saveToFile('rgba.png'))",
      "outside = tostring(rt:saveToFile('../a.png')) .. ' ' .. tostring(rt:saveToFile('/tmp/a.png'))"};
  for (const char* save : saves) {
    run(save);
    // The renders also come before the checks of the files further down, so those look at what was
    // written and not just at the value saveToFile returned.
    director->getRenderer()->render();
  }
  EXPECT_EQ(global("saved"), "true true");
  // The function was accepted as an argument in both calls but dropped, even after the frames were
  // rendered.
  EXPECT_EQ(global("called"), "false");
  EXPECT_EQ(global("rgb"), "true");
  EXPECT_EQ(global("rgba"), "true");
  EXPECT_EQ(global("outside"), "false false");
  EXPECT_EQ(pngColorType(dir.path() + "cb.png"), 6);
  EXPECT_EQ(pngColorType(dir.path() + "cb4.png"), 6);
  // The nil in the second place counts as false and selects RGB without alpha, whereas leaving the
  // argument out, as for rgba.png, keeps the alpha channel.
  EXPECT_EQ(pngColorType(dir.path() + "rgb.png"), 2);
  EXPECT_EQ(pngColorType(dir.path() + "rgba.png"), 6);
  // Backs up the returned false: no readable PNG may have appeared one level above the writable
  // folder.
  EXPECT_EQ(pngColorType(dir.path() + "../a.png"), -1);
}

// The image newImage returns belongs to the script: nothing releases it for it.
TEST_F(SceneServicesTest, NewImageIsTheScriptsToRelease) {
  run("rt = gx.RenderTexture:create(4, 4) img = rt:newImage()\n");
  auto* image = objectGlobal<Image>("img");
  ASSERT_NE(image, nullptr);
  // Carries out any pending autorelease. Had newImage put the image in the pool, its reference
  // would be gone now; the count of 1 checked next is the script's own.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(image->getReferenceCount(), 1u);
  // The script gives up the last reference itself, then clears the global so that no later code
  // reaches the destroyed image through it.
  run("img:release() img = nil");
}

// A parent that would close a loop is refused: the chain walks end.
TEST_F(SceneServicesTest, RenderStateParentLoopsAreRefused) {
  // Only the first setParent takes effect. The second would make a and b each other's parent and
  // the third would make a its own, so b stays the top for both. A refused call leaves the earlier
  // parent in place: a still reports b. The closing bind has to return as well, which it could not
  // do if its walk up the parents went round in a circle.
  run("local state = gx.GLProgramState:getOrCreateWithGLProgram(\n"
      "  gx.GLProgramCache:getInstance():getGLProgram('ShaderPositionTextureColor'))\n"
      "a = gx.Material:createWithGLStateProgram(state) b = gx.Material:createWithGLStateProgram(state)\n"
      "a:setParent(b) b:setParent(a) a:setParent(a)\n"
      "top = tostring(a:getTopmost(nil) == b) .. ' ' .. tostring(b:getTopmost(nil) == b)\n"
      "b:bind(b:getTechnique():getPassByIndex(0))\n");
  EXPECT_EQ(global("top"), "true true");
}

// Scripts may hang a pass under any render state: a pass without a program state looks
// for its material's target only where a technique and a material really are.
TEST_F(SceneServicesTest, APassUnderOtherStatesBindsWithoutAMaterial) {
  // The passes are created without a technique and chained c to b to a, so the places where c
  // would normally find its technique and material hold plain passes. Treating those as the
  // expected types would read the wrong kind of object. The comparison also shows that bind
  // returns the pass it was called on.
  run("local m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}\n"
      "local a, b, c = gx.Pass:create(nil), gx.Pass:create(nil), gx.Pass:create(nil)\n"
      "b:setParent(a) c:setParent(b)\n"
      "bound = tostring(c:bind(m) == c) c:unbind()\n");
  EXPECT_EQ(global("bound"), "true");
}

// With the hand-written additions: the scene's default camera arrives typed and keeps
// the hand-written unproject.
class SceneServicesManualTest : public SceneServicesTest {
 protected:
  void installCoreModule() override {
    installLuaCoreModule();
    // Registers the hand-written functions as a separate step on top of the generated module, so
    // the tests of the base fixture stay free of them.
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  }
};

TEST_F(SceneServicesManualTest, DefaultCameraIsTypedAndUnprojects) {
  Scene* scene = Scene::create();
  ASSERT_NE(scene, nullptr);
  // The scene is started before the script asks for its default camera, in contrast to the Values
  // test, where no scene runs and gx.Camera:getDefaultCamera gives nil.
  director->runWithScene(scene);
  // The type name given here decides which methods the script finds on the global, so it must name
  // the object's real class.
  luaconv_push_object(L(), "gx.Scene", scene);
  lua_setglobal(L(), "scene");
  // Only the type of p.x is tested, not its value, so the check does not depend on the size of the
  // view. Reaching that line at all shows that unproject was found on the camera and returned a
  // table-like result.
  run("local c = scene:getDefaultCamera()\n"
      "typed = tolua.type(c)\n"
      "local p = c:unproject({x = 0, y = 0, z = 0})\n"
      "unprojected = type(p.x)\n");
  EXPECT_EQ(global("typed"), "gx.Camera");
  EXPECT_EQ(global("unprojected"), "number");
}

}  // namespace
}  // namespace gx::test
