-- The same engine object reaches scripts as one userdata, whatever the call.
local a = pushThing()
local b = pushThing()
assert(rawequal(a, b), "two pushes gave two userdata")
collectgarbage()
collectgarbage()
-- The value root keeps the userdata alive while the object lives.
local c = pushThing()
assert(rawequal(a, c))
a.note = "kept"
assert(pushThing().note == "kept", "fields stored on the object are shared")
kept = a
