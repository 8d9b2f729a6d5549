-- The last entry module: says where its modules came from, round-trips a table
-- through cjson and, when the scene graph is reachable from scripts, shows a scene
-- whose clear colour steps every half second.
local greeting = require "modules.greeting"
local note = require "modules.note"
release_print(greeting.text)
release_print(note.text)

local encoded = cjson.encode({ title = DEMO.title, frames = 3 })
local decoded = cjson.decode(encoded)
release_print("cjson round trip: " .. decoded.title .. " / " .. tostring(decoded.frames))

if gx and gx.Scene and gx.Director then
  local director = gx.Director:getInstance()
  local scene = gx.Scene:create()
  local step = 0
  director:setClearColor({ r = DEMO.clear[1], g = DEMO.clear[2], b = DEMO.clear[3], a = 1 })
  -- Script functions on the scheduler come with the hand-written scheduler bindings.
  local scheduler = director:getScheduler()
  if scheduler and scheduler.scheduleScriptFunc then
    scheduler:scheduleScriptFunc(function()
      step = (step + 1) % 4
      local c = DEMO.clear
      director:setClearColor({ r = c[1], g = c[2] + step * 0.1, b = c[3], a = 1 })
    end, 0.5, false)
  end
  director:runWithScene(scene)
  release_print("Main runs its scene")
end
