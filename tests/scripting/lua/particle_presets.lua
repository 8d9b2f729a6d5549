-- Makes, runs and draws every preset emitter (headless GL).
local d = gx.Director:getInstance()
local scene = gx.Scene:create()
d:runWithScene(scene)
local names = {"Fire", "Fireworks", "Sun", "Galaxy", "Flower", "Meteor", "Spiral", "Explosion", "Smoke", "Snow",
  "Rain"}
for _, name in ipairs(names) do
  local cls, typeName = gx["Particle" .. name], "gx.Particle" .. name
  local made = cls:create()
  assert(tolua.type(made) == typeName and made:getTotalParticles() > 0, name)
  local sized = cls:createWithTotalParticles(12)
  assert(tolua.type(sized) == typeName and sized:getTotalParticles() == 12, name)
  local fresh = cls:new()
  assert(tolua.type(fresh) == typeName and fresh:getTotalParticles() == 0, name)
  assert(fresh:init() == true and fresh:getTotalParticles() == made:getTotalParticles(), name)
  assert(fresh:initWithTotalParticles(7) == true and fresh:getTotalParticles() == 7, name)
  scene:addChild(made)
  scene:addChild(sized)
end
for _ = 1, 4 do d:mainLoop(1 / 60) end
local all = gx.ParticleSystem:getAllParticleSystems()
assert(#all == 2 * #names, #all)
for i, name in ipairs(names) do assert(tolua.type(all[2 * i]) == "gx.Particle" .. name) end
