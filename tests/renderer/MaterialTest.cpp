// Materials read from description files, on the real GL (Mesa llvmpipe): shader
// values reaching the program, samplers through the director's texture cache,
// render states along the material-technique-pass chain, technique selection,
// clones, and files that do not make a whole material.
#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "3d/MeshVertexData.h"
#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/Mat4.h"
#include "gl/TextureFixture.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Material.h"
#include "renderer/TextureCache.h"
#include "renderer/VertexAttribBinding.h"

namespace gx::test {
namespace {

// Every uniform declared here feeds gl_Position or v_color. GL may drop one that affects nothing,
// and its value could then not be read back. GX_MVPMatrix is not declared, so the text does not
// compile on its own.
const char kVertex[] = R"(attribute vec4 a_position;
uniform float u_f;
uniform vec2 u_v2;
uniform vec3 u_v3;
uniform vec4 u_v4;
uniform mat4 u_m;
varying lowp vec4 v_color;
void main() {
  gl_Position = GX_MVPMatrix * u_m * a_position;
  v_color = vec4(u_v3, u_f) + vec4(u_v2, 0.0, 0.0) + u_v4;
}
)";

// Multiplying by v_color keeps the vertex shader's uniforms in use, and the texture2D call does
// the same for u_tex. The fixed coordinate spares the mesh a texture attribute.
const char kFragment[] = R"(uniform sampler2D u_tex;
varying lowp vec4 v_color;
void main() {
  gl_FragColor = v_color * texture2D(u_tex, vec2(0.5, 0.5));
}
)";

// The numbers differ so that a swapped component or uniform shows. u_auto has a word for its value
// and no declaration in the shader. The sampler leaves out its filters and wrapT, so the test can
// see the defaults.
const char kValues[] = R"(
material values
{
    technique only
    {
        pass
        {
            shader
            {
                vertexShader = m.vert
                fragmentShader = m.frag
                u_f = 0.5
                u_v2 = 1, 2
                u_v3 = 3, 4, 5
                u_v4 = 6, 7, 8, 9
                u_m = 1,0,0,0, 0,2,0,0, 0,0,3,0, 4,5,6,1
                u_auto = SceneAmbientColor
                sampler u_tex
                {
                    path = tile.png
                    mipmap = TRUE
                    wrapS = REPEAT
                }
            }
        }
    }
}
)";

// Each level sets something different: cullFace on the material, depthTest on one technique,
// depthWrite on one pass. The two empty passes of noDepth can get their states only from their
// parents.
const char kChain[] = R"(
material chain
{
    renderState
    {
        cullFace = true
    }
    technique first
    {
        pass
        {
            renderState
            {
                depthWrite = true
            }
        }
    }
    technique noDepth
    {
        renderState
        {
            depthTest = false
        }
        pass
        {
        }
        pass
        {
        }
    }
    technique cut
    {
        pass
        {
            shader
            {
                vertexShader = m.vert
                fragmentShader = m.frag
            }
            foo
            {
            }
            renderState
            {
                blend = false
            }
        }
    }
}
)";

class MaterialTest : public TextureTest {
 protected:
  void SetUp() override {
    TextureTest::SetUp();
    // Samplers load through the director's texture cache.
    director = Director::getInstance();
    ASSERT_NE(director->getTextureCache(), nullptr);
    writeFile("m.vert", bytes(kVertex));
    writeFile("m.frag", bytes(kFragment));
    // Both sides are powers of two, which OpenGL ES 2.0 requires of a texture that has mipmaps or
    // repeats.
    writePNG("tile.png", 4, 4, {255, 255, 255, 255});
  }
  void TearDown() override {
    // Pooled objects go first, while the director and its texture cache still exist. The base
    // fixture, set up first, is torn down last.
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Director* d = Director::peekInstance()) d->release();
    AsyncTaskPool::destroyInstance();
    TextureTest::TearDown();
  }

  // Copies the characters without a terminating zero, so the file holds exactly the text.
  static Bytes bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
  // Writes the text, then has the material read it back by name. A name used again replaces the
  // earlier file. The result may be null, and callers do not release it.
  Material* load(const std::string& name, const std::string& text) {
    writeFile(name, bytes(text));
    return Material::createWithFilename(name);
  }

  // Reads what the program object holds, whether or not it is in use. GL writes as many floats as
  // the uniform has, so count must not be smaller: 16 for a mat4. For an unknown name nothing is
  // written and the zeros remain, which no expected value here matches.
  static std::vector<float> uniform(GLProgram* program, const char* name, int count) {
    std::vector<float> values(static_cast<size_t>(count));
    glGetUniformfv(program->getProgram(), program->getUniformLocationForName(name), values.data());
    return values;
  }
  // GL answers for the texture bound to the active unit, so the texture is bound first and stays
  // bound afterwards.
  static GLint texParameter(Texture2D* texture, GLenum name) {
    GL::bindTexture2D(texture->getName());
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
  }

  Director* director = nullptr;
};

TEST_F(MaterialTest, ShaderValuesReachTheProgramAndSamplersTheirTexture) {
  Material* material = load("values.material", kValues);
  ASSERT_NE(material, nullptr);
  GLProgramState* state = material->getTechnique()->getPassByIndex(0)->getGLProgramState();
  ASSERT_NE(state, nullptr);
  // The checks below read from GL, so the state has to send its values to the program first.
  state->apply(Mat4::IDENTITY);
  GLProgram* program = state->getGLProgram();
  EXPECT_EQ(uniform(program, "u_f", 1), (std::vector<float>{0.5f}));
  EXPECT_EQ(uniform(program, "u_v2", 2), (std::vector<float>{1, 2}));
  EXPECT_EQ(uniform(program, "u_v3", 3), (std::vector<float>{3, 4, 5}));
  EXPECT_EQ(uniform(program, "u_v4", 4), (std::vector<float>{6, 7, 8, 9}));
  // GL keeps matrices column by column, and the file's order arrives unchanged: 4, 5, 6 in the
  // last column are the translation.
  EXPECT_EQ(uniform(program, "u_m", 16),
            (std::vector<float>{1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 4, 5, 6, 1}));
  // A word is an auto-binding name, recorded for resolvers.
  ASSERT_EQ(state->getAutoBindings().count("u_auto"), 1u);
  EXPECT_EQ(state->getAutoBindings().at("u_auto"), "SceneAmbientColor");

  UniformValue* sampler = state->getUniformValue("u_tex");
  ASSERT_NE(sampler, nullptr);
  Texture2D* texture = sampler->getTexture();
  ASSERT_NE(texture, nullptr);
  // The same pointer proves that the sampler took the cache's texture and did not load a copy of
  // its own.
  EXPECT_EQ(texture, director->getTextureCache()->addImage("tile.png"));
  // "TRUE" in capitals still asks for mipmaps, and with them the mipmapped default.
  EXPECT_TRUE(texture->hasMipmaps());
  EXPECT_EQ(texParameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_NEAREST);
  EXPECT_EQ(texParameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
  EXPECT_EQ(texParameter(texture, GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(texParameter(texture, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
}

TEST_F(MaterialTest, RenderStatesFollowTheChainAndTechniquesSwitchByName) {
  Material* material = load("chain.material", kChain);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->getName(), "chain");
  ASSERT_EQ(material->getTechniqueCount(), 3);
  EXPECT_EQ(material->getTechnique()->getName(), "first");

  // GL starts as the default block says: depth test on, culling off.
  glEnable(GL_DEPTH_TEST);
  // "first" comes last on purpose: it sets no depthTest, so a false left over from noDepth would
  // show there.
  struct Case {
    const char* technique;
    int pass;
    bool depthTest;
  } cases[] = {{"noDepth", 0, false}, {"noDepth", 1, false}, {"first", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.technique) + " pass " + std::to_string(c.pass));
    Pass* pass = material->getTechniqueByName(c.technique)->getPassByIndex(c.pass);
    pass->bind(Mat4::IDENTITY);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), c.depthTest);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "the material's own setting";
    pass->unbind();
    // Unbinding must bring back the defaults, or the next round would start from this pass's
    // states.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  }

  // A namespace other than shader or renderState ends the pass: the shader
  // before it counts, the render state after it does not.
  Pass* cut = material->getTechniqueByName("cut")->getPassByIndex(0);
  EXPECT_NE(cut->getGLProgramState(), nullptr);
  // These bits cover the pass's own block only; cullFace, set on the material, does not appear in
  // them.
  EXPECT_EQ(cut->getStateBlock()->getModifiedBits(), 0);

  material->setTechnique("noDepth");
  EXPECT_EQ(material->getTechnique()->getName(), "noDepth");
  // An unknown name leaves the current technique in place.
  material->setTechnique("no such technique");
  EXPECT_EQ(material->getTechnique()->getName(), "noDepth");
}

TEST_F(MaterialTest, ClonesOwnTheirProgramStatesAndShareBindings) {
  Material* material = load("values.material", kValues);
  ASSERT_NE(material, nullptr);
  Pass* pass = material->getTechnique()->getPassByIndex(0);
  MeshData point;
  point.vertex = {0, 0, 0};
  point.subMeshIndices = {{0}};
  point.attribs.resize(1);
  // Three floats of four bytes each give the 12.
  point.attribs[0] = {3, GL_FLOAT, 0, 12};
  MeshIndexData* part = MeshVertexData::create(point)->getMeshIndexDataByIndex(0);
  VertexAttribBinding* binding = VertexAttribBinding::create(part, pass->getGLProgramState());
  ASSERT_NE(binding, nullptr);
  // Set before cloning, so that the copy has a binding to share.
  pass->setVertexAttribBinding(binding);

  Material* copy = material->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getName(), "") << "the material's own name is not copied";
  ASSERT_EQ(copy->getTechniqueCount(), 1);
  Technique* technique = copy->getTechnique();
  EXPECT_EQ(technique->getName(), "only");
  // States are inherited through the parents, so a copied technique or pass still pointing into
  // the original would follow the wrong material.
  EXPECT_EQ(technique->getParent(), copy);
  Pass* copied = technique->getPassByIndex(0);
  EXPECT_EQ(copied->getParent(), technique);
  EXPECT_EQ(copied->getVertexAttributeBinding(), binding);
  ASSERT_NE(copied->getGLProgramState(), nullptr);
  EXPECT_NE(copied->getGLProgramState(), pass->getGLProgramState());
  // Changing the copy to 0.25 must leave the original's 0.5 alone, which a shared program state
  // would not.
  copied->getGLProgramState()->setUniformFloat("u_f", 0.25f);
  EXPECT_EQ(pass->getGLProgramState()->getUniformValue("u_f")->getFloat(), 0.5f);

  // The hash: program name, texture name (all ones without one), block hash.
  const GLuint program = pass->getGLProgramState()->getGLProgram()->getProgram();
  // The parts are combined by XOR. With program name 3 this gives 3 ^ 0xFFFFFFFF ^ 0x12345678 =
  // 0xEDCBA984. The sampler u_tex already has a texture here, but only one given through
  // setTexture counts.
  EXPECT_EQ(pass->getHash(), program ^ 0xFFFFFFFFu ^ 0x12345678u);
  Texture2D* texture = director->getTextureCache()->addImage("tile.png");
  pass->setTexture(texture);
  // The hash was already asked for once, so this also shows that setTexture makes it change.
  EXPECT_EQ(pass->getHash(), program ^ texture->getName() ^ 0x12345678u);
}

TEST_F(MaterialTest, FilesThatDoNotMakeAWholeMaterial) {
  EXPECT_EQ(Material::createWithFilename("missing.material"), nullptr);
  EXPECT_EQ(load("bare.material", "x = 1\n"), nullptr) << "no section at all";

  // The shader field is the body of the shader section, and programState tells whether the pass
  // should end up with a program state.
  struct Case {
    const char* name;
    const char* shader;
    bool programState;
  } cases[] = {
      {"no fragment shader", "vertexShader = m.vert", false},
      // The program is made (and fails to link, with a log line); drawing with it does nothing.
      {"shader files missing", "vertexShader = none.vert\n fragmentShader = none.frag", true},
      {"image missing",
       "vertexShader = m.vert\n fragmentShader = m.frag\n sampler u_tex\n {\n path = none.png\n mipmap = true\n "
       "minFilter = NEAREST\n wrapS = REPEAT\n }",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wraps the body in the smallest material that has a pass, so the cases differ in nothing but
    // their shader section.
    std::string text = std::string("material m\n{\n technique t\n {\n  pass\n  {\n   shader\n   {\n    ") +
                       c.shader + "\n   }\n  }\n }\n}\n";
    Material* material = load("case.material", text);
    ASSERT_NE(material, nullptr);
    Pass* pass = material->getTechnique()->getPassByIndex(0);
    GLProgramState* state = pass->getGLProgramState();
    EXPECT_EQ(state != nullptr, c.programState);
    // Only the image case names a sampler. The first case has no state at all, hence the null
    // test.
    if (state && std::string(c.shader).find("sampler") != std::string::npos) {
      // The cache stands in for a missing picture with its fallback texture.
      UniformValue* sampler = state->getUniformValue("u_tex");
      ASSERT_NE(sampler, nullptr);
      Texture2D* fallback = director->getTextureCache()->addImage("none.png");
      EXPECT_EQ(sampler->getTexture(), fallback);
      // The shared fallback keeps its own filters and gets no mipmaps.
      EXPECT_TRUE(fallback->isDefaultTexture());
      EXPECT_FALSE(fallback->hasMipmaps());
      // The file asked for NEAREST and REPEAT, so either setting getting through to the fallback
      // would change these values.
      EXPECT_EQ(texParameter(fallback, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
      EXPECT_EQ(texParameter(fallback, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    }
    // Binding a pass without any program state binds its render state only.
    pass->bind(Mat4::IDENTITY);
    // Nothing is checked afterwards: the case passes if both calls return, be the program state
    // null or its program unlinked.
    pass->unbind();
  }
}

}  // namespace
}  // namespace gx::test
