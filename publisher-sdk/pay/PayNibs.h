#pragma once

namespace vx::kit {
class BuilderRegistry;
}  // namespace vx::kit

namespace vx {

// The cash desk's scenes ("VXPayVC": "VXPayVC", "VXCouponsVC", "VXSuPtbVC")
// and nibs ("VXPayCell", "VXCouponsCell", "VXPayNoticeView").
void registerPayNibs(kit::BuilderRegistry& registry);

}  // namespace vx
