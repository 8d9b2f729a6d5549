// Program states: sampler units, sharing, the separate-alpha substitution,
// clones and what applying touches.
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "GLFixture.h"
#include "TextureFixture.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "support/RecordingGL.h"
#include "base/Configuration.h"
#include "base/AutoreleasePool.h"
#include "base/EngineHooks.h"

namespace gx::test {
namespace {

// GX_MVPMatrix is used without a declaration because GLProgram puts the built-in uniforms in front
// of the program's own text.
const char* kVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() { gl_Position = GX_MVPMatrix * a_position; v_texCoord = a_texCoord; }
)";

// All three uniforms feed gl_FragColor. A uniform without effect could be dropped by the GLSL
// compiler, and the count of 3 expected below would no longer hold.
const char* kFragment = R"(
varying vec2 v_texCoord;
uniform sampler2D u_first;
uniform sampler2D u_second;
uniform float u_level;
void main() {
  gl_FragColor = texture2D(u_first, v_texCoord) + texture2D(u_second, v_texCoord) * u_level;
}
)";

// The sampler names differ from those in kFragment, so values set before a program switch cannot
// match by name afterwards.
const char* kOtherFragment = R"(
varying vec2 v_texCoord;
uniform sampler2D u_mask;
uniform sampler2D u_overlay;
void main() { gl_FragColor = texture2D(u_mask, v_texCoord) * texture2D(u_overlay, v_texCoord); }
)";

class ProgramStateTest : public TextureTest {
 protected:
  GLProgram* program(const char* fragment) {
    GLProgram* p = GLProgram::createWithByteArrays(kVertex, fragment);
    // Non-fatal because the helper returns a value, and gtest's ASSERT macros work only in void
    // functions.
    EXPECT_NE(p, nullptr);
    return p;
  }
  Texture2D* texture() {
    auto* t = new Texture2D();
    const uint8_t pixels[4] = {1, 2, 3, 4};
    EXPECT_TRUE(t->initWithData(pixels, 4, PixelFormat::RGBA8888, 1, 1, Size(1, 1)));
    // The reference from new now belongs to the autorelease pool. A texture therefore counts 1
    // until the pool is cleared, and each sampler holding it adds 1; the tests below count on that
    // base.
    t->autorelease();
    return t;
  }
};

// Units are handed out in the order in which samplers are first set, not by their place in the
// shader. A new state starts at 4, a state whose program was switched starts at 1.
TEST_F(ProgramStateTest, SamplersGetUnitsFromFourAndFromOneAfterAProgramSwitch) {
  GLProgramState* state = GLProgramState::create(program(kFragment));
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->getUniformCount(), 3);
  Texture2D* a = texture();
  Texture2D* b = texture();
  state->setUniformTexture("u_first", a);
  state->setUniformTexture("u_second", b);
  EXPECT_EQ(state->getTextureUnit("u_first"), 4);
  EXPECT_EQ(state->getTextureUnit("u_second"), 5);
  EXPECT_EQ(a->getReferenceCount(), 2u);

  state->setUniformTexture("u_first", a);
  EXPECT_EQ(a->getReferenceCount(), 2u) << "the same object again changes nothing";
  // Replacing a texture keeps the sampler's unit. Now a is back to the pool's 1, while b is held
  // by both samplers and stands at 3.
  state->setUniformTexture("u_first", b);
  EXPECT_EQ(state->getTextureUnit("u_first"), 4);
  EXPECT_EQ(a->getReferenceCount(), 1u) << "the first texture is released";
  state->setUniformTexture("u_nothing", a);
  EXPECT_EQ(state->getTextureUnit("u_nothing"), -1) << "unknown names are ignored";

  // The switch drops all values of the old program, which takes b from 3 back to 1.
  state->setGLProgram(program(kOtherFragment));
  state->setUniformTexture("u_mask", a);
  EXPECT_EQ(state->getTextureUnit("u_mask"), 1);
  // This overload takes a bare GL name, so the state has no texture object to hold.
  state->setUniformTexture("u_overlay", (GLuint)a->getName());
  EXPECT_EQ(state->getTextureUnit("u_overlay"), 2);
  EXPECT_EQ(b->getReferenceCount(), 1u) << "values of the old program are gone";

  // Applying binds each sampler's texture on its unit.
  GL::invalidateStateCache();
  // The state cache was emptied just before, so the bindings and the program read below can only
  // come from this call.
  state->apply(Mat4::IDENTITY);
  EXPECT_EQ(GL::boundTexture(1), a->getName());
  EXPECT_EQ(GL::boundTexture(2), a->getName());
  EXPECT_EQ(GL::currentProgram(), state->getGLProgram()->getProgram());
}

TEST_F(ProgramStateTest, ClonesAreIndependent) {
  GLProgramState* original = GLProgramState::create(program(kFragment));
  Texture2D* t = texture();
  original->setUniformFloat("u_level", 0.25f);
  original->setUniformTexture("u_first", t);
  original->setParameterAutoBinding("u_level", "SOME_BINDING");
  GLProgramState* copy = original->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getGLProgram(), original->getGLProgram());
  // One reference is the pool's and one belongs to each of the two samplers. Without the clone's
  // own reference, destroying either state could leave the other with a dead texture.
  EXPECT_EQ(t->getReferenceCount(), 3u) << "the clone's sampler holds the texture too";
  copy->setUniformFloat("u_level", 0.75f);
  EXPECT_FLOAT_EQ(original->getUniformValue("u_level")->getFloat(), 0.25f);
  EXPECT_FLOAT_EQ(copy->getUniformValue("u_level")->getFloat(), 0.75f);
  EXPECT_EQ(copy->getTextureUnit("u_first"), 4);
  copy->setUniformTexture("u_second", texture());
  // The clone carries on the original's unit numbering: 4 was copied with u_first, so its next
  // sampler gets 5. The original has no entry for u_second and answers -1.
  EXPECT_EQ(copy->getTextureUnit("u_second"), 5);
  EXPECT_EQ(original->getTextureUnit("u_second"), -1);
  EXPECT_EQ(copy->getAutoBindings().at("u_level"), "SOME_BINDING") << "kept without any resolver";
}

TEST_F(ProgramStateTest, SharedStatesAndTheSeparateAlphaSubstitution) {
  Texture2D* plain = texture();
  Texture2D* withAlpha = texture();
  // The attached alpha texture is the only difference between the two textures, so it alone
  // selects the program in the loop below.
  withAlpha->setAlphaTexture(texture());
  GLProgramCache* programs = GLProgramCache::getInstance();
  struct Case {
    const char* asked;
    const char* withAlphaTexture;
  } cases[] = {
      {ProgramKey::PositionTextureColor, ProgramKey::ETC1ASPositionTextureColor},
      {ProgramKey::PositionTextureColorNoMVP, ProgramKey::ETC1ASPositionTextureColorNoMVP},
      {ProgramKey::UIGrayScale, ProgramKey::ETC1ASPositionTextureGrayNoMVP},
      {ProgramKey::PositionColor, ProgramKey::PositionColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgramName(c.asked, plain);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->getGLProgram(), programs->getGLProgram(c.asked));
    // No texture counts as a texture without alpha, and the very same state object comes back, not
    // an equal one.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName(c.asked, nullptr), shared);
    GLProgramState* alpha = GLProgramState::getOrCreateWithGLProgramName(c.asked, withAlpha);
    ASSERT_NE(alpha, nullptr);
    // PositionColor maps to itself in the table: a program without a separate-alpha counterpart
    // stays as asked.
    EXPECT_EQ(alpha->getGLProgram(), programs->getGLProgram(c.withAlphaTexture));
  }
  EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("NoSuchProgram"), nullptr);

  // Shader files: one program under the three texts, a new state each time.
  bundle.write("s.vert", kVertex);
  bundle.write("s.frag", kFragment);
  GLProgramState* s1 = GLProgramState::getOrCreateWithShaders("s.vert", "s.frag", "X=1");
  GLProgramState* s2 = GLProgramState::getOrCreateWithShaders("s.vert", "s.frag", "X=1");
  ASSERT_NE(s1, nullptr);
  EXPECT_NE(s1, s2);
  EXPECT_EQ(s1->getGLProgram(), s2->getGLProgram());
  // The cache key is the vertex file, the fragment file and the defines joined by "+". Changing
  // the defines therefore gives another program.
  EXPECT_EQ(programs->getGLProgram("s.vert+s.frag+X=1"), s1->getGLProgram());
}

TEST_F(ProgramStateTest, AttributePointersEnableTheirArrays) {
  GLProgramState* state = GLProgramState::create(program(kFragment));
  const float vertices[8] = {};
  state->setVertexAttribPointer("a_position", 2, GL_FLOAT, GL_FALSE, 0, const_cast<float*>(vertices));
  state->setVertexAttribPointer("a_missing", 2, GL_FLOAT, GL_FALSE, 0, const_cast<float*>(vertices));
  // Only a_position leaves a bit in the mask; a_missing is not in the program and is ignored.
  EXPECT_EQ(state->getVertexAttribsFlags(), 1u << kAttribPosition);
  // All arrays are turned off first, so the mask read after applying shows what applyAttributes
  // enabled.
  GL::enableVertexAttribs(0);
  state->applyAttributes(true);
  EXPECT_EQ(GL::enabledVertexAttribs(), 1u << kAttribPosition);
  // The pointer given to GL refers to the local vertices array. Its attribute array must not stay
  // enabled once this function has returned.
  GL::enableVertexAttribs(0);
}

using ProgramStateCalls = RecordingGLTest;

TEST_F(ProgramStateCalls, AnEmptyMaskTouchesNoAttributeArrays) {
  auto* program = new GLProgram();
  ASSERT_TRUE(program->initWithByteArrays(kVertex, kFragment));
  ASSERT_TRUE(program->link());
  GLProgramState* state = GLProgramState::create(program);
  // The state keeps its own reference to the program, so the test can drop the one from new here.
  program->release();
  // The arrays are on beforehand, so a state that wrongly applied its empty mask would be caught
  // turning them off. The record is then cleared to leave out the calls made by this setup.
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  gl.clear();
  state->applyAttributes(true);
  EXPECT_EQ(gl.count("glEnableVertexAttribArray"), 0u);
  EXPECT_EQ(gl.count("glDisableVertexAttribArray"), 0u);
  EXPECT_EQ(gl.count("glVertexAttribPointer"), 0u);
  EXPECT_EQ(GL::enabledVertexAttribs(), uint32_t(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX));
  GL::enableVertexAttribs(0);
  // Destroys the autoreleased state inside the test, while the recording GL is still there to take
  // its calls.
  PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST_F(ProgramStateCalls, TheDirectorsResetDestroysTheSharedStates) {
  auto* program = new GLProgram();
  GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(program);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), shared);
  // One reference is the test's, the other is held through the shared state. Asking twice must not
  // add a third.
  EXPECT_EQ(program->getReferenceCount(), 2u);
  runEngineHook(EngineHook::DestroyProgramStateCache);
  EXPECT_EQ(program->getReferenceCount(), 1u);
  // After the reset getInstance must deliver a cache again; the next line destroys it so that it
  // does not stay behind.
  EXPECT_NE(GLProgramStateCache::getInstance(), nullptr);
  GLProgramStateCache::destroyInstance();
  // Clears the hook so that later tests do not run it.
  setEngineHook(EngineHook::DestroyProgramStateCache, nullptr);
  program->release();
}

// A driver whose linked program has forty 2D samplers, "u_s0" to "u_s39", at
// locations 1 to 40.
class ManySamplersGL : public RecordingGL {
 public:
  static constexpr int kSamplers = 40;
  void getProgramiv(GLuint program, GLenum pname, GLint* params) override {
    // The base class goes first, so that the call is recorded; its answers are then overwritten
    // where this driver differs. The reported maximum of 16 leaves room for the longest name,
    // "u_s39", and its terminator.
    RecordingGL::getProgramiv(program, pname, params);
    if (pname == GL_ACTIVE_UNIFORMS) *params = kSamplers;
    if (pname == GL_ACTIVE_UNIFORM_MAX_LENGTH) *params = 16;
  }
  void getActiveUniform(GLuint program, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size,
                        GLenum* type, GLchar* name) override {
    // snprintf returns the length without the terminating null, which is also how GL counts the
    // length of a uniform name.
    RecordingGL::getActiveUniform(program, index, bufSize, length, size, type, name);
    *length = std::snprintf(name, static_cast<size_t>(bufSize), "u_s%u", index);
    *size = 1;
    *type = GL_SAMPLER_2D;
  }
  GLint getUniformLocation(GLuint program, const GLchar* name) override {
    RecordingGL::getUniformLocation(program, name);
    // The location is the index plus one, so "u_s0" is at 1 and "u_s39" at 40. Every other name,
    // built-in uniforms included, is reported as absent with -1.
    return std::strncmp(name, "u_s", 3) == 0 ? std::atoi(name + 3) + 1 : -1;
  }
};

class SamplerUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Configuration::destroyInstance();  // the driver's limit is set by the test that wants one
    GL::bindTexture2DN(0, 0);
    GL::invalidateStateCache();
  }
  void TearDown() override {
    // The pool goes first: it destroys the states while gl, a member that lives until after
    // TearDown, can still take their calls.
    PoolManager::getInstance()->getCurrentPool()->clear();
    GL::invalidateStateCache();
    // Drops the limit a test may have set, such as the 8 units below, before the next test runs.
    Configuration::destroyInstance();
  }
  // A fresh state whose samplers are all given a texture name (100 + index).
  GLProgramState* stateWithEverySamplerSet() {
    // The shader texts matter little here: the uniforms the program finds are the forty reported
    // by ManySamplersGL, not those in kFragment.
    auto* program = new GLProgram();
    EXPECT_TRUE(program->initWithByteArrays(kVertex, kFragment));
    EXPECT_TRUE(program->link());
    GLProgramState* state = GLProgramState::create(program);
    program->release();
    for (int i = 0; i < ManySamplersGL::kSamplers; ++i)
      state->setUniformTexture("u_s" + std::to_string(i), static_cast<GLuint>(100 + i));
    return state;
  }
  ManySamplersGL gl;
};

// Units start at 4 and the cache keeps 16, so twelve samplers fit: u_s0 gets 4 and u_s11 gets 15.
// From u_s12 on, which would need unit 16, the unit is -1.
TEST_F(SamplerUnitTest, SamplersBeyondTheUnitsTheCacheKeepsAreRefusedAndBindNothing) {
  ::testing::internal::CaptureStdout();
  GLProgramState* state = stateWithEverySamplerSet();
  const std::string log = ::testing::internal::GetCapturedStdout();
  // Refused samplers still count as uniforms of the state; they merely have no unit.
  ASSERT_EQ(state->getUniformCount(), ManySamplersGL::kSamplers);
  for (int i = 0; i < ManySamplersGL::kSamplers; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(state->getTextureUnit("u_s" + std::to_string(i)), 4 + i < GL::kMaxTextureUnits ? 4 + i : -1);
  }
  EXPECT_NE(log.find("no texture unit left for sampler 'u_s12' (16 units)"), std::string::npos) << log;

  gl.clear();
  state->applyUniforms();
  for (const GLCall& call : gl.callsTo("glActiveTexture")) EXPECT_LT(call.args[0], GL_TEXTURE0 + GL::kMaxTextureUnits);
  std::set<double> bound;
  // Argument 1 of glBindTexture is the texture name. Sampler i was given 100 + i, so each bind can
  // be traced to its sampler.
  for (const GLCall& call : gl.callsTo("glBindTexture")) bound.insert(call.args[1]);
  for (int i = 0; i < ManySamplersGL::kSamplers; ++i) EXPECT_EQ(bound.count(100 + i), i < 12 ? 1u : 0u) << i;
  // The last unit holds the twelfth sampler's texture, 100 + 11 = 111. Asking for unit 16, one
  // past the end, answers kInvalid.
  EXPECT_EQ(GL::boundTexture(15), 111u);
  EXPECT_EQ(GL::boundTexture(16), GL::kInvalid);

  // Nothing past the cache's array is written, whoever asks.
  gl.clear();
  ::testing::internal::CaptureStdout();
  // Both bind functions are tried, one with the first unit past the end and one far beyond it.
  // Neither may reach GL.
  GL::bindTextureN(16, 7, GL_TEXTURE_2D);
  GL::bindTexture2DN(40, 7);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("texture unit 40 is beyond"), std::string::npos);
  EXPECT_TRUE(gl.calls.empty());
}

TEST_F(SamplerUnitTest, ADriverWithFewerUnitsLowersTheLimit) {
  Configuration::GPUFacts facts;
  facts.maxTextureUnits = 8;
  // The limit must be known before the state below is made, because units are assigned as its
  // samplers are set.
  Configuration::getInstance()->gatherGPUInfo(facts);
  ::testing::internal::CaptureStdout();
  GLProgramState* state = stateWithEverySamplerSet();
  ::testing::internal::GetCapturedStdout();
  // With 8 units only 4 to 7 can be given out, so u_s3 gets the last one and u_s4 none.
  EXPECT_EQ(state->getTextureUnit("u_s3"), 7);
  EXPECT_EQ(state->getTextureUnit("u_s4"), -1);
}

}  // namespace
}  // namespace gx::test
