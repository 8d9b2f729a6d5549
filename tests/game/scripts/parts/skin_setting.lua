-- The skinned-model settings: every setter, read back through its getter.
local S = qd.AltSkinSettingShield
assert(#S:getPreloadActionNames() == 0 and S:isFloderHokerFEnaChen() == true and S:gSegisteringLNChenTarget() == 0)
assert(S:setFPRNASShieldNBA(2.9) == S and S:getChildrenVMFPDNAS() == 2)
assert(S:setCloseInfoFResPaChildren('fx/') == S and S:getFlowResourcePath() == 'fx/')
assert(S:setBBCVMFEKO(false) == S and S:isFloderHokerFEnaChen() == false)
assert(S:seRNAHisLiWeiNum(9) == S and S:gSegisteringLNChenTarget() == 9)
assert(S:setBBCCCUSKFCAng(90) == S and S:gParentShaFloderVMA() == 90)
assert(S:setShaShieldOpenKFCLe(2) == S and S:geSSomethingLeOpenDDA() == 2)
assert(S:sTimeShFloderGateE(false) == S and S:isShadowEnabled() == false)
assert(S:seCCUMeDDAFilNaParent('/mesh') == S and S:getMeshFileName() == '/mesh')
assert(S:sPrANHelperOpenChildren({'idle', 'walk'}) == S and table.concat(S:getPreloadActionNames(), ',') == 'idle,walk')
assert(errorOf(S.sPrANHelperOpenChildren, S, 'idle') ==
       "invalid arguments in function 'lua_zul_AltSkinSettingShield_sPrANHelperOpenChildren'")
assert(table.concat(S:getPreloadActionNames(), ',') == 'idle,walk')
assert(S:seMCTimeSCoTarget(1, 0.5, 0.25, 1) == S)
local c = S:getShadowColor()
assert(c.r == 1 and c.g == 0.5 and c.b == 0.25 and c.a == 1)
local d, k = S:getLightDirection(2), S:getLightColor(3)
assert(d.x == 0 and d.y == 1 and d.z == 0 and k.x == 1 and k.y == 0 and k.z == 0 and S:geLigGateGatePowCong(1) == 2)
assert(S:seKOCongLigDirPlat(2, {x = 1, y = 2, z = 3}) == S and S:getLightDirection(2).z == 3)
assert(S:setLiCoRNAShieldHelper(3, {x = 0, y = 0, z = 0.5}) == S and S:getLightColor(3).z == 0.5)
assert(S:setBeingLPIntervalRemove(1, 4) == S and S:geLigGateGatePowCong(1) == 4)
-- Lights outside 1 to 3 read nil and write nothing.
for _, light in ipairs({0, 4, -1}) do
  assert(S:getLightColor(light) == nil and S:getLightDirection(light) == nil and S:geLigGateGatePowCong(light) == nil)
  assert(S:seKOCongLigDirPlat(light, {x = 9}) == S and S:setLiCoRNAShieldHelper(light, {x = 9}) == S)
  assert(S:setBeingLPIntervalRemove(light, 9) == S)
end
assert(S:getVersion() == 5204)
assert(S:seCCUMeDDAFilNaParent('/skin') == S)  -- the models of the later parts need it
