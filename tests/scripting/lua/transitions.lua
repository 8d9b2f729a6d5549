-- Calls every generated function of the scene transitions and runs each of them for a
-- few frames between two scenes. Globals from the test: step (seconds per frame).
local d = gx.Director:getInstance()
local function frames(n) for _ = 1, n do d:mainLoop(step) end end
d:runWithScene(gx.Scene:create())
frames(2)

local names = {"TransitionScene", "TransitionSceneOriented", "TransitionRotoZoom", "TransitionJumpZoom",
  "TransitionMoveInL", "TransitionMoveInR", "TransitionMoveInT", "TransitionMoveInB",
  "TransitionSlideInL", "TransitionSlideInR", "TransitionSlideInB", "TransitionSlideInT",
  "TransitionShrinkGrow", "TransitionFlipX", "TransitionFlipY", "TransitionFlipAngular",
  "TransitionZoomFlipX", "TransitionZoomFlipY", "TransitionZoomFlipAngular", "TransitionFade",
  "TransitionCrossFade", "TransitionTurnOffTiles", "TransitionSplitCols", "TransitionSplitRows",
  "TransitionFadeTR", "TransitionFadeBL", "TransitionFadeUp", "TransitionFadeDown", "TransitionPageTurn",
  "TransitionProgress", "TransitionProgressRadialCCW", "TransitionProgressRadialCW",
  "TransitionProgressHorizontal", "TransitionProgressVertical", "TransitionProgressInOut",
  "TransitionProgressOutIn"}
assert(#names == 36)

local function make(name, incoming)
  if name == "TransitionSceneOriented" then return gx[name]:create(0.3, incoming, 1) end
  if name == "TransitionPageTurn" then return gx[name]:create(0.3, incoming, false) end
  return gx[name]:create(0.3, incoming)
end

for _, name in ipairs(names) do
  local fresh = gx[name]:new()
  assert(tolua.type(fresh) == "gx." .. name, name)
  assert(fresh:getInScene() == nil and fresh:getDuration() == 0, name)
  local incoming = gx.Scene:create()
  local t = make(name, incoming)
  assert(tolua.type(t) == "gx." .. name, name)
  assert(t:getInScene() == incoming and math.abs(t:getDuration() - 0.3) < 1e-6, name)
  d:replaceScene(t)
  frames(3)
  -- The progress base has no progress node of its own and hands over at once.
  assert(d:getRunningScene() == t or name == "TransitionProgress", name)
  -- The bases run no action of their own: the script ends them.
  if name == "TransitionScene" or name == "TransitionSceneOriented" then assert(t:finish() == t) end
  frames(8)
  assert(d:getRunningScene() == incoming, name .. " did not hand the scene over")
end

-- Overload sets chosen by count.
local s = gx.Scene:create()
assert(tolua.type(gx.TransitionFlipX:create(0.3, s, 1)) == "gx.TransitionFlipX")
assert(tolua.type(gx.TransitionZoomFlipAngular:create(0.3, s, 0)) == "gx.TransitionZoomFlipAngular")
assert(tolua.type(gx.TransitionFade:create(0.3, s, {r = 255, g = 0, b = 0})) == "gx.TransitionFade")

-- Initialisers: once only, with the incoming scene kept.
local plain = gx.TransitionScene:new()
assert(plain:initWithDuration(0.5, s) == true and plain:getInScene() == s and plain:getDuration() == 0.5)
assert(plain:initWithDuration(0.5, gx.Scene:create()) == false and plain:getInScene() == s)
assert(gx.TransitionSceneOriented:new():initWithDuration(0.3, s, 1) == true)
assert(gx.TransitionFlipY:new():initWithDuration(0.3, s, 0) == true)
assert(gx.TransitionFade:new():initWithDuration(0.3, s, {r = 0, g = 0, b = 255}) == true)
assert(gx.TransitionFade:new():initWithDuration(0.3, s) == true)
assert(gx.TransitionPageTurn:new():initWithDuration(0.3, s, true) == true)
-- A transition that never got its scenes finishes without handing anything over.
assert(gx.TransitionScene:new():finish() ~= nil)

-- The actions the transitions make.
local move = function() return gx.MoveBy:create(1, {x = 1, y = 1}) end
local function isAction(a, what) assert(a ~= nil and a.getDuration ~= nil, what) end
isAction(gx.TransitionMoveInR:create(1, s):action(), "move in")
isAction(gx.TransitionMoveInL:create(1, s):easeActionWithAction(move()), "move in ease")
isAction(gx.TransitionSlideInT:create(1, s):action(), "slide in")
isAction(gx.TransitionSlideInL:create(1, s):easeActionWithAction(move()), "slide in ease")
isAction(gx.TransitionShrinkGrow:create(1, s):easeActionWithAction(move()), "shrink grow ease")
isAction(gx.TransitionTurnOffTiles:create(1, s):easeActionWithAction(move()), "turn off tiles ease")
isAction(gx.TransitionSplitRows:create(1, s):action(), "split")
isAction(gx.TransitionSplitCols:create(1, s):easeActionWithAction(move()), "split ease")
isAction(gx.TransitionFadeUp:create(1, s):actionWithSize({width = 4, height = 4}), "tiled fade")
isAction(gx.TransitionFadeTR:create(1, s):easeActionWithAction(move()), "tiled fade ease")
isAction(gx.TransitionPageTurn:create(1, s, true):actionWithSize({width = 4, height = 4}), "page turn")
-- The interface entry refuses every object: a transition's value is its scene part.
local ok, err = pcall(gx.TransitionEaseScene.easeActionWithAction, gx.TransitionMoveInL:create(1, s), move())
assert(not ok and err:find("invalid 'cobj' in function 'lua_gx_TransitionEaseScene_easeActionWithAction'", 1, true), err)

-- Showing the incoming scene of a transition not run yet leaves the running scene hidden
-- only until the transition is done with it.
local shown = gx.TransitionCrossFade:create(0.3, s)
assert(shown:hideOutShowIn() == shown and s:isVisible() == true)
d:replaceScene(shown)
frames(10)
assert(d:getRunningScene() == s and s:isVisible() == true)
