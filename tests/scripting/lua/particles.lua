-- Calls every generated function of the particle record and the emitters (headless
-- GL). Globals from the test: pngPath (a 4 x 4 opaque picture), plistPath (a gravity
-- description beside its texture).
local d = gx.Director:getInstance()
local tex = d:getTextureCache():addImage(pngPath)

local data = gx.ParticleData:new()
assert(tolua.type(data) == "gx.ParticleData" and data:getMaxCount() == 0)
assert(data:init(100) == true and data:getMaxCount() == 100)
assert(data:copyParticle(1, 0) == data and data:copyParticle(100, 0) == data)
assert(data:release() == data and data:getMaxCount() == 100)
assert(data:copyParticle(1, 0) == data)
assert(data:init(0) == false and data:init(-3) == false)

local ps = gx.ParticleSystem:createWithTotalParticles(50)
assert(tolua.type(ps) == "gx.ParticleSystem" and ps:getTotalParticles() == 50)
local numbers = {"Duration", "Life", "LifeVar", "Angle", "AngleVar", "StartSize", "StartSizeVar", "EndSize",
  "EndSizeVar", "StartSpin", "StartSpinVar", "EndSpin", "EndSpinVar", "EmissionRate", "Speed", "SpeedVar",
  "TangentialAccel", "TangentialAccelVar", "RadialAccel", "RadialAccelVar", "StartRadius", "StartRadiusVar",
  "EndRadius", "EndRadiusVar", "RotatePerSecond", "RotatePerSecondVar"}
for i, name in ipairs(numbers) do
  assert(ps["set" .. name](ps, i + 0.5) == ps, name)
  assert(ps["get" .. name](ps) == i + 0.5, name)
end
for i, name in ipairs({"Gravity", "PosVar", "SourcePosition"}) do
  assert(ps["set" .. name](ps, {x = i, y = -i}) == ps)
  local v = ps["get" .. name](ps)
  assert(v.x == i and v.y == -i, name)
end
for _, name in ipairs({"StartColor", "StartColorVar", "EndColor", "EndColorVar"}) do
  assert(ps["set" .. name](ps, {r = 1, g = 0.5, b = 0.25, a = 1}) == ps)
  local c = ps["get" .. name](ps)
  assert(c.r == 1 and c.g == 0.5 and c.b == 0.25 and c.a == 1, name)
end
assert(ps:setPositionType(2):getPositionType() == 2 and ps:setPositionType(0) == ps)
assert(ps:setEmitterMode(1):getEmitterMode() == 1 and ps:setEmitterMode(0) == ps)
assert(ps:setAtlasIndex(3):getAtlasIndex() == 3 and ps:setAtlasIndex(0) == ps)
assert(ps:setTotalParticles(40):getTotalParticles() == 40)
assert(ps:setBlendAdditive(true):isBlendAdditive() == true and ps:setBlendAdditive(false) == ps)
assert(ps:setAutoRemoveOnFinish(false):isAutoRemoveOnFinish() == false)
assert(ps:setSourcePositionCompatible(false):isSourcePositionCompatible() == false)
assert(ps:setRotationIsDir(true):getRotationIsDir() == true)
assert(ps:isFull() == false and ps:isActive() == true and ps:isPaused() == false)
assert(ps:pauseEmissions():isPaused() == true and ps:resumeEmissions():isPaused() == false)
local bf = ps:setBlendFunc({src = 1, dst = 771}):getBlendFunc()
assert(bf.src == 1 and bf.dst == 771)
assert(ps:setTexture(tex):getTexture() == tex)
assert(ps:getBatchNode() == nil and ps:setBatchNode(nil) == ps)
assert(ps:addParticles(5) == ps and ps:getParticleCount() == 5)
assert(ps:updateParticleQuads() == ps and ps:postStep() == ps and ps:updateWithNoTime() == ps)
assert(ps:stop() == ps and ps:isActive() == false and ps:start() == ps and ps:isActive() == true)
assert(ps:stopSystem() == ps and ps:resetSystem() == ps)
assert(ps:initWithTotalParticles(20) == true and ps:getTotalParticles() == 20)
assert(ps:initWithFile(plistPath) == true and ps:getResourceFile() == plistPath)
local desc = gx.FileUtils:getInstance():getValueMapFromFile(plistPath)
local dir = plistPath:match("^(.*/)")
assert(ps:initWithDictionary(desc) == true and ps:initWithDictionary(desc, dir) == true)
assert(tolua.type(gx.ParticleSystem:create(plistPath)) == "gx.ParticleSystem")
assert(tolua.type(gx.ParticleSystem:new()) == "gx.ParticleSystem")

local quad = gx.ParticleSystemQuad:create()
assert(tolua.type(quad) == "gx.ParticleSystemQuad" and quad:getTotalParticles() == 150)
assert(gx.ParticleSystemQuad:create(plistPath):getResourceFile() == plistPath)
assert(gx.ParticleSystemQuad:create(desc):getTotalParticles() > 0)
assert(gx.ParticleSystemQuad:createWithTotalParticles(30):getTotalParticles() == 30)
local fresh = gx.ParticleSystemQuad:new()
assert(tolua.type(fresh) == "gx.ParticleSystemQuad" and fresh:initWithTotalParticles(10) == true)
local frame = gx.SpriteFrame:createWithTexture(tex, {x = 0, y = 0, width = 2, height = 2})
assert(quad:setDisplayFrame(frame) == quad and quad:getTexture() == tex)
assert(quad:setTextureWithRect(tex, {x = 0, y = 0, width = 4, height = 4}) == quad)
assert(quad:listenRendererRecreated(nil) == quad)

-- On stage: they enter the list, run a few frames and draw.
local scene = gx.Scene:create()
d:runWithScene(scene)
scene:addChild(ps)
scene:addChild(quad)
for _ = 1, 4 do d:mainLoop(1 / 60) end
local all = gx.ParticleSystem:getAllParticleSystems()
assert(#all == 2 and all[1] == ps and all[2] == quad, #all .. ' ' .. tostring(all[1]) .. tostring(all[2]))
assert(ps:getParticleCount() > 0, ps:getParticleCount())
