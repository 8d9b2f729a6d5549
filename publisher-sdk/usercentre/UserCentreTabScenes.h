#pragma once

namespace vx::kit {
class BuilderRegistry;
}  // namespace vx::kit

namespace vx {

// The user centre's frame and mine page: the tab bar under the scene the
// floating button opens, and the mine page's scene.
void registerUserCentreTabScenes(kit::BuilderRegistry& registry);

}  // namespace vx
