-- Calls every generated function of module "gxexp"'s maps and layers. Globals from the
-- test: fixtures (the tile-map fixture folder, ending in "/").
-- objects.tmx: layer "props", 2 x 2 cells 10, 13 / 0, 0 (tileset "props" from gid 10,
-- gid 13 with properties), object groups "things" and "shapes".
local map = gxexp.TMXTiledMap:create(fixtures .. "objects.tmx")
assert(tolua.type(map) == "gxexp.TMXTiledMap")
local layer = map:getLayer("props")
assert(tolua.type(layer) == "gxexp.TMXLayer" and map:getLayer("none") == nil)
assert(tolua.type(layer:getTileSet()) == "gx.TMXTilesetInfo")
assert(type(map:getPropertiesForGID(13)) == "table" and map:getPropertiesForGID(999) == nil)
assert(type(map:getProperty("m")) == "string" and map:getProperty("none") == nil)
assert(map:setProperties({a = 1}) == map and map:getProperties().a == 1)
local groups = map:getObjectGroups()
assert(#groups == 2 and tolua.type(map:getObjectGroup("things")) == "gx.TMXObjectGroup")
assert(map:getObjectGroup("none") == nil)
assert(map:setObjectGroups({groups[2]}) == map and #map:getObjectGroups() == 1)
assert(map:getMapSize().width == 10 and map:getTileSize().width == 32)
assert(map:setMapSize({width = 2, height = 2}) == map and map:getMapSize().width == 2)
assert(map:setTileSize({width = 3, height = 3}) == map and map:getTileSize().height == 3)
assert(map:setMapOrientation(2) == map and map:getMapOrientation() == 2)

-- Cells.
local cell = {x = 0, y = 0}
local tile = layer:getTileAt(cell)
assert(tolua.type(tile) == "gx.Sprite" and layer:getTileAt(cell) == tile)
assert(layer:getTileAt({x = 0, y = 1}) == nil and layer:getTileAt({x = 5, y = 0}) == nil)
assert(layer:setTileGID(11, {x = 0, y = 1}) == layer and tolua.type(layer:getTileAt({x = 0, y = 1})) == "gx.Sprite")
assert(layer:setTileGID(10, {x = 1, y = 1}, -2147483648) == layer)
assert(layer:removeTileAt({x = 1, y = 0}) == layer and layer:getTileAt({x = 1, y = 0}) == nil)
local at = layer:getPositionAt({x = 1, y = 0})
assert(type(at.x) == "number" and type(at.y) == "number")
local sprite = gx.Sprite:create()
assert(layer:setupTileSprite(sprite, {x = 1, y = 1}, -2147483648 + 10) == layer and sprite:isFlippedX() == true)
assert(layer:setupTiles() == layer)

-- Layer fields.
assert(layer:setLayerName("renamed") == layer and layer:getLayerName() == "renamed")
assert(layer:setLayerOrientation(0) == layer and layer:getLayerOrientation() == 0)
assert(layer:setLayerSize({width = 2, height = 2}) == layer and layer:getLayerSize().width == 2)
assert(layer:setMapTileSize({width = 32, height = 32}) == layer and layer:getMapTileSize().width == 32)
assert(layer:setProperties({k = "v"}) == layer and layer:getProperties().k == "v")
assert(layer:getProperty("k") == "v" and layer:getProperty("none") == nil)

-- Layers of their own.
local info = gx.TMXMapInfo:create(fixtures .. "objects.tmx")
local ts = info:getTilesets()[1]
local own = gxexp.TMXLayer:create(ts, info:getLayers()[1], info)
assert(tolua.type(own) == "gxexp.TMXLayer" and tolua.type(own:getTileAt(cell)) == "gx.Sprite")
assert(own:setTileSet(nil) == own and own:getTileSet() == nil)
assert(own:setTileSet(ts) == own and own:getTileSet() == ts)
assert(tolua.type(gxexp.TMXLayer:new()) == "gxexp.TMXLayer")

local file = io.open(fixtures .. "orthogonal.tmx", "rb")
local text = file:read("*a")
file:close()
assert(tolua.type(gxexp.TMXTiledMap:createWithXML(text, fixtures)) == "gxexp.TMXTiledMap")
assert(gxexp.TMXTiledMap:createWithXML("not a map", fixtures) == nil)
assert(gxexp.TMXTiledMap:create(fixtures .. "missing.tmx") == nil)
