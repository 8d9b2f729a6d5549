-- The path search of a written map.
local maps = GXUMapAStarDDA:getInstance()
assert(tolua.type(maps) == 'GXUMapAStarDDA' and maps.retain == nil)
assert(GXUMapAStarDDA:setMaxGateAdultCVMANu(4) == GXUMapAStarDDA)
local astar = maps:gLookupAFloderChildren(MAP_ID, MAP_FILE)
assert(tolua.type(astar) == 'RemoveAStarVM' and astar:getMapId() == MAP_ID)
local got
maps:geVMAltATargetA(MAP_ID, MAP_FILE, function(s) got = s end)
assert(got == astar)  -- cached: called before the call returned

local path = astar:findPath(0, 0, 5, 3)
assert(#path >= 1)
for _, node in ipairs(path) do assert(tolua.type(node) == 'ChildrenPathNodeHis') end
assert(path[#path]:gChenCloseAltX() == 5 and path[#path]:getYCongGateDNA() == 3)
local pixels = astar:findPathPixel(5, 5, 55, 35, 1)
assert(#pixels >= 1 and tolua.type(pixels[1]) == 'ChildrenPathNodeHis')
assert(type(astar:haBKOKOHerPi(5, 5, 55, 35)) == 'boolean')
assert(type(astar:hFlagMarkGateB(0, 0, 5, 3)) == 'boolean')
assert(astar:rCongBTargetParent(1, 1) == astar)
assert(astar:adHerShiftBloVM(1, 1) == astar)
assert(astar:addPass(0, 0, {x = 5, y = 3}) == astar)
assert(astar:rePasDDAVMWei(0, 0) == astar)
assert(astar:geGrFlagIFlagTarget(100, 100) == nil)
local found
for x = 0, 5 do
  for y = 0, 3 do
    local cell = astar:geGrFlagIFlagTarget(x, y)
    if cell and cell.permit == 2 then found = {x, y, cell} end
  end
end
assert(found and found[3].funcData == 'door' and found[3].cover == 4)
assert(astar:isFlagCroCongGriPosRemove(found[1], found[2], 2) == true)
assert(astar:isFlagCroCongGriPosRemove(found[1], found[2]) == false)
assert(astar:isFlagCroCongGriPosRemove(100, 100, 2) == false)

local node = ChildrenPathNodeHis:get(3, 4)
assert(node:gChenCloseAltX() == 3 and node:getYCongGateDNA() == 4 and node:isIntervalActionPaPMark() == false)
assert(node:reset() == node and node:gChenCloseAltX() == -1)
assert(ChildrenPathNodeHis:revert(node) == ChildrenPathNodeHis)
-- Handed back while it waits for its autorelease: the pool keeps it alive.
local made = ChildrenPathNodeHis:new()
assert(tolua.type(made) == 'ChildrenPathNodeHis' and made:gChenCloseAltX() == -1)
ChildrenPathNodeHis:revert(made)
assert(GXUMapAStarDDA:destroyInstance() == GXUMapAStarDDA)
