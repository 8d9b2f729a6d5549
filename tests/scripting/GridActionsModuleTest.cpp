// Module "gx" grid, tiled-grid, page-turn, progress and tween actions as scripts see
// them: effects run a few frames on node grids over a headless 16 x 16 view.
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Mat4.h"
#include "renderer/Renderer.h"
#include "scene/GridBase.h"
#include "scene/NodeGrid.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/ManualRegistration.h"

namespace gx::test {
namespace {

// Classes whose registered names action_grids.lua has to call. Bases such as GridAction stand
// beside the effects because inherited methods are reported under the base: Waves3D's reverse(1)
// fails as gx.GridAction:reverse.
const char* const kGridClasses[] = {"GridAction", "Grid3DAction", "TiledGrid3DAction", "StopGrid", "ReuseGrid",
                                    "Waves3D",    "FlipX3D",      "FlipY3D",           "Lens3D",   "Ripple3D",
                                    "Shaky3D",    "Liquid",       "Waves",             "Twirl"};
// Classes that action_tiles.lua answers for. A class moved from one list to the other has to take
// its script calls along.
const char* const kTiledClasses[] = {"PageTurn3D",     "ProgressTo",     "ProgressFromTo", "ShakyTiles3D",
                                     "ShatteredTiles3D", "ShuffleTiles", "FadeOutTRTiles", "FadeOutBLTiles",
                                     "FadeOutUpTiles", "FadeOutDownTiles", "TurnOffTiles",  "WavesTiles3D",
                                     "JumpTiles3D",    "SplitRows",      "SplitCols",      "ActionTween"};

template <size_t N>
constexpr size_t gridCountOf(const char* const (&)[N]) {
  // N is deduced from the array's own type, so the count follows the list when a name is added (14
  // grid classes, 16 tiled ones). A plain pointer would not compile here.
  return N;
}

// Grid nodes the scripts made; the test holds them past the autorelease pool.
std::vector<NodeGrid*>* gridTestNodes = nullptr;

// A Lua C function cannot see the fixture, so the node is recorded through gridTestNodes. That
// pointer is set only between SetUp and TearDown, and the function must not be called outside
// them.
int gridTestNewGridNode(lua_State* L) {
  NodeGrid* node = NodeGrid::create();
  // This reference belongs to the nodes list; TearDown gives it back after calling onExit to match
  // the onEnter below.
  node->retain();
  node->onEnter();  // so runAction steps it
  gridTestNodes->push_back(node);
  luaconv_push_object(L, "gx.Node", node);
  return 1;
}

// Compares the grid with its own rest positions, exactly and without a tolerance, so an effect
// that has come back to rest counts as not bent. A grid of neither kind answers false.
bool gridTestBent(GridBase* grid) {
  const Size size = grid->getGridSize();
  if (auto* g3 = dynamic_cast<Grid3D*>(grid)) {
    // Both ends are included because vertices sit on the cell borders: a 3 x 2 grid has 4 x 3 = 12
    // of them.
    for (int x = 0; x <= size.width; ++x)
      for (int y = 0; y <= size.height; ++y)
        if (g3->getVertex(Vec2(x, y)) != g3->getOriginalVertex(Vec2(x, y))) return true;
  }
  if (auto* tiled = dynamic_cast<TiledGrid3D*>(grid)) {
    // Tiles are the cells themselves, so the upper ends are left out: a 3 x 2 grid has 6 tiles.
    // One moved corner is enough.
    for (int x = 0; x < size.width; ++x)
      for (int y = 0; y < size.height; ++y) {
        const Quad3 a = tiled->getTile(Vec2(x, y));
        const Quad3 b = tiled->getOriginalTile(Vec2(x, y));
        if (a.bl != b.bl || a.br != b.br || a.tl != b.tl || a.tr != b.tr) return true;
      }
  }
  return false;
}

// gridState(node): has a grid, the grid is active, some vertex or tile moved, and
// the grid's width and height.
int gridTestState(lua_State* L) {
  Node* node = nullptr;
  luaconv_read_object(L, 1, "gx.Node", &node, "gridState");
  // The cast gives null for a null node as well as for a node that is not a NodeGrid. Either way
  // the script gets false, false, false, 0, 0 and no error.
  auto* gridNode = dynamic_cast<NodeGrid*>(node);
  GridBase* grid = gridNode ? gridNode->getGrid() : nullptr;
  lua_pushboolean(L, grid != nullptr);
  lua_pushboolean(L, grid && grid->isActive());
  lua_pushboolean(L, grid && gridTestBent(grid));
  lua_pushnumber(L, grid ? grid->getGridSize().width : 0);
  lua_pushnumber(L, grid ? grid->getGridSize().height : 0);
  // Five values go back whatever the node is, so a script may take just the first ones, as the
  // refused-size test does with three.
  return 5;
}

// drawFrame(node): draws the node with its grid into the 16 x 16 view, as a frame would.
int gridTestDrawFrame(lua_State* L) {
  Node* node = nullptr;
  // Without a node nothing is drawn and the script gets no values back.
  if (!luaconv_read_object(L, 1, "gx.Node", &node, "drawFrame") || !node) return 0;
  Director* director = Director::getInstance();
  node->visit(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  // Rendering right after the visit draws what the node has just queued within this call, so
  // nothing waits for a later frame.
  director->getRenderer()->render();
  return 0;
}

// Fixture for grid actions with the hand-written bindings registered too. It adds three helper
// functions to the Lua globals and owns the nodes they make.
class GridActionsModuleTest : public LuaGLPixelTest {
 protected:
  void installCoreModule() override {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  }
  void SetUp() override {
    // The base goes first: the Lua state behind L() and the view cleared below come from it.
    LuaGLPixelTest::SetUp();
    gridTestNodes = &nodes;
    lua_register(L(), "newGridNode", gridTestNewGridNode);
    lua_register(L(), "gridState", gridTestState);
    lua_register(L(), "drawFrame", gridTestDrawFrame);
    clearTarget();
  }
  void TearDown() override {
    // Actions still running are dropped while their target nodes are alive. The check covers a
    // set-up that ended before there was a director.
    if (director) director->getActionManager()->removeAllActions();
    for (NodeGrid* node : nodes) {
      node->onExit();
      node->release();
    }
    nodes.clear();
    // The list is a member of this fixture object, so the global pointer must not outlive it.
    gridTestNodes = nullptr;
    LuaGLPixelTest::TearDown();
  }

  // Holds one reference for each node made by newGridNode.
  std::vector<NodeGrid*> nodes;
};

TEST_F(GridActionsModuleTest, GridScriptCallsEveryRegisteredName) {
  // Passes on an empty string; otherwise the returned text is shown in the failure.
  EXPECT_EQ(uncalledAfter("action_grids.lua", kGridClasses, gridCountOf(kGridClasses)), "");
}

TEST_F(GridActionsModuleTest, TiledScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("action_tiles.lua", kTiledClasses, gridCountOf(kTiledClasses)), "");
}

TEST_F(GridActionsModuleTest, ErrorTexts) {
  // Each script is paired with the text its error has to end with. Counts leave out the object or
  // class before the colon, and a call with a dot and nil puts nil in that object's place. The
  // endings differ on purpose: creators with one argument list end in "\n ", methods and new in "
  // \n", and TurnOffTiles:create in the bare number.
  const std::pair<const char*, const char*> cases[] = {
      {"gx.Waves:create(1, {width = 4, height = 4}, 2, 5, true)",
       "gx.Waves:create has wrong number of arguments: 5, was expecting 6\n "},
      {"gx.Ripple3D:create(1, 5, {x = 0, y = 0}, 1, 1, 1)", "invalid arguments in function 'lua_gx_Ripple3D_create'"},
      {"gx.Shaky3D:create(1, {width = 2, height = 2}, 1, 5)", "invalid arguments in function 'lua_gx_Shaky3D_create'"},
      {"gx.Waves3D:new(1)", "gx.Waves3D:Waves3D has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Waves3D.setAmplitude(nil, 1)", "invalid 'cobj' in function 'lua_gx_Waves3D_setAmplitude'"},
      {"gx.Lens3D:create(1, {width = 2, height = 2}, {x = 0, y = 0}, 1):setConcave(1)",
       "invalid arguments in function 'lua_gx_Lens3D_setConcave'"},
      {"gx.TurnOffTiles:create(2, {width = 8, height = 6}, {})",
       "gx.TurnOffTiles:create has wrong number of arguments: 3, was expecting 2"},
      {"gx.TurnOffTiles:create(2)", "gx.TurnOffTiles:create has wrong number of arguments: 1, was expecting 2"},
      {"gx.ShakyTiles3D:create(1, {width = 2, height = 2}, 1)",
       "gx.ShakyTiles3D:create has wrong number of arguments: 3, was expecting 4\n "},
      {"gx.ShakyTiles3D:create(1, {width = 2, height = 2}, 1, {})",
       "invalid arguments in function 'lua_gx_ShakyTiles3D_create'"},
      {"gx.ShuffleTiles:new():getDelta()", "gx.ShuffleTiles:getDelta has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.ShuffleTiles.getDelta(nil, {width = 0, height = 0})",
       "invalid 'cobj' in function 'lua_gx_ShuffleTiles_getDelta'"},
      {"gx.GridAction.reverse(nil)", "invalid 'cobj' in function 'tolua_gx_GridAction_reverse'"},
      {"gx.Waves3D:create(1, {width = 2, height = 2}, 1, 1):reverse(1)",
       "gx.GridAction:reverse has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.ActionTween:create(1, {}, 0, 1)", "invalid arguments in function 'lua_gx_ActionTween_create'"},
  };
  for (const auto& c : cases) {
    const std::string error = runError(c.first);
    // EXPECT lets the remaining cases run after a miss, and the message names the script that
    // failed.
    EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> [" << error << "]";
  }
  // A table as the third argument of the overload set: the fixed text ends right after
  // the number, and what did not fit follows it.
  const std::string error = runError("gx.TurnOffTiles:create(2, {width = 8, height = 6}, {})");
  // The table above holds the same call but stops at the number, so the detail about argument #3
  // is looked for here in the whole text.
  EXPECT_NE(error.find("was expecting 2: argument #3 (to gx.TurnOffTiles:create) expected uint, got table"),
            std::string::npos)
      << error;
}

// Grid sizes the grids refuse (none, negative, over 65,536 points) make no grid:
// the action runs out its time on the node grid and bends nothing.
TEST_F(GridActionsModuleTest, RefusedGridSizesMakeNoGrid) {
  // Three sizes times three makers give nine actions, each on its own node. 300 x 300 is over the
  // limit because it needs 301 x 301 = 90,601 points.
  run("results = {}\n"
      "for _, size in ipairs({{width = 0, height = 3}, {width = -2, height = 2}, {width = 300, height = 300}}) do\n"
      "  for _, make in ipairs({\n"
      "      function() return gx.Waves3D:create(1, size, 1, 1) end,\n"
      "      function() return gx.ShakyTiles3D:create(1, size, 1, true) end,\n"
      "      function() return gx.ShuffleTiles:create(1, size, 1) end}) do\n"
      "    local a = make()\n"
      "    local node = newGridNode()\n"
      "    node:runAction(a)\n"
      "    results[#results + 1] = {a = a, node = node}\n"
      "  end\n"
      "end\n");
  // Six steps of 0.25 make 1.5 seconds, past the one-second duration.
  for (int i = 0; i < 6; ++i) director->getActionManager()->update(0.25f);
  // Drawing comes before the state is read, so a frame without a grid is exercised too. The index
  // names the failing pair: 5 is the second size (-2 x 2) with the second maker, ShakyTiles3D.
  run("for i, r in ipairs(results) do\n"
      "  drawFrame(r.node)\n"
      "  local has, active, bent = gridState(r.node)\n"
      "  assert(not has and not bent, i)\n"
      "  assert(r.node:getNumberOfRunningActions() == 0, i)\n"
      "end\n"
      "results = nil");
}

// The edge table of the tiled actions that needs a run.
TEST_F(GridActionsModuleTest, RunningTileActionsAnswerForTheirGrid) {
  // Before the action runs, any position asked for here gives nil. Once it runs on 3 x 2 tiles,
  // widths 0 to 2 and heights 0 to 1 are inside: {2, 1} is the last tile and {3, 0} is one column
  // too far. A fraction within the last column, 2.5, still gets an answer.
  run("local s = gx.ShuffleTiles:create(1, {width = 3, height = 2}, 5)\n"
      "before = s:getDelta({width = 99, height = 99})\n"
      "local node = newGridNode()\n"
      "node:runAction(s)\n"
      "inside = s:getDelta({width = 2, height = 1}) ~= nil\n"
      "outside = s:getDelta({width = 3, height = 0})\n"
      "fraction = s:getDelta({width = 2.5, height = 0.5}) ~= nil\n");
  EXPECT_EQ(global("before"), "nil");
  EXPECT_EQ(global("inside"), "true");
  EXPECT_EQ(global("outside"), "nil");
  EXPECT_EQ(global("fraction"), "true");
  // A step of two seconds takes the one-second shuffle past its end while its node is still held.
  director->getActionManager()->update(2);
}

}  // namespace
}  // namespace gx::test
