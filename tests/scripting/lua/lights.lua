-- Calls every generated function of the lights (headless GL).
local function near(a, b) return math.abs(a - b) < 1e-5 end
local white = {r = 255, g = 255, b = 255}

local d = gx.DirectionLight:create({x = 0, y = 0, z = -1}, white)
assert(tolua.type(d) == "gx.DirectionLight" and d:getLightType() == 0)
assert(d:getIntensity() == 1 and d:getLightFlag() == 1 and d:isEnabled() == true)
assert(d:setEnabled(false) == d and d:isEnabled() == false)
assert(d:setIntensity(0.5) == d and d:getIntensity() == 0.5)
assert(d:setLightFlag(4) == d and d:getLightFlag() == 4)
assert(d:setDirection({x = 1, y = 0, z = 0}) == d)
local dir, world = d:getDirection(), d:getDirectionInWorld()
assert(near(dir.x, 1) and near(dir.y, 0) and near(world.x, 1))
local dn = gx.DirectionLight:new()
assert(tolua.type(dn) == "gx.DirectionLight" and dn:getIntensity() == 1 and dn:isEnabled())

local p = gx.PointLight:create({x = 1, y = 2, z = 3}, white, 50)
assert(tolua.type(p) == "gx.PointLight" and p:getLightType() == 1 and p:getRange() == 50)
assert(p:getPositionX() == 1 and p:setRange(20) == p and p:getRange() == 20)
assert(tolua.type(gx.PointLight:new()) == "gx.PointLight")

local s = gx.SpotLight:create({x = 0, y = 0, z = -1}, {x = 0, y = 0, z = 0}, white, 0.2, 0.5, 30)
assert(tolua.type(s) == "gx.SpotLight" and s:getLightType() == 2 and s:getRange() == 30)
assert(near(s:getInnerAngle(), 0.2) and near(s:getOuterAngle(), 0.5))
assert(s:setInnerAngle(0) == s and s:getCosInnerAngle() == 1)
assert(s:setOuterAngle(math.pi) == s and near(s:getCosOuterAngle(), -1))
assert(s:setRange(7) == s and s:getRange() == 7)
assert(s:setDirection({x = 0, y = 1, z = 0}) == s)
assert(near(s:getDirection().y, 1) and near(s:getDirectionInWorld().y, 1))
local sn = gx.SpotLight:new()
assert(tolua.type(sn) == "gx.SpotLight" and sn:getLightFlag() == 1)

local a = gx.AmbientLight:create({r = 10, g = 20, b = 30})
assert(tolua.type(a) == "gx.AmbientLight" and a:getLightType() == 3 and a:getColor().g == 20)
assert(tolua.type(gx.AmbientLight:new()) == "gx.AmbientLight")
assert(rawget(gx.BaseLight, "new") == nil and rawget(gx.BaseLight, "create") == nil)
