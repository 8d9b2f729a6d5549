-- Rhythm: beats counted on the music's own clock. The song is yours: a WAV, Ogg
-- or FLAC file in demo/images/music/ ("music/song.wav" to a script).
local SONG = "music/song.wav"
local BEAT = 0.5  -- seconds from one beat to the next (120 a minute)

local director = gx.Director:getInstance()
director:runWithScene(gx.Scene:create())
local audio = gxexp.AudioEngine
local song = audio:play2d(SONG)
-- Right after play2d the file is not read yet: its duration is -1.
release_print("rhythm: duration at first " .. audio:getDuration(song))
audio:setFinishCallback(song, function() release_print("rhythm: the song ended") end)

local beats, lasts = 0, -1
director:getScheduler():scheduleScriptFunc(function()
  if lasts < 0 then
    lasts = audio:getDuration(song)
    if lasts >= 0 then release_print(string.format("rhythm: the song lasts %.1f s", lasts)) end
  end
  -- getCurrentTime is the song's position, on the sound device's (wall) clock:
  -- frames and their dt need not keep pace with it, and one frame may pass
  -- several beats.
  local beat = math.floor(audio:getCurrentTime(song) / BEAT)
  while beats < beat do
    beats = beats + 1
    release_print("rhythm: beat " .. beats)
  end
end, 0, false)
