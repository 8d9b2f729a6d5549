-- The first entry module: the error handler of every call into Lua, then settings
-- the other scripts read.

-- Lua errors are shown only by this handler (the native side stays silent), so a
-- game defines it here, before anything else runs: the message and the stack,
-- every line marked "LUA ERROR" so it is easy to find in the log.
function __G__TRACKBACK__(message)
  local report = debug.traceback(tostring(message), 2)
  for line in string.gmatch(report, "[^\n]+") do
    release_print("LUA ERROR: " .. line)
  end
  return message
end

-- This chunk began before the handler existed, so its own work runs under the
-- handler explicitly; an error still fails the chunk (and the run).
local ok, failure = xpcall(function()
  DEMO = { title = "Tolvik demo", clear = { 0.18, 0.42, 0.62 } }
  release_print("Agent ready")
end, __G__TRACKBACK__)
if not ok then error(failure, 0) end
