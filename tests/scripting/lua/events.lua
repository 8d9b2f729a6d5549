-- Calls every function of the acceleration, custom, focus, mouse and controller events.
local c = gx.EventCustom:new("game_over")
assert(tolua.type(c) == "gx.EventCustom" and c:getEventName() == "game_over")
assert(gx.EventCustom:new(42):getEventName() == "42")

assert(tolua.type(gx.EventFocus:new(nil, nil)) == "gx.EventFocus")

local m = gx.EventMouse:new(2)
assert(tolua.type(m) == "gx.EventMouse" and m:getMouseButton() == -1)
assert(m:setMouseButton(1) == m and m:getMouseButton() == 1)
assert(m:setScrollData(1.5, -2) == m and m:getScrollX() == 1.5 and m:getScrollY() == -2)
assert(m:setCursorPosition(10, 20) == m)
local start = m:getStartLocationInView()
assert(start.x == 10 and start.y == 20 and m:getCursorX() == 10 and m:getCursorY() == 20)
m:setCursorPosition(13, 24)
local now, before = m:getLocationInView(), m:getPreviousLocationInView()
assert(now.x == 13 and now.y == 24 and before.x == 10 and before.y == 20)
assert(m:getStartLocationInView().x == 10)
-- The GL forms flip y; the delta is taken between them.
local gl, glBefore, glStart = m:getLocation(), m:getPreviousLocation(), m:getStartLocation()
assert(gl.x == 13 and glBefore.x == 10 and glStart.x == 10)
local d = m:getDelta()
assert(d.x == 3 and d.y == gl.y - glBefore.y)

local connected = gx.EventController:new(1, nil, true)
assert(connected:isConnected() and connected:getKeyCode() == 0 and connected:getControllerEventType() == 1)
local key = gx.EventController:new(2, nil, 7)
assert(key:getKeyCode() == 7 and key:isConnected())
assert(key:setKeyCode(9) == key and key:getKeyCode() == 9)
assert(key:setConnectStatus(false) == key and not key:isConnected())
assert(key:getController() == nil)

-- No functions of its own: only those of gx.Event and gx.Ref through its base.
local own = 0
for k, v in pairs(gx.EventAcceleration) do if type(v) == "function" and k:sub(1, 2) ~= "__" then own = own + 1 end end
assert(own == 0 and gx.EventAcceleration.isStopped == gx.Event.isStopped)
