// The grid action base: which grid a start leaves on the node (new, replaced,
// kept for reuse), StopGrid and ReuseGrid, the reverse of an effect, and the
// starts that must leave everything alone.
#include <climits>
#include <vector>

#include "GridActionTestSupport.h"
#include "actions/ActionComposite.h"
#include "scene/Sprite.h"

namespace gx::test {
namespace {

// Lifts every vertex 1 above the reference it finds and notes its progress.
class Lift3D : public Grid3DAction {
 public:
  // The duration is 1, so elapsed seconds equal progress. seen is only borrowed: the vector has to
  // outlive the action and all its clones.
  static Lift3D* make(const Size& size, std::vector<float>* seen = nullptr) {
    auto* action = new Lift3D();
    action->seen_ = seen;
    action->initWithDuration(1, size);
    action->autorelease();
    return action;
  }
  // Passes on the same vector, so a copy made inside a wrapper such as reverse() still reports to
  // the test.
  Lift3D* clone() const override { return make(gridSize_, seen_); }
  void update(float t) override {
    if (seen_) seen_->push_back(t);
    // The bound is inclusive because a grid 2 tiles wide has 3 points across. LiftTiles uses <
    // instead, as it counts tiles.
    for (float i = 0; i <= gridSize_.width; ++i)
      for (float j = 0; j <= gridSize_.height; ++j) {
        // Starts from the reference, not from the current vertex, so repeated updates do not add
        // up: the result is always reference + 1.
        Vec3 v = getOriginalVertex(Vec2(i, j));
        v.z += 1;
        setVertex(Vec2(i, j), v);
      }
  }

 private:
  std::vector<float>* seen_ = nullptr;
};

// Lifts every tile's corners 1 above the reference.
class LiftTiles : public TiledGrid3DAction {
 public:
  static LiftTiles* make(const Size& size) {
    auto* action = new LiftTiles();
    action->initWithDuration(1, size);
    action->autorelease();
    return action;
  }
  LiftTiles* clone() const override { return make(gridSize_); }
  void update(float) override {
    for (float i = 0; i < gridSize_.width; ++i)
      for (float j = 0; j < gridSize_.height; ++j) {
        Quad3 q = getOriginalTile(Vec2(i, j));
        // A tile stores its own four corners, so all of them have to be raised here; no
        // neighbouring tile does part of the work.
        q.bl.z += 1, q.br.z += 1, q.tl.z += 1, q.tr.z += 1;
        setTile(Vec2(i, j), q);
      }
  }
};

TEST_F(GridActionTest, NodeWithoutGridGetsAnActiveGridOfTheActionSizeOverItsGridRect) {
  // A rectangle away from the origin and unlike the window, so a grid that fell back to a default
  // area would be noticed.
  const Rect rect(2, 4, 8, 6);
  for (bool tiled : {false, true}) {
    SCOPED_TRACE(tiled ? "tiled" : "3D");
    NodeGrid* node = gridNode(rect);
    // The casts give both branches of the conditional one common type, which it needs to compile.
    GridAction* action = tiled ? static_cast<GridAction*>(LiftTiles::make(Size(2, 3)))
                               : static_cast<GridAction*>(Lift3D::make(Size(2, 3)));
    action->startWithTarget(node);
    GridBase* grid = node->getGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(tiled, tiledGrid(node) != nullptr);
    EXPECT_EQ(!tiled, grid3D(node) != nullptr);
    EXPECT_TRUE(grid->isActive());
    EXPECT_EQ(grid->getGridSize().width, 2);
    EXPECT_EQ(grid->getGridSize().height, 3);
    EXPECT_TRUE(grid->getGridRect().equals(rect));
    if (!tiled) {
      // The downcast is valid only in the untiled case, where the action was made as a Lift3D.
      EXPECT_TRUE(static_cast<Grid3DAction*>(action)->getGridRect().equals(rect));
    }
  }
}

TEST_F(GridActionTest, ActiveGridWithoutReuseIsDeactivatedAndReplaced) {
  NodeGrid* node = gridNode();
  Grid3D* old = Grid3D::create(Size(2, 2));
  old->setActive(true);
  node->setGrid(old);
  // The node gives up the old grid when it is replaced. This extra reference keeps it alive for
  // the isActive() check and is paid back at the end.
  old->retain();
  Lift3D::make(Size(2, 2))->startWithTarget(node);
  EXPECT_FALSE(old->isActive());
  ASSERT_NE(node->getGrid(), old);
  EXPECT_TRUE(node->getGrid()->isActive());
  old->release();
}

TEST_F(GridActionTest, ReuseCountKeepsTheGridForThatManyActionsEachContinuingTheLast) {
  NodeGrid* node = gridNode();
  Lift3D* first = Lift3D::make(Size(2, 2));
  first->startWithTarget(node);
  // Leaves the vertices at z = 1, the deformation from which the next action has to continue.
  first->update(1);
  Grid3D* grid = grid3D(node);
  ReuseGrid::create(2)->startWithTarget(node);
  EXPECT_EQ(grid->getReuseGrid(), 2);

  // Each kept action starts from the deformation the previous one left.
  for (float expected : {2.0f, 3.0f}) {
    Lift3D* next = Lift3D::make(Size(2, 2));
    next->startWithTarget(node);
    next->update(0.5f);
    EXPECT_EQ(node->getGrid(), grid);
    EXPECT_FLOAT_EQ(grid->getVertex(Vec2(1, 1)).z, expected);
  }
  EXPECT_EQ(grid->getReuseGrid(), 0);

  // The count is now 0, so this start replaces the grid, and the lift begins again from 0.
  Lift3D* third = Lift3D::make(Size(2, 2));
  third->startWithTarget(node);
  third->update(0.5f);
  EXPECT_NE(node->getGrid(), grid);
  EXPECT_FLOAT_EQ(grid3D(node)->getVertex(Vec2(1, 1)).z, 1);
}

TEST_F(GridActionTest, PendingReuseOnAnInactiveGridNeitherReplacesReusesNorActivates) {
  NodeGrid* node = gridNode();
  Grid3D* grid = Grid3D::create(Size(2, 2));
  grid->setReuseGrid(1);
  // Moves the current vertex but not the reference. If the start did reuse the grid, the reference
  // would become 5; finding 0 later shows it did not.
  grid->setVertex(Vec2(1, 1), Vec3(5, 5, 5));
  node->setGrid(grid);
  Lift3D::make(Size(2, 2))->startWithTarget(node);
  EXPECT_EQ(node->getGrid(), grid);
  EXPECT_FALSE(grid->isActive());
  // The reuse is still pending, as a start that cannot use the grid must not consume it.
  EXPECT_EQ(grid->getReuseGrid(), 1);
  EXPECT_FLOAT_EQ(grid->getOriginalVertex(Vec2(1, 1)).z, 0);
}

TEST_F(GridActionTest, StopGridDeactivatesAndReuseGridCountsOnlyOnAnActiveGrid) {
  NodeGrid* bare = gridNode();
  StopGrid::create()->startWithTarget(bare);
  ReuseGrid::create(3)->startWithTarget(bare);
  // With no grid present, neither action creates one.
  EXPECT_EQ(bare->getGrid(), nullptr);

  NodeGrid* node = gridNode();
  Grid3D* grid = Grid3D::create(Size(2, 2));
  node->setGrid(grid);
  StopGrid::create()->startWithTarget(node);  // already inactive
  ReuseGrid::create(3)->startWithTarget(node);
  EXPECT_FALSE(grid->isActive());
  EXPECT_EQ(grid->getReuseGrid(), 0);

  grid->setActive(true);
  ReuseGrid* reuse = ReuseGrid::create(3);
  reuse->clone()->startWithTarget(node);
  // Both the clone and the reverse carry the count of 3, and counts add up on the grid: 3 + 3 = 6.
  reuse->reverse()->startWithTarget(node);
  EXPECT_EQ(grid->getReuseGrid(), 6);
  // Adding this to the 6 already there would overflow an int, so the sum has to be capped.
  ReuseGrid::create(INT_MAX)->startWithTarget(node);  // the count stops at the largest int
  EXPECT_EQ(grid->getReuseGrid(), INT_MAX);
  grid->setReuseGrid(0);
  StopGrid::create()->clone()->startWithTarget(node);
  EXPECT_FALSE(grid->isActive());
  EXPECT_EQ(node->getGrid(), grid);  // the node keeps the inactive grid
}

TEST_F(GridActionTest, ReverseOfAnEffectPlaysItsProgressBackwards) {
  std::vector<float> seen;
  NodeGrid* node = gridNode();
  auto* reverse = Lift3D::make(Size(2, 2), &seen)->reverse();
  ASSERT_NE(dynamic_cast<ReverseTime*>(reverse), nullptr);
  reverse->startWithTarget(node);
  // The elapsed time goes 0, 0.25, 1, which a reversed run turns into progress 1, 0.75, 0. These
  // values are exact in binary, so the comparison needs no tolerance.
  for (float dt : {0.0f, 0.25f, 0.75f}) reverse->step(dt);
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.75f, 0.0f}));
  EXPECT_TRUE(reverse->isDone());
}

// Each start must leave the node alone, read nothing outside a grid and say why.
TEST_F(GridActionTest, StartsThatCannotUseTheNodeDoNothing) {
  Node* plain = Node::create();
  for (Action* action : std::vector<Action*>{Lift3D::make(Size(2, 2)), StopGrid::create(), ReuseGrid::create(2)}) {
    const std::string said = startLogged(action, plain);
    EXPECT_NE(said.find("startWithTarget"), std::string::npos) << said;
    EXPECT_NE(said.find("not a NodeGrid"), std::string::npos) << said;
    // A manager could still step an action whose start was refused, so an update has to be
    // harmless without a grid.
    action->update(0.5f);
  }
  // The message names the concrete class rather than the base that does the checking, which tells
  // the reader which effect failed.
  EXPECT_NE(startLogged(Lift3D::make(Size(2, 2)), plain).find("Lift3D::"), std::string::npos);

  // A size no grid can have: nothing is set or activated.
  NodeGrid* node = gridNode();
  // The zero width is accepted at creation and refused only at the start.
  Lift3D* refused = Lift3D::make(Size(0, 5));
  const std::string said = startLogged(refused, node);
  EXPECT_NE(said.find("Lift3D::startWithTarget"), std::string::npos) << said;
  EXPECT_EQ(node->getGrid(), nullptr);
  refused->update(0.5f);
  refused->step(0);
  EXPECT_EQ(node->getGrid(), nullptr);
}

TEST_F(GridActionTest, KeptGridOfTheOtherKindIsLeftAlone) {
  // A tiled grid left for reuse meets a 3D effect, and the other way round.
  for (bool keptTiled : {true, false}) {
    SCOPED_TRACE(keptTiled ? "tiled grid, 3D effect" : "3D grid, tiled effect");
    NodeGrid* node = gridNode();
    GridBase* kept = keptTiled ? static_cast<GridBase*>(TiledGrid3D::create(Size(2, 2)))
                               : static_cast<GridBase*>(Grid3D::create(Size(2, 2)));
    kept->setActive(true);
    // An active grid with a pending reuse is kept rather than replaced, and this is the only way
    // an effect can meet a grid of the wrong kind.
    kept->setReuseGrid(1);
    node->setGrid(kept);
    GridAction* action = keptTiled ? static_cast<GridAction*>(Lift3D::make(Size(2, 2)))
                                   : static_cast<GridAction*>(LiftTiles::make(Size(2, 2)));
    const std::string said = startLogged(action, node);
    EXPECT_NE(said.find("another kind"), std::string::npos) << said;
    // After the refusal the effect must not treat the grid as its own kind. A lift that got
    // through would leave z at 1 instead of 0.
    action->update(0.5f);
    EXPECT_EQ(node->getGrid(), kept);
    if (keptTiled) {
      EXPECT_FLOAT_EQ(tiledGrid(node)->getTile(Vec2(1, 1)).tr.z, 0);
    } else {
      EXPECT_FLOAT_EQ(grid3D(node)->getVertex(Vec2(1, 1)).z, 0);
    }
  }
}

}  // namespace
}  // namespace gx::test
