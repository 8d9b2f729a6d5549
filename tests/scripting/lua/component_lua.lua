-- Calls every generated function of the Lua component. Globals from the test:
-- componentPath (a script whose table has the field "tag"; its fields join the
-- component's class, so it defines no "update" that would hide the binding).
local made = gx.ComponentLua:new(componentPath)
assert(tolua.type(made) == "gx.ComponentLua" and made.tag == "counter")
assert(made:update(0.5) == made)
local created = gx.ComponentLua:create(componentPath)
assert(tolua.type(created) == "gx.ComponentLua" and created ~= made)
assert(created:update(0.25) == created)
