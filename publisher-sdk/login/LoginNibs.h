#pragma once

namespace vx::kit {
class BuilderRegistry;
}  // namespace vx::kit

namespace vx {

// Registers the login nibs ("VXPhoneLoginView", "VXPwdLoginView",
// "VXRandomLoginView", "VXQuickLoginView", "VXSuForgetView", "VXLoginRzView",
// "VXSubView", "VXSubViewCell", "VXLoginWebView"), the scene "VXUserShow"/
// "VXNoticeVC" and the user centre's web page "VXSuTabBarVC"/"VXSuWebVC".
void registerLoginNibs(kit::BuilderRegistry& registry);

}  // namespace vx
