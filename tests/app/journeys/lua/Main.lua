-- The journeys' game: a scene with buttons a player clicks and a line in the log,
-- each beginning "journey:", for every life-cycle, memory and SDK callback and
-- for the back key (Escape); the statistics overlay in the bottom-left corner.
-- The first run plays a loop (loop.wav beside the program; on the music channel
-- when JOURNEY_STREAMED_MUSIC is set); the run after a restart plays nothing and
-- shows another colour.
local function say(text) release_print("journey: " .. text) end
-- A box's text as the log shows it: a long one by its length and its end.
local function told(text)
  if #text <= 300 then return text end
  return string.format("[%d] ...%s", #text, text:sub(-40))
end

local director = gx.Director:getInstance()
local defaults = gx.UserDefault:getInstance()
local run = defaults:getIntegerForKey("journeyRuns", 0) + 1
defaults:setIntegerForKey("journeyRuns", run)
defaults:flush()
-- Set without a flush: every end, however it comes, still stores it.
defaults:setIntegerForKey("journeyUnflushed", run)
say("run " .. run)

local status = MCQDDeviceStatusListenerChildren:getInstance()
status:addDDALiEveLMCTarget(function(code) say("lifecycle " .. tostring(code)) end)
status:addCongRMWarEveCongLDDA(function() say("memory warning") end)

-- The longest frame since a button was tapped, told with the picture it picks.
local longestFrame = 0
director:getScheduler():scheduleScriptFunc(function(dt) longestFrame = math.max(longestFrame, dt) end, 0, false)

local users = UserSystemManager and UserSystemManager:getInstance()
local camera = MCKXCameraManagerVM:getInstance()
camera:regCapTimeCBAHanKFC(function(...)
  local parts = {}
  for _, value in ipairs({ ... }) do
    if type(value) == "table" then
      for k, v in pairs(value) do parts[#parts + 1] = tostring(k) .. "=" .. tostring(v) end
    else
      parts[#parts + 1] = tostring(value)
    end
  end
  table.sort(parts)
  say(string.format("longest frame %d ms", math.floor(longestFrame * 1000 + 0.5)))
  say("picture " .. table.concat(parts, " "))
end)

local picture = gx.FileUtils:getInstance():getWritablePath() .. "journey-picture.jpg"
local actions = {
  { "Pay", function()
    users:purchase(cjson.encode({ productId = "gem6", productName = "六颗宝石", orderId = "journey-order-1",
                                  productCount = 1, payMoney = 6, uServerId = "1", roleId = "r1" }),
                   function(result) say("purchase callback " .. tostring(result)) end)
  end },
  { "Restart", function() say("restarting"); GXUTolvikChildren:getInstance():puActionGamWeiHoker() end },
  { "Album", function() camera:opeBBCAlbActionSegistering(picture, 64, 64, 0) end },
  { "Album 800", function() camera:opeBBCAlbActionSegistering(picture, 800, 600, 0) end },
  { "Camera", function() camera:opeHisMyCHelper(picture, 64, 64, 0) end },
  { "Console", function() say("console " .. tostring(director:getConsole():listenOnTCP(0))) end },
}

local scene = gx.Scene:create()
local colour = run == 1 and { r = 20, g = 40, b = 120, a = 255 } or { r = 230, g = 120, b = 20, a = 255 }
local backdrop = gx.LayerColor:create(colour)
backdrop:registerScriptTouchHandler(function(event)
  if event == "began" then say("game touched") end
  return true
end)
backdrop:setTouchEnabled(true)
scene:addChild(backdrop)
local size, origin = director:getVisibleSize(), director:getVisibleOrigin()

-- An edit box of that input mode on a light panel of its size, anchored at its
-- bottom-left corner, with dark text; `handler` hears its events.
local function boxOnPanel(at, boxSize, mode, placeholder, handler)
  local panel = gx.LayerColor:create({ r = 235, g = 235, b = 235, a = 255 }, boxSize.width, boxSize.height)
  panel:setPosition(at)
  scene:addChild(panel)
  local box = gxui.EditBox:create(boxSize, gxui.Scale9Sprite:create())
  box:setAnchorPoint({ x = 0, y = 0 })
  box:setPosition(at)
  box:setInputMode(mode)
  box:setFontColor({ r = 20, g = 20, b = 20 })
  box:setFontSize(32)
  box:setPlaceholderFontSize(32)
  box:setPlaceHolder(placeholder)
  box:registerScriptEditBoxHandler(handler)
  scene:addChild(box)
  return box
end

-- A multi-line edit box (input mode 0, the default) near the bottom, where the
-- keyboard would cover it: Return makes a line, a tap on the game ends the editing.
local editAt = { x = origin.x + size.width * 0.08, y = origin.y + size.height * 0.1 }
local editSize = { width = 420, height = 110 }
boxOnPanel(editAt, editSize, 0, "Say something", function(event, sender)
  say("edit " .. event .. " " .. sender:getText():gsub("\n", "|"))
end)

-- A single-line edit box (input mode 6) above it: Return ends the editing and
-- sends the line, which empties the box.
local lineAt = { x = editAt.x, y = editAt.y + editSize.height + 30 }
local lineSize = { width = 420, height = 50 }
boxOnPanel(lineAt, lineSize, 6, "One line", function(event, sender)
  say("line " .. event .. " " .. told(sender:getText()))
  -- Sent, as a chat box sends its line: the box is empty again.
  if event == "return" then sender:setText("") end
end)

-- A phone number box (input mode 3) right of the line: it keeps what it was given.
local phoneAt = { x = lineAt.x + lineSize.width + 20, y = lineAt.y }
local phoneSize = { width = 360, height = 50 }
boxOnPanel(phoneAt, phoneSize, 3, "Phone", function(event, sender)
  say("phone " .. event .. " " .. told(sender:getText()))
end)
local items = {}
for i, action in ipairs(actions) do
  local item = gx.MenuItemFont:create(action[1])
  item:registerScriptTapHandler(function()
    say("tapped " .. action[1])
    longestFrame = 0
    action[2]()
  end)
  items[#items + 1] = item
end
local menu = gx.Menu:create(unpack(items))
menu:alignItemsVerticallyWithPadding(12)
menu:setPosition({ x = origin.x + size.width * 0.9, y = origin.y + size.height * 0.5 })
scene:addChild(menu)
director:setDisplayStats(true)
director:runWithScene(scene)

local keys = gx.EventListenerKeyboard:create()
keys:registerScriptHandler(function(code) if code == 6 then say("back key") end end, 38)
director:getEventDispatcher():addEventListenerWithFixedPriority(keys, 1)

-- Once laid out: where each button is, in frame pixels from the top left; again
-- after each change of the window's size, followed by "window WxH".
local scheduler = director:getScheduler()
local function announce()
  local view = director:getOpenGLView()
  local viewport = view:getViewPortRect()
  local function at(name, x, y)
    local ui = director:convertToUI({ x = x, y = y })
    say(string.format("button %s at %d,%d", name, math.floor(ui.x * view:getScaleX() + viewport.x + 0.5),
                      math.floor(ui.y * view:getScaleY() + viewport.y + 0.5)))
  end
  for i, item in ipairs(items) do
    local itemSize = item:getContentSize()
    local world = item:convertToWorldSpace({ x = itemSize.width / 2, y = itemSize.height / 2 })
    at(actions[i][1], world.x, world.y)
  end
  at("Edit", editAt.x + editSize.width / 2, editAt.y + editSize.height / 2)
  at("Line", lineAt.x + lineSize.width / 2, lineAt.y + lineSize.height / 2)
  at("Phone", phoneAt.x + phoneSize.width / 2, phoneAt.y + phoneSize.height / 2)
  -- The boxes' rectangles: left, top, right, bottom.
  local function box(name, origin, extent)
    local function pixel(x, y)
      local ui = director:convertToUI({ x = x, y = y })
      return math.floor(ui.x * view:getScaleX() + viewport.x + 0.5), math.floor(ui.y * view:getScaleY() + viewport.y + 0.5)
    end
    local left, top = pixel(origin.x, origin.y + extent.height)
    local right, bottom = pixel(origin.x + extent.width, origin.y)
    say(string.format("box %s at %d,%d,%d,%d", name, left, top, right, bottom))
  end
  box("Edit", editAt, editSize)
  box("Line", lineAt, lineSize)
  box("Phone", phoneAt, phoneSize)
end
local shownSize
scheduler:scheduleScriptFunc(function()
  local frame = director:getOpenGLView():getFrameSize()
  local size = string.format("%dx%d", math.floor(frame.width + 0.5), math.floor(frame.height + 0.5))
  if size == shownSize then return end
  announce()
  say(shownSize and ("window " .. size) or "ready")
  shownSize = size
end, 0, false)

-- With JOURNEY_END_ON set, the game ends itself (director:endToLua()) at the first
-- frame that finds that file. As the end leaves the scene, before the window's
-- teardown, it waits for the file named so with ".go" added: the test does what
-- it does to the X server between the two.
local endOn = os.getenv("JOURNEY_END_ON")
if endOn then
  local function exists(path)
    local file = io.open(path)
    if file then file:close() end
    return file ~= nil
  end
  local ending = false
  scheduler:scheduleScriptFunc(function()
    if ending or not exists(endOn) then return end
    ending = true
    say("ending the game")
    director:endToLua()
  end, 0, false)
  scene:registerScriptHandler(function(event)
    if event ~= "exit" or not ending then return end
    say("leaving the scene")
    local giveUp = os.time() + 120
    while not exists(endOn .. ".go") and os.time() < giveUp do end
  end)
end

if run == 1 and gx.FileUtils:getInstance():isFileExist("loop.wav") then
  if os.getenv("JOURNEY_STREAMED_MUSIC") then
    -- The music channel instead: streamed from the file while it plays.
    gx.SimpleAudioEngine:getInstance():playMusic("loop.wav", true)
    say("streamed music " .. tostring(gx.SimpleAudioEngine:getInstance():isMusicPlaying()))
  else
    say("music " .. tostring(gxexp.AudioEngine:play2d("loop.wav", true, 1.0)))
  end
end

if users and users:isInited() then
  users:registerLoginCallback(function(result) say("login callback " .. tostring(result)) end)
  users:registerLogoutCallback(function() say("logout callback") end)
  users:login()
  say("logging in")
end
