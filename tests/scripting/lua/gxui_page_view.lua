-- Calls every generated function of "gxui.PageView" and "gxui.Helper" on a live page
-- view of 16 x 16 pages. Globals from the test: scene (running, 16 x 16), frame() (one
-- main-loop step of a fixed 1/60 s).
local function near(a, b) return math.abs(a - b) < 0.01 end
local function frames(n) for _ = 1, n do frame() end end
local function page(tag)
  local p = gxui.Layout:create()
  p:setContentSize({width = 16, height = 16})
  p:setTag(tag)
  return p
end

local view = gxui.PageView:create()
assert(tolua.type(view) == "gxui.PageView" and tolua.type(gxui.PageView:new()) == "gxui.PageView")
assert(tolua.type(gxui.PageView:createInstance()) == "gxui.PageView")
view:setContentSize({width = 16, height = 16})
scene:addChild(view)
assert(view:getPage(-1) == nil and #view:getPages() == 0)

local first, second, third = page(1), page(2), page(3)
assert(view:addPage(first) == view and view:addPage(nil) == view)
assert(view:insertPage(third, 1) == view and view:insertPage(second, 1) == view)
assert(view:insertPage(nil, 0) == view and #view:getPages() == 3)
assert(view:getPage(1) == second and view:getPages()[3] == third and view:getPage(3) == nil)
local child = gxui.Widget:create()
assert(view:addWidgetToPage(child, 0, false) == view and child:getParent() == first)
assert(view:addWidgetToPage(gxui.Widget:create(), 3, true) == view and #view:getPages() == 4)
assert(view:removePageAtIndex(3) == view and #view:getPages() == 3)
frame()

assert(view:getDirection() == 0 and view:setDirection(1) == view and view:getDirection() == 1)
view:setDirection(0)
assert(view:setCurPageIndex(1) == view and view:getCurPageIndex() == 1)
assert(view:scrollToPage(2) == view)
frames(60)
assert(view:getCurPageIndex() == 2)
assert(view:setUsingCustomScrollThreshold(true) == view and view:isUsingCustomScrollThreshold() == true)
assert(view:setCustomScrollThreshold(5) == view and view:getCustomScrollThreshold() == 5)
view:addEventListener(function() end)
assert(view:removePage(second) == view and view:removePage(nil) == view and #view:getPages() == 2)
assert(view:removeAllPages() == view and #view:getPages() == 0)
frame()

-- Helper.
local H = gxui.Helper
assert(H.new == nil)
local root = gxui.Widget:create()
local leaf = gxui.Widget:create()
leaf:setTag(7) leaf:setName("leaf") leaf:setActionTag(9)
root:addChild(leaf)
assert(H:seekWidgetByTag(root, 7) == leaf and H:seekWidgetByTag(root, 8) == nil and H:seekWidgetByTag(nil, 7) == nil)
assert(H:seekWidgetByName(root, "leaf") == leaf and H:seekWidgetByName(nil, "leaf") == nil)
assert(H:seekActionWidgetByActionTag(root, 9) == leaf and H:seekActionWidgetByActionTag(nil, 9) == nil)
assert(H:getSubStringOfUTF8String("h\195\169llo", 1, 2) == "\195\169l")
assert(H:getSubStringOfUTF8String("\255", 0, 1) == "" and H:getSubStringOfUTF8String("ab", 5, 1) == "")
local r = H:restrictCapInsetRect({x = 1, y = 2, width = 100, height = 50}, {width = 40, height = 0})
assert(r.x == 20 and r.y == 0 and r.width == 1 and r.height == 0)
r = H:restrictCapInsetRect({x = 1, y = 2, width = 3, height = 4}, {width = 40, height = 40})
assert(r.x == 1 and r.y == 2 and r.width == 3 and r.height == 4)
leaf:setContentSize({width = 4, height = 2})
scene:addChild(root)
local box = H:convertBoundingBoxToScreen(leaf)
assert(box.width > 0 and box.height > 0)

-- The layout refresh follows the system switch.
local holder = gx.Node:create()
local sized = gxui.Widget:create()
sized:ignoreContentAdaptWithSize(false)
sized:setLayoutComponentEnabled(true)
sized:setSizeType(1)
sized:setSizePercent({x = 0.5, y = 0.5})
holder:setContentSize({width = 40, height = 40})
holder:addChild(sized)
assert(H:changeLayoutSystemActiveState(false) == H)
local before = sized:getContentSize().width
assert(H:doLayout(holder) == H and H:doLayout(nil) == H and sized:getContentSize().width == before)
H:changeLayoutSystemActiveState(true)
H:doLayout(holder)
assert(near(sized:getContentSize().width, 20), sized:getContentSize().width)
frame()
