-- Calls every function of the GL view on the director's live view: a headless
-- 1136 x 640 frame.
local d = gx.Director:getInstance()
local v = d:getOpenGLView()
assert(tolua.type(v) == "gx.GLViewImpl")
assert(v["end"] == nil, "registered as endToLua")
assert(v:getReferenceCount() >= 1, "a gx.Ref")
assert(v:isOpenGLReady())

local function near(a, b) return math.abs(a - b) < 1e-3 end
local function size(s) return s.width .. "x" .. s.height end

assert(v:setFrameSize(1136, 640) == v)
assert(size(v:getFrameSize()) == "1136x640")

-- Show all: the design fits, the frame's spare width is split on both sides.
assert(v:setDesignResolutionSize(960, 640, 2) == v)
assert(v:getResolutionPolicy() == 2)
assert(v:getScaleX() == 1 and v:getScaleY() == 1)
assert(size(v:getVisibleSize()) == "960x640" and size(d:getWinSize()) == "960x640")
assert(size(v:getDesignResolutionSize()) == "960x640")
local o = v:getVisibleOrigin()
assert(o.x == 0 and o.y == 0)
local vp = v:getViewPortRect()
assert(vp.x == 88 and vp.y == 0 and vp.width == 960 and vp.height == 640)

-- A zero side changes nothing.
v:setDesignResolutionSize(0, 100, 1)
assert(v:getResolutionPolicy() == 2 and size(v:getDesignResolutionSize()) == "960x640")

-- The scissor box goes through the scale and the viewport origin and back.
assert(v:setScissorInPoints(10, 20, 30, 40) == v)
local box = v:getScissorRect()
assert(box.x == 10 and box.y == 20 and box.width == 30 and box.height == 40)
assert(type(v:isScissorEnabled()) == "boolean")
assert(v:setViewPortInPoints(0, 0, 960, 640) == v)

-- No border: the larger factor for both axes; the visible area is the frame in
-- design units, centred.
v:setDesignResolutionSize(960, 640, 1)
local k = 1136 / 960
assert(near(v:getScaleX(), k) and near(v:getScaleY(), k))
local vs = v:getVisibleSize()
assert(near(vs.width, 960) and near(vs.height, 640 / k))
o = v:getVisibleOrigin()
assert(near(o.x, 0) and near(o.y, (640 - 640 / k) / 2))
local r = v:getVisibleRect()
assert(near(r.y, o.y) and near(r.height, vs.height))

-- Fixed height: the height's factor, the design width widened to the next whole point.
v:setDesignResolutionSize(960, 630, 3)
assert(v:getResolutionPolicy() == 3)
assert(near(v:getScaleX(), 640 / 630) and v:getScaleX() == v:getScaleY())
assert(size(v:getDesignResolutionSize()) == "1119x630")

-- What this platform fixes.
assert(v:setFrameZoomFactor(3) == v and v:getFrameZoomFactor() == 1)
assert(v:getRetinaFactor() == 1)
assert(v:windowShouldClose() == false)
assert(v:setCursorVisible(false) == v)
assert(v:setContentScaleFactor(2) == true)
assert(type(v:getContentScaleFactor()) == "number")
assert(v:isRetinaDisplay() == (v:getContentScaleFactor() == 2))
v:setDesignResolutionSize(960, 640, 2)

assert(v:setViewName("main") == v and v:getViewName() == "main")
assert(v:setIMEKeyboardState(true) == v)
v:setIMEKeyboardState(false)
assert(v:pollEvents() == v and v:swapBuffers() == v)
-- No script can hold a renderer.
assert(not pcall(v.renderScene, v, d:getRunningScene(), nil))

-- Ending the view: the director stops using it, the script's value goes dead.
assert(v:endToLua() == v)
