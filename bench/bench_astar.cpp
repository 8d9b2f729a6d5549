// findPath on a 512 x 512 maze with warm pools and cached links, against a
// plain A* written here (std::priority_queue, flat vectors, the same costs,
// octile heuristic and corner rule, a plain parent walk) in the same binary.
// Also the same reachable search called from Lua through the scripts' binding
// (astar:findPath, which pushes the waypoints as an array), against the call
// from C++ on the same search (target: within 1.2x).
//
// Links are made when a node is first expanded, in the order of the search
// that first reached each node, and copied into the search's table (laid out
// again by cell once a search has added many). Each case warms a search of its
// own in a fixed way instead of inheriting whatever an earlier case left.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <random>
#include <string>
#include <cstdio>
#include <utility>
#include <vector>

#include "astar/AStarSearch.h"
#include "astar/MapData.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/Toluafix.h"
#include "tqrnvbmkds_bindings.h"

namespace {

constexpr int kMazeSide = 512;
constexpr float kMazeDiagonal = 1.4142135f;

// A maze of one-cell corridors between rooms at odd coordinates, carved by a
// seeded depth-first walk, with one wall in ten between rooms knocked out so
// there are loops. The last room is walled in: a goal there is unreachable.
struct Maze {
  std::vector<uint8_t> closed;  // [y * side + x]
  int startX = 1, startY = 1;
  int goalX = kMazeSide - 3, goalY = kMazeSide - 3;
  int shutX = kMazeSide - 5, shutY = 1;

  bool isClosed(int x, int y) const { return closed[static_cast<size_t>(y) * kMazeSide + x] != 0; }
  void set(int x, int y, bool c) { closed[static_cast<size_t>(y) * kMazeSide + x] = c ? 1 : 0; }
};

const Maze& benchMaze() {
  static const Maze maze = [] {
    Maze m;
    m.closed.assign(static_cast<size_t>(kMazeSide) * kMazeSide, 1);
    std::mt19937 random(7);
    const int rooms = (kMazeSide - 1) / 2;  // rooms at 1, 3, ..., 2 * rooms - 1
    std::vector<uint8_t> seen(static_cast<size_t>(rooms) * rooms, 0);
    std::vector<std::pair<int, int>> stack = {{0, 0}};
    seen[0] = 1;
    m.set(1, 1, false);
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!stack.empty()) {
      const auto [rx, ry] = stack.back();
      int options[4];
      int count = 0;
      for (int d = 0; d < 4; ++d) {
        const int nx = rx + dirs[d][0], ny = ry + dirs[d][1];
        if (nx >= 0 && ny >= 0 && nx < rooms && ny < rooms && !seen[static_cast<size_t>(ny) * rooms + nx])
          options[count++] = d;
      }
      if (count == 0) {
        stack.pop_back();
        continue;
      }
      const int d = options[random() % count];
      const int nx = rx + dirs[d][0], ny = ry + dirs[d][1];
      seen[static_cast<size_t>(ny) * rooms + nx] = 1;
      m.set(2 * rx + 1 + dirs[d][0], 2 * ry + 1 + dirs[d][1], false);
      m.set(2 * nx + 1, 2 * ny + 1, false);
      stack.emplace_back(nx, ny);
    }
    for (int y = 1; y < kMazeSide - 2; ++y) {
      for (int x = 1; x < kMazeSide - 2; ++x) {
        if ((x + y) % 2 == 1 && m.isClosed(x, y) && random() % 10 == 0) m.set(x, y, false);
      }
    }
    for (int i = -1; i <= 1; ++i) {
      for (int j = -1; j <= 1; ++j) {
        if (i != 0 || j != 0) m.set(m.shutX + i, m.shutY + j, true);
      }
    }
    return m;
  }();
  return maze;
}

const gx::MapRecord& benchRecord() {
  static const gx::MapRecord record = [] {
    const Maze& maze = benchMaze();
    gx::MapRecord r;
    r.mapId = 1;
    r.gridWidth = r.gridHeight = 16;
    r.totalWidth = r.totalHeight = kMazeSide * 16;
    for (int x = 0; x < kMazeSide; ++x) {
      for (int y = 0; y < kMazeSide; ++y) {
        if (maze.isClosed(x, y)) r.gridDatas[std::to_string(x)][std::to_string(y)].permit = 1;
      }
    }
    return r;
  }();
  return record;
}

// Two searches over the maze, made one after the other whichever case runs
// first: `own` has its links cached by the measured reachable search itself,
// `flood` by a search that cannot reach its goal and so expands every cell
// reachable from the start, in its own order.
struct WarmedSearches {
  gx::AStarSearch* own = nullptr;
  gx::AStarSearch* flood = nullptr;
};

const WarmedSearches& benchSearches() {
  static const WarmedSearches searches = [] {
    const Maze& maze = benchMaze();
    WarmedSearches made;
    made.own = new gx::AStarSearch(benchRecord());
    made.own->findPath(maze.startX, maze.startY, maze.goalX, maze.goalY, 1);
    made.flood = new gx::AStarSearch(benchRecord());
    made.flood->findPath(maze.startX, maze.startY, maze.shutX, maze.shutY, 1);
    return made;
  }();
  return searches;
}

// The plain search over the same maze.
class PlainAStar {
 public:
  explicit PlainAStar(const Maze& maze)
      : maze_(maze), g_(kCells), parent_(kCells), closed_(kCells), seen_(kCells) {}

  std::vector<std::pair<int, int>> find(int x1, int y1, int x2, int y2) {
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int start = y1 * kMazeSide + x1;
    const int goal = y2 * kMazeSide + x2;
    g_[start] = 0.0f;
    seen_[start] = 1;
    parent_[start] = -1;
    open.emplace(heuristic(x1, y1, x2, y2), start);
    std::vector<std::pair<int, int>> path;
    while (!open.empty()) {
      const int current = open.top().second;
      open.pop();
      if (closed_[current]) continue;
      closed_[current] = 1;
      if (current == goal) {
        for (int at = goal; at != start; at = parent_[at]) path.emplace_back(at % kMazeSide, at / kMazeSide);
        std::reverse(path.begin(), path.end());
        return path;
      }
      const int x = current % kMazeSide, y = current / kMazeSide;
      for (int i = std::max(0, x - 1); i <= std::min(x + 1, kMazeSide - 1); ++i) {
        for (int j = std::max(0, y - 1); j <= std::min(y + 1, kMazeSide - 1); ++j) {
          if ((i == x && j == y) || maze_.isClosed(i, j)) continue;
          float cost = 1.0f;
          if (i != x && j != y) {
            if (maze_.isClosed(x, j) || maze_.isClosed(i, y)) continue;
            cost = kMazeDiagonal;
          }
          const int next = j * kMazeSide + i;
          const float g = g_[current] + cost;
          if (closed_[next] || (seen_[next] && g >= g_[next])) continue;
          seen_[next] = 1;
          g_[next] = g;
          parent_[next] = current;
          open.emplace(g + heuristic(i, j, x2, y2), next);
        }
      }
    }
    return path;
  }

 private:
  static constexpr int kCells = kMazeSide * kMazeSide;
  static float heuristic(int x, int y, int x2, int y2) {
    const int dx = std::abs(x2 - x), dy = std::abs(y2 - y);
    const int low = std::min(dx, dy);
    return static_cast<float>(low) * kMazeDiagonal + static_cast<float>(dx + dy - 2 * low);
  }

  const Maze& maze_;
  std::vector<float> g_;
  std::vector<int> parent_;
  std::vector<uint8_t> closed_;
  std::vector<uint8_t> seen_;
};

void findPathReachable(benchmark::State& state, gx::AStarSearch& search) {
  const Maze& maze = benchMaze();
  gx::PathCopy warm = search.findPath(maze.startX, maze.startY, maze.goalX, maze.goalY, 1);
  if (warm.empty()) state.SkipWithError("the maze goal is not reachable");
  for (auto _ : state) {
    gx::PathCopy path = search.findPath(maze.startX, maze.startY, maze.goalX, maze.goalY, 1);
    benchmark::DoNotOptimize(path.size());
  }
}

void BM_FindPath_Reachable(benchmark::State& state) { findPathReachable(state, *benchSearches().own); }
BENCHMARK(BM_FindPath_Reachable)->Unit(benchmark::kMillisecond);

void BM_FindPath_ReachableAfterFlood(benchmark::State& state) { findPathReachable(state, *benchSearches().flood); }
BENCHMARK(BM_FindPath_ReachableAfterFlood)->Unit(benchmark::kMillisecond);

// A Lua state with the game's utility classes, the warmed search as the global
// "astar", and one search call compiled as the function at index 1.
struct BenchAStarLua {
  lua_State* L = luaL_newstate();

  BenchAStarLua() {
    luaL_openlibs(L);
    toluafix_create_registry_tables(L);
    tolua_open(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, "gx", 0);
    tolua_beginmodule(L, "gx");
    tolua_usertype(L, "gx.Ref");
    tolua_cclass(L, "Ref", "gx.Ref", "", nullptr);
    tolua_endmodule(L);
    tolua_endmodule(L);
    register_tqrnvbmkds_module(L);
    luaconv_push_object(L, "RemoveAStarVM", benchSearches().own);
    lua_setglobal(L, "astar");
    const Maze& maze = benchMaze();
    const std::string code = "return function() return #astar:findPath(" + std::to_string(maze.startX) + ", " +
                             std::to_string(maze.startY) + ", " + std::to_string(maze.goalX) + ", " +
                             std::to_string(maze.goalY) + ") end";
    luaL_dostring(L, code.c_str());
  }
  ~BenchAStarLua() {
    lua_close(L);
    gx::LuaTypeNames::instance().clear();
  }

  // The number of waypoints the script got.
  int runOnce() {
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 0, 1, 0) != 0) {
      fprintf(stderr, "%s\n", lua_tostring(L, -1));
      lua_pop(L, 1);
      return 0;
    }
    const int count = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return count;
  }
};

void BM_FindPath_ReachableFromLua(benchmark::State& state) {
  BenchAStarLua lua;
  const int expected = static_cast<int>(benchSearches().own->findPath(benchMaze().startX, benchMaze().startY,
                                                                      benchMaze().goalX, benchMaze().goalY, 1)
                                            .size());
  if (expected == 0 || lua.runOnce() != expected) state.SkipWithError("the script got another path");
  for (auto _ : state) benchmark::DoNotOptimize(lua.runOnce());
  state.counters["waypoints"] = expected;
}
BENCHMARK(BM_FindPath_ReachableFromLua)->Unit(benchmark::kMillisecond);

void BM_PlainAStar_Reachable(benchmark::State& state) {
  const Maze& maze = benchMaze();
  PlainAStar plain(maze);
  if (plain.find(maze.startX, maze.startY, maze.goalX, maze.goalY).empty())
    state.SkipWithError("the maze goal is not reachable");
  for (auto _ : state) {
    auto path = plain.find(maze.startX, maze.startY, maze.goalX, maze.goalY);
    benchmark::DoNotOptimize(path.size());
  }
}
BENCHMARK(BM_PlainAStar_Reachable)->Unit(benchmark::kMillisecond);

void BM_FindPath_Unreachable(benchmark::State& state) {
  const Maze& maze = benchMaze();
  gx::AStarSearch& search = *benchSearches().flood;
  if (!search.findPath(maze.startX, maze.startY, maze.shutX, maze.shutY, 1).empty())
    state.SkipWithError("the walled-in room is reachable");
  for (auto _ : state) {
    gx::PathCopy path = search.findPath(maze.startX, maze.startY, maze.shutX, maze.shutY, 1);
    benchmark::DoNotOptimize(path.size());
  }
}
BENCHMARK(BM_FindPath_Unreachable)->Unit(benchmark::kMillisecond);

void BM_PlainAStar_Unreachable(benchmark::State& state) {
  const Maze& maze = benchMaze();
  PlainAStar plain(maze);
  if (!plain.find(maze.startX, maze.startY, maze.shutX, maze.shutY).empty())
    state.SkipWithError("the walled-in room is reachable");
  for (auto _ : state) {
    auto path = plain.find(maze.startX, maze.startY, maze.shutX, maze.shutY);
    benchmark::DoNotOptimize(path.size());
  }
}
BENCHMARK(BM_PlainAStar_Unreachable)->Unit(benchmark::kMillisecond);

}  // namespace
