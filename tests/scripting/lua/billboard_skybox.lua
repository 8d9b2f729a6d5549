-- Calls every generated function of the billboard and the sky box (headless GL).
-- Globals from the test: pngPath (a 4 x 4 picture).
local tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)

local b = gx.BillBoard:create(pngPath)
assert(tolua.type(b) == "gx.BillBoard" and b:getMode() == 0)
assert(b:setMode(1) == b and b:getMode() == 1)
assert(gx.BillBoard:create():getMode() == 0)
assert(gx.BillBoard:create(pngPath, 1):getMode() == 1)
assert(gx.BillBoard:create(pngPath, {x = 0, y = 0, width = 2, height = 2}):getContentSize().width == 2)
assert(gx.BillBoard:create(pngPath, {x = 0, y = 0, width = 2, height = 2}, 1):getMode() == 1)
assert(gx.BillBoard:createWithTexture(tex):getMode() == 0 and gx.BillBoard:createWithTexture(tex, 1):getMode() == 1)
assert(tolua.type(gx.BillBoard:new()) == "gx.BillBoard")

local sky = gx.Skybox:create()
assert(tolua.type(sky) == "gx.Skybox")
local faces = gx.Skybox:create(pngPath, pngPath, pngPath, pngPath, pngPath, pngPath)
assert(tolua.type(faces) == "gx.Skybox")
local cube = gx.TextureCube:create(pngPath, pngPath, pngPath, pngPath, pngPath, pngPath)
assert(sky:setTexture(cube) == sky and sky:reload() == sky)
local fresh = gx.Skybox:new()
assert(tolua.type(fresh) == "gx.Skybox" and fresh:init(pngPath, pngPath, pngPath, pngPath, pngPath, pngPath) == true)
