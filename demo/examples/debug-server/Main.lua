-- Debug server: every request that carries the run's token comes to the
-- handler, which answers with a whole HTTP response.
local director = gx.Director:getInstance()
director:runWithScene(gx.Scene:create())

local server = RemoveKXHttpServerChildren:getInstance()
server:rTargetReqCCUScInfo(function(request)
  -- request.url, request.query_string, request.request_method, request.user_data, request.self
  local body = "running, asked for " .. request.url .. "\n"
  server:mgCCUDescNet("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " .. #body .. "\r\n\r\n" .. body)
end)
server:start()
