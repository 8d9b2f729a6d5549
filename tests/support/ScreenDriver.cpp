/*
 * Drives the kit's user interface as a player would: it finds views by identifier or shown text,
 * scrolls to them, taps through the host's hit test and types. find prefers a match that a touch
 * can reach, reveal adds swiping through lists, and tap builds on reveal; tapRow and typeInto go
 * through tap. The waiting methods pump the main queue, moving virtual time or letting real time
 * pass. Failed taps and waits add a test failure with a view dump and return false, whereas find
 * and reveal just return null.
 */
#include "support/ScreenDriver.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx::test {
namespace {

// Other kinds of view give an empty string, so a container is matched by its identifier.
std::string screenDriverText(const kit::View& view) {
  if (auto* label = dynamic_cast<const kit::Label*>(&view)) return label->text();
  if (auto* button = dynamic_cast<const kit::Button*>(&view)) return button->currentTitle();
  if (auto* field = dynamic_cast<const kit::TextField*>(&view)) return field->text();
  return "";
}

void screenDriverSearch(kit::View& view, const std::string& key, std::vector<kit::View*>& found) {
  // A hidden or almost transparent view takes its whole subtree out of the search.
  if (view.isHidden() || view.alpha() <= 0.01) return;
  // A parent goes in ahead of its children, so when a button and the title inside it both match,
  // the button comes first.
  if (view.accessibilityIdentifier() == key || screenDriverText(view) == key) found.push_back(&view);
  // Front-most children first, as the hit test goes.
  const auto& children = view.subviews();
  for (auto it = children.rbegin(); it != children.rend(); ++it) screenDriverSearch(**it, key, found);
}

// The centre of the part of `view` that is on the screen (a docked button
// hangs half over the edge).
kit::Point screenDriverCentre(const kit::View& view) {
  kit::Rect b = view.bounds();
  kit::Point a = view.convertToScreen(b.origin);
  kit::Point z = view.convertToScreen(kit::Point{b.origin.x + b.size.width, b.origin.y + b.size.height});
  kit::Rect screen = kit::UiHost::get().gameWindow()->bounds();
  // The corners are sorted on each axis, since a conversion may swap them, and then clipped to the
  // window. A button from x = -50 to 50 on a screen starting at 0 gives left 0 and right 50, so it
  // is tapped at 25 and not on the very edge.
  double left = std::max(std::min(a.x, z.x), screen.origin.x);
  double right = std::min(std::max(a.x, z.x), screen.origin.x + screen.size.width);
  double top = std::max(std::min(a.y, z.y), screen.origin.y);
  double bottom = std::min(std::max(a.y, z.y), screen.origin.y + screen.size.height);
  // Nothing of the view is on the screen, so the unclipped centre is returned; callers find out
  // from the hit test what a touch there meets.
  if (right <= left || bottom <= top) return kit::Point{(a.x + z.x) / 2, (a.y + z.y) / 2};
  return kit::Point{(left + right) / 2, (top + bottom) / 2};
}

// Whether a touch that hit `hit` reaches `view`: the view or something inside
// it, or the control or row that holds it (a button's title, a row's label).
bool screenDriverRelated(const kit::View* hit, const kit::View* view) {
  for (const kit::View* v = hit; v; v = v->superview())
    if (v == view) return true;
  // A touch inside the row that holds the view reaches the row.
  for (const kit::View* cell = view; cell; cell = cell->superview()) {
    if (!dynamic_cast<const kit::TableViewCell*>(cell)) continue;
    for (const kit::View* v = hit; v; v = v->superview())
      if (v == cell) return true;
    // Only the nearest enclosing row counts; a table row further out must not match.
    break;
  }
  // From here on the hit view may be an ancestor of the wanted one, which counts only for a
  // control or a row. Otherwise a plain background container would pass for everything inside it.
  // A null hit fails both casts and ends here too.
  if (!dynamic_cast<const kit::Control*>(hit) && !dynamic_cast<const kit::TableViewCell*>(hit)) return false;
  for (const kit::View* v = view; v; v = v->superview())
    if (v == hit) return true;
  return false;
}

std::string screenDriverClass(const kit::View& view) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below. If it fails, the raw
  // type name is used, and freeing null does nothing.
  char* name = abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(view).name();
  std::free(name);
  return out;
}

// Writes one line per view, indented two spaces a level. Hidden views are listed too, so a failure
// report can show why a key was not found.
void screenDriverDump(const kit::View& view, int depth, std::string& out) {
  kit::Rect f = view.frame();
  char frame[96];
  std::snprintf(frame, sizeof frame, " (%.0f,%.0f %.0fx%.0f)", f.origin.x, f.origin.y, f.size.width, f.size.height);
  out += std::string(depth * 2, ' ') + screenDriverClass(view);
  if (!view.accessibilityIdentifier().empty()) out += " #" + view.accessibilityIdentifier();
  std::string text = screenDriverText(view);
  if (!text.empty()) out += " \"" + text + "\"";
  out += frame;
  if (view.isHidden()) out += " hidden";
  if (auto* control = dynamic_cast<const kit::Control*>(&view); control && !control->isEnabled()) out += " disabled";
  if (!view.userInteractionEnabled()) out += " no-touch";
  out += "\n";
  for (const auto& child : view.subviews()) screenDriverDump(*child, depth + 1, out);
}

// Scrolls every scroll view holding `view` so its centre shows, as a player's
// swipe would.
void screenDriverScrollTo(kit::View& view) {
  // Goes from the innermost scroll view outwards and converts the centre afresh for each, so an
  // outer one works with the position the inner one has just produced.
  for (kit::View* v = view.superview(); v; v = v->superview()) {
    auto* scroll = dynamic_cast<kit::ScrollView*>(v);
    if (!scroll) continue;
    kit::Rect b = view.bounds();
    kit::Point centre = view.convertPoint(kit::Point{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2}, scroll);
    kit::Rect shown = scroll->bounds();
    kit::Point offset = scroll->contentOffset();
    // An axis on which the centre already shows keeps its offset. With a shown height of 400 at
    // offset 0 and a centre at 900, the new offset is 900 - 200 = 700, cut to 600 if that is the
    // most the view can scroll.
    if (centre.y < shown.origin.y || centre.y >= shown.origin.y + shown.size.height)
      offset.y = centre.y - shown.size.height / 2;
    if (centre.x < shown.origin.x || centre.x >= shown.origin.x + shown.size.width)
      offset.x = centre.x - shown.size.width / 2;
    kit::Point most = scroll->maxOffset();
    // The inner max keeps the upper bound from falling below 0 when the content is smaller than
    // the view; std::clamp is undefined for such a range.
    offset.x = std::clamp(offset.x, 0.0, std::max(0.0, most.x));
    offset.y = std::clamp(offset.y, 0.0, std::max(0.0, most.y));
    scroll->setContentOffset(offset);
  }
}

void screenDriverScrollViews(kit::View& view, std::vector<kit::ScrollView*>& out) {
  if (view.isHidden()) return;
  if (auto* scroll = dynamic_cast<kit::ScrollView*>(&view)) out.push_back(scroll);
  for (const auto& child : view.subviews()) screenDriverScrollViews(*child, out);
}

}  // namespace

kit::View* ScreenDriver::reveal(const std::string& key) {
  if (kit::View* view = find(key)) return view;
  // Lists make cells for the rows they show only: swipe through them.
  std::vector<kit::ScrollView*> scrolls;
  for (const auto& window : kit::UiHost::get().windows()) screenDriverScrollViews(*window, scrolls);
  for (kit::ScrollView* scroll : scrolls) {
    const kit::Point start = scroll->contentOffset();
    const kit::Point most = scroll->maxOffset();
    const double step = std::max(1.0, scroll->bounds().size.height / 2);
    // Half-page steps overlap, so no row is jumped over, and the extra step in the bound makes the
    // last stop the very bottom. With a height of 200 and a maximum of 250 the offsets are 0, 100,
    // 200 and 250. Content that cannot scroll gets one pass at 0.
    for (double y = 0; y <= most.y + step - 1; y += step) {
      scroll->setContentOffset(kit::Point{start.x, std::min(y, std::max(0.0, most.y))});
      // On success the list stays where the key was found, since scrolling back could take the row
      // away again.
      if (kit::View* view = find(key)) return view;
    }
    // Not in this list: put it back before trying the next one.
    scroll->setContentOffset(start);
  }
  return nullptr;
}

kit::View* ScreenDriver::find(const std::string& key) const {
  std::vector<kit::View*> found;
  for (const auto& window : kit::UiHost::get().windows()) screenDriverSearch(*window, key, found);
  // Pages scrolled or clipped away still exist: the one a touch reaches wins.
  for (kit::View* view : found)
    if (screenDriverRelated(kit::UiHost::get().hitTest(screenDriverCentre(*view)), view)) return view;
  // No match can be touched, so the first one is returned and tap can still scroll to it. A result
  // from find is therefore no promise that a tap would reach the view.
  return found.empty() ? nullptr : found.front();
}

namespace {

// The tapped view and the view the touch will meet, kept alive until the tap has
// been checked: a handler may free the control it was tapped on.
struct ScreenDriverHeldTap {
  explicit ScreenDriverHeldTap(kit::View& view)
      : centre(screenDriverCentre(view)), target(view.weak_from_this().lock()) {
    // The touch may land on a different view than the target, and the tap returns it as a raw
    // pointer, so that view is held as well.
    if (kit::View* first = kit::UiHost::get().hitTest(centre)) met = first->weak_from_this().lock();
  }
  kit::Point centre;
  std::shared_ptr<kit::View> target;
  std::shared_ptr<kit::View> met;
};

}  // namespace

bool ScreenDriver::tap(const std::string& key) {
  kit::View* view = reveal(key);
  if (!view) {
    ADD_FAILURE() << "no shown view \"" << key << "\"\n" << dumpViewTree();
    return false;
  }
  // Scrolls only when a touch would miss the view as it stands. If scrolling does not help, the
  // check after the tap reports it.
  if (!screenDriverRelated(kit::UiHost::get().hitTest(screenDriverCentre(*view)), view)) screenDriverScrollTo(*view);
  // Built after any scrolling, because it fixes the point that will be tapped.
  const ScreenDriverHeldTap held(*view);
  kit::View* hit = kit::UiHost::get().tap(held.centre);
  if (!screenDriverRelated(hit, view)) {
    ADD_FAILURE() << "the tap on \"" << key << "\" went to " << (hit ? screenDriverClass(*hit) : std::string("nothing")) << "\n"
                  << dumpViewTree();
    return false;
  }
  return true;
}

bool ScreenDriver::tapAlert(const std::string& title) {
  for (const auto& window : kit::UiHost::get().windows()) {
    // Follows the chain of presented controllers to the top one, so an alert covered by another
    // controller is not considered.
    kit::ViewController* vc = window->rootViewController().get();
    while (vc && vc->presentedViewController()) vc = vc->presentedViewController();
    if (auto* alert = dynamic_cast<kit::AlertController*>(vc)) {
      for (const auto& button : alert->actionButtons())
        if (button->currentTitle() == title) return tapView(*button);
      // The first window with an alert on top decides; later windows are not searched even if this
      // alert lacks the title.
      break;
    }
  }
  ADD_FAILURE() << "no alert with \"" << title << "\"\n" << dumpViewTree();
  return false;
}

// Taps the view where it is now, without searching or scrolling.
bool ScreenDriver::tapView(kit::View& view) {
  const ScreenDriverHeldTap held(view);
  kit::View* hit = kit::UiHost::get().tap(held.centre);
  if (screenDriverRelated(hit, &view)) return true;
  ADD_FAILURE() << "the tap on a " << screenDriverClass(view) << " went to "
                << (hit ? screenDriverClass(*hit) : std::string("nothing")) << "\n" << dumpViewTree();
  return false;
}

bool ScreenDriver::tapRow(const std::string& key) {
  kit::View* view = reveal(key);
  bool inRow = false;
  for (kit::View* v = view; v && !inRow; v = v->superview()) inRow = dynamic_cast<kit::TableViewCell*>(v) != nullptr;
  // A view that was not found passes this check, and tap below reports it.
  if (view && !inRow) {
    ADD_FAILURE() << "\"" << key << "\" is in no table row\n" << dumpViewTree();
    return false;
  }
  return tap(key);
}

bool ScreenDriver::typeInto(const std::string& key, const std::string& text) {
  if (!tap(key)) return false;
  // The key is looked up again after the tap, since a handler may have rebuilt the screen. The key
  // must lead to the field itself, not to a label beside it.
  if (kit::UiHost::get().firstResponder() != find(key)) {
    ADD_FAILURE() << "\"" << key << "\" took no focus\n" << dumpViewTree();
    return false;
  }
  type(text);
  return true;
}

void ScreenDriver::type(const std::string& text) { kit::UiHost::get().typeText(text); }

void ScreenDriver::pressReturn() { kit::UiHost::get().pressReturn(); }

bool ScreenDriver::waitUntil(const std::function<bool()>& done, double virtualLimit, double step,
                             std::chrono::milliseconds wallLimit) {
  auto wallEnd = std::chrono::steady_clock::now() + wallLimit;
  double moved = 0;
  for (;;) {
    // Pumping comes before the test, so work already queued counts and a condition that then holds
    // costs no virtual time.
    Host::get().mainQueue().pump();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > wallEnd) break;
    // While a request is in flight the virtual clock stands still, so virtual timeouts cannot run
    // out during real network time; only wallLimit bounds this part.
    if (Host::get().http().inFlight() > 0) {
      // A reply on its way: real time, not virtual, brings it.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    // Checked after the condition, so the state at the limit is still tested: with a limit of 1
    // and a step of 0.5, done() runs at 0, 0.5 and 1.
    if (moved >= virtualLimit) break;
    clock_.advance(step);
    moved += step;
  }
  ADD_FAILURE() << "condition not reached after " << moved << " s of virtual time\n" << dumpViewTree();
  return false;
}

void ScreenDriver::advance(double seconds, double step) {
  // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1 and would
  // otherwise cause an eleventh, tiny step. The last step is shortened to fit, so 1 second in
  // steps of 0.4 moves 0.4, 0.4 and 0.2.
  for (double moved = 0; moved < seconds - 1e-9; moved += step) {
    clock_.advance(std::min(step, seconds - moved));
    Host::get().mainQueue().pump();
  }
  // Gives work queued by the last pump its turn, and is the only pump when seconds is 0.
  Host::get().mainQueue().pump();
}

// Lets real time pass without moving the virtual clock. It lasts at least the span, then until no
// request is in flight, but ends five seconds after the span at the latest without reporting a
// failure.
void ScreenDriver::settle(std::chrono::milliseconds span) {
  auto end = std::chrono::steady_clock::now() + span;
  auto bound = end + std::chrono::seconds(5);  // a stalled reply ends the wait too
  for (;;) {
    Host::get().mainQueue().pump();
    auto now = std::chrono::steady_clock::now();
    if (now >= bound || (now >= end && Host::get().http().inFlight() == 0)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Host::get().mainQueue().pump();
}

std::string ScreenDriver::className(const kit::View& view) { return screenDriverClass(view); }

std::string ScreenDriver::dumpViewTree() {
  if (!kit::UiHost::installed()) return "(no UI host)\n";
  auto windows = kit::UiHost::get().windows();
  if (windows.empty()) return "(no window)\n";
  std::string out;
  // Only the first window in the host's list is dumped, so a view in another window does not
  // appear.
  screenDriverDump(*windows.front(), 0, out);
  return out;
}

}  // namespace vx::test
