-- Calls every generated function of the 3D animation action. Globals from the test:
-- animPath (a model file with the animation "walk").
local anim = gx.Animation3D:create(animPath, "walk")
assert(tolua.type(anim) == "gx.Animation3D" and anim:getDuration() > 0)

local a = gx.Animate3D:create(anim)
assert(tolua.type(a) == "gx.Animate3D")
assert(tolua.type(gx.Animate3D:create(anim, 0, 0.5)) == "gx.Animate3D")
local framed = gx.Animate3D:createWithFrames(anim, 0, 15)
assert(tolua.type(framed) == "gx.Animate3D" and tolua.type(gx.Animate3D:createWithFrames(anim, 0, 15, 60)) == "gx.Animate3D")
assert(a:setSpeed(2) == a and a:getSpeed() == 2)
assert(a:setWeight(0.5) == a and a:getWeight() == 0.5)
assert(a:setOriginInterval(0.25) == a and a:getOriginInterval() == 0.25)
assert(a:setQuality(1) == a and a:getQuality() == 1)
assert(a:setKeyFrameUserInfo(1, {name = "step"}) == a)
assert(a:removeFromMap() == a)

local fresh = gx.Animate3D:new()
assert(tolua.type(fresh) == "gx.Animate3D")
assert(fresh:init(anim) == true and fresh:init(anim, 0, 0.5) == true)
assert(fresh:initWithFrames(anim, 0, 15, 30) == true)

local before = gx.Animate3D:getTransitionTime()
assert(gx.Animate3D:setTransitionTime(-1) == gx.Animate3D and gx.Animate3D:getTransitionTime() == before)
assert(gx.Animate3D:setTransitionTime(0.25) == gx.Animate3D and gx.Animate3D:getTransitionTime() == 0.25)
gx.Animate3D:setTransitionTime(before)
