// The renderer on the real GL (Mesa llvmpipe), checked by the pixels it leaves:
// batched quads, nested and inverted stencil clips, and a material file driving
// a mesh command.
#include <GLES2/gl2.h>

#include <deque>
#include <functional>
#include <vector>

#include "3d/MeshVertexData.h"
#include "base/Vec2.h"
#include "gl/HeadlessFixture.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/CustomCommand.h"
#include "renderer/DrawPrimitives.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/MeshCommand.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/StencilStateManager.h"
#include "renderer/Texture2D.h"
#include "renderer/VertexAttribBinding.h"
#include "renderer/VertexBuffer.h"
#include "RendererFixtures.h"
#include "support/EnvironmentMissing.h"

namespace gx {
namespace {

// at() scales clip space by this size, so each quarter of the target is 8x8 pixels and the points
// the tests sample lie away from the shape edges.
constexpr int kSize = 16;
const test::Rgba kBlack{0, 0, 0, 255};
const test::Rgba kRed{255, 0, 0, 255};
const test::Rgba kGreen{0, 255, 0, 255};
const test::Rgba kBlue{0, 0, 255, 255};
const test::Rgba kCyan{0, 255, 255, 255};

class RendererPixelTest : public test::HeadlessGLTest {
 protected:
  RendererPixelTest() : HeadlessGLTest(kSize, kSize) {}

  void SetUp() override {
    HeadlessGLTest::SetUp();
    Configuration::getInstance()->gatherGPUInfo();
    FileUtilsLinux::setDefaultBundle(test::rendererFixtures(), "com.tolvik.test");
    // The bundle is set before this first request for the instance, because a bundle only reaches
    // a new one.
    ASSERT_NE(FileUtils::getInstance(), nullptr);
    renderer.initGLView();
    // Alpha is cleared to 1 so that an untouched pixel equals kBlack, whose alpha is 255. Stencil
    // starts at 0, so no clip finds marks from an earlier draw.
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // The order matters: shared drawing state, autoreleased textures and materials, and cached
  // program states go while the GL context still exists, and the base class teardown comes last.
  void TearDown() override {
    DrawPrimitives::free();
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramStateCache::destroyInstance();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
    HeadlessGLTest::TearDown();
  }

  // Runs each step as a custom command of one frame, in order.
  void renderSteps(const std::vector<std::function<void()>>& steps) {
    // The renderer is handed pointers to these commands, and they must stay valid until render()
    // returns. Growing a deque at the end leaves its elements where they are; a vector could
    // reallocate and leave earlier pointers dangling.
    std::deque<CustomCommand> commands;
    for (const auto& step : steps) {
      commands.emplace_back();
      commands.back().init(0);
      commands.back().func = step;
      renderer.addCommand(&commands.back());
    }
    renderer.render();
  }

  // Pixel (x, y) of the 16x16 target for a clip-space point.
  test::Rgba at(float x, float y) {
    // Maps -1..1 to 0..16, so at(-0.5f, 0.5f) reads pixel (4, 12). A coordinate of exactly 1 would
    // give 16, one past the last pixel, so arguments must stay below 1.
    return context.pixel(static_cast<int>((x + 1) * kSize / 2), static_cast<int>((y + 1) * kSize / 2));
  }

  Renderer renderer;
};

// All four corners share one u, so the whole quad samples a single texel column. In the 2x1
// texture, 0.25 is the centre of the left texel and 0.75 the centre of the right one. White
// vertices leave the texel colour unchanged when multiplied with it.
TexturedQuad solidQuad(float left, float bottom, float right, float top, float u) {
  TexturedQuad quad{};
  const Color4B white(255, 255, 255, 255);
  quad.tl = {Vec3(left, top, 0), white, {u, 0.5f}};
  quad.bl = {Vec3(left, bottom, 0), white, {u, 0.5f}};
  quad.tr = {Vec3(right, top, 0), white, {u, 0.5f}};
  quad.br = {Vec3(right, bottom, 0), white, {u, 0.5f}};
  return quad;
}

TEST_F(RendererPixelTest, TwoQuadsOfOneTextureDrawInOneCall) {
  // A 2x1 texture: a red texel and a green one.
  const uint8_t texels[8] = {255, 0, 0, 255, 0, 255, 0, 255};
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithData(texels, sizeof(texels), PixelFormat::RGBA8888, 2, 1, Size(2, 1)));
  texture->setAliasTexParameters();
  texture->autorelease();
  // A separate alpha texture rides along on unit 1 (this program does not read it).
  auto* alpha = new Texture2D();
  ASSERT_TRUE(alpha->initWithData(texels, sizeof(texels), PixelFormat::RGBA8888, 2, 1, Size(2, 1)));
  texture->setAlphaTexture(alpha);
  // This gives up the creating reference. The later alpha->getName() calls rely on the reference
  // that texture holds.
  alpha->release();
  GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(
      GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTextureColorNoMVP));
  ASSERT_NE(state, nullptr);

  // Both quads in the bottom-left quarter; the second command moves its quad to
  // the top-right quarter, so the batch must carry each command's transform.
  TexturedQuad red = solidQuad(-1, -1, 0, 0, 0.25f);
  TexturedQuad green = solidQuad(-1, -1, 0, 0, 0.75f);
  Mat4 moved;
  Mat4::createTranslation(1, 1, 0, &moved);
  QuadCommand first, second;
  first.init(0, texture, state, BlendFunc::ALPHA_PREMULTIPLIED, &red, 1, Mat4::IDENTITY, 0);
  second.init(0, texture, state, BlendFunc::ALPHA_PREMULTIPLIED, &green, 1, moved, 0);
  // Asserted before rendering because the single batch expected below depends on both commands
  // having the same material ID.
  ASSERT_EQ(first.getMaterialID(), second.getMaterialID());
  EXPECT_EQ(first.getTextureID(), texture->getName());
  EXPECT_EQ(first.getAlphaTextureID(), alpha->getName());
  renderer.addCommand(&first);
  renderer.addCommand(&second);
  renderer.render();

  EXPECT_EQ(renderer.getDrawnBatches(), 1);
  // Two quads of two triangles each: 2 x 6 = 12 vertices, in the one batch.
  EXPECT_EQ(renderer.getDrawnVertices(), 12);
  EXPECT_EQ(GL::boundTexture(1), alpha->getName());
  EXPECT_EQ(at(-0.5f, -0.5f), kRed);
  EXPECT_EQ(at(0.5f, 0.5f), kGreen);
  // These two quarters stay clear. Had the second transform been lost, green would have covered
  // red at the bottom left and the top right would be black.
  EXPECT_EQ(at(-0.5f, 0.5f), kBlack);
  EXPECT_EQ(at(0.5f, -0.5f), kBlack);
}

class StencilPixelTest : public RendererPixelTest {
 protected:
  void SetUp() override {
    RendererPixelTest::SetUp();
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    // The nested test has two clips open at once, which takes two stencil bits. The query needs
    // the context set up by the base class.
    if (bits < 2) return gx::test::environmentMissing("the headless target has no stencil buffer");
  }

  static void fill(float left, float bottom, float right, float top, const Color4F& colour) {
    DrawPrimitives::drawSolidRect(Vec2(left, bottom), Vec2(right, top), colour);
  }
  static void fillAll() { fill(-1, -1, 1, 1, Color4F(0, 0, 1, 1)); }
};

// The outer shape covers x from -1 to 0.5 and the inner one x from -0.5 to 1 with y below 0, so
// content may appear only where x is -0.5..0.5 and y is -1..0. The four sample points take one
// pixel from that area and one from each way of missing it.
TEST_F(StencilPixelTest, NestedClipsDrawOnlyInTheirIntersection) {
  StencilStateManager outer, inner;
  const Color4F stencilColour(1, 1, 1, 1);  // never reaches the colour buffer
  // Each clip goes through onBeforeVisit, its stencil shape, onAfterDrawStencil, its content and
  // onAfterVisit, and the inner clip must close before the outer. The steps are queued as commands
  // so that the state changes happen between the right draws during render().
  renderSteps({
      [&] { outer.onBeforeVisit(); },
      [&] { fill(-1, -1, 0.5f, 1, stencilColour); },  // left three quarters
      [&] { outer.onAfterDrawStencil(); },
      [&] { inner.onBeforeVisit(); },
      [&] { fill(-0.5f, -1, 1, 0, stencilColour); },  // bottom half, right three quarters
      [&] { inner.onAfterDrawStencil(); },
      [&] { fillAll(); },
      [&] { inner.onAfterVisit(); },
      [&] { outer.onAfterVisit(); },
  });
  EXPECT_EQ(at(0, -0.5f), kBlue);       // inside both
  EXPECT_EQ(at(-0.75f, -0.5f), kBlack);  // outer only
  EXPECT_EQ(at(0.75f, -0.5f), kBlack);   // inner only
  EXPECT_EQ(at(0, 0.5f), kBlack);        // outer only (top half)
  // The layer is back at -1 once both clips have closed, so a later clip starts from the outermost
  // level again.
  EXPECT_EQ(StencilStateManager::getCurrentLayer(), -1);
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

TEST_F(StencilPixelTest, InvertedClipDrawsOnlyOutsideItsStencil) {
  StencilStateManager clip;
  clip.setInverted(true);
  renderSteps({
      [&] { clip.onBeforeVisit(); },
      [&] { fill(-0.5f, -0.5f, 0.5f, 0.5f, Color4F(1, 1, 1, 1)); },
      [&] { clip.onAfterDrawStencil(); },
      [&] { fillAll(); },
      [&] { clip.onAfterVisit(); },
  });
  EXPECT_EQ(at(0, 0), kBlack);
  EXPECT_EQ(at(-0.75f, -0.75f), kBlue);
  // Level with the square in y but to the right of it in x, so this point fails if only the
  // corners are treated as outside.
  EXPECT_EQ(at(0.75f, 0.25f), kBlue);
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

TEST_F(RendererPixelTest, MaterialTechniquesDriveAMeshCommand) {
  Material* material = Material::createWithFilename("materials/two_techniques.material");
  ASSERT_NE(material, nullptr);
  ASSERT_EQ(material->getTechniqueCount(), 2);
  EXPECT_EQ(material->getName(), "tinted");
  EXPECT_EQ(material->getTechnique()->getName(), "plain");

  // A quad over the left half of the target, positions only.
  MeshData quad;
  quad.vertex = {-1, -1, 0, 0, -1, 0, 0, 1, 0, -1, 1, 0};
  // Two triangles share the diagonal from vertex 0 to vertex 2. Their six indices are the count
  // passed to mesh.init below.
  quad.subMeshIndices = {{0, 1, 2, 0, 2, 3}};
  quad.attribs.resize(1);
  quad.attribs[0].size = 3;
  quad.attribs[0].type = GL_FLOAT;
  quad.attribs[0].vertexAttrib = kAttribPosition;
  // Three floats of 4 bytes each.
  quad.attribs[0].attribSizeBytes = 12;
  MeshVertexData* meshData = MeshVertexData::create(quad);
  MeshIndexData* part = meshData->getMeshIndexDataByIndex(0);
  VertexBuffer* vertices = meshData->getVertexBuffer();
  IndexBuffer* triangles = part->getIndexBuffer();
  ASSERT_TRUE(vertices && triangles);
  // Passes of both techniques get a binding now, because setTechnique() below switches between
  // them with no further setup. Each binding joins the mesh's attributes to that pass's own
  // program state.
  for (Technique* technique : material->getTechniques())
    for (Pass* pass : technique->getPasses())
      pass->setVertexAttribBinding(VertexAttribBinding::create(part, pass->getGLProgramState()));

  // Each frame starts from blue, so the second frame cannot pick up red left by the first. The
  // command is local to the lambda but outlives the render() call that uses it.
  auto drawFrame = [&] {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    MeshCommand mesh;
    mesh.init(0, material, vertices->getVBO(), triangles->getVBO(), GL_TRIANGLES, GL_UNSIGNED_SHORT, 6,
              Mat4::IDENTITY, 0);
    renderer.addCommand(&mesh);
    renderer.render();
  };

  drawFrame();
  EXPECT_EQ(at(-0.5f, 0), kRed);
  EXPECT_EQ(at(0.5f, 0), kBlue);

  // The second technique adds green onto the blue it finds.
  material->setTechnique("additive");
  drawFrame();
  // Green (0, 255, 0) added to the blue background (0, 0, 255) gives cyan; plain drawing would
  // have left no blue.
  EXPECT_EQ(at(-0.5f, 0), kCyan);
  EXPECT_EQ(at(0.5f, 0), kBlue);

  material->setTechnique("no such technique");
  // An unknown name leaves the current technique selected.
  EXPECT_EQ(material->getTechnique()->getName(), "additive");
  EXPECT_EQ(renderer.getDrawnBatches(), 2);
  // Two batches of the mesh's six indices: 2 x 6 = 12.
  EXPECT_EQ(renderer.getDrawnVertices(), 12);
}

}  // namespace
}  // namespace gx
