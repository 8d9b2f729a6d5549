#pragma once

namespace vx::kit {
class BuilderRegistry;
}

namespace vx {

// The builders of the coupon, welfare, gift, activity and server screens and their cells.
void registerUserCentreCouponNibs(kit::BuilderRegistry& registry);

}  // namespace vx
