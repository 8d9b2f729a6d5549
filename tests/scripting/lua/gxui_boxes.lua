-- Calls every generated function of the box layouts. Globals from the test: scene
-- (running, 16 x 16), frame() (one main-loop step).
for _, name in ipairs({"HBox", "VBox", "RelativeBox"}) do
  local class = gxui[name]
  local sized = class:create({width = 100, height = 40})
  assert(tolua.type(sized) == "gxui." .. name, name)
  local size = sized:getContentSize()
  assert(size.width == 100 and size.height == 40, name)
  local plain = class:create()
  assert(tolua.type(plain) == "gxui." .. name and plain:getContentSize().width == 0, name)
  local made = class:new()
  assert(tolua.type(made) == "gxui." .. name, name)
  assert(made:initWithSize({width = 8, height = 6}) == true and made:getContentSize().height == 6, name)
  scene:addChild(sized)
end
local column = gxui.VBox:create({width = 100})
assert(column:getContentSize().width == 100 and column:getContentSize().height == 0)

-- A row lays its children out left to right.
local row = gxui.HBox:create({width = 16, height = 16})
local first, second = gxui.Widget:create(), gxui.Widget:create()
for _, child in ipairs({first, second}) do
  child:ignoreContentAdaptWithSize(false)
  child:setContentSize({width = 4, height = 4})
  row:addChild(child)
end
scene:addChild(row)
row:forceDoLayout()
assert(second:getPositionX() > first:getPositionX())
frame()
