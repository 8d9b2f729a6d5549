-- Calls every generated function of the "gxexp" audio classes on the null sound
-- device. `wav` is a short sound file.
local A = gxexp.AudioEngine
assert(A:lazyInit() and A:isEnabled())
assert(A:getMaxAudioInstance() == 24)
assert(A:setMaxAudioInstance(30) == false and A:getMaxAudioInstance() == 24)
assert(A:setMaxAudioInstance(8) == true and A:getMaxAudioInstance() == 8)

local profile = gxexp.AudioProfile:new()
assert(tolua.type(profile) == "gxexp.AudioProfile" and profile.name == "" and profile.maxInstances == 0)
profile.name = "ui"
local id = A:play2d(wav, false, 0.5, profile)
assert(id >= 0 and A:getPlayingAudioCount() == 1)
-- Numbers read as names: the audio-id form is never reached.
assert(A:getProfile("ui").name == "ui" and A:getProfile(id) == nil)
assert(A:setFinishCallback(id, function() end) == nil and A:preload(wav) == A)
assert(A:getProfile("none") == nil and A:getDefaultProfile() ~= nil)
assert(A:getVolume(id) == 0.5 and A:setVolume(id, 0.25) == A and A:getVolume(id) == 0.25)
assert(A:setLoop(id, true) == A and A:isLoop(id))
assert(type(A:setCurrentTime(id, 0)) == "boolean" and type(A:getCurrentTime(id)) == "number")
assert(type(A:getDuration(id)) == "number" and type(A:getState(id)) == "number")
assert(A:getState(12345) == -1)
assert(A:pause(id) == A and A:resume(id) == A)
assert(A:pauseAll() == A and A:resumeAll() == A)
assert(A:stop(id) == A and A:stopAll() == A)
assert(A:play2d(wav .. ".absent") == -1)
assert(A:uncache(wav) == A and A:uncacheAll() == A)
assert(A:setEnabled(false) == A and not A:isEnabled() and A:play2d(wav) == -1)
A:setEnabled(true)
assert(A:endToLua() == A)
A:setMaxAudioInstance(24)
