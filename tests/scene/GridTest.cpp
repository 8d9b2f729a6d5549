// Grid render targets: mesh layouts, the grab texture's size, flipping, reuse
// and refused sizes; the grid node's order of drawing and its picture.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "scene/Grabber.h"
#include "scene/GridBase.h"
#include "scene/NodeGrid.h"
#include "scene/Sprite.h"
#include "DrawnNodeTestSupport.h"

namespace gx::test {
namespace {

using GridTest = DrawnNodeTest;

TEST_F(GridTest, Grid3DSharesOnePointPerCorner) {
  Grid3D* grid = Grid3D::create(Size(2, 2));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getPointCount(), 9);
  // Four cells of two triangles, three indices each, make 24. The first cell has corners 0, 1, 3
  // and 4, and its two triangles share the edge from 3 to 1.
  const std::vector<uint16_t> indices(grid->getIndices(), grid->getIndices() + 24);
  EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 6), (std::vector<uint16_t>{0, 3, 1, 3, 4, 1}));
  // The highest index is the last of the 3 x 3 points, so no index reaches past the vertex array.
  EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), 8);
  // Nine points of three floats. A new grid starts with its working vertices equal to the
  // originals.
  for (int i = 0; i < 27; ++i) EXPECT_EQ(grid->getVertices()[i], grid->getOriginalVertices()[i]) << i;
  // Point (1, 1) sits in the middle of the 16 x 16 window.
  const Vec3 middle = grid->getOriginalVertex(Vec2(1, 1));
  EXPECT_FLOAT_EQ(middle.x, 8);
  EXPECT_FLOAT_EQ(middle.y, 8);
}

TEST_F(GridTest, TiledGridGivesEveryTileItsOwnCorners) {
  TiledGrid3D* grid = TiledGrid3D::create(Size(2, 2));
  ASSERT_NE(grid, nullptr);
  // Neighbouring tiles share no corner, so 2 x 2 tiles need 16 vertices where the shared mesh
  // needs 9. That lets one tile move without pulling on the next.
  EXPECT_EQ(grid->getTileCount() * 4, 16);
  // Each tile takes four indices of its own: the first uses 0 to 3, the second starts at 4.
  EXPECT_EQ(std::vector<uint16_t>(grid->getIndices(), grid->getIndices() + 12),
            (std::vector<uint16_t>{0, 1, 2, 1, 2, 3, 4, 5, 6, 5, 6, 7}));
  // In the 16 x 16 window a tile is 8 wide and 8 high, so tile (1, 0) spans x from 8 to 16 and y
  // from 0 to 8.
  Quad3 moved = grid->getOriginalTile(Vec2(1, 0));
  EXPECT_FLOAT_EQ(moved.bl.x, 8);
  EXPECT_FLOAT_EQ(moved.tr.y, 8);
  moved.tr = Vec3(30, 31, 32);
  grid->setTile(Vec2(1, 0), moved);
  EXPECT_FLOAT_EQ(grid->getTile(Vec2(1, 0)).tr.z, 32);
  // setTile writes the working vertices only; the original keeps z at 0 and can still serve as the
  // undistorted reference.
  EXPECT_FLOAT_EQ(grid->getOriginalTile(Vec2(1, 0)).tr.z, 0);
}

TEST_F(GridTest, TextureIsTheWindowRaisedToPowersOfTwo) {
  useWindow(Size(960, 640));
  Grid3D* grid = Grid3D::create(Size(1, 1));
  ASSERT_NE(grid, nullptr);
  // 1024 is the next power of two above both 960 and 640, so the texture is square although the
  // window is not.
  EXPECT_EQ(grid->getTexture()->getPixelsWide(), 1024);
  EXPECT_EQ(grid->getTexture()->getPixelsHigh(), 1024);
  // One cell spans the whole window, so the step equals the window's width.
  EXPECT_FLOAT_EQ(grid->getStep().x, 960);
  // Point (1, 1), index 3, is the top-right corner.
  EXPECT_FLOAT_EQ(grid->getTexCoordinates()[6], 960.0f / 1024);
  // Two floats per point put the pair of index 3 at 6 and 7. The coordinates stop where the
  // window's picture ends, not at 1, because the rest of the texture is padding.
  EXPECT_FLOAT_EQ(grid->getTexCoordinates()[7], 640.0f / 1024);

  grid->setTextureFlipped(true);
  // Flipping swaps v within the used part: the top corner goes from 640/1024 to 0 and the bottom
  // one from 0 to 640/1024. The padding is never shown.
  EXPECT_FLOAT_EQ(grid->getTexCoordinates()[7], 0);
  EXPECT_FLOAT_EQ(grid->getTexCoordinates()[1], 640.0f / 1024);
  // The same value again leaves the mesh (and a moved point) alone.
  grid->setVertex(Vec2(1, 1), Vec3(1, 2, 3));
  grid->setTextureFlipped(true);
  EXPECT_FLOAT_EQ(grid->getVertex(Vec2(1, 1)).z, 3);
  // A real change of the flag rebuilds the mesh, which throws away moved points: z falls from 3
  // back to 0. Set the flip before distorting the grid.
  grid->setTextureFlipped(false);
  EXPECT_FLOAT_EQ(grid->getVertex(Vec2(1, 1)).z, 0);
}

TEST_F(GridTest, DeactivatingRestoresTheProjection) {
  // Taken before the grid is activated, as the value that deactivating has to bring back.
  const Mat4 projection = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  Grid3D* grid = Grid3D::create(Size(2, 2));
  grid->setActive(true);
  grid->set2DProjection();  // a 2D projection of depth -1..1, unlike the director's
  // Element 10 of the column-major matrix scales depth, the part in which the two projections are
  // sure to differ.
  EXPECT_NE(director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION).m[10], projection.m[10]);
  grid->setActive(false);
  EXPECT_FLOAT_EQ(director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION).m[10], projection.m[10]);
  EXPECT_FALSE(grid->isActive());
}

TEST_F(GridTest, ReuseCopiesAsOftenAsTheCounterSays) {
  Grid3D* grid = Grid3D::create(Size(2, 2));
  // The counter is used up by the first two passes, which copy z = 5 and then z = 6 into the
  // originals. The third pass finds it at 0 and copies nothing, so 7 never arrives.
  grid->setReuseGrid(2);
  for (float z : {5.0f, 6.0f, 7.0f}) {
    grid->setVertex(Vec2(0, 0), Vec3(0, 0, z));
    grid->reuse();
  }
  EXPECT_FLOAT_EQ(grid->getOriginalVertex(Vec2(0, 0)).z, 6);
  EXPECT_EQ(grid->getReuseGrid(), 0);
}

TEST_F(GridTest, SizesWithoutTilesOrPastSixteenBitIndicesAreRefused) {
  // The last size would need 301 x 301 = 90601 shared points, or 360000 tile corners, and 16-bit
  // indices reach only 65536 vertices.
  const Size sizes[] = {Size(0, 2), Size(2, 0), Size(-1, 3), Size(300, 300)};
  for (const Size& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
    EXPECT_EQ(Grid3D::create(size), nullptr);
    EXPECT_EQ(TiledGrid3D::create(size), nullptr);
    // The index limit comes from the meshes, so the plain grid is tested only with the sizes that
    // hold no tiles.
    if (size.width < 1 || size.height < 1) {
      EXPECT_EQ(GridBase::create(size), nullptr);
    }
  }
  // Just inside: 255 x 255 points of a Grid3D, 128 x 128 tiles of a TiledGrid3D.
  EXPECT_NE(Grid3D::create(Size(254, 255)), nullptr);
  // 128 x 128 tiles have 65536 corners, so the last index is 65535, the largest that fits. One
  // more column gives 66048 and is refused.
  EXPECT_NE(TiledGrid3D::create(Size(128, 128)), nullptr);
  EXPECT_EQ(TiledGrid3D::create(Size(129, 128)), nullptr);
  // Points outside the grid are ignored.
  Grid3D* grid = Grid3D::create(Size(2, 2));
  grid->setVertex(Vec2(5, 5), Vec3(1, 1, 1));
  grid->setVertex(Vec2(-1, 0), Vec3(1, 1, 1));
  // Points of this grid run from 0 to 2 on each axis; reading outside that range gives a zero
  // vector.
  EXPECT_FLOAT_EQ(grid->getVertex(Vec2(5, 5)).z, 0);
}

// ---- grid node ----

// A node that writes its name to a shared list when drawn.
class OrderLog : public Node {
 public:
  // The node is autoreleased, so a parent or target slot has to hold it if it is to outlive the
  // pool. The log must outlive the node.
  static OrderLog* make(std::vector<std::string>* log, const std::string& name, int z) {
    auto* node = new OrderLog(log);
    node->setName(name);
    node->setLocalZOrder(z);
    node->autorelease();
    return node;
  }
  // Nothing reaches the screen; the sequence of names in the list is the drawing order under test.
  void draw(Renderer*, const Mat4&, uint32_t) override { log_->push_back(getName()); }

 private:
  explicit OrderLog(std::vector<std::string>* log) : log_(log) {}
  // Borrowed from the test and shared by several nodes; never freed here.
  std::vector<std::string>* log_;
};

TEST_F(GridTest, TargetComesFirstAndIsNoChild) {
  std::vector<std::string> log;
  NodeGrid* node = NodeGrid::create();
  // Added in the reverse of their z order, so that insertion order cannot pass for the right
  // answer.
  node->addChild(OrderLog::make(&log, "above", 1));
  node->addChild(OrderLog::make(&log, "below", -1));
  OrderLog* target = OrderLog::make(&log, "target", 5);
  node->setTarget(target);
  renderNode(node);
  // The target leads in spite of its z of 5, which has no say because the target is not sorted
  // among the children.
  EXPECT_EQ(log, (std::vector<std::string>{"target", "below", "above"}));
  EXPECT_EQ(target->getParent(), nullptr);
  EXPECT_EQ(node->getChildrenCount(), 2);
  // Clearing the children leaves the target in place, since it is held separately from them.
  node->removeAllChildren();
  EXPECT_EQ(node->getTarget(), target);

  log.clear();
  // Hiding the grid node has to silence the target as well as the children.
  node->setVisible(false);
  renderNode(node);
  EXPECT_TRUE(log.empty());
}

class GridPictureTest : public GridTest {
 protected:
  // A 4 x 4 picture of distinct colours, drawn over the middle of the window.
  Sprite* picture() {
    // The largest step is 15 * 16 = 240, so every channel stays within a byte, and each texel has
    // its own red value.
    std::vector<Rgba> texels;
    for (int i = 0; i < 16; ++i)
      texels.push_back(Rgba{uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i % 2 ? 255 : 0), 255});
    Texture2D* texture = makeTexture("picture", 4, 4, texels);
    // Nearest sampling keeps texel edges hard, so comparisons do not depend on blending between
    // neighbours. Scaled by 3 the sprite is 12 x 12 and covers 2 to 14 on both axes.
    texture->setAliasTexParameters();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setScale(3);
    sprite->setPosition(8, 8);
    return sprite;
  }
  // Renders first and then reads back the whole window. The caller owns the returned pixels, so
  // earlier shots stay valid for comparison.
  std::unique_ptr<uint8_t[]> shot(Node* node) {
    renderNode(node);
    return context.readAll();
  }
};

TEST_F(GridPictureTest, GridNodeDrawsLikeAPlainNode) {
  Node* plain = Node::create();
  plain->addChild(picture());
  const auto expected = shot(plain);

  NodeGrid* node = NodeGrid::create();
  node->addChild(picture());
  const auto withoutGrid = shot(node);
  // Without a grid there is no detour through a texture, so the pictures must match exactly.
  EXPECT_EQ(largestDifference(expected.get(), withoutGrid.get()), 0);

  for (bool tiled : {false, true}) {
    SCOPED_TRACE(tiled ? "tiled grid" : "grid");
    // The casts give both branches of the conditional one common pointer type.
    GridBase* grid = tiled ? static_cast<GridBase*>(TiledGrid3D::create(Size(3, 2)))
                           : static_cast<GridBase*>(Grid3D::create(Size(3, 2)));
    ASSERT_NE(grid, nullptr);
    grid->setActive(true);
    node->setGrid(grid);
    GLint screen = -1, bound = -1;
    // Read just before drawing, because the grid binds its own render target to capture the
    // children and has to put this one back.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    const auto throughGrid = shot(node);
    // Capturing into a texture and drawing it through the mesh may round, so a difference of 2 per
    // channel is accepted.
    EXPECT_LE(largestDifference(expected.get(), throughGrid.get()), 2);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, screen) << "the frame buffer bound before is bound again";
  }
}

TEST_F(GridPictureTest, MovedGridPointsMoveThePicture) {
  Node* plain = Node::create();
  plain->addChild(picture());
  const auto expected = shot(plain);

  NodeGrid* node = NodeGrid::create();
  node->addChild(picture());
  Grid3D* grid = Grid3D::create(Size(1, 1));
  grid->setActive(true);
  node->setGrid(grid);
  // Pull the whole mesh 4 points to the right.
  for (int x = 0; x <= 1; ++x)
    for (int y = 0; y <= 1; ++y) {
      Vec3 v = grid->getOriginalVertex(Vec2(x, y));
      v.x += 4;
      grid->setVertex(Vec2(x, y), v);
    }
  const auto moved = shot(node);
  // Rows are 16 pixels of 4 bytes. Column 6 of row 8 in the plain picture is compared with column
  // 10 of the same row, 4 pixels further right.
  const uint8_t* want = expected.get() + (8 * 16 + 6) * 4;
  const uint8_t* got = moved.get() + (8 * 16 + 10) * 4;
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], 2) << "channel " << c;
}

}  // namespace
}  // namespace gx::test
