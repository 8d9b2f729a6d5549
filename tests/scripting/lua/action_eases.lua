-- Calls every function of the ease actions on live objects.
local function stepped(action, node)
  node = node or gx.Node:create()
  action:startWithTarget(node)
  action:update(0.5)
  action:update(1)
  return node
end
local function at100(node) return math.abs(node:getPositionX() - 100) < 0.2 end
local function move() return gx.MoveBy:create(1, {x = 100, y = 0}) end

assert(gx.ActionEase.new == nil and gx.ActionEase.create == nil and gx.EaseElastic.create == nil)
assert(gx.EaseRateAction.new == nil and gx.EaseBounce.create == nil)

-- The one-parameter eases: create moves the node to the end; new is empty until initialised.
local plain = {
  "EaseExponentialIn", "EaseExponentialOut", "EaseExponentialInOut", "EaseSineIn", "EaseSineOut", "EaseSineInOut",
  "EaseBounceIn", "EaseBounceOut", "EaseBounceInOut", "EaseBackIn", "EaseBackOut", "EaseBackInOut",
  "EaseQuadraticActionIn", "EaseQuadraticActionOut", "EaseQuadraticActionInOut", "EaseQuarticActionIn",
  "EaseQuarticActionOut", "EaseQuarticActionInOut", "EaseQuinticActionIn", "EaseQuinticActionOut",
  "EaseQuinticActionInOut", "EaseCircleActionIn", "EaseCircleActionOut", "EaseCircleActionInOut",
  "EaseCubicActionIn", "EaseCubicActionOut", "EaseCubicActionInOut",
}
for _, name in ipairs(plain) do
  local e = gx[name]:create(move())
  assert(tolua.type(e) == "gx." .. name and e:getDuration() == 1, name)
  assert(at100(stepped(e)), name)
  assert(gx[name]:create(nil) == nil, name)
  local fresh = gx[name]:new()
  assert(tolua.type(fresh) == "gx." .. name and fresh:getInnerAction() == nil, name)
  -- Without an inner action it runs as nothing and copies to nil.
  assert(stepped(fresh):getPositionX() == 0 and fresh:clone() == nil and fresh:reverse() == nil, name)
  assert(fresh:initWithAction(nil) == false and fresh:initWithAction(move()) == true, name)
  assert(tolua.type(fresh:getInnerAction()) == "gx.MoveBy" and at100(stepped(fresh)), name)
end
assert(gx.EaseBounceIn.initWithAction == gx.ActionEase.initWithAction)

-- Rate eases: two-argument init from gx.EaseRateAction.
local rate = gx.EaseRateAction:create(move(), 2)
assert(tolua.type(rate) == "gx.EaseRateAction" and rate:getRate() == 2)
for _, name in ipairs({"EaseIn", "EaseOut", "EaseInOut"}) do
  local e = gx[name]:create(move(), 3)
  assert(tolua.type(e) == "gx." .. name and e:getRate() == 3, name)
  assert(e:setRate(0.1) == e and math.abs(e:getRate() - 0.1) < 1e-7 and e:getRate() ~= 0.1, name)
  assert(at100(stepped(e)), name)
  assert(gx[name]:create(nil, 2) == nil, name)
  local fresh = gx[name]:new()
  assert(fresh:initWithAction(nil, 5) == false and fresh:initWithAction(move(), 4) and fresh:getRate() == 4, name)
end

-- Elastic eases: the period is optional.
for _, name in ipairs({"EaseElasticIn", "EaseElasticOut", "EaseElasticInOut"}) do
  local e = gx[name]:create(move())
  assert(tolua.type(e) == "gx." .. name and e:getPeriod() == 0.30000001192092896, name)
  assert(gx[name]:create(move(), 0.45):getPeriod() == 0.44999998807907104, name)
  assert(e:setPeriod(0.5) == e and e:getPeriod() == 0.5, name)
  assert(at100(stepped(e)), name)
  local fresh = gx[name]:new()
  assert(fresh:initWithAction(move()) and fresh:getPeriod() == 0.30000001192092896, name)
  assert(fresh:initWithAction(move(), 2) and fresh:getPeriod() == 2, name)
  assert(fresh:initWithAction(nil, 7) == false and fresh:getPeriod() == 2, name)
end

-- Bezier ease.
local bezier = gx.EaseBezierAction:create(move())
assert(tolua.type(bezier) == "gx.EaseBezierAction" and bezier:setBezierParamer(0, 0.5, 0.5, 1) == bezier)
assert(at100(stepped(bezier)))
local freshBezier = gx.EaseBezierAction:new()
assert(freshBezier:initWithAction(move()) and freshBezier:setBezierParamer(0, 1, 0, 1) == freshBezier)
assert(gx.EaseBezierAction:create(nil) == nil)
