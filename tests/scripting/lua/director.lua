-- Calls every function of the director on the live director (one with no GL view).
local d = gx.Director:getInstance()
assert(gx.Director:getInstance() == d)
assert(d:getTargetPlatform() == 1)
assert(d.retain == nil, "the director has no Lua base")

d:pause()
assert(d:isPaused())
assert(d:resume() == d and not d:isPaused())

local m = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}
d:resetMatrixStack()
d:pushMatrix(0)
d:loadMatrix(0, m)
d:multiplyMatrix(0, m)
local got = d:getMatrix(0)
assert(#got == 16 and got[1] == 4 and got[6] == 4 and got[16] == 1)
d:popMatrix(0)
d:loadIdentityMatrix(0)
assert(d:getMatrix(0)[1] == 1)
d:initProjectionMatrixStack(2)
d:pushProjectionMatrix(1)
d:loadProjectionMatrix(m, 1)
d:multiplyProjectionMatrix(m, 1)
d:loadProjectionIdentityMatrix(1)
d:popProjectionMatrix(1)
d:pushProjectionMatrix(99) -- past the stacks: ignored
d:resetMatrixStack()

d:setContentScaleFactor(2)
assert(d:getContentScaleFactor() == 2)
local px, pt = d:getWinSizeInPixels(), d:getWinSize()
assert(px.width == pt.width * 2 and px.height == pt.height * 2)
d:setContentScaleFactor(1)
assert(type(d:getVisibleSize().width) == "number" and type(d:getVisibleOrigin().x) == "number")
assert(type(d:convertToUI(d:convertToGL({x = 1, y = 2})).x) == "number")
assert(type(d:getZEye()) == "number")

d:setGLDefaultValues()
d:setDefaultValues()
d:setAlphaBlending(true)
d:setDepthTest(false)
d:setProjection(0)
d:setViewport()
d:setClearColor({r = 0, g = 0, b = 0, a = 1})

-- No scene runs: nil scenes and scene-stack moves change nothing.
d:runWithScene(nil)
d:pushScene(nil)
d:replaceScene(nil)
d:popToSceneStackLevel(5)
d:popToRootScene()
assert(d:getRunningScene() == nil)
assert(d:getNotificationNode() == nil)
d:setNotificationNode(nil)

-- Types without a table yet come back as nil; the texture cache is typed (this
-- director may not have made one).
local textureCache = d:getTextureCache()
assert(d:getOpenGLView() == nil and (textureCache == nil or tolua.type(textureCache) == "gx.TextureCache"))
assert(tolua.type(d:getScheduler()) == "gx.Scheduler" and d:setScheduler(d:getScheduler()) == d)
assert(tolua.type(d:getEventDispatcher()) == "gx.EventDispatcher")
assert(tolua.type(d:getActionManager()) == "gx.ActionManager" and d:setActionManager(d:getActionManager()) == d)
assert(d:setEventDispatcher(d:getEventDispatcher()) == d)
d:setOpenGLView(nil)
-- Nodes use these services; nil is refused.
for _, f in ipairs({d.setScheduler, d.setActionManager, d.setEventDispatcher}) do
  assert(not pcall(f, d, nil))
end
assert(tolua.type(d:getConsole()) == "gx.Console")

d:setAnimationInterval(0.5)
assert(d:getAnimationInterval() == 0.5)
d:setNextDeltaTimeZero(true)
assert(d:isNextDeltaTimeZero())
d:mainLoop(0.25)
assert(not d:isNextDeltaTimeZero() and d:getDeltaTime() == 0)
d:mainLoop(0.25)
assert(d:getDeltaTime() == 0.25 and d:getFrameRate() == 4)
d:setNextDeltaTimeZero(false)
d:mainLoop()
local frames = d:getTotalFrames()
d:drawScene()
assert(d:getTotalFrames() == frames + 1)
local t = gx.Director:getMainLoopTime()
assert(gx.Director:getMainLoopTime() == t and t > 0)
assert(type(d:checkSkipRender()) == "boolean")

d:setDisplayStats(true)
assert(d:isDisplayStats())
d:showStats(true)
d:showStats(false)
assert(type(d:getSecondsPerFrame()) == "number")
d:setDisplayStats(false)
assert(d:isSendCleanupToScene() == false or d:isSendCleanupToScene() == true)

for _, f in ipairs({d.handleTouchesBegin, d.handleTouchesMove, d.handleTouchesEnd, d.handleTouchesCancel}) do
  assert(f(d, 1, 10, 20) == d) -- no GL view: nothing to hand the touch to
end

assert(d:isValid())
d:stopAnimation()
assert(not d:isValid())
d:startAnimation()
assert(d:isValid())
assert(d:init() == true)
d:purgeCachedData()
assert(d:runPurification(function() error("never called") end) == d)

-- These take effect at the next main-loop pass, which this script never runs.
d:restart()
d:popScene()
d:endToLua()
