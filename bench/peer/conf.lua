-- The peer scene's window: 960 x 640, vsync off, no sound.
function love.conf(t)
  t.window.title = "peer sprite scene"
  t.window.width = 960
  t.window.height = 640
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
end
