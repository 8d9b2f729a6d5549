-- Calls every function of the TMX layers and maps and of the tile map atlas, the
-- hand-written ones included. Globals from the test: fixtures (the tile-map fixture
-- folder, ending in "/").
-- orthogonal.tmx: 4 x 3 cells of 4 x 4 points, layer "l", rows top first:
-- 1,2,3,4 / 4,3,2,1 / 1,0,0,2.
local map = gx.TMXTiledMap:create(fixtures .. "orthogonal.tmx")
assert(tolua.type(map) == "gx.TMXTiledMap" and map:getLayerNum() == 1)
assert(map:getResourceFile() == fixtures .. "orthogonal.tmx")
assert(map:getMapSize().width == 4 and map:getTileSize().height == 4 and map:getMapOrientation() == 0)
local layer = map:getLayer("l")
assert(tolua.type(layer) == "gx.TMXLayer" and map:getLayer("none") == nil)
assert(layer:getLayerName() == "l" and layer:getLayerSize().width == 4 and layer:getMapTileSize().width == 4)
assert(layer:getLayerOrientation() == 0)

-- Cells.
local cell = {x = 0, y = 0}
local tile = layer:getTileAt(cell)
assert(tolua.type(tile) == "gx.Sprite" and layer:getTileAt(cell) == tile)
assert(layer:getTileAt({x = 1, y = 2}) == nil)
assert(layer:getTileAt({x = -1, y = 0}) == nil and layer:getTileAt({x = 4, y = 0}) == nil)
local at = layer:getPositionAt({x = 1, y = 0})
assert(at.x == 4 and at.y == 8)
local gid, flags = layer:getTileGIDAt({x = 3, y = 0})
assert(gid == 4 and flags == 0)
assert(layer:setTileGID(2, {x = 1, y = 2}) == layer and layer:getTileGIDAt({x = 1, y = 2}) == 2)
assert(layer:setTileGID(3, {x = 2, y = 1}, -2147483648) == layer)
gid, flags = layer:getTileGIDAt({x = 2, y = 1}, 0)
assert(gid == 3 and flags == 2147483648)
assert(layer:removeTileAt({x = 3, y = 0}) == layer and layer:getTileAt({x = 3, y = 0}) == nil)
assert(layer:getTileGIDAt({x = 9, y = 9}) == 0)

-- Layer fields.
assert(layer:setLayerName("renamed") == layer and layer:getLayerName() == "renamed")
assert(layer:setLayerOrientation(0) == layer)
assert(layer:setProperties({k = "v"}) == layer and layer:getProperties().k == "v")
assert(layer:getProperty("k") == "v" and layer:getProperty("none") == nil)
assert(tolua.type(layer:getTileSet()) == "gx.TMXTilesetInfo")
assert(layer:setMapTileSize({width = 4, height = 4}) == layer)
assert(layer:setLayerSize({width = 4, height = 3}) == layer)

-- A layer of its own made from a parsed description.
local info = gx.TMXMapInfo:create(fixtures .. "orthogonal.tmx")
local ts, li = info:getTilesets()[1], info:getLayers()[1]
local own = gx.TMXLayer:create(ts, li, info)
assert(tolua.type(own) == "gx.TMXLayer")
assert(own:setupTiles() == own and tolua.type(own:getTileAt({x = 0, y = 0})) == "gx.Sprite")
-- The whole cell array at once: a short table leaves the other cells empty.
assert(own:setTiles({4, 3}) == own)
assert(own:getTileGIDAt({x = 1, y = 0}) == 3 and own:getTileGIDAt({x = 3, y = 2}) == 0)
assert(own:setTileSet(nil) == own and own:getTileSet() == nil)
assert(own:setTileSet(ts) == own and own:getTileSet() == ts)
assert(own:releaseMap() == own and own:getTileAt({x = 0, y = 0}) == nil)
local blank = gx.TMXLayer:new()
assert(tolua.type(blank) == "gx.TMXLayer" and blank:getTileAt({x = 0, y = 0}) == nil)
assert(blank:initWithTilesetInfo(nil, li, info) == false)
local second = gx.TMXMapInfo:create(fixtures .. "orthogonal.tmx")
assert(blank:initWithTilesetInfo(second:getTilesets()[1], second:getLayers()[1], second) == true)
assert(blank:getTileGIDAt({x = 0, y = 1}) == 4)

-- Map fields.
local objects = gx.TMXTiledMap:create(fixtures .. "objects.tmx")
assert(tolua.type(objects:getObjectGroup("things")) == "gx.TMXObjectGroup" and objects:getObjectGroup("none") == nil)
local groups = objects:getObjectGroups()
assert(#groups == 2)
assert(objects:setObjectGroups({groups[2], groups[1]}) == objects and objects:getObjectGroups()[1] == groups[2])
assert(type(objects:getProperty("m")) == "string" and objects:getProperty("none") == nil)
assert(objects:setProperties({a = 1}) == objects and objects:getProperties().a == 1)
assert(objects:setMapSize({width = 2, height = 2}) == objects and objects:getMapSize().width == 2)
assert(objects:setTileSize({width = 3, height = 3}) == objects and objects:getTileSize().width == 3)
assert(objects:setMapOrientation(2) == objects and objects:getMapOrientation() == 2)
assert(type(objects:getPropertiesForGID(13)) == "table" and objects:getPropertiesForGID(999) == nil)
local file = io.open(fixtures .. "orthogonal.tmx", "rb")
local text = file:read("*a")
file:close()
local made = gx.TMXTiledMap:new()
assert(tolua.type(made) == "gx.TMXTiledMap" and made:getLayerNum() == 0)
assert(made:initWithTMXFile(fixtures .. "orthogonal.tmx") == true and made:getLayerNum() == 1)
assert(gx.TMXTiledMap:new():initWithTMXFile(fixtures .. "missing.tmx") == false)
local fromText = gx.TMXTiledMap:new()
assert(fromText:initWithXML(text, fixtures) == true and fromText:getResourceFile() == text)
assert(gx.TMXTiledMap:new():initWithXML("<map", fixtures) == false)
assert(tolua.type(gx.TMXTiledMap:createWithXML(text, fixtures)) == "gx.TMXTiledMap")
assert(gx.TMXTiledMap:createWithXML("not a map", fixtures) == nil)
assert(gx.TMXTiledMap:create(fixtures .. "missing.tmx") == nil)

-- The tile map atlas (tilemap_24.tga: 4 x 3 cells, red bytes 0 to 3).
local atlas = gx.TileMapAtlas:create(fixtures .. "tiles.png", fixtures .. "tilemap_24.tga", 4, 4)
assert(tolua.type(atlas) == "gx.TileMapAtlas")
local filled, empty
for y = 0, 2 do
  for x = 0, 3 do
    local c = atlas:getTileAt({x = x, y = y})
    if c.r ~= 0 then filled = filled or {x = x, y = y} else empty = empty or {x = x, y = y} end
  end
end
assert(filled and empty)
assert(atlas:setTile({r = 3, g = 0, b = 0}, filled) == atlas and atlas:getTileAt(filled).r == 3)
assert(atlas:setTile({r = 3, g = 0, b = 0}, empty) == atlas and atlas:getTileAt(empty).r == 0)
local far = atlas:getTileAt({x = 1e6, y = 0})
assert(far.r == 0 and far.g == 0 and far.b == 0)
assert(atlas:releaseMap() == atlas and atlas:getTileAt(filled).r == 0)
local plain = gx.TileMapAtlas:new()
assert(tolua.type(plain) == "gx.TileMapAtlas")
assert(plain:initWithTileFile(fixtures .. "tiles.png", fixtures .. "tilemap_24.tga", 4, 4) == true)
