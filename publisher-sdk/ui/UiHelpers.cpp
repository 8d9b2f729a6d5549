/*
 * Small helpers the screens are built from: images, layer styling, text measuring, bar buttons and
 * layout figures. They keep no state; the layout functions read the UI host's device profile at
 * each call, so a result kept across a rotation may be stale. The shorter shadow functions feed
 * setShadowWithCornerRadius, and the page frame is worked out from the two bar allowances.
 */
#include "publisher-sdk/ui/UiHelpers.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx {

kit::ImageRef gradientColorImageFromColors(const std::vector<kit::Color>& colors, unsigned type, kit::Size size) {
  auto image = std::make_shared<kit::Image>();
  image->size = size;
  kit::ImageGradient g;
  g.colors = colors;
  // Unknown types are stored as 0 as well as drawn so: type 7 leaves g.type at 0, and the switch
  // then takes its default branch.
  g.type = type <= 3 ? type : 0;
  const double w = size.width;
  const double h = size.height;
  switch (g.type) {
    case 1: g.start = {0, 0}, g.end = {w, 0}; break;
    case 2: g.start = {0, 0}, g.end = {w, h}; break;
    // For a 100 by 40 image this runs from (100, 0) to (0, 40).
    case 3: g.start = {w, 0}, g.end = {0, h}; break;
    default: g.start = {0, 0}, g.end = {0, h}; break;
  }
  image->gradient = std::move(g);
  return image;
}

kit::ImageRef sdkImageNamed(const std::string& name) { return kit::imageNamed(URLEncode::getImagePath(name)); }

std::shared_ptr<kit::View> ViewFromXib(const std::string& className) {
  return kit::UiHost::get().builders().viewFromNib(className);
}

double centerX(const kit::View& view) { return view.center().x; }
double centerY(const kit::View& view) { return view.center().y; }
void setCenterX(kit::View& view, double x) { view.setCenter({x, view.center().y}); }
void setCenterY(kit::View& view, double y) { view.setCenter({view.center().x, y}); }

void setLayerBorderWidth(kit::View& view, double width, kit::Color color) {
  view.layer().borderWidth = width;
  view.layer().borderColor = color;
}

void setLayerCornerRadius(kit::View& view, double radius) {
  view.layer().cornerRadius = radius;
  // Without clipping, subviews would still draw over the rounded corners.
  view.setClipsToBounds(true);
}

void setCornerRadius(kit::View& view, double radius, unsigned corners) {
  // The mask takes the bounds of this moment: size the view first, and call again after resizing
  // it.
  view.layer().mask = kit::ShapeMask{view.bounds(), corners, radius};
}

void setShadow(kit::View& view) { setShadowWithCornerRadius(view, 5, 3, {0, 0}); }

void setShadowWithCornerRadius(kit::View& view, double cornerRadius, double shadowRadius, kit::Size offset) {
  kit::Layer& layer = view.layer();
  const double c = 230.0 / 255.0;
  layer.shadowColor = {c, c, c, 1};
  // The shadow lies outside the layer's bounds, so a layer masking to them would cut it off.
  layer.masksToBounds = false;
  layer.cornerRadius = cornerRadius;
  layer.shadowRadius = shadowRadius;
  layer.shadowOffset = offset;
  layer.shadowOpacity = 0.9;
}

void setShadowWithRadius(kit::View& view, double radius) { setShadowWithCornerRadius(view, radius, 3, {0, 0}); }

double getLabelHeightByWidth(double width, const std::string& title, const kit::Font& font) {
  kit::Label label(kit::Rect(0, 0, width, 0));
  label.setText(title);
  label.setFont(font);
  // Zero lines means no limit, so the text wraps within the width. Text, font and line count must
  // all be set before sizeToFit, which measures by them.
  label.setNumberOfLines(0);
  label.sizeToFit();
  return label.height();
}

void setGameIconWithUrlStr(kit::ImageView& view, const std::string& url, const std::string& placeIcon) {
  if (URLEncode::isURL(url)) {
    view.setRemoteImage(url, placeIcon.empty() ? nullptr : sdkImageNamed(placeIcon));
  } else if (!placeIcon.empty()) {
    view.setImage(sdkImageNamed(placeIcon));
  }
}

std::shared_ptr<kit::Button> itemWithAction(std::function<void()> action, const std::string& image,
                                            const std::string& highImage, kit::Size size) {
  auto button = std::make_shared<kit::Button>();
  // Both names go straight to kit::imageNamed, without the bundle path that sdkImageNamed adds, so
  // a caller wanting an SDK image passes its full path.
  kit::ImageRef normal = kit::imageNamed(image);
  button->setBackgroundImage(normal, kit::kStateNormal);
  button->setBackgroundImage(kit::imageNamed(highImage), kit::kStateHighlighted);
  // Only the width is tested, and the image's size replaces both dimensions: {0, 30} with a 24 by
  // 24 image gives 24 by 24. If the image is missing, the size stays as passed.
  if (size.width == 0 && normal) size = normal->size;
  button->setSize(size);
  // The button owns the action and whatever it captures; capturing a shared pointer to the button
  // itself would keep both alive. An empty action is skipped because calling an empty
  // std::function throws.
  button->addTarget(kit::ControlEvent::kTouchUpInside, [action = std::move(action)](kit::Control&) {
    if (action) action();
  });
  return button;
}

std::shared_ptr<Timer> wy_scheduledTimerWithTimeInterval(double seconds, bool repeats, Timer::Block block) {
  return Timer::scheduled(Host::get().mainQueueHandle(), seconds, repeats, std::move(block));
}

bool isHomeIndicatorDevice() { return kit::UiHost::get().profile().hasHomeIndicator(); }
double navigationBarAllowance() { return kit::UiHost::get().profile().navigationBarAllowance(); }
double tabBarAllowance() { return kit::UiHost::get().profile().tabBarAllowance(); }
bool isSidewaysHomeIndicatorDevice() {
  const kit::DeviceProfile& profile = kit::UiHost::get().profile();
  return profile.screenPoints.width > profile.screenPoints.height && profile.hasHomeIndicator();
}

kit::EdgeInsets screenSafeAreaInsets() { return kit::UiHost::get().profile().safeAreaInsets(); }

kit::Rect pageFrameBetweenBars(kit::ViewController& page) {
  const kit::Rect bounds = page.view().bounds();
  kit::NavigationController* nav = page.navigationController();
  // A bar takes space only where it exists and shows; the tab bar also gives way when the
  // navigation controller hides the bottom bar. With allowances of 64 and 49, an 800-point view
  // yields top 64 and height 687. The height is held at 0 for views shorter than the bars.
  const double top = nav && !nav->isNavigationBarHidden() ? navigationBarAllowance() : 0;
  const double bottom = page.tabBarController() && !(nav && nav->bottomBarHidden()) ? tabBarAllowance() : 0;
  return kit::Rect(0, top, bounds.size.width, std::max(0.0, bounds.size.height - top - bottom));
}

double safeSideMargin(double margin) {
  const kit::EdgeInsets safe = screenSafeAreaInsets();
  // The wider of the two side bands serves both sides, so the content stays centred when only one
  // side has a band: margin 15 with insets 44 and 0 gives 44.
  return std::max({margin, safe.left, safe.right});
}

}  // namespace vx
