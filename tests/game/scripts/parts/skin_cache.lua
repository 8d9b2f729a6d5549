-- The skinned-model cache and the shadow layer (OTHER and THIRD: models nobody shows).
local C = qd.WeiSkinSprite3DCacheGate
local c = C:getInstance()
assert(tolua.type(c) == 'gx.WeiSkinSprite3DCacheGate' and C:getInstance() == c)
assert(c:load(OTHER) == true and c:load('role/none') == false)
assert(c:getSpriteData(OTHER) == false)  -- load does not cache
assert(c:iChenMarkSParent3DD(OTHER) == true and c:iChenMarkSParent3DD(OTHER) == true)
assert(c:iChenMarkSParent3DD('role/none') == false and c:getSpriteData(OTHER) == true)
assert(c:reNBAHelperDatWei(OTHER) == c and c:reNBAHelperDatWei('role/none') == c)
assert(c:remHerBeingShiftExc({}) == c and c:getSpriteData(OTHER))  -- still in use
assert(c:reCBAParentDatDDA(OTHER) == c and c:remHerBeingShiftExc({}) == c and not c:getSpriteData(OTHER))
assert(c:iChenMarkSParent3DD(THIRD) and c:remHerBeingShiftExc({THIRD}) == c and c:getSpriteData(THIRD))
assert(errorOf(c.remHerBeingShiftExc, c, 'x') ==
       "invalid arguments in function 'lua_zul_WeiSkinSprite3DCacheGate_remHerBeingShiftExc'")
assert(c:getSpriteData(THIRD) and c:removeSprite3DData(THIRD) == c and not c:getSpriteData(THIRD))
assert(c:iChenMarkSParent3DD(THIRD) and c:removeAllSprite3DData() == c and not c:getSpriteData(THIRD))
assert(errorOf(c.addSAdult3DBeingDClose, c, OTHER, nil) ==
       "invalid arguments in function 'lua_zul_WeiSkinSprite3DCacheGate_addSAdult3DBeingDClose'")
assert(c:iChenMarkSParent3DD(THIRD) and C:destroyInstance() == C)
assert(errorOf(c.getSpriteData, c, THIRD) == "invalid 'cobj' in function 'lua_zul_WeiSkinSprite3DCacheGate_getSpriteData'")
assert(C:getInstance():getSpriteData(THIRD) == false)
assert(tolua.type(qd.SkinShadowLayer:create()) == 'gx.SkinShadowLayer')

-- The preloader: "add" of a cached model calls its function before it returns.
local P = qd.CloseSkinPreloaderAlt
local p = P:getInstance()
assert(tolua.type(p) == 'gx.CloseSkinPreloaderAlt' and P:getInstance() == p)
local added = false
assert(C:getInstance():iChenMarkSParent3DD(OTHER))
assert(p:add(OTHER, function() added = true end) == nil and added)
assert(p:preload({THIRD}, function() end) == nil)
assert(select('#', p:preload({THIRD})) == 0 and select('#', p:add(OTHER)) == 0)  -- wrong stack tops do nothing
