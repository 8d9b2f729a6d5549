-- Calls every generated function of the device, the application and the GL view
-- (headless). Globals from the test: app (true when an application object exists).
assert(gx.Device:setAccelerometerEnabled(true) == gx.Device)
assert(gx.Device:setAccelerometerEnabled(false) == gx.Device)
assert(gx.Device:setAccelerometerInterval(0.5) == gx.Device)
assert(gx.Device:setKeepScreenOn(false) == gx.Device)
assert(gx.Device:vibrate(0.1) == gx.Device)
local dpi = gx.Device:getDPI()
assert(type(dpi) == "number" and dpi == math.floor(dpi))
assert(gx.Device.new == nil)

local a = gx.Application:getInstance()
assert(tolua.type(a) == "gx.Application" and gx.Application:getInstance() == a)
local platform = a:getTargetPlatform()
assert(platform == 4 or platform == 5)
assert(type(a:getCurrentLanguage()) == "number")
local code = a:getCurrentLanguageCode()
assert(code == nil or type(code) == "string")
assert(type(a:getVersion()) == "string")
assert(type(a:openURL("")) == "boolean")
assert(a:setAnimationInterval(1 / 60) == a and a:setAnimationInterval(1 / 30, 1) == a)

local v = gx.GLViewImpl:createWithRect("rect", {x = 0, y = 0, width = 32, height = 16})
assert(v == nil or tolua.type(v) == "gx.GLViewImpl")
if v then
  assert(v:getFrameSize().width == 32)
  local zoomed = gx.GLViewImpl:createWithRect("zoomed", {x = 0, y = 0, width = 8, height = 8}, 2)
  assert(tolua.type(zoomed) == "gx.GLViewImpl")
end
local full = gx.GLViewImpl:create("full")
assert(full == nil or tolua.type(full) == "gx.GLViewImpl")
local fs = gx.GLViewImpl:createWithFullScreen("fs")
assert(fs == nil or tolua.type(fs) == "gx.GLViewImpl")
