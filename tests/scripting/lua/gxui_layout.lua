-- Calls every generated function of the layout parameters and "gxui.Layout" on a live
-- layout. Globals from the test: scene (running, 16 x 16), pngPath (a 4 x 4 picture),
-- frame() (one main-loop step).
local function near(a, b) return math.abs(a - b) < 0.01 end

-- Parameters: the kinds, their defaults, copies.
local plain = gxui.LayoutParameter:new()
assert(tolua.type(plain) == "gxui.LayoutParameter" and plain:getLayoutType() == 0)
assert(tolua.type(gxui.LayoutParameter:create()) == "gxui.LayoutParameter")
local linear = gxui.LinearLayoutParameter:new()
assert(tolua.type(linear) == "gxui.LinearLayoutParameter" and linear:getLayoutType() == 1)
assert(linear:getGravity() == 0 and linear:setGravity(6) == linear and linear:getGravity() == 6)
assert(tolua.type(gxui.LinearLayoutParameter:create()) == "gxui.LinearLayoutParameter")
local relative = gxui.RelativeLayoutParameter:new()
assert(tolua.type(relative) == "gxui.RelativeLayoutParameter" and relative:getLayoutType() == 2)
assert(relative:getAlign() == 0 and relative:getRelativeName() == "" and relative:getRelativeToWidgetName() == "")
assert(relative:setAlign(3) == relative and relative:getAlign() == 3)
assert(relative:setRelativeName("me") == relative and relative:getRelativeName() == "me")
assert(relative:setRelativeToWidgetName("you") == relative and relative:getRelativeToWidgetName() == "you")
assert(tolua.type(gxui.RelativeLayoutParameter:create()) == "gxui.RelativeLayoutParameter")
local copy = relative:clone()
assert(tolua.type(copy) == "gxui.RelativeLayoutParameter" and copy ~= relative)
assert(copy:getAlign() == 3 and copy:getRelativeName() == "me" and copy:getRelativeToWidgetName() == "you")
local fresh = relative:createCloneInstance()
assert(tolua.type(fresh) == "gxui.RelativeLayoutParameter" and fresh:getAlign() == 0 and fresh:getRelativeName() == "")
assert(fresh:copyProperties(relative) == fresh and fresh:getRelativeToWidgetName() == "you")
assert(linear:copyProperties(relative) == linear and linear:getGravity() == 6)

-- A vertical layout of two 4 x 4 widgets.
local layout = gxui.Layout:create()
assert(tolua.type(layout) == "gxui.Layout" and tolua.type(gxui.Layout:new()) == "gxui.Layout")
assert(tolua.type(gxui.Layout:createInstance()) == "gxui.Layout")
layout:setContentSize({width = 16, height = 16})
scene:addChild(layout)
local first, second = gxui.Widget:create(), gxui.Widget:create()
for _, child in ipairs({first, second}) do
  child:ignoreContentAdaptWithSize(false)
  child:setContentSize({width = 4, height = 4})
  layout:addChild(child)
end
assert(layout:setLayoutType(1) == layout and layout:getLayoutType() == 1)
local auto = layout:getAutoLayoutSize()
assert(near(auto.width, 4) and near(auto.height, 8))
assert(layout:requestDoLayout() == layout and layout:forceDoLayout() == layout)
assert(first:getPositionY() > second:getPositionY())
assert(layout:getAotoSize() == false and layout:setAutoSize(true) == layout and layout:getAotoSize() == true)
assert(layout.getAutoSize == nil)
layout:setAutoSize(false)

-- Background colour, gradient and image.
assert(layout:setBackGroundColorType(1) == layout and layout:getBackGroundColorType() == 1)
assert(layout:setBackGroundColor({r = 10, g = 20, b = 30}) == layout and layout:getBackGroundColor().g == 20)
assert(layout:setBackGroundColor({r = 1, g = 2, b = 3}, {r = 4, g = 5, b = 6}) == layout)
assert(layout:getBackGroundStartColor().r == 1 and layout:getBackGroundEndColor().b == 6)
assert(layout:getBackGroundColor().g == 20)
assert(layout:setBackGroundColorOpacity(128) == layout and layout:getBackGroundColorOpacity() == 128)
assert(layout:setBackGroundColorVector({x = 1, y = 0}) == layout and layout:getBackGroundColorVector().x == 1)
local file = layout:getRenderFile()
assert(file.resourceType == 0 and file.file == "" and file.plist == "")
assert(layout:setBackGroundImage(pngPath) == layout)
file = layout:getRenderFile()
assert(file.resourceType == 0 and file.file == pngPath and file.plist == "")
assert(layout:getBackGroundImageTextureSize().width == 4)
assert(layout:setBackGroundImageScale9Enabled(true) == layout and layout:isBackGroundImageScale9Enabled() == true)
assert(layout:setBackGroundImageCapInsets({x = 1, y = 1, width = 2, height = 2}) == layout)
assert(layout:getBackGroundImageCapInsets().width == 2)
assert(layout:setBackGroundImageColor({r = 7, g = 8, b = 9}) == layout and layout:getBackGroundImageColor().r == 7)
assert(layout:setBackGroundImageOpacity(50) == layout and layout:getBackGroundImageOpacity() == 50)
assert(layout:removeBackGroundImage() == layout and layout:getRenderFile().file == "")
assert(layout:setBackGroundImage("frame.png", 1) == layout and layout:getRenderFile().resourceType == 1)
frame()

-- Clipping and focus switches.
assert(layout:setClippingEnabled(true) == layout and layout:isClippingEnabled() == true)
assert(layout:setClippingType(1) == layout and layout:getClippingType() == 1)
frame()
layout:setClippingEnabled(false)
assert(layout:setLoopFocus(true) == layout and layout:isLoopFocus() == true)
assert(layout:setPassFocusToChild(false) == layout and layout:isPassFocusToChild() == false)

-- A widget placed by its parameter.
first:setLayoutParameter(linear)
assert(tolua.type(first:getLayoutParameter()) == "gxui.LinearLayoutParameter")
