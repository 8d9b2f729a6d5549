-- Calls every generated function of the 3D animation and the skeleton. Globals from
-- the test: modelPath (a model without animations or bones).
local a = gx.Animation3D:new()
assert(tolua.type(a) == "gx.Animation3D" and a:getDuration() == 0)
assert(gx.Animation3D:create(modelPath) == nil and gx.Animation3D:create(modelPath, "take") == nil)

local k = gx.Skeleton3D:new()
assert(tolua.type(k) == "gx.Skeleton3D" and k:getBoneCount() == 0 and k:getRootCount() == 0)
assert(k:getBoneByName("b") == nil and k:getBoneByIndex(0) == nil and k:getBoneByIndex(-1) == nil)
assert(k:getRootBone(0) == nil and k:getRootBone(-1) == nil)
assert(k:getBoneIndex(nil) == -1)
assert(k:updateBoneMatrix() == k and k:removeAllBones() == k)
-- Bones have no Lua class: addBone always raises.
assert(not pcall(k.addBone, k, nil))
