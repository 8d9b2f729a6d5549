// The tab control: selection on insert, by index and by tapping headers, removal,
// the header strip and containers for each dock, the selected header's look,
// title fonts, refused parts and a header that outlives its control.
#include <vector>

#include "PressableFixture.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/TabControl.h"

namespace gx::test {
namespace {

using ui::Layout;
using ui::TabControl;
using ui::TabHeader;

// Builds a tab control inside a running scene and checks it through its getters, its selection
// events and real taps. Most tests start from staged(), which hooks a listener that appends to
// reported before it inserts tabs, so with tabs present that list already holds the 0 raised by
// the first insert. Tests that count later events clear the list first. The two images written in
// SetUp have to exist before header() makes a header from them.
class TabControlTest : public PressableTest {
 protected:
  void SetUp() override {
    PressableTest::SetUp();
    writePNG("tab.png", 30, 16);
    writePNG("cross.png", 30, 16);
  }
  // A 200 x 200 control at the origin of the scene reporting selections.
  TabControl* staged(int tabs) {
    TabControl* control = TabControl::create();
    // The listener goes in ahead of the tabs so that the selection made by the first insert is
    // recorded too.
    control->setTabChangedEventListener([this](int index, TabControl::EventType) { reported.push_back(index); });
    for (int i = 0; i < tabs; ++i) control->insertTab(i, header(), Layout::create());
    scene->addChild(control);
    frame();
    return control;
  }
  TabHeader* header() { return TabHeader::create("tab", "tab.png", "cross.png"); }

  std::vector<int> reported;
};

TEST_F(TabControlTest, InsertSelectsTheFirstTabAndRefusesBadPlaces) {
  TabControl* control = staged(0);
  EXPECT_EQ(control->getAnchorPoint(), Vec2::ZERO);
  EXPECT_EQ(control->getContentSize(), Size(200, 200));
  EXPECT_EQ(control->getSelectedTabIndex(), -1);
  TabHeader* first = header();
  control->insertTab(0, first, Layout::create());
  EXPECT_EQ(reported, (std::vector<int>{0}));
  EXPECT_EQ(control->getSelectedTabIndex(), 0);
  EXPECT_TRUE(first->isSelected());
  EXPECT_TRUE(control->getTabContainer(0)->isVisible());

  // A place may equal the count, so with one tab 0 and 1 are valid while 2 and -1 are not. The
  // next three calls use the valid place 1 and are refused for their arguments alone: a null
  // header, a null container and a header the control already holds.
  control->insertTab(2, header(), Layout::create());
  control->insertTab(-1, header(), Layout::create());
  control->insertTab(1, nullptr, Layout::create());
  control->insertTab(1, header(), nullptr);
  control->insertTab(1, first, Layout::create());
  EXPECT_EQ(control->getTabCount(), 1u);

  // Inserting in front of the selected tab shifts the selected index from 0 to 1. The same header
  // stays selected, so no event is raised and reported keeps its single entry.
  control->insertTab(0, header(), Layout::create());
  EXPECT_EQ(control->getTabCount(), 2u);
  EXPECT_EQ(control->getSelectedTabIndex(), 1) << "the selection follows its tab";
  EXPECT_FALSE(control->getTabContainer(0)->isVisible());
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(first->getIndexInTabControl(), 1);
  EXPECT_EQ(control->getTabHeader(2), nullptr);
  EXPECT_EQ(control->getTabContainer(-1), nullptr);
}

TEST_F(TabControlTest, RemovalAndSelectionByIndex) {
  TabControl* control = staged(3);
  reported.clear();
  // An index out of range is not ignored: it clears the selection and reports -1.
  control->setSelectTab(5);
  EXPECT_EQ(reported, (std::vector<int>{-1}));
  EXPECT_EQ(control->getSelectedTabIndex(), -1);
  control->setSelectTab(2);
  control->setSelectTab(2);  // reported again
  control->setSelectTab(control->getTabHeader(2));  // already selected: nothing
  EXPECT_EQ(reported, (std::vector<int>{-1, 2, 2}));

  reported.clear();
  TabHeader* removed = control->getTabHeader(2);
  // The extra reference keeps the header alive after the control lets go of it, so its index and
  // parent can still be read; the release below balances it.
  removed->retain();
  // Removing the selected tab leaves nothing selected. No neighbour takes over, and no event tells
  // the listener.
  control->removeTab(2);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(control->getSelectedTabIndex(), -1);
  EXPECT_EQ(removed->getIndexInTabControl(), -1);
  EXPECT_EQ(removed->getParent(), nullptr);
  removed->release();
  control->removeTab(7);
  EXPECT_EQ(control->getTabCount(), 2u);
}

TEST_F(TabControlTest, HeadersAndContainersForEachDock) {
  TabControl* control = staged(3);
  control->setContentSize(Size(300, 240));
  // Header sizes drop their fraction rather than round: 60.7 becomes 60 and 24.9 becomes 24.
  control->setHeaderWidth(60.7f);
  control->setHeaderHeight(24.9f);
  EXPECT_FLOAT_EQ(control->getHeaderWidth(), 60.0f);
  EXPECT_EQ(control->getHeaderHeight(), 24);
  const float cw = 300, ch = 240, hw = 60, hh = 24;
  struct Case {
    TabControl::Dock dock;
    Vec2 third;  // header 2
    Vec2 anchor;
    Vec2 containerAt;
    Size containerSize;
  };
  // Headers stack downwards from the top at the left and right docks, and run rightwards at the
  // bottom and top ones. Each is anchored on the side that touches the containers. For LEFT,
  // header 2 sits at x 60 and y 240 - 12 - 48 = 180, and the container is 240 x 240 from x 60. For
  // BOTTOM, header 2 sits at x 30 + 120 = 150 and y 24, under a container 300 x 216.
  const Case cases[] = {
      {TabControl::Dock::LEFT, {hw, ch - hh / 2 - 2 * hh}, {1, 0.5f}, {hw, 0}, {cw - hw, ch}},
      {TabControl::Dock::BOTTOM, {hw / 2 + 2 * hw, hh}, {0.5f, 1}, {0, hh}, {cw, ch - hh}},
      {TabControl::Dock::RIGHT, {cw - hw, ch - hh / 2 - 2 * hh}, {0, 0.5f}, {0, 0}, {cw - hw, ch}},
      {TabControl::Dock::TOP, {hw / 2 + 2 * hw, ch - hh}, {0.5f, 0}, {0, 0}, {cw, ch - hh}},
  };
  // One control goes through the docks in turn, so a row also proves that nothing is left over
  // from the dock before. Container 1 belongs to an unselected tab: hidden containers have to be
  // laid out as well.
  for (const Case& c : cases) {
    control->setHeaderDockPlace(c.dock);
    TabHeader* third = control->getTabHeader(2);
    EXPECT_EQ(third->getPosition(), c.third) << "dock " << static_cast<int>(c.dock);
    EXPECT_EQ(third->getAnchorPoint(), c.anchor);
    EXPECT_EQ(control->getTabContainer(1)->getPosition(), c.containerAt);
    EXPECT_EQ(control->getTabContainer(1)->getContentSize(), c.containerSize);
  }
  control->setHeaderDockPlace(TabControl::Dock::LEFT);
  control->setHeaderWidth(50);
  control->setHeaderHeight(20);
  TabHeader* third = control->getTabHeader(2);
  // The bounding box includes the scale. At scale 1 and with an anchor x of 1, its right edge is
  // the header's own x, 50.
  third->setScale(1.0f);
  EXPECT_FLOAT_EQ(third->getBoundingBox().getMaxX(), 50.0f) << "the right edge sits on the header width";
  EXPECT_FLOAT_EQ(third->getPosition().y, 240 - 10 - 2 * 20);
}

TEST_F(TabControlTest, SelectedHeaderLookAndTappingSelectsOnce) {
  TabControl* control = staged(3);
  TabHeader* first = control->getTabHeader(0);
  TabHeader* second = control->getTabHeader(1);
  // The selected header lies one step above the others and is scaled by 1 plus the zoom, so the
  // default look of 1.1 means a zoom of 0.1.
  EXPECT_EQ(first->getLocalZOrder(), -1);
  EXPECT_FLOAT_EQ(first->getScale(), 1.1f);
  EXPECT_EQ(second->getLocalZOrder(), -2);
  EXPECT_FLOAT_EQ(second->getScale(), 1.0f);
  EXPECT_EQ(second->getContentSize(), Size(50, 20)) << "headers take the header size, not the image's";
  // A new zoom reaches the header that is already selected at once: 1 + 0.25.
  control->setHeaderSelectedZoom(0.25f);
  EXPECT_FLOAT_EQ(first->getScale(), 1.25f);

  reported.clear();
  // The enlarged first header is 62.5 wide around x 25 and ends at 56.25, so a tap at 75 meets the
  // second one only. The repeated tap must add no event.
  tap(75, 190);  // the second header: centre x 25 + 50, strip from y 180 to 200
  tap(75, 190);
  EXPECT_EQ(reported, (std::vector<int>{1}));
  EXPECT_EQ(control->getSelectedTabIndex(), 1);
  EXPECT_TRUE(second->isSelected());
  EXPECT_FALSE(first->isSelected());
  EXPECT_EQ(first->getLocalZOrder(), -2);
}

TEST_F(TabControlTest, TitleFontsAndTexts) {
  TabHeader* tab = header();
  EXPECT_EQ(tab->getTitleText(), "tab");
  EXPECT_FLOAT_EQ(tab->getTitleFontSize(), 12.0f);
  EXPECT_EQ(tab->getAnchorPoint(), Vec2(0.5f, 0));
  EXPECT_FALSE(tab->getRendererFrontCross()->isVisible());
  writePNG("sheet.png", 64, 64);
  bundle.write("Title.FNT",
               "info face=\"Test\" size=32\ncommon lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1\n"
               "page id=0 file=\"sheet.png\"\n"
               "char id=65 x=1 y=2 width=10 height=12 xoffset=0 yoffset=3 xadvance=11 page=0\n");
  // The name decides the kind of font: an .fnt ending, here in capitals, gives a bitmap font, a
  // font file gives TTF, and a bare family name falls back to the system font.
  tab->setTitleFontName("Title.FNT");
  EXPECT_EQ(tab->getFontType(), TabHeader::FontType::BMFONT);
  EXPECT_EQ(tab->getTitleFontName(), "Title.FNT");
  tab->setTitleFontName(kDejaVuSans);
  EXPECT_EQ(tab->getFontType(), TabHeader::FontType::TTF);
  tab->setTitleFontSize(18);
  EXPECT_FLOAT_EQ(tab->getTitleRenderer()->getTTFConfig().fontSize, 18.0f);
  // Only the name changes here. The size of 18 set under the TTF font has to carry over to the
  // system font.
  tab->setTitleFontName("Helvetica");
  EXPECT_EQ(tab->getFontType(), TabHeader::FontType::SYSTEM);
  EXPECT_EQ(tab->getTitleFontName(), "Helvetica");
  EXPECT_FLOAT_EQ(tab->getTitleRenderer()->getSystemFontSize(), 18.0f);
  tab->setTitleColor(Color4B(1, 2, 3, 255));
  EXPECT_EQ(tab->getTitleColor(), Color4B(1, 2, 3, 255));
}

TEST_F(TabControlTest, HeaderOutlivesItsControl) {
  TabControl* control = staged(2);
  TabHeader* kept = control->getTabHeader(1);
  // Without this reference the header would be freed along with the control. The release at the
  // end of the test gives it back.
  kept->retain();
  scene->removeChild(control);  // the last reference: the control is freed here
  frame();
  EXPECT_EQ(kept->getIndexInTabControl(), -1);
  kept->setSelected(false);
  scene->addChild(kept);
  // The header is anchored at the middle of its bottom edge and is 20 high, so it covers y 160 to
  // 180 and the tap at 170 hits its middle.
  kept->setPosition(240, 160);
  frame();
  tap(240, 170);  // selecting it tells no control
  EXPECT_TRUE(kept->isSelected());
  scene->removeChild(kept);
  kept->release();
}

TEST_F(TabControlTest, CloneCopiesTheStripSettings) {
  TabControl* control = staged(1);
  control->setHeaderDockPlace(TabControl::Dock::RIGHT);
  control->setHeaderWidth(70);
  control->setHeaderSelectedZoom(0.3f);
  // A clone takes over the strip's settings but not the tabs: the source has one and the copy has
  // none.
  auto* copy = dynamic_cast<TabControl*>(control->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getHeaderDockPlace(), TabControl::Dock::RIGHT);
  EXPECT_FLOAT_EQ(copy->getHeaderWidth(), 70.0f);
  EXPECT_FLOAT_EQ(copy->getHeaderSelectedZoom(), 0.3f);
  EXPECT_EQ(copy->getTabCount(), 0u);
}

}  // namespace
}  // namespace gx::test
