-- The last entry module: says where its modules came from, round-trips a table
-- through cjson and, when the scene graph is reachable from scripts, builds the
-- demo scene: sprites from a sheet moved by actions, a label, a menu whose tap
-- turns an indicator green, and the statistics overlay over a clear colour that
-- steps every half second.
local greeting = require "modules.greeting"
local note = require "modules.note"
release_print(greeting.text)
release_print(note.text)

local encoded = cjson.encode({ title = DEMO.title, frames = 3 })
local decoded = cjson.decode(encoded)
release_print("cjson round trip: " .. decoded.title .. " / " .. tostring(decoded.frames))

-- A build without one of the bindings the scene needs still boots and says which.
local function missing(names)
  local absent = {}
  for _, name in ipairs(names) do
    local class = gx and gx[name]
    if not class then absent[#absent + 1] = "gx." .. name end
  end
  for _, name in ipairs(absent) do release_print("demo: " .. name .. " is not bound") end
  return #absent > 0
end

-- The scene and where things go in it, for the shop below.
local demoScene, demoAt, demoSize
-- Items whose place is printed once the first frame is laid out: the text, the item.
local tapTargets = {}
if gx and gx.Scene and gx.Director then
  local director = gx.Director:getInstance()
  local scene = gx.Scene:create()
  local origin = director:getVisibleOrigin()
  local size = director:getVisibleSize()
  -- Design points from the visible origin (bottom left).
  local function at(x, y) return { x = origin.x + x, y = origin.y + y } end

  local step = 0
  director:setClearColor({ r = DEMO.clear[1], g = DEMO.clear[2], b = DEMO.clear[3], a = 1 })
  local scheduler = director:getScheduler()
  if scheduler and scheduler.scheduleScriptFunc then
    scheduler:scheduleScriptFunc(function()
      step = (step + 1) % 4
      local c = DEMO.clear
      director:setClearColor({ r = c[1], g = c[2] + step * 0.1, b = c[3], a = 1 })
    end, 0.5, false)
  end

  local indicator
  if not missing({ "SpriteFrameCache", "Sprite", "RotateBy", "RepeatForever", "MoveBy" }) then
    gx.SpriteFrameCache:getInstance():addSpriteFrames("images/demo_sheet.plist")

    local turning = gx.Sprite:createWithSpriteFrameName("demo_red.png")
    turning:setPosition(at(size.width * 0.2, size.height * 0.55))
    turning:runAction(gx.RepeatForever:create(gx.RotateBy:create(2, 360)))
    scene:addChild(turning)

    local moving = gx.Sprite:createWithSpriteFrameName("demo_blue.png")
    moving:setPosition(at(size.width * 0.3, size.height * 0.3))
    moving:runAction(gx.MoveBy:create(1, { x = 200, y = 0 }))
    scene:addChild(moving)

    -- The encrypted container; its key comes from the settings file. A file that
    -- does not load still gives a sprite, over the placeholder texture.
    local packed = gx.Sprite:create("images/demo.gxzp")
    if packed and not packed:getTexture():isDefaultTexture() then
      packed:setScale(2)
      packed:setPosition(at(size.width * 0.8, size.height * 0.55))
      scene:addChild(packed)
    else
      release_print("demo: images/demo.gxzp did not load")
    end

    indicator = gx.Sprite:createWithSpriteFrameName("demo_red.png")
    indicator:setPosition(at(size.width * 0.5, size.height * 0.55))
    scene:addChild(indicator)
  end

  if not missing({ "Label" }) then
    local label = gx.Label:createWithSystemFont(DEMO.title, "Arial", 32)
    label:setColor({ r = 255, g = 255, b = 255 })
    label:setPosition(at(size.width * 0.5, size.height - 40))
    scene:addChild(label)
  end

  if not missing({ "Menu", "MenuItemFont" }) then
    local item = gx.MenuItemFont:create("Tap me")
    item:registerScriptTapHandler(function()
      if indicator then indicator:setSpriteFrame("demo_green.png") end
      release_print("demo: menu tapped")
    end)
    local menu = gx.Menu:create(item)
    menu:setPosition(at(size.width * 0.8, size.height * 0.3))
    scene:addChild(menu)

    -- Once the first frame is laid out, where to tap the items, in frame pixels
    -- from the top left (what --tap and the console's touch tap take).
    tapTargets[#tapTargets + 1] = { "demo: menu item at", item }
    if scheduler and scheduler.scheduleScriptFunc then
      local entry
      entry = scheduler:scheduleScriptFunc(function()
        scheduler:unscheduleScriptEntry(entry)
        local view = director:getOpenGLView()
        local viewport = view:getViewPortRect()
        for _, target in ipairs(tapTargets) do
          local itemSize = target[2]:getContentSize()
          local centre = target[2]:convertToWorldSpace({ x = itemSize.width / 2, y = itemSize.height / 2 })
          local ui = director:convertToUI(centre)
          local x = ui.x * view:getScaleX() + viewport.x
          local y = ui.y * view:getScaleY() + viewport.y
          release_print(string.format("%s %d,%d", target[1], math.floor(x + 0.5), math.floor(y + 0.5)))
        end
      end, 0, false)
    end
  end

  director:setDisplayStats(true)
  director:runWithScene(scene)
  release_print("Main runs its scene")
  demoScene, demoAt, demoSize = scene, at, size
end

-- With a channel SDK up (the publisher SDK when its settings are named), the
-- demo logs in through the user system, as the game does at start, and again
-- whenever the player logs out. A login is the game's once its second check
-- (extra API 103, with the login's data, which a game first has its server
-- verify) is made; from then its "Buy" item buys six gems through the SDK's
-- cash desk, and asks for the login before that.
if UserSystemManager then
  local users = UserSystemManager:getInstance()
  if users and users:isInited() then
    users:registerLoginCallback(function(result)
      -- The data holds the player's token: it goes on, never to the log.
      release_print("demo: login callback")
      if type(result) == "string" and result ~= "" then
        users:extraAPI(103, result)
        release_print("demo: logged in " .. tostring(users:isLogined()))
      end
    end)
    users:registerLogoutCallback(function()
      release_print("demo: logged out, logging in again")
      users:login()
    end)
    release_print("demo: logging in")
    users:login()
    if demoScene and gx.Menu and gx.MenuItemFont then
      local buy = gx.MenuItemFont:create("Buy")
      buy:registerScriptTapHandler(function()
        if not users:isLogined() then
          release_print("demo: log in first")
          users:login()
          return
        end
        release_print("demo: buying")
        users:purchase(cjson.encode({ productId = "gem6", productName = "六颗宝石", orderId = "demo-" .. os.time(),
                                      productCount = 1, payMoney = 6, uServerId = "1", roleId = "demo" }),
                       function(result) release_print("demo: purchase callback " .. tostring(result)) end)
      end)
      local shop = gx.Menu:create(buy)
      shop:setPosition(demoAt(demoSize.width * 0.8, demoSize.height * 0.15))
      demoScene:addChild(shop)
      tapTargets[#tapTargets + 1] = { "demo: Buy at", buy }
    end
  end
end
