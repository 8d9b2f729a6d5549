-- The HTTP request object, the debug server and the digest task.
local client = YourKXHttpClientKO:new()
assert(tolua.type(client) == 'YourKXHttpClientKO')
assert(client:stop() == client)
-- The request forms with too few arguments start nothing and answer nil.
assert(YourKXHttpClientKO:toBeingSegisteringPYourFi() == nil)
assert(YourKXHttpClientKO:sCongLookupPNet('x') == nil)
assert(YourKXHttpClientKO:senDDACtrlParentGet() == nil)
assert(YourKXHttpClientKO:toGetBBCFDNARemove() == nil)
-- An empty URL is refused by the download itself.
assert(YourKXHttpClientKO:dMarkSomethingInfo('', '', '', function() end, function() end) == nil)
assert(YourKXHttpClientKO:sDowDescBBCNumParent(2) == YourKXHttpClientKO)
assert(YourKXHttpClientKO:purShiftTargetDowChildren() == YourKXHttpClientKO)

local fresh = RemoveKXHttpServerChildren:new()
assert(tolua.type(fresh) == 'RemoveKXHttpServerChildren')
assert(fresh:getPort() == '' and fresh:getRoot() == '' and fresh:getHost() == '')
local server = RemoveKXHttpServerChildren:getInstance()
assert(server ~= fresh and server:getPort() == PORTS, server:getPort())
assert(server:getRoot() == DATA and server:getHerPlatHisRooF() == DATA)
assert(server:getHost() == server:geHokerLoChenTargetIPAd())
assert(server:init() == server)
served = {}
server:rTargetReqCCUScInfo(function(t)
  served[#served + 1] = t.url
  server:mgCCUDescNet('HTTP/1.0 200 OK\r\n\r\npong')
end)
assert(server:start() == server)
assert(server:timHisParentDDACal(0) == server)
assert(RemoveKXHttpServerChildren:gFloderCCUIpByDHerNa('127.0.0.1') == '127.0.0.1')

local task = NetMD5TaskMark:new()
assert(tolua.type(task) == 'NetMD5TaskMark' and tolua.type(NetMD5TaskMark:create()) == 'NetMD5TaskMark')
assert(select('#', task:fInfoMDRemove5AsAction({}, function() end)) == 0)
