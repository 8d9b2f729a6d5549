-- Calls every generated function of "gxui.Button" on a live button. Globals from the
-- test: scene (running, 16 x 16), pngPath (a 4 x 4 picture), font (a TrueType font),
-- touch(code, x, y), frame().
local function near(a, b) return math.abs(a - b) < 0.01 end
local function sameFile(record, kind, file)
  return record.resourceType == kind and record.file == file and record.plist == ""
end

local b = gxui.Button:create(pngPath)
assert(tolua.type(b) == "gxui.Button" and sameFile(b:getNormalFile(), 0, pngPath))
assert(sameFile(b:getPressedFile(), 0, "") and sameFile(b:getDisabledFile(), 0, ""))
assert(tolua.type(gxui.Button:new()) == "gxui.Button" and tolua.type(gxui.Button:createInstance()) == "gxui.Button")
assert(tolua.type(gxui.Button:create()) == "gxui.Button" and sameFile(gxui.Button:create("n.png"):getNormalFile(), 0, "n.png"))
assert(sameFile(gxui.Button:create(pngPath, "p.png", "d.png", 1):getDisabledFile(), 1, "d.png"))
assert(b:getNormalTextureSize().width == 4)
b:setPosition(8, 8)
scene:addChild(b)
frame()

-- A Widget function through the base walk, and a Node one.
assert(b:setEnabled(true) == b and b:isEnabled() == true)
b:setPosition(9, 9)
assert(b:getPositionX() == 9)
b:setPosition(8, 8)

-- Images.
assert(b:init(pngPath) == true and b:init(pngPath, pngPath, "", 0) == true)
assert(b:loadTextures(pngPath, pngPath) == b and sameFile(b:getPressedFile(), 0, pngPath))
assert(b:loadTextures(pngPath, pngPath, "d.png", 1) == b and sameFile(b:getDisabledFile(), 1, "d.png"))
assert(b:loadTextureNormal(pngPath) == b and sameFile(b:getNormalFile(), 0, pngPath))
assert(b:loadTexturePressed("p.png", 1) == b and sameFile(b:getPressedFile(), 1, "p.png"))
assert(b:loadTextureDisabled(pngPath) == b and sameFile(b:getDisabledFile(), 0, pngPath))
assert(b:loadTexturePressed(pngPath) == b)
assert(b:resetNormalRender() == b and b:resetPressedRender() == b and b:resetDisabledRender() == b)
assert(sameFile(b:getNormalFile(), 0, ""))
b:loadTextures(pngPath, pngPath, pngPath)
assert(tolua.type(b:getRendererNormal()) == "gxui.Scale9Sprite" and tolua.type(b:getRendererClicked()) == "gxui.Scale9Sprite")
assert(tolua.type(b:getRendererDisabled()) == "gxui.Scale9Sprite")
assert(b:setScale9Enabled(true) == b and b:isScale9Enabled() == true)
local insets = {x = 1, y = 1, width = 2, height = 2}
assert(b:setCapInsets(insets) == b and b:getCapInsetsNormalRenderer().width == 2)
assert(b:setCapInsetsNormalRenderer({x = 0, y = 0, width = 1, height = 1}) == b)
assert(b:getCapInsetsNormalRenderer().width == 1)
assert(b:setCapInsetsPressedRenderer(insets) == b and b:getCapInsetsPressedRenderer().height == 2)
assert(b:setCapInsetsDisabledRenderer(insets) == b and b:getCapInsetsDisabledRenderer().x == 1)
b:setScale9Enabled(false)

-- Title.
assert(b:getTitleLabel() == nil and b:getTitleRenderer() == nil)
assert(b:setTitleFontName(font) == b and b:setTitleText("Go") == b and b:getTitleText() == "Go")
assert(tolua.type(b:getTitleLabel()) == "gx.Label" and b:getTitleRenderer() == b:getTitleLabel())
assert(b:getTitleFontName() == font)
assert(b:setTitleFontSize(12) == b and b:getTitleFontSize() == 12)
assert(b:setTitleColor({r = 255, g = 0, b = 0}) == b and b:getTitleColor().r == 255)
assert(b:setTitleAlignment(1) == b and b:setTitleAlignment(2, 1) == b)
local label = gx.Label:create()
assert(b:setTitleLabel(label) == b and b:getTitleLabel() == label)

-- Zoom on press, through touches.
assert(b:setPressedActionEnabled(true) == b)
assert(b:setZoomScale(0.5) == b and b:getZoomScale() == 0.5)
touch(0, 8, 8)
assert(b:isHighlighted() == true)
touch(2, 8, 8)
frame()
assert(b:isHighlighted() == false)
