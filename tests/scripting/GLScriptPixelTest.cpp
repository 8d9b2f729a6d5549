// Scripts drawing on llvmpipe: the "gl" table end to end, the buffer-length
// checks against a driver that really writes, DrawPrimitives from a GLNode's
// draw handler, and the renderer's own drawing after a GLNode.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "GLTestSupport.h"
#include "base/AutoreleasePool.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"
#include "scene/Sprite.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/GLNode.h"
#include "support/GlErrorGuard.h"

namespace gx::test {
namespace {

// makeProgram(fragment source) -> program, drawing attribute 0 ("a_pos") in clip space.
const char* const kLuaMakeProgram = R"(
function makeShader(kind, source)
  local s = gl._createShader(kind)
  gl._shaderSource(s, source)
  gl._compileShader(s)
  assert(gl._getShaderParameter(s, GL_COMPILE_STATUS) == 1, gl._getShaderInfoLog(s))
  return s
end
function makeProgram(fragment)
  local p = gl._createProgram()
  vs = makeShader(GL_VERTEX_SHADER, "attribute vec2 a_pos; void main() { gl_Position = vec4(a_pos, 0.0, 1.0); }")
  gl._attachShader(p, vs)
  gl._attachShader(p, makeShader(GL_FRAGMENT_SHADER, "precision mediump float; " .. fragment))
  gl._bindAttribLocation(p, 0, "a_pos")
  gl._linkProgram(p)
  assert(gl._getProgramParameter(p, GL_LINK_STATUS) == 1, gl._getProgramInfoLog(p))
  return p
end
function positions(values)
  local b = gl._createBuffer()
  gl._bindBuffer(GL_ARRAY_BUFFER, b)
  gl.bufferData(GL_ARRAY_BUFFER, #values, values, GL_STATIC_DRAW)
  gl.enableVertexAttribArray(0)
  gl.vertexAttribPointer(0, 2, GL_FLOAT, false, 8, 0)
  return b
end
)";

// What clearTarget() leaves behind: its clear alpha is 1, so an untouched pixel reads back with
// alpha 255, not 0.
const Rgba kBlack{0, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kRed{255, 0, 0, 255};

// Loads the shader and buffer helpers into the Lua state before each test, so the scripts below
// can call makeProgram() and positions() straight away. The helpers leave the last vertex shader
// in the global vs, which the first test uses to read its source back.
class GLScriptPixelTest : public LuaGLPixelTest {
 protected:
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    run(kLuaMakeProgram);
  }
};

// The target is 16 pixels wide and clip space runs from -1 to 1, so pixel p has its centre at (p +
// 0.5) / 8 - 1. Pixel (2, 2) sits at (-0.6875, -0.6875), below the diagonal x + y = 0 that closes
// the triangle. Pixel (13, 13) sits at (0.6875, 0.6875), above it, and keeps the clear colour.
TEST_F(GLScriptPixelTest, AScriptCompilesDrawsATriangleAndReadsItBack) {
  clearTarget();
  run(R"(
    prog = makeProgram("uniform vec4 u_colour; void main() { gl_FragColor = u_colour; }")
    gl._useProgram(prog)
    gl.uniform4f(gl._getUniformLocation(prog, "u_colour"), 0, 1, 0, 1)
    positions({-1, -1, 1, -1, -1, 1})  -- the lower-left half
    gl.drawArrays(GL_TRIANGLES, 0, 3)
    inside = gl.readPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, 4)
    outside = gl.readPixels(13, 13, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, 4)
    assert(#inside == 4 and inside[1] == 0 and inside[2] == 255 and inside[3] == 0 and inside[4] == 255)
    assert(outside[1] == 0 and outside[2] == 0 and outside[4] == 255)
    assert(gl.getError() == GL_NO_ERROR)
    assert(#gl._getAttachedShaders(prog) == 2 and gl.isProgram(prog) and not gl.isProgram(prog + 100))
    size, kind, name = gl._getActiveUniform(prog, 0)
    assert(size == 1 and kind == 0x8B52 and name == "u_colour")
    size, kind, name = gl._getActiveAttrib(prog, 0)
    assert(size == 1 and kind == 0x8B50 and name == "a_pos")
    assert(gl._getShaderSource(vs):find("a_pos", 1, true))
  )");
  // The script has already asserted on these two pixels through gl.readPixels. Reading them again
  // through the context shows that the binding handed Lua what is really in the target.
  EXPECT_EQ(context.pixel(2, 2), kGreen);
  EXPECT_EQ(context.pixel(13, 13), kBlack);
}

// The shape of the result follows the type of the uniform: a vec2 gives a table of two numbers, an
// ivec3 a table of three. 0.5 and 0.75 have exact binary forms, so comparing them with == is sound
// after the trip through float.
TEST_F(GLScriptPixelTest, UniformsReadBackByType) {
  run(R"(
    local p = makeProgram("uniform vec2 u_v; void main() { gl_FragColor = vec4(u_v, 0.0, 1.0); }")
    gl._useProgram(p)
    gl.uniform2fv(gl._getUniformLocation(p, "u_v"), 1, 2, {0.5, 0.75})
    local v = gl._getUniform(p, gl._getUniformLocation(p, "u_v"))
    assert(#v == 2 and v[1] == 0.5 and v[2] == 0.75)

    p = makeProgram("uniform ivec3 u_i; void main() { gl_FragColor = vec4(vec3(u_i), 1.0); }")
    gl._useProgram(p)
    gl.uniform3iv(gl._getUniformLocation(p, "u_i"), 1, 3, {4, -5, 6})
    local i = gl._getUniform(p, gl._getUniformLocation(p, "u_i"))
    assert(#i == 3 and i[1] == 4 and i[2] == -5 and i[3] == 6)

    sampler = makeProgram("uniform sampler2D u_s; void main() { gl_FragColor = texture2D(u_s, vec2(0.5)); }")
  )");
  // A sampler uniform is refused with an error instead of being returned as a number. The program
  // was left in a global by the script above, because the failing call has to run alone for its
  // error text to be caught.
  const std::string error = runError("gl._getUniform(sampler, gl._getUniformLocation(sampler, 'u_s'))");
  EXPECT_NE(error.find("error in function 'glGetUniformfv'."), std::string::npos) << error;
}

// Indices 0, 1, 2 and 2, 1, 3 form two triangles that share the edge between vertices 1 and 2 and
// together fill clip space. The 6 after the index type is the length of the table and has to cover
// the draw count, which is also 6.
TEST_F(GLScriptPixelTest, DrawElementsFromAnIndexTable) {
  clearTarget();
  run(R"(
    gl._useProgram(makeProgram("void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }"))
    positions({-1, -1, 1, -1, -1, 1, 1, 1})
    gl.drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, 6, {0, 1, 2, 2, 1, 3})
  )");
  // All four corners are needed: if the second triangle were lost, (15, 15) would stay black while
  // the other half still looked right.
  for (auto corner : {std::pair{0, 0}, std::pair{15, 0}, std::pair{0, 15}, std::pair{15, 15}}) {
    EXPECT_EQ(context.pixel(corner.first, corner.second), kGreen) << corner.first << "," << corner.second;
  }
}

// Lengths shorter than what the driver writes or reads are refused before GL is
// called; lengths that fit exactly work (the address checker watches both).
TEST_F(GLScriptPixelTest, ShortLengthsAndTablesAreRefusedExactOnesWork) {
  // The texture and program stay bound for the whole table of cases. A length of 0 with an empty
  // table gives the 2 x 2 RGBA texture its storage, and the later rows then need 2 * 2 * 4 = 16
  // bytes to fill it.
  run("tex = gl._createTexture() gl._bindTexture(GL_TEXTURE_2D, tex) "
      "gl._texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, 0, {}) "
      "prog = makeProgram('uniform vec4 u_c; uniform mat4 u_m; void main() { gl_FragColor = u_m * u_c; }') "
      "gl._useProgram(prog)");
  // The rows run in order in one Lua state and lean on each other: attribute 3, once enabled,
  // makes both following draws fail until the last row disables it. Most lengths come in pairs
  // around a limit. For 3 x 2 RGB a row is 9 bytes padded to 12, and the last row needs no
  // padding, so 12 + 9 = 21 fits and 20 does not. Two vec4 need 8 floats, so 7 is short; a mat4
  // needs 16, so 15 is short.
  struct Case {
    const char* code;
    const char* error;  // "" when it must work
    bool driverRefuses = false;  // the binding passes the call on, and the driver refuses it
  } cases[] = {
      // Rows padded to 4 bytes. The call reaches GL, which reads only RGBA from
      // llvmpipe: its refusal is expected.
      {"assert(#gl.readPixels(0, 0, 3, 2, GL_RGB, GL_UNSIGNED_BYTE, 21) == 21)", "", true},
      {"gl.readPixels(0, 0, 3, 2, GL_RGB, GL_UNSIGNED_BYTE, 20)", "error in function 'glReadPixels'."},
      {"gl.readPixels(0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, 15)", "error in function 'glReadPixels'."},
      {"assert(#gl.readPixels(0, 0, 0, 2, GL_RGBA, GL_UNSIGNED_BYTE, 0) == 0)", ""},
      {"assert(#gl._texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, 16) == 16)", ""},
      {"gl._texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, 15)",
       "error in function 'glTexSubImage2D'."},
      {"gl._texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, 16, {255})", ""},
      {"gl._texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, 15, {})",
       "error in function 'glTexImage2D'."},
      {"gl.compressedTexImage2D(GL_TEXTURE_2D, 0, 0x8D64, 4, 4, 0, 8, 1, {0})",
       "error in function 'glCompressedTexImage2D'."},
      {"gl.uniform4fv(gl._getUniformLocation(prog, 'u_c'), 1, 4, {1, 0, 0, 1})", ""},
      {"gl.uniform4fv(gl._getUniformLocation(prog, 'u_c'), 2, 7, {})", "error in function 'glUniform4fv'."},
      {"gl.uniform2iv(0, 1, 1, {})", "error in function 'glUniform2iv'."},
      {"gl.uniformMatrix4fv(gl._getUniformLocation(prog, 'u_m'), false, 16, {})", ""},
      {"gl.uniformMatrix4fv(0, false, 15, {})", "error in function 'glUniformMatrix4fv'."},
      {"gl.uniformMatrix3fv(0, 0, 8, {})", "error in function 'glUniformMatrix3fv'."},
      {"gl.vertexAttrib4fv(1, 3, {})", "error in function 'glVertexAttrib4fv'."},
      {"gl.drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, 5, {0, 1, 2, 2, 1})", "error in function 'glDrawElements'."},
      {"gl.drawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, 3)", "error in function 'glDrawElements'."},
      {"gl.drawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, 0)", "error in function 'glDrawElements'."},
      {"gl._bindBuffer(GL_ARRAY_BUFFER, 0) gl.vertexAttribPointer(0, 2, GL_FLOAT, false, 8, 0)",
       "error in function 'glVertexAttribPointer'."},
      // An enabled array with no buffer would be read from whatever address it holds.
      {"gl.enableVertexAttribArray(3) gl.drawArrays(GL_TRIANGLES, 0, 3)", "error in function 'glDrawArrays'."},
      {"gl.drawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, 3, {0, 1, 2})", "error in function 'glDrawElements'."},
      {"gl.disableVertexAttribArray(3) gl.drawArrays(GL_TRIANGLES, 0, 3)", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    // The guard lives only around this one call, so a GL error from another row is not excused by
    // it. The count must be exactly 1, which also proves that the call got past the length check
    // and reached the driver.
    if (c.driverRefuses) {
      ExpectedGlErrors refused;
      error = runError(c.code);
      EXPECT_EQ(refused.count(), 1) << c.code;
    } else {
      error = runError(c.code);
    }
    // An empty expectation means the script must finish without an error. Otherwise only the part
    // naming the GL function is looked for, so the text around it may vary.
    if (*c.error == '\0') {
      EXPECT_EQ(error, "") << c.code;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
    }
  }
}

// Renders nodes whose draw handlers are Lua functions. Nothing here loads the shader helpers, so a
// test that needs them runs kLuaMakeProgram itself.
class GLNodePixelTest : public LuaGLPixelTest {
 protected:
  // Returns a borrowed pointer: no reference is taken, and the Lua stack is left as it was found.
  GLNode* nodeOf(const char* global) {
    lua_getglobal(L(), global);
    auto* node = static_cast<GLNode*>(luaToUserType(L(), -1, nullptr));
    lua_pop(L(), 1);
    return node;
  }
  // One frame with an identity transform. Together with the identity matrices set by
  // clearTarget(), this makes node coordinates equal clip coordinates, which the pixel positions
  // in the tests rely on.
  void render(Node* node) {
    node->visit(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    director->getRenderer()->render();
  }
};

// A coordinate c lands at pixel (c + 1) * 8, so -0.5 gives 4 and 0.5 gives 12. The count comes
// from the Lua global points, looked up whenever the handler runs, so the test can change it
// without registering a new handler.
TEST_F(GLNodePixelTest, DrawPointsFromTheDrawHandler) {
  run("node = gx.GLNode:create() points = 2 "
      "node:registerScriptDrawHandler(function() "
      "  gx.DrawPrimitives.setPointSize(3) gx.DrawPrimitives.drawColor4B(255, 255, 255, 255) "
      "  gx.DrawPrimitives.drawPoints({{x = -0.5, y = -0.5}, {x = 0.5, y = 0.5}}, points) end)");
  GLNode* node = nodeOf("node");
  ASSERT_NE(node, nullptr);
  const Rgba white{255, 255, 255, 255};
  clearTarget();
  render(node);
  EXPECT_EQ(context.pixel(4, 4), white);
  EXPECT_EQ(context.pixel(12, 12), white);
  EXPECT_EQ(context.pixel(12, 4), kBlack);

  run("points = 0");  // count 0 draws nothing
  // Without this second clear the white points of the first frame would still be in the target,
  // and the black checks would fail.
  clearTarget();
  render(node);
  EXPECT_EQ(context.pixel(4, 4), kBlack);
  EXPECT_EQ(context.pixel(12, 12), kBlack);
}

TEST_F(GLNodePixelTest, DrawColor4BDrawsRedAtHalfAlpha) {
  run("node = gx.GLNode:create() "
      "node:registerScriptDrawHandler(function() "
      "  gl.enable(GL_BLEND) gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA) "
      "  gx.DrawPrimitives.drawColor4B(255, 0, 0, 128) "
      "  gx.DrawPrimitives.drawSolidRect({x = -1, y = -1}, {x = 1, y = 1}, {r = 1, g = 0, b = 0, a = 128 / 255}) "
      "  gx.DrawPrimitives.drawLine({x = -1, y = 0.0625}, {x = 1, y = 0.0625}) end)");
  clearTarget();
  render(nodeOf("node"));
  // Half alpha over black gives 255 * 128 / 255 = 128. The line at y = 0.0625 maps to 8.5, the
  // centre of pixel row 8, where blending again gives 128 + 128 * (127 / 255), about 192. The
  // small tolerances allow for rounding in the driver.
  const Rgba half = context.pixel(2, 2);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.g, 0);
  // The line over the rectangle: half red over half red.
  EXPECT_NEAR(context.pixel(2, 8).r, 192, 3);
}

// A GLNode's script changes program, texture and blending behind the renderer's
// back; a sprite drawn after it in the same and the next frame still shows its
// own texture.
TEST_F(GLNodePixelTest, ASpriteAfterAGLNodeDrawsItsOwnTexture) {
  // The test owns the reference that new gives it and drops it once the cache has made the
  // texture. The 16 bytes are 2 x 2 pixels of 4 bytes each, all opaque red.
  Image* image = new Image();
  const unsigned char red[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  ASSERT_TRUE(image->initWithRawData(red, 16, 2, 2, 8, false));
  Texture2D* texture = director->getTextureCache()->addImage(image, "red");
  image->release();
  Sprite* sprite = Sprite::createWithTexture(texture);
  ASSERT_NE(sprite, nullptr);
  sprite->setAnchorPoint(Vec2(0, 0));
  sprite->setPosition(Vec2(0, -1));
  sprite->setScale(0.5f);  // the right half of clip space: (0, -1) .. (1, 0)

  run(kLuaMakeProgram);
  // The handler returns with its own program, texture and blending still set, and unbinds only the
  // array buffer. The sprite therefore draws correctly only if the renderer sets its own state
  // again.
  run(R"(
    node = gx.GLNode:create()
    blue = gl._createTexture()
    gl._bindTexture(GL_TEXTURE_2D, blue)
    gl._texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, 4, {0, 0, 255, 255})
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST)
    prog = makeProgram("uniform sampler2D u_t; void main() { gl_FragColor = texture2D(u_t, vec2(0.5)); }")
    node:registerScriptDrawHandler(function()
      gl._useProgram(prog)
      gl.activeTexture(GL_TEXTURE0)
      gl._bindTexture(GL_TEXTURE_2D, blue)
      gl.enable(GL_BLEND) gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)
      positions({-1, 0, 0, 0, -1, 1})  -- the upper-left quarter
      gl.drawArrays(GL_TRIANGLES, 0, 3)
      gl._bindBuffer(GL_ARRAY_BUFFER, 0)
    end)
  )");
  GLNode* node = nodeOf("node");
  ASSERT_NE(node, nullptr);
  Node* root = Node::create();
  // The lower order puts the script's node before the sprite, so the sprite is drawn into the
  // state the script left.
  root->addChild(node, 0);
  root->addChild(sprite, 1);
  for (int frame = 0; frame < 2; ++frame) {
    clearTarget();
    render(root);
    // Pixel (1, 10) is at about (-0.81, 0.31), inside the script's triangle; (12, 4) is at about
    // (0.56, -0.44), inside the sprite's square; (12, 12) is covered by neither.
    EXPECT_EQ(context.pixel(1, 10), (Rgba{0, 0, 255, 255})) << "the script's triangle, frame " << frame;
    EXPECT_EQ(context.pixel(12, 4), kRed) << "the sprite, frame " << frame;
    EXPECT_EQ(context.pixel(12, 12), kBlack) << frame;
  }
  root->removeAllChildren();
}

}  // namespace
}  // namespace gx::test
