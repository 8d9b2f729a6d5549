// Module "gx" as scripts see it: textures, images, GL programs and program states, and
// the drawing, atlas and clipping nodes, on a headless GL context.
#include <string>
#include <vector>

#include "GLTestSupport.h"
#include "base/AutoreleasePool.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/AtlasNode.h"
#include "scene/ClippingRectangleNode.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/ManualRegistration.h"
#include "support/RunCommand.h"

namespace gx::test {
namespace {

// The tests pass the length of each array to uncalledAfter by hand (2, 2 and 4), so a class added
// here needs its number raised there as well.
const char* const kTextureClasses[] = {"Texture2D", "Image"};
const char* const kProgramClasses[] = {"GLProgram", "GLProgramState"};
const char* const kDrawingClasses[] = {"DrawNode", "AtlasNode", "ClippingNode", "ClippingRectangleNode"};

// u_v4 is multiplied by 0.0: the shader refers to it, yet the vertex position does not depend on
// it.
const char* const kGraphicsVertexShader =
    "attribute vec4 a_position;\n"
    "uniform vec4 u_v4;\n"
    "void main() { gl_Position = GX_MVPMatrix * a_position + u_v4 * 0.0; }\n";
// Each uniform feeds the output colour, because a GL compiler may drop unused ones and their
// locations would then read as -1. The two samplers let a test check that each gets its own
// texture unit.
const char* const kGraphicsFragmentShader =
    "precision mediump float;\n"
    "uniform sampler2D u_tex;\n"
    "uniform sampler2D u_tex2;\n"
    "uniform float u_f;\n"
    "uniform int u_i;\n"
    "uniform vec2 u_v2;\n"
    "uniform vec3 u_v3;\n"
    "uniform mat4 u_m;\n"
    "void main() {\n"
    "  gl_FragColor = texture2D(u_tex, u_v2) + texture2D(u_tex2, u_v3.xy) + vec4(u_f + float(u_i)) + u_m[0];\n"
    "}\n";

// Generated module "gx" only (no hand-written additions), on real GL; scripts get
// the paths of a 4 x 4 picture and of two shader files.
class CoreGraphicsTest : public LuaGLPixelTest {
 protected:
  // CoreGraphicsManualTest overrides this again to add the hand-written bindings while keeping the
  // rest of the fixture.
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function only, so without this check
    // the code below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    pngPath = writePicture("tile.png", 4, 4);
    setGlobal("pngPath", pngPath);
    setGlobal("tempDir", dir.path());
    setGlobal("vsSource", kGraphicsVertexShader);
    setGlobal("fsSource", kGraphicsFragmentShader);
    setGlobal("vsPath", dir.write("g.vsh", kGraphicsVertexShader));
    setGlobal("fsPath", dir.write("g.fsh", kGraphicsFragmentShader));
  }

  void setGlobal(const char* name, const std::string& value) {
    // The length is passed along, so a value with zero bytes in it would arrive whole.
    lua_pushlstring(L(), value.data(), value.size());
    lua_setglobal(L(), name);
  }
  // An opaque red w x h picture written as PNG or (by the extension) JPEG.
  std::string writePicture(const std::string& name, int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 0);
    // Pixels are four bytes each and start at zero; setting bytes 0 and 3 gives full red and full
    // alpha. A 4 x 4 picture has 64 bytes, so the loop runs 16 times.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
    auto* image = new Image();
    const std::string path = dir.path() + name;
    // Saving is tried only if the pixels were taken. A failure is reported but does not stop the
    // test, and the path is returned all the same.
    EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false) &&
                image->saveToFile(path, false))
        << path;
    // The image was made with `new` and never put in the autorelease pool, so this release gives
    // back the one reference held here.
    image->release();
    return path;
  }
  template <typename T>
  T* objectGlobal(const char* name) {
    lua_getglobal(L(), name);
    // Anything but userdata, such as nil from a failed create, gives nullptr, so callers assert on
    // the result. The type is not checked: T must be the class the script really stored. The
    // pointer is borrowed and no reference is taken.
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    return static_cast<T*>(object);
  }
  // Visits the scene as the running one and renders the frame.
  void renderFrame(Scene* scene) {
    // Visiting comes first because it hands the renderer the commands that render() then carries
    // out. The dirty flag makes the nodes work out their transforms again even if nothing moved
    // since the last frame.
    scene->visit(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    director->getRenderer()->render();
  }
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    // Each pair is the script line and the ending its error must have. A mismatch prints both and
    // the loop goes on, so one run shows all wrong texts.
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }

  std::string pngPath;
};

TEST_F(CoreGraphicsTest, TextureScriptCallsEveryRegisteredName) {
  // The result lists the names the script did not reach, so a function newly registered for these
  // classes fails this test until texture.lua calls it.
  EXPECT_EQ(uncalledAfter("texture.lua", kTextureClasses, 2), "");
}

TEST_F(CoreGraphicsTest, ProgramScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("program.lua", kProgramClasses, 2), "");
}

TEST_F(CoreGraphicsTest, DrawingScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("drawing.lua", kDrawingClasses, 4), "");
}

// Objects made by "new" have no GL objects, pixels, atlas or program yet: every
// function without arguments runs on them without harm (the sanitizer build checks).
TEST_F(CoreGraphicsTest, FreshObjectsTakeEveryCallWithoutArguments) {
  // Names are gathered from each class's own table, since pairs() does not follow the chain to
  // base classes, and "new" and names starting with "__" are left out. pcall swallows refusals
  // such as a wrong argument count, so `calls` counts attempts, not successes. Sorting fixes the
  // order of calls within a class.
  run("local made = {Texture2D = gx.Texture2D:new(), Image = gx.Image:new(), GLProgram = gx.GLProgram:new(),\n"
      "  DrawNode = gx.DrawNode:new(), AtlasNode = gx.AtlasNode:new()}\n"
      "calls = 0\n"
      "for cls, object in pairs(made) do\n"
      "  local names = {}\n"
      "  for k, f in pairs(gx[cls]) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'new' then\n"
      "    names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do pcall(gx[cls][k], object) calls = calls + 1 end\n"
      "end\n");
  // The sum over the five classes. It changes whenever a function is added to or removed from one
  // of their tables, and then has to be updated.
  EXPECT_EQ(global("calls"), "103");
}

TEST_F(CoreGraphicsTest, TextureAndImageValues) {
  // The default alpha format is static and the script sets it to 2, so it is saved here and put
  // back right after the script, or later tests would create textures with it.
  const PixelFormat savedAlphaFormat = Texture2D::getDefaultAlphaPixelFormat();
  // The format name is read once before the texture has an image, where it is nil, and once after,
  // where it is RGBA8888.
  run("img = gx.Image:new() img:initWithImageFile(pngPath)\n"
      "tex = gx.Texture2D:new() newName = tostring(tex:getStringForFormat()) tex:initWithImage(img)\n"
      "name = tex:getStringForFormat()\n"
      "bits = tex:getBitsPerPixelForFormat(0) .. ' ' .. tex:getBitsPerPixelForFormat(-1) .. ' ' ..\n"
      "  tex:getBitsPerPixelForFormat(99)\n"
      "tex:setIsDefaultTexture(true) markedOn = tex:isDefaultTexture()\n"
      "tex:setIsDefaultTexture(false) markedStill = tex:isDefaultTexture()\n"
      "setResult = gx.Texture2D:setDefaultAlphaPixelFormat(2) == gx.Texture2D\n"
      "alphaFormat = gx.Texture2D:getDefaultAlphaPixelFormat()\n"
      "local blank = gx.Image:new()\n"
      "blankImage = blank:getFileType() .. ' ' .. blank:getRenderFormat() .. ' ' .. tostring(blank:hasAlpha()) ..\n"
      "  ' ' .. blank:getBitPerPixel()\n");
  Texture2D::setDefaultAlphaPixelFormat(savedAlphaFormat);
  EXPECT_EQ(global("newName"), "nil");
  EXPECT_EQ(global("name"), "RGBA8888");
  // Format 0 and the unknown values -1 and 99 each answer 0 bits instead of raising an error.
  EXPECT_EQ(global("bits"), "0 0 0");
  EXPECT_EQ(global("markedOn"), "true");
  // Passing false does not take the mark away: once set to true, the texture stays a default
  // texture.
  EXPECT_EQ(global("markedStill"), "true");
  // The static setter returns the class table it was called on, so calls can be chained.
  EXPECT_EQ(global("setResult"), "true");
  EXPECT_EQ(global("alphaFormat"), "2");
  // In order: file type, render format, alpha and bits per pixel of an image that has loaded
  // nothing.
  EXPECT_EQ(global("blankImage"), "13 -1 false 0");
}

// The game's append container of type 3 and its FJPG-tagged JPEG, made by the packing
// tool from a picture the engine wrote.
TEST_F(CoreGraphicsTest, GameContainersDecodeThroughTheImage) {
  // A 4 x 4 PKM file: header, one flat ETC1 block.
  std::string pkm = {'P', 'K', 'M', ' ', '1', '0', 0, 0, 0, 4, 0, 4, 0, 4, 0, 4};
  // The bytes are given as lists, not as a literal, which would end at its first zero. The casts
  // are needed because 0x88 does not fit a signed char and braces refuse a narrowing conversion.
  pkm += std::string{char(0x88), char(0x44), char(0x22), 0, 0, 0, 0, 0};
  const std::string colour = dir.write("colour.pkm", pkm);
  const std::string alpha = dir.write("alpha.pkm", pkm);
  const std::string appendPath = dir.path() + "pair.app";
  // Colour and alpha come from the same bytes, as only the container is under test. The assertion
  // ends the test if the tool fails, because the script below needs the file.
  ASSERT_EQ(runCommand(std::string(TOLVIK_RESPACK) + " append --type 3 " + colour + " " + alpha + " " + appendPath), 0);
  const std::string jpeg = writePicture("plain.jpg", 8, 8);
  const std::string fjpgPath = dir.path() + "tagged.fjpg";
  ASSERT_EQ(runCommand(std::string(TOLVIK_RESPACK) + " fjpg " + jpeg + " " + fjpgPath), 0);
  setGlobal("appendPath", appendPath);
  setGlobal("fjpgPath", fjpgPath);
  run("local pair = gx.Image:new() assert(pair:initWithImageFile(appendPath))\n"
      "pairInfo = pair:getFileType() .. ' ' .. pair:getAppendType() .. ' ' .. tostring(pair:hasPremultipliedAlpha()) ..\n"
      "  ' ' .. tolua.type(pair:getAlphaImage())\n"
      "local tagged = gx.Image:new() assert(tagged:initWithImageFile(fjpgPath))\n"
      "taggedInfo = tagged:getFileType() .. ' ' .. tagged:getRenderFormat() .. ' ' .. tagged:getWidth()\n");
  // File type 11 with append type 3, premultiplied alpha, and the second picture reachable as an
  // image of its own.
  EXPECT_EQ(global("pairInfo"), "11 3 true gx.Image");
  // The last number is the width of the 8 x 8 JPEG, so the picture was decoded behind its tag and
  // not merely recognised.
  EXPECT_EQ(global("taggedInfo"), "12 4 8");
}

TEST_F(CoreGraphicsTest, TextureErrorTexts) {
  run("img = gx.Image:new() tex = gx.Texture2D:new()");
  // Two kinds of text appear. A function with several argument lists reports a wrong count even
  // when only a type was wrong: getBitsPerPixelForFormat('x') says 1 argument where 0 were
  // expected. One with a single list says "invalid arguments" once the count fits. The endings
  // differ too: methods close with a space and a newline, static functions with a newline and a
  // space or with nothing.
  expectErrors({
      {"tex:initWithImage(img, 'x')",
       "gx.Texture2D:initWithImage has wrong number of arguments: 2, was expecting 1 \n"},
      {"tex:getBitsPerPixelForFormat('x')",
       "gx.Texture2D:getBitsPerPixelForFormat has wrong number of arguments: 1, was expecting 0 \n"},
      {"tex:initWithString('a')", "gx.Texture2D:initWithString has wrong number of arguments: 1, was expecting 3 \n"},
      {"tex:setAppendType('x')", "invalid arguments in function 'lua_gx_Texture2D_setAppendType'"},
      {"gx.Texture2D.getName(nil)", "invalid 'cobj' in function 'lua_gx_Texture2D_getName'"},
      {"gx.Texture2D:setDefaultAlphaPixelFormat()",
       "gx.Texture2D:setDefaultAlphaPixelFormat has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.Texture2D:new(1)", "gx.Texture2D:Texture2D has wrong number of arguments: 1, was expecting 0 \n"},
      {"img:saveToFile()", "gx.Image:saveToFile has wrong number of arguments: 0, was expecting 1 \n"},
      {"img:saveToFile('a.png', 1)", "invalid arguments in function 'lua_gx_Image_saveToFile'"},
      {"gx.Image:setLoadDecodeETC(1)", "invalid arguments in function 'lua_gx_Image_setLoadDecodeETC'"},
      {"gx.Image:new(1)", "gx.Image:Image has wrong number of arguments: 1, was expecting 0 \n"},
  });
}

TEST_F(CoreGraphicsTest, ProgramStateValuesAndErrorTexts) {
  // u_tex is set, then u_tex2 by its GL name instead of an object, then u_tex again, to see
  // whether a repeated set takes a new unit.
  run("p = gx.GLProgram:createWithByteArrays(vsSource, fsSource)\n"
      "st = gx.GLProgramState:create(p)\n"
      "img = gx.Image:new() img:initWithImageFile(pngPath)\n"
      "tex = gx.Texture2D:new() tex:initWithImage(img)\n"
      "st:setUniformTexture('u_tex', tex) st:setUniformTexture('u_tex2', tex:getName())\n"
      "st:setUniformTexture('u_tex', tex)\n");
  auto* state = objectGlobal<GLProgramState>("st");
  ASSERT_NE(state, nullptr);
  // Units are handed out in order of first use: u_tex gets 4, u_tex2 gets 5, and the second set of
  // u_tex keeps 4.
  EXPECT_EQ(state->getTextureUnit("u_tex"), 4);
  EXPECT_EQ(state->getTextureUnit("u_tex2"), 5);

  // A texture with an alpha companion takes the separate-alpha grey program.
  run("local companion = gx.Texture2D:new() companion:initWithImage(img) tex:setAlphaTexture(companion)\n"
      "grey = gx.GLProgramState:getOrCreateWithGLProgramName('ShaderUIGrayScale', tex)\n"
      "separate = gx.GLProgramState:getOrCreateWithGLProgramName('#ShaderETC1ASPositionTextureGray_noMVP')\n"
      "plain = gx.GLProgramState:getOrCreateWithGLProgramName('ShaderUIGrayScale', nil)\n"
      "swapped = grey ~= nil and grey == separate and plain ~= grey");
  // `grey` and `separate` being the same object shows two things: the alpha companion changed
  // which program the name stands for, and states are shared per program. With a nil texture the
  // name keeps its ordinary program.
  EXPECT_EQ(global("swapped"), "true");

  // Where a function has another name in Lua, the text keeps the C++ one: setUniformLocationI32
  // reports as setUniformLocationWith1i. The 15-number table is one short of a 4 x 4 matrix, so it
  // is refused although the argument count is right.
  expectErrors({
      {"gx.GLProgramState:getOrCreateWithGLProgramName()",
       "gx.GLProgramState:getOrCreateWithGLProgramName has wrong number of arguments: 0, was expecting 1"},
      {"gx.GLProgramState:getOrCreateWithGLProgramName('a', 5)",
       "gx.GLProgramState:getOrCreateWithGLProgramName has wrong number of arguments: 2, was expecting 1"},
      // Arrays the engine would keep and read at the next apply: refused.
      {"st:setUniformVec4v('u', 1, nil)", "invalid arguments in function 'lua_gx_GLProgramState_setUniformVec4v'"},
      {"st:setUniformVec3v('u', 1, {})", "invalid arguments in function 'lua_gx_GLProgramState_setUniformVec3v'"},
      {"st:setUniformVec2v('u', 1, nil)", "invalid arguments in function 'lua_gx_GLProgramState_setUniformVec2v'"},
      // A null texture would be bound to the sampler: neither list takes it.
      {"st:setUniformTexture('u', nil)",
       "gx.GLProgramState:setUniformTexture has wrong number of arguments: 2, was expecting 2 \n"},
      {"st:applyAttributes(1)", "invalid arguments in function 'lua_gx_GLProgramState_applyAttributes'"},
      {"st:applyAttributes(true, 1)",
       "gx.GLProgramState:applyAttributes has wrong number of arguments: 2, was expecting 0 \n"},
      {"gx.GLProgramState:create()", "gx.GLProgramState:create has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.GLProgramState.getUniformCount(p)", "invalid 'cobj' in function 'lua_gx_GLProgramState_getUniformCount'"},
      {"gx.GLProgram:createWithByteArrays('v')",
       "gx.GLProgram:createWithByteArrays has wrong number of arguments: 1, was expecting 4"},
      {"p:setUniformLocationI32()",
       "gx.GLProgram:setUniformLocationWith1i has wrong number of arguments: 0, was expecting 2 \n"},
      {"p:setUniformLocationI32('a', 1)", "invalid arguments in function 'lua_gx_GLProgram_setUniformLocationWith1i'"},
      {"p:setUniformsForBuiltins({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})",
       "gx.GLProgram:setUniformsForBuiltins has wrong number of arguments: 1, was expecting 1 \n"},
      {"p:initWithByteArrays('v', {})",
       "gx.GLProgram:initWithByteArrays has wrong number of arguments: 2, was expecting 4 \n"},
      {"p:bindAttribLocation('a', 'x')", "invalid arguments in function 'lua_gx_GLProgram_bindAttribLocation'"},
      {"gx.GLProgram.link(nil)", "invalid 'cobj' in function 'lua_gx_GLProgram_link'"},
  });
  // The name used in the error text is not itself callable from Lua; only setUniformLocationI32 is
  // registered.
  run("noWith1i = gx.GLProgram.setUniformLocationWith1i == nil");
  EXPECT_EQ(global("noWith1i"), "true");
  // The refused calls above all used the uniform 'u'. A unit of -1 shows that none of them left an
  // entry behind.
  EXPECT_EQ(state->getTextureUnit("u"), -1);
}

// States do not own the node they are bound to: a destroyed node reads as nil instead
// of being pushed from freed memory.
TEST_F(CoreGraphicsTest, ABindingToADestroyedNodeReadsAsNil) {
  // The state is bound twice: directly to `n`, then to `sprite` as a side effect of
  // setGLProgramState. Both nodes are alive during this script because the pool has not been
  // cleared yet.
  run("shared = gx.GLProgramState:getOrCreateWithGLProgramName('ShaderPositionTextureColor')\n"
      "local n = gx.Node:create() shared:setNodeBinding(n) bound = shared:getNodeBinding() == n\n"
      "sprite = gx.Node:create() sprite:setGLProgramState(shared) own = shared:getNodeBinding() == sprite");
  EXPECT_EQ(global("bound"), "true");
  EXPECT_EQ(global("own"), "true");
  // `sprite` has no parent, so the pool holds its last reference. Clearing it destroys the node
  // although the Lua global still names it.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // The auto binding is set with the node already gone, so it has to work without a target as
  // well.
  run("gone = tostring(shared:getNodeBinding()) shared:setParameterAutoBinding('u_f', 'none')");
  EXPECT_EQ(global("gone"), "nil");
}

TEST_F(CoreGraphicsTest, ProgramIntegerUniformReachesGL) {
  // use() comes first because glUniform calls write to the program in use, not to one named in the
  // call.
  run("p = gx.GLProgram:createWithByteArrays(vsSource, fsSource) p:use()");
  auto* program = objectGlobal<GLProgram>("p");
  ASSERT_NE(program, nullptr);
  // The location is chosen by the GL driver, so it is looked up here and pasted into the script:
  // location 2 would give "p:setUniformLocationI32(2, 3)".
  const GLint location = program->getUniformLocationForName("u_i");
  ASSERT_GE(location, 0);
  run("p:setUniformLocationI32(" + std::to_string(location) + ", 3)");
  GLint value = 0;
  // Read back from GL itself, so the check does not rest on a value cached by the program object.
  glGetUniformiv(program->getProgram(), location, &value);
  EXPECT_EQ(value, 3);
}

TEST_F(CoreGraphicsTest, DrawingNodeErrorTexts) {
  // Shared by the cases below: `c` serves as a point and `colour` as a full colour, so in each
  // draw call only the argument under test is wrong.
  run("dn = gx.DrawNode:create() c = {x = 0, y = 0} colour = {r = 1, g = 1, b = 1, a = 1}\n"
      "an = gx.AtlasNode:new() cr = gx.ClippingRectangleNode:create()");
  // The null-atlas and drawLine cases have the right count and a wrong value, so they read
  // "invalid arguments". The getStencil case passes a draw node as self, which fails on its class
  // before any argument is looked at.
  expectErrors({
      {"gx.DrawNode:create(1, 2)", "gx.DrawNode:create has wrong number of arguments: 2, was expecting 0\n "},
      {"dn:drawCircle(c, 5, 0, 10, 1, colour)",
       "gx.DrawNode:drawCircle has wrong number of arguments: 6, was expecting 8 \n"},
      {"dn:drawSolidCircle(c, 5, 0, 10, 1, colour)",
       "gx.DrawNode:drawSolidCircle has wrong number of arguments: 6, was expecting 7 \n"},
      {"dn:drawRect(c, c)", "gx.DrawNode:drawRect has wrong number of arguments: 2, was expecting 3 \n"},
      {"dn:drawLine(c, c, 5)", "invalid arguments in function 'lua_gx_DrawNode_drawLine'"},
      {"gx.DrawNode:new(1, 2)", "gx.DrawNode:DrawNode has wrong number of arguments: 2, was expecting 0 \n"},
      // A null atlas would be drawn from: refused.
      {"an:setTextureAtlas(nil)", "invalid arguments in function 'lua_gx_AtlasNode_setTextureAtlas'"},
      {"gx.AtlasNode:create('a', 1, 2)", "gx.AtlasNode:create has wrong number of arguments: 3, was expecting 4\n "},
      {"gx.ClippingNode:create(1)", "gx.ClippingNode:create has wrong number of arguments: 1, was expecting 0"},
      {"gx.ClippingRectangleNode:create(1, 2)",
       "gx.ClippingRectangleNode:create has wrong number of arguments: 2, was expecting 1"},
      {"gx.ClippingRectangleNode:useOldWay(1)",
       "invalid arguments in function 'lua_gx_ClippingRectangleNode_useOldWay'"},
      {"gx.ClippingNode.getStencil(dn)", "invalid 'cobj' in function 'lua_gx_ClippingNode_getStencil'"},
  });
  // Unlike the atlas above, a nil stencil is accepted: it means a clipping node without one.
  run("local cn = gx.ClippingNode:create(nil)\n"
      "nilStencil = tolua.type(cn) .. ' ' .. tostring(cn:getStencil())");
  EXPECT_EQ(global("nilStencil"), "gx.ClippingNode nil");
}

// A clipping node cannot stencil with itself or an ancestor (it would be entered and
// visited inside itself without end); any other node still can.
TEST_F(CoreGraphicsTest, AClippingNodeRefusesItselfAndItsAncestorsAsStencil) {
  Scene* scene = Scene::create();
  // create() leaves only the pool's reference, so the test takes its own and gives it back at the
  // end.
  scene->retain();
  luaconv_push_object(L(), "gx.Scene", scene);
  lua_setglobal(L(), "scene");
  // The chain is scene, top, clip. The node itself, its parent through init() and its grandparent
  // are all tried, and the stencil is still nil afterwards. init(nil) still succeeds, and an
  // unrelated node is taken.
  run("top = gx.Node:create() scene:addChild(top) clip = gx.ClippingNode:create() top:addChild(clip)\n"
      "clip:setStencil(clip) clip:init(top) clip:setStencil(scene)\n"
      "refused = tostring(clip:getStencil()) .. ' ' .. tostring(gx.ClippingNode:create(nil):init(nil))\n"
      "local other = gx.Node:create() clip:setStencil(other) taken = clip:getStencil() == other\n"
      "clip:addChild(gx.Node:create())");
  EXPECT_EQ(global("refused"), "nil true");
  EXPECT_EQ(global("taken"), "true");
  // The director does not run this scene, so it is entered and left by hand, with onExit before
  // the release. The rendering has no expectation of its own: returning at all is the result.
  scene->onEnter();
  clearTarget();
  renderFrame(scene);
  scene->onExit();
  scene->release();
}

// Atlas nodes a script made but never initialised, or told to draw far more quads than
// the atlas holds, render safely (the sanitizer build checks the reads).
TEST_F(CoreGraphicsTest, AtlasNodesDrawNothingWithoutAnAtlasAndAtMostItsCapacity) {
  Scene* scene = Scene::create();
  scene->retain();
  director->runWithScene(scene);
  luaconv_push_object(L(), "gx.Scene", scene);
  lua_setglobal(L(), "scene");
  // Three risky nodes in one scene: `bare` has no atlas but is told to draw 5 quads, `tiles` is
  // told to draw a thousand million, and `raw` is drawn into before it has any GL buffers.
  run("bare = gx.AtlasNode:new() scene:addChild(bare) bare:setQuadsToDraw(5)\n"
      "tiles = gx.AtlasNode:create(pngPath, 2, 2, 4) scene:addChild(tiles) tiles:setQuadsToDraw(1e9)\n"
      "raw = gx.DrawNode:new() raw:drawLine({x = 0, y = 0}, {x = 8, y = 8}, {r = 1, g = 1, b = 1, a = 1})\n"
      "raw:drawDot({x = 4, y = 4}, 2, {r = 1, g = 1, b = 1, a = 1}) scene:addChild(raw)\n");
  auto* tiles = objectGlobal<AtlasNode>("tiles");
  ASSERT_NE(tiles, nullptr);
  ASSERT_NE(tiles->getTextureAtlas(), nullptr);
  // The setter keeps the number as given, so the limit has to be applied when drawing, not when
  // setting.
  EXPECT_EQ(tiles->getQuadsToDraw(), 1000000000);
  clearTarget();
  renderFrame(scene);
  // The second frame starts from whatever the first one created or changed, which a single frame
  // would not cover.
  renderFrame(scene);
  // The director was given this scene too, so the release below may not destroy it. Emptying it
  // first drops the nodes in any case.
  scene->removeAllChildren();
  scene->release();
}

// "new" runs the constructor only: the node's GL buffers are made when it first draws.
TEST_F(CoreGraphicsTest, ADrawNodeMadeByNewDrawsItsLines) {
  Scene* scene = Scene::create();
  scene->retain();
  luaconv_push_object(L(), "gx.Scene", scene);
  lua_setglobal(L(), "scene");
  // With these end points the line runs along the diagonal of the target, which the pixel checks
  // below rely on.
  run("raw = gx.DrawNode:new() scene:addChild(raw)\n"
      "raw:drawLine({x = -1, y = -1}, {x = 1, y = 1}, {r = 1, g = 1, b = 1, a = 1})");
  clearTarget();
  renderFrame(scene);
  int lit = 0;
  // Counts lit pixels at (0,0), (1,1) up to (15,15). More than 8 of the 16 are enough, which
  // leaves room for differences in how line ends are rasterised.
  for (int i = 0; i < 16; ++i) lit += context.pixel(i, i).r > 0 ? 1 : 0;
  EXPECT_GT(lit, 8);
  // A pixel well off the diagonal must stay dark, or a target filled all over would pass too.
  EXPECT_EQ(context.pixel(12, 3).r, 0);
  scene->release();
}

TEST_F(CoreGraphicsTest, ClippingRectangleOldWayUsesTheStoredRegion) {
  Scene* scene = Scene::create();
  scene->retain();
  luaconv_push_object(L(), "gx.Scene", scene);
  lua_setglobal(L(), "scene");
  // The parent's scale of 2 is what tells the two modes apart; at scale 1 both would give the same
  // rectangle.
  run("parent = gx.Node:create() parent:setScale(2) scene:addChild(parent)\n"
      "clip = gx.ClippingRectangleNode:create({x = 1, y = 1, width = 3, height = 2}) parent:addChild(clip)\n"
      "clip:addChild(gx.Node:create())\n");
  struct Case {
    const char* flag;
    Rect expected;
  };
  // The old way uses the stored region as it is. The other applies the parent's scale: origin 1,1
  // becomes 2,2 and size 3 x 2 becomes 6 x 4.
  const Case cases[] = {{"true", Rect(1, 1, 3, 2)}, {"false", Rect(2, 2, 6, 4)}};
  for (const Case& c : cases) {
    run(std::string("gx.ClippingRectangleNode:useOldWay(") + c.flag + ")");
    renderFrame(scene);
    // The scissor rectangle is read after the frame, so it is the last one the view was given
    // while rendering.
    EXPECT_TRUE(view->getScissorRect().equals(c.expected))
        << c.flag << ": " << view->getScissorRect().origin.x << " " << view->getScissorRect().size.width;
  }
  // The flag is static and shared by all clipping rectangles, so it is set to false explicitly and
  // does not depend on which case ran last.
  ClippingRectangleNode::useOldWay(false);
  scene->release();
}

// With the hand-written additions: DrawNode's and AtlasNode's setBlendFunc take two
// numbers themselves and hand one table to the generated binding.
class CoreGraphicsManualTest : public CoreGraphicsTest {
 protected:
  void installCoreModule() override {
    installLuaCoreModule();
    // Only the step for hand-written bindings is filled in here; the picture, the shader files and
    // the helpers come from the base fixture unchanged.
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  }
};

TEST_F(CoreGraphicsManualTest, BothBlendFuncFormsReachTheNode) {
  run("dn = gx.DrawNode:create() an = gx.AtlasNode:create(pngPath, 2, 2, 4)");
  auto* drawNode = objectGlobal<DrawNode>("dn");
  auto* atlasNode = objectGlobal<AtlasNode>("an");
  ASSERT_NE(drawNode, nullptr);
  ASSERT_NE(atlasNode, nullptr);
  struct Case {
    bool drawNodeCase;
    const char* call;
    const char* results;
  };
  // The one-table form returns self, the two-number form nothing; the same factors.
  const Case cases[] = {{true, "dn:setBlendFunc({src = 1, dst = 771}) == dn", "true"},
                        {true, "select('#', dn:setBlendFunc(1, 771))", "0"},
                        {false, "an:setBlendFunc({src = 1, dst = 771}) == an", "true"},
                        {false, "select('#', an:setBlendFunc(1, 771))", "0"}};
  for (const Case& c : cases) {
    // Both nodes go back to 0, 0 before each call. Otherwise a call that did nothing would pass on
    // the factors left by the case before it.
    drawNode->setBlendFunc(BlendFunc{0, 0});
    atlasNode->setBlendFunc(BlendFunc{0, 0});
    run(std::string("results = ") + c.call);
    EXPECT_EQ(global("results"), c.results) << c.call;
    const BlendFunc set = c.drawNodeCase ? drawNode->getBlendFunc() : atlasNode->getBlendFunc();
    EXPECT_EQ(set.src, 1u) << c.call;
    EXPECT_EQ(set.dst, 771u) << c.call;
  }
  // One number is neither the two-number form nor a table. It goes on to the generated binding,
  // whose name is therefore the one in the error.
  EXPECT_TRUE(endsWithBindingError(runError("dn:setBlendFunc(1)"),
                                   "invalid arguments in function 'lua_gx_DrawNode_setBlendFunc'"));
}

}  // namespace
}  // namespace gx::test
