-- Calls every generated function of "gxui.ScrollView" on a live view over a 40 x 40
-- inner container. Globals from the test: scene (running, 16 x 16), frame() (one
-- main-loop step of a fixed 1/60 s).
local function near(a, b) return math.abs(a - b) < 0.01 end
local function frames(n) for _ = 1, n do frame() end end

local view = gxui.ScrollView:create()
assert(tolua.type(view) == "gxui.ScrollView" and tolua.type(gxui.ScrollView:new()) == "gxui.ScrollView")
assert(tolua.type(gxui.ScrollView:createInstance()) == "gxui.ScrollView")
view:setContentSize({width = 16, height = 16})
assert(view:setDirection(3) == view and view:getDirection() == 3)
assert(view:setInnerContainerSize({width = 40, height = 40}) == view)
assert(view:getInnerContainerSize().width == 40)
assert(tolua.type(view:getInnerContainer()) == "gxui.Layout")
scene:addChild(view)
frame()

-- Jumps: the container's corner against the view's.
assert(view:jumpToTop() == view and near(view:getScrolledPercentVertical(), 0))
assert(view:jumpToBottom() == view and near(view:getScrolledPercentVertical(), 100))
assert(view:jumpToLeft() == view and near(view:getScrolledPercentHorizontal(), 0))
assert(view:jumpToRight() == view and near(view:getScrolledPercentHorizontal(), 100))
assert(view:jumpToTopLeft() == view and near(view:getInnerContainerPosition().x, 0))
assert(view:jumpToTopRight() == view and near(view:getInnerContainerPosition().x, -24))
assert(view:jumpToBottomLeft() == view and near(view:getInnerContainerPosition().y, 0))
assert(view:jumpToBottomRight() == view and near(view:getInnerContainerPosition().x, -24))
assert(view:jumpToPercentVertical(50) == view and near(view:getScrolledPercentVertical(), 50))
assert(view:jumpToPercentHorizontal(25) == view and near(view:getScrolledPercentHorizontal(), 25))
assert(view:jumpToPercentBothDirection({x = 100, y = 0}) == view)
local both = view:getScrolledPercentBothDirection()
assert(near(both.x, 100) and near(both.y, 0))
assert(view:setInnerContainerPosition({x = -4, y = -8}) == view)
assert(near(view:getInnerContainerPosition().x, -4) and near(view:getInnerContainerPosition().y, -8))

-- Timed scrolls run under the main loop and end where a jump would.
local timed = {
  {"scrollToTop", "jumpToTop"}, {"scrollToBottom", "jumpToBottom"}, {"scrollToLeft", "jumpToLeft"},
  {"scrollToRight", "jumpToRight"}, {"scrollToTopLeft", "jumpToTopLeft"}, {"scrollToTopRight", "jumpToTopRight"},
  {"scrollToBottomLeft", "jumpToBottomLeft"}, {"scrollToBottomRight", "jumpToBottomRight"},
}
for _, pair in ipairs(timed) do
  view:jumpToPercentBothDirection({x = 50, y = 50})
  assert(view[pair[1]](view, 0.1, false) == view, pair[1])
  assert(view:isAutoScrolling() == true, pair[1])
  frames(12)
  assert(view:isAutoScrolling() == false, pair[1])
  local reached = view:getInnerContainerPosition()
  view[pair[2]](view)
  local jumped = view:getInnerContainerPosition()
  assert(near(reached.x, jumped.x) and near(reached.y, jumped.y), pair[1])
end
assert(view:scrollToPercentVertical(50, 0.1, true) == view)
frames(12)
assert(near(view:getScrolledPercentVertical(), 50))
assert(view:scrollToPercentHorizontal(75, 0.1, false) == view)
frames(12)
assert(near(view:getScrolledPercentHorizontal(), 75))
assert(view:scrollToPercentBothDirection({x = 0, y = 100}, 0.1, false) == view)
frames(12)
both = view:getScrolledPercentBothDirection()
assert(near(both.x, 0) and near(both.y, 100))
assert(view:scrollToTop(1, false) == view and view:isAutoScrolling() == true)
frame()
assert(view:stopAutoScroll() == view and view:isAutoScrolling() == false and view:isScrolling() == false)

-- Switches.
assert(view:setBounceEnabled(true) == view and view:isBounceEnabled() == true)
assert(view:setInertiaScrollEnabled(false) == view and view:isInertiaScrollEnabled() == false)
assert(view:setTouchTotalTimeThreshold(0.5) == view and view:getTouchTotalTimeThreshold() == 0.5)
view:addEventListener(function() end)

-- Scroll bars.
assert(view:setScrollBarEnabled(true) == view and view:isScrollBarEnabled() == true)
assert(view:setScrollBarPositionFromCorner({x = 3, y = 4}) == view)
assert(view:getScrollBarPositionFromCornerForVertical().x == 3)
assert(view:setScrollBarPositionFromCornerForVertical({x = 5, y = 6}) == view)
assert(view:getScrollBarPositionFromCornerForVertical().y == 6)
assert(view:setScrollBarPositionFromCornerForHorizontal({x = 7, y = 8}) == view)
assert(view:getScrollBarPositionFromCornerForHorizontal().x == 7)
assert(view:setScrollBarWidth(3) == view and view:getScrollBarWidth() == 3)
assert(view:setScrollBarColor({r = 1, g = 2, b = 3}) == view and view:getScrollBarColor().g == 2)
assert(view:setScrollBarOpacity(300) == view and view:getScrollBarOpacity() == 44)
assert(view:setScrollBarAutoHideEnabled(false) == view and view:isScrollBarAutoHideEnabled() == false)
assert(view:setScrollBarAutoHideTime(0.5) == view and view:getScrollBarAutoHideTime() == 0.5)
frame()
assert(view:setScrollBarEnabled(false) == view and view:getScrollBarOpacity() == 255)
