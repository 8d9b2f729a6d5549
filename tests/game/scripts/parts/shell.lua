-- The shell and the engine utility.
local shell = GXUTolvikChildren:getInstance()
assert(tolua.type(shell) == 'GXUTolvikChildren')
-- Starting and restarting the game belong to the shell's own tests: the wrong count
-- stops both before the native call.
assert(errorOf(shell.run, shell, 1) == 'GXUTolvikChildren:run has wrong number of arguments: 1, was expecting 0 \n')
assert(errorOf(shell.puActionGamWeiHoker, shell, 1):find('was expecting 0', 1, true))
assert(shell:geUpDNAInCBAFWeiP() == DATA .. 'updateInfo.db')
assert(shell:geAltUpAdultFolRNAPa() == DATA .. 'update/')
local seen = {}
shell:adCtrlEntLookupForBacWeiGroEveLis(function(fg) seen[#seen + 1] = tostring(fg) end)
-- A listener called at once empties the stack, so the call has no object to hand back.
shell:doEntTimeFoFloderBGrDNA(true)
assert(shell:reEntFoBGrInfoEvDescLiAlt() == shell)
shell:doEntTimeFoFloderBGrDNA(false)
assert(table.concat(seen, ',') == 'true', table.concat(seen, ','))
assert(GXUTolvikChildren:getStringLength('ab') == 2)
assert(GXUTolvikChildren:gActionApVMVeYour() == '1.0.0')
assert(errorOf(GXUTolvikChildren.getTextNewlineInfoByPixel, GXUTolvikChildren, 0, 100, 'a', 'f.ttf') ==
       'GXUTolvikChildren:getTextNewlineInfoByPixel has wrong number of arguments: 4, was expecting 5\n ')
assert(GXUTolvikChildren:geEngCCUVerBeingShift() == 1066)
assert(GXUTolvikChildren:deDescRMMCCCUIns() == GXUTolvikChildren)
assert(GXUTolvikChildren:getLuShiftYourScTyBeing() == 1)
assert(GXUTolvikChildren:getLuaDirectory() == '')

local util = MyKXEngineUtilTarget:getInstance()
local other = MyKXEngineUtilTarget:new()
assert(tolua.type(other) == 'MyKXEngineUtilTarget' and other ~= util)
local reports = {}
util:reInvInHaCCUShieldToday(function(t) reports[#reports + 1] = t end)
util:sIFlagIHisMy(7, 30)
util:shoHelperExInCtrlAlt(8, 5, 'boom', 40)
assert(#reports == 2)
assert(reports[1].isException == false and reports[1].rmiIdentity == 7 and reports[1].timeout == 30)
assert(reports[2].isException == true and reports[2].rmiIdentity == 8 and reports[2].exceptionCode == 5 and
       reports[2].exceptionString == 'boom' and reports[2].timeout == 40)
-- The second utility has no handler of its own.
other:sIFlagIHisMy(1, 1)
assert(#reports == 2)
assert(util:unInNetInfRemoveKOHan() == util)
assert(util:sIFlagIHisMy(9, 1) == util)
assert(#reports == 2)
assert(util:wrWFStMarkDatAltOpen('part.txt', 'one') == true)
assert(util:rWriMyFiStBeingDaGate('part.txt') == 'one')
assert(util:wInfoFiSMCChildrenDat(DATA .. 'bin.dat', 'a\0b') == true)
assert(util:iWrShiftFLookupBeingStrDat('bin.dat', 'c') == true)  -- under the writable folder
assert(util:rDNAFCloseSomething(DATA .. 'bin.dat', DATA .. 'moved.dat') == true)
assert(util:rWriMyFiStBeingDaGate(DATA .. 'moved.dat') == 'a\0bc')
assert(util:filGateSChildrenDDA('plain') == 'plain')
assert(util:loRegBBCIntervalIntHFloderMa('words.zip', '') == false)
assert(util:relLuCtrlFiAdultNBA() == util)
assert(MyKXEngineUtilTarget:destroyInstance() == MyKXEngineUtilTarget)
