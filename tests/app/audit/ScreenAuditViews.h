#pragma once
// The views of the kit's visible windows as the screen audit sees them: where
// each lies on the screen, what of it shows and whether touches reach it.
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {
class ScrollView;
class View;
}  // namespace vx::kit

namespace vx::test {

struct AuditedView {
  kit::View* view = nullptr;
  kit::Rect frame;    // screen points
  kit::Rect visible;  // the part clipping ancestors and the screen leave, less what covers it (may be empty)
  kit::Rect clipped;  // the part clipping ancestors and the screen leave
  bool inScroll = false;  // inside a scroll view's content, which scrolls into view
  const kit::ScrollView* scroll = nullptr;  // the nearest scroll view it scrolls in
  kit::Rect allowed;  // where it must lie to be reached: the screen, or its scroll view's content
  // The part a player can bring into view: what the screen and clipping
  // ancestors leave, or inside a scroll view what its content and the clipping
  // ancestors within it leave (the scroll view's own edge aside).
  kit::Rect reachable;
  double alpha = 1;   // with its ancestors'
  bool interactive = true;
  bool inNavigationBar = false;
  // Opaque views drawn over it hide all of it, or a see-through cover (a
  // modal's dimming) lies over it: it is not meant to be read.
  bool covered = false;
  // A see-through cover lies over it: the page is not the one in use.
  bool dimmed = false;
};

// Every view of the visible windows that is not hidden nor transparent, in
// drawing order (back to front).
std::vector<AuditedView> auditViews();
// The navigation and tab bars on show (not covered): their place in the
// drawing order, view and frame.
struct AuditBar {
  std::size_t order;
  const kit::View* view;
  kit::Rect frame;
  const char* kind;  // "navigation bar" or "tab bar"
};
std::vector<AuditBar> auditBars(const std::vector<AuditedView>& views);

// Whether the view's scroll view can move it wholly out of the band of
// screen rows [top, bottom): up above a band over the list's lower half, down
// below one over its upper half.
bool auditScrollsClear(const AuditedView& seen, double top, double bottom);

// The view that hides a control's tappable area (opaque and drawn over it) or
// takes its taps, in the control's own page; null when none does. Looks at
// the centre and four points halfway to the corners of the part it shows.
const kit::View* coveredBy(const std::vector<AuditedView>& views, std::size_t control);

// Whether two views lie in the same view under their window (a presented
// page's views and the page under it do not).
bool auditSameBranch(const kit::View& a, const kit::View& b);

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
