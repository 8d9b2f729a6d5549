-- Trails, the animated camera and water (TEXTURE is a written image).
local target = gx.Node:create()
local t = qd.NBAAnimTrailMark:create(3)
assert(tolua.type(t) == 'gx.NBAAnimTrailMark' and t:init(3) == true)
assert(t:foDDANetBasBeing(target) == t and t:reset() == t and t:blendFunc({src = 1, dst = 771}) == t)
assert(t:setTexture(TEXTURE) == t and t:setTexture(gx.Director:getInstance():getTextureCache():addImage(TEXTURE)) == t)
assert(t:setTexture(nil) == t and t:setTexture('absent.png') == t)  -- the cache's stand-in
assert(t:setShieldSVMChildren(0.3) == t and t:seFloderFolOpenPlatEn(false) == t)
assert(t:fRemoveToRemoveDDA(target, -1, 1) == t and t:fRemoveToRemoveDDA(nil, 0, 0) == t)
local cam = qd.RemoveAnimCameraInfo:create()
assert(tolua.type(cam) == 'gx.RemoveAnimCameraInfo' and cam:seAltAcHokerNet('absent.c3b') == cam)
local w = qd.ShiftWaterNodeHer:create()
assert(tolua.type(w) == 'gx.ShiftWaterNodeHer')
assert(w:setReChildrenChildrenMapChen(TEXTURE) == w and w:seInfoNoBeingMapSomething(TEXTURE) == w)
assert(w:seFlagRemoveWatSizHis({width = 10, height = 5}) == w)
assert(w:seHelperTargetGRatInfo(0.5) == w and w:setSpeed(0.2) == w)

-- Effects (EFFECT: a written effect of key frames 0 to 4 with one hang layer; MODEL a
-- skinned model).
local E = qd.KFCFxEffectToday
local empty = E:new()
assert(tolua.type(empty) == 'gx.KFCFxEffectToday' and empty:getMKeKFCFrShiftTime() == 0)
local holder = gx.Node:create()
holder:addChild(E:new())
assert(tolua.type(holder:getChildren()[1]) == 'gx.KFCFxEffectToday')  -- pushed as a node, typed as an effect
local e = E:create(EFFECT, 7)
assert(tolua.type(e) == 'gx.KFCFxEffectToday' and e:gCCURuSegisteringOpenVer() == 7 and E:create(EFFECT):gCCURuSegisteringOpenVer() == 0)
assert(e:getMKeKFCFrShiftTime() == 4)
assert(e:geInfoInCongFloderB() == nil and e:setInIntervalFlagCtrlBas(target) == e and e:geInfoInCongFloderB() == target)
assert(e:setInIntervalFlagCtrlBas(nil) == e and e:geInfoInCongFloderB() == nil)
assert(e:sCongTargetBeFToday(2) == e and e:setVMShieldOpenMLo(2) == e and e:stMarkECCUParent() == e)
local model = qd.VMSkinNodeInfo:create()
assert(model:sHerGatePlatSou(MODEL))
assert(e:isFloderAttKFCOnTodayMod() == false and e:aOnAdultTargetMNBA(nil) == e and e:aOnAdultTargetMNBA(model) == e)
assert(e:detNBAFrParentAdultM() == e and e:isFloderAttKFCOnTodayMod() == false)
assert(E:isCCUSimEffSWeiTarget() == true and E:setSimHokerChenESyCong(false) == E and E:isCCUSimEffSWeiTarget() == false)
assert(E:setSimHokerChenESyCong(true) == E)
-- The hand-written callbacks, one protected call each.
local checked = {}
for i, call in ipairs({
  function() return E:cheDDAExAndActionDDDA('EffectSystem/absent.json', function(ok) checked[#checked + 1] = ok end) end,
  function() return E.cheDDAExAndActionDDDA(nil, 'EffectSystem/absent.json', function(ok) checked[#checked + 1] = ok end) end,
  function() return E:cheDDAExAndActionDDDA('EffectSystem/absent.json') end,
  function() return e:inYourFlagVMCalBac(2, function() end) end,
  function() return e:sEnBeingCalChildrenBacNet(function() end) end,
  function() return e:seSNBACaVMBacClose(function() end) end,
}) do
  local ok, message = pcall(call)
  assert(ok, message)
  assert(select('#', call()) == 0, i)
end
assert(#checked == 4 and not checked[1] and not checked[4], #checked)
