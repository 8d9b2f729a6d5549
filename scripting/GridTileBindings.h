#pragma once
// Guards of the tile bindings: a script may call them on an action that is not
// running, or with a position outside the grid, where they answer nil or do nothing
// instead of reading the shuffle order or addressing another tile.
#include "actions/TiledGridEffects.h"
#include "base/Value.h"

namespace gx {

// The position is a whole tile of the action's grid and the action runs on a target.
inline bool luaGridTileInside(const GridAction* action, float column, float row) {
  const Size& size = action->getGridSize();
  return action->getTarget() != nullptr && column >= 0 && row >= 0 && column < size.width && row < size.height;
}

// The shuffle's delta as a {width, height} record, or nil outside the grid or a run.
inline Value luaShuffleDeltaOrNil(const ShuffleTiles* action, const Size& position) {
  if (!luaGridTileInside(action, position.width, position.height)) return Value();
  const Size delta = action->getDelta(position);
  ValueMap record;
  record["width"] = Value(delta.width);
  record["height"] = Value(delta.height);
  return Value(std::move(record));
}

template <typename Action>
void luaTurnOnTileInside(Action* action, const Vec2& position) {
  if (luaGridTileInside(action, position.x, position.y)) action->turnOnTile(position);
}

template <typename Action>
void luaTurnOffTileInside(Action* action, const Vec2& position) {
  if (luaGridTileInside(action, position.x, position.y)) action->turnOffTile(position);
}

inline void luaTransformTileInside(FadeOutTRTiles* action, const Vec2& position, float distance) {
  if (luaGridTileInside(action, position.x, position.y)) action->transformTile(position, distance);
}

}  // namespace gx
