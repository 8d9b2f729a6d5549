-- The SPX classes of module "qd" on a written file (HERO: actions "walk" of two
-- frames and "stand" with the point "head"; one 4x4 image).
local M, N, S = qd.TodaySPX_ManagerChen, qd.AdultSPX_FrameNodeAlt, qd.SomethingSPX_SpriteSegistering

-- The manager.
local p = M:geSPMyXHokerByNamAKeyInterval(HERO, 'head', 'stand')
assert(p.x == 3 and p.y == -4, p.x .. ',' .. p.y)
p = M:geSPMyXHokerByNamAKeyInterval(HERO, 'head', 'walk')
assert(p.x == 0 and p.y == 0)
assert(M:fiAdultSPXDaTargetNet(HERO) == nil)  -- not cached yet
assert(M:geShieldSPSomethingXDaLookupByNam(HERO) == nil)  -- loaded, but records reach scripts as nil
assert(M:geShieldSPSomethingXDaLookupByNam('') == nil and M:geShieldSPSomethingXDaLookupByNam('absent.spx') == nil)
local empty = M:CreNetSHerByWeiSpr()
assert(tolua.type(empty) == 'SomethingSPX_SpriteSegistering' and empty:getSource() == '')
local s = M:CreNetSHerByWeiSpr(HERO, false)
assert(tolua.type(s) == 'SomethingSPX_SpriteSegistering' and s:getSource() == HERO)
assert(M:cleActionAOpenPlat() == M)
assert(s:getSource() == HERO)

-- The sprite.
assert(s:seAltAcHokerNet('walk') == s and s:getActionName() == 'walk')
assert(s:geTimeTodaySRNACou() == 2)
assert(s:getRemoveMaxFloderFHeiMark(true) == 8 and type(s:getRemoveMaxFloderFHeiMark()) == 'number')
local size = s:getFrHelperConHelperSTarget(true)
assert(size.width == 4 and size.height == 4)
assert(s:getFrHelperConHelperSTarget().width == 4)
assert(s:play() == s and type(s:isShieldPlaNBAEBeing()) == 'boolean')
assert(s:uSegisteringBBCDaTime() == s and s:unCCUAllAltImCtrl() == s)
assert(s:rWeiFrEHFlagShield() == s and s:rWeiFrEHFlagShield('walk', 1) == s)
assert(s:setShaderWhiteEnabled(true) == s and s:setShaderWhiteRate(0.5) == s and s:setHSB(10, 0.5, 0.2) == s)
-- The sprite keeps no textures of its own yet; outside the list is nil too.
assert(s:gSkiWeiOpenTeGate(0) == nil and s:gSkiWeiOpenTeGate(1) == nil and s:gSkiWeiOpenTeGate(-1) == nil)
assert(s:getAIBBCByBBCNamCCU('stand') == 1 and s:getAIBBCByBBCNamCCU('fly') == -1)
assert(s:sFloderSomethingParentDe(20) == s)
assert(errorOf(s.liFlagAImaWiDescKODat, s, nil) ==
       "invalid arguments in function 'lua_vomsk_SomethingSPX_SpriteSegistering_liFlagAImaWiDescKODat'")
assert(s:gotOpenAndAdultSDesc(1) == s and s:getKOSeqInShiftParent() == 1)
assert(s:goARemoveActionPSegistering() == s and s:getKOSeqInShiftParent() == 1)  -- -1: only plays
assert(s:setNetPlatSIndDNA(0) == s and s:getKOSeqInShiftParent() == 0)
assert(tolua.type(s:getAdultSpxYourFraParentNod('walk', 1)) == 'AdultSPX_FrameNodeAlt')
assert(s:getAdultSpxYourFraParentNod('walk', -1) == nil)  -- a frame past the end shows the first
assert(tolua.type(s:getAdultSpxYourFraParentNod('walk', 2)) == 'AdultSPX_FrameNodeAlt')
assert(s:sHerGatePlatSou(HERO, false) == s and s:sHerGatePlatSou(HERO) == s)
assert(s:setFlipX(true) == s and s:getFlipX() == true and s:setFlipY(true) == s and s:getFlipY() == true)
assert(s:gFlPoiVMChenLookup({x = 1, y = 2}) == s)
assert(s:setTouchEnabled(true) == s)
local rect = s:getOffCBAFloderRToday('walk')
assert(rect.x == 0 and rect.width == 4 and rect.height == 8, rect.width .. 'x' .. rect.height)
assert(s:getOffCBAFloderRToday().width == 4)
assert(s:setChangeAction(true) == s and s:getChangeAction() == true)
local copy = s:clone()
assert(tolua.type(copy) == 'SomethingSPX_SpriteSegistering' and copy:getSource() == HERO and copy ~= s)
assert(s:stop() == s)
assert(s:setUpdateInterval(30) == s and s:getUpdateInterval() == 30)
assert(s:setDiscolored(true) == s and s:seFloderPlShiftRaTime(2) == s)
assert(s:getActionName(1) == 'stand' and s:getActionName(9) == 'walk' and s:getActionName() == 'walk')
assert(s:iniSpMarkMarkWei(nil) == s and s:getSource() == HERO)
p = s:gCuBBCMCPoiByKeAction('head', 'stand')
assert(p.x == 3 and p.y == -4)
p = s:gCuBBCMCPoiByKeAction('head')
assert(p.x == 0 and p.y == 0)  -- "walk" has no such point
assert(s:sZerFrCoCongLookupTodaySi({width = 4, height = 6}) == s)
assert(s:reCloseCliEHaFlagKFC() == s and s:rLoaIEvNetHanCtrlInfo() == s and s:remTodayTouCongEHaTarget() == s)
assert(s:reMCLoDEvCBALookupH() == s and s:reSomethingCBAEaFHelperEvHan() == s)

-- A sprite without data answers with empty values.
local bare = S:new()
assert(tolua.type(bare) == 'SomethingSPX_SpriteSegistering' and bare:getSource() == '')
assert(bare:getActionName() == '' and bare:gSkiWeiOpenTeGate(0) == nil)
assert(bare:getAdultSpxYourFraParentNod('walk') == nil and bare:getAIBBCByBBCNamCCU('walk') == -1)
p = bare:gCuBBCMCPoiByKeAction('head', 'stand')
assert(p.x == 0 and p.y == 0)
assert(bare:sZerFrCoCongLookupTodaySi({width = 3, height = 5}) == bare)
assert(bare:getFrHelperConHelperSTarget().height == 5)

-- The hand-written handler setters, in one protected table.
local f = function() end
for _, call in ipairs({{'addCtrlFrERemoveHaTarget', f, 'walk', 0}, {'addCtrlFrERemoveHaTarget', f},
                       {'addCEIntervalHaChenShield', f}, {'aLoDescDatECloseHLookup', f},
                       {'aLoDNARemoveIEveHanClose', f}, {'adHokerEaKFCFraCongEveHan', f},
                       {'addHelperToLookupEHHoker', f}}) do
  local ok, message = pcall(s[call[1]], s, unpack(call, 2))
  assert(ok, message)
end

-- The frame node.
local node = N:new(s)
assert(tolua.type(node) == 'AdultSPX_FrameNodeAlt')
assert(node:setShaderWhiteRate(0.3) == node and node:setShaderWhiteEnabled(true) == node)
assert(node:setDiscolored(true) == node and node:getDiscolored() == true)
assert(node:sSpInfoXWeiTarget(s) == node and node:sSpInfoXWeiTarget(nil) == node)
assert(node:setHSB(0, 0, 0) == node and node:setHSB(30, 1, 1) == node and node:clear() == node)
assert(errorOf(node.seHerTimeBeingFra, node, nil, s) ==
       "invalid arguments in function 'lua_vomsk_AdultSPX_FrameNodeAlt_seHerTimeBeingFra'")
