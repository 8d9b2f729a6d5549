-- Calls every generated function of the user defaults. The store starts empty, and
-- `legacy` is a legacy file's key ("old") that also sits in the database.
local ud = gx.UserDefault:getInstance()
assert(gx.UserDefault:getXMLFilePath():sub(-16) == "/UserDefault.xml")
assert(gx.UserDefault:isXMLFileExist())

assert(ud:getIntegerForKey("never") == 0 and ud:getIntegerForKey("never", 7) == 7)
assert(ud:getStringForKey("never") == "" and ud:getStringForKey("never", "d") == "d")
assert(ud:getBoolForKey("never") == false and ud:getBoolForKey("never", true) == true)
assert(ud:getFloatForKey("never") == 0 and ud:getFloatForKey("never", 2.5) == 2.5)
assert(ud:getDoubleForKey("never") == 0 and ud:getDoubleForKey("never", 0.1) == 0.1)

assert(ud:setIntegerForKey("i", 3000000000) == ud and ud:getIntegerForKey("i") == 2147483647)
assert(ud:setFloatForKey("f", 0.1) == ud and ud:getFloatForKey("f") ~= 0.1 and math.abs(ud:getFloatForKey("f") - 0.1) < 1e-7)
assert(ud:setDoubleForKey("d", 0.1) == ud and ud:getDoubleForKey("d") == 0.1)
assert(ud:setBoolForKey("b", true) == ud and ud:getBoolForKey("b"))
assert(ud:setStringForKey("s", "a\0b") == ud and ud:getStringForKey("s") == "a\0b")
assert(ud:flush() == ud)
assert(ud:deleteValueForKey("s") == ud and ud:getStringForKey("s", "gone") == "gone")

-- The legacy value wins once, moves into the database and leaves the file.
assert(ud:getStringForKey("old") == "legacy")
assert(ud:getStringForKey("old") == "legacy")

assert(gx.UserDefault:destroyInstance() == gx.UserDefault)
assert(not pcall(ud.flush, ud), "the destroyed store is refused")
local again = gx.UserDefault:getInstance()
assert(again:getIntegerForKey("i") == 2147483647 and again:getBoolForKey("b"))
