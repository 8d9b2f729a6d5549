-- Calls every function of the page-turn, progress, tiled-grid and tween actions on
-- live objects (`newGridNode`, `drawFrame` and `gridState` as in action_grids.lua).
local size = {width = 4, height = 4}
local function frames(action, node)
  node = node or newGridNode()
  action:startWithTarget(node)
  for _ = 1, 4 do
    action:step(0.25 * action:getDuration())
    drawFrame(node)
  end
  return node
end
local function bends(action)
  local has, active, bent = gridState(frames(action))
  return has and active and bent
end

assert(tolua.type(gx.PageTurn3D:create(1, size)) == "gx.PageTurn3D")
assert(bends(gx.PageTurn3D:create(1, size)))

-- Progress actions: without a progress timer they change nothing.
local to = gx.ProgressTo:new()
assert(tolua.type(to) == "gx.ProgressTo" and to:getDuration() == 0 and to:initWithDuration(2, 50) and to:getDuration() == 2)
local plain = gx.Node:create()
plain:setPosition(1, 2)
local progress = gx.ProgressTo:create(1, 50)
assert(tolua.type(progress) == "gx.ProgressTo")
frames(progress, plain)
assert(plain:getPositionX() == 1 and plain:getPositionY() == 2 and plain:getRotation() == 0)
local fromTo = gx.ProgressFromTo:create(1, 10, 90)
assert(tolua.type(fromTo) == "gx.ProgressFromTo" and gx.ProgressFromTo:new():initWithDuration(1, 0, 100))
frames(fromTo, gx.Node:create())

-- Shaking, shattering and shuffling tiles.
local shaky = gx.ShakyTiles3D:create(1, size, 3, true)
assert(tolua.type(shaky) == "gx.ShakyTiles3D" and gx.ShakyTiles3D:new():initWithDuration(1, size, 1, nil))
assert(bends(shaky))
local shattered = gx.ShatteredTiles3D:create(1, size, 3, false)
assert(tolua.type(shattered) == "gx.ShatteredTiles3D" and gx.ShatteredTiles3D:new():initWithDuration(1, size, 1, true))
assert(bends(shattered))
local shuffle = gx.ShuffleTiles:create(1, size, 7)
assert(tolua.type(shuffle) == "gx.ShuffleTiles" and gx.ShuffleTiles:new():initWithDuration(1, size, 1))
assert(shuffle:getDelta({width = 99, height = 99}) == nil and shuffle:getDelta({width = 0, height = 0}) == nil)
shuffle:startWithTarget(newGridNode())
local sum = {width = 0, height = 0}
for c = 0, 3 do
  for r = 0, 3 do
    local d = shuffle:getDelta({width = c, height = r})
    assert(d.width + c >= 0 and d.width + c < 4 and d.height + r >= 0 and d.height + r < 4)
    sum.width, sum.height = sum.width + d.width, sum.height + d.height
  end
end
-- A permutation: the deltas add up to nothing.
assert(sum.width == 0 and sum.height == 0)
assert(shuffle:getDelta({width = 4, height = 0}) == nil and shuffle:getDelta({width = -1, height = 0}) == nil)
for _ = 1, 4 do shuffle:step(0.25) end

-- Fading tiles: the tile calls do nothing outside a run or outside the grid.
local tr = gx.FadeOutTRTiles:create(1, size)
assert(tolua.type(tr) == "gx.FadeOutTRTiles" and tolua.type(gx.FadeOutTRTiles:new()) == "gx.FadeOutTRTiles")
assert(tr:testFunc({width = 0, height = 0}, 0) == 1 and tr:testFunc({width = 2, height = 2}, 0.5) == 1 and tr:testFunc({width = 4, height = 4}, 0.5) == 64)
assert(tr:turnOffTile({x = 0, y = 0}) == tr and tr:turnOnTile({x = 0, y = 0}) == tr)
assert(tr:transformTile({x = 1, y = 1}, 0.5) == tr)
local faded = newGridNode()
tr:startWithTarget(faded)
assert(tr:turnOffTile({x = 0, y = 7}) == tr and tr:transformTile({x = 9, y = 0}, 0.5) == tr)
assert(not select(3, gridState(faded)))
tr:turnOffTile({x = 1, y = 1})
assert(select(3, gridState(faded)))
tr:turnOnTile({x = 1, y = 1})
assert(not select(3, gridState(faded)))
tr:transformTile({x = 2, y = 2}, 0.5)
assert(select(3, gridState(faded)))
for _, name in ipairs({"FadeOutBLTiles", "FadeOutUpTiles", "FadeOutDownTiles"}) do
  local a = gx[name]:create(1, size)
  assert(tolua.type(a) == "gx." .. name and tolua.type(gx[name]:new()) == "gx." .. name, name)
  assert(a.testFunc == gx.FadeOutTRTiles.testFunc, name)
  frames(a)
end
assert(gx.FadeOutUpTiles:create(1, size):testFunc({width = 0, height = 2}, 1) == gx.FadeOutTRTiles.testFunc(
  gx.FadeOutUpTiles:create(1, size), {width = 0, height = 2}, 1))
frames(tr)

-- Turning tiles off.
local off = gx.TurnOffTiles:create(2, {width = 8, height = 6})
assert(tolua.type(off) == "gx.TurnOffTiles" and tolua.type(gx.TurnOffTiles:create(1, size, 5)) == "gx.TurnOffTiles")
assert(gx.TurnOffTiles:new():initWithDuration(1, size, 3))
assert(off:turnOffTile({x = 0, y = 0}) == off and off:turnOnTile({x = 0, y = 0}) == off)
local offNode = newGridNode()
off:startWithTarget(offNode)
off:turnOffTile({x = 0, y = 6})
assert(not select(3, gridState(offNode)))
off:turnOffTile({x = 7, y = 5})
assert(select(3, gridState(offNode)))
off:turnOnTile({x = 7, y = 5})
assert(not select(3, gridState(offNode)))
for _ = 1, 4 do off:step(0.5) end

-- Wave and jump tiles.
for _, name in ipairs({"WavesTiles3D", "JumpTiles3D"}) do
  local a = gx[name]:create(1, size, 2, 4)
  assert(tolua.type(a) == "gx." .. name and a:getAmplitude() == 4 and a:getAmplitudeRate() == 1, name)
  assert(a:setAmplitude(3) == a and a:setAmplitudeRate(1) == a, name)
  assert(gx[name]:new():initWithDuration(1, size, 1, 1), name)
  assert(bends(a), name)
end

-- Split rows and columns.
local rows = gx.SplitRows:create(1, 4)
assert(tolua.type(rows) == "gx.SplitRows" and gx.SplitRows:new():initWithDuration(1, 2))
local has, active, bent, width, height = gridState(frames(rows))
assert(has and active and bent and width == 1 and height == 4)
local cols = gx.SplitCols:create(1, 3)
assert(tolua.type(cols) == "gx.SplitCols" and gx.SplitCols:new():initWithDuration(1, 2))
has, active, bent, width, height = gridState(frames(cols))
assert(has and active and bent and width == 3 and height == 1)

-- Tween: the node's own keys.
local tween = gx.ActionTween:create(1, "rotation", 0, 90)
assert(tolua.type(tween) == "gx.ActionTween")
frames(tween, gx.Node:create())
assert(gx.ActionTween.new == nil)
assert(gx.ActionTween.initWithDuration(gx.ActionTween:create(1, "x", 0, 1), 2, "y", 1, 2))
