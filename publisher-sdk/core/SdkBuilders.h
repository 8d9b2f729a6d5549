#pragma once

namespace vx::kit {
class BuilderRegistry;
}  // namespace vx::kit

namespace vx {

// Every nib and scene of the SDK: the launch, login, payment and user-centre
// screens. A second call replaces the builders with the same ones.
void registerSdkBuilders(kit::BuilderRegistry& registry);

}  // namespace vx
