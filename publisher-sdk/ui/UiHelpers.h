#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/Timer.h"
#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/Geometry.h"
#include "publisher-sdk/platform/kit/Image.h"

namespace vx::kit {
class Button;
class ImageView;
class View;
class ViewController;
}  // namespace vx::kit

namespace vx {

// Images.
// A gradient of the size through the colours: type 0 top to bottom, 1 left to
// right, 2 top-left to bottom-right, 3 top-right to bottom-left, others as 0.
kit::ImageRef gradientColorImageFromColors(const std::vector<kit::Color>& colors, unsigned type, kit::Size size);
// An image of the SDK's resource bundle (the resource root when it is missing).
kit::ImageRef sdkImageNamed(const std::string& name);

// The view the nib named after the class builds; null, with the registry's log
// line, when no builder is registered.
std::shared_ptr<kit::View> ViewFromXib(const std::string& className);

// Frame accessors the kit's view lacks.
double centerX(const kit::View& view);
double centerY(const kit::View& view);
void setCenterX(kit::View& view, double x);
void setCenterY(kit::View& view, double y);

// Borders, corners and shadows.
void setLayerBorderWidth(kit::View& view, double width, kit::Color color);
void setLayerCornerRadius(kit::View& view, double radius);
// Masks the view with its current bounds, the chosen corners rounded.
void setCornerRadius(kit::View& view, double radius, unsigned corners);
void setShadow(kit::View& view);
void setShadowWithCornerRadius(kit::View& view, double cornerRadius, double shadowRadius, kit::Size offset);
void setShadowWithRadius(kit::View& view, double radius);

// Height of a label of the width with the text and font, any number of lines.
double getLabelHeightByWidth(double width, const std::string& title, const kit::Font& font);

// A web image with an SDK image as placeholder; an address that is not a URL
// shows the placeholder at once, and with no placeholder changes nothing.
void setGameIconWithUrlStr(kit::ImageView& view, const std::string& url, const std::string& placeIcon);

// A bar item: a button with the named images for the normal and highlighted
// state, of the size (the image's when the width is 0), running the action.
std::shared_ptr<kit::Button> itemWithAction(std::function<void()> action, const std::string& image,
                                            const std::string& highImage, kit::Size size);

// A block timer on the SDK's main queue; pause and resume it through the
// timer's own pause(), resume() and resumeWithTimeInterval().
std::shared_ptr<Timer> wy_scheduledTimerWithTimeInterval(double seconds, bool repeats, Timer::Block block);

// A device with a home indicator (system 11 or later, bottom inset above 0):
// screens placing fixed bands use the larger allowances then.
bool isHomeIndicatorDevice();
double navigationBarAllowance();
double tabBarAllowance();
// Such a device held sideways: its rounded corners and sensor housing take a
// band at both sides, which screens keep clear.
bool isSidewaysHomeIndicatorDevice();
// The screen's safe area: the bands a phone with a home indicator keeps clear.
kit::EdgeInsets screenSafeAreaInsets();
// The part of a page's view between the navigation bar over it and the tab bar
// under it, where either shows: a page whose content must be seen whole.
kit::Rect pageFrameBetweenBars(kit::ViewController& page);
// A side margin of our own layouts: `margin`, or the side band where it is wider.
double safeSideMargin(double margin);

}  // namespace vx
