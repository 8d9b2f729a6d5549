-- Calls every function of the simple audio engine on the null sound device. `wav` is
-- a short sound file.
local sae = gx.SimpleAudioEngine:getInstance()
assert(tolua.type(sae) == "gx.SimpleAudioEngine" and gx.SimpleAudioEngine:getInstance() == sae)
assert(gx.SimpleAudioEngine.playBackgroundMusic == nil)

assert(sae:preloadMusic(wav) == sae)
assert(sae:setMusicVolume(0.5) == sae and sae:getMusicVolume() == 0.5)
assert(sae:playMusic(wav) == sae)
assert(sae:willPlayMusic() == true and type(sae:isMusicPlaying()) == "boolean")
assert(sae:pauseMusic() == sae and sae:resumeMusic() == sae and sae:rewindMusic() == sae)
assert(sae:stopMusic() == sae and sae:stopMusic(true) == sae)
sae:playMusic(wav, true)

assert(sae:preloadEffect(wav) == sae)
assert(sae:setEffectsVolume(0.25) == sae and sae:getEffectsVolume() == 0.25)
local id = sae:playEffect(wav)
assert(type(id) == "number" and id > 0)
local looped = sae:playEffect(wav, true, 1.5, -0.5, 0.75)
assert(looped ~= id)
assert(sae:pauseEffect(id) == sae and sae:resumeEffect(id) == sae and sae:stopEffect(id) == sae)
assert(sae:pauseAllEffects() == sae and sae:resumeAllEffects() == sae and sae:stopAllEffects() == sae)
assert(sae:unloadEffect(wav) == sae)

assert(gx.SimpleAudioEngine:destroyInstance() == gx.SimpleAudioEngine)
assert(not pcall(sae.stopAllEffects, sae), "the destroyed engine is refused")
local fresh = gx.SimpleAudioEngine:getInstance()
assert(type(fresh:getEffectsVolume()) == "number")
