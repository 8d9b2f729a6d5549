// Widgets whose own callbacks take them out of their parent while the parent holds
// the last reference: each kind, each callback it raises (from a touch or from its
// own update), both ways of removal. Under AddressSanitizer a widget freed while
// its touch handling or update still runs fails here.
#include <functional>
#include <string>

#include "PressableFixture.h"
#include "base/IMEDispatcher.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/UITextField.h"

namespace gx::test {
namespace {

using ui::Widget;
using TouchType = Widget::TouchEventType;

// How a case moves the widget: a short drag inside it, or a timed scroll left to run.
enum class WidgetLifetimeDrive { Drag, AutoScroll };

// Builders make one widget of each kind, and drag() sends the touches. The builders return a plain
// Widget pointer so that the table in the test can treat all kinds alike.
class WidgetCallbackLifetimeTest : public PressableTest {
 protected:
  void TearDown() override {
    // A text field that was touched can still be attached to the shared input dispatcher, so it is
    // detached before the base fixture goes down.
    if (IMEDelegate* d = IMEDispatcher::sharedDispatcher()->getAttachedDelegate()) d->detachWithIME();
    PressableTest::TearDown();
  }

  // A layout-based view 200 x 200 at (240, 160), without clipping (no renderer here).
  template <typename View>
  static View* centred(View* view) {
    view->setClippingEnabled(false);
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->setContentSize(Size(200, 200));
    return view;
  }
  static Widget* scrollView() {
    ui::ScrollView* view = centred(ui::ScrollView::create());
    // Content of 600 in a view of 200 leaves 400 to scroll, so both the drag and the timed scroll
    // have somewhere to go.
    view->setInnerContainerSize(Size(200, 600));
    return view;
  }
  static Widget* listView() {
    ui::ListView* view = centred(ui::ListView::create());
    for (int i = 0; i < 6; ++i) {
      Widget* item = Widget::create();
      item->ignoreContentAdaptWithSize(false);
      item->setContentSize(Size(200, 100));
      view->pushBackCustomItem(item);
    }
    // Places the six items at once. Together they are at least 600 high against a view of 200, so
    // there is something to scroll.
    view->forceDoLayout();
    return view;
  }
  static Widget* pageView() {
    ui::PageView* view = centred(ui::PageView::create());
    for (int i = 0; i < 3; ++i) view->addPage(ui::Layout::create());
    return view;
  }
  static Widget* sized(Widget* widget) {
    // Must come before the size, or the widget would follow its own renderers. These widgets are
    // created without images, so the touch area comes from the 100 x 40 set here.
    widget->ignoreContentAdaptWithSize(false);
    widget->setContentSize(Size(100, 40));
    return widget;
  }
  Widget* slider() {
    // The images have to be on disk before create() asks for them. Writing them needs the fixture,
    // which is why this builder is not static like the others.
    writePNG("bar.png", 200, 20);
    writePNG("ball.png", 10, 10);
    return ui::Slider::create("bar.png", "ball.png");
  }

  // Touch down at the centre, three small moves that stay inside, lift there.
  void drag() {
    press(240, 160);
    // The finger goes through (238, 161), (236, 162) and (234, 163). Both axes change, so vertical
    // and horizontal widgets alike see movement. The lift at the last point adds no further move.
    for (int step = 1; step <= 3; ++step) touch(EventTouch::EventCode::MOVED, 240 - 2 * step, 160 + step);
    release(234, 163);
  }
};

using WidgetLifetimeListen = std::function<void(Widget*, const std::function<void()>&)>;

// Returns a function that installs the listener later, once the widget exists. The inner lambda
// copies both values, because the arguments of the outer call are gone by the time a touch
// arrives.
WidgetLifetimeListen lifetimeOnTouch(TouchType wanted) {
  return [wanted](Widget* w, const std::function<void()>& remove) {
    w->addTouchEventListener([wanted, remove](Ref*, TouchType type) {
      if (type == wanted) remove();
    });
  };
}

WidgetLifetimeListen lifetimeOnClick() {
  return [](Widget* w, const std::function<void()>& remove) { w->addClickEventListener([remove](Ref*) { remove(); }); };
}

WidgetLifetimeListen lifetimeOnScroll(ui::ScrollView::EventType wanted) {
  return [wanted](Widget* w, const std::function<void()>& remove) {
    // The cast is unchecked, so this may be used only with a ScrollView or a class derived from
    // it. The list view rows also go through it and so listen for scroll events, not for item
    // events.
    static_cast<ui::ScrollView*>(w)->addEventListener([wanted, remove](Ref*, ui::ScrollView::EventType type) {
      if (type == wanted) remove();
    });
  };
}

TEST_F(WidgetCallbackLifetimeTest, CallbackRemovingItsWidgetLeavesNothingFreedInUse) {
  using ScrollEvent = ui::ScrollView::EventType;
  // One row of the table. The widget is made first and the listener attached afterwards, because
  // the removal callback needs the finished widget.
  struct Case {
    const char* kind;
    const char* callback;
    std::function<Widget*()> make;
    WidgetLifetimeListen listen;
    // Rows that leave this out are driven by the drag.
    WidgetLifetimeDrive drive = WidgetLifetimeDrive::Drag;
  };
  // This listener and the next three ignore the event type, so the first event of their kind
  // triggers the removal. Their casts are unchecked as well.
  const WidgetLifetimeListen onPageTurned = [](Widget* w, const std::function<void()>& remove) {
    static_cast<ui::PageView*>(w)->addEventListener([remove](Ref*, ui::PageView::EventType) { remove(); });
  };
  const WidgetLifetimeListen onSlider = [](Widget* w, const std::function<void()>& remove) {
    static_cast<ui::Slider*>(w)->addEventListener([remove](Ref*, ui::Slider::EventType) { remove(); });
  };
  const WidgetLifetimeListen onSelected = [](Widget* w, const std::function<void()>& remove) {
    static_cast<ui::CheckBox*>(w)->addEventListener([remove](Ref*, ui::CheckBox::EventType) { remove(); });
  };
  const WidgetLifetimeListen onAttached = [](Widget* w, const std::function<void()>& remove) {
    static_cast<ui::TextField*>(w)->addEventListener([remove](Ref*, ui::TextField::EventType) { remove(); });
  };
  const std::function<Widget*()> button = [] { return sized(ui::Button::create()); };
  const std::function<Widget*()> checkBox = [] { return sized(ui::CheckBox::create()); };
  const std::function<Widget*()> textField = [] { return ui::TextField::create("name", kDejaVuSans, 20); };
  // Needs the fixture for writing its images, hence the capture of this.
  const std::function<Widget*()> makeSlider = [this] { return slider(); };
  // Each row must pair a widget with a listener made for its class, since the compiler cannot
  // check the casts. A callback that the chosen drive does not raise fails the count at the end of
  // the run, so a row cannot pass without testing anything.
  const Case cases[] = {
      {"ScrollView", "touch began", scrollView, lifetimeOnTouch(TouchType::BEGAN)},
      {"ScrollView", "touch moved", scrollView, lifetimeOnTouch(TouchType::MOVED)},
      {"ScrollView", "touch ended", scrollView, lifetimeOnTouch(TouchType::ENDED)},
      {"ScrollView", "click", scrollView, lifetimeOnClick()},
      {"ScrollView", "scrolling", scrollView, lifetimeOnScroll(ScrollEvent::SCROLLING)},
      {"ScrollView", "container moved", scrollView, lifetimeOnScroll(ScrollEvent::CONTAINER_MOVED)},
      {"ScrollView", "auto-scroll ended", scrollView, lifetimeOnScroll(ScrollEvent::AUTOSCROLL_ENDED),
       WidgetLifetimeDrive::AutoScroll},
      {"ListView", "touch began", listView, lifetimeOnTouch(TouchType::BEGAN)},
      {"ListView", "touch moved", listView, lifetimeOnTouch(TouchType::MOVED)},
      {"ListView", "touch ended", listView, lifetimeOnTouch(TouchType::ENDED)},
      {"ListView", "click", listView, lifetimeOnClick()},
      {"ListView", "scrolling", listView, lifetimeOnScroll(ScrollEvent::SCROLLING)},
      {"ListView", "auto-scroll ended", listView, lifetimeOnScroll(ScrollEvent::AUTOSCROLL_ENDED),
       WidgetLifetimeDrive::AutoScroll},
      {"PageView", "touch began", pageView, lifetimeOnTouch(TouchType::BEGAN)},
      {"PageView", "touch moved", pageView, lifetimeOnTouch(TouchType::MOVED)},
      {"PageView", "touch ended", pageView, lifetimeOnTouch(TouchType::ENDED)},
      {"PageView", "click", pageView, lifetimeOnClick()},
      {"PageView", "page turned after auto-scroll", pageView, onPageTurned},
      {"Slider", "touch began", makeSlider, lifetimeOnTouch(TouchType::BEGAN)},
      {"Slider", "touch ended", makeSlider, lifetimeOnTouch(TouchType::ENDED)},
      {"Slider", "click", makeSlider, lifetimeOnClick()},
      {"Slider", "slider event", makeSlider, onSlider},
      {"TextField", "touch began", textField, lifetimeOnTouch(TouchType::BEGAN)},
      {"TextField", "touch moved", textField, lifetimeOnTouch(TouchType::MOVED)},
      {"TextField", "touch ended", textField, lifetimeOnTouch(TouchType::ENDED)},
      {"TextField", "click", textField, lifetimeOnClick()},
      {"TextField", "attached, from its update", textField, onAttached},
      {"Button", "touch began", button, lifetimeOnTouch(TouchType::BEGAN)},
      {"Button", "touch moved", button, lifetimeOnTouch(TouchType::MOVED)},
      {"Button", "touch ended", button, lifetimeOnTouch(TouchType::ENDED)},
      {"Button", "click", button, lifetimeOnClick()},
      {"CheckBox", "touch began", checkBox, lifetimeOnTouch(TouchType::BEGAN)},
      {"CheckBox", "touch ended", checkBox, lifetimeOnTouch(TouchType::ENDED)},
      {"CheckBox", "click", checkBox, lifetimeOnClick()},
      {"CheckBox", "selected", checkBox, onSelected},
  };
  for (const Case& c : cases) {
    for (bool cleanup : {false, true}) {
      SCOPED_TRACE(std::string(c.kind) + ", " + c.callback + (cleanup ? ", removeFromParentAndCleanup(true)"
                                                                        : ", removeFromParent"));
      // A fresh parent for every run. It becomes the widget's only owner, and its child count
      // shows afterwards whether the removal took place.
      Node* holder = Node::create();
      scene->addChild(holder);
      Widget* widget = c.make();
      ASSERT_NE(widget, nullptr);
      widget->setPosition(Vec2(240, 160));
      holder->addChild(widget);
      // Lives outside the callback, which may be destroyed together with the widget, so the count
      // can still be read afterwards.
      int fired = 0;
      c.listen(widget, [widget, cleanup, &fired] {
        // The first call sees 0 and goes on to remove the widget. Later calls are counted but
        // return before they use the pointer, which may be dangling by then.
        if (fired++) return;
        if (cleanup) {
          widget->removeFromParentAndCleanup(true);
        } else {
          widget->removeFromParent();
        }
      });
      frame();  // the pool lets go: the holder has the last reference
      if (c.drive == WidgetLifetimeDrive::AutoScroll) {
        // The scroll only starts here. It moves on in the frames below, and its end event is
        // raised from there.
        static_cast<ui::ScrollView*>(widget)->scrollToBottom(0.1f, false);
      } else {
        drag();
      }
      // Leaves time for callbacks that come from an update and not from the touch, such as a page
      // settling or a text field attaching. A widget still used after its removal would also show
      // up during these frames.
      for (int i = 0; i < 120; ++i) frame();
      // Zero means the callback was not raised and the run proved nothing. Two or more means the
      // widget went on raising it after its removal.
      EXPECT_EQ(fired, 1);
      EXPECT_EQ(holder->getChildrenCount(), 0);
      holder->removeFromParent();
      // The next run starts clean only if no text field from this one is still receiving input.
      if (IMEDelegate* d = IMEDispatcher::sharedDispatcher()->getAttachedDelegate()) d->detachWithIME();
      // Runs driven by the timed scroll do not call drag(), so there may be no touch to release.
      // Setting the pointer to null keeps such a run from releasing the touch of an earlier one a
      // second time.
      if (finger) finger->release();
      finger = nullptr;
    }
  }
}

}  // namespace
}  // namespace gx::test
