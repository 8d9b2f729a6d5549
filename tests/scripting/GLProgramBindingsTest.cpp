// Shader programs, uniforms from tables, raw attributes, texture sampling and async
// texture loads from scripts, read back from the real GL.
#include <chrono>
#include <string>
#include <thread>

#include "ManualTestClassesSprite.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx::test {
namespace {

// Compiles a small shader pair from Lua, sets its uniforms and attributes through the bindings and
// reads the values back from GL. makeProgram writes the two sources to files, has a script create
// the program from them, then links it and makes it current, which has to happen before a uniform
// is set. The texture tests start loads from a script and run the scheduler by hand until the
// completion has arrived, since handlers are called from there. Results come back through Lua
// globals.
const char* const kBindingsVertexShader =
    "attribute vec4 a_position;\n"
    "attribute vec4 a_extra;\n"
    "uniform mat4 u_m;\n"
    "uniform ivec2 u_iv[2];\n"
    "uniform vec4 u_c;\n"
    "varying vec4 v_c;\n"
    "void main() {\n"
    "  v_c = u_c + vec4(float(u_iv[0].x + u_iv[0].y + u_iv[1].x + u_iv[1].y)) + a_extra;\n"
    "  gl_Position = u_m * a_position;\n"
    "}\n";
// Passing v_c on to the output keeps the vertex inputs in use. GL may drop uniforms and attributes
// that have no effect on the result, and looking up u_c, u_iv or a_extra would then find nothing.
const char* const kBindingsFragmentShader =
    "precision mediump float;\n"
    "varying vec4 v_c;\n"
    "void main() { gl_FragColor = v_c; }\n";

class GLProgramBindingsTest : public SpriteBindingsFixture {
 protected:
  // Creates `prog` in Lua from two shader files and makes it current.
  GLProgram* makeProgram() {
    // The creator takes paths and not source text, so both shaders go to files first.
    const std::string vs = dir.write("b.vsh", kBindingsVertexShader);
    const std::string fs = dir.write("b.fsh", kBindingsFragmentShader);
    run("prog = gx.GLProgram:create('" + vs + "', '" + fs + "')");
    GLProgram* program = objectGlobal<GLProgram>("prog");
    if (program) {
      // A program can be made current only once it is linked, and it stays current for the uniform
      // calls that follow. If creation failed, both steps are skipped and null is returned for the
      // caller to check.
      program->link();
      program->use();
    }
    return program;
  }
};

TEST_F(GLProgramBindingsTest, UniformSettersReachTheProgram) {
  GLProgram* program = makeProgram();
  ASSERT_NE(program, nullptr);
  // GL drivers may list an array uniform as u_iv or as u_iv[0], so both names are tried. The
  // setters return the program itself, which same and zero check; zero also covers a count of 0
  // with an empty table.
  run("cLoc = prog:getUniform('u_c').location\n"
      "ivLoc = (prog:getUniform('u_iv') or prog:getUniform('u_iv[0]')).location\n"
      "mLoc = prog:getUniform('u_m').location\n"
      "missing = prog:getUniform('u_none')\n"
      "attr = prog:getVertexAttrib('a_extra')\n"
      "prog:setUniformLocationF32(cLoc, 0.25, 0.5, 0.75, 1)\n"
      "same = prog:setUniformLocationWith2iv(ivLoc, {1, 2, 3}, 2) == prog\n"
      "local m = {} for i = 1, 16 do m[i] = i end\n"
      "prog:setUniformLocationWithMatrix4fv(mLoc, m, 1)\n"
      "zero = prog:setUniformLocationWithMatrix4fv(mLoc, {}, 0) == prog\n"
      "name = prog:getProgram()\n");
  EXPECT_EQ(global("missing"), "nil");
  EXPECT_EQ(global("same"), "true");
  EXPECT_EQ(global("zero"), "true");
  EXPECT_EQ(global("name"), std::to_string(program->getProgram()));
  run("attrName = attr.name");
  EXPECT_EQ(global("attrName"), "a_extra");

  const GLuint name = program->getProgram();
  // The location comes back from Lua as text, so it has to be turned into a number before GL can
  // use it.
  const auto location = [&](const char* g) { return std::stoi(global(g)); };
  // The -1 values differ from everything expected below, so a query that writes nothing cannot
  // pass for a correct result.
  float c[4] = {-1, -1, -1, -1};
  glGetUniformfv(name, location("cLoc"), c);
  EXPECT_FLOAT_EQ(c[0], 0.25f);
  EXPECT_FLOAT_EQ(c[2], 0.75f);
  EXPECT_FLOAT_EQ(c[3], 1.0f);
  GLint first[2] = {-1, -1};
  GLint second[2] = {-1, -1};
  glGetUniformiv(name, location("ivLoc"), first);
  // The second array element has a location of its own, which is asked for by name. A count of 2
  // needs four integers and the table holds 1, 2, 3, so the pairs become (1, 2) and (3, 0).
  glGetUniformiv(name, glGetUniformLocation(name, "u_iv[1]"), second);
  EXPECT_EQ(first[0], 1);
  EXPECT_EQ(first[1], 2);
  EXPECT_EQ(second[0], 3);
  EXPECT_EQ(second[1], 0);  // missing from the table: 0
  float m[16] = {};
  glGetUniformfv(name, location("mLoc"), m);
  // The script filled the table with m[i] = i from 1 to 16, so element 0 in C++ holds 1 and
  // element 15 holds 16.
  EXPECT_FLOAT_EQ(m[0], 1.0f);
  EXPECT_FLOAT_EQ(m[15], 16.0f);
}

TEST_F(GLProgramBindingsTest, ErrorTexts) {
  ASSERT_NE(makeProgram(), nullptr);
  struct Case {
    const char* script;
    const char* message;
  };
  // The texts differ in small ways that must stay as they are: a leading space, a space before the
  // line break, or a missing "has". In the first row six arguments are one more than a location
  // and four values.
  const Case cases[] = {
      {"prog:setUniformLocationF32(1, 2, 3, 4, 5, 6)",
       " gx.GLProgram:setUniformLocationF32 has wrong number of arguments: 6, was expecting 2\n"},
      {"prog.setUniformLocationF32(1, 2)", "invalid 'self' in function 'tolua_gx_GLProgram_setUniformLocationF32'\n"},
      {"gx.GLProgram:create('a')", "gx.GLProgram:create wrong number of arguments: 1, was expecting 2\n"},
      {"prog:getProgram(1)", "gx.GLProgram:getProgram has wrong number of arguments: 1, was expecting 0\n"},
      {"prog:getUniform()", "gx.GLProgram:getUniform has wrong number of arguments: 0, was expecting 1 \n"},
      {"prog:setUniformLocationWithMatrix4fv('x', {}, 1)",
       "Parse params error in the lua_gx_GLProgram_setUniformLocationWithMatrix4fv"},
      {"prog:setUniformLocationWith3iv(1, {})",
       "gx.GLProgram:setUniformLocationWith3iv has wrong number of arguments: 2, was expecting 3 \n"},
      {"prog.getVertexAttrib(nil, 'a')", "invalid 'cobj' in function 'lua_gx_GLProgram_getVertexAttrib'"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.script);
    EXPECT_TRUE(endsWithBindingError(error, c.message)) << c.script << " -> " << error;
  }
}

// The attribute's last argument is an offset into the bound array buffer: with none
// bound nothing is handed to GL; with one bound GL gets the offset.
TEST_F(GLProgramBindingsTest, VertexAttribPointerIsABufferOffset) {
  GLProgram* program = makeProgram();
  ASSERT_NE(program, nullptr);
  GLProgramState* state = GLProgramState::create(program);
  ASSERT_NE(state, nullptr);
  lua_State* l = L();
  luaconv_push_object(l, "gx.GLProgramState", state);
  lua_setglobal(l, "state");
  // The second call gives a string as the size. It returns nothing, so bad is nil, and raises no
  // error; the values of the first call stay in force, as the offset 64 read back below shows.
  run("same = state:setVertexAttribPointer('a_extra', 4, 0x1406, false, 0, 64) == state\n"
      "bad = state:setVertexAttribPointer('a_extra', 'x', 0x1406, false, 0, 64)\n");
  EXPECT_EQ(global("same"), "true");
  EXPECT_EQ(global("bad"), "nil");
  const GLint index = program->getVertexAttrib("a_extra")->index;

  // The pointer starts as 1, so the null expected below can only have come from the GL query.
  GLvoid* pointer = reinterpret_cast<GLvoid*>(1);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Puts a known null into the attribute, so that an offset of 64 passed on by applyAttributes
  // with no buffer bound would be seen.
  glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  state->applyAttributes();
  glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
  EXPECT_EQ(pointer, nullptr) << "no buffer bound: skipped";

  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // The storage is left without contents because nothing is drawn; only the pointer state is read
  // back.
  glBufferData(GL_ARRAY_BUFFER, 256, nullptr, GL_STATIC_DRAW);
  state->applyAttributes();
  glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
  EXPECT_EQ(reinterpret_cast<intptr_t>(pointer), 64);
  // Unbinds the buffer before deleting it, so that later code starts with no array buffer bound.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glDeleteBuffers(1, &buffer);
}

TEST_F(GLProgramBindingsTest, AddImageAsyncCallsOnceAndTexParameters) {
  const std::string png = writePng("async.png", 4, 4, true);
  TextureCache* cache = director->getTextureCache();
  ASSERT_NE(cache, nullptr);
  luaconv_push_object(L(), "gx.TextureCache", cache);
  lua_setglobal(L(), "cache");
  run("calls = 0\n"
      "cache:addImageAsync('" + png + "', function(t) calls = calls + 1 tex = t end)\n");
  // The scheduler is updated by hand because no main loop runs here, and the short sleep gives the
  // loading thread time to work. The limit keeps a stuck load from hanging the test: 20000 rounds
  // of 200 microseconds are at least 4 seconds of waiting.
  for (int frame = 0; frame < 20000 && cache->getAsyncRefCount() > 0; ++frame) {
    director->getScheduler()->update(1.0f / 60);
    if (cache->getAsyncRefCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // One more update after the last load gives a second call of the handler the chance to show, as
  // calls must be exactly 1.
  director->getScheduler()->update(1.0f / 60);
  EXPECT_EQ(global("calls"), "1");
  auto* texture = objectGlobal<Texture2D>("tex");
  ASSERT_NE(texture, nullptr);
  run("tex:setTexParameters(0x2600, 0x2600, 0x812F, 0x812F)");
  // Starts at 0, which is not GL_NEAREST, so the check fails if the query writes nothing.
  GLint filter = 0;
  glBindTexture(GL_TEXTURE_2D, texture->getName());
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_NEAREST);
  EXPECT_TRUE(endsWithBindingError(runError("tex:setTexParameters(1)"),
                                   "'setTexParameters' function of Texture2D wrong number of arguments: 1, was expecting 4\n"));
  EXPECT_TRUE(endsWithBindingError(runError("cache:addImageAsync('x')"),
                                   "gx.TextureCache:addImageAsync function of TextureCache has wrong number of arguments: 1, "
                                   "was expecting 2\n"));
}

// A count that no uniform array comes near is refused like a failed allocation,
// before a single value is read from the table.
TEST_F(GLProgramBindingsTest, HugeUniformCountsAreRefused) {
  ASSERT_NE(makeProgram(), nullptr);
  struct Case {
    const char* script;
    const char* message;
  };
  // One million matrices would need 16 million floats, or 64 million bytes. The tables are empty
  // or nearly so, so it is the count that gets refused, with the message meant for a failed
  // allocation.
  const Case cases[] = {
      {"prog:setUniformLocationWithMatrix4fv(0, {}, 1000000)",
       "Allocate matrixArry in the lua_gx_GLProgram_setUniformLocationWithMatrix4fv failed!"},
      {"prog:setUniformLocationWith2iv(0, {1, 2}, 1000000)",
       "Allocate intArray in the lua_gx_GLProgram_setUniformLocationWith2iv failed!"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.script);
    EXPECT_TRUE(endsWithBindingError(error, c.message)) << c.script << " -> " << error;
  }
  run("same = prog:setUniformLocationWithMatrix4fv(0, {}, 1) == prog");  // an ordinary count still works
  EXPECT_EQ(global("same"), "true");
}

// The completion runs frames later, outside the script that asked for it: a load
// asked for inside a coroutine still calls its handler, and one that completes after
// the engine restarted reaches neither the closed state nor the new one.
TEST_F(GLProgramBindingsTest, LateCompletionsReachOnlyTheStateThatAsked) {
  const std::string png = writePng("late.png", 4, 4, true);
  TextureCache* cache = director->getTextureCache();
  ASSERT_NE(cache, nullptr);
  // Updates the scheduler until no load is pending or the limit is reached, then once more. It is
  // called after each request, since handlers run only from these updates.
  const auto pump = [&] {
    for (int frame = 0; frame < 20000 && cache->getAsyncRefCount() > 0; ++frame) {
      director->getScheduler()->update(1.0f / 60);
      if (cache->getAsyncRefCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    director->getScheduler()->update(1.0f / 60);
  };
  luaconv_push_object(L(), "gx.TextureCache", cache);
  lua_setglobal(L(), "cache");
  // The coroutine asks for the load and then stays suspended at the yield, so the handler has to
  // run while the thread that registered it cannot. The global calls does not exist yet, hence
  // (calls or 0).
  run("co = coroutine.create(function()\n"
      "  cache:addImageAsync('" + png + "', function(t) calls = (calls or 0) + 1; tex = t end)\n"
      "  coroutine.yield()\n"
      "end)\n"
      "coroutine.resume(co)\n");
  pump();
  EXPECT_EQ(global("calls"), "1");
  EXPECT_NE(objectGlobal<Texture2D>("tex"), nullptr);

  // A path that is no string reads as empty: the load fails and reports nil.
  run("cache:addImageAsync({}, function(t) failed = 'called:' .. tostring(t) end)\n"
      "empty = gx.GLProgram:create({}, 5) ~= nil");
  pump();
  // The prefix tells a handler that ran with nil from one that never ran, which would leave the
  // global failed itself as nil.
  EXPECT_EQ(global("failed"), "called:nil");
  EXPECT_EQ(global("empty"), "true");

  // Emptying the cache makes the next request load the file again. A cached texture could be
  // handed over at once, before the restart.
  cache->removeAllTextures();
  run("cache:addImageAsync('" + png + "', function(t) calls = 'closed state' end)");
  // The order matters: the load is requested first, then the engine goes away, and only then is
  // the scheduler updated, so the completion finds its state closed.
  ScriptEngineManager::getInstance()->removeScriptEngine();
  // The fixture's engine member must follow the restart, so that the rest of the test and the
  // teardown work with the new engine and not the removed one.
  engine = LuaEngine::getInstance();
  ASSERT_NE(engine, nullptr);
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  pump();
  // In the old state calls was 1. The new state has never set it, so nil shows that the late
  // completion did not write there.
  EXPECT_EQ(global("calls"), "nil");
}

}  // namespace
}  // namespace gx::test
