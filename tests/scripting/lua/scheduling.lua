-- Calls every function of the timer, the scheduler and the task pool. `handedTimer`
-- is a callback timer the test made; `fired` counts its firings.
local t = handedTimer
assert(tolua.type(t) == "gx.Timer")
assert(gx.Timer.new == nil, "timers are made by the engine")

-- Forever: never exhausted however often it fires.
assert(t:setupTimerWithInterval(0.5, 4294967294, 0) == t)
fired = 0
t:update(0)
for _ = 1, 8 do t:update(1) end
assert(fired == 16 and not t:isExhausted())

-- No repeat: one firing uses it up.
t:setupTimerWithInterval(1, 0, 0)
t:update(0)
assert(not t:isExhausted())
assert(t:update(1) == t)
assert(fired == 17 and t:isExhausted())

assert(t:trigger(0.25) == t and fired == 18)
assert(t:cancel() == t)
assert(not t:isAborted())
-- Aborted stops the firing for good: a new set-up does not clear it.
assert(t:setAborted() == t and t:isAborted())
t:setupTimerWithInterval(1, 4294967294, 0)
t:update(0)
t:update(5)
assert(fired == 18 and t:isAborted())

local s = gx.Scheduler:new()
local running = gx.Director:getInstance():getScheduler()
assert(tolua.type(s) == "gx.Scheduler" and s ~= running)
assert(s:getTimeScale() == 1 and running:getTimeScale() == 1)
assert(s:setTimeScale(0.5) == s and s:getTimeScale() == 0.5 and running:getTimeScale() == 1)
assert(running:removeAllFunctionsToBePerformedInEngineThread() == running)

local p = gx.AsyncTaskPool:getInstance()
assert(tolua.type(p) == "gx.AsyncTaskPool" and gx.AsyncTaskPool:getInstance() == p)
assert(p:stopTasks(0) == p)
local own = gx.AsyncTaskPool:new()
assert(own ~= p and own:stopTasks(2) == own)
assert(gx.AsyncTaskPool:destroyInstance() == gx.AsyncTaskPool)
assert(not pcall(p.stopTasks, p, 0), "the destroyed pool is refused")
assert(own:stopTasks(1) == own, "a pool of its own outlives the shared one")
local q = gx.AsyncTaskPool:getInstance()
assert(q:stopTasks(0) == q)
own = nil
collectgarbage()
