-- Calls every function of the scene class on live scenes (a director with a silent renderer).
local win = gx.Director:getInstance():getWinSize()
local scene = gx.Scene:create()
assert(tolua.type(scene) == "gx.Scene")
local size = scene:getContentSize()
assert(size.width == win.width and size.height == win.height)

local sized = gx.Scene:createWithSize({width = 100, height = 50})
assert(sized:getContentSize().width == 100 and sized:getContentSize().height == 50)

local plain = gx.Scene:new()
assert(tolua.type(plain) == "gx.Scene" and plain:getContentSize().width == 0)
assert(plain:initWithSize({width = 3, height = 4}) == true)
assert(plain:getContentSize().height == 4)
plain:setCameraOrderDirty()
plain:onProjectionChanged(nil)
local camera = plain:getDefaultCamera()
assert(camera == nil or tolua.type(camera) == "gx.Camera")

-- A scene is a node: the node functions reach it, and its children find it.
local child = gx.Node:create()
scene:addChild(child)
assert(child:getScene() == scene and scene:getScene() == nil)

-- Scripts cannot name a renderer: both forms are refused.
assert(not pcall(scene.render, scene, nil, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}))
assert(not pcall(scene.render, scene, nil, nil, nil, 1))
