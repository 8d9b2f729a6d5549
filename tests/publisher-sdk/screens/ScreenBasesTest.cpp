/*
 * Checks the base classes that the screens build on: page titles and back buttons, navigation
 * stacks, the tab strip and paged lists. Pages are presented over a root controller in a simulated
 * window, and a test clock is moved by hand so that transitions and queued work finish before the
 * result is read. The paging tests use a list whose replies come from the test itself, which lets
 * them check the state between a reply and its effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationBar.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/ui/VXBaseVC.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"
#include "publisher-sdk/ui/VXTab.h"

namespace vx::test {
namespace {

using kit::Rect;
using kit::RefreshState;

// Adds nothing, so what the tests see is the behaviour of the base page itself.
class BasesPage : public VXBaseVC {};

// Records how it appeared.
class PlainPage : public kit::ViewController {
 public:
  void viewDidAppear(bool animated) override { appearances.push_back(animated); }
  std::vector<bool> appearances;
};

class ScreenBasesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    root = std::make_shared<kit::ViewController>();
    kit::ViewController::showAsRoot(game(), root);
  }
  std::shared_ptr<kit::ViewController> root;
};

TEST_F(ScreenBasesTest, BackDismissesFromTheRootAndPopsDeeper) {
  auto first = std::make_shared<BasesPage>();
  auto nav = std::make_shared<VXNavigationController>(first);
  // The navigation is presented rather than made the root, so that its first page has something to
  // be dismissed from.
  ASSERT_TRUE(root->present(nav, false));
  auto second = std::make_shared<BasesPage>();
  ASSERT_TRUE(nav->push(second, false));

  // The deeper page goes first: its popAction leaves one page on the stack and the navigation
  // still presented. The same call on that last page then takes the whole navigation down.
  second->popAction();
  clock->advance(1);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_EQ(root->presentedViewController(), nav.get());
  // popAction clears the page's left item.
  ASSERT_TRUE(second->navigationItem().leftBarItem);
  // Cleared means an item without subviews, not a null item.
  EXPECT_TRUE(second->navigationItem().leftBarItem->subviews().empty());

  first->popAction();
  clock->advance(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ScreenBasesTest, TheBackItemAndTitleLabel) {
  auto page = std::make_shared<BasesPage>();
  auto nav = std::make_shared<VXNavigationController>(page);
  page->setTitle("early");  // no label before the first appearance
  EXPECT_EQ(page->titlelable(), nullptr);
  // The first appearance creates the title label, so titles set from here on can be read from it.
  ASSERT_TRUE(root->present(nav, false));
  ASSERT_TRUE(page->titlelable());
  page->setTitle("登录");
  EXPECT_EQ(page->titlelable()->text(), "登录");
  EXPECT_EQ(page->navigationItem().titleView, page->titlelable());
  EXPECT_EQ(page->titlelable()->frame(), Rect(0, 0, 95, 30));
  // A longer title keeps its whole width, as the device's bar gives it.
  page->setTitle("平台币充值中心");
  // 95 is the least width: the two characters of "登录" stay at 95, while this seven-character title
  // takes its intrinsic width.
  EXPECT_EQ(page->titlelable()->width(), page->titlelable()->intrinsicContentSize().width);
  EXPECT_GT(page->titlelable()->width(), 95);
  // The left item holds the back button; tapping it runs popAction.
  auto& item = page->navigationItem().leftBarItem;
  ASSERT_TRUE(item);
  EXPECT_EQ(item->frame(), Rect(15, 0, 70, 30));
  // The item is only a container; the button is its first subview and receives the tap. As this
  // page is the root of its stack, going back dismisses the navigation.
  auto* back = dynamic_cast<kit::Button*>(item->subviews().at(0).get());
  ASSERT_NE(back, nullptr);
  back->sendActions(kit::ControlEvent::kTouchUpInside);
  clock->advance(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);

  page->SetBarTitleViewWithTitle("充值", nullptr);
  ASSERT_TRUE(page->navigationItem().titleView);
  EXPECT_EQ(page->navigationItem().titleView->tag(), VXBaseVC::kTitleViewTag);
}

TEST_F(ScreenBasesTest, ItemsChangedAfterTheAppearanceAreShownInTheBar) {
  auto page = std::make_shared<BasesPage>();
  auto nav = std::make_shared<VXNavigationController>(page);
  ASSERT_TRUE(root->present(nav, false));
  // The appearance has to be over first, so that the bar has already taken its items and the later
  // changes must reach it by themselves.
  clock->advance(1);
  kit::NavigationBar* bar = nav->navigationBar();
  ASSERT_NE(bar, nullptr);
  page->setTitle("登录");
  // The views are compared by address, so a bar still holding an earlier view with the same text
  // would fail.
  EXPECT_EQ(bar->titleView(), page->titlelable().get());
  page->SetBarTitleViewWithTitle("充值", nullptr);
  EXPECT_EQ(bar->titleView(), page->navigationItem().titleView.get());
  page->hiddenLeftBtn();
  EXPECT_EQ(bar->leftItem(), page->navigationItem().leftBarItem.get());
  page->createLeftItem();
  EXPECT_EQ(bar->leftItem(), page->navigationItem().leftBarItem.get());
}

TEST_F(ScreenBasesTest, ReturnClosesTheKeyboardWithoutALineFeed) {
  auto page = std::make_shared<BasesPage>();
  auto nav = std::make_shared<VXNavigationController>(page);
  ASSERT_TRUE(root->present(nav, false));
  // The field covers x 20 to 220 and y 80 to 110, so the tap at (400, 250) further down misses it.
  auto field = add<kit::TextField>(page->view(), Rect(20, 80, 200, 30));
  page->adoptTextField(*field);
  ASSERT_TRUE(field->becomeFirstResponder());
  ui().typeText("ab");
  // A line feed typed alone counts as the return key: it ends editing and leaves "ab" unchanged.
  ui().typeText("\n");
  EXPECT_EQ(field->text(), "ab");
  EXPECT_FALSE(field->isFirstResponder());
  // A line feed inside typed text is not the return key: on one line, as a paste, it is a space.
  ASSERT_TRUE(field->becomeFirstResponder());
  ui().typeText("c\n");
  EXPECT_EQ(field->text(), "abc ");
  // A touch outside the field closes the keyboard.
  ui().tap({400, 250});
  EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(ScreenBasesTest, PushesAfterTheRootGetABackButtonAndAlwaysAnimate) {
  auto nav = std::make_shared<VXNavigationController>();
  ASSERT_TRUE(root->present(nav, false));
  auto first = std::make_shared<PlainPage>();
  // The first page becomes the root of an empty stack. It has nothing to go back to, so it gets no
  // back button and keeps the bottom bar.
  ASSERT_TRUE(nav->pushViewController(first, false));
  clock->advance(1);
  EXPECT_EQ(first->navigationItem().leftBarItem, nullptr);
  EXPECT_FALSE(first->hidesBottomBarWhenPushed());

  auto second = std::make_shared<PlainPage>();
  ASSERT_TRUE(nav->pushViewController(second, false));
  clock->advance(1);
  auto* back = dynamic_cast<kit::Button*>(second->navigationItem().leftBarItem.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->frame().size, (kit::Size{25, 25}));
  EXPECT_TRUE(second->hidesBottomBarWhenPushed());
  // The push asked for no animation, yet the page appeared with `true`: the stack overrides the
  // flag for pages after the root.
  EXPECT_EQ(second->appearances, (std::vector<bool>{true}));
  back->sendActions(kit::ControlEvent::kTouchUpInside);
  clock->advance(1);
  EXPECT_EQ(nav->topViewController(), first.get());
  EXPECT_EQ(nav->barTintColor, kit::Color::white());

  // Pages push through the stack's own push: the back button comes with it
  // there, and not on a plain stack.
  auto third = std::make_shared<PlainPage>();
  ASSERT_TRUE(vxPushViewController(nav.get(), third, false));
  EXPECT_NE(dynamic_cast<kit::Button*>(third->navigationItem().leftBarItem.get()), nullptr);
  auto plain = std::make_shared<kit::NavigationController>(std::make_shared<PlainPage>());
  auto fourth = std::make_shared<PlainPage>();
  ASSERT_TRUE(vxPushViewController(plain.get(), fourth, false));
  EXPECT_EQ(fourth->navigationItem().leftBarItem, nullptr);
  // A null stack is refused with false, so callers may pass one without checking.
  EXPECT_FALSE(vxPushViewController(nullptr, std::make_shared<PlainPage>(), false));
}

TEST_F(ScreenBasesTest, TheCashDeskNavigationAsksTheTopPage) {
  // Both answers differ from those expected of a plain page, so they show that the navigation
  // passes on what its top page says.
  class Landscape : public kit::ViewController {
   public:
    unsigned supportedOrientations() const override { return kit::kOrientationLandscape; }
    bool shouldAutorotate() const override { return false; }
  };
  auto nav = std::make_shared<VXBaseNav>(std::make_shared<kit::ViewController>());
  EXPECT_EQ(nav->supportedOrientations(), kit::kOrientationAll);
  ASSERT_TRUE(nav->push(std::make_shared<Landscape>(), false));
  EXPECT_EQ(nav->supportedOrientations(), kit::kOrientationLandscape);
  EXPECT_FALSE(nav->shouldAutorotate());
}

TEST_F(ScreenBasesTest, TabItemsShareTheWidthWithSeparatorsBetween) {
  struct Recorder : VXTabDelegate {
    // Stores the reported index, so the test can tell a tap, which reports, from a change made in
    // code, which does not.
    void tabDidSelectedItemNumber(VXTab&, std::int64_t index) override { picked.push_back(index); }
    std::vector<std::int64_t> picked;
  } recorder;
  const kit::Color normal = kit::Color::white(), selected{0.38, 0.21, 0.9, 1};
  auto tab = std::make_shared<VXTab>(Rect(0, 0, 300, 40), 2, kit::Color::black());
  tab->delegate = &recorder;
  // The last argument is the item selected at the start, here index 1, which is why only the
  // middle item has the selected colour below.
  tab->setItemsWithTitle({"全部", "收入", "支出"}, normal, selected, kit::Color::black(), normal, 14, 1);
  ASSERT_EQ(tab->separators().size(), 2u);
  // Three items share 300 points, 100 each, so the two separators are centred on the inner edges
  // at 100 and 200. They are 2 wide and take no width from the items.
  EXPECT_EQ(tab->separators()[0]->center().x, 100);
  EXPECT_EQ(tab->separators()[1]->center().x, 200);
  EXPECT_EQ(tab->separators()[0]->width(), 2);
  for (int i = 0; i < 3; ++i) {
    auto* item = dynamic_cast<kit::Button*>(tab->viewWithTag(1000 + i));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->frame(), Rect(100.0 * i, 0, 100, 40));
    EXPECT_EQ(item->backgroundColor(), i == 1 ? selected : normal);
  }
  game().addSubview(tab);
  // The strip sits at the window's origin, so x = 250 falls in the third item, which spans 200 to
  // 300 and has index 2.
  ui().tap({250, 20});
  EXPECT_EQ(recorder.picked, (std::vector<std::int64_t>{2}));
  EXPECT_EQ(tab->viewWithTag(1002)->backgroundColor(), selected);
  EXPECT_EQ(tab->viewWithTag(1001)->backgroundColor(), normal);
  tab->setTabStateIndex(0);
  EXPECT_EQ(tab->viewWithTag(1000)->backgroundColor(), selected);
  EXPECT_EQ(recorder.picked.size(), 1u);  // no report

  auto single = std::make_shared<VXTab>(Rect(0, 0, 300, 40), 1, kit::Color::black());
  single->setItemsWithTitle({"全部"}, normal, selected, kit::Color::black(), normal, 14, 0);
  // Separators stand only between items, so a single item has none and fills the whole width.
  EXPECT_TRUE(single->separators().empty());
  EXPECT_EQ(single->viewWithTag(1000)->width(), 300);
}

// A paged list following the paging rule against replies the test gives.
class PagedList : public VXRefreshViewController {
 public:
  void viewDidLoad() override {
    VXRefreshViewController::viewDidLoad();
    tableView().setFrame(Rect(0, 0, 320, 320));
  }
  int numberOfRows(int) override { return rows; }
  // `asked` logs the page each load wants: 1 for a header refresh, nextPage() for a load at the
  // bottom.
  void tableViewDidTriggerHeaderRefresh() override { asked.push_back(1); }
  void tableViewDidTriggerFooterRefresh() override { asked.push_back(nextPage()); }

  void answerHeader(bool ok, int total) {
    // A good reply sets the rows and page numbers and attaches the footer before reporting the
    // finish, because the finish settles the footer from page and totalPage. A failed reply
    // changes none of them and only reports.
    if (ok) {
      rows = 10;
      page = 1;
      totalPage = total;
      setShowRefreshFooter(true);
    }
    tableViewDidFinishTriggerHeader(true, ok);
  }
  void answerFooter(bool ok, int total) {
    if (ok) {
      rows += 10;
      // The page moves on only when its reply succeeds, and takes the number that was asked for.
      // After a failure it stays put, so nextPage() gives the same number again.
      page = asked.back();
      totalPage = total;
    }
    tableViewDidFinishTriggerHeader(false, ok);
  }

  int rows = 0;
  std::vector<int> asked;
};

class PagingTest : public ScreenBasesTest {
 protected:
  void SetUp() override {
    ScreenBasesTest::SetUp();
    list = std::make_shared<PagedList>();
    ASSERT_TRUE(root->present(list, false));
    list->setShowRefreshHeader(true);
  }
  // Valid only while a footer is attached. SetUp attaches just the header; the footer comes with
  // the first successful answerHeader.
  kit::RefreshFooter& footer() { return *list->refreshFooter(); }
  void pullUp() {
    kit::TableView& t = list->tableView();
    // Scrolling to the furthest offset stands in for the user's pull at the end of the list.
    t.setContentOffset(t.maxOffset());
  }
  std::shared_ptr<PagedList> list;
};

TEST_F(PagingTest, TheHeaderLoadSettlesTheFooterByPage) {
  ASSERT_NE(list->refreshHeader(), nullptr);
  EXPECT_EQ(list->refreshHeader()->accessibilityIdentifier(), "refresh_header");
  EXPECT_TRUE(list->refreshHeader()->isStateLabelHidden());
  struct Row {
    // With page 1 loaded, a total of 1 leaves nothing to fetch, while a total of 3 leaves the
    // footer idle for the next pull.
    int total;
    RefreshState want;
  } rows[] = {{1, RefreshState::kNoMoreData}, {3, RefreshState::kIdle}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.total);
    list->rows = 0;
    // Empties the table between rounds, so that the count of 0 checked after the reply shows the
    // reload has not run yet.
    list->tableView().reloadData();
    list->autoTriggerHeaderRefresh();
    list->answerHeader(true, row.total);
    EXPECT_EQ(list->tableView().numberOfRows(0), 0);  // the finish waits for the queue
    // Runs the queued finish without moving time forward.
    clock->advance(0);
    EXPECT_EQ(list->tableView().numberOfRows(0), 10);
    EXPECT_EQ(footer().state(), row.want);
    EXPECT_EQ(footer().title(RefreshState::kNoMoreData), "已全部加载完毕");
    EXPECT_EQ(footer().accessibilityIdentifier(), "refresh_footer");
  }
}

TEST_F(PagingTest, AFailedLoadMoreAsksForTheSamePageAgain) {
  list->autoTriggerHeaderRefresh();
  list->answerHeader(true, 3);
  clock->advance(0);
  pullUp();
  ASSERT_EQ(list->asked, (std::vector<int>{1, 2}));
  EXPECT_TRUE(list->isFooterRefreshing());
  // The total is ignored here because the reply failed.
  list->answerFooter(false, 3);
  clock->advance(0);
  EXPECT_EQ(list->page, 1);
  EXPECT_EQ(footer().state(), RefreshState::kIdle);
  // Goes back to the top so that the next pullUp is a new move to the end, not a repeat of the
  // offset already set.
  list->tableView().setContentOffset({0, 0});
  pullUp();
  ASSERT_EQ(list->asked, (std::vector<int>{1, 2, 2}));
  list->answerFooter(true, 3);
  clock->advance(0);
  EXPECT_EQ(list->page, 2);
  EXPECT_EQ(list->tableView().numberOfRows(0), 20);
  list->tableView().setContentOffset({0, 0});
  pullUp();
  // With page 2 loaded the next request is for 3. Once that succeeds, page equals totalPage and
  // the footer reports that no more data is left.
  ASSERT_EQ(list->asked, (std::vector<int>{1, 2, 2, 3}));
  list->answerFooter(true, 3);
  clock->advance(0);
  EXPECT_EQ(footer().state(), RefreshState::kNoMoreData);
}

TEST_F(PagingTest, ControlsAttachOnceAndComeOff) {
  list->setShowRefreshFooter(true);
  kit::RefreshFooter* first = list->refreshFooter();
  list->setShowRefreshFooter(true);
  EXPECT_EQ(list->refreshFooter(), first);
  int controls = 0;
  // Each matching subview adds 1. A second footer left behind by the repeated call would make the
  // count 3.
  for (const auto& v : list->tableView().subviews()) controls += dynamic_cast<kit::RefreshControl*>(v.get()) != nullptr;
  EXPECT_EQ(controls, 2);  // header and one footer
  list->setShowRefreshFooter(false);
  list->setShowRefreshHeader(false);
  EXPECT_EQ(list->refreshFooter(), nullptr);
  EXPECT_EQ(list->refreshHeader(), nullptr);
  EXPECT_FALSE(list->isHeaderRefreshing());
  // A finish for a list that has gone does nothing.
  list->tableViewDidFinishTriggerHeader(true, true);
  // The finish above is still queued at this point. Dismissing and resetting drop the presenter's
  // and the fixture's hold on the list, and advancing the clock then runs the finish with its
  // target gone.
  root->dismiss(false);
  list.reset();
  clock->advance(0);
}

}  // namespace
}  // namespace vx::test
