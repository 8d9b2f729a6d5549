/*
 * Shows work in progress as a wheel of spokes laid out around the view's centre, which turns by
 * rotating the whole view's layer and not by moving the spokes. Starting queues a tick on the
 * host's main queue, and each tick turns the wheel one spoke and queues the next. The run number
 * ties a tick to the start that queued it, so stopping ends the chain without having to remove
 * anything from the queue.
 */
#include "publisher-sdk/platform/kit/ActivityIndicatorView.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"

namespace vx::kit {

namespace {
constexpr double kIndicatorTurn = 2 * M_PI;
}  // namespace

ActivityIndicatorView::ActivityIndicatorView(Rect frame) : View(frame) {
  setUserInteractionEnabled(false);
  for (int i = 0; i < kSpokes; ++i) {
    auto spoke = std::make_shared<View>();
    spoke->setUserInteractionEnabled(false);
    spokes_.push_back(spoke);
    addSubview(spoke);
  }
  placeSpokes();
  setHidden(true);
}

ActivityIndicatorView::~ActivityIndicatorView() { *alive_ = false; }

void ActivityIndicatorView::boundsSizeChanged() { placeSpokes(); }

// With a frame of 37 by 37 or more the spokes are 10.36 long and 3.33 thick, with their centres
// 13.32 from the middle. Spoke 0 points up and the rest follow clockwise, so spoke 3, at a quarter
// turn, lies to the right.
void ActivityIndicatorView::placeSpokes() {
  const Size size = bounds().size;
  const double diameter = std::min({size.width, size.height, kWheelDiameter});
  const double length = diameter * 0.28, thickness = std::max(1.0, diameter * 0.09);
  const double radius = diameter / 2 - length / 2;
  const Point centre{size.width / 2, size.height / 2};
  for (int i = 0; i < kSpokes; ++i) {
    View& spoke = *spokes_[static_cast<std::size_t>(i)];
    const double angle = kIndicatorTurn * i / kSpokes;
    spoke.setBounds(Rect(0, 0, thickness, length));
    spoke.setCenter(Point{centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    spoke.setLayerRotation(angle);
    spoke.layer().cornerRadius = thickness / 2;
    spoke.setClipsToBounds(true);
    // Spoke 0 leads; the ones behind it fade.
    Color c = color_;
    // The factor is 1 for spoke 0, about 0.93 for spoke 11 and 0.25 for spoke 1, so the tail fades
    // against the direction of turning.
    c.alpha *= 1 - 0.75 * ((kSpokes - i) % kSpokes) / double(kSpokes - 1);
    spoke.setBackgroundColor(c);
  }
}

void ActivityIndicatorView::setColor(Color color) {
  color_ = color;
  placeSpokes();
}

// While the wheel turns, the choice is only stored, and stopAnimating applies it.
void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
  hidesWhenStopped_ = hides;
  if (!animating_) setHidden(hides);
}

void ActivityIndicatorView::startAnimating() {
  setHidden(false);
  if (animating_) return;
  animating_ = true;
  if (!Host::installed()) return;
  scheduleTick(++run_);
}

void ActivityIndicatorView::stopAnimating() {
  // A tick still queued from this run no longer matches, even if a new start comes before it
  // fires; otherwise two chains would turn the wheel at double speed.
  ++run_;
  animating_ = false;
  if (hidesWhenStopped_) setHidden(true);
}

void ActivityIndicatorView::tick(std::uint64_t run) {
  if (run != run_ || !animating_) return;
  ++steps_;
  setLayerRotation(kIndicatorTurn * static_cast<double>(steps_ % kSpokes) / kSpokes);
  scheduleTick(run);
}

void ActivityIndicatorView::scheduleTick(std::uint64_t run) {
  // The queued step may outlive the view, so it holds only a weak reference to the flag and looks
  // at it before it uses this.
  std::weak_ptr<bool> alive = alive_;
  Host::get().mainQueue().postAfter(kStepSeconds, [this, alive, run] {
    if (!alive.expired()) tick(run);
  });
}

}  // namespace vx::kit
