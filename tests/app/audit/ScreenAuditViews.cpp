/*
 * Flattens the view trees of the host's windows into one list in drawing order, giving for each
 * view its frame and the parts that show or can be scrolled to, in screen points. auditViews first
 * walks the trees, handing clip, alpha and interactivity from parent to child, then goes over the
 * finished list and cuts from each view what later entries cover. The remaining functions work on
 * that list or on the live views: they pick out bars, test whether scrolling clears a band, find
 * what covers a control and name views. A position in the list stands for depth, so the order must
 * be kept.
 */
#include "ScreenAuditViews.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationBar.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TabBar.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "support/ScreenDriver.h"

namespace vx::test {
namespace {

// What a view hands down to its subviews. Each level changes its own copy, so siblings do not see
// one another's clip or alpha. auditViews fills it by position, so the order of the fields
// matters.
struct AuditWalk {
  kit::Rect clip;
  kit::Rect contentClip;  // what scrolls into view leaves: see AuditedView::reachable
  const kit::ScrollView* scroll;
  kit::Rect allowed;
  double alpha;
  bool interactive;
  bool inBar;
  bool inScroll;
};

// Converts the origin of the bounds, not 0, 0, so a view whose bounds start elsewhere still gives
// its top left corner. Width and height are taken over unscaled.
kit::Rect auditScreenFrame(const kit::View& view) {
  const kit::Point origin = view.convertToScreen(view.bounds().origin);
  return kit::Rect(origin.x, origin.y, view.width(), view.height());
}

// A view is pushed before its subviews, so a higher index means drawn later; the cover checks in
// auditViews and coveredBy rest on this.
void auditCollect(kit::View& view, const AuditWalk& walk, std::vector<AuditedView>& out) {
  if (view.isHidden()) return;
  const double alpha = walk.alpha * view.alpha();
  // Alpha multiplies on the way down: 0.04 inside 0.2 gives 0.008, and the view is dropped with
  // its whole subtree.
  if (alpha < 0.01) return;
  AuditedView seen;
  seen.view = &view;
  seen.frame = auditScreenFrame(view);
  seen.visible = auditIntersect(seen.frame, walk.clip);
  // Keeps the part before covers are taken off; auditViews later shrinks only `visible`, and
  // coveredBy needs the uncut one.
  seen.clipped = seen.visible;
  seen.inScroll = walk.inScroll;
  seen.scroll = walk.scroll;
  seen.allowed = walk.allowed;
  seen.reachable = auditIntersect(seen.frame, walk.contentClip);
  seen.alpha = alpha;
  seen.interactive = walk.interactive && view.userInteractionEnabled();
  seen.inNavigationBar = walk.inBar || dynamic_cast<const kit::NavigationBar*>(&view) != nullptr;
  out.push_back(seen);

  AuditWalk inside = walk;
  inside.alpha = alpha;
  inside.interactive = seen.interactive;
  inside.inBar = seen.inNavigationBar;
  // Without clipping, subviews may draw outside this view, so they keep the wider clip and can
  // show where their parent does not.
  if (view.clipsToBounds()) {
    inside.clip = seen.visible;
    inside.contentClip = seen.reachable;
  }
  // In nested scroll views the inner one replaces the outer as the view to scroll and as the
  // allowed area.
  if (const auto* scroll = dynamic_cast<const kit::ScrollView*>(&view)) {
    inside.inScroll = true;
    inside.scroll = scroll;
    // What scrolls into view can be reached: the content, at least the view.
    const kit::EdgeInsets inset = scroll->contentInset();
    // The inset lies around the content, so the area starts before it: insets of 20 above and 30
    // below content 1000 high give 1050, starting 20 higher.
    const kit::Point origin = scroll->convertToScreen(kit::Point{-inset.left, -inset.top});
    const kit::Size content = scroll->contentSize();
    inside.allowed = kit::Rect(origin.x, origin.y,
                               std::max(content.width + inset.left + inset.right, scroll->width()),
                               std::max(content.height + inset.top + inset.bottom, scroll->height()));
    // Has to follow the clipping step above, which would otherwise leave the scroll view's own
    // edge as the limit and make rows scrolled out of sight unreachable.
    inside.contentClip = inside.allowed;
  }
  for (const auto& child : view.subviews()) auditCollect(*child, inside, out);
}

// Only the background colour counts, not what an image or label draws. The margin under 1 absorbs
// rounding in multiplied alphas.
bool auditOpaque(const AuditedView& v) {
  return v.alpha >= 0.999 && v.view->backgroundColor().alpha >= 0.999;
}

// A see-through cover over the views drawn before it, as a modal's dimming.
bool auditDimming(const AuditedView& v) { return v.alpha * v.view->backgroundColor().alpha >= 0.2; }

// `shown` less the part `cover` hides, where what is left is a rectangle; a
// cover over a corner hides the whole when it takes half or more.
kit::Rect auditUncovered(const kit::Rect& shown, const kit::Rect& cover) {
  const kit::Rect overlap = auditIntersect(shown, cover);
  if (auditEmpty(overlap)) return shown;
  if (cover.contains(shown)) return kit::Rect(shown.origin.x, shown.origin.y, 0, 0);
  // A cover spanning the full width leaves strips above and below, one spanning the full height
  // leaves strips at the sides.
  const bool across = cover.minX() <= shown.minX() && cover.maxX() >= shown.maxX();
  const bool down = cover.minY() <= shown.minY() && cover.maxY() >= shown.maxY();
  if (across) {
    // Only the larger strip is kept: with rows 0 to 100 shown and 30 to 60 covered, 30 are left
    // above and 40 below, so the result is rows 60 to 100.
    const double above = overlap.minY() - shown.minY(), below = shown.maxY() - overlap.maxY();
    return above >= below ? kit::Rect(shown.minX(), shown.minY(), shown.size.width, above)
                          : kit::Rect(shown.minX(), overlap.maxY(), shown.size.width, below);
  }
  if (down) {
    const double left = overlap.minX() - shown.minX(), right = shown.maxX() - overlap.maxX();
    return left >= right ? kit::Rect(shown.minX(), shown.minY(), left, shown.size.height)
                         : kit::Rect(overlap.maxX(), shown.minY(), right, shown.size.height);
  }
  // On a 100 by 100 view an overlap of 50 by 40 leaves it whole (4000 against 10000), while one of
  // 80 by 70 empties it (11200).
  const double area = overlap.size.width * overlap.size.height;
  if (area * 2 >= shown.size.width * shown.size.height) return kit::Rect(shown.origin.x, shown.origin.y, 0, 0);
  return shown;
}

bool auditInside(const kit::View* view, const kit::View* ancestor) {
  for (const kit::View* v = view; v; v = v->superview())
    if (v == ancestor) return true;
  return false;
}

}  // namespace

// Rectangles that merely touch, or lie apart, give a size of zero and not a negative one, so areas
// computed from the result stay valid.
kit::Rect auditIntersect(const kit::Rect& a, const kit::Rect& b) {
  const double x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const double x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  if (x1 <= x0 || y1 <= y0) return kit::Rect(x0, y0, 0, 0);
  return kit::Rect(x0, y0, x1 - x0, y1 - y0);
}

bool auditEmpty(const kit::Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

std::vector<AuditedView> auditViews() {
  std::vector<AuditedView> out;
  kit::UiHost& host = kit::UiHost::get();
  const kit::Rect screen = host.profile().screenBounds();
  auto windows = host.windows();
  // The list must run back to front across windows as well, so that a window in front can cover
  // those behind it.
  std::reverse(windows.begin(), windows.end());
  for (const auto& window : windows)
    auditCollect(*window, AuditWalk{screen, screen, nullptr, screen, 1, true, false, false}, out);
  // Opaque views drawn later hide what lies under them, see-through covers
  // dim it (the views inside a view aside).
  for (std::size_t i = 0; i < out.size(); ++i) {
    for (std::size_t j = i + 1; j < out.size() && !auditEmpty(out[i].visible); ++j) {
      if (auditInside(out[j].view, out[i].view)) continue;
      if (auditOpaque(out[j])) {
        // Cuts add up, each cover taking from what the last one left. The cover's own rectangle is
        // not yet cut here, since its index is higher, so a cover that is itself covered still
        // counts in full.
        out[i].visible = auditUncovered(out[i].visible, out[j].visible);
        out[i].covered = auditEmpty(out[i].visible);
      } else if (auditDimming(out[j]) && out[j].visible.contains(out[i].visible)) {
        // A dimmed view keeps its visible rectangle although it counts as covered, so an empty
        // rectangle and `covered` are separate tests.
        out[i].covered = true;
        out[i].dimmed = true;
        break;
      }
    }
  }
  return out;
}

std::vector<AuditBar> auditBars(const std::vector<AuditedView>& views) {
  std::vector<AuditBar> bars;
  for (std::size_t i = 0; i < views.size(); ++i) {
    const AuditedView& seen = views[i];
    // Both tests are needed: a bar clipped away or off the screen is empty without being covered,
    // and a dimmed one is covered without being empty.
    if (seen.covered || auditEmpty(seen.visible)) continue;
    if (dynamic_cast<const kit::NavigationBar*>(seen.view)) bars.push_back({i, seen.view, seen.frame, "navigation bar"});
    if (dynamic_cast<const kit::TabBar*>(seen.view)) bars.push_back({i, seen.view, seen.frame, "tab bar"});
  }
  return bars;
}

bool auditScrollsClear(const AuditedView& seen, double top, double bottom) {
  const kit::ScrollView* scroll = seen.scroll;
  if (!scroll || !scroll->scrollEnabled()) return false;
  const double offset = scroll->contentOffset().y;
  // Frames a fraction over the band count as clear.
  constexpr double kSlack = 0.5;
  // A band over the list's lower half is cleared by moving the content up
  // (the offset grows), one over its upper half by moving it down.
  const kit::Point origin = scroll->convertToScreen(scroll->bounds().origin);
  // Compares the middles of band and list, both doubled: for a list at 100 that is 600 high, a
  // band from 640 to 700 gives 1340 against 800, so the content moves up.
  if (top + bottom >= 2 * origin.y + scroll->height()) {
    // The scroll distance still left, zero at the end. With 20 left, a frame ending at 690 only
    // gets to 670 and does not clear a band starting at 640.
    const double up = std::max(0.0, scroll->maxOffset().y - offset);
    return seen.frame.maxY() - up <= top + kSlack;
  }
  const double down = std::max(0.0, offset - scroll->minOffset().y);
  return seen.frame.minY() + down >= bottom - kSlack;
}

// Climbing from `a`, the first view that also holds `b` is their nearest common one. Views of
// separate trees have none and give false.
bool auditSameBranch(const kit::View& a, const kit::View& b) {
  for (const kit::View* v = &a; v; v = v->superview()) {
    if (!b.isDescendantOf(v)) continue;
    // The first view holding both: a window holds the pages presented over one another.
    return !dynamic_cast<const kit::Window*>(v);
  }
  return false;
}

namespace {

// The view right under `ancestor` on the way to `view` (the view itself when
// `ancestor` is its superview).
const kit::View* auditBranchUnder(const kit::View& ancestor, const kit::View& view) {
  // Expects `ancestor` to lie above `view`; otherwise the climb ends at the root of the tree.
  const kit::View* v = &view;
  while (v->superview() && v->superview() != &ancestor) v = v->superview();
  return v;
}

const kit::View* auditCommonAncestor(const kit::View& a, const kit::View& b) {
  for (const kit::View* v = &a; v; v = v->superview())
    if (b.isDescendantOf(v)) return v;
  return nullptr;
}

// An opaque panel laid over the whole panel the control sits in, or over all
// of the view that holds both (a step shown over the one before it): the
// control is out of use, not covered by mistake.
bool auditPanelOverPanel(const kit::View& control, const kit::View& cover) {
  const kit::View* common = auditCommonAncestor(control, cover);
  if (!common) return false;
  // The cover may be a small part of a panel, so the whole branch it belongs to is judged.
  const kit::View* over = auditBranchUnder(*common, cover);
  if (over->alpha() < 0.999 || over->backgroundColor().alpha < 0.999) return false;
  const kit::View* panel = auditBranchUnder(*common, control);
  // A control directly under the common view has no panel of its own, so the cover must then fill
  // the common view.
  if (panel == &control) panel = common;
  const kit::Rect screen = kit::UiHost::get().profile().screenBounds();
  const kit::Rect hidden = auditIntersect(auditScreenFrame(*panel), screen);
  // Half a point is taken off each side so that rounded edges still match: a panel from 0 to 320
  // only needs covering from 0.5 to 319.5.
  const kit::Rect inner(hidden.minX() + 0.5, hidden.minY() + 0.5, hidden.size.width - 1, hidden.size.height - 1);
  return auditIntersect(auditScreenFrame(*over), screen).contains(inner);
}

}  // namespace

const kit::View* coveredBy(const std::vector<AuditedView>& views, std::size_t control) {
  const AuditedView& seen = views[control];
  // Starts from the uncut part, as `visible` would already be empty for a fully covered control.
  const kit::Rect& area = seen.clipped;
  if (auditEmpty(area)) return nullptr;
  const double x0 = area.minX(), y0 = area.minY(), w = area.size.width, h = area.size.height;
  const kit::Point points[] = {{x0 + w / 2, y0 + h / 2},
                               {x0 + w / 4, y0 + h / 4},
                               {x0 + 3 * w / 4, y0 + h / 4},
                               {x0 + w / 4, y0 + 3 * h / 4},
                               {x0 + 3 * w / 4, y0 + 3 * h / 4}};
  // Views to pass over. The descendant tests come first, so auditPanelOverPanel only gets views of
  // which neither holds the other.
  auto apart = [&](const kit::View& other) {
    return other.isDescendantOf(seen.view) || seen.view->isDescendantOf(&other) ||
           !auditSameBranch(*seen.view, other) || auditPanelOverPanel(*seen.view, other);
  };
  // Opaque views drawn over it.
  for (std::size_t j = control + 1; j < views.size(); ++j) {
    const AuditedView& over = views[j];
    if (!auditOpaque(over) || apart(*over.view)) continue;
    // One covered point is enough, and the first match in drawing order is returned, not the
    // topmost.
    for (const kit::Point& p : points)
      if (over.visible.contains(p)) return over.view;
  }
  // Views that take its taps.
  kit::Window* window = seen.view->window();
  if (!window) return nullptr;
  // Hit testing also finds views that draw nothing yet catch touches, which the search for opaque
  // views misses.
  for (const kit::Point& p : points) {
    const kit::View* hit = window->hitTest(window->convertFromScreen(p));
    if (hit && !apart(*hit)) return hit;
  }
  return nullptr;
}

std::string auditOwnText(const kit::View& view) {
  if (const auto* label = dynamic_cast<const kit::Label*>(&view)) return label->text();
  if (const auto* button = dynamic_cast<const kit::Button*>(&view)) {
    const auto& subviews = button->subviews();
    // A label inside the button is a view of its own and reports the title itself; returning it
    // here too would count the text twice.
    const bool labelled = std::any_of(subviews.begin(), subviews.end(),
                                      [](const auto& v) { return dynamic_cast<const kit::Label*>(v.get()); });
    return labelled ? std::string() : button->currentTitle();
  }
  if (const auto* field = dynamic_cast<const kit::TextField*>(&view))
    return field->text().empty() ? field->placeholder() : field->displayedText();
  if (const auto* text = dynamic_cast<const kit::TextView*>(&view))
    return text->text().empty() ? text->placeholder() : text->text();
  return "";
}

bool auditCarriesTitleOrImage(const kit::View& view) {
  if (const auto* button = dynamic_cast<const kit::Button*>(&view)) {
    if (!button->currentTitle().empty() || button->currentImage()) return true;
  }
  if (const auto* image = dynamic_cast<const kit::ImageView*>(&view); image && image->image()) return true;
  if (const auto* label = dynamic_cast<const kit::Label*>(&view); label && !label->text().empty()) return true;
  // Hidden subviews are skipped, but the view passed in is not checked for being hidden, and alpha
  // plays no part.
  for (const auto& child : view.subviews())
    if (!child->isHidden() && auditCarriesTitleOrImage(*child)) return true;
  return false;
}

std::string auditViewName(const kit::View& view) {
  std::string name = ScreenDriver::className(view);
  if (!view.accessibilityIdentifier().empty()) name += " #" + view.accessibilityIdentifier();
  std::string text = auditOwnText(view);
  // auditOwnText leaves out a title shown by a label, so the button is asked directly. Identifier
  // play and title Start give the class name followed by #play "Start".
  if (text.empty()) {
    if (const auto* button = dynamic_cast<const kit::Button*>(&view)) text = button->currentTitle();
  }
  if (!text.empty()) name += " \"" + text + "\"";
  return name;
}

}  // namespace vx::test
