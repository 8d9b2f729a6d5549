#pragma once
// Glue between the generated path-search bindings and the search: a found path
// as the plain list the array push takes, a cell record in the scripts' form, and a
// node handed back by a script.
#include <memory>
#include <vector>

#include "astar/AStarSearch.h"
#include "astar/MapData.h"
#include "scripting/GridCellInfo.h"

namespace tolvik {

// The waypoints of a copy; the copy keeps them alive until the end of the full
// expression that pushes them.
inline std::vector<gx::PathNode*> pathNodesOf(const gx::PathCopy& copy) { return {copy.begin(), copy.end()}; }

// The scripts' copy of a cell record (null for none); it lives until the end of the
// full expression that pushes it.
inline std::unique_ptr<::GridCellInfo> scriptCellInfo(const gx::GridCellInfo* cell) {
  if (!cell) return nullptr;
  auto copy = std::make_unique<::GridCellInfo>();
  copy->permit = cell->permit;
  copy->bossData = cell->bossData;
  copy->funcData = cell->funcData;
  copy->cover = cell->cover;
  return copy;
}

// The pool never frees its nodes, but a script may hand back a node that is still
// autoreleased or still held by a path: the extra reference keeps it from being
// freed while the pool lists it.
inline void revertScriptPathNode(gx::PathNode* node) {
  if (!node) return;
  node->retain();
  gx::PathNode::revert(node);
}

}  // namespace tolvik
