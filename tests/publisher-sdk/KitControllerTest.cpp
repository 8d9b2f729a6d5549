/*
 * Checks how controllers hear about appearing and leaving, and how navigation, tab and modal
 * containers share the screen. Traced controllers write their life-cycle calls into one list, and
 * the tests compare what was added after each action, mostly once right after the call and once
 * after moving the clock past the transition. Later tests cover the navigation and tab bars by hit
 * tests and taps, and the swipe from the left edge that pops a page. The edge-swipe fixture builds
 * on the tracing one and starts with B on top of A.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationBar.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TabBar.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::test {
namespace {

using Trace = std::vector<std::string>;

// Writes each life-cycle call as "name.call" into a shared trace.
class TracedController : public kit::ViewController {
 public:
  // The trace is borrowed, so it must outlive the controller.
  TracedController(std::string name, Trace* trace) : name_(std::move(name)), trace_(trace) {}
  void viewDidLoad() override { note("load"); }
  void viewWillAppear(bool) override { note("willAppear"); }
  void viewDidAppear(bool) override { note("didAppear"); }
  void viewWillDisappear(bool) override { note("willDisappear"); }
  void viewDidDisappear(bool) override { note("didDisappear"); }

 private:
  void note(const char* what) { trace_->push_back(name_ + "." + what); }
  std::string name_;
  Trace* trace_;
};

// Holds the shared trace and a mark of how much of it has been read, so that a test can check one
// action at a time.
class KitControllerTest : public KitTest {
 protected:
  std::shared_ptr<TracedController> make(const std::string& name) {
    return std::make_shared<TracedController>(name, &trace);
  }
  // What the trace gained since the last call.
  Trace take() {
    // Copies from the mark to the end and leaves the trace whole, so that later counts over the
    // full trace still work.
    Trace out(trace.begin() + static_cast<long>(seen), trace.end());
    seen = trace.size();
    return out;
  }
  // Goes slightly past the transition's length so that its end is surely due.
  void finishTransition() { clock->advance(kit::ViewController::kTransitionSeconds + 0.01); }

  Trace trace;
  std::size_t seen = 0;
};

TEST_F(KitControllerTest, PushPopPresentDismissAndTabSwitchFollowThePlatformOrder) {
  auto a = make("A");
  auto nav = std::make_shared<kit::NavigationController>(a);
  // The navigation controller is not traced; what the trace shows is the appearance it passes on
  // to its page.
  kit::ViewController::showAsRoot(game(), nav);
  EXPECT_EQ(take(), (Trace{"A.load", "A.willAppear", "A.didAppear"}));

  auto b = make("B");
  ASSERT_TRUE(nav->push(b, true));
  // An animated change gives the "will" calls at once and keeps the "did" calls for the
  // transition's end.
  EXPECT_EQ(take(), (Trace{"B.load", "A.willDisappear", "B.willAppear"}));
  finishTransition();
  EXPECT_EQ(take(), (Trace{"A.didDisappear", "B.didAppear"}));
  EXPECT_EQ(b->navigationController(), nav.get());
  EXPECT_FALSE(nav->push(b, true));  // already in the stack

  // The popped controller is handed back at once, while its transition still runs.
  EXPECT_EQ(nav->pop(true), b);
  EXPECT_EQ(take(), (Trace{"B.willDisappear", "A.willAppear"}));
  finishTransition();
  EXPECT_EQ(take(), (Trace{"B.didDisappear", "A.didAppear"}));
  EXPECT_EQ(nav->pop(true), nullptr);  // the root stays

  auto c = make("C");
  ASSERT_TRUE(a->present(c, true));  // a child presents through its root
  EXPECT_EQ(take(), (Trace{"C.load", "A.willDisappear", "C.willAppear"}));
  finishTransition();
  EXPECT_EQ(take(), (Trace{"C.didAppear", "A.didDisappear"}));  // a modal differs from a push here
  // A asked for the presentation, but its outermost container is recorded as the presenter.
  EXPECT_EQ(c->presentingViewController(), nav.get());

  // C presents nothing itself, so this call takes C away.
  c->dismiss(true);
  EXPECT_EQ(take(), (Trace{"C.willDisappear", "A.willAppear"}));
  finishTransition();
  EXPECT_EQ(take(), (Trace{"A.didAppear", "C.didDisappear"}));

  auto tabs = std::make_shared<kit::TabBarController>();
  auto x = make("X");
  auto y = make("Y");
  tabs->setViewControllers({x, y}, {{"One", "tab_one", ""}, {"Two", "tab_two", ""}});
  ASSERT_TRUE(nav->push(tabs, false));
  // Without animation the five calls come within the push. X speaks for the untraced tab
  // controller, and Y is not loaded until its tab is first chosen below.
  EXPECT_EQ(take(), (Trace{"X.load", "A.willDisappear", "X.willAppear", "A.didDisappear", "X.didAppear"}));
  int told = -1;
  tabs->didSelect = [&](kit::TabBarController&, int i) { told = i; };
  tabs->tapTab(1);
  EXPECT_EQ(take(), (Trace{"Y.load", "X.willDisappear", "Y.willAppear", "X.didDisappear", "Y.didAppear"}));
  EXPECT_EQ(told, 1);
  // With two tabs the valid indexes are 0 and 1, so this is refused.
  EXPECT_FALSE(tabs->setSelectedIndex(2));
  EXPECT_EQ(tabs->items()[1].title, "Two");
  EXPECT_EQ(y->tabBarController(), tabs.get());
}

TEST_F(KitControllerTest, ViewLoadsOnceAndCompletionsWaitForTheTransition) {
  auto root = make("R");
  kit::ViewController::showAsRoot(game(), root);
  root->view();
  root->view();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "R.load"), 1);

  auto modal = make("M");
  modal->modalPresentationStyle = kit::ModalPresentationStyle::kCustom;
  modal->modalTransitionStyle = kit::ModalTransitionStyle::kCrossDissolve;
  int presented = 0;
  // The count is static and not tied to one controller, so the test compares against its value
  // beforehand rather than against zero.
  const int before = kit::ViewController::transitionsRunning();
  ASSERT_TRUE(root->present(modal, true, [&] { ++presented; }));
  EXPECT_FALSE(root->present(make("Other"), true));  // one at a time
  // Stops 0.05 seconds before the end; the advance of 0.1 further down then lands 0.05 after it.
  clock->advance(kit::ViewController::kTransitionSeconds - 0.05);
  EXPECT_EQ(presented, 0);
  // A driver waiting for the screens at rest sees it under way until its end ran.
  EXPECT_EQ(kit::ViewController::transitionsRunning(), before + 1);
  clock->advance(0.1);
  EXPECT_EQ(presented, 1);
  EXPECT_EQ(kit::ViewController::transitionsRunning(), before);
  // A custom presentation leaves the presenter on screen.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "R.willDisappear"), 0);
  EXPECT_EQ(modal->view().superview(), &game());

  int dismissed = 0;
  // Called on the presenter this time, which takes away what it presents.
  root->dismiss(false, [&] { ++dismissed; });
  EXPECT_EQ(dismissed, 1);  // not animated: at once
  EXPECT_EQ(modal->view().superview(), nullptr);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(KitControllerTest, DismissingFromTheRootPresenterTakesTheWholeStackAndChain) {
  // Builds two layers: R presents a navigation controller holding A and B, and B presents C over
  // it. Dismissing from R must clear both.
  auto root = make("R");
  kit::ViewController::showAsRoot(game(), root);
  auto a = make("A");
  auto b = make("B");
  auto nav = std::make_shared<kit::NavigationController>(a);
  nav->push(b, false);
  nav->setNavigationBarHidden(true);
  b->setHidesBottomBarWhenPushed(true);
  EXPECT_TRUE(nav->bottomBarHidden());
  root->present(nav, false);
  auto c = make("C");
  ASSERT_TRUE(b->present(c, false));
  take();

  int done = 0;
  root->dismiss(true, [&] { ++done; });
  // A and B say nothing: B had already left when C covered the stack, and A when B was pushed.
  EXPECT_EQ(take(), (Trace{"C.willDisappear", "R.willAppear"}));
  finishTransition();
  EXPECT_EQ(take(), (Trace{"R.didAppear", "C.didDisappear"}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(nav->presentedViewController(), nullptr);
  EXPECT_EQ(nav->view().superview(), nullptr);
  EXPECT_EQ(c->view().superview(), nullptr);
  EXPECT_EQ(game().subviews().back(), root->viewHandle());

  // Pop-to-root hands back everything above the root.
  auto popped = nav->popToRoot(false);
  EXPECT_EQ(popped, (std::vector<std::shared_ptr<kit::ViewController>>{b}));
  EXPECT_EQ(nav->topViewController(), a.get());
}

TEST_F(KitControllerTest, AControllerNeverBecomesAChildOfItsOwnChildren) {
  auto a = make("A");
  auto nav = std::make_shared<kit::NavigationController>(a);
  auto tabs = std::make_shared<kit::TabBarController>();
  // The nesting becomes tabs, nav, a, inner from the outside in. The three attempts below each try
  // to put tabs somewhere under itself.
  tabs->setViewControllers({nav}, {});
  auto inner = std::make_shared<kit::TabBarController>();
  a->addChild(inner);

  EXPECT_FALSE(nav->push(tabs, false));
  inner->setViewControllers({tabs}, {});
  a->addChild(tabs);
  EXPECT_EQ(tabs->parent(), nullptr);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  // The refusal leaves the container empty instead of half changed.
  EXPECT_TRUE(inner->viewControllers().empty());
  // The chain above still ends.
  EXPECT_EQ(inner->navigationController(), nav.get());
  EXPECT_EQ(inner->tabBarController(), tabs.get());
  EXPECT_TRUE(inner->present(make("P"), false));
}

TEST_F(KitControllerTest, APresenterCannotBePresentedByWhatItPresented) {
  auto a = make("A");
  auto b = make("B");
  auto c = make("C");
  kit::ViewController::showAsRoot(game(), a);
  ASSERT_TRUE(a->present(b, false));
  ASSERT_TRUE(b->present(c, false));
  // Accepting this would close the chain a, b, c into a ring, and the next line would make a ring
  // of one.
  EXPECT_FALSE(c->present(a, false));
  EXPECT_FALSE(c->present(c, false));
  // The chain still ends: dismissing from the root takes both.
  bool done = false;
  a->dismiss(false, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(a->presentedViewController(), nullptr);
  EXPECT_EQ(b->presentingViewController(), nullptr);
}

TEST_F(KitControllerTest, ADismissOvertakingAnAnimatedPresentEndsEachAppearanceOnce) {
  auto a = make("A");
  auto b = make("B");
  kit::ViewController::showAsRoot(game(), a);
  take();
  int completions = 0;
  ASSERT_TRUE(a->present(b, true, [&] { ++completions; }));
  // The clock has not moved since the present, so the dismiss starts in the middle of its
  // transition, and a single finishTransition covers both.
  a->dismiss(true, [&] { ++completions; });
  finishTransition();
  // The overtaken present still owes its caller a completion, so two are expected.
  EXPECT_EQ(completions, 2);
  Trace t = take();
  // No controller hears the same did-call twice in a row.
  for (const char* name : {"A.", "B."}) {
    std::string last;
    for (const auto& call : t) {
      if (call.rfind(name, 0) != 0) continue;
      if (call.find(".did") != std::string::npos) {
        EXPECT_NE(call, last) << call;
      }
      last = call;
    }
  }
  EXPECT_EQ(std::count(t.begin(), t.end(), "A.didAppear"), 0);  // A never went
  EXPECT_TRUE(a->isOnScreen());
  EXPECT_FALSE(b->isOnScreen());
}

TEST_F(KitControllerTest, DismissingAChainTakesOffWhatStayedUnderACustomModal) {
  auto a = make("A");
  auto b = make("B");
  auto c = make("C");
  c->modalPresentationStyle = kit::ModalPresentationStyle::kCustom;  // B stays on screen under it
  kit::ViewController::showAsRoot(game(), a);
  ASSERT_TRUE(a->present(b, false));
  ASSERT_TRUE(b->present(c, false));
  take();
  a->dismiss(false);
  // B was still on screen under the custom modal, so it has to hear that it leaves, after C at
  // both stages. Had C covered it fully, B would have left earlier and would be silent here.
  EXPECT_EQ(take(), (Trace{"C.willDisappear", "B.willDisappear", "A.willAppear", "A.didAppear", "C.didDisappear",
                           "B.didDisappear"}));
  EXPECT_FALSE(b->isOnScreen());
  // Shown again, it hears its appearance again.
  ASSERT_TRUE(a->present(b, false));
  EXPECT_EQ(take(), (Trace{"A.willDisappear", "B.willAppear", "B.didAppear", "A.didDisappear"}));
}

TEST_F(KitControllerTest, TheBarShowsTheTopPagesItemsAndItsBackItemTakesTheTap) {
  auto a = make("A");
  a->setTitle("首页");
  auto nav = std::make_shared<kit::NavigationController>(a);
  kit::ViewController::showAsRoot(game(), nav);
  kit::NavigationBar* bar = nav->navigationBar();
  ASSERT_NE(bar, nullptr);
  const double w = game().width(), allowance = ui().profile().navigationBarAllowance();
  EXPECT_EQ(bar->frame(), kit::Rect(0, 0, w, allowance));
  // Hit tests and taps work in screen coordinates, so the middle of the view's own bounds is
  // converted first.
  auto centre = [](kit::View& v) { return v.convertToScreen({v.bounds().midX(), v.bounds().midY()}); };
  auto* title = dynamic_cast<kit::Label*>(bar->titleView());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "首页");
  // The title is centred 22 points above the bar's lower edge, so it moves down with a taller
  // allowance.
  EXPECT_EQ(centre(*title), (kit::Point{w / 2, allowance - 22}));

  // A page's own items: the back item keeps its frame inside the bar's holder.
  auto b = make("B");
  auto holder = std::make_shared<kit::View>(kit::Rect(15, 0, 70, 30));
  auto back = std::make_shared<kit::Button>(kit::Rect(0, 2, 30, 25));
  back->setAccessibilityIdentifier("popAction");
  back->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { nav->pop(true); });
  holder->addSubview(back);
  b->navigationItem().leftBarItem = holder;
  b->navigationItem().titleView = std::make_shared<kit::View>(kit::Rect(0, 0, 120, 30));
  ASSERT_TRUE(nav->push(b, true));
  EXPECT_EQ(bar->leftItem(), holder.get());
  EXPECT_EQ(holder->frame(), kit::Rect(15, 0, 70, 30));
  EXPECT_EQ(centre(*bar->titleView()), (kit::Point{w / 2, allowance - 22}));
  // The button lies at x 0 in its holder, so its screen position is that of the holder's left
  // edge.
  EXPECT_EQ(back->convertToScreen({0, 0}).x, kit::NavigationBar::kSideMargin);
  finishTransition();
  // The bar lies over the page: its strip is not the page's.
  EXPECT_EQ(ui().hitTest(centre(*back)), back.get());
  // The title view is 120 wide and ends at w / 2 + 60, so this point 80 to the right of the middle
  // hits the bare bar.
  EXPECT_EQ(ui().hitTest({w / 2 + 80, allowance - 5}), bar);
  ui().tap(centre(*back));
  finishTransition();
  EXPECT_EQ(nav->topViewController(), a.get());
  // A has no left item, so after the pop the slot is empty and the bar shows the same title label
  // as before the push.
  EXPECT_EQ(bar->leftItem(), nullptr);
  EXPECT_EQ(bar->titleView(), title);
  EXPECT_EQ(holder->superview(), nullptr);

  // A is on top, so its new title must reach the label without another push or pop.
  a->setTitle("改名");
  EXPECT_EQ(title->text(), "改名");
  // A hidden bar takes no touch: the page under it does.
  nav->setNavigationBarHidden(true);
  EXPECT_EQ(ui().hitTest({w / 2, allowance / 2}), &a->view());
  nav->setNavigationBarHidden(false);
  // Close to the right edge, where no item lies, the bar takes touches again once it is shown.
  EXPECT_EQ(ui().hitTest({w - 4, allowance / 2}), bar);
}

TEST_F(KitControllerTest, TheTabBarSitsOverThePagesAndATapOnAnItemSelectsItsTab) {
  for (bool homeIndicator : {false, true}) {
    SCOPED_TRACE(homeIndicator);
    if (homeIndicator) ui().setProfile(kit::DeviceProfile::withHomeIndicator());
    auto tabs = std::make_shared<kit::TabBarController>();
    tabs->tintColor = {0, 0, 1, 1};
    tabs->unselectedTintColor = {0.5, 0.5, 0.5, 1};
    tabs->shadowImage = kit::imageWithColor({0.9, 0.9, 0.9, 1});
    auto on = kit::imageWithColor({1, 0, 0, 1});
    auto off = kit::imageWithColor({0, 1, 0, 1});
    auto x = make("X");
    auto y = make("Y");
    auto z = make("Z");
    tabs->setViewControllers({x, y, z}, {{"One", "", "", off, on}, {"Two", "", "", off, on}, {"Three", "", "", off, on}});
    int told = -1;
    tabs->didSelect = [&](kit::TabBarController&, int i) { told = i; };
    kit::ViewController::showAsRoot(game(), tabs);
    kit::TabBar* bar = tabs->tabBar();
    ASSERT_NE(bar, nullptr);
    const double w = game().width(), h = game().height();
    // The home indicator adds 34 points to the bar's height, 83 against 49.
    const double allowance = homeIndicator ? 83 : 49;
    EXPECT_EQ(ui().profile().tabBarAllowance(), allowance);
    EXPECT_EQ(bar->frame(), kit::Rect(0, h - allowance, w, allowance));
    ASSERT_EQ(bar->itemViews().size(), 3u);

    auto centre = [](kit::View& v) { return v.convertToScreen({v.bounds().midX(), v.bounds().midY()}); };
    auto& item = *bar->itemViews()[2];
    // Held sideways with a home indicator the items share what the side bands leave.
    const double side = homeIndicator ? kit::DeviceProfile::kSideSafeAreaInset : 0;
    // The last of three equal items has its middle at 5/6 of the width they share. With 600 points
    // and no side bands that is x = 500.
    EXPECT_NEAR(centre(item).x, side + (w - 2 * side) * 5 / 6, 1e-9);
    // 24.5 is half of 49: the items keep to the top 49 points of the bar even when it is 83 high.
    EXPECT_EQ(centre(item).y, h - allowance + 24.5);
    EXPECT_EQ(ui().hitTest(centre(item)), &item);
    ui().tap(centre(item));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(told, 2);
    // `item` was taken before the tap, so selecting a tab must update the item views in place.
    // Replacing them would free the one still handling the touch.
    EXPECT_EQ(bar->itemViews()[2].get(), &item) << "the item the tap hit outlives it";
    EXPECT_EQ(tabs->view().subviews().back().get(), bar) << "the new page goes under the bar";
    EXPECT_EQ(z->view().superview(), &tabs->view());
    // The items redrawn: the chosen one in its selected image and colour.
    for (int i = 0; i < 3; ++i) {
      const auto& parts = bar->itemViews()[static_cast<std::size_t>(i)]->subviews();
      ASSERT_EQ(parts.size(), 2u);
      auto* image = dynamic_cast<kit::ImageView*>(parts[0].get());
      auto* title = dynamic_cast<kit::Label*>(parts[1].get());
      ASSERT_TRUE(image && title);
      EXPECT_EQ(image->image(), i == 2 ? on : off) << i;
      EXPECT_EQ(title->textColor(), i == 2 ? tabs->tintColor : tabs->unselectedTintColor) << i;
    }
    // The rebuilt items take taps too; the current tab's is told again, as a tap should be.
    told = -1;
    ui().tap(centre(*bar->itemViews()[0]));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(told, 0);
  }
}

TEST_F(KitControllerTest, APagePushedWithTheBottomBarHiddenTakesTheTabBarAwayUntilItsPop) {
  auto nav = std::make_shared<kit::NavigationController>(make("A"));
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({nav, make("B")}, {{"One", "", ""}, {"Two", "", ""}});
  kit::ViewController::showAsRoot(game(), tabs);
  ASSERT_NE(tabs->tabBar(), nullptr);
  EXPECT_FALSE(tabs->tabBar()->isHidden());
  auto page = make("P");
  // The flag sits on the page, while the bar belongs to the tab controller outside nav, so a push
  // inside the stack must reach that outer container.
  page->setHidesBottomBarWhenPushed(true);
  ASSERT_TRUE(nav->push(page, false));
  EXPECT_TRUE(tabs->tabBar()->isHidden());
  nav->pop(false);
  finishTransition();
  EXPECT_FALSE(tabs->tabBar()->isHidden());
}


// Drags across the pages of a two-page stack.
class KitEdgePanTest : public KitControllerTest {
 protected:
  void SetUp() override {
    KitControllerTest::SetUp();
    a = make("A");
    nav = std::make_shared<kit::NavigationController>(a);
    kit::ViewController::showAsRoot(game(), nav);
    b = make("B");
    ASSERT_TRUE(nav->push(b, false));
    // Drops the calls from setting up, so a test's first take() starts with its own actions.
    take();
  }
  // Down at x, moved right in steps to x + distance, let go there; mid-height.
  void swipe(double x, double distance) {
    const double y = game().height() / 2;
    std::uint64_t touch = ui().touchDown({x, y});
    ASSERT_NE(touch, 0u);
    // Moves in quarters, so a distance of 400 gives stops at 100, 200, 300 and 400.
    for (int step = 1; step <= 4; ++step) ui().touchMove(touch, {x + distance * step / 4, y});
    ui().touchUp(touch, {x + distance, y});
  }
  // Goes just past the slide that follows letting go, whether it finishes the pop or springs back.
  void settle() { clock->advance(kit::NavigationController::kEdgePanSettleSeconds + 0.01); }

  std::shared_ptr<TracedController> a, b;
  std::shared_ptr<kit::NavigationController> nav;
};

TEST_F(KitEdgePanTest, ASwipeFromTheLeftEdgePastHalfPopsAndAShorterOneSpringsBack) {
  const double w = game().width();
  // `pans` says whether the drag is under way at half its distance, and `pops` whether letting go
  // at the full distance removes the page.
  struct Case {
    const char* what;
    double start, distance;
    bool pans, pops;
  };
  // The start and the distance are varied separately: long drags from outside the edge zone must
  // do nothing, and neither must a drag of 8 points from inside it.
  const Case cases[] = {
      {"from the edge past half", 4, w * 0.6, true, true},
      {"from the edge short of half", 4, w * 0.4, true, false},
      {"from the edge, barely moved", 4, 8, false, false},
      {"from the middle of the screen", w / 2 - 100, w * 0.6, false, false},
      {"just outside the edge distance", kit::NavigationController::kEdgePanDistance + 1, w * 0.6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case that popped left A on top, so B is pushed again and its calls are dropped. Each case
    // thus begins with the same stack.
    if (nav->topViewController() != b.get()) {
      ASSERT_TRUE(nav->push(b, false));
      take();
    }
    // Half way through the drag the page follows the finger, the one below shows.
    const double y = game().height() / 2;
    std::uint64_t touch = ui().touchDown({c.start, y});
    ui().touchMove(touch, {c.start + c.distance / 2, y});
    EXPECT_EQ(nav->isEdgePanning(), c.pans);
    if (c.pans) {
      // The page's shift is measured from where the finger went down, not from where the drag was
      // recognised.
      EXPECT_EQ(b->view().translation().x, c.distance / 2);
      EXPECT_EQ(a->view().superview(), &nav->view());
    }
    ui().touchMove(touch, {c.start + c.distance, y});
    ui().touchUp(touch, {c.start + c.distance, y});
    // The drag may still spring back, so the controllers must not be told anything yet.
    EXPECT_TRUE(take().empty()) << "nothing appears or leaves before the slide ends";
    settle();
    EXPECT_FALSE(nav->isEdgePanning());
    EXPECT_EQ(nav->topViewController(), c.pops ? static_cast<kit::ViewController*>(a.get()) : b.get());
    EXPECT_EQ(b->view().translation().x, 0);
    if (c.pops) {
      // The four calls come together after the slide, unlike an animated pop(), which gives the
      // "will" calls at its start.
      EXPECT_EQ(take(), (Trace{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
      EXPECT_EQ(b->view().superview(), nullptr);
    } else {
      EXPECT_TRUE(take().empty());
      EXPECT_EQ(a->view().superview(), nullptr) << "the page below is put away again";
      EXPECT_EQ(b->view().superview(), &nav->view());
    }
  }
}

TEST_F(KitEdgePanTest, TheRootAloneIgnoresTheSwipe) {
  // Leaves A alone in the stack, so there is no page below to reveal, even for a swipe far past
  // half.
  nav->pop(false);
  take();
  swipe(4, game().width() * 0.8);
  settle();
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_TRUE(take().empty());
}

TEST_F(KitEdgePanTest, AButtonAtTheEdgeTakesItsTapButLosesTheTouchToTheSwipe) {
  int taps = 0;
  // Covers x from 0 to 40, so it lies under the edge zone and both the button and the swipe want
  // the touch.
  auto button = add<kit::Button>(b->view(), kit::Rect(0, 100, 40, 40));
  button->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { ++taps; });
  ui().tap({4, 120});
  EXPECT_EQ(taps, 1);
  std::uint64_t touch = ui().touchDown({4, 120});
  ui().touchMove(touch, {30, 120});
  // Goes back to a point inside the button, where a button still holding the touch would count a
  // second tap on release. It is also only 8 points from the start, so the swipe does not pop.
  ui().touchMove(touch, {12, 120});
  ui().touchUp(touch, {12, 120});
  EXPECT_EQ(taps, 1) << "the button heard the touch cancelled";
  settle();
  EXPECT_EQ(nav->topViewController(), b.get());
}

TEST_F(KitEdgePanTest, APopOrPushDuringTheSwipeEndsItAndTheSlideChangesNothingAfter) {
  const double y = game().height() / 2;
  std::uint64_t touch = ui().touchDown({4, y});
  ui().touchMove(touch, {200, y});
  ASSERT_TRUE(nav->isEdgePanning());
  // Pops while the finger is still down. The swipe must end here, so the touch-up at 400 below has
  // no drag left to finish and cannot pop again.
  nav->pop(false);
  EXPECT_FALSE(nav->isEdgePanning());
  EXPECT_EQ(b->view().translation().x, 0);
  ui().touchUp(touch, {400, y});
  settle();
  EXPECT_EQ(nav->topViewController(), a.get());
  EXPECT_EQ(a->view().superview(), &nav->view());
}

// A page that lets the whole stack go when it has left, as a window closing
// behind its last page does.
class ReleasingController : public kit::ViewController {
 public:
  std::function<void()> onGone;
  void viewDidDisappear(bool) override {
    // Moving the callback into a local keeps it alive while it runs, even if it causes this
    // controller and its member to be destroyed.
    if (auto gone = std::move(onGone)) gone();
  }
};

TEST_F(KitEdgePanTest, TheNavigationControllerMayGoWhenThePopEnds) {
  auto leaving = std::make_shared<ReleasingController>();
  ASSERT_TRUE(nav->push(leaving, false));
  // Frees the navigation controller from within a call that its own pop makes, so the pop may not
  // touch its members after telling the page it has gone.
  leaving->onGone = [this] {
    nav->view().removeFromSuperview();
    nav.reset();
  };
  // A weak pointer watches the controller without keeping it alive; it expires only if nothing
  // else still owns it.
  std::weak_ptr<kit::NavigationController> weak = nav;
  swipe(4, game().width() * 0.7);
  settle();
  EXPECT_TRUE(weak.expired());
}

TEST_F(KitEdgePanTest, ANavigationControllerFreedDuringTheSlideLeavesItsEndNothingToDo) {
  std::weak_ptr<kit::NavigationController> weak = nav;
  // The finger is up past half, so the closing slide is still running when the controller is freed
  // below.
  swipe(4, game().width() * 0.7);
  nav->view().removeFromSuperview();
  nav.reset();
  // Checked before the slide ends: the pending slide must not own the navigation controller.
  EXPECT_TRUE(weak.expired());
  settle();  // under the sanitizer: the slide's end touches nothing freed
  // The fixture still holds B, so its link to the freed parent has to be cleared or it would
  // dangle.
  EXPECT_EQ(b->parent(), nullptr);
}

}  // namespace
}  // namespace vx::test
