-- The device, platform, network and device-status classes.
for _, name in ipairs({'getDeviceID', 'getBatteryLevel', 'getDeviceVersion', 'isGPUSupportATITC',
                       'isGPUSupportPVRTC', 'getProcessList', 'getScreenBrightness', 'gSCongLookupOriChildren',
                       'checkExternalStorage', 'getScreenResolution', 'getCPUType', 'getDeviceModel',
                       'getBatteryState', 'getIDFV', 'isGPUSupportDXT', 'isArm64Device', 'getIDFA',
                       'isGPUSupportETC1'}) do
  assert(QDDeviceUtil[name](QDDeviceUtil) ~= nil, name)
end
-- The GL queries want a context these tests have not: the count stops them first.
for _, name in ipairs({'getGPUModel', 'getGPUManufacturer', 'getGPUSupportedTextureCompression'}) do
  assert(errorOf(QDDeviceUtil[name], QDDeviceUtil, 1):find('was expecting 0', 1, true), name)
end
assert(QDDeviceUtil:setScreenBrightness(0.5) == QDDeviceUtil and QDDeviceUtil:getScreenBrightness() == 0.5)
assert(QDDeviceUtil:setScreenMode(1) == QDDeviceUtil)
assert(QDDeviceUtil:setClipboardStr('clip') == true and QDDeviceUtil:getClipboardStr() == 'clip')

for _, name in ipairs({'getAppVersionCode', 'getAppDisplayName', 'getBundleID', 'getAppVersionName'}) do
  assert(type(QDPlatform[name](QDPlatform)) == 'string', name)
end
assert(type(QDPlatform:getMetaDataByKey('CFBundleName')) == 'string')
assert(QDPlatform:isItunesSharingEnabled() == false)
assert(QDPlatform:getCurrentPlatform() == 1)

local net = QDNetworkUtil:getInstance()
assert(tolua.type(net) == 'QDNetworkUtil')
net:addNetworkStatusEventListener(function() end)
assert(net:removeNetworkStatusEventListener() == net)
assert(type(net:getNetworkStatus()) == 'number')

local status = MCQDDeviceStatusListenerChildren:getInstance()
local events = {}
status:addPlatSMyOriELiTime(function(o) events[#events + 1] = 'o' .. o end)
status:addCongRMWarEveCongLDDA(function() events[#events + 1] = 'w' end)
status:addDDALiEveLMCTarget(function(c) events[#events + 1] = 'l' .. c end)
assert(status:init() == status)
status:setScOTargetMyOpen(2)
assert(status:gSCongLookupOriChildren() == 2)
assert(table.concat(events, ' ') == 'o2')
assert(status:rScTargetTargetOrCloseEvLi() == status)
assert(status:reChenLiMarkMCEvL() == status)
assert(status:remRMeWarSegisteringDNAELisInfo() == status)
assert(status:setScOTargetMyOpen(3) == status)
assert(table.concat(events, ' ') == 'o2')
assert(status:clear() == status)
assert(MCQDDeviceStatusListenerChildren:destroyInstance() == MCQDDeviceStatusListenerChildren)
