-- Calls every function of the grid actions on live objects. `newGridNode()` gives a
-- node grid over the 16 x 16 view, `drawFrame(node)` draws it, and `gridState(node)`
-- tells whether it has a grid, whether that is active and whether the action bent it.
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

assert(gx.GridAction.new == nil and gx.Grid3DAction.create == nil and gx.TiledGrid3DAction.new == nil)

-- Before a run there is no grid to read.
local waves3D = gx.Waves3D:create(1, size, 2, 5)
assert(tolua.type(waves3D) == "gx.Waves3D" and waves3D:getGrid() == nil)
local rect = waves3D:getGridRect()
assert(rect.x == 0 and rect.y == 0 and rect.width == 0 and rect.height == 0)
assert(waves3D:getAmplitude() == 5 and waves3D:getAmplitudeRate() == 1)
assert(waves3D:setAmplitude(2.5) == waves3D and waves3D:setAmplitudeRate(0.5) == waves3D and waves3D:getAmplitudeRate() == 0.5)
assert(tolua.type(waves3D:reverse()) == "gx.GridAction")
local node = gx.Node:create()
assert(frames(gx.Waves3D:create(1, size, 2, 5), node) == node)
local node = frames(waves3D)
local has, active, bent = gridState(node)
assert(has and active and bent)
assert(waves3D:getGridRect().width == 16)
-- A new grid for the running action (nil while gx.GridBase has no class table).
waves3D:getGrid()
local w = gx.Waves3D:new()
assert(tolua.type(w) == "gx.Waves3D" and w:initWithDuration(1, size, 1, 1))

-- Base init on a concrete object.
assert(gx.Shaky3D:new():initWithDuration(1, size, 1, false))
assert(gx.GridAction.initWithDuration(gx.Liquid:new(), 1, size))

-- Flips: a 1 x 1 grid only.
local flip = gx.FlipX3D:create(1)
assert(tolua.type(flip) == "gx.FlipX3D" and flip:getAmplitudeRate() == 0)
assert(flip:initWithSize({width = 2, height = 1}, 1) == false and flip:initWithSize({width = 1, height = 1}, 2))
frames(flip)
local fx = gx.FlipX3D:new()
assert(tolua.type(fx) == "gx.FlipX3D" and fx:initWithDuration(1))
local flipY = gx.FlipY3D:create(1)
assert(tolua.type(flipY) == "gx.FlipY3D" and flipY.initWithSize == gx.FlipX3D.initWithSize)
assert(tolua.type(gx.FlipY3D:new()) == "gx.FlipY3D")
frames(flipY)

-- Lens.
local lens = gx.Lens3D:create(1, size, {x = 8, y = 8}, 5)
assert(lens:getLensEffect() == 0.699999988079071 and lens:getAmplitudeRate() == 0)
assert(lens:setLensEffect(0.5) == lens and lens:getLensEffect() == 0.5 and lens:setConcave(true) == lens)
assert(lens:setPosition({x = 4, y = 4}) == lens and lens:getPosition().x == 4)
frames(lens)
local ln = gx.Lens3D:new()
assert(ln:getPosition() ~= nil and ln:initWithDuration(1, size, {x = 1, y = 1}, 2) and ln:getPosition().x == 1)

-- Ripple and twirl.
local ripple = gx.Ripple3D:create(1, size, {x = 8, y = 8}, 5, 2, 3)
assert(ripple:getAmplitude() == 3 and ripple:getAmplitudeRate() == 1)
assert(ripple:setAmplitude(4) == ripple and ripple:setAmplitudeRate(2) == ripple and ripple:getAmplitudeRate() == 2)
assert(ripple:setPosition({x = 1, y = 2}) == ripple and ripple:getPosition().y == 2)
frames(ripple)
assert(gx.Ripple3D:new():initWithDuration(1, size, {x = 0, y = 0}, 1, 1, 1))
local twirl = gx.Twirl:create(1, size, {x = 8, y = 8}, 2, 1)
assert(twirl:getAmplitude() == 1 and twirl:getAmplitudeRate() == 1)
assert(twirl:setAmplitude(0.25) == twirl and twirl:setAmplitudeRate(0.5) == twirl)
assert(twirl:setPosition({x = 3, y = 3}) == twirl and twirl:getPosition().x == 3)
frames(twirl)
local tw = gx.Twirl:new()
assert(tw:getPosition().x == 0 and tw:getPosition().y == 0 and tw:initWithDuration(1, size, {x = 0, y = 0}, 1, 1))

-- Shaky, liquid, waves.
local shaky = gx.Shaky3D:create(1, size, 2, true)
assert(tolua.type(shaky) == "gx.Shaky3D")
frames(shaky)
local liquid = gx.Liquid:create(1, size, 2, 3)
assert(liquid:setAmplitude(0.1) == liquid and liquid:getAmplitude() == 0.10000000149011612)
assert(liquid:getAmplitudeRate() == 1 and liquid:setAmplitudeRate(0.5) == liquid)
frames(liquid)
assert(gx.Liquid:new():initWithDuration(1, size, 1, 1))
local waves = gx.Waves:create(1, size, 2, 3, true, false)
assert(waves:getAmplitude() == 3 and waves:getAmplitudeRate() == 1)
assert(waves:setAmplitude(1) == waves and waves:setAmplitudeRate(1) == waves)
frames(waves)
assert(gx.Waves:new():initWithDuration(1, size, 1, 1, false, true))

-- Grid switches.
local stop = gx.StopGrid:create()
assert(tolua.type(stop) == "gx.StopGrid" and tolua.type(gx.StopGrid:new()) == "gx.StopGrid")
local reuse = gx.ReuseGrid:create(2)
assert(tolua.type(reuse) == "gx.ReuseGrid" and gx.ReuseGrid:new():initWithTimes(3) == true)
reuse:startWithTarget(node)
stop:startWithTarget(node)
has, active = gridState(node)
assert(has and not active)
