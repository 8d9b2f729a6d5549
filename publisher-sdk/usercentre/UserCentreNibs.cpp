/*
 * Fills the builder registry with the screens for coupons, gifts, activities, welfare and servers,
 * together with their cells. Views are keyed by nib name and built by their class's fromNib, while
 * controllers are keyed by storyboard and scene and made with their default constructor. The
 * functions capture nothing, so they do not depend on anything that lives only during
 * registration.
 */
#include "publisher-sdk/usercentre/UserCentreNibs.h"

#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/usercentre/VXActivityVC.h"
#include "publisher-sdk/usercentre/VXServerVC.h"
#include "publisher-sdk/usercentre/VXSuCouponSubView.h"
#include "publisher-sdk/usercentre/VXSuCouponVC.h"
#include "publisher-sdk/usercentre/VXSuMyCouponVC.h"
#include "publisher-sdk/usercentre/VXWelfareVC.h"

namespace vx {

void registerUserCentreCouponNibs(kit::BuilderRegistry& registry) {
  registry.registerNib(VXSuCouponCell::kNib, [] { return VXSuCouponCell::fromNib(); });
  registry.registerNib(VXSuCouponSubView::kNib, [] { return VXSuCouponSubView::fromNib(); });
  registry.registerNib(VXSuCouponSubViewCol::kNib, [] { return VXSuCouponSubViewCol::fromNib(); });
  registry.registerNib(VXSuMyCouponCell::kNib, [] { return VXSuMyCouponCell::fromNib(); });
  // VXActivityVC asks ViewFromXib for this same key and falls back to a plain cell, so without a
  // matching entry its rows could come out blank instead of failing loudly.
  registry.registerNib(VXActivityCell::kNib, [] { return VXActivityCell::fromNib(); });
  registry.registerNib(VXGiftCell::kNib, [] { return VXGiftCell::fromNib(); });
  registry.registerNib(VXServerCell::kNib, [] { return VXServerCell::fromNib(); });
  registry.registerNib(VXWelfareVipCell::kNib, [] { return VXWelfareVipCell::fromNib(); });
  registry.registerScene(VXSuCouponVC::kStoryboard, VXSuCouponVC::kScene, [] { return std::make_shared<VXSuCouponVC>(); });
  registry.registerScene(VXGiftVC::kStoryboard, VXGiftVC::kScene, [] { return std::make_shared<VXGiftVC>(); });
  registry.registerScene(VXWelfareVC::kStoryboard, VXWelfareVC::kScene, [] { return std::make_shared<VXWelfareVC>(); });
  registry.registerScene(VXServerVC::kStoryboard, VXServerVC::kScene, [] { return std::make_shared<VXServerVC>(); });
}

}  // namespace vx
