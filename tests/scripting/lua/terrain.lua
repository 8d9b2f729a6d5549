-- Calls every generated and hand-written function of the terrain (headless GL).
-- Globals from the test: heightPath (a 33 x 33 height map), pngPath (a 4 x 4 picture).
local tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)

local t = gx.Terrain:create({_heightMapSrc = heightPath, _detailMaps = {{_detailMapSrc = pngPath, _detailMapSize = 8}},
  _alphaMapSrc = pngPath, _detailMapAmount = 1, _chunkSize = {width = 16, height = 16}})
assert(tolua.type(t) == "gx.Terrain")
assert(type(t:getHeight(1, 1)) == "number" and select("#", t:getHeight(1, 1)) == 1)
assert(select("#", t:getHeight({x = 1, y = 1})) == 1 and select("#", t:getHeight({x = 1, y = 1}, nil)) == 2)
local h, n = t:getHeight(1, 1, {})
assert(type(h) == "number" and type(n.y) == "number")
local size = t:getTerrainSize()
assert(size.width == 33 and size.height == 33 and #t:getHeightData() == 33 * 33)
assert(t:getMaxHeight() >= t:getMinHeight() and type(t:getImageHeight(1, 1)) == "number")
assert(type(t:getNormal(1, 1).y) == "number")
local p = {x = 1, y = 2}
local q = t:convertToTerrainSpace(p)
assert(q ~= p and p.x == 1 and type(q.x) == "number")
assert(t:setLODDistance(10, 20, 30) == t and t:setDrawWire(true) == t and t:setIsEnableFrustumCull(false) == t)
assert(t:setLightDir({x = 0, y = -1}) == t and t:setSkirtHeightRatio(2) == t and t:setMaxDetailMapAmount(2) == t)
assert(t:setAlphaMap(tex) == t and t:setLightMap(pngPath) == t)
assert(t:resetHeightMap(heightPath) == t and t:reload() == t)
assert(t:initTextures() == true and t:initProperties() == true)

local fresh = gx.Terrain:new()
assert(tolua.type(fresh) == "gx.Terrain")
-- Before a height map and outside the map: 0 and a zero normal.
assert(fresh:getImageHeight(5, 5) == 0 and fresh:getNormal(5, 5).y == 0)
assert(fresh:initHeightMap(heightPath) == true and fresh:initHeightMap(pngPath .. ".missing") == false)
assert(fresh:getImageHeight(-1, 99) == 0 and fresh:getNormal(99, -1).x == 0)
