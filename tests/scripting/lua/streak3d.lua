-- Calls every generated function of the 3D motion streak (headless GL). Globals from
-- the test: pngPath (a 4 x 4 picture).
local tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)
local c = {r = 10, g = 20, b = 30}

local s = gx.MotionStreak3D:create(0.5, 1, 10, c, tex)
assert(tolua.type(s) == "gx.MotionStreak3D" and s:getTexture() == tex)
assert(gx.MotionStreak3D:create(0.5, 1, 10, c, pngPath):getTexture() ~= nil)
assert(s:setStroke(4) == s and s:getStroke() == 4)
assert(s:setSweepAxis({x = 0, y = 3, z = 4}) == s)
local axis = s:getSweepAxis()
assert(axis.x == 0 and math.abs(axis.y - 0.6) < 1e-6 and math.abs(axis.z - 0.8) < 1e-6)
-- Too short to scale: kept as given.
assert(s:setSweepAxis({x = 0, y = 0, z = 0}) == s and s:getSweepAxis().y == 0)
assert(s:setBlendFunc({src = 1, dst = 771}) == s and s:getBlendFunc().dst == 771)
assert(s:setStartingPositionInitialized(true) == s and s:isStartingPositionInitialized() == true)
assert(s:tintWithColor(c) == s and s:reset() == s)
assert(s:setTexture(tex) == s)
local fresh = gx.MotionStreak3D:new()
assert(tolua.type(fresh) == "gx.MotionStreak3D")
assert(fresh:initWithFade(0.5, 1, 10, c, pngPath) == true and fresh:initWithFade(0.5, 1, 10, c, nil) == true)
