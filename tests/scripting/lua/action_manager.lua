-- Calls every function of the action manager on a manager of the script's own.
local m = gx.ActionManager:new()
assert(tolua.type(m) == "gx.ActionManager" and m:getNumberOfRunningActions() == 0)
local n1, n2 = gx.Node:create(), gx.Node:create()
local function move(tag, flags)
  local a = gx.MoveBy:create(1, {x = 10, y = 0})
  a:setTag(tag)
  a:setFlags(flags or 0)
  return a
end

local a1 = move(1, 1)
assert(m:addAction(a1, n1, false) == m)
m:addAction(move(2, 2), n1, false)
m:addAction(move(2, 4), n1, false)
m:addAction(move(1), n2, true)
-- Nothing happens for a missing action or target.
m:addAction(nil, n1, false)
m:addAction(move(9), nil, false)
assert(m:getNumberOfRunningActions() == 4)
assert(m:getNumberOfRunningActionsInTarget(n1) == 3 and m:getNumberOfRunningActionsInTarget(nil) == 0)
assert(m:getNumberOfRunningActionsInTargetByTag(n1, 2) == 2)
assert(m:getActionByTag(1, n1) == a1 and tolua.type(m:getActionByTag(1, n1)) == "gx.MoveBy")
assert(m:getActionByTag(1, nil) == nil and m:getActionByTag(7, n1) == nil)

-- Only the script's update advances them; the paused target stays.
assert(m:update(0) == m and m:update(0.5) == m)
assert(n1:getPositionX() == 15 and n2:getPositionX() == 0)

-- Pausing: the second call finds nothing left running.
local paused = m:pauseAllRunningActions()
assert(#paused == 1 and paused[1] == n1)
assert(#m:pauseAllRunningActions() == 0)
assert(m:resumeTargets({n1, "x", n2}) == m)
m:update(0.25)
assert(n1:getPositionX() == 22.5 and n2:getPositionX() == 0)
assert(m:pauseTarget(n2) == m and m:resumeTarget(n2) == m)
m:pauseTarget(nil)
m:resumeTarget(nil)

-- Removals.
assert(m:removeActionsByFlags(0, n1) == m and m:getNumberOfRunningActionsInTarget(n1) == 3)
assert(m:removeActionsByFlags(6, n1) == m and m:getNumberOfRunningActionsInTarget(n1) == 1)
m:addAction(move(3), n1, false)
m:addAction(move(3), n1, false)
assert(m:removeActionByTag(3, n1) == m and m:getNumberOfRunningActionsInTargetByTag(n1, 3) == 1)
assert(m:removeAllActionsByTag(3, n1) == m and m:getNumberOfRunningActionsInTargetByTag(n1, 3) == 0)
m:removeActionByTag(1, nil)
m:removeAllActionsByTag(1, nil)
m:removeActionsByFlags(1, nil)
assert(m:removeAction(a1) == m and m:getNumberOfRunningActionsInTarget(n1) == 0)
assert(m:removeAction(nil) == m)
assert(m:removeAllActionsFromTarget(n2) == m and m:getNumberOfRunningActions() == 0)
m:removeAllActionsFromTarget(nil)
m:addAction(move(1), n1, false)
m:addAction(move(1), n2, false)
assert(m:removeAllActions() == m and m:getNumberOfRunningActions() == 0)
