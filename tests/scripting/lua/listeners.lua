-- Calls every generated function of the listeners and the dispatcher. `node` is a
-- node with a child `child`, both running.
local dispatcher = gx.EventDispatcher:new()
assert(tolua.type(dispatcher) == "gx.EventDispatcher")
dispatcher:retain()
assert(dispatcher:setEnabled(false) == dispatcher and not dispatcher:isEnabled())
dispatcher:setEnabled(true)

local k = gx.EventListenerKeyboard:new()
assert(tolua.type(k) == "gx.EventListenerKeyboard" and k:init() == true)
-- No key callbacks: the dispatcher refuses it.
assert(not k:checkAvailable())
assert(dispatcher:addEventListenerWithFixedPriority(k, 1) == dispatcher)
assert(not dispatcher:hasEventListener("__gx_keyboard"))
assert(k:setEnabled(false) == k and not k:isEnabled() and k:getCameraMask() == 0)

assert(gx.EventListenerMouse:new():init() and gx.EventListenerFocus:new():init())
assert(gx.EventListenerTouchAllAtOnce:new():init())
local t = gx.EventListenerTouchOneByOne:new()
assert(t:init() and not t:isSwallowTouches())
assert(t:setSwallowTouches(true) == t and t:isSwallowTouches())
assert(tolua.type(gx.EventListenerCustom:new()) == "gx.EventListenerCustom")

-- Acceleration listeners are always available: registered without a callback, its
-- events are dropped.
local a = gx.EventListenerAcceleration:new()
assert(a:init(function() end) and a:checkAvailable())
assert(dispatcher:addEventListenerWithSceneGraphPriority(a, node) == dispatcher)
assert(dispatcher:hasEventListener("__gx_acceleration"))
local copy = a:clone()
assert(tolua.type(copy) == "gx.EventListenerAcceleration" and copy ~= a)
assert(dispatcher:pauseEventListenersForTarget(node) == dispatcher)
assert(dispatcher:resumeEventListenersForTarget(node, true) == dispatcher)
assert(dispatcher:setPriority(a, 3) == dispatcher)
assert(dispatcher:dispatchEvent(gx.EventCustom:new("nobody")) == dispatcher)
assert(dispatcher:removeEventListenersForTarget(node, true) == dispatcher)
assert(not dispatcher:hasEventListener("__gx_acceleration"))

-- A custom listener made for an empty callback is returned but never registered.
local custom = dispatcher:addCustomEventListener("ping", function() end)
assert(tolua.type(custom) == "gx.EventListenerCustom" and not dispatcher:hasEventListener("ping"))

dispatcher:addEventListenerWithSceneGraphPriority(copy, child)
assert(dispatcher:removeEventListener(copy) == dispatcher and not dispatcher:hasEventListener("__gx_acceleration"))
dispatcher:addEventListenerWithFixedPriority(a, 2)
assert(dispatcher:removeEventListenersForType(0) == dispatcher and dispatcher:removeEventListenersForType(6) == dispatcher)
assert(dispatcher:hasEventListener("__gx_acceleration"))
dispatcher:removeEventListenersForType(5)
assert(not dispatcher:hasEventListener("__gx_acceleration"))
assert(dispatcher:removeCustomEventListeners("ping") == dispatcher)
assert(dispatcher:removeAllEventListeners() == dispatcher)
dispatcher:release()
