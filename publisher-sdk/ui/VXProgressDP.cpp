/*
 * Draws a loading ring by describing one dot and a replicator layer that repeats it, then
 * attaching a pulse animation to the dot. The constructor builds the layers, show starts the
 * pulse, and showWithTitle also adds a label and a repeating timer that steps its trailing dots.
 * dismiss undoes this and detaches the replicator, which only the constructor attaches.
 */
#include "publisher-sdk/ui/VXProgressDP.h"

#include <algorithm>

#include "publisher-sdk/platform/Timer.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {
namespace {
const kit::Color kProgressDPGray{0.5, 0.5, 0.5, 1};
}  // namespace

VXProgressDP::VXProgressDP(kit::Rect frame) : kit::View(frame) { setup(); }

VXProgressDP::~VXProgressDP() {
  if (timer_) timer_->invalidate();
}

void VXProgressDP::setup() { initLoadView(); }

void VXProgressDP::initLoadView() {
  dotLayer_ = std::make_shared<VXDotLayer>();
  dotLayer_->position = {width() / 2, 10};
  dotLayer_->background = kProgressDPGray;
  dotLayer_->size = {13, 13};
  // Half of the 13-point side, which turns the square into a circle.
  dotLayer_->cornerRadius = 6.5;
  dotLayer_->masksToBounds = true;
  // At scale 0 the dot stays invisible until the pulse drives its scale.
  dotLayer_->scaleX = 0;
  dotLayer_->scaleY = 0;

  replayer_ = std::make_shared<VXReplicatorLayer>();
  replayer_->frame = bounds();
  replayer_->instanceCount = 9;
  // This is 2π / 9, or 40 degrees, so nine copies close the circle. The delay spreads them over
  // one pulse in the same way: 0.7 / 9 is about 0.078 s per dot.
  replayer_->instanceRotation = 0.6981317007977318;
  replayer_->instanceDelay = static_cast<double>(0.7f) / 9;
  replayer_->sublayers.push_back(dotLayer_);
  layer().sublayers.push_back(replayer_);
}

void VXProgressDP::show() { showLoadView(); }

void VXProgressDP::showLoadView() {
  VXLayerAnimation pulse;
  pulse.keyPath = "transform.scale";
  pulse.from = 1;
  pulse.to = 0;
  pulse.timing = "easeInEaseOut";
  pulse.duration = 0.7;
  pulse.repeatCount = std::numeric_limits<float>::max();
  dotLayer_->animations.push_back(pulse);
  dotLayer_->animationCount = static_cast<int>(dotLayer_->animations.size());
}

void VXProgressDP::showWithTitle(const std::string& title) {
  title_ = title;
  show();
  label_ = std::make_shared<kit::Label>();
  label_->setTextColor(kProgressDPGray);
  label_->setText(title_ + "...");
  label_->setFont(kit::Font::system(15));
  label_->sizeToFit();
  label_->setY(replayer_->frame.maxY() + 8);
  setCenterX(*label_, replayer_->frame.size.width / 2);
  label_->setTag(0);
  addSubview(label_);
  // Stopping the earlier timer first keeps a repeated call from leaving two timers stepping the
  // same text.
  if (timer_) timer_->invalidate();
  std::weak_ptr<kit::View> weak = weak_from_this();
  timer_ = wy_scheduledTimerWithTimeInterval(0.2, true, [weak](Timer&) {
    if (auto self = std::static_pointer_cast<VXProgressDP>(weak.lock())) self->changeLable();
  });
}

void VXProgressDP::changeLable() {
  if (!label_) return;
  // The tag names the text to write next, not the one on screen. showWithTitle starts with "..."
  // and tag 0, so the first tick writes "..." again and the text first changes at the second tick,
  // after about 0.4 s.
  switch (label_->tag()) {
    case 0:
      label_->setText(title_ + "...");
      label_->setTag(1);
      break;
    case 1:
      label_->setText(title_ + "..");
      label_->setTag(2);
      break;
    case 2:
      label_->setText(title_ + ".");
      label_->setTag(0);
      break;
    default: break;
  }
}

void VXProgressDP::dismiss() {
  dotLayer_->animations.clear();
  dotLayer_->animationCount = 0;
  auto& subs = layer().sublayers;
  subs.erase(std::remove(subs.begin(), subs.end(), replayer_), subs.end());
  if (label_) label_->removeFromSuperview();
  if (timer_) timer_->invalidate();
  timer_.reset();
}

}  // namespace vx
