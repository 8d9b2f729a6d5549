#pragma once

#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/View.h"

namespace vx {

namespace kit {
class BuilderRegistry;
class Button;
}  // namespace kit

// The forced-update view: no close action, its one button leaves for the update page.
class VXUpdateView : public kit::View {
 public:
  VXUpdateView();
  // Opens the update address through the kit's URL opener (http and https only).
  void goToUrl();

  std::shared_ptr<kit::Button> updateButton;
};

// The launch work: the settings request and the forced-update gate.
class VXSdkInitUtil {
 public:
  static VXSdkInitUtil& sharedInstance();
  // Drops the instance; the next sharedInstance() starts without an address.
  static void distroyInstance();

  void initDidFinishLaunchingWithOptions();
  // Adds one more update view to the key window (none without a key window).
  std::shared_ptr<VXUpdateView> showAlterView();

  // True when updateUrl holds a URL: every login is refused.
  bool updateRequired() const;

  std::optional<std::string> updateUrl;

 private:
  VXSdkInitUtil() = default;
};

// Builds the nib "VXUpdateView".
void registerLaunchNibs(kit::BuilderRegistry& registry);

}  // namespace vx
