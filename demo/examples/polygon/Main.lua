-- Polygon: a filled, outlined triangle that a two-step sequence moves, then reports.
local director = gx.Director:getInstance()
local origin, size = director:getVisibleOrigin(), director:getVisibleSize()
local centre = { x = origin.x + size.width / 2, y = origin.y + size.height / 2 }
local scene = gx.Scene:create()

-- drawPolygon(points, count, fill colour, border width, border colour); colours 0 to 1.
local shape = gx.DrawNode:create()
local corners = { { x = -100, y = -80 }, { x = 100, y = -80 }, { x = 0, y = 100 } }
shape:drawPolygon(corners, #corners, { r = 1, g = 0.8, b = 0, a = 1 }, 4, { r = 1, g = 1, b = 1, a = 1 })
shape:setPosition(centre)
scene:addChild(shape)

-- Step one moves it 300 points left in three frames; step two says so.
shape:runAction(gx.Sequence:create(
  gx.MoveBy:create(0.05, { x = -300, y = 0 }),
  gx.CallFunc:create(function() release_print("polygon: moved") end)))

director:runWithScene(scene)
