-- Calls every generated function of "gxui.Widget" on live widgets. Globals from the
-- test: scene (running, 16 x 16), camera (its default camera), touch(code, x, y) (one
-- finger at a world point through the director's dispatcher: 0 began, 1 moved, 2 ended),
-- frame() (one main-loop step).
local function near(a, b) return math.abs(a - b) < 0.01 end

assert(gxui.Widget:getCurrentFocusedWidget() == nil)
local w = gxui.Widget:create()
assert(tolua.type(w) == "gxui.Widget" and tolua.type(gxui.Widget:new()) == "gxui.Widget")
assert(w:ignoreContentAdaptWithSize(false) == w and w:isIgnoreContentAdaptWithSize() == false)
w:setContentSize({width = 8, height = 8})
w:setPosition(8, 8)
scene:addChild(w)
frame()

-- Touches through the dispatcher.
assert(w:setTouchEnabled(true) == w and w:isTouchEnabled() == true)
local seen = {}
w:addTouchEventListener(function(sender, kind) seen[#seen + 1] = {sender, kind} end)
w:addClickEventListener(function(sender) seen[#seen + 1] = {sender, "click"} end)
touch(0, 8, 8)
assert(w:isHighlighted() == true and near(w:getTouchBeganPosition().x, 8))
touch(1, 9, 10)
assert(near(w:getTouchMovePosition().y, 10))
touch(2, 9, 10)
assert(near(w:getTouchEndPosition().x, 9) and w:isHighlighted() == false)
-- The Lua listeners saw began, moved, ended and the click, each with the widget.
assert(#seen == 4 and seen[1][2] == 0 and seen[2][2] == 1 and seen[3][2] == 2 and seen[4][2] == "click")
for _, s in ipairs(seen) do assert(s[1] == w) end
assert(w:setSwallowTouches(false) == w and w:isSwallowTouches() == false)
assert(w:setPropagateTouchEvents(false) == w and w:isPropagateTouchEvents() == false)
w:setPropagateTouchEvents(true)
local t = gx.Touch:new()
t:setTouchInfo(1, 8, 8)
assert(w:propagateTouchEvent(0, w, t) == w and w:interceptTouchEvent(3, w, t) == w)

-- Hit tests: against the camera given; the one-point form uses the visiting camera,
-- and none visits outside a frame.
assert(w:hitTest({x = 8, y = 8}, camera, nil) == true and w:hitTest({x = 14, y = 14}, camera, nil) == false)
assert(w:hitTest({x = 8, y = 8}) == false)
assert(w:setHitFactor({x = 1.5, y = 1.5}) == w)
local factor = w:getHitFactor()
assert(factor.x == 1.5 and factor.y == 1.5 and w:hitTest({x = 13, y = 8}, camera, nil) == true)
w:setHitFactor({x = 1, y = 1})
assert(w:isClippingParentContainsPoint({x = 8, y = 8}) == true)

-- States.
assert(w:setEnabled(false) == w and w:isEnabled() == false and w:setEnabled(true) == w)
assert(w:setBright(false) == w and w:isBright() == false and w:setBright(true) == w and w:isBright())
assert(w:setBrightStyle(1) == w and w:setBrightStyle(0) == w)
assert(w:setHighlighted(true) == w and w:isHighlighted() == true and w:setHighlighted(false) == w)
assert(w:setFlippedX(true) == w and w:isFlippedX() == true and w:setFlippedX(false) == w)
assert(w:setFlippedY(true) == w and w:isFlippedY() == true and w:setFlippedY(false) == w)

-- Size and position types.
assert(w:getCustomSize().width == 8 and w:getLayoutSize().height == 8)
assert(w:getVirtualRenderer() == w and w:getVirtualRendererSize().width == 8)
assert(w:setSizeType(1) == w and w:getSizeType() == 1)
assert(w:setSizePercent({x = 0.5, y = 0.25}) == w)
local percent = w:getSizePercent()
assert(percent.x == 0.5 and percent.y == 0.25)
assert(w:updateSizeAndPosition() == w and near(w:getContentSize().width, 8) and near(w:getContentSize().height, 4))
assert(w:updateSizeAndPosition({width = 32, height = 32}) == w and near(w:getContentSize().width, 16))
assert(w:setSizeType(0) == w)
assert(w:setPositionType(1) == w and w:getPositionType() == 1)
assert(w:setPositionPercent({x = 0.25, y = 0.75}) == w and w:getPositionPercent().y == 0.75)
w:updateSizeAndPosition({width = 16, height = 16})
assert(near(w:getPositionX(), 4) and near(w:getPositionY(), 12))
assert(w:setPositionType(0) == w)
w:setContentSize({width = 8, height = 8})
w:setPosition(8, 8)
local world = w:getWorldPosition()
assert(near(world.x, 8) and near(world.y, 8))

-- Boundaries: the bounding box, or position, anchor and content size while the
-- process-wide switch is on.
w:setScale(2)
assert(near(w:getLeftBoundary(), 0) and near(w:getBottomBoundary(), 0))
assert(near(w:getRightBoundary(), 16) and near(w:getTopBoundary(), 16))
assert(gxui.Widget:setContentSizeInsteadBoundingBox(true) == gxui.Widget)
assert(gxui.Widget:isContentSizeInsteadBoundingBox() == true and near(w:getLeftBoundary(), 4))
gxui.Widget:setContentSizeInsteadBoundingBox(false)
w:setScale(1)

-- Layout parameters, flags and names.
assert(w:getLayoutParameter() == nil)
local linear = gxui.LinearLayoutParameter:create()
assert(w:setLayoutParameter(linear) == w and w:getLayoutParameter() == linear)
assert(tolua.type(w:getLayoutParameter()) == "gxui.LinearLayoutParameter")
assert(w:setLayoutParameter(nil) == w and w:getLayoutParameter() == linear)
assert(w:setLayoutComponentEnabled(true) == w and w:isLayoutComponentEnabled() == true)
w:setLayoutComponentEnabled(false)
assert(w:setUnifySizeEnabled(true) == w and w:isUnifySizeEnabled() == true)
assert(w:setCallbackName("onOk") == w and w:getCallbackName() == "onOk")
assert(w:setCallbackType("Click") == w and w:getCallbackType() == "Click")
assert(w:setActionTag(7) == w and w:getActionTag() == 7)
local copy = w:clone()
assert(tolua.type(copy) == "gxui.Widget" and copy ~= w and copy:getActionTag() == 7)

-- Focus.
local other = gxui.Widget:create()
scene:addChild(other)
assert(w:setFocusEnabled(true) == w and w:isFocusEnabled() == true)
assert(w:requestFocus() == w)
assert(w:setFocused(true) == w and w:isFocused() == true and gxui.Widget:getCurrentFocusedWidget() == w)
assert(w:onFocusChange(w, other) == w and w:isFocused() == false and other:isFocused() == true)
assert(w:dispatchFocusEvent(other, w) == w)
local next = w:findNextFocusedWidget(0, w)
assert(next == nil or tolua.type(next) == "gxui.Widget")
assert(gxui.Widget:enableDpadNavigation(true) == gxui.Widget)
gxui.Widget:enableDpadNavigation(false)
other:setFocused(false)
w:setFocused(false)
