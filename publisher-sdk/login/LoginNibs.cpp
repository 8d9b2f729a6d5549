/*
 * Ties the name of each login view and scene to a function that makes it, so that other code can
 * ask for a screen by name. Registering builds nothing; each view or scene is made when its
 * builder runs. This has to happen before the first lookup. The views come from their fromNib()
 * functions, while scenes are plain new objects.
 */
#include "publisher-sdk/login/LoginNibs.h"

#include "publisher-sdk/login/VXLoginForms.h"
#include "publisher-sdk/login/VXLoginRzView.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/login/VXLoginWebView.h"
#include "publisher-sdk/login/VXNoticeVC.h"
#include "publisher-sdk/login/VXSubView.h"
#include "publisher-sdk/login/VXSuForgetView.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx {

// Names come from the classes' own constants, which the lookups use too:
// VXPwdLoginView::forgetPwd() asks for VXSuForgetView::kNib. A new view needs its line here, or
// such a lookup has no builder to find.
void registerLoginNibs(kit::BuilderRegistry& registry) {
  registry.registerNib(VXPhoneLoginView::kNib, [] { return VXPhoneLoginView::fromNib(); });
  registry.registerNib(VXPwdLoginView::kNib, [] { return VXPwdLoginView::fromNib(); });
  registry.registerNib(VXRandomLoginView::kNib, [] { return VXRandomLoginView::fromNib(); });
  registry.registerNib(VXQuickLoginView::kNib, [] { return VXQuickLoginView::fromNib(); });
  registry.registerNib(VXSuForgetView::kNib, [] { return VXSuForgetView::fromNib(); });
  registry.registerNib(VXLoginRzView::kNib, [] { return VXLoginRzView::fromNib(); });
  registry.registerNib(VXSubView::kNib, [] { return VXSubView::fromNib(); });
  registry.registerNib(VXSubViewCell::kNib, [] { return VXSubViewCell::fromNib(); });
  registry.registerNib(VXLoginWebView::kNib, [] { return VXLoginWebView::fromNib(); });
  registry.registerScene(VXNoticeVC::kStoryboard, VXNoticeVC::kScene, [] { return std::make_shared<VXNoticeVC>(); });
  registry.registerScene(VXLoginVC::kStoryboard, VXLoginVC::kScene, [] { return std::make_shared<VXLoginVC>(); });
  registry.registerScene(VXSuWebVC::kStoryboard, VXSuWebVC::kScene, [] { return std::make_shared<VXSuWebVC>(); });
}

}  // namespace vx
