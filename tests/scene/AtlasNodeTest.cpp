// Atlas node: cell counts, colour under premultiplied alpha, the quad draw and
// the effect program.
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/TextureAtlas.h"
#include "scene/AtlasNode.h"
#include "DrawnNodeTestSupport.h"

namespace gx::test {
namespace {

// Black is what a pixel reads when no quad covers it.
const Rgba kCellRed{255, 0, 0, 255}, kCellGreen{0, 255, 0, 255}, kCellBlack{0, 0, 0, 255};

// An atlas node built directly on a texture; fills nothing.
class BareAtlas : public AtlasNode {
 public:
  // The node is handed to the autorelease pool, so callers use it without releasing it.
  static BareAtlas* make() {
    auto* node = new BareAtlas();
    node->autorelease();
    return node;
  }
};

// Fills two cells of a texture two cells wide, side by side over 16 x 16 points.
class TwoCells : public AtlasNode {
 public:
  static TwoCells* make(Texture2D* texture) {
    auto* node = new TwoCells();
    // Runs first because updateAtlasValues() writes into the atlas created here. EXPECT is used
    // since a fatal ASSERT can't stand in a function that returns a value.
    EXPECT_TRUE(node->initWithTexture(texture, 1, 1, 2));
    node->updateAtlasValues();
    node->autorelease();
    return node;
  }
  void updateAtlasValues() override {
    for (int i = 0; i < 2; ++i) {
      TexturedQuad quad{};
      // Cell 0 covers x 0 to 8 with u 0 to 0.5, and cell 1 covers x 8 to 16 with u 0.5 to 1. The v
      // coordinate is 1 at the bottom and 0 at the top, so the first texture row ends up on top.
      const float x0 = 8.0f * i, x1 = x0 + 8, u0 = 0.5f * i, u1 = u0 + 0.5f;
      quad.bl.vertices = Vec3(x0, 0, 0);
      quad.br.vertices = Vec3(x1, 0, 0);
      quad.tl.vertices = Vec3(x0, 16, 0);
      quad.tr.vertices = Vec3(x1, 16, 0);
      quad.bl.texCoords = {u0, 1};
      quad.br.texCoords = {u1, 1};
      quad.tl.texCoords = {u0, 0};
      quad.tr.texCoords = {u1, 0};
      quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = Color4B(255, 255, 255, 255);
      textureAtlas_->updateQuad(&quad, i);
    }
  }
};

using AtlasNodeTest = DrawnNodeTest;

TEST_F(AtlasNodeTest, CellsThatFitAcrossAndDown) {
  Texture2D* texture = makeTexture("sheet", 256, 128);
  // Only whole cells count: 256 / 30 is 8.5 and 128 / 30 is 4.3, which gives the same 8 by 4 as a
  // size of 32. The number of quads stays at the 10 asked for, not the 32 that fit.
  for (int cell : {32, 30}) {
    SCOPED_TRACE(cell);
    BareAtlas* node = BareAtlas::make();
    ASSERT_TRUE(node->initWithTexture(texture, cell, cell, 10));
    EXPECT_EQ(node->getItemsPerRow(), 8);
    EXPECT_EQ(node->getItemsPerColumn(), 4);
    EXPECT_EQ(node->getQuadsToDraw(), 10);
  }
}

TEST_F(AtlasNodeTest, BadCellSizesAndMissingTexturesFail) {
  Texture2D* texture = makeTexture("sheet", 64, 64);
  struct Case {
    Texture2D* texture;
    int w, h;
  };
  const Case cases[] = {{texture, 0, 32}, {texture, 32, 0}, {texture, -4, 8}, {nullptr, 32, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << (c.texture ? "" : " without texture"));
    BareAtlas* node = BareAtlas::make();
    EXPECT_FALSE(node->initWithTexture(c.texture, c.w, c.h, 4));
    // A refused init leaves no atlas behind, whether the cell size or the texture was at fault.
    EXPECT_EQ(node->getTextureAtlas(), nullptr);
  }
}

TEST_F(AtlasNodeTest, PremultipliedColourCarriesTheOpacity) {
  Bytes bytes(8 * 8 * 4, 255);
  auto* image = new Image();
  // The last argument marks the pixels as premultiplied, which is what makes the node scale its
  // colour by the opacity and blend with GL_ONE.
  ASSERT_TRUE(image->initWithRawData(bytes.data(), static_cast<ssize_t>(bytes.size()), 8, 8, 8, true));
  Texture2D* texture = cache()->addImage(image, "premultiplied");
  image->release();
  ASSERT_TRUE(texture->hasPremultipliedAlpha());

  BareAtlas* node = BareAtlas::make();
  ASSERT_TRUE(node->initWithTexture(texture, 4, 4, 1));
  EXPECT_TRUE(node->isOpacityModifyRGB());
  EXPECT_EQ(node->getBlendFunc().src, static_cast<uint32_t>(GL_ONE));
  node->setOpacity(128);
  node->setColor(Color3B(200, 100, 50));
  // The qualified call reads the colour stored in the base class, scaled by opacity: 200 * 128 /
  // 255 gives 100, 100 gives 50 and 50 gives 25. The node's own getColor() still returns the
  // colour as it was set.
  EXPECT_EQ(node->Node::getColor(), Color3B(100, 50, 25));
  EXPECT_EQ(node->getColor(), Color3B(200, 100, 50));

  node->setOpacityModifyRGB(false);
  EXPECT_EQ(node->getColor(), Color3B(200, 100, 50));
  EXPECT_EQ(node->Node::getColor(), Color3B(200, 100, 50));
  // Scaling starts again from the colour that was set, not from the stored one, so switching back
  // and forth loses nothing to rounding.
  node->setOpacityModifyRGB(true);
  EXPECT_EQ(node->getColor(), Color3B(200, 100, 50));
  EXPECT_EQ(node->Node::getColor(), Color3B(100, 50, 25));
}

TEST_F(AtlasNodeTest, DrawsTheCellsItFilledAndNothingAtZero) {
  Texture2D* texture = makeTexture("two", 2, 1, {kCellRed, kCellGreen});
  // Each cell is a single texel wide, so without nearest sampling the two colours would mix across
  // the cells.
  texture->setAliasTexParameters();
  TwoCells* node = TwoCells::make(texture);
  renderNode(node);
  // The points (4, 8) and (12, 8) are the centres of the two cells.
  EXPECT_EQ(context.pixel(4, 8), kCellRed);
  EXPECT_EQ(context.pixel(12, 8), kCellGreen);

  node->setQuadsToDraw(0);
  // With no quads to draw, both places stay black, although the atlas still holds the filled
  // quads.
  renderNode(node);
  EXPECT_EQ(context.pixel(4, 8), kCellBlack);
  EXPECT_EQ(context.pixel(12, 8), kCellBlack);

  // More quads than the atlas holds draw only what it holds.
  node->setQuadsToDraw(50);
  renderNode(node);
  EXPECT_EQ(context.pixel(12, 8), kCellGreen);
}

TEST_F(AtlasNodeTest, EffectFlagSwitchesTheProgram) {
  BareAtlas* node = BareAtlas::make();
  ASSERT_TRUE(node->initWithTexture(makeTexture("sheet", 16, 16), 8, 8, 4));
  GLProgramCache* programs = GLProgramCache::getInstance();
  EXPECT_EQ(node->getGLProgramState()->getGLProgram(), programs->getGLProgram(ProgramKey::PositionTextureColorNoMVP));
  node->setEffectEnable(true, EffectBase::kWhite);
  EXPECT_EQ(node->getGLProgramState()->getGLProgram(), programs->getGLProgram("effect_program_2_0"));
  // Switching the effect off brings back the program the node started with.
  node->setEffectEnable(false, EffectBase::kWhite);
  EXPECT_EQ(node->getGLProgramState()->getGLProgram(), programs->getGLProgram(ProgramKey::PositionTextureColorNoMVP));
}

// The effect uniforms reach the atlas node's program as they reach a sprite's.
TEST_F(AtlasNodeTest, EffectsRecolourTheCells) {
  Texture2D* texture = makeTexture("two", 2, 1, {kCellRed, kCellGreen});
  texture->setAliasTexParameters();
  TwoCells* node = TwoCells::make(texture);
  // Rows R, G, B: red takes blue, green takes red, blue takes green.
  static const float kRotate[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  // Each output channel is its row times the input colour. Red (1, 0, 0) meets a 1 only in the G
  // row and turns green; green meets its 1 in the B row and turns blue.
  node->setColorMatrix(kRotate);
  renderNode(node);
  EXPECT_EQ(context.pixel(4, 8), kCellGreen);
  EXPECT_EQ(context.pixel(12, 8), (Rgba{0, 0, 255, 255}));

  // A null matrix removes the recolouring, so the white effect is checked on its own. At rate 1 it
  // replaces the cell's colour completely.
  node->setColorMatrix(nullptr);
  node->setEffectEnable(true, EffectBase::kWhite);
  node->setEffectWhiteRate(1);
  renderNode(node);
  EXPECT_EQ(context.pixel(4, 8), (Rgba{255, 255, 255, 255}));

  // A glow keeps the cells drawn.
  node->setEffectEnable(false, EffectBase::kWhite);
  node->setEffectOutGlow(2, Color3B(0, 0, 255), 1);
  renderNode(node);
  EXPECT_EQ(context.pixel(4, 8), kCellRed);
  EXPECT_EQ(context.pixel(12, 8), kCellGreen);
}

}  // namespace
}  // namespace gx::test
