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
  };
  return exceptions;
}

}  // namespace vx::test
