// The program cache and the built-in shaders on Mesa llvmpipe.
#include <GLES2/gl2.h>

#include <map>

#include "HeadlessFixture.h"
#include "base/EventDispatcher.h"
#include "renderer/GLProgram.h"

namespace gx::test {
namespace {

// These are not there when the cache starts: getGLProgram returns null for each until
// checkEffectShaderExist has been called with its name.
const char* const kEffectPrograms[] = {
    "effect_program_4_0", "effect_program_4_3", "effect_program_2_0", "effect_program_2_3",
    "effect_program_8_0", "effect_program_8_3", "effect_program_1_0", "effect_program_1_3",
};

std::vector<std::string> builtInKeys() {
  std::vector<std::string> keys;
  for (int type = 0; type < GLProgramCache::kDefaultTypeCount; ++type)
    keys.push_back(GLProgramCache::keyForType(type));
  // This key is added by hand to those the type numbers yield. A total of 36 therefore means 35
  // default types and this one.
  keys.push_back(ProgramKey::PositionTextureAlphaTestUColor);
  return keys;
}

bool linked(GLuint program) {
  // Name 0 and names that are no program are turned away first, since glGetProgramiv would raise a
  // GL error on them and leave status unwritten.
  if (!program || !glIsProgram(program)) return false;
  GLint status = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  return status == GL_TRUE;
}

using ProgramCache = HeadlessGLTest;

// Compiles every default type again on its own, so a failure shows the driver's log.
void expectEveryTypeBuilds(GLProgramCache* cache) {
  for (int type = 0; type < GLProgramCache::kDefaultTypeCount; ++type) {
    // A fresh object for each type keeps the programs stored in the cache out of this check; it is
    // released at the end of the pass. The check is non-fatal, so one run lists every type that
    // fails.
    auto* program = new GLProgram();
    cache->loadDefaultGLProgram(program, type);
    EXPECT_TRUE(linked(program->getProgram()))
        << GLProgramCache::keyForType(type) << "\nvertex: " << program->getVertexShaderLog()
        << "\nfragment: " << program->getFragmentShaderLog();
    program->release();
  }
}

TEST_F(ProgramCache, EveryBuiltInKeyAndEffectProgramLinks) {
  GLProgramCache* cache = GLProgramCache::getInstance();
  ASSERT_NE(cache, nullptr);
  const auto keys = builtInKeys();
  // A changed number of default types fails here, which forces a look at the tests that rely on
  // type numbers.
  EXPECT_EQ(keys.size(), 36u);
  for (const std::string& key : keys) {
    GLProgram* program = cache->getGLProgram(key);
    ASSERT_NE(program, nullptr) << key;
    EXPECT_TRUE(linked(program->getProgram())) << key;
  }
  expectEveryTypeBuilds(cache);

  for (const char* name : kEffectPrograms) {
    // The null before the call proves that the call itself builds the program, and not the start
    // of the cache.
    EXPECT_EQ(cache->getGLProgram(name), nullptr) << name;
    cache->checkEffectShaderExist(name);
    GLProgram* program = cache->getGLProgram(name);
    ASSERT_NE(program, nullptr) << name;
    EXPECT_TRUE(linked(program->getProgram())) << name;
    // The cache must be the only owner. A creation reference that was never given up would make
    // this 2, and the program would outlive the cache.
    EXPECT_EQ(program->getReferenceCount(), 1u) << name;
  }
  // The effect uniforms the sprites set are there.
  EXPECT_NE(cache->getGLProgram("effect_program_2_0")->getUniform("s_whiteRate"), nullptr);
  EXPECT_NE(cache->getGLProgram("effect_program_1_3")->getUniform("s_intensity"), nullptr);
}

TEST_F(ProgramCache, PreciseFragmentTextsBuildToo) {
  // The switch is static and is set before getInstance, so no program of this test is compiled
  // ahead of it.
  GLProgramCache::setPrecisionHeightShader();
  GLProgramCache* cache = GLProgramCache::getInstance();
  expectEveryTypeBuilds(cache);
  for (const char* name : kEffectPrograms) {
    cache->checkEffectShaderExist(name);
    EXPECT_TRUE(linked(cache->getGLProgram(name)->getProgram())) << name;
  }
}

TEST_F(ProgramCache, AttributeLocationsAndUserUniforms) {
  GLProgramCache* cache = GLProgramCache::getInstance();
  GLProgram* sprite = cache->getGLProgram(ProgramKey::PositionTextureColor);
  ASSERT_NE(sprite, nullptr);
  const std::map<std::string, GLuint> expected = {
      {"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}};
  // The size is compared first, so an attribute beyond the three expected ones fails too, which
  // the loop alone would miss.
  ASSERT_EQ(sprite->getVertexAttribs().size(), expected.size());
  for (const auto& [name, index] : expected) {
    const ProgramAttribute* attribute = sprite->getVertexAttrib(name);
    ASSERT_NE(attribute, nullptr) << name;
    EXPECT_EQ(attribute->index, index) << name;
  }
  // Built-ins are not user uniforms.
  EXPECT_TRUE(sprite->getUniforms().empty());
  EXPECT_NE(sprite->getUniformLocation(GLProgram::UNIFORM_MVP_MATRIX), -1);
  // Equality, not a bit test: the sprite program must use the MVP matrix and no other built-in
  // that has a flag.
  EXPECT_EQ(sprite->getBuiltinUsage(), GLProgram::FLAG_MVP_MATRIX);
  EXPECT_EQ(sprite->getVertexShaderLog(), "");

  GLProgram* skinned = cache->getGLProgram(ProgramKey::SkinPositionTexture3D);
  ASSERT_NE(skinned, nullptr);
  ASSERT_EQ(skinned->getUniforms().size(), 2u);
  const ProgramUniform* palette = skinned->getUniform("u_matrixPalette");  // "[0]" cut off
  ASSERT_NE(palette, nullptr);
  // GL reports array size in elements, so 180 means 180 vec4 values, or 720 floats.
  EXPECT_EQ(palette->size, 180);
  EXPECT_EQ(palette->type, static_cast<GLenum>(GL_FLOAT_VEC4));
  EXPECT_EQ(palette->location, skinned->getUniformLocationForName("u_matrixPalette"));
  const ProgramUniform* color = skinned->getUniform("u_color");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->location, skinned->getUniformLocationForName("u_color"));
  // Texture coordinates sit at index 2 here as in the sprite program above, so both can be fed
  // through the same slot.
  EXPECT_EQ(skinned->getVertexAttrib("a_texCoord")->index, 2u);
  EXPECT_NE(skinned->getVertexAttrib("a_blendWeight"), nullptr);
}

TEST_F(ProgramCache, ConfigFileLoadedRebuildsExactlyTheLitPrograms) {
  auto* dispatcher = new EventDispatcher();
  dispatcher->setEnabled(true);
  // The dispatcher is handed over before getInstance creates the cache that listens on it.
  GLProgramCache::setEventDispatcher(dispatcher);
  GLProgramCache* cache = GLProgramCache::getInstance();
  std::map<std::string, GLuint> before;
  // The GL names are noted before the event. Afterwards a changed name means a program was
  // rebuilt, an equal one that it was left alone.
  for (const std::string& key : builtInKeys()) before[key] = cache->getGLProgram(key)->getProgram();

  dispatcher->dispatchCustomEvent("config_file_loaded");
  for (int type = 0; type < GLProgramCache::kDefaultTypeCount; ++type) {
    const std::string key = GLProgramCache::keyForType(type);
    GLProgram* program = cache->getGLProgram(key);
    // Types 20 to 24 are the five lit ones. Types 19 and 25 must keep their names, so a range that
    // is off by one at either end fails.
    if (type >= 20 && type <= 24) {
      EXPECT_NE(program->getProgram(), before[key]) << key;
      EXPECT_TRUE(linked(program->getProgram())) << key;
      // Built with the configured light counts (one light of each kind by default).
      ASSERT_NE(program->getUniform("u_PointLightSourceColor"), nullptr) << key;
      EXPECT_EQ(program->getUniform("u_PointLightSourceColor")->size, 1) << key;
    } else {
      EXPECT_EQ(program->getProgram(), before[key]) << key;
    }
  }
  GLProgramCache::destroyInstance();
  // The listener left with the cache: the event now reaches nothing.
  dispatcher->dispatchCustomEvent("config_file_loaded");
  // The dispatcher has to outlive the cache and the second event, so the test's reference is given
  // up last.
  dispatcher->release();
}

TEST_F(ProgramCache, AddingByKey) {
  GLProgramCache* cache = GLProgramCache::getInstance();
  GLProgram* stored = cache->getGLProgram(ProgramKey::PositionColor);
  // Storing an object again under its own key must be neutral: a lost reference could destroy the
  // stored program, an extra one would leak it.
  const uint32_t count = stored->getReferenceCount();
  cache->addGLProgram(stored, ProgramKey::PositionColor);
  EXPECT_EQ(stored->getReferenceCount(), count);

  auto* mine = new GLProgram();
  cache->addGLProgram(mine, "mine");
  // One reference is the test's own from new, the other the cache's. The program was never
  // compiled, so adding does not depend on a linked program.
  EXPECT_EQ(mine->getReferenceCount(), 2u);
  cache->addGLProgram(nullptr, "absent");
  EXPECT_EQ(cache->getGLProgram("absent"), nullptr);
  cache->addGLProgram(nullptr, "mine");  // removes the entry
  EXPECT_EQ(cache->getGLProgram("mine"), nullptr);
  EXPECT_EQ(mine->getReferenceCount(), 1u);
  mine->release();
}

TEST_F(ProgramCache, UnknownEffectTypeStoresNothing) {
  GLProgramCache* cache = GLProgramCache::getInstance();
  // The three names fail in different ways: a first number outside the known set, a second number
  // outside it, and no numbers at all.
  for (const char* name : {"effect_program_16_0", "effect_program_4_1", "effect_program_"}) {
    cache->checkEffectShaderExist(name);
    EXPECT_EQ(cache->getGLProgram(name), nullptr) << name;
  }
}

// Reloading after a context rebuild must leave no stored program with a dead name:
// the separate-alpha effect variants and programs added by key included.
TEST_F(ProgramCache, ReloadRebuildsEveryStoredProgram) {
  GLProgramCache* cache = GLProgramCache::getInstance();
  for (const char* name : kEffectPrograms) cache->checkEffectShaderExist(name);
  GLProgram* mine = GLProgram::createWithByteArrays(
      "attribute vec4 a_position; void main() { gl_Position = GX_MVPMatrix * a_position; }",
      "uniform vec4 u_tint; void main() { gl_FragColor = u_tint; }", "USE_TINT");
  ASSERT_NE(mine, nullptr);
  cache->addGLProgram(mine, "mine");

  // The list covers all three origins: 36 built-in keys, 8 effect names and 1 added by key, 45
  // programs in all.
  std::vector<std::string> keys = builtInKeys();
  keys.insert(keys.end(), std::begin(kEffectPrograms), std::end(kEffectPrograms));
  keys.push_back("mine");
  std::map<std::string, GLuint> before;
  for (const std::string& key : keys) before[key] = cache->getGLProgram(key)->getProgram();

  // Despite its name, the call must also reach the effect programs and "mine", as the loop below
  // checks for each key.
  cache->reloadDefaultGLPrograms();
  for (const std::string& key : keys) {
    GLProgram* program = cache->getGLProgram(key);
    EXPECT_NE(program->getProgram(), before[key]) << key;
    EXPECT_TRUE(linked(program->getProgram())) << key;
  }
  // Read through the pointer taken before the reload: the object stays the same, gets a new GL
  // program, and lists its user uniforms again.
  EXPECT_NE(mine->getUniform("u_tint"), nullptr);
}

}  // namespace
}  // namespace gx::test
