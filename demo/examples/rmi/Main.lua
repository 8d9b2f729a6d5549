-- RMI client: a session to the test build's loopback server, a call and its
-- reply, a server push, and a new session each second while the server is away.
local ENDPOINT = "127.0.0.1:4100"  -- host:port
local ID = 1                       -- the session id, the script's own choice
local ECHO, PUSH = 10, 17          -- the server's operations: echo an int; push it as message 300

local director = gx.Director:getInstance()
director:runWithScene(gx.Scene:create())
local sessions = CLuaSessionManager:getInstance()
local out = CLuaCdeOutgoing:getInstance()

-- A call on an id that has no session runs the Lua chunk "SessionManager:invokeError()".
SessionManager = {}
function SessionManager:invokeError() release_print("rmi: no session, call dropped") end

local function call(operation, value, onReply)
  local stream = CLuaCdeSerializestream:getInstance()  -- emptied for the new call
  out:perpareInvoke(onReply, function(code, message)
    release_print("rmi: call failed " .. code .. " " .. message)
  end, ID, operation)
  stream:writeInt(value)
  out:invokeAsyncInAMIF()
end

-- ECHO's reply holds one int; PUSH's reply is empty.
local function echoed()
  release_print("rmi: reply " .. CLuaCdeSerializestream:getInstance(false):readInt())
end
local function pushAsked() release_print("rmi: push asked") end

CDELuaMessageHandler:registerHandler(function(messageId)
  local value = CLuaCdeSerializestream:getInstance(false):readInt()
  release_print("rmi: push " .. messageId .. " " .. value)
end, 300)

local connected = false
local function onEvent(id, event, code, endpoint, packets)
  if event == 1 then
    connected = true
    release_print("rmi: connected to " .. endpoint)
    call(ECHO, 7, echoed)
    call(PUSH, 55, pushAsked)
  elseif event == 2 then  -- the session is forgotten; nothing reconnects by itself
    connected = false
    release_print("rmi: closed after " .. packets .. " packets")
  else  -- 3: the connect failed; the session stays, createSession tries again
    release_print("rmi: cannot connect (" .. code .. ")")
  end
end

sessions:createSession(onEvent, ID, ENDPOINT)
director:getScheduler():scheduleScriptFunc(function()
  if not connected then
    call(ECHO, 1, echoed)
    sessions:createSession(onEvent, ID, ENDPOINT)
  end
end, 1, false)
