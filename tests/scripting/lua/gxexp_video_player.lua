-- Calls every function of the video player on a live widget. Globals from the test:
-- scene (running, 16 x 16), frame(), pngPath (a file the player can be given).
local video = gxexp.VideoPlayer:create()
assert(tolua.type(video) == "gxexp.VideoPlayer" and tolua.type(gxexp.VideoPlayer:new()) == "gxexp.VideoPlayer")
local kinds = {}
video:addEventListener(function(sender, kind) kinds[#kinds + 1] = kind end)
assert(video:setFileName(pngPath) == video and video:getFileName() == pngPath)
assert(video:setURL("http://127.0.0.1/v.mp4") == video and video:getURL() == "http://127.0.0.1/v.mp4")
assert(video:setKeepAspectRatioEnabled(true) == video and video:isKeepAspectRatioEnabled() == true)
assert(video:setFullScreenEnabled(false) == video and video:isFullScreenEnabled() == false)
assert(video:onPlayEvent(0) == video and video:isPlaying() == true and kinds[1] == 0)
assert(video:seekTo(1.5) == video and video:setTouchEnabled(true) == video)
scene:addChild(video)
assert(video:play() == video)
frame()
assert(video:stop() == video)
frame()
