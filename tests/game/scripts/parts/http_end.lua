-- The debug server after the test's exchange.
local server = RemoveKXHttpServerChildren:getInstance()
assert(server:unrNBAReqRNASDDA() == server)
assert(server:stop() == server)
assert(RemoveKXHttpServerChildren:destroyInstance() == RemoveKXHttpServerChildren)
