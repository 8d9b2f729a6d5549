-- Calls every generated function of the check buttons and the radio-button group on
-- live widgets. Globals from the test: scene (running, 16 x 16), pngPath (a 4 x 4
-- picture), frame() (one main-loop step).
local function sameFile(record, kind, file)
  return record.resourceType == kind and record.file == file and record.plist == ""
end

-- Creation forms.
local box = gxui.CheckBox:create(pngPath, pngPath)
assert(tolua.type(box) == "gxui.CheckBox" and sameFile(box:getBackNormalFile(), 0, pngPath))
assert(sameFile(box:getCrossNormalFile(), 0, pngPath) and sameFile(box:getBackPressedFile(), 0, ""))
assert(tolua.type(gxui.CheckBox:new()) == "gxui.CheckBox" and tolua.type(gxui.CheckBox:create()) == "gxui.CheckBox")
assert(tolua.type(gxui.CheckBox:createInstance()) == "gxui.CheckBox")
assert(sameFile(gxui.CheckBox:create("b.png", "c.png", 1):getCrossNormalFile(), 1, "c.png"))
assert(sameFile(gxui.CheckBox:create("1", "2", "3", "4", "5"):getCrossDisabledFile(), 0, "5"))
assert(sameFile(gxui.CheckBox:create("1", "2", "3", "4", "5", 1):getBackDisabledFile(), 1, "4"))
local radio = gxui.RadioButton:create(pngPath, pngPath)
assert(tolua.type(radio) == "gxui.RadioButton" and tolua.type(gxui.RadioButton:new()) == "gxui.RadioButton")
assert(tolua.type(gxui.RadioButton:create()) == "gxui.RadioButton")
assert(tolua.type(gxui.RadioButton:createInstance()) == "gxui.RadioButton")
assert(sameFile(gxui.RadioButton:create("b.png", "c.png", 1):getBackNormalFile(), 1, "b.png"))
assert(sameFile(gxui.RadioButton:create("1", "2", "3", "4", "5"):getBackPressedFile(), 0, "2"))
assert(sameFile(gxui.RadioButton:create("1", "2", "3", "4", "5", 1):getCrossNormalFile(), 1, "3"))

-- The five textures, in order: background, background selected, cross, background
-- disabled, cross disabled.
assert(box:loadTextures("a", "b", "c", "d", "e") == box)
assert(sameFile(box:getBackNormalFile(), 0, "a") and sameFile(box:getBackPressedFile(), 0, "b"))
assert(sameFile(box:getCrossNormalFile(), 0, "c") and sameFile(box:getBackDisabledFile(), 0, "d"))
assert(sameFile(box:getCrossDisabledFile(), 0, "e"))
assert(box:loadTextures("a", "b", "c", "d", "e", 1) == box and sameFile(box:getCrossDisabledFile(), 1, "e"))
assert(box:init(pngPath, pngPath, pngPath, pngPath, pngPath) == true)
assert(box:init(pngPath, pngPath, pngPath, pngPath, pngPath, 0) == true)
assert(box:loadTextureBackGround("n.png", 1) == box and sameFile(box:getBackNormalFile(), 1, "n.png"))
assert(box:loadTextureBackGround(pngPath) == box and sameFile(box:getBackNormalFile(), 0, pngPath))
assert(box:loadTextureBackGroundSelected(pngPath) == box and sameFile(box:getBackPressedFile(), 0, pngPath))
assert(box:loadTextureFrontCross(pngPath) == box and sameFile(box:getCrossNormalFile(), 0, pngPath))
assert(box:loadTextureBackGroundDisabled(pngPath, 0) == box and sameFile(box:getBackDisabledFile(), 0, pngPath))
assert(box:loadTextureFrontCrossDisabled(pngPath) == box and sameFile(box:getCrossDisabledFile(), 0, pngPath))
for _, name in ipairs({"getRendererBackground", "getRendererBackgroundSelected", "getRendererFrontCross",
                       "getRendererBackgroundDisabled", "getRendererFrontCrossDisabled"}) do
  assert(tolua.type(box[name](box)) == "gx.Sprite", name)
end
assert(box:setSelected(false) == box and box:isSelected() == false)
assert(box:setSelected(true) == box and box:isSelected() == true)
assert(box:setZoomScale(0.25) == box and box:getZoomScale() == 0.25)
box:addEventListener(function() end)
box:setPosition(8, 8)
scene:addChild(box)
frame()

-- The group: selection by button, by nil and by index.
local group = gxui.RadioButtonGroup:create()
assert(tolua.type(group) == "gxui.RadioButtonGroup" and tolua.type(gxui.RadioButtonGroup:new()) == "gxui.RadioButtonGroup")
scene:addChild(group)
assert(group:getSelectedButtonIndex() == -1 and group:getNumberOfRadioButtons() == 0)
local buttons = {}
for i = 1, 3 do
  buttons[i] = gxui.RadioButton:create(pngPath, pngPath)
  group:addChild(buttons[i])
  assert(group:addRadioButton(buttons[i]) == group)
end
assert(group:addRadioButton(nil) == group and group:getNumberOfRadioButtons() == 3)
assert(group:getRadioButtonByIndex(1) == buttons[2])
assert(group:getRadioButtonByIndex(3) == nil and group:getRadioButtonByIndex(-1) == nil)
assert(group:isAllowedNoSelection() == false)
assert(group:setSelectedButton(buttons[2]) == group and group:getSelectedButtonIndex() == 1)
assert(group:setSelectedButton(nil) == group and group:getSelectedButtonIndex() == 1)
assert(group:setAllowedNoSelection(true) == group and group:isAllowedNoSelection() == true)
assert(group:setSelectedButton(nil) == group and group:getSelectedButtonIndex() == -1)
assert(group:setSelectedButton(2) == group and group:getSelectedButtonIndex() == 2)
assert(group:setSelectedButton(3) == group and group:getSelectedButtonIndex() == 2)
assert(group:setSelectedButtonWithoutEvent(buttons[1]) == group and group:getSelectedButtonIndex() == 0)
assert(group:setSelectedButtonWithoutEvent(1) == group and group:getSelectedButtonIndex() == 1)
assert(group:setSelectedButtonWithoutEvent(-1) == group and group:getSelectedButtonIndex() == 1)
assert(group:setSelectedButtonWithoutEvent(nil) == group and group:getSelectedButtonIndex() == -1)
group:addEventListener(function() end) buttons[1]:addEventListener(function() end)
assert(group:removeRadioButton(buttons[3]) == group and group:removeRadioButton(nil) == group)
assert(group:removeRadioButton(gxui.RadioButton:create()) == group and group:getNumberOfRadioButtons() == 2)
assert(group:removeAllRadioButtons() == group and group:getNumberOfRadioButtons() == 0)
frame()
