-- Hello: a sprite and a label in the middle of the screen.
local director = gx.Director:getInstance()
local origin, size = director:getVisibleOrigin(), director:getVisibleSize()
local centre = { x = origin.x + size.width / 2, y = origin.y + size.height / 2 }
local scene = gx.Scene:create()

local sprite = gx.Sprite:create("images/demo_sheet.png")
sprite:setPosition(centre)
scene:addChild(sprite)

local label = gx.Label:createWithSystemFont("Hello from Lua", "Arial", 40)
label:setPosition({ x = centre.x, y = centre.y + 100 })
scene:addChild(label)

director:runWithScene(scene)
