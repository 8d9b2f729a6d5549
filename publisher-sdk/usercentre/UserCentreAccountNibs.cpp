/*
 * Fills the builder registry with the account side of the user centre: forms and cells go in by
 * nib name, controllers by storyboard and scene name. Each entry is a small function that makes a
 * new object when it is run, so registering builds no view.
 */
#include "publisher-sdk/usercentre/UserCentreAccountNibs.h"

#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/usercentre/VXSuBillVC.h"
#include "publisher-sdk/usercentre/VXSuOrderVC.h"
#include "publisher-sdk/usercentre/VXSuRzView.h"
#include "publisher-sdk/usercentre/VXSuSecurityForms.h"
#include "publisher-sdk/usercentre/VXSuSubNameVC.h"
#include "publisher-sdk/usercentre/VXUserMsgVC.h"

namespace vx {

// The keys come from the classes' own constants, so a renamed nib or scene stays in step with its
// users as long as they use the constant too.
void registerUserCentreNibs(kit::BuilderRegistry& registry) {
  registry.registerNib(VXSuBangView::kNib, [] { return VXSuBangView::fromNib(); });
  registry.registerNib(VXSuJieView::kNib, [] { return VXSuJieView::fromNib(); });
  registry.registerNib(VXSuRzView::kNib, [] { return VXSuRzView::fromNib(); });
  registry.registerNib(VXSuSuNameCell::kNib, [] { return VXSuSuNameCell::fromNib(); });
  registry.registerNib(VXUserMsgCell::kNib, [] { return VXUserMsgCell::fromNib(); });
  registry.registerNib(VXSuBillCell::kNib, [] { return VXSuBillCell::fromNib(); });
  registry.registerNib(VXSuOrderCell::kNib, [] { return VXSuOrderCell::fromNib(); });
  registry.registerScene(VXSuSubNameVC::kStoryboard, VXSuSubNameVC::kScene,
                         [] { return std::make_shared<VXSuSubNameVC>(); });
  registry.registerScene(VXSuBillVC::kStoryboard, VXSuBillVC::kScene, [] { return std::make_shared<VXSuBillVC>(); });
}

}  // namespace vx
