// Every scrolling screen of the audit's gallery, dragged as a player does: from
// a button inside each list or pager, along the way it moves. The content
// follows the finger and the button never taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenAuditFixture.h"
#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx::test {
namespace {

// The visible scroll views that move their content, front window first.
void auditScrollViews(kit::View& view, std::vector<std::shared_ptr<kit::ScrollView>>& out) {
  if (view.isHidden() || view.alpha() < 0.01) return;
  if (auto scroll = std::dynamic_pointer_cast<kit::ScrollView>(view.handle());
      scroll && (scroll->pansHorizontally() || scroll->pansVertically()))
    out.push_back(scroll);
  for (const auto& child : view.subviews()) auditScrollViews(*child, out);
}

kit::Point auditMiddle(const kit::View& view) {
  const kit::Rect b = view.bounds();
  return view.convertToScreen({b.midX(), b.midY()});
}

// A control inside the scroll view that a finger put down on its middle
// reaches, within what the scroll view shows.
std::shared_ptr<kit::Control> auditButtonIn(kit::ScrollView& scroll, kit::View& view) {
  if (view.isHidden() || view.alpha() < 0.01 || !view.userInteractionEnabled()) return nullptr;
  for (const auto& child : view.subviews())
    if (auto found = auditButtonIn(scroll, *child)) return found;
  auto control = std::dynamic_pointer_cast<kit::Control>(view.handle());
  if (!control || !control->isEnabled()) return nullptr;
  const kit::Point at = auditMiddle(*control);
  const kit::Point inScroll = scroll.convertFromScreen(at);
  const kit::Rect shown = scroll.bounds();
  if (inScroll.x < shown.minX() + 2 || inScroll.x > shown.maxX() - 2 || inScroll.y < shown.minY() + 2 ||
      inScroll.y > shown.maxY() - 2)
    return nullptr;
  kit::View* hit = kit::UiHost::get().hitTest(at);
  return hit && (hit == control.get() || hit->isDescendantOf(control.get())) ? control : nullptr;
}

class ScreenAuditDragTest : public ScreenAuditFixture, public ::testing::WithParamInterface<int> {
 protected:
  ScreenAuditDragTest() : ScreenAuditFixture(kit::DeviceProfile{}) {}

  // Drags from a button in each scroll view of the screen; what went wrong.
  std::vector<std::string> dragFromButtons(const std::string& screen) {
    std::vector<std::string> faults;
    std::vector<std::shared_ptr<kit::ScrollView>> scrolls;
    for (const auto& window : kit::UiHost::get().windows()) auditScrollViews(*window, scrolls);
    for (const auto& scroll : scrolls) {
      if (!scroll->window()) continue;
      std::shared_ptr<kit::Control> button = auditButtonIn(*scroll, *scroll);
      if (!button) continue;
      int taps = 0;
      const std::uint64_t token =
          button->addTarget(kit::ControlEvent::kTouchUpInside, [&taps](kit::Control&) { ++taps; });
      const kit::Point before = scroll->contentOffset(), start = auditMiddle(*button);
      // Along the way the content moves, towards its end where there is room.
      kit::Point way{0, 0};
      if (scroll->pansHorizontally()) way.x = before.x < scroll->maxOffset().x ? -60 : 60;
      else way.y = before.y < scroll->maxOffset().y ? -40 : 40;
      kit::UiHost& host = kit::UiHost::get();
      const std::uint64_t id = host.touchDown(start);
      host.touchMove(id, {start.x + way.x / 3, start.y + way.y / 3});
      host.touchMove(id, {start.x + way.x, start.y + way.y});
      const bool moved = scroll->contentOffset() != before;
      // Back where it began and lifted there: a tap's place, had it been one.
      host.touchMove(id, start);
      host.touchUp(id, start);
      button->removeTarget(token);
      ++dragged;
      const std::string what = screen + ": a drag from #" + button->accessibilityIdentifier() + " in a " +
                               (way.x != 0 ? "sideways" : "vertical") + " scroll view";
      if (!moved) faults.push_back(what + " did not move its content");
      if (taps != 0) faults.push_back(what + " tapped the button");
      rest(0.5);
    }
    return faults;
  }

  int dragged = 0;
};

TEST_P(ScreenAuditDragTest, ADragFromAButtonScrollsEveryListAndPagerOfTheRoad) {
  walk(screenAuditRoads().at(GetParam()), [&](const AuditScreen& screen, int) {
    for (const std::string& fault : dragFromButtons(screen.name)) ADD_FAILURE() << fault;
    return true;
  });
  if (HasFatalFailure()) return;
  // Each road has screens that scroll with buttons on them (the login's pages,
  // the desk's pay ways, the mine page's rows).
  EXPECT_GT(dragged, 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, ScreenAuditDragTest,
                         ::testing::Range(0, static_cast<int>(screenAuditRoads().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return screenAuditTestName(info.param); });

}  // namespace
}  // namespace vx::test
