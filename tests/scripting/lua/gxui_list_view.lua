-- Calls every generated function of "gxui.ListView" on a live vertical list of 4 x 4
-- items in a 16 x 16 view. Globals from the test: scene (running, 16 x 16), frame()
-- (one main-loop step of a fixed 1/60 s).
local function near(a, b) return math.abs(a - b) < 0.01 end
local function frames(n) for _ = 1, n do frame() end end
local function item(tag)
  local w = gxui.Widget:create()
  w:ignoreContentAdaptWithSize(false)
  w:setContentSize({width = 4, height = 4})
  w:setTag(tag)
  return w
end

local list = gxui.ListView:create()
assert(tolua.type(list) == "gxui.ListView" and tolua.type(gxui.ListView:new()) == "gxui.ListView")
assert(tolua.type(gxui.ListView:createInstance()) == "gxui.ListView")
list:setDirection(1)
list:setContentSize({width = 16, height = 16})
scene:addChild(list)

-- Items.
assert(list:setItemModel(item(0)) == list)
assert(list:pushBackDefaultItem() == list and #list:getItems() == 1)
for tag = 1, 5 do assert(list:pushBackCustomItem(item(tag)) == list) end
assert(list:insertCustomItem(item(9), 1) == list and list:getItem(1):getTag() == 9)
assert(list:insertDefaultItem(0) == list and list:getItem(0):getTag() == 0)
assert(#list:getItems() == 8 and list:getItems()[3]:getTag() == 9)
assert(list:getIndex(list:getItem(2)) == 2 and list:getIndex(gxui.Widget:create()) == -1)
assert(list:removeItem(2) == list and #list:getItems() == 7 and list:getItem(2):getTag() == 1)
assert(list:removeLastItem() == list and #list:getItems() == 6 and list:getItem(5):getTag() == 4)
assert(list:getItem(6) == nil and list:getItem(-1) == nil)
-- Indexes outside the items change nothing.
local spare = item(8)
assert(list:removeItem(99) == list and list:removeItem(-1) == list and list:insertDefaultItem(99) == list)
assert(list:insertCustomItem(spare, 7) == list and list:insertCustomItem(spare, -1) == list)
assert(list:jumpToItem(99, {x = 0, y = 0}, {x = 0, y = 0}) == list)
assert(list:scrollToItem(-1, {x = 0, y = 0}, {x = 0, y = 0}) == list and list:isAutoScrolling() == false)
assert(#list:getItems() == 6 and spare:getParent() == nil)

-- Layout parameters of the list.
assert(list:setGravity(2) == list and list:setItemsMargin(2) == list and list:getItemsMargin() == 2)
assert(list:setPadding(1, 2, 3, 4) == list)
assert(list:getLeftPadding() == 1 and list:getTopPadding() == 2 and list:getRightPadding() == 3)
assert(list:getBottomPadding() == 4)
assert(list:setLeftPadding(0) == list and list:setTopPadding(0) == list and list:setRightPadding(0) == list)
assert(list:setBottomPadding(0) == list and list:getLeftPadding() == 0 and list:getBottomPadding() == 0)
assert(list:doLayout() == list)
assert(list:getItem(0):getPositionY() > list:getItem(1):getPositionY())
frame()

-- Items in the view: six items of 4 with margins of 2 make 34, the view shows 16.
assert(list:jumpToItem(0, {x = 0, y = 1}, {x = 0, y = 1}) == list)
assert(list:getTopmostItemInCurrentView() == list:getItem(0))
assert(list:getBottommostItemInCurrentView() ~= list:getItem(0))
assert(list:getLeftmostItemInCurrentView() == nil and list:getRightmostItemInCurrentView() == nil)
assert(list:getCenterItemInCurrentView() ~= nil)
assert(list:getClosestItemToPositionInCurrentView({x = 0.5, y = 1}, {x = 0.5, y = 1}) == list:getItem(0))
assert(list:getClosestItemToPosition({x = 0, y = -1000}, {x = 0.5, y = 0.5}) == list:getItem(5))
assert(list:setScrollDuration(0.1) == list and near(list:getScrollDuration(), 0.1))
assert(list:scrollToItem(5, {x = 0, y = 0}, {x = 0, y = 0}) == list)
frames(12)
assert(list:getBottommostItemInCurrentView() == list:getItem(5))
assert(list:scrollToItem(0, {x = 0, y = 1}, {x = 0, y = 1}, 0.1) == list)
frames(12)
assert(list:getTopmostItemInCurrentView() == list:getItem(0))

-- Selection and magnets.
assert(list:getCurSelectedIndex() == -1 and list:setCurSelectedIndex(3) == list and list:getCurSelectedIndex() == 3)
assert(list:setMagneticType(1) == list and list:getMagneticType() == 1)
assert(list:getMagneticAllowedOutOfBoundary() == true)
assert(list:setMagneticAllowedOutOfBoundary(false) == list and list:getMagneticAllowedOutOfBoundary() == false)
list:addEventListener(function() end) list:addScrollViewEventListener(function() end)

assert(list:removeAllItems() == list and #list:getItems() == 0)
frame()
