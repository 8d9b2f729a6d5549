-- Picking: a tap becomes a point on the ground of a 3D world, a sprite lies
-- there, and a 2D label over the world follows it on the screen.
local director = gx.Director:getInstance()
local size = director:getVisibleSize()
local scene = gx.Scene:create()
director:runWithScene(scene)

-- The 3D world: a perspective camera looking down at the ground (y = 0). It
-- sees only the nodes whose camera mask shares its flag (2); the scene's
-- default camera (flag 1) draws the 2D nodes over them.
local camera = gx.Camera:createPerspective(60, size.width / size.height, 1, 2000)
camera:setCameraFlag(2)
camera:setPosition3D({ x = 0, y = 400, z = 400 })
camera:lookAt({ x = 0, y = 0, z = 0 }, { x = 0, y = 1, z = 0 })
scene:addChild(camera)

local marker = gx.Sprite:create("images/demo_sheet.png")
marker:setRotation3D({ x = -90, y = 0, z = 0 })  -- flat on the ground
scene:addChild(marker)
marker:setCameraMask(2)  -- after addChild, which gives a child its parent's mask

local label = gx.Label:createWithSystemFont("here", "Arial", 32)
scene:addChild(label)

-- unproject takes a point as the touch's getLocationInView gives it (points
-- from the top left) and a depth from 0 (the near plane) to 1 (the far one):
-- the two ends of the ray under the finger.
local function groundUnder(view)
  local near = camera:unproject({ x = view.x, y = view.y, z = 0 })
  local far = camera:unproject({ x = view.x, y = view.y, z = 1 })
  local t = near.y / (near.y - far.y)
  return { x = near.x + (far.x - near.x) * t, y = 0, z = near.z + (far.z - near.z) * t }
end

local listener = gx.EventListenerTouchOneByOne:create()
listener:registerScriptHandler(function(touch)
  local ground = groundUnder(touch:getLocationInView())
  marker:setPosition3D(ground)
  -- projectGL answers points from the bottom left, as setPosition takes them;
  -- project answers them from the top left, as the tap was given.
  local at = camera:projectGL(ground)
  label:setPosition({ x = at.x, y = at.y + 60 })
  local back = camera:project(ground)
  release_print(string.format("picking: ground %.0f, %.0f; on screen %.0f, %.0f from the top left",
                              ground.x, ground.z, back.x, back.y))
  return true
end, 40)
director:getEventDispatcher():addEventListenerWithSceneGraphPriority(listener, scene)
