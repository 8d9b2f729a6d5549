/*
 * Checks the view kit from geometry up to whole windows: frames and coordinate conversion, hit
 * testing, touch delivery, buttons, the window stack, the view tree, scroll insets and device
 * measurements. Touch tests go through ui(), which picks a window from the front, hit-tests its
 * tree and returns the view that was hit, so a test can compare both that view and the handlers
 * that ran. Many tests are tables of cases; in some the rows are independent, while the frame
 * table applies its steps to one view in sequence. Expected numbers are exact and follow from the
 * layout rules noted beside them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/DeviceProfile.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/ScrollView.h"

namespace vx::test {
namespace {

using kit::Point;
using kit::Rect;
using kit::View;

// The centre and bounds are kept apart from the translation, and the frame follows from all three:
// origin = centre - half the size + translation. With the centre at (100, 100), a size of 40 by 40
// and a translation of (5, -10), that gives (85, 70).
TEST_F(KitTest, FrameCenterAndBoundsWithATranslation) {
  struct Case {
    const char* step;
    std::function<void(View&)> apply;
    Rect frame;
    Point center;
    Rect bounds;
  };
  const std::vector<Case> cases = {
      {"frame set", [](View& v) { v.setFrame(Rect(10, 20, 100, 50)); }, Rect(10, 20, 100, 50), {60, 45},
       Rect(0, 0, 100, 50)},
      {"translated", [](View& v) { v.setTranslation({5, -10}); }, Rect(15, 10, 100, 50), {60, 45},
       Rect(0, 0, 100, 50)},
      {"frame set while translated keeps the translation",
       [](View& v) { v.setFrame(Rect(0, 0, 40, 40)); }, Rect(0, 0, 40, 40), {15, 30}, Rect(0, 0, 40, 40)},
      {"centre moved", [](View& v) { v.setCenter({100, 100}); }, Rect(85, 70, 40, 40), {100, 100},
       Rect(0, 0, 40, 40)},
      {"bounds resized about the centre", [](View& v) { v.setBounds(Rect(0, 0, 20, 60)); }, Rect(95, 60, 20, 60),
       {100, 100}, Rect(0, 0, 20, 60)},
      {"identity again", [](View& v) { v.setTranslation({0, 0}); }, Rect(90, 70, 20, 60), {100, 100},
       Rect(0, 0, 20, 60)},
      {"setRight keeps the width", [](View& v) { v.setRight(100); }, Rect(80, 70, 20, 60), {90, 100},
       Rect(0, 0, 20, 60)},
      {"setBottom keeps the height", [](View& v) { v.setBottom(200); }, Rect(80, 140, 20, 60), {90, 170},
       Rect(0, 0, 20, 60)},
  };
  // One view goes through all the steps, so each row starts from the state the row before left.
  // Moving or removing a row changes the numbers expected after it.
  View v;
  // Setting a frame under a translation solves for the centre: a frame of (0, 0, 40, 40) has its
  // middle at (20, 20), and taking off (5, -10) leaves (15, 30).
  for (const Case& c : cases) {
    c.apply(v);
    EXPECT_EQ(v.frame(), c.frame) << c.step;
    EXPECT_EQ(v.center(), c.center) << c.step;
    EXPECT_EQ(v.bounds(), c.bounds) << c.step;
  }
}

TEST_F(KitTest, PointsConvertBetweenViewsInTwoWindows) {
  auto panel = std::make_shared<kit::Window>(Rect(100, 50, 300, 200));
  panel->makeKeyAndVisible();
  auto inPanel = add(*panel, Rect(10, 10, 100, 100));
  auto inGame = add(game(), Rect(20, 30, 50, 50));
  // The translation moves the view's origin on the screen from (20, 30) to (25, 35), so the screen
  // point (111, 62) becomes (86, 27) inside it.
  inGame->setTranslation({5, 5});
  auto scroller = add<kit::ScrollView>(*inPanel, Rect(0, 0, 100, 100));
  scroller->setContentSize({100, 400});
  // Scrolling moves the content up: the row at 60 in the content shows at 60 - 40 = 20.
  scroller->setContentOffset({0, 40});
  auto row = add(*scroller, Rect(0, 60, 100, 20));

  // (1, 2) in the panel's view is (111, 62) on the screen, (86, 27) in the translated game view.
  EXPECT_EQ(inPanel->convertPoint({1, 2}, inGame.get()), (Point{86, 27}));
  EXPECT_EQ(inGame->convertPoint({86, 27}, inPanel.get()), (Point{1, 2}));
  // A null target converts to screen coordinates.
  EXPECT_EQ(inPanel->convertPoint({1, 2}, nullptr), (Point{111, 62}));
  // The scrolled row sits 20 points down inside the panel's view.
  EXPECT_EQ(row->convertPoint({0, 0}, inPanel.get()), (Point{0, 20}));
}

// The back view covers 0 to 100 and the front one 50 to 150 on both axes, so (60, 60) lies in both
// and (10, 10) in the back one alone. A view fainter than 0.01, hidden or with interaction off is
// passed over and the search goes on behind it. Edges are half open: 150 is already outside.
TEST_F(KitTest, HitTestingSkipsHiddenFaintAndInertViews) {
  struct Case {
    const char* name;
    std::function<void(View& back, View& front)> setup;
    Point point;
    int expectedTag;  // 0: the root
  };
  const std::vector<Case> cases = {
      {"front sibling wins where they overlap", [](View&, View&) {}, {60, 60}, 2},
      {"back sibling outside the overlap", [](View&, View&) {}, {10, 10}, 1},
      {"hidden front", [](View&, View& f) { f.setHidden(true); }, {60, 60}, 1},
      {"alpha 0.005", [](View&, View& f) { f.setAlpha(0.005); }, {60, 60}, 1},
      {"alpha 0.01 still hits", [](View&, View& f) { f.setAlpha(0.01); }, {60, 60}, 2},
      {"interaction off", [](View&, View& f) { f.setUserInteractionEnabled(false); }, {60, 60}, 1},
      {"nothing under the point", [](View&, View&) {}, {300, 300}, 0},
      {"far edge is outside", [](View&, View&) {}, {150, 150}, 0},
      {"enlarged pointInside reaches outside the frame",
       [](View&, View& f) {
         f.setFrame(Rect(200, 200, 10, 10));
         f.setTag(0);
       },
       {195, 195}, 9},
      {"a child outside an interaction-off parent is not reached",
       [](View& b, View&) { b.setUserInteractionEnabled(false); }, {10, 10}, 0},
  };
  for (const Case& c : cases) {
    auto root = std::make_shared<View>(Rect(0, 0, 400, 400));
    auto back = add(*root, Rect(0, 0, 100, 100));
    back->setTag(1);
    std::shared_ptr<View> front;
    // The case's name selects the special view type, so renaming that row would quietly give it a
    // plain view.
    if (std::string(c.name).find("enlarged") != std::string::npos) {
      struct Enlarged : View {
        using View::View;
        // The point is in the view's own coordinates. With the frame at (200, 200), the tested
        // (195, 195) arrives as (-5, -5), outside the 10 by 10 frame but within this wider area.
        bool pointInside(Point p) const override { return p.x >= -10 && p.y >= -10 && p.x < 20 && p.y < 20; }
      };
      front = add<Enlarged>(*root, Rect(50, 50, 100, 100));
      c.setup(*back, *front);
      // Set after setup, because this row's setup resets the tag to 0, the value that stands for
      // the root.
      front->setTag(9);
    } else {
      front = add(*root, Rect(50, 50, 100, 100));
      front->setTag(2);
      c.setup(*back, *front);
    }
    View* hit = root->hitTest(c.point);
    ASSERT_NE(hit, nullptr) << c.name;
    EXPECT_EQ(hit->tag(), c.expectedTag) << c.name;
  }
}

// The cover has no touch handler and is half transparent, yet it still takes the touch: what
// counts is the view hit, not whether it reacts. The button beneath fires only once the cover is
// gone.
TEST_F(KitTest, AFullScreenCoverTakesEveryTouch) {
  auto button = add<kit::Button>(game(), Rect(10, 10, 80, 40));
  int fired = 0;
  button->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { ++fired; });
  auto cover = add(game(), game().bounds());
  cover->setBackgroundColor({0, 0, 0, 0.5});
  for (Point p : {Point{20, 20}, Point{0, 0}, Point{567, 319}}) EXPECT_EQ(ui().tap(p), cover.get());
  EXPECT_EQ(fired, 0);
  cover->removeFromSuperview();
  EXPECT_EQ(ui().tap({20, 20}), button.get());
  EXPECT_EQ(fired, 1);
}

TEST_F(KitTest, ADragStaysWithTheViewWhereItBegan) {
  struct Recorder : View {
    using View::View;
    std::vector<std::string> seen;
    void touchesBegan(const kit::Touch& t) override { seen.push_back("began " + at(t)); }
    void touchesMoved(const kit::Touch& t) override { seen.push_back("moved " + at(t)); }
    void touchesEnded(const kit::Touch& t) override { seen.push_back("ended " + at(t)); }
    void touchesCancelled(const kit::Touch&) override { seen.push_back("cancelled"); }
    std::string at(const kit::Touch& t) const {
      // Positions are relative to this view even when the finger is far outside it, which is why
      // the left view logs x values above its width of 100.
      Point p = t.locationIn(this);
      return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
  };
  auto left = add<Recorder>(game(), Rect(0, 0, 100, 100));
  auto right = add<Recorder>(game(), Rect(200, 0, 100, 100));
  // The first point is the touch down, the last the lift, and those between are moves. The touch
  // passes over the right view, which hears nothing because it did not receive the beginning.
  ui().drag({{10, 10}, {150, 10}, {250, 20}, {260, 30}});
  EXPECT_EQ(left->seen, (std::vector<std::string>{"began 10,10", "moved 150,10", "moved 250,20", "ended 260,30"}));
  EXPECT_TRUE(right->seen.empty());

  std::uint64_t t = ui().touchDown({210, 10});
  // Cancelling takes the id returned by touchDown and sends touchesCancelled in place of
  // touchesEnded.
  ui().touchCancel(t);
  EXPECT_EQ(right->seen, (std::vector<std::string>{"began 10,10", "cancelled"}));
}

// The badge is hit but has no handler, so each phase climbs from it through its superviews until a
// handler returns true. The climb starts afresh per phase: the beginning is declined by the card
// and reaches the screen, while the end stops at the card.
TEST_F(KitTest, TouchesOfAPlainViewGoUpToTheFirstHandler) {
  auto screen = add(game(), Rect(0, 0, 300, 300));
  auto card = add(*screen, Rect(10, 10, 100, 100));
  auto badge = add(*card, Rect(0, 0, 20, 20));
  std::vector<std::string> seen;
  screen->setTouchHandler([&](const kit::Touch& t) {
    seen.push_back("screen " + std::to_string(int(t.phase)));
    return true;
  });
  card->setTouchHandler([&](const kit::Touch& t) {
    seen.push_back("card " + std::to_string(int(t.phase)));
    return t.phase == kit::TouchPhase::kEnded;  // lets the rest go on up
  });
  EXPECT_EQ(ui().tap({15, 15}), badge.get());
  EXPECT_EQ(seen, (std::vector<std::string>{"card 0", "screen 0", "card 2"}));
}

TEST_F(KitTest, ButtonFiresOnlyOnTouchUpInsideWhileEnabled) {
  auto button = add<kit::Button>(game(), Rect(10, 10, 80, 40));
  std::vector<std::string> events;
  button->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { events.push_back("inside"); });
  button->addTarget(kit::ControlEvent::kTouchUpOutside, [&](kit::Control&) { events.push_back("outside"); });

  std::uint64_t t = ui().touchDown({20, 20});
  EXPECT_TRUE(button->isHighlighted());
  // Moving off the button clears the highlight while the touch is still down; the button keeps
  // tracking it and reports the lift as outside.
  ui().touchMove(t, {200, 200});
  EXPECT_FALSE(button->isHighlighted());
  ui().touchUp(t, {200, 200});
  EXPECT_EQ(events, (std::vector<std::string>{"outside"}));

  button->setEnabled(false);
  // A disabled button still blocks whatever lies behind it, but sends no event and does not
  // highlight.
  EXPECT_EQ(ui().tap({20, 20}), button.get());  // still takes the touch
  EXPECT_EQ(events.size(), 1u);
  EXPECT_FALSE(button->isHighlighted());

  button->setEnabled(true);
  // The choice between inside and outside depends on where the touch is lifted, so leaving the
  // button on the way does not cancel the press.
  ui().drag({{20, 20}, {300, 300}, {30, 30}});  // back inside before lifting
  EXPECT_EQ(events, (std::vector<std::string>{"outside", "inside"}));
}

TEST_F(KitTest, ButtonShowsPerStateValuesWithTheNormalOneAsFallback) {
  kit::Button b(Rect(0, 0, 100, 40));
  b.setTitle("normal");
  b.setTitle("chosen", kit::kStateSelected);
  b.setTitleColor(kit::Color::black());
  b.setTitleColor({1, 0, 0, 1}, kit::kStateDisabled);
  EXPECT_EQ(b.currentTitle(), "normal");
  b.setSelected(true);
  EXPECT_EQ(b.currentTitle(), "chosen");
  EXPECT_EQ(b.titleLabel().text(), "chosen");
  // The button is now both selected and disabled, and the colour set for the disabled state
  // applies.
  b.setEnabled(false);
  EXPECT_EQ(b.currentTitleColor(), (kit::Color{1, 0, 0, 1}));
  b.setSelected(false);
  b.setEnabled(true);
  EXPECT_EQ(b.currentTitle(), "normal");
  EXPECT_EQ(b.currentTitleColor(), kit::Color::black());
  // A background colour per state is stored as an image with a fill. No normal background was set,
  // so there is nothing to fall back on until the button is highlighted.
  b.setBackgroundColorForState({0, 1, 0, 1}, kit::kStateHighlighted);
  EXPECT_EQ(b.currentBackgroundImage(), nullptr);
  b.setHighlighted(true);
  ASSERT_NE(b.currentBackgroundImage(), nullptr);
  EXPECT_EQ(*b.currentBackgroundImage()->fill, (kit::Color{0, 1, 0, 1}));
}

TEST_F(KitTest, AButtonPlacesItsImageAndTitleAsAPairMovedByTheirInsets) {
  kit::Button b(Rect(0, 0, 120, 80));
  auto icon = std::make_shared<kit::Image>();
  icon->size = {20, 24};
  b.setImage(icon);
  b.setTitle("设置");  // 30 × 18 in the fixed-advance system font of 15
  // Recomputed on each call, so the same lambdas follow later changes to insets and size.
  auto image = [&b] { return b.imageRectForContentRect(b.contentRectForBounds(b.bounds())); };
  auto title = [&b] { return b.titleRectForContentRect(b.contentRectForBounds(b.bounds())); };
  // The pair is 20 + 30 = 50 wide and starts at (120 - 50) / 2 = 35; the title follows at 55. Each
  // is centred vertically by itself: (80 - 24) / 2 = 28 and (80 - 18) / 2 = 31.
  EXPECT_EQ(image(), Rect(35, 28, 20, 24)) << "side by side, centred together";
  EXPECT_EQ(title(), Rect(55, 31, 30, 18));

  // The image over the title, 5 apart, both centred across.
  b.setTitleEdgeInsets({0, -20, -24 - 5, 0});
  // Here the room is 150 by 103 from y = -23, so the image lands at x = (150 - 50) / 2 = 50 and y
  // = -23 + (103 - 24) / 2 = 16.5. It ends at 40.5, 5 above the title, and both have their middle
  // at x = 60.
  b.setImageEdgeInsets({-18 - 5, 0, 0, -30});
  EXPECT_EQ(image(), Rect(50, 16.5, 20, 24));
  EXPECT_EQ(title(), Rect(45, 45.5, 30, 18));
  // The label and image view sit there, and follow the button's size.
  EXPECT_EQ(b.titleLabel().frame(), title());
  EXPECT_EQ(b.imageView().frame(), image());
  // The button grows by 80, so both parts move right by 40.
  b.setFrame(Rect(0, 0, 200, 80));
  EXPECT_EQ(b.titleLabel().frame(), Rect(85, 45.5, 30, 18));
  EXPECT_EQ(b.imageView().frame(), Rect(90, 16.5, 20, 24));
  // A new font for the title places it again at its new size.
  b.titleLabel().setFont(kit::Font::system(20));
  EXPECT_EQ(b.titleLabel().frame().size, b.titleLabel().intrinsicContentSize());
  EXPECT_EQ(b.titleLabel().frame().midX(), 100);

  // A picture larger than the room left by its insets shrinks into it.
  kit::Button docked(Rect(0, 0, 60, 90));
  auto big = std::make_shared<kit::Image>();
  big->size = {48, 48};
  docked.setImage(big);
  // The right inset leaves a room 30 wide, so the 48 by 48 picture scales to 30 by 30, keeping its
  // proportions, and is centred at y = (90 - 30) / 2 = 30.
  docked.setImageEdgeInsets({0, 0, 0, 30});
  EXPECT_EQ(docked.imageRectForContentRect(docked.contentRectForBounds(docked.bounds())), Rect(0, 30, 30, 30));

  // A title wider than the room is cut to it.
  kit::Button narrow(Rect(0, 0, 40, 30));
  // Seven characters of 15 points need 105, far more than the 40 available.
  narrow.setTitle("很长的按钮标题");
  EXPECT_EQ(narrow.titleRectForContentRect(narrow.contentRectForBounds(narrow.bounds())).size.width, 40);
  // A title of more than one line wraps in the room instead, centred on the button.
  narrow.titleLabel().setNumberOfLines(0);
  // Two characters fit per line, so seven take four lines: 30 wide and 4 × 18 = 72 high. Centring
  // in a height of 30 gives y = (30 - 72) / 2 = -21, so the title reaches past the button's top
  // and bottom.
  EXPECT_EQ(narrow.titleRectForContentRect(narrow.contentRectForBounds(narrow.bounds())), Rect(5, -21, 30, 72));
}

TEST_F(KitTest, WindowsKeepAFrontToBackOrderAndAKeyWindow) {
  auto& host = ui();
  auto login = std::make_shared<kit::Window>();
  auto toast = std::make_shared<kit::Window>();
  // Creating a window does not put it on the screen; the list still holds the game window alone.
  EXPECT_EQ(host.windows().size(), 1u);
  EXPECT_EQ(host.keyWindow(), &game());
  EXPECT_EQ(login->frame(), host.profile().screenBounds());

  login->makeKeyAndVisible();
  // Showing a window puts it in front without making it key, so login stays the key window behind
  // the toast.
  toast->show();
  EXPECT_EQ(host.windows(), (std::vector<std::shared_ptr<kit::Window>>{toast, login, host.gameWindow()}));
  EXPECT_EQ(host.keyWindow(), login.get());
  EXPECT_TRUE(login->isKeyWindow());

  // Hiding the key window takes it out of the list and passes key status to the front window that
  // remains.
  login->hide();
  EXPECT_EQ(host.windows(), (std::vector<std::shared_ptr<kit::Window>>{toast, host.gameWindow()}));
  EXPECT_EQ(host.keyWindow(), toast.get());

  login->makeKeyAndVisible();
  EXPECT_EQ(host.windows().front(), login);
  host.removeWindow(login.get());
  host.removeWindow(toast.get());
  EXPECT_EQ(host.windows(), (std::vector<std::shared_ptr<kit::Window>>{host.gameWindow()}));
  EXPECT_EQ(host.keyWindow(), &game());

  // A higher level stays in front of later windows of lower levels.
  auto alert = std::make_shared<kit::Window>();
  alert->setWindowLevel(2000);
  alert->show();
  // Shown after the alert, but its level is lower, so it goes in behind.
  login->show();
  EXPECT_EQ(host.windows().front(), alert);
}

TEST_F(KitTest, AKeyWindowAboveTheGameReceivesTheTouch) {
  auto underneath = add<kit::Button>(game(), Rect(0, 0, 200, 200));
  int gameTaps = 0;
  underneath->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { ++gameTaps; });
  auto panel = std::make_shared<kit::Window>(Rect(50, 50, 100, 100));
  // On the screen the button covers (60, 60) to (110, 90), since the panel starts at (50, 50). The
  // point (70, 70) is therefore inside both this button and the game's.
  auto ok = add<kit::Button>(*panel, Rect(10, 10, 50, 30));
  int panelTaps = 0;
  ok->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { ++panelTaps; });

  ui().tap({70, 70});  // the panel is still hidden
  EXPECT_EQ(gameTaps, 1);
  panel->makeKeyAndVisible();
  EXPECT_EQ(ui().tap({70, 70}), ok.get());
  EXPECT_EQ(panelTaps, 1);
  // The panel's own background takes touches outside its button; outside the panel the game does.
  EXPECT_EQ(ui().tap({140, 140}), panel.get());
  ui().tap({160, 160});
  EXPECT_EQ(gameTaps, 2);
}

TEST_F(KitTest, ATreeRefusesCyclesAndMovesAReparentedView) {
  auto a = std::make_shared<View>();
  auto b = std::make_shared<View>();
  auto c = std::make_shared<View>();
  EXPECT_TRUE(a->addSubview(b));
  EXPECT_TRUE(b->addSubview(c));
  // a already contains c through b, so this would close a loop. The refusal is reported by the
  // return value and leaves the tree as it was.
  EXPECT_FALSE(c->addSubview(a));
  EXPECT_FALSE(a->addSubview(a));
  // Adding a view that has a parent moves it: c leaves b before joining a, so it never appears
  // under two parents.
  EXPECT_TRUE(a->addSubview(c));
  EXPECT_EQ(c->superview(), a.get());
  EXPECT_TRUE(b->subviews().empty());
  EXPECT_EQ(a->subviews().size(), 2u);
  c->setTag(7);
  EXPECT_EQ(a->viewWithTag(7), c.get());
  c->removeFromSuperview();
  EXPECT_EQ(c->superview(), nullptr);
  EXPECT_EQ(a->viewWithTag(7), nullptr);
  // Subviews outlive a parent that goes away and forget it.
  a.reset();
  EXPECT_EQ(b->superview(), nullptr);
}

// As the platform adjusts a scroll view's insets for the safe area: a list
// that reaches into the home indicator's band scrolls its end up above it.
TEST_F(KitTest, AScrollViewReachingTheHomeIndicatorsBandScrollsItsEndAboveIt) {
  struct Case {
    const char* what;
    kit::DeviceProfile profile;
    Rect frame;
    double bottomInset;
    double maxOffset;
  };
  // The band starts at 375 - 21 = 354. A list ending at 365 overlaps it by 11 and one ending at
  // 375 by the full 21; just the overlap is added to the scroll range.
  const kit::DeviceProfile sideways = kit::DeviceProfile::withHomeIndicator();  // 375 high, a band of 21
  const Case cases[] = {
      {"down to the screen's bottom", sideways, Rect(0, 100, 200, 275), 0, 400 + 21 - 275},
      {"half into the band", sideways, Rect(0, 100, 200, 265), 0, 400 + 11 - 265},
      {"ending above the band", sideways, Rect(0, 100, 200, 200), 0, 400 - 200},
      {"with an inset of its own", sideways, Rect(0, 100, 200, 275), 30, 400 + 30 + 21 - 275},
      {"no home indicator", kit::DeviceProfile{}, Rect(0, 45, 200, 275), 0, 400 - 275},
  };
  for (const Case& c : cases) {
    // The profile is set before the list is added, so the list is laid out against the screen of
    // its own row.
    ui().setProfile(c.profile);
    auto list = add<kit::ScrollView>(game(), c.frame);
    list->setContentSize(kit::Size{200, 400});
    list->setContentInset(kit::EdgeInsets{0, 0, c.bottomInset, 0});
    EXPECT_DOUBLE_EQ(list->maxOffset().y, c.maxOffset) << c.what;
    // The adjustment enters the scroll range but not the inset reported to callers, which stays
    // what they set.
    EXPECT_DOUBLE_EQ(list->contentInset().bottom, c.bottomInset) << c.what << ": its own inset is kept";
    list->setContentInsetAdjustmentBehavior(kit::ScrollView::InsetAdjustment::kNever);
    EXPECT_DOUBLE_EQ(list->maxOffset().y, 400 + c.bottomInset - c.frame.size.height) << c.what << ", not adjusted";
    // Restored before the list is removed, so that the next check shows the adjustment ending
    // because the list left the screen and not because it was switched off.
    list->setContentInsetAdjustmentBehavior(kit::ScrollView::InsetAdjustment::kAutomatic);
    list->removeFromSuperview();
    EXPECT_DOUBLE_EQ(list->maxOffset().y, 400 + c.bottomInset - c.frame.size.height) << c.what << ", off screen";
  }
}

// The taller bars need both a bottom inset and a system version of at least 11; "10.3" with an
// inset of 21 gets the plain 64 and 49. The gap is a fixed 34 whether the inset is 21 or 34, and
// the tab bar's 83 is 49 + 34. A version without a minor part, "11", is accepted.
TEST(KitDeviceProfile, AllowancesFollowTheHomeIndicator) {
  struct Case {
    const char* version;
    double inset;
    double nav, tab, gap;
  };
  for (const Case& c : {Case{"12.0", 0, 64, 49, 0}, Case{"12.0", 21, 88, 83, 34}, Case{"10.3", 21, 64, 49, 0},
                        Case{"11", 34, 88, 83, 34}}) {
    kit::DeviceProfile p;
    p.systemVersion = c.version;
    p.bottomSafeAreaInset = c.inset;
    EXPECT_EQ(p.navigationBarAllowance(), c.nav) << c.version << " " << c.inset;
    EXPECT_EQ(p.tabBarAllowance(), c.tab) << c.version << " " << c.inset;
    EXPECT_EQ(p.bottomGap(), c.gap) << c.version << " " << c.inset;
  }
  kit::DeviceProfile phone;
  // The default profile is checked in pixels, points times scale, and has no home indicator.
  EXPECT_EQ(phone.screenPoints.width * phone.scale, 1136);
  EXPECT_EQ(phone.screenPoints.height * phone.scale, 640);
  EXPECT_FALSE(phone.hasHomeIndicator());
  EXPECT_TRUE(kit::DeviceProfile::withHomeIndicator().hasHomeIndicator());
}

// Insets run top, left, bottom, right. Sideways, the bottom inset is joined by 44 on both sides;
// upright, the bottom one stands alone and the top stays 0. Without a home indicator, or on a
// system before 11, all four are zero even if a bottom inset is set.
TEST(KitDeviceProfile, TheSafeAreaKeepsTheSideBandsSidewaysAndTheBottomBand) {
  struct Case {
    const char* what;
    kit::Size screen;
    const char* version;
    double inset;
    kit::EdgeInsets safe;
  };
  const Case cases[] = {
      {"sideways with a home indicator", {812, 375}, "12.0", 21, {0, 44, 21, 44}},
      {"upright with a home indicator", {375, 812}, "12.0", 34, {0, 0, 34, 0}},
      {"no home indicator", {568, 320}, "12.0", 0, {}},
      {"a system before 11", {812, 375}, "10.3", 21, {}},
  };
  for (const Case& c : cases) {
    kit::DeviceProfile p;
    p.screenPoints = c.screen;
    p.systemVersion = c.version;
    p.bottomSafeAreaInset = c.inset;
    EXPECT_EQ(p.safeAreaInsets(), c.safe) << c.what;
  }
}

}  // namespace
}  // namespace vx::test
