-- A thousand calls of each kind whose function can never run, or has run: the
-- table of stored functions ends as it began. `node` is a node, `wav` a sound file,
-- drawFrame() ends a drawn frame.
local function stored()
  local n = 0
  for _ in pairs(debug.getregistry().toluafix_refid_function_mapping or {}) do n = n + 1 end
  return n
end

local function flat(name, call)
  local before = stored()
  for i = 1, 1000 do call(i) end
  local grown = stored() - before
  assert(grown == 0, name .. ": " .. grown .. " functions more")
end

local mgr = ScriptHandlerMgr:getInstance()
flat("a handler for no object", function()
  mgr:registerScriptHandler(nil, function() end, 7)
end)

flat("an update without a priority", function()
  node:scheduleUpdateWithPriorityLua(function() end, "soon")
end)

local A = gxexp.AudioEngine
flat("the finish of no sound", function(i)
  A:setFinishCallback(100000 + i, function() end)
end)
flat("the finish of a sound replaced, then stopped", function()
  local id = A:play2d(wav)
  assert(id >= 0)
  A:setFinishCallback(id, function() error("never finished") end)
  A:setFinishCallback(id, function() error("never finished") end)
  A:stop(id)
end)

local refused = 0
local before = stored()
gx.utils:captureScreen(function() end, "first.png")
flat("a capture while one is pending", function()
  gx.utils:captureScreen(function(ok, file)
    assert(ok == false and file == "again.png")
    refused = refused + 1
  end, "again.png")
end)
assert(refused == 1000, refused)
drawFrame()
assert(stored() == before, "the pending capture's function is let go after its call")
