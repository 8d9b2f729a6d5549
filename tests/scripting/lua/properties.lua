-- Calls every generated function of the property trees. `file` holds
--   scene top { ${v} = 5  ref = ${v}  n = -3.5  odd = 3.5.1  pair = 1,2  v3 = 1,2,3
--               q = 0,0,1,90  c = #FF0000FF  flag = true  m = 1,0,0,0,...  child leaf { x = 1 } }
local tree = gx.Properties:createNonRefCounted(file)
local p = tree:getNamespace("top")
assert(p:getNamespace() == "scene" and p:getId() == "top")
assert(p:getVariable("v", "none") == "5" and p:getVariable("w", "none") == "none")
assert(p:getString("ref", "d") == "5" and p:getInt("ref") == 5 and p:getString("missing", "d") == "d")
assert(p:getLong("ref") == 5 and p:getFloat("n") == -3.5)
assert(p:getType("n") == 2 and p:getType("odd") == 1 and p:getType("pair") == 3 and p:getType("missing") == 0)
assert(p:getType("v3") == 4 and p:getType("q") == 5 and p:getType("m") == 6)
assert(p:exists("n") and not p:exists("missing"))
assert(p:getBool("flag") and not p:getBool("n") and p:getBool("missing", true))
assert(p:setString("n", "7") and p:getInt("n") == 7)
assert(p:setVariable("v", "6") == p and p:getString("ref", "d") == "6")

-- Output objects read only as nil: the answer says whether the text has the form.
assert(p:getVec2("pair", nil) and not p:getVec2("odd", nil))
assert(p:getVec3("v3", nil) and not p:getVec3("pair", nil))
assert(p:getVec4("q", nil) and p:getQuaternionFromAxisAngle("q", nil))
assert(p:getColor("c", nil) and not p:getColor("v3", nil))
assert(p:getMat4("m", nil) and not p:getMat4("v3", nil))
assert(gx.Properties:parseVec2("1,2", nil) and gx.Properties:parseVec3("1,2,3", nil))
assert(gx.Properties:parseVec4("1,2,3,4", nil) and gx.Properties:parseAxisAngle("0,0,1,90", nil))
assert(gx.Properties:parseColor("#FF0000FF", nil) and not gx.Properties:parseColor("#FF0000", nil))

-- Children and iteration.
local leaf = p:getNamespace("leaf")
assert(tolua.type(leaf) == "gx.Properties" and leaf:getInt("x") == 1)
assert(p:getNamespace("child", true, false) == leaf and p:getNamespace("child", false, true) == nil)
assert(p:rewind() == p and p:getNextNamespace() == leaf and p:getNextNamespace() == nil)
local first = p:getNextProperty()
while p:getNextProperty() do end
assert(p:getNextProperty() == first)
tree = nil
collectgarbage()
