-- Calls every function of the interval actions on live objects, on headless nodes.
local function ran(action, t)
  local n = gx.Node:create()
  action:startWithTarget(n)
  action:update(t or 1)
  return n
end
local function near(a, b) return math.abs(a - b) < 1e-4 end

-- The interval base, through a move.
local move = gx.MoveBy:create(1, {x = 10, y = 20})
local p = ran(move):getPosition3D()
assert(p.x == 10 and p.y == 20 and p.z == 0)
assert(move:getAmplitudeRate() == 0 and move:setAmplitudeRate(2) == move and move:getAmplitudeRate() == 0)
assert(move:initWithDuration(0, {x = 10, y = 20}) and move:getDuration() == 0)
assert(move:initWithDuration(2, {x = 10, y = 20}) and move:getElapsed() == 0)
-- The interval initialiser, through a class without its own.
local delay = gx.DelayTime:new()
assert(delay.initWithDuration == gx.ActionInterval.initWithDuration)
assert(delay:initWithDuration(0) and delay:getDuration() == 0 and delay:initWithDuration(1.5) and delay:getDuration() == 1.5)
move:startWithTarget(gx.Node:create())
move:step(0)
move:step(0.5)
assert(move:getElapsed() == 0.5)

-- Composites.
local a, b = gx.MoveBy:create(1, {x = 1, y = 0}), gx.MoveBy:create(1, {x = 0, y = 1})
local seq = gx.Sequence:new()
assert(tolua.type(seq) == "gx.Sequence" and seq:getDuration() == 0)
assert(seq:init({}) == false and seq:init({1, "x"}) == false)
assert(seq:init({a}) == true)
assert(seq:init({a, gx.Node:create(), b}) == true and seq:getDuration() == 2)
assert(gx.Sequence:new():initWithTwoActions(a, b) == true)
assert(gx.Sequence:new():initWithTwoActions(a, nil) == false)
local sp = gx.Spawn:new()
assert(tolua.type(sp) == "gx.Spawn" and sp:init({}) == false)
assert(sp:init({a, b}) and sp:getDuration() == 1)
assert(gx.Spawn:new():initWithTwoActions(a, b) and not gx.Spawn:new():initWithTwoActions(nil, b))
p = ran(sp):getPosition3D()
assert(p.x == 1 and p.y == 1)

local r = gx.Repeat:create(move, 3)
assert(tolua.type(r) == "gx.Repeat" and r:getDuration() == 6)
assert(tolua.type(r:getInnerAction()) == "gx.MoveBy" and r:getInnerAction() == move)
assert(r:setInnerAction(move) == r and r:setInnerAction(b) == r and r:getInnerAction() == b and r:getDuration() == 6)
local r2 = gx.Repeat:new()
assert(tolua.type(r2) == "gx.Repeat" and r2:getInnerAction() == nil)
assert(r2:initWithAction(a, 2) and r2:getDuration() == 2 and r2:getInnerAction() == a)
assert(r2:setInnerAction(nil) == r2 and r2:getInnerAction() == nil)

local rf = gx.RepeatForever:create(move)
assert(tolua.type(rf) == "gx.RepeatForever" and rf:getInnerAction() == move and not rf:isDone())
assert(gx.RepeatForever:create(nil) == nil)
local rf2 = gx.RepeatForever:new()
assert(rf2:getInnerAction() == nil and rf2:isDone())
assert(rf2:initWithAction(a) and rf2:getInnerAction() == a)
assert(rf2:initWithAction(nil) == false)
assert(rf2:setInnerAction(b) == rf2 and rf2:getInnerAction() == b)
-- An instant action is no interval action.
assert(not pcall(rf2.setInnerAction, rf2, gx.Show:create()))

-- Rotations: one angle for both axes, three numbers, or a Vec3 (3D).
local n = ran(gx.RotateTo:create(0.5, 90))
assert(n:getRotationSkewX() == 90 and n:getRotationSkewY() == 90)
n = ran(gx.RotateTo:create(0.5, 30, 60))
assert(n:getRotationSkewX() == 30 and n:getRotationSkewY() == 60)
local v = ran(gx.RotateTo:create(0.5, {y = 90})):getRotation3D()
assert(v.x == 0 and v.y == 90 and v.z == 0)
local rt = gx.RotateTo:new()
assert(rt:initWithDuration(1, 10, 20) and rt:initWithDuration(1, {x = 1, y = 2, z = 3}))
n = ran(gx.RotateBy:create(1, 45))
assert(n:getRotationSkewX() == 45 and n:getRotationSkewY() == 45)
n = ran(gx.RotateBy:create(1, 10, 20))
assert(n:getRotationSkewX() == 10 and n:getRotationSkewY() == 20)
assert(ran(gx.RotateBy:create(1, {z = 30})):getRotation3D().z == 30)
local rb = gx.RotateBy:new()
assert(rb:initWithDuration(1, 5) and rb:initWithDuration(1, {x = 5}) and rb:initWithDuration(1, 5, 6))

-- Moves: the Vec3 form takes any table.
local mt = gx.MoveTo:create(1, {x = 7, y = 8})
assert(tolua.type(mt) == "gx.MoveTo")
p = ran(mt):getPosition3D()
assert(p.x == 7 and p.y == 8 and p.z == 0)
assert(gx.MoveTo:new():initWithDuration(1, {x = 1, y = 2, z = 3}))
local mb = gx.MoveBy:new()
assert(tolua.type(mb) == "gx.MoveBy" and mb:initWithDuration(1, {x = 3, y = 4}))
assert(ran(mb):getPositionX() == 3)

-- Skews.
n = ran(gx.SkewTo:create(1, 10, 20))
assert(n:getSkewX() == 10 and n:getSkewY() == 20)
assert(gx.SkewTo:new():initWithDuration(1, 1, 2))
n = ran(gx.SkewBy:create(1, 5, 6))
assert(n:getSkewX() == 5 and n:getSkewY() == 6)
assert(gx.SkewBy:new():initWithDuration(1, 1, 2))

-- Jumps: a negative count is refused.
assert(ran(gx.JumpBy:create(1, {x = 30, y = 0}, 50, 2)):getPositionX() == 30)
assert(gx.JumpBy:create(1, {x = 0, y = 0}, 50, -1) == nil)
local jb = gx.JumpBy:new()
assert(jb:initWithDuration(1, {x = 1, y = 1}, 5, 1) and not jb:initWithDuration(1, {x = 1, y = 1}, 5, -1))
assert(ran(gx.JumpTo:create(1, {x = 9, y = 9}, 50, 1)):getPositionY() == 9)
assert(gx.JumpTo:create(1, {x = 0, y = 0}, 50, -1) == nil)
assert(gx.JumpTo:new():initWithDuration(1, {x = 1, y = 1}, 5, 1))

-- Curves have only "new" here; their path comes from the hand-written create.
assert(tolua.type(gx.BezierBy:new()) == "gx.BezierBy" and tolua.type(gx.BezierTo:new()) == "gx.BezierTo")

-- Scales: one scale for all axes, two with z 1, three.
n = ran(gx.ScaleTo:create(1, 2, 3))
assert(n:getScaleX() == 2 and n:getScaleY() == 3 and n:getScaleZ() == 1)
n = ran(gx.ScaleTo:create(1, 2))
assert(n:getScaleX() == 2 and n:getScaleY() == 2 and n:getScaleZ() == 2)
n = ran(gx.ScaleTo:create(1, 2, 3, 4))
assert(n:getScaleZ() == 4)
local st = gx.ScaleTo:new()
assert(st:initWithDuration(1, 2) and st:initWithDuration(1, 2, 3) and st:initWithDuration(1, 2, 3, 4))
n = ran(gx.ScaleBy:create(1, 3))
assert(n:getScaleX() == 3 and n:getScaleZ() == 3)
assert(ran(gx.ScaleBy:create(1, 2, 4)):getScaleY() == 4 and ran(gx.ScaleBy:create(1, 2, 4, 5)):getScaleZ() == 5)
-- ScaleBy answers initWithDuration through ScaleTo: the end scales are its factors.
local sb = gx.ScaleBy:new()
assert(sb.initWithDuration == gx.ScaleTo.initWithDuration and sb:initWithDuration(1, 5))
assert(ran(sb):getScaleX() == 5)

-- Blinks: zero is allowed, a negative count refused.
assert(tolua.type(gx.Blink:create(2, 0)) == "gx.Blink" and gx.Blink:create(2, -3) == nil)
local bl = gx.Blink:new()
assert(bl:initWithDuration(2, 4) and not bl:initWithDuration(2, -1))

-- Fades: opacity bytes keep their low 8 bits.
assert(ran(gx.FadeTo:create(0.5, 300)):getOpacity() == 44)
assert(ran(gx.FadeTo:create(0.5, -1)):getOpacity() == 255)
local ft = gx.FadeTo:new()
assert(ft:initWithDuration(1, 556) and ran(ft):getOpacity() == 44)
local dim = gx.Node:create()
dim:setOpacity(0)
local fin = gx.FadeIn:create(0.2)
fin:startWithTarget(dim)
fin:update(1)
assert(dim:getOpacity() == 255 and ran(gx.FadeOut:create(0.2)):getOpacity() == 0)
-- A linked fade-out makes the fade-in return to where the fade-out started.
local half = gx.Node:create()
half:setOpacity(100)
local fout = gx.FadeOut:new()
assert(fout:initWithDuration(1, 0))
fout:startWithTarget(half)
local back = gx.FadeIn:new()
assert(back:initWithDuration(1, 255) and back:setReverseAction(fout) == back)
assert(ran(back):getOpacity() == 100)
assert(back:setReverseAction(nil) == back and ran(back):getOpacity() == 255)
assert(gx.FadeOut:new():setReverseAction(back))

-- Tints: bytes keep 8 bits, the signed deltas 16 (40000 is -25536).
local c = ran(gx.TintTo:create(1, 300, 2, 3)):getColor()
assert(c.r == 44 and c.g == 2 and c.b == 3)
c = ran(gx.TintTo:create(1, {r = 4, g = 5, b = 6})):getColor()
assert(c.r == 4 and c.g == 5 and c.b == 6)
assert(gx.TintTo:new():initWithDuration(1, 1, 2, 3))
local black = gx.Node:create()
black:setColor({r = 0, g = 0, b = 0})
local tint = gx.TintBy:create(1, 40000, 0, 0)
tint:startWithTarget(black)
tint:update(1 / 512)
-- -25536 / 512 is -49.875: the red byte is the low byte of -49.
assert(black:getColor().r == 207, black:getColor().r)
assert(gx.TintBy:new():initWithDuration(1, -10, 10, 0))

-- Delay, frame animation (no Lua animation yet: nil is refused by the engine).
local d = gx.DelayTime:create(3)
assert(tolua.type(d) == "gx.DelayTime" and d:getDuration() == 3 and tolua.type(gx.DelayTime:new()) == "gx.DelayTime")
assert(gx.Animate:create(nil) == nil)
local an = gx.Animate:new()
assert(an:getAnimation() == nil and an:getCurrentFrameIndex() == 0 and an:initWithAnimation(nil) == false)
assert(an:setAnimation(nil) == an)

-- Targeted: runs its action on the forced target.
local forced = gx.Node:create()
local ta = gx.TargetedAction:create(forced, gx.MoveBy:create(1, {x = 6, y = 0}))
assert(tolua.type(ta) == "gx.TargetedAction" and ta:getForcedTarget() == forced)
ran(ta)
assert(forced:getPositionX() == 6)
local ta2 = gx.TargetedAction:new()
assert(ta2:getForcedTarget() == nil and ta2:initWithTarget(nil, a) and ta2:getDuration() == 1)
assert(ta2:setForcedTarget(forced) == ta2 and ta2:getForcedTarget() == forced)
assert(ta2:setForcedTarget(nil) == ta2 and ta2:getForcedTarget() == nil)

-- The float tween's callback is counted, never read.
local calls = 0
local function f() calls = calls + 1 end
local af = gx.ActionFloat:new()
assert(tolua.type(af) == "gx.ActionFloat" and af:initWithDuration(1, 0, 100, f) == true)
ran(af, 0.5)
assert(calls == 0)
