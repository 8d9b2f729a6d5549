/*
 * Passes the caller's registry through the register function of each screen group in turn. The
 * registry is only borrowed for the call: this code keeps neither a reference nor any state.
 */
#include "publisher-sdk/core/SdkBuilders.h"

#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/login/LoginNibs.h"
#include "publisher-sdk/pay/PayNibs.h"
#include "publisher-sdk/usercentre/UserCentreAccountNibs.h"
#include "publisher-sdk/usercentre/UserCentreNibs.h"
#include "publisher-sdk/usercentre/UserCentreTabScenes.h"

namespace vx {

void registerSdkBuilders(kit::BuilderRegistry& registry) {
  registerLaunchNibs(registry);
  registerLoginNibs(registry);
  registerPayNibs(registry);
  registerUserCentreNibs(registry);
  registerUserCentreCouponNibs(registry);
  registerUserCentreTabScenes(registry);
}

}  // namespace vx
