#pragma once

namespace vx::kit {
class BuilderRegistry;
}  // namespace vx::kit

namespace vx {

// Registers the user centre's forms and cells ("VXSuBangView", "VXSuJieView",
// "VXSuRzView", "VXSuSuNameCell", "VXUserMsgCell", "VXSuBillCell",
// "VXSuOrderCell") and the scenes "VXSuTabBarVC"/"VXSuSubNameVC" and
// "VXSuTabBarVC"/"VXSuBillVC".
void registerUserCentreNibs(kit::BuilderRegistry& registry);

}  // namespace vx
