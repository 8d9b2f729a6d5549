/*
 * Runs a floating button that can be dragged around the top window, docks at its edges and opens
 * the user centre when tapped. Touch moves are filtered until they amount to a drag, after which
 * the button follows the finger; on release endDo either opens the user centre or picks an edge
 * with checkingDirection and moves there in startAnimation. status_ is 0 for a docked button and 1
 * for one that should be fully in view. Independently of this, a timer makes periodic uploads
 * whose callback can cover the window.
 */
#include "publisher-sdk/ui/ZQTHelperBtn.h"

#include <cmath>

#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Timer.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTWindowManager.h"

namespace vx {
namespace {

std::shared_ptr<ZQTHelperBtn>& helperBtnInstance() {
  static std::shared_ptr<ZQTHelperBtn> instance;
  return instance;
}

// Distances in single precision, as the button always measured them.
double helperBtnDistance(kit::Point a, kit::Point b) {
  const float dx = static_cast<float>(a.x - b.x);
  const float dy = static_cast<float>(a.y - b.y);
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

constexpr const char* kHelperIconRight = "vx_suIcon_right.png";
constexpr const char* kHelperIconLeft = "vx_suIcon_left.png";
constexpr const char* kHelperIconCenter = "vx_suIcon_center.png";

}  // namespace

const std::shared_ptr<ZQTHelperBtn>& ZQTHelperBtn::shared() {
  std::shared_ptr<ZQTHelperBtn>& instance = helperBtnInstance();
  // Its window went with the UI host it was made on: a new host gets a new button.
  if (instance && !instance->window()) destroyShared();
  if (!instance) {
    instance = std::make_shared<ZQTHelperBtn>();
    // Kept out of the constructor because setUp needs weak_from_this, which works only once a
    // shared_ptr owns the button.
    instance->setUp();
  }
  return instance;
}

void ZQTHelperBtn::show() { shared()->setHidden(false); }
void ZQTHelperBtn::hide() { shared()->setHidden(true); }

void ZQTHelperBtn::destroyShared() {
  // Moving the pointer out empties the shared slot before the teardown starts, and the local copy
  // keeps the button alive until the end of it.
  std::shared_ptr<ZQTHelperBtn> instance = std::move(helperBtnInstance());
  if (!instance) return;
  instance->stopTimer();
  instance->removeFromSuperview();
}

ZQTHelperBtn::ZQTHelperBtn() = default;

ZQTHelperBtn::~ZQTHelperBtn() {
  if (timer_) timer_->cancel();
}

void ZQTHelperBtn::setUp() {
  kit::Window* top = ZQTWindowManager::topWindow();
  if (top) {
    keyWindowWidth_ = top->width();
    keyWindowHeight_ = top->height();
  }
  // The centre lands on the right edge: in a window 400 wide the frame spans 370 to 430, so half
  // of it is outside. The right image inset of 30 below keeps the icon in the visible half.
  setFrame(kit::Rect(keyWindowWidth_ - 30, 30, 60, 90));
  // Docked at an edge, it stays there when the window's size changes.
  setAutoresizingMask(kit::kFlexibleMargins);
  setAlpha(0.5);
  setIcon(kHelperIconRight);
  imageView().setContentMode(kit::ContentMode::kScaleAspectFit);
  setImageEdgeInsets({0, 0, 0, 30});
  // Without a top window the button joins no view, so the next call of shared() finds it without a
  // window and builds another.
  if (top) top->addSubview(handle());
  setStatus(0);
  std::weak_ptr<kit::View> weak = weak_from_this();
  addTarget(kit::ControlEvent::kTouchUpInside, [weak](kit::Control&) {
    if (auto self = std::static_pointer_cast<ZQTHelperBtn>(weak.lock())) self->endDo();
  });
  recordScreenStatus();
}

void ZQTHelperBtn::setIcon(const char* name) { setImage(sdkImageNamed(name)); }

void ZQTHelperBtn::setStatus(std::int32_t status) {
  status_ = status;
  moveWhenTouchToChangesStatus();
}

void ZQTHelperBtn::recordScreenStatus() {
  // 1 means taller than wide; a square window counts as 0, like a wide one.
  screenFlag_ = keyWindowHeight_ > keyWindowWidth_ ? 1 : 0;
  moveWhenTouchToChangesStatus();
}

void ZQTHelperBtn::moveWhenTouchToChangesStatus() {
  // A docked button stays where it is. The edge tests below are exact, so they match a centre
  // placed right on an edge, not one merely close to it.
  if (status_ != 1) return;
  // Each test sees the move before it: a corner comes fully into view.
  if (center().x == 0) starMoveToCenter({60, center().y});
  if (center().x == keyWindowWidth_) starMoveToCenter({keyWindowWidth_ - 60, center().y});
  if (center().y == keyWindowHeight_) starMoveToCenter({center().x, keyWindowHeight_ - 60});
  if (center().y == 0) starMoveToCenter({center().x, 60});
}

void ZQTHelperBtn::starMoveToCenter(kit::Point p) {
  // Moves at 600 points per second, so a distance of 300 takes 0.5 s.
  const double duration = helperBtnDistance(center(), p) / 600;
  kit::animate(duration, [this, p] { setCenter(p); });
}

void ZQTHelperBtn::touchesMoved(const kit::Touch& touch) {
  kit::Button::touchesMoved(touch);
  const kit::Point at = touch.locationIn(superview());
  // The first move only arms the counter. The button then stays put until the finger is at least
  // 30 points from its centre, so a shaky tap leaves isMoving_ false and still counts as a tap.
  // Once the count is 2, later moves follow the finger without that threshold.
  if (touchCount_ == 0) {
    touchCount_ = 1;
    return;
  }
  if (touchCount_ == 1) {
    if (helperBtnDistance(center(), at) < 30) return;
    touchCount_ = 2;
  }
  if (touch.view.get() != this) return;
  if (alpha() == 0.5) {
    // 0.51 marks the centre image; only a side dock sets 0.5 again.
    setAlpha(0.51);
    setIcon(kHelperIconCenter);
    setImageEdgeInsets({0, 0, 0, 0});
  }
  isMoving_ = true;
  btnAnimations_ = kDockNone;
  starMoveToCenter(at);
}

void ZQTHelperBtn::touchesEnded(const kit::Touch& touch) {
  kit::Button::touchesEnded(touch);
  // A release outside the button (it follows the finger, so rarely) still ends the drag.
  touchCount_ = 0;
}

void ZQTHelperBtn::endDo() {
  touchCount_ = 0;
  // The edges are the window's as it is now: a desktop window changes its size.
  if (const kit::View* holder = superview()) {
    keyWindowWidth_ = holder->width();
    keyWindowHeight_ = holder->height();
  }
  // Must follow the size update above, since it works out the orientation from those two fields.
  recordScreenStatus();
  if (!isMoving_) {
    doShowHelperVC();
    return;
  }
  isMoving_ = false;
  btnAnimations_ = checkingDirection();
  startAnimation(btnAnimations_);
}

// Chooses the edge to dock at, or none when the centre is far from all four. The right side is
// tested first, then the left, and near a corner the closer edge wins: 40 from the right and 20
// from the bottom gives the bottom, while a tie stays with the side. A distance of exactly 60
// still docks at a side but not at the top or bottom.
std::int32_t ZQTHelperBtn::checkingDirection() const {
  const double left = center().x;
  const double top = center().y;
  const double right = static_cast<float>(keyWindowWidth_ - center().x);
  const double bottom = static_cast<float>(keyWindowHeight_ - center().y);
  if (right <= 60) {
    if (bottom < right) return kDockBottom;
    if (top < right) return kDockTop;
    return kDockRight;
  }
  if (left <= 60) {
    if (top < left) return kDockTop;
    if (left > bottom) return kDockBottom;
    return kDockLeft;
  }
  if (bottom < 60) return kDockBottom;
  if (top < 60) return kDockTop;
  return kDockNone;
}

void ZQTHelperBtn::startAnimation(std::int32_t direction) {
  if (direction == kDockNone) {
    setStatus(1);
    return;
  }
  // Set before the move, so that the button is not pulled back into view from the edge it is about
  // to reach. The branches that keep it fully visible set 1 again themselves.
  setStatus(0);
  kit::animate(0.1, [this, direction] {
    const double cx = center().x;
    const double cy = center().y;
    switch (direction) {
      case kDockLeft: {
        const kit::UiHost& host = kit::UiHost::get();
        kit::Window* key = host.keyWindow();
        const bool insetLandscape = host.profile().systemMajorVersion() >= 11 && key &&
                                    key->bottomSafeAreaInset() > 0 && screenFlag_ == 0;
        // On such a screen the left edge is not used as a dock: the button stops at x = 60, whole,
        // with the centre icon and alpha from the drag.
        if (insetLandscape) {
          setCenter({60, cy});
          setStatus(1);
        } else {
          setCenter({0, cy});
          // The left half is now outside the window, so the inset moves the icon into the right
          // half. The alpha of 0.5 also lets the next drag switch back to the centre icon.
          setImageEdgeInsets({0, 30, 0, 0});
          setIcon(kHelperIconLeft);
          setAlpha(0.5);
        }
        break;
      }
      case kDockTop:
        // In a tall window the button rests whole at y = 60 and counts as undocked; otherwise its
        // centre goes onto the top edge and half of it is hidden.
        if (screenFlag_ == 1) {
          setCenter({cx, 60});
          btnAnimations_ = kDockNone;
          setStatus(1);
        } else {
          setCenter({cx, 0});
        }
        break;
      case kDockRight:
        setCenter({keyWindowWidth_, cy});
        setAlpha(0.5);
        setIcon(kHelperIconRight);
        setImageEdgeInsets({0, 0, 0, 30});
        break;
      case kDockBottom: setCenter({cx, keyWindowHeight_}); break;
      default: break;
    }
  });
}

void ZQTHelperBtn::doShowHelperVC() {
  // Hidden before the scene is built; both failure paths below must show it again, or the player
  // would lose the way to the user centre. After a successful present it is still hidden when this
  // method returns.
  setHidden(true);
  auto vc = kit::UiHost::get().builders().instantiateScene(kUserCentreScene, kUserCentreScene);
  if (!vc) {
    setHidden(false);
    return;
  }
  vc->modalPresentationStyle = kit::ModalPresentationStyle::kFullScreen;
  if (auto* holder = dynamic_cast<VXLogoutBlockHolder*>(vc.get())) {
    std::weak_ptr<kit::View> weak = weak_from_this();
    holder->logoutBlock = [weak] {
      auto self = std::static_pointer_cast<ZQTHelperBtn>(weak.lock());
      if (!self) return;
      // The game's own logout first: the button hidden, the timer stopped, the
      // server told and the credential dropped, so no auto-login follows.
      VelmarSDK::LoginOut();
      // Calls a local copy, so a handler that replaces or clears FailedBlock does not destroy the
      // function while it runs.
      if (auto failed = self->FailedBlock) failed("注销", "-9");
    };
  }
  kit::Window* top = ZQTWindowManager::topWindow();
  kit::ViewController* root = top ? top->rootViewController().get() : nullptr;
  if (!root || !root->present(vc, true)) {
    logLine("ZQTHelperBtn: no controller to present the user centre from");
    setHidden(false);
  }
}

void ZQTHelperBtn::startTimer() {
  logLine("开启定时器");
  requestTimer();
}

void ZQTHelperBtn::requestTimer() {
  // One reporter per login: a second start must not double the uploads.
  stopTimer();
  auto source = TimerSource::create(Host::get().mainQueueHandle());
  timer_ = source;
  // The count is shared with the handler and outlives this call. With a start of 0 the first
  // firing comes at once and only raises the count, so the first upload happens one interval
  // later.
  auto count = std::make_shared<int>(0);
  // The source holds its handler, so a strong pointer inside it would keep the source alive for
  // good.
  std::weak_ptr<TimerSource> weakSource = source;
  source->setTimer(0, kUploadInterval);
  source->setEventHandler([count, weakSource] {
    if (*count > 0) {
      VXLoginAPI::doUploadUserOlineTimeBlock([weakSource](const std::string&) {
        // Once this callback runs there are no more uploads: the timer is cancelled first, even if
        // no UI host is left to show the cover.
        if (auto s = weakSource.lock()) s->cancel();
        if (!kit::UiHost::installed()) return;
        auto cover = std::make_shared<VXGameOverView>(kit::UiHost::get().profile().screenBounds());
        if (kit::Window* top = ZQTWindowManager::topWindow()) top->addSubview(cover);
      });
    }
    ++*count;
  });
  source->resume();
}

// The upload callback cancels the source without clearing timer_, so a non-null pointer alone does
// not mean that it is running.
bool ZQTHelperBtn::timerRunning() const { return timer_ && !timer_->isCancelled(); }

void ZQTHelperBtn::stopTimer() {
  if (!timer_) return;
  timer_->cancel();
  timer_.reset();
}

}  // namespace vx
