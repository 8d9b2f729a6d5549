-- The sprite scene of bench/sprite_scene.cpp in the peer engine: N rotating 32 x 32
-- sprites of one white texture, centres in 16..944 x 16..624; 100 frames timed
-- after 10 warm-up frames. Run: xvfb-run -a -s "-screen 0 960x640x24" love bench/peer N
local count, image, sprites, frames, start = 1000, nil, {}, 0, 0

function love.load(args)
  count = tonumber(args[1]) or count
  local pixels = love.image.newImageData(32, 32)
  pixels:mapPixel(function() return 1, 1, 1, 1 end)
  image = love.graphics.newImage(pixels)
  love.math.setRandomSeed(1234)
  for i = 1, count do
    sprites[i] = {16 + love.math.random() * 928, 16 + love.math.random() * 608, love.math.random() * 2 * math.pi}
  end
end

function love.update()
  frames = frames + 1
  if frames == 11 then start = love.timer.getTime() end
  if frames == 111 then
    local seconds = love.timer.getTime() - start
    print(string.format("peer: %d sprites (window), 100 frames: %.1f frames per second", count, 100 / seconds))
    love.event.quit()
  end
  for _, s in ipairs(sprites) do s[3] = s[3] + 0.01 end
end

function love.draw()
  for _, s in ipairs(sprites) do love.graphics.draw(image, s[1], s[2], s[3], 1, 1, 16, 16) end
end
