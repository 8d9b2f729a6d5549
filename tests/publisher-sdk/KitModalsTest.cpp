#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/DropdownMenu.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::test {
namespace {

class KitModalsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    screen = std::make_shared<kit::ViewController>();
    kit::ViewController::showAsRoot(game(), screen);
  }
  void afterTransition() { clock->advance(kit::ViewController::kTransitionSeconds + 0.01); }
  std::shared_ptr<kit::ViewController> screen;
};

TEST_F(KitModalsTest, ATappedAlertActionRunsOnceAfterTheAlertHasGoneAndReadsItsField) {
  auto alert = std::make_shared<kit::AlertController>("添加新小号", "");
  auto field = alert->addTextField([](kit::TextField& f) { f.setPlaceholder("名称不能超过8个字符"); });
  ASSERT_NE(field, nullptr);
  std::vector<std::string> ran;
  std::weak_ptr<kit::AlertController> weak = alert;
  alert->addAction({"取消", kit::AlertActionStyle::kDestructive, [&](const kit::AlertAction&) { ran.push_back("cancel"); }});
  alert->addAction({"确认", kit::AlertActionStyle::kDefault, [&, weak](const kit::AlertAction& a) {
                      auto self = weak.lock();
                      ran.push_back(a.title + ":" + (self ? self->textFields()[0]->text() : "gone"));
                    }});
  ASSERT_TRUE(screen->present(alert, true));
  afterTransition();
  EXPECT_TRUE(screen->isOnScreen());  // an alert leaves its presenter on screen
  EXPECT_EQ(alert->textFields()[0]->placeholder(), "名称不能超过8个字符");

  field->setText("小号一");
  ASSERT_TRUE(alert->tapAction("确认"));
  EXPECT_FALSE(alert->tapAction(0u));  // one tap per alert
  EXPECT_TRUE(ran.empty());            // the handler waits for the dismissal
  alert.reset();                       // the presenter's reference is the last one left
  afterTransition();
  EXPECT_EQ(ran, (std::vector<std::string>{"确认:小号一"}));
  EXPECT_EQ(screen->presentedViewController(), nullptr);
  afterTransition();
  EXPECT_EQ(ran.size(), 1u);

  // Out of range, and text fields in a sheet, are refused.
  auto sheet = std::make_shared<kit::AlertController>("t", "m", kit::AlertStyle::kActionSheet);
  EXPECT_EQ(sheet->addTextField(), nullptr);
  EXPECT_FALSE(sheet->tapAction(0u));
  EXPECT_FALSE(sheet->tapAction("none"));
}

TEST_F(KitModalsTest, HudsStackOnAViewAndAnAnimatedHideWaitsForItsFade) {
  kit::View& page = screen->view();
  EXPECT_FALSE(kit::ProgressHud::hide(page, true));
  auto first = kit::ProgressHud::show(page, true);
  auto second = kit::ProgressHud::show(page, false);
  EXPECT_EQ(first->frame(), page.bounds());
  EXPECT_EQ(kit::ProgressHud::hudFor(page), second.get());
  EXPECT_EQ(ui().hitTest({10, 10}), second.get());  // it takes the touches

  EXPECT_TRUE(kit::ProgressHud::hide(page, false));
  EXPECT_EQ(second->superview(), nullptr);
  EXPECT_TRUE(kit::ProgressHud::hide(page, true));
  EXPECT_EQ(kit::ProgressHud::hudFor(page), nullptr);  // going, no longer counted
  EXPECT_EQ(first->superview(), &page);
  clock->advance(kit::ProgressHud::kFadeSeconds + 0.01);
  EXPECT_EQ(first->superview(), nullptr);
}

TEST_F(KitModalsTest, ADropdownAsksItsDataSourceAndReportsTheChoice) {
  auto menu = add<kit::DropdownMenu>(screen->view(), kit::Rect(200, 0, 80, 30));
  std::vector<std::string> options{"按时间", "按热度"};
  menu->dataSource.numberOfOptions = [&](kit::DropdownMenu&) { return static_cast<int>(options.size()); };
  menu->dataSource.heightForOption = [](kit::DropdownMenu&, int) { return 30.0; };
  menu->dataSource.titleForOption = [&](kit::DropdownMenu&, int i) { return options[static_cast<std::size_t>(i)]; };
  std::vector<int> chosen;
  menu->delegate.didSelectOption = [&](kit::DropdownMenu&, int i) { chosen.push_back(i); };
  menu->setTitle("按热度");
  EXPECT_EQ(menu->titleLabel().frame(), kit::Rect(0, 0, 75, 30)) << "the title fills the menu, the arrow aside";

  ui().tap({240, 15});
  ASSERT_TRUE(menu->isOpen());
  ASSERT_EQ(menu->optionButtons().size(), 2u);
  EXPECT_EQ(menu->optionButtons()[0]->titleForState(kit::kStateNormal), "按时间");
  EXPECT_DOUBLE_EQ(menu->arrowView().layerRotation(), M_PI) << "the arrow turns over while open";
  // The options hang below the title: a tap on the first one chooses it.
  ui().tap({240, 45});
  EXPECT_EQ(chosen, (std::vector<int>{0}));
  EXPECT_EQ(menu->title(), "按时间");
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(menu->arrowView().layerRotation(), 0);

  // A tap on the title closes an open list without a choice.
  menu->open();
  ui().tap({240, 15});
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(menu->chooseOption(1));
  menu->open();
  EXPECT_FALSE(menu->chooseOption(2));
  EXPECT_TRUE(menu->chooseOption(1));
  EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
}

// A menu in a row no taller than itself, as screens place it: its list must
// still take taps, show under the menu, and go when the menu goes.
TEST_F(KitModalsTest, ADropdownInARowAsTallAsItselfTakesTapsOnItsOptionsAndTidiesUp) {
  kit::View& page = screen->view();
  auto row = add<kit::View>(page, kit::Rect(0, 100, page.width(), 30));
  auto menu = add<kit::DropdownMenu>(*row, kit::Rect(200, 0, 80, 30));
  std::vector<int> chosen;
  menu->dataSource.numberOfOptions = [](kit::DropdownMenu&) { return 2; };
  menu->dataSource.titleForOption = [](kit::DropdownMenu&, int i) { return i == 0 ? "按时间" : "按热度"; };
  menu->delegate.didSelectOption = [&](kit::DropdownMenu&, int i) { chosen.push_back(i); };
  const std::size_t pageViews = page.subviews().size();

  ui().tap({240, 115});
  ASSERT_TRUE(menu->isOpen());
  EXPECT_EQ(menu->optionButtons()[0]->convertToScreen({0, 0}), (kit::Point{200, 130}));
  EXPECT_EQ(ui().tap({240, 175}), menu->optionButtons()[1].get());
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(page.subviews().size(), pageViews);

  // Moved off its row, or off screen with it, the menu takes its list along.
  menu->open();
  EXPECT_EQ(page.subviews().size(), pageViews + 1);
  page.addSubview(menu);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(page.subviews().size(), pageViews + 1);  // the menu itself, no list
  row->addSubview(menu);
  menu->open();
  row->removeFromSuperview();
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(page.subviews().size(), pageViews - 1);

  // Off screen nothing closes it; when it goes, its list goes too.
  auto loose = std::make_shared<kit::View>(kit::Rect(0, 0, 320, 200));
  loose->addSubview(row);
  menu->open();
  ASSERT_EQ(loose->subviews().size(), 2u);
  loose->addSubview(std::make_shared<kit::View>(kit::Rect(0, 0, 1, 1)));
  row->removeFromSuperview();
  menu.reset();
  row.reset();
  EXPECT_EQ(loose->subviews().size(), 1u);
}

TEST_F(KitModalsTest, AlertActionsAreButtonsInThePanelThatTakeTheTap) {
  auto centre = [](kit::View& v) { return v.convertToScreen({v.bounds().midX(), v.bounds().midY()}); };
  std::vector<std::string> ran;
  auto record = [&](const kit::AlertAction& a) { ran.push_back(a.title); };
  auto alert = std::make_shared<kit::AlertController>("提示", "确定退出吗？");
  auto field = alert->addTextField();
  alert->addAction({"取消", kit::AlertActionStyle::kCancel, record});
  alert->addAction({"确定", kit::AlertActionStyle::kDefault, record});
  ASSERT_TRUE(screen->present(alert, true));
  afterTransition();
  kit::View* panel = alert->panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(alert->actionButtons().size(), 2u);
  // Two actions share the bottom row of a panel in the middle of the screen.
  EXPECT_EQ(centre(*panel), centre(game()));
  const auto& cancel = *alert->actionButtons()[0];
  const auto& ok = *alert->actionButtons()[1];
  EXPECT_EQ(cancel.currentTitle(), "取消");
  EXPECT_EQ(cancel.frame().origin.y, ok.frame().origin.y);
  EXPECT_EQ(ok.frame().origin.y + ok.height(), panel->height());
  EXPECT_LT(field->frame().origin.y + field->height(), ok.frame().origin.y);
  EXPECT_EQ(field->superview(), panel);
  // Outside the panel the dimmed cover takes the touch and nothing runs.
  EXPECT_EQ(ui().tap({2, 2}), &alert->view());
  ui().tap(centre(*alert->actionButtons()[1]));
  afterTransition();
  EXPECT_EQ(ran, (std::vector<std::string>{"确定"}));
  EXPECT_EQ(screen->presentedViewController(), nullptr);

  // More actions stack; a sheet sits at the bottom.
  for (auto style : {kit::AlertStyle::kAlert, kit::AlertStyle::kActionSheet}) {
    auto three = std::make_shared<kit::AlertController>("t", "", style);
    for (const char* t : {"一", "二", "取消"}) three->addAction({t, kit::AlertActionStyle::kDefault, record});
    ASSERT_TRUE(screen->present(three, false));
    const auto& buttons = three->actionButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_LT(buttons[0]->frame().origin.y, buttons[1]->frame().origin.y);
    EXPECT_LT(buttons[1]->frame().origin.y, buttons[2]->frame().origin.y);
    if (style == kit::AlertStyle::kActionSheet) {
      EXPECT_DOUBLE_EQ(three->panel()->frame().origin.y + three->panel()->height(), game().height() - 8);
    }
    ran.clear();
    ui().tap(centre(*buttons[1]));
    afterTransition();
    EXPECT_EQ(ran, (std::vector<std::string>{"二"}));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
  }
}

}  // namespace
}  // namespace vx::test
