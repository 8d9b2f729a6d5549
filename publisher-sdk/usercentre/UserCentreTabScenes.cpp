/*
 * Registers the controllers for the user centre's tab bar and mine page under their storyboard and
 * scene names; each request for a scene makes a new controller.
 */
#include "publisher-sdk/usercentre/UserCentreTabScenes.h"

#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"

namespace vx {

void registerUserCentreTabScenes(kit::BuilderRegistry& registry) {
  registry.registerScene(VXSuTabBarVC::kStoryboard, VXSuTabBarVC::kScene, [] { return std::make_shared<VXSuTabBarVC>(); });
  registry.registerScene(VXSuUserVC::kStoryboard, VXSuUserVC::kScene, [] { return std::make_shared<VXSuUserVC>(); });
}

}  // namespace vx
