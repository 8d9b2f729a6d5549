// Path search on grids drawn as text: '.' open, '1' '2' '3' a cell with that
// permit value. Cells are 10 pixels square.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "astar/AStarSearch.h"
#include "astar/MapData.h"

namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// Turns text into a record: the position in a string is the column, the index of the string is the
// row, with row 0 first. Open cells get no entry, and a digit becomes the permit value, so '3'
// sets both permit bits. The art needs at least one row, and rows as long as the first, because
// the width is taken from art[0].
gx::MapRecord recordFromArt(const std::vector<std::string>& art) {
  gx::MapRecord record;
  record.mapId = 1;
  record.gridWidth = record.gridHeight = 10;
  record.totalWidth = static_cast<int32_t>(art[0].size()) * 10;
  record.totalHeight = static_cast<int32_t>(art.size()) * 10;
  for (size_t y = 0; y < art.size(); ++y) {
    for (size_t x = 0; x < art[y].size(); ++x) {
      if (art[y][x] == '.') continue;
      record.gridDatas[std::to_string(x)][std::to_string(y)].permit = art[y][x] - '0';
    }
  }
  return record;
}

// Copies the coordinates out of the waypoints, so the result stays comparable after a later search
// has reused those nodes.
Cells cellsOf(const gx::PathCopy& path) {
  Cells cells;
  for (gx::PathNode* node : path) cells.emplace_back(node->getX(), node->getY());
  return cells;
}

// Each leg of the path, from the start on, crosses no closed cell.
void expectClearLegs(const gx::AStarSearch& search, Cell start, const gx::PathCopy& path, int crossType) {
  // A path does not contain its start cell, so the first leg has to be checked from `start`. An
  // empty path passes without a check, which is why tests that need a path assert that it is not
  // empty.
  Cell from = start;
  for (gx::PathNode* node : path) {
    EXPECT_FALSE(search.hasBlockBetween(from.first, from.second, node->getX(), node->getY(), crossType))
        << "leg " << from.first << "," << from.second << " -> " << node->getX() << "," << node->getY();
    from = {node->getX(), node->getY()};
  }
}

const std::vector<std::string> kOpen10(10, "..........");

TEST(AStarSearch, ShortCutsAndGoalsThatCannotBeReached) {
  // The start never appears in the expected cells, so staying in place gives an empty path. A
  // closed goal is moved cell by cell toward the start until an open one is found: from (5, 2) the
  // diagonal step to (4, 1) is closed as well, and (3, 0) is taken. If this walk gets back to the
  // start, the path is empty.
  struct Case {
    const char* name;
    std::vector<std::string> art;
    Cell start, goal;
    Cells expected;
  } cases[] = {
      {"one open row", {"......", "......"}, {0, 0}, {5, 0}, {{5, 0}}},
      {"closed goal steps toward the start", {".....1", "......"}, {0, 0}, {5, 0}, {{4, 0}}},
      {"closed goal steps diagonally", {"......", "....11", "....11"}, {0, 0}, {5, 2}, {{3, 0}}},
      {"walled up to the start", {".111", "...."}, {0, 0}, {3, 0}, {}},
      {"corners closed around the start", {".1..", "1...", "....", "...."}, {0, 0}, {3, 3}, {}},
      {"same cell", {"...."}, {1, 0}, {1, 0}, {}},
      {"goal outside", {"...."}, {1, 0}, {4, 0}, {}},
      {"start outside", {"...."}, {7, 0}, {1, 0}, {}},
      {"enclosed goal", {"......", "...111", "...1.1", "...111"}, {0, 0}, {4, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gx::AStarSearch search(recordFromArt(c.art));
    // Created minus free is the number of links in use. The pool is shared by all searches, so
    // only the change across findPath() says something about this one.
    size_t linksBefore = gx::ObjectPool<gx::Link>::getInstace().createdCount() -
                         gx::ObjectPool<gx::Link>::getInstace().freeCount();
    EXPECT_EQ(cellsOf(search.findPath(c.start.first, c.start.second, c.goal.first, c.goal.second, 1)),
              c.expected);
    if (c.expected.size() == 1) {
      // Answered by the straight-line test: no node was expanded.
      EXPECT_EQ(gx::ObjectPool<gx::Link>::getInstace().createdCount() -
                    gx::ObjectPool<gx::Link>::getInstace().freeCount(),
                linksBefore);
    }
  }
}

TEST(AStarSearch, NoCornerCuttingAndPathsAroundWalls) {
  // The wall leaves one way to (2, 0): down column 0 to the bottom row, up through the gap at (4,
  // 3), and left and up through (2, 1).
  gx::AStarSearch search(recordFromArt({
      ".1......",
      ".1.111..",
      ".1...1..",
      ".111.1..",
      ".....1..",
  }));
  gx::PathCopy path = search.findPath(0, 0, 2, 0, 1);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(cellsOf(path).back(), Cell(2, 0));
  expectClearLegs(search, {0, 0}, path, 1);
  // No leg slips diagonally between two closed corner cells.
  gx::AStarSearch corners(recordFromArt({"...", ".1.", "1..", "..."}));
  // Start (0, 1) and goal (1, 2) touch only at a corner, between the closed cells (1, 1) and (0,
  // 2). A path of the goal alone would be that forbidden diagonal; the real way leads over row 0
  // and column 2.
  gx::PathCopy around = corners.findPath(0, 1, 1, 2, 1);
  ASSERT_FALSE(around.empty());
  EXPECT_NE(cellsOf(around), Cells({{1, 2}}));
  expectClearLegs(corners, {0, 1}, around, 1);
}

TEST(AStarSearch, PassJumpsAcrossAWallWithItsFlag) {
  std::vector<std::string> walled = kOpen10;
  // Row 5 is closed over its full width, so only a pass can join the upper and the lower half.
  walled[5] = "1111111111";
  gx::AStarSearch search(recordFromArt(walled));
  search.addPass(0, 0, 9.0f, 9.0f);
  gx::PathCopy path = search.findPath(0, 0, 9, 9, 1);
  ASSERT_EQ(cellsOf(path), Cells({{9, 9}}));
  // The flag marks a waypoint reached by a pass, as opposed to one reached by walking.
  EXPECT_TRUE(path[0]->isFlagSet());
  gx::SearchNode* from = search.nodeAt(0, 0);
  bool found = false;
  for (gx::Link* link : from->links) {
    if (link->target == search.nodeAt(9, 9)) {
      // A pass costs three quarters of the straight distance: from (0, 0) to (9, 9) that is 0.75 *
      // sqrt(81 + 81), about 9.55.
      EXPECT_FLOAT_EQ(link->cost, 0.75f * std::sqrt(162.0f));
      found = true;
    }
  }
  // Without this check, a node with no link to (9, 9) would get through the loop unnoticed.
  EXPECT_TRUE(found);
  // Removing the pass must also undo the link that the search above has cached, or the wall would
  // stay open.
  search.removePass(0, 0);
  EXPECT_TRUE(search.findPath(0, 0, 9, 9, 1).empty());

  gx::AStarSearch open(recordFromArt(kOpen10));
  open.addPass(0, 0, 9.0f, 9.0f);
  // With nothing in between, the straight line already answers, so the pass is not used and the
  // flag stays clear.
  gx::PathCopy direct = open.findPath(0, 0, 9, 9, 1);
  ASSERT_EQ(cellsOf(direct), Cells({{9, 9}}));
  EXPECT_FALSE(direct[0]->isFlagSet());
}

TEST(AStarSearch, PassesNeverLandOnAClosedCell) {
  std::vector<std::string> walled = kOpen10;
  walled[5] = "1111111111";
  // A pass onto a cell closed from the start makes no link.
  std::vector<std::string> closedTarget = walled;
  closedTarget[9][5] = '1';
  gx::AStarSearch search(recordFromArt(closedTarget));
  // The pass leads to the closed cell (5, 9), and the goal is its open neighbour (6, 9). Had the
  // pass made a link, the search could walk on from there and find a path.
  search.addPass(0, 0, 5.0f, 9.0f);
  EXPECT_TRUE(search.findPath(0, 0, 6, 9, 1).empty());

  // Two passes onto (9, 9): the cell's parent is the later one, yet closing the
  // cell must also cut the earlier pass's cached link.
  gx::AStarSearch twoPasses(recordFromArt(walled));
  twoPasses.addPass(0, 0, 9.0f, 9.0f);
  twoPasses.addPass(2, 0, 9.0f, 9.0f);
  // Both searches have to run before the cell is closed, since they are what caches a link for
  // each of the two passes.
  ASSERT_FALSE(twoPasses.findPath(0, 0, 8, 9, 1).empty());
  ASSERT_FALSE(twoPasses.findPath(2, 0, 8, 9, 1).empty());
  twoPasses.blockCell(9, 9);
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      const gx::SearchNode* node = twoPasses.nodeAt(i, j);
      if (!node->expanded) continue;
      for (const gx::Link* link : node->links) EXPECT_NE(link->target, twoPasses.nodeAt(9, 9)) << i << "," << j;
    }
  }
  EXPECT_TRUE(twoPasses.findPath(0, 0, 8, 9, 1).empty());
  // Reopening the cell must bring the pass links back, not merely mark the cell as open.
  twoPasses.unblockCell(9, 9);
  const Cells reopened = cellsOf(twoPasses.findPath(0, 0, 8, 9, 1));
  ASSERT_FALSE(reopened.empty());
  EXPECT_EQ(reopened.back(), Cell(8, 9));
}

TEST(AStarSearch, CrossTypesChooseThePermitBit) {
  // Cross type 2 looks at permit bit 2, and the other types tried here at bit 1. The type is not a
  // mask: type 7 passes permit 2 although 7 & 2 is not 0, and type 0 is stopped by permit 1
  // although 0 & 1 is 0.
  struct Case {
    char permit;
    int crossType;
    bool passes;
  } cases[] = {{'1', 1, false}, {'2', 1, true}, {'3', 1, false}, {'1', 2, true},
               {'2', 2, false}, {'3', 2, false}, {'2', 7, true},  {'1', 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "permit " << c.permit << " cross type " << c.crossType);
    // The permit fills column 2 in all four rows, so a path from one side to the other must go
    // through it.
    gx::AStarSearch walled(recordFromArt({std::string("..") + c.permit + "..", std::string("..") + c.permit + "..",
                                          std::string("..") + c.permit + "..", std::string("..") + c.permit + ".."}));
    EXPECT_EQ(walled.isCellPassable(2, 1, c.crossType), c.passes);
    EXPECT_EQ(walled.findPath(0, 1, 4, 1, c.crossType).empty(), !c.passes);
  }
}

TEST(AStarSearch, BlockedCellsRerouteAndReopen) {
  const std::vector<std::string> art = {
      ".1...",
      ".1...",
      ".....",
  };
  gx::AStarSearch search(recordFromArt(art));
  // This first search caches links through (1, 2), the only gap in column 1. Blocking it
  // afterwards shows that cached links are cut, and unblocking it that they are made again.
  ASSERT_FALSE(search.findPath(0, 0, 2, 0, 1).empty());
  search.blockCell(1, 2);
  EXPECT_FALSE(search.isCellPassable(1, 2, 1));
  EXPECT_TRUE(search.findPath(0, 0, 2, 0, 1).empty());
  search.unblockCell(1, 2);
  gx::PathCopy again = search.findPath(0, 0, 2, 0, 1);
  ASSERT_FALSE(again.empty());
  expectClearLegs(search, {0, 0}, again, 1);
}

TEST(AStarSearch, ClearingAroundAndReleasingReopenScriptBlocks) {
  const std::vector<std::string> art = {
      "..2..",
      ".....",
      ".....",
  };
  // Permit 2 at (2, 0) does not hinder cross type 1, so the closures seen below come from
  // blockCell() alone.
  gx::AStarSearch search(recordFromArt(art));
  ASSERT_FALSE(search.findPath(0, 1, 4, 1, 1).empty());
  // A column of closed cells across the grid leaves no way round.
  for (uint32_t y = 0; y < 3; ++y) search.blockCell(2, y);
  search.blockCell(4, 2);
  EXPECT_TRUE(search.findPath(0, 1, 4, 1, 1).empty());
  search.clearBlockAround(1, 1);  // the eight neighbours of (1, 1) hold the column
  for (uint32_t y = 0; y < 3; ++y) EXPECT_TRUE(search.isCellPassable(2, y, 1)) << y;
  EXPECT_FALSE(search.isCellPassable(4, 2, 1)) << "outside the 3 x 3 block";
  gx::PathCopy round = search.findPath(0, 1, 4, 1, 1);
  ASSERT_FALSE(round.empty());
  expectClearLegs(search, {0, 1}, round, 1);
  search.releaseCell(4, 2);
  EXPECT_TRUE(search.isCellPassable(4, 2, 1));
  search.clearBlockAround(0, 0);  // a corner: the grid clips the block
  // A column far outside the grid; the call has to return without touching a cell.
  search.clearBlockAround(4000000000u, 0);

  // The flag test reads the permit bits of the cell, not the script blocks.
  EXPECT_TRUE(search.isCellFlagSet(2, 0, 2));
  EXPECT_FALSE(search.isCellFlagSet(2, 0, 1));
  // One shared bit is enough: 2 & 3 is not 0, while 2 & 1 above is.
  EXPECT_TRUE(search.isCellFlagSet(2, 0, 3));
  EXPECT_FALSE(search.isCellFlagSet(0, 0, 1));
  search.blockCell(0, 0);
  EXPECT_FALSE(search.isCellFlagSet(0, 0, 1));
  EXPECT_FALSE(search.isCellFlagSet(5, 0, 2));
  EXPECT_FALSE(search.isCellFlagSet(0, 4000000000u, 2));
}

TEST(AStarSearch, BlockingAnyCellAfterASearchKeepsLaterPathsOffIt) {
  // Covers cells that were linked to but never expanded by the earlier searches.
  std::vector<std::string> open(20, std::string(20, '.'));
  // (2, 2) lies on the diagonal from (0, 0) to (4, 4). Closing it keeps the straight-line test
  // from answering, so the searches on this grid really build links.
  open[2][2] = '1';
  const std::vector<std::vector<std::string>> grids = {
      {
          "..........",
          ".1111111..",
          ".1......1.",
          ".1.1111.1.",
          "...1..1...",
          ".1.1..1.1.",
          ".1......1.",
          ".11111111.",
      },
      open,
  };
  for (const auto& art : grids) {
    const gx::MapRecord record = recordFromArt(art);
    const int width = static_cast<int>(art[0].size());
    const int height = static_cast<int>(art.size());
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        // Closed cells and the two ends are skipped: blocking an end would change the question,
        // not the route.
        if (art[y][x] != '.' || (x == 0 && y == 0) || (x == 4 && y == 4)) continue;
        SCOPED_TRACE(testing::Message() << "blocked " << x << "," << y);
        // A new search for each blocked cell, so that neither blocks nor cached links carry over.
        // The two searches that follow run in opposite directions to cache links from both ends.
        gx::AStarSearch search(record);
        search.findPath(0, 0, 4, 4, 1);
        search.findPath(4, 4, 0, 0, 1);
        search.blockCell(x, y);
        // No cached link still leads onto the closed cell.
        for (int i = 0; i < width; ++i) {
          for (int j = 0; j < height; ++j) {
            const gx::SearchNode* node = search.nodeAt(i, j);
            if (!node->expanded) continue;
            for (const gx::Link* link : node->links) ASSERT_NE(link->target, search.nodeAt(x, y)) << i << "," << j;
          }
        }
        // The path may be empty here, when the blocked cell was the only way through; a path that
        // is found must keep clear of it.
        gx::PathCopy path = search.findPath(0, 0, 4, 4, 1);
        expectClearLegs(search, {0, 0}, path, 1);
      }
    }
  }
}

TEST(AStarSearch, PixelSearchUsesRowZeroAboveTheTopEdge) {
  // Rows count from the top and pixels from the bottom: in this 50-pixel map, pixel y 5 falls in
  // row 4 and pixel y 45 in row 0.
  gx::AStarSearch search(recordFromArt({".....", ".....", "..1..", ".....", "....."}));
  // Bottom-left origin: pixel y 1000 lies above the 50-pixel map.
  EXPECT_EQ(cellsOf(search.findPathPixel(5, 1000, 45, 5, 1)), Cells({{4, 4}}));
  // Straight down the middle column the closed cell forces a search around it.
  const Cells around = cellsOf(search.findPathPixel(25, 1000, 25, 5, 1));
  ASSERT_FALSE(around.empty());
  EXPECT_EQ(around.back(), Cell(2, 4));
  for (const Cell& cell : around) EXPECT_NE(cell, Cell(2, 2));
  // Only the top edge is lenient. Pixel x 500 would be column 50 of 5, and such a goal gives no
  // path.
  EXPECT_TRUE(search.findPathPixel(5, 45, 500, 45, 1).empty());
}

TEST(AStarSearch, NextSearchReusesTheWaypointsOfTheLast) {
  gx::AStarSearch search(recordFromArt(kOpen10));
  gx::PathCopy first = search.findPath(0, 0, 5, 0, 1);
  ASSERT_EQ(first.size(), 1u);
  // The pointer outlives the first result, and the next search overwrites the same node with (0,
  // 7). Code that needs an old path after another search has to copy its coordinates first.
  gx::PathNode* kept = first[0];
  gx::PathCopy second = search.findPath(0, 0, 0, 7, 1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], kept);
  EXPECT_EQ(kept->getX(), 0);
  EXPECT_EQ(kept->getY(), 7);
}

TEST(AStarSearch, EditsOutsideTheGridAreIgnored) {
  gx::AStarSearch search(recordFromArt({"...", "..."}));
  search.blockCell(3, 0);
  search.unblockCell(0, 9);
  search.addPass(4000000000u, 0, 1.0f, 1.0f);
  search.removePass(0, 4000000000u);
  EXPECT_FALSE(search.isCellPassable(3, 0, 1));
  EXPECT_EQ(search.getCellData(3, 0), nullptr);
  // A line with an end outside the grid reports no block, so a false result alone does not prove
  // that the end can be entered.
  EXPECT_FALSE(search.hasBlockBetween(0, 0, 4000000000u, 0, 1));
  EXPECT_FALSE(search.hasBlockBetweenPixels(0, 0, 4000000000u, 4000000000u, 1));
  EXPECT_EQ(cellsOf(search.findPath(0, 0, 2, 1, 1)), Cells({{2, 1}}));
}


// A 96 x 96 grid, a third of it closed for one cross type or both, searched
// many times between edits: large enough for the search to lay its links out
// again. Each result is folded into a digest (FNV-1a over "x,y,flag;").
struct MazeRun {
  uint64_t digest = 1469598103934665603ull;
  size_t waypoints = 0;
  void fold(const gx::PathCopy& path) {
    for (gx::PathNode* node : path) {
      const std::string text = std::to_string(node->getX()) + "," + std::to_string(node->getY()) + "," +
                               (node->isFlagSet() ? "1" : "0") + ";";
      for (char c : text) digest = (digest ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
    // The mark after each path makes its end count: a waypoint moved from the end of one path to
    // the start of the next changes the digest, and so does an empty path.
    digest = (digest ^ '|') * 1099511628211ull;
    waypoints += path.size();
  }
};

gx::MapRecord randomMazeRecord() {
  std::vector<std::string> art(96, std::string(96, '.'));
  // A fixed seed and a generator written out here give the same grid on every run; the unsigned
  // arithmetic wraps by definition.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (auto& row : art) {
    for (char& c : row) {
      const uint32_t r = next() % 100;
      // Of 100 values, 20 close a cell for both cross types, 7 for type 1 only and 6 for type 2
      // only, which leaves 67 open.
      c = r < 20 ? '3' : r < 27 ? '1' : r < 33 ? '2' : '.';
    }
  }
  return recordFromArt(art);
}

MazeRun runMazeQueries(gx::AStarSearch& search) {
  MazeRun run;
  // The seed is local, so each call puts the same queries and edits to its search, and two runs
  // can differ only through what the searches held before.
  uint32_t seed = 777;
  auto next = [&seed](uint32_t n) { return seed = seed * 1103515245u + 12345u, ((seed >> 16) & 0x7fff) % n; };
  for (int i = 0; i < 60; ++i) {
    // Every third round uses cross type 2, so links for both types are built and edited in turn.
    const int crossType = i % 3 == 2 ? 2 : 1;
    run.fold(search.findPath(next(96), next(96), next(96), next(96), crossType));
    run.fold(search.findPathPixel(next(960), next(960), next(960), next(960), crossType));
    // Four of each six rounds end with an edit and two do not, so some queries run on links that
    // were left unchanged since the round before.
    switch (i % 6) {
      case 0: search.blockCell(next(96), next(96)); break;
      case 1: search.unblockCell(next(96), next(96)); break;
      case 2: search.addPass(next(96), next(96), static_cast<float>(next(96)), static_cast<float>(next(96))); break;
      case 3: search.removePass(next(96), next(96)); break;
      default: break;
    }
  }
  return run;
}

TEST(AStarSearch, LargeGridResultsDoNotDependOnEarlierSearches) {
  const gx::MapRecord record = randomMazeRecord();
  gx::AStarSearch fresh(record);
  gx::AStarSearch flooded(record);
  // Long searches first, which build links in their own order.
  for (int type : {1, 2}) flooded.findPath(1, 1, 95, 95, type);
  const MazeRun a = runMazeQueries(fresh);
  const MazeRun b = runMazeQueries(flooded);
  // Guards the comparisons below: two runs that found hardly any path would agree without proving
  // much.
  EXPECT_GT(a.waypoints, 200u);
  EXPECT_EQ(a.waypoints, b.waypoints);
  EXPECT_EQ(a.digest, b.digest);
  // These paths as the search has always found them: the open list's order of
  // equal keys and the kept places of lowered keys decide many of them.
  EXPECT_EQ(a.waypoints, 1970u);
  // The value depends on the maze, the queries, the edits and the folded text together, so a
  // change to one of these helpers alters it even when the search is unchanged.
  EXPECT_EQ(a.digest, 0xc4031ea79f436a2aull);
}

}  // namespace
