/*
 * Checks how a GL view maps design units to frame pixels and how it turns native touches into
 * events, using a view with no window behind it. The policy tests set a frame size first and a
 * design size second, then read back the scale, the viewport and the visible area derived from
 * both. Two more follow those values outwards, to the recorded GL calls and to the default
 * viewport the cameras use. The touch tests feed native ids and pixel positions to the view and
 * look at what a listener on the director's dispatcher receives.
 */
#include "platform/GLView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "scene/Camera.h"
#include "support/RecordingGL.h"
#include "support/SceneDoubles.h"

namespace gx {
namespace {

// A GL view with nothing native behind it.
class PlainView : public GLView {
 public:
  void end() override {}
  void swapBuffers() override {}
};

TEST(GLViewPolicy, ScalesViewportAndVisibleAreaFollowThePolicy) {
  struct Case {
    float fw, fh, dw, dh;
    ResolutionPolicy policy;
    float scale, vx, vy, vw, vh, visibleW, visibleH, originX, originY, designW;
  };
  // COVER takes the larger ratio: 1536/640 = 2.4 beats 2048/1136 = 1.80, the viewport is 1136 *
  // 2.4 = 2726.4 wide and hangs over by 339.2 on each side, leaving 2048/2.4 = 853.33 units
  // visible from 141.33 on. CONTAIN takes the smaller ratio, 1.8028, and leaves bars of (1536 -
  // 1153.8)/2 = 191.1. FIXED_HEIGHT scales by 1125/640 and widens the design to 2436/1.7578 =
  // 1385.8, rounded up to 1386.
  const Case cases[] = {
      {2048, 1536, 1136, 640, ResolutionPolicy::COVER, 2.4f, -339.2f, 0, 2726.4f, 1536, 853.33f,
       640, 141.33f, 0, 1136},
      {2048, 1536, 1136, 640, ResolutionPolicy::CONTAIN, 1.8028f, 0, 191.1f, 2048, 1153.8f, 1136,
       640, 0, 0, 1136},
      {2436, 1125, 1136, 640, ResolutionPolicy::FIXED_HEIGHT, 1.7578f, 0, 0, 2436.3f, 1125,
       1386, 640, 0, 0, 1386},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    PlainView view;
    view.setFrameSize(c.fw, c.fh);
    view.setDesignResolutionSize(c.dw, c.dh, c.policy);
    EXPECT_NEAR(view.getScaleX(), c.scale, 1e-3);
    EXPECT_NEAR(view.getScaleY(), c.scale, 1e-3);
    // Half a pixel of slack is needed for FIXED_HEIGHT, where rounding the design width up makes
    // the viewport 2436.3 wide in a 2436 frame.
    EXPECT_NEAR(view.getViewPortRect().origin.x, c.vx, 0.5);
    EXPECT_NEAR(view.getViewPortRect().origin.y, c.vy, 0.5);
    EXPECT_NEAR(view.getViewPortRect().size.width, c.vw, 0.5);
    EXPECT_NEAR(view.getViewPortRect().size.height, c.vh, 0.5);
    EXPECT_NEAR(view.getVisibleSize().width, c.visibleW, 0.01);
    EXPECT_NEAR(view.getVisibleSize().height, c.visibleH, 0.01);
    EXPECT_NEAR(view.getVisibleOrigin().x, c.originX, 0.01);
    EXPECT_NEAR(view.getVisibleOrigin().y, c.originY, 0.01);
    EXPECT_FLOAT_EQ(view.getDesignResolutionSize().width, c.designW);
  }
}

TEST(GLViewPolicy, AZeroDesignSizeChangesNothing) {
  PlainView view;
  view.setFrameSize(2048, 1536);
  view.setDesignResolutionSize(1024, 768, ResolutionPolicy::CONTAIN);
  // One zero side is enough to drop the whole call. The policy asked for differs from the one in
  // force, so a half-applied call would show in the policy as well as in the size.
  for (auto size : {std::pair<float, float>{0, 640}, {640, 0}}) {
    view.setDesignResolutionSize(size.first, size.second, ResolutionPolicy::COVER);
    EXPECT_EQ(view.getResolutionPolicy(), ResolutionPolicy::CONTAIN);
    EXPECT_FLOAT_EQ(view.getDesignResolutionSize().width, 1024);
    EXPECT_FLOAT_EQ(view.getScaleX(), 2.0f);
  }
  // A view without a design size takes the frame's.
  PlainView fresh;
  fresh.setFrameSize(300, 200);
  EXPECT_FLOAT_EQ(fresh.getDesignResolutionSize().width, 300);
}

TEST(GLViewPolicy, ViewportAndScissorReachGLThroughItsOneLayer) {
  test::RecordingGL gl;
  PlainView view;
  view.setFrameSize(200, 100);
  view.setDesignResolutionSize(100, 40, ResolutionPolicy::CONTAIN);  // scale 2, 10 pixels above and below
  view.setScissorInPoints(10, 5, 20, 10);
  EXPECT_FALSE(view.isScissorEnabled());
  view.getScissorRect();
  // Asserted, not just expected, because the table below reads calls[3].
  ASSERT_EQ(gl.calls.size(), 4u);
  // The scissor box is scaled and then shifted by the bar: x = 10 * 2 = 20, y = 5 * 2 + 10 = 20,
  // size 40 by 20. The viewport call covers the full frame, bars included. The second argument of
  // glGetFloatv is the address of the view's own buffer, which can't be known here, so it is taken
  // from the recorded call.
  const std::vector<std::pair<std::string, std::vector<double>>> expected = {
      {"glViewport", {0, 0, 200, 100}},
      {"glScissor", {20, 20, 40, 20}},
      {"glIsEnabled", {GL_SCISSOR_TEST}},
      {"glGetFloatv", {GL_SCISSOR_BOX, gl.calls[3].args.at(1)}},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(gl.calls[i].name, expected[i].first);
    EXPECT_EQ(gl.calls[i].args, expected[i].second) << expected[i].first;
  }
}

TEST(GLViewPolicy, ViewportInPointsIsStoredForTheCameras) {
  PlainView view;
  view.setFrameSize(2048, 1536);
  view.setDesignResolutionSize(1136, 640, ResolutionPolicy::CONTAIN);
  // The full design area lands on the CONTAIN viewport: the bottom moves up by the 191.1 pixel bar
  // and the height becomes 640 * 1.8028 = 1153.8.
  view.setViewPortInPoints(0, 0, 1136, 640);
  const experimental::Viewport& v = Camera::getDefaultViewport();
  EXPECT_NEAR(v._left, 0, 0.01);
  EXPECT_NEAR(v._bottom, 191.1, 0.1);
  EXPECT_NEAR(v._width, 2048, 0.5);
  EXPECT_NEAR(v._height, 1153.8, 0.5);
}

// Touch slots, through the director's dispatcher, recorded by a listener.
class TouchSlotTest : public ::testing::Test {
 protected:
  // One entry per dispatched event, not per finger; ids and points run in parallel. Values are
  // copied out, so the checks don't depend on how long a Touch lives.
  struct Seen {
    EventTouch::EventCode code;
    std::vector<int> ids;
    std::vector<Vec2> points;
  };

  void SetUp() override {
    // The slots are static, shared by all views, so fingers left down by an earlier test would
    // take up slots here.
    GLView::resetTouchSlots();
    director_ = Director::getInstance();
    director_->getEventDispatcher()->setEnabled(true);
    auto* listener = EventListenerTouchAllAtOnce::create();
    // Builds one callback per event code, so that the four kinds of event land in a single list in
    // the order they were dispatched.
    auto record = [this](EventTouch::EventCode code) {
      return [this, code](const std::vector<Touch*>& touches, Event*) {
        Seen s{code, {}, {}};
        for (Touch* t : touches) {
          s.ids.push_back(t->getID());
          s.points.push_back(t->getLocationInView());
        }
        seen_.push_back(s);
      };
    };
    listener->onTouchesBegan = record(EventTouch::EventCode::BEGAN);
    listener->onTouchesMoved = record(EventTouch::EventCode::MOVED);
    listener->onTouchesEnded = record(EventTouch::EventCode::ENDED);
    listener->onTouchesCancelled = record(EventTouch::EventCode::CANCELLED);
    director_->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    view_.setFrameSize(200, 100);
    view_.setDesignResolutionSize(100, 50, ResolutionPolicy::STRETCH);
  }
  void TearDown() override {
    GLView::resetTouchSlots();
    director_->release();
  }

  void begin(intptr_t id, float x = 10, float y = 20) { view_.handleTouchesBegin(1, &id, &x, &y); }
  void end(intptr_t id, float x = 10, float y = 20) { view_.handleTouchesEnd(1, &id, &x, &y); }

  Director* director_ = nullptr;
  PlainView view_;
  std::vector<Seen> seen_;
};

TEST_F(TouchSlotTest, BeginTwiceWithOneIdGivesOneTouchInDesignUnits) {
  intptr_t ids[2] = {7, 7};
  float xs[2] = {10, 30}, ys[2] = {20, 40};
  // The id repeats within one call, and the next line repeats it in a second call; both repeats
  // must be dropped, leaving the first position.
  view_.handleTouchesBegin(2, ids, xs, ys);
  begin(7);
  ASSERT_EQ(seen_.size(), 1u);
  ASSERT_EQ(seen_[0].ids.size(), 1u);
  // The listener sees the slot number, 0, and not the native id 7.
  EXPECT_EQ(seen_[0].ids[0], 0);
  EXPECT_EQ(seen_[0].points[0], Vec2(5, 10));  // frame pixels / scale 2
  EXPECT_EQ(view_.getAllTouches().size(), 1u);
}

TEST_F(TouchSlotTest, SixteenthFingerIsIgnoredAndAFreedSlotIsReusedLowestFirst) {
  // Sixteen ids for fifteen slots. Slots fill in order, so id 100 + n sits in slot n and id 115
  // finds none.
  for (intptr_t id = 100; id < 116; ++id) begin(id);
  ASSERT_EQ(seen_.size(), 15u);
  EXPECT_EQ(view_.getAllTouches().size(), 15u);
  end(103);  // slot 3
  end(108);  // slot 8
  // The two ends were recorded too and would hide the one event that matters now.
  seen_.clear();
  begin(200);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].ids[0], 3);
}

TEST_F(TouchSlotTest, MoveOrEndForAnUnknownIdDispatchesNothing) {
  intptr_t id = 42;
  float x = 1, y = 1;
  view_.handleTouchesMove(1, &id, &x, &y);
  view_.handleTouchesEnd(1, &id, &x, &y);
  view_.handleTouchesCancel(1, &id, &x, &y);
  EXPECT_TRUE(seen_.empty());
  begin(42);
  // The same three calls now have a slot to find. The move goes to (1, 1), away from the (10, 20)
  // where begin put the finger down.
  view_.handleTouchesMove(1, &id, &x, &y);
  view_.handleTouchesCancel(1, &id, &x, &y);
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[1].code, EventTouch::EventCode::MOVED);
  EXPECT_EQ(seen_[2].code, EventTouch::EventCode::CANCELLED);
  // A cancel frees the slot just as an end does.
  EXPECT_TRUE(view_.getAllTouches().empty());
}

}  // namespace
}  // namespace gx
