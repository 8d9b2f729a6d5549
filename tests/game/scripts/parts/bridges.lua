-- The notification, account, camera and voice bridges.
local centre = GateKXPushNotificationCenterMark:getInstance()
assert(tolua.type(centre) == 'GateKXPushNotificationCenterMark')
local flags = {}
centre:rAdultNotTodayMarkHan(function(t) flags[#flags + 1] = tostring(t.flag) end)
centre:exNoActionChenGateHan(true)
assert(flags[1] == 'true')
assert(centre:addLocalNotificationAtNextTime('08:00:00', 'wake', '1,2') == centre)
assert(centre:addLocalNotificationSinceTime(60, 'soon') == centre)
assert(centre:setInvalidNotificationTimeInterval('23:00:00', 8) == centre)
assert(centre:seHelperNoSNaDNAKO('bell') == centre)
assert(centre:active() == centre)
assert(centre:remKFCAllBeingNotFLuPlat() == centre)

local users = UserSystemManager:getInstance()
assert(tolua.type(users) == 'UserSystemManager')
for _, name in ipairs({'isInited', 'hasUserCenter', 'isLogined'}) do assert(type(users[name](users)) == 'boolean', name) end
assert(type(users:getAppID()) == 'string' and type(users:getAppKey()) == 'string')
assert(type(users:getChannelId()) == 'string')
for _, call in ipairs({{'openUserCenter'}, {'update', 'text'}, {'setDeviceOrientation', 1}, {'logout'},
                       {'extraAPI', 3, 'x'}, {'openURL', 'https://example.org/'}, {'login'}}) do
  assert(users[call[1]](users, unpack(call, 2)) == users, call[1])
end
-- Ending the game belongs to the director's tests.
assert(errorOf(users.gameEnd, users, 1):find('was expecting 0', 1, true))
users:registerInitCallback(function() end)
users:registerLoginCallback(function() end)
users:registerLogoutCallback(function() end)
users:registerExtraApiCallBack(function() end)
users:purchase('{"id":1}', function() end)

local camera = MCKXCameraManagerVM:getInstance()
local second = MCKXCameraManagerVM:new()
assert(tolua.type(second) == 'MCKXCameraManagerVM' and second ~= camera)
assert(camera:getCaptureHandler() == 0)
camera:regCapTimeCBAHanKFC(function() end)
assert(camera:getCaptureHandler() ~= 0 and second:getCaptureHandler() == 0)
camera:uTargetShiftGateH(function() end)
assert(camera:getCaptureHandler() == 0)
assert(camera:opeHisMyCHelper(DATA .. 'photo.png', 64, 64, 1) == camera)
assert(camera:opeBBCAlbActionSegistering(DATA .. 'photo.png', 64, 64, 2) == camera)

local voice = SomethingKXAudioManagerSomething:getInstance()
assert(voice:getRecordHandler() == 0 and voice:getPlayHandler() == 0)
voice:rRHaFloderCBAAlt(function() end)
voice:regPlatPlaKFCHanHis(function() end)
assert(voice:getRecordHandler() ~= 0 and voice:getPlayHandler() ~= 0)
assert(type(voice:canDNAParentReKFC()) == 'boolean')
assert(type(voice:stMarkRBBCSomething(DATA .. 'voice.amr')) == 'boolean')
assert(voice:stoTimeRecMyKO() == voice)
assert(type(voice:sInfoChildrenPFloder(DATA .. 'voice.amr')) == 'boolean')
assert(voice:stMarkPlRNAChildren() == voice)
