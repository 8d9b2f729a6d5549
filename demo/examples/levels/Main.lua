-- Levels: a level editor's saves in the writable folder, listed and loaded back.
local director = gx.Director:getInstance()
director:runWithScene(gx.Scene:create())
local files = gx.FileUtils:getInstance()
local folder = files:getWritablePath() .. "levels/"

-- The writers create no folder: one into a missing folder answers false and the
-- log says why. Make it first.
files:createDirectory(folder)
for number = 3, 1, -1 do
  local level = { number = number, tiles = { 1, 0, number } }
  files:writeStringToFile(cjson.encode(level), folder .. "level" .. number .. ".json")
end

-- listFiles answers full paths in the folder's own order (unsorted), "./" and
-- "../" among them and every folder ending in "/": keep the files, then sort.
local saved = {}
for _, path in ipairs(files:listFiles(folder)) do
  if path:sub(-5) == ".json" then saved[#saved + 1] = path end
end
table.sort(saved)
for _, path in ipairs(saved) do
  local level = cjson.decode(files:getStringFromFile(path))
  release_print("levels: " .. path:match("[^/]+$") .. " holds level " .. level.number)
end
