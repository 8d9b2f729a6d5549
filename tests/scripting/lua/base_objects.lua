-- Calls every function of the root, console, touch, event and component classes on live objects.
local touch = gx.Touch:new()
assert(touch:getReferenceCount() == 1)
touch:retain()
assert(touch:getReferenceCount() == 2)
touch:release()
assert(touch:getReferenceCount() == 1)

touch:setTouchInfo(1, 10, 20)
for _, p in ipairs({touch:getLocationInView(), touch:getPreviousLocationInView(), touch:getStartLocationInView()}) do
  assert(p.x == 10 and p.y == 20)
end
touch:setTouchInfo(1, 15, 25)
assert(touch:getLocationInView().x == 15 and touch:getPreviousLocationInView().x == 10)
assert(touch:getStartLocationInView().y == 20)
touch:setTouchInfo(4, 10, 20, 0.5, 1)
assert(touch:getCurrentForce() == 0.5 and touch:getMaxForce() == 1 and touch:getId() == 4)
assert(type(touch:getLocation().x) == "number" and type(touch:getPreviousLocation().y) == "number")
assert(type(touch:getStartLocation().x) == "number" and type(touch:getDelta().x) == "number")
assert(touch.getID == nil)

local event = gx.Event:new(6)
assert(event:getType() == 6 and not event:isStopped() and event:getCurrentTarget() == nil)
event:stopPropagation()
assert(event:isStopped())

local keyboard = gx.EventKeyboard:new(10, true)
assert(keyboard:getType() == 1)

local touches = gx.EventTouch:new()
assert(touches:getType() == 0 and touches:getEventCode() == 0)
touches:setEventCode(2)
assert(touches:getEventCode() == 2)

local component = gx.Component:create()
assert(component:isEnabled() and component:getName() == "" and component:getOwner() == nil)
assert(component:init())
component:setEnabled(false)
assert(not component:isEnabled())
component:setName("c")
assert(component:getName() == "c")
component:setOwner(nil)
component:update(0.5)
component:onAdd()
component:onRemove()

-- The console comes from the director in the engine; here only its guard runs.
for _, name in ipairs({"listenOnTCP", "log", "setBindAddress", "stop", "listenOnFileDescriptor"}) do
  assert(not pcall(gx.Console[name], gx.Console))
end
