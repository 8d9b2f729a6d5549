-- The game's remote calls end to end: sessions, calls, replies, exceptions, a
-- push, the session events and the framing choice. The test defines EP (the
-- loopback server), EP2 (a second server), REFUSED (a closed port), GATEWAY and
-- PLAIN (raw peers that check the first bytes) before this module runs, and calls
-- frame() once per frame. The script notes what it sees in `log` and sets `done`.
log = {}
local function note(text) log[#log + 1] = text end
local function count(text)
  local n = 0
  for _, line in ipairs(log) do if line == text then n = n + 1 end end
  return n
end
local function seen(text) return count(text) > 0 end
local function seenPrefix(prefix)
  for _, line in ipairs(log) do if line:sub(1, #prefix) == prefix then return true end end
  return false
end

SessionManager = {}
function SessionManager:invokeError() note("invokeError") end

local sessions = CLuaSessionManager:getInstance()
local out = CLuaCdeOutgoing:getInstance()
local function shared(reset) return CLuaCdeSerializestream:getInstance(reset) end

local function onEvent(id, event, code, endpoint, count)
  local where = endpoint
  if endpoint == EP then where = "EP" elseif endpoint == EP2 then where = "EP2"
  elseif endpoint == REFUSED then where = "REFUSED" elseif endpoint == GATEWAY then where = "GATEWAY"
  elseif endpoint == PLAIN then where = "PLAIN" end
  if event == 3 then code = code ~= 0 and "code" or "0" end
  note(string.format("event %d %d %s %s %d", id, event, tostring(code), where, count))
end

local function onFailure(tag)
  return function(code, message) note(string.format("%s %d %s", tag, code, message)) end
end

-- One call: operation, int arguments, a reply that reads one int (or none).
local function call(session, operation, args, tag, withReply)
  shared(true)
  local onReply = nil
  if withReply ~= false then
    onReply = function() note(string.format("%s reply %d", tag, shared(false):readInt())) end
  end
  out:perpareInvoke(onReply, onFailure(tag), session, operation)
  local stream = shared(false)
  for _, value in ipairs(args) do stream = stream:writeInt(value) end
  out:invokeAsyncInAMIF()
end

-- Handler functions the calls still hold.
local function storedHandlers()
  local n = 0
  for _ in pairs(debug.getregistry().toluafix_refid_function_mapping or {}) do n = n + 1 end
  return n
end

local packets = -1
local handlersBefore = -1
local steps = {
  function()
    note("created " .. tostring(sessions:createSession(onEvent, 1, EP)))
    -- Made while the session connects: parked, then sent on the connect.
    call(1, 10, {7, 8}, "early")
    return function() return seen("event 1 1 0 EP 0") and seen("early reply 7") end
  end,
  function()
    handlersBefore = storedHandlers()
    call(1, 12, {1}, "thrown")
    return function() return seen("thrown 31337 loopback failure") end
  end,
  function()
    -- The call's binding went back to its pool: both handler functions are forgotten.
    note(storedHandlers() == handlersBefore and "handlers forgotten" or "handlers kept")
    return function() return true end
  end,
  function()
    CDELuaMessageHandler:registerHandler(function(id)
      note(string.format("push %d %d", id, shared(false):readInt()))
    end, 300)
    call(1, 17, {55}, "pushing")
    return function() return seen("push 300 55") and seen("pushing reply 0") end
  end,
  function()
    call(1, 16, {3}, "late")
    wantAdvance = 10001
    return function() return seen("late 20003 CTimeOutException") end
  end,
  function()
    note("again " .. tostring(sessions:createSession(onEvent, 1, EP)))
    return function() return count("event 1 1 0 EP 0") == 2 end
  end,
  function()
    packets = sessions:getNumPacketReceived(1)
    sessions:abandon(1)
    note("abandoned " .. tostring(sessions:getNumPacketReceived(1)))
    return function() return seen(string.format("event 1 2 0 EP %d", packets)) end
  end,
  function()
    sessions:createSession(onEvent, 2, EP)
    call(2, 18, {0}, "closing")
    return function() return seen("closing 20005 CConnectionClosedException") and seenPrefix("event 2 2 0 EP ") end
  end,
  function()
    sessions:createSession(onEvent, 3, REFUSED)
    call(3, 10, {1}, "refused")
    return function() return seen("event 3 3 code REFUSED 0") and seen("refused 20004 CConnectionNotConnectException") end
  end,
  function()
    sessions:createSession(onEvent, 4, EP)
    return function() return seen("event 4 1 0 EP 0") end
  end,
  function()
    note("moved " .. tostring(sessions:createSession(onEvent, 4, EP2)))
    return function() return seenPrefix("event 4 2 0 EP ") and seen("event 4 1 0 EP2 0") end
  end,
  function()
    call(4, 10, {44}, "moved")
    return function() return seen("moved reply 44") end
  end,
  function()
    local n = sessions:getNumPacketReceived(4)
    sessions:clearPacketReceived(1, 4)
    local less = sessions:getNumPacketReceived(4)
    sessions:clearPacketReceived(n + 5, 4)
    note(string.format("packets %s %s %s", tostring(n >= 1), tostring(less == n - 1),
                       tostring(sessions:getNumPacketReceived(4) == 0)))
    note(string.format("bytes %s %s", tostring(sessions:getSendSize(4) > 0), tostring(sessions:getRecvSize(4) > 0)))
    -- A second id on a connected endpoint shares its session and connection.
    note("shared " .. tostring(sessions:createSession(onEvent, 7, EP2)) .. " " ..
         tostring(sessions:getSendSize(7) == sessions:getSendSize(4)))
    sessions:removeSession(7)
    -- Forgotten without a close: no event, and the getters find nothing any more.
    sessions:removeSession(4)
    note("removed " .. sessions:getSendSize(4))
    return function() return true end
  end,
  function()
    __IS_TX__ = true
    sessions:createSession(onEvent, 5, GATEWAY)
    call(5, 10, {5}, "gateway")
    __IS_TX__ = 1
    sessions:createSession(onEvent, 6, PLAIN)
    call(6, 10, {6}, "plain")
    __IS_TX__ = nil
    return function() return seen("event 5 1 0 GATEWAY 0") and seen("event 6 1 0 PLAIN 0") end
  end,
  function()
    -- No session, then no handlers: nothing is sent, the scripts hear of it.
    call(99, 10, {1}, "nosession")
    shared(true)
    out:perpareInvoke(nil, nil, 4, 10)
    out:invokeAsyncInAMIF()
    return function() return true end
  end,
}

local current = 0
local waiting = nil
function frame()
  if done then return end
  if waiting and not waiting() then return end
  current = current + 1
  if steps[current] then
    note("step " .. current)
    waiting = steps[current]()
  else
    done = true
  end
end
