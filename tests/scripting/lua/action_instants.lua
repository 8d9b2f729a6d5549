-- Calls every function of the instant actions on live objects.
local function ran(action, n)
  n = n or gx.Node:create()
  action:startWithTarget(n)
  action:update(1)
  return n
end

assert(gx.ActionInstant.new == nil and gx.ActionInstant.create == nil)
assert(gx.Show.getDuration == gx.FiniteTimeAction.getDuration)

local n = gx.Node:create()
n:setVisible(false)
local show = gx.Show:create()
assert(tolua.type(show) == "gx.Show" and show:getDuration() == 0)
assert(ran(show, n):isVisible() and tolua.type(gx.Show:new()) == "gx.Show")
assert(not ran(gx.Hide:create(), n):isVisible() and tolua.type(gx.Hide:new()) == "gx.Hide")
assert(ran(gx.ToggleVisibility:create(), n):isVisible())
assert(tolua.type(gx.ToggleVisibility:new()) == "gx.ToggleVisibility")

-- RemoveSelf: cleanup unless told otherwise.
local parent = gx.Node:create()
local child = gx.Node:create()
parent:addChild(child)
ran(gx.RemoveSelf:create(), child)
assert(parent:getChildrenCount() == 0)
parent:addChild(child)
ran(gx.RemoveSelf:create(false), child)
assert(parent:getChildrenCount() == 0)
local rs = gx.RemoveSelf:new()
assert(tolua.type(rs) == "gx.RemoveSelf" and rs:init(false) == true)

-- Flips (nil reads as false) and place.
assert(tolua.type(gx.FlipX:create(true)) == "gx.FlipX" and tolua.type(gx.FlipX:create(nil)) == "gx.FlipX")
assert(gx.FlipX:new():initWithFlipX(true) and gx.FlipY:new():initWithFlipY(true))
assert(tolua.type(gx.FlipY:create(false)) == "gx.FlipY")
local place = gx.Place:create({x = 12, y = 34})
assert(ran(place):getPositionY() == 34)
local pl = gx.Place:new()
assert(ran(pl):getPositionX() == 0)
assert(pl:initWithPosition({x = 5, y = 6}) and ran(pl):getPositionX() == 5)

-- CallFunc: made by "new" it calls nothing; the selector target is retained.
local cf = gx.CallFunc:new()
assert(tolua.type(cf) == "gx.CallFunc" and cf:execute() == cf)
assert(cf:getTargetCallback() == nil)
local held = gx.Node:create()
assert(cf:setTargetCallback(held) == cf and cf:getTargetCallback() == held)
assert(tolua.type(cf:getTargetCallback()) == "gx.Node")
assert(cf:setTargetCallback(held) == cf and cf:setTargetCallback(nil) == cf and cf:getTargetCallback() == nil)
