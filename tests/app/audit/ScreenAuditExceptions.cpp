#include "ScreenAudit.h"

namespace vx::test {

// Views whose place or colour the design fixes against a rule, with why.
const std::vector<AuditException>& screenAuditExceptions() {
  static const std::vector<AuditException> exceptions = {
      {"placed", "vx::ZQTHelperBtn", "", "", "the floating button docks at a screen edge half hidden"},
      {"contrast", "", "mobileL", "去绑定", "the mine page shows \"去绑定\" in #999999"},
      {"contrast", "", "rzL", "未认证", "the mine page shows \"未认证\" in #999999"},
      {"contrast", "", "goToCoupons:", "不可使用", "the cash desk shows \"不可使用\" in #969696"},
      {"contrast", "vx::kit::Label", "", "可用", "the my-coupons strip's titles are #959697"},
      {"contrast", "vx::kit::Label", "", "已使用", "the my-coupons strip's titles are #959697"},
      {"contrast", "vx::kit::Label", "", "不可用", "the my-coupons strip's titles are #959697"},
      {"contrast", "vx::kit::TextView", "", "请输入评论内容",
       "the comment bar's placeholder is #B4B4B4 on its #f0f0f0 field"},
      // Pictures loaded from the server with no placeholder: a failed one
      // leaves its fill (the cards) or nothing (the pay-level mark).
      {"pictured", "vx::kit::ImageView", "picView", "", "activity and guide cards show no placeholder for a picture that failed"},
      {"pictured", "", "goToWebVc", "", "the pay-level mark shows no placeholder for a picture that failed"},
      // Frames the design gives across the side bands of a sideways home-indicator phone.
      {"safe area", "vx::ZQTHelperBtn", "", "", "the floating button docks at a screen edge"},
      {"safe area", "", "", "", "the floating button's picture docks with it", "vx::ZQTHelperBtn"},
      {"safe area", "vx::kit::ImageView", "", "", "the tab bar's top line runs across the screen", "vx::kit::TabBar"},
      {"safe area", "", "福利", "", "the welfare switch starts at x 32"},
      {"safe area", "", "开服", "", "the welfare switch ends 32 points from the right"},
      {"safe area", "vx::kit::Button", "", "可用", "the my-coupons strip's tabs are thirds of the full width"},
      {"safe area", "vx::kit::Button", "", "不可用", "the my-coupons strip's tabs are thirds of the full width"},
      {"safe area", "", "goToGameBox", "", "the coupon chooser keeps a 40-point margin beside the home indicator"},
      {"safe area", "", "", "", "the comment input bar's text view and buttons sit 10 points from its ends",
       "vx::VXInputView"},
      {"overlap", "", "msgNumL", "", "the unread count sits on the message icon's corner, as a badge does"},
      {"follows", "", "commentList", "",
       "the comment board's banner and title row scroll with the list on a short page, above it on a tall one"},
  };
  return exceptions;
}

}  // namespace vx::test
