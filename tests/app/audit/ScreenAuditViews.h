#pragma once
// The views of the kit's visible windows as the screen audit sees them: where
// each lies on the screen, what of it shows and whether touches reach it.
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {
class View;
}

namespace vx::test {

struct AuditedView {
  kit::View* view = nullptr;
  kit::Rect frame;    // screen points
  kit::Rect visible;  // the part clipping ancestors and the screen leave, less what covers it (may be empty)
  kit::Rect clipped;  // the part clipping ancestors and the screen leave
  bool inScroll = false;  // inside a scroll view's content, which scrolls into view
  kit::Rect allowed;  // where it must lie to be reached: the screen, or its scroll view's content
  double alpha = 1;   // with its ancestors'
  bool interactive = true;
  bool inNavigationBar = false;
  // Opaque views drawn over it hide all of it, or a see-through cover (a
  // modal's dimming) lies over it: it is not meant to be read.
  bool covered = false;
};

// Every view of the visible windows that is not hidden nor transparent, in
// drawing order (back to front).
std::vector<AuditedView> auditViews();
// The visible navigation bars: their place in the drawing order and frame.
struct AuditBar {
  std::size_t order;
  kit::Rect frame;
};
std::vector<AuditBar> auditNavigationBars(const std::vector<AuditedView>& views);

// The text a view draws itself: a label's, a title no label shows, a text
// input's text or else its placeholder. Empty for the rest.
std::string auditOwnText(const kit::View& view);
// Whether the view draws a picture or a title (its own or inside it).
bool auditCarriesTitleOrImage(const kit::View& view);
// Class, identifier and text, as failures name a view.
std::string auditViewName(const kit::View& view);

kit::Rect auditIntersect(const kit::Rect& a, const kit::Rect& b);
bool auditEmpty(const kit::Rect& r);

}  // namespace vx::test
