/*
 * Imitates the progress of a page load; no real progress value is read here. A new layer starts
 * with a paused timer, startLoad resumes it, and each tick lengthens the line through pathChanged.
 * finishedLoad drops the timer, fills the line and schedules its removal, so a later startLoad on
 * the same layer does nothing and another load needs a new layer.
 */
#include "publisher-sdk/ui/VXWebProgressLayer.h"

#include <algorithm>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Timer.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/View.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {

std::shared_ptr<VXWebProgressLayer> VXWebProgressLayer::create() {
  std::shared_ptr<VXWebProgressLayer> layer(new VXWebProgressLayer());
  // Runs after construction because weak_from_this gives an empty pointer until a shared_ptr owns
  // the object.
  layer->initialize();
  return layer;
}

std::shared_ptr<VXWebProgressLayer> VXWebProgressLayer::layerWithFrame(kit::Rect frame) {
  auto layer = create();
  layer->frame = frame;
  return layer;
}

VXWebProgressLayer::~VXWebProgressLayer() { closeTimer(); }

void VXWebProgressLayer::initialize() {
  anchorPoint = {0, 0.5};
  lineWidth = 2;
  strokeColor = {1, 127.0 / 255.0, 0, 1};
  const double screenWidth = kit::UiHost::installed() ? kit::UiHost::get().profile().screenPoints.width : 0;
  pathStart = {0, 2};
  pathEnd = {screenWidth, 2};
  strokeEnd = 0;
  plusWidth_ = 0.01;
  std::weak_ptr<VXWebProgressLayer> weak = weak_from_this();
  timer_ = wy_scheduledTimerWithTimeInterval(0.03, true, [weak](Timer&) {
    if (auto self = weak.lock()) self->pathChanged();
  });
  // Keeps the line at zero until startLoad.
  timer_->pause();
}

void VXWebProgressLayer::addToView(kit::View& view) {
  view.layer().sublayers.push_back(shared_from_this());
  superview_ = view.handle();
}

void VXWebProgressLayer::removeFromSuperlayer() {
  auto view = superview_.lock();
  superview_.reset();
  if (!view) return;
  auto& subs = view->layer().sublayers;
  const kit::Layer* self = this;
  subs.erase(std::remove_if(subs.begin(), subs.end(), [self](const auto& l) { return l.get() == self; }),
             subs.end());
}

bool VXWebProgressLayer::inSuperlayer() const { return !superview_.expired(); }

void VXWebProgressLayer::startLoad() {
  if (timer_) timer_->resumeWithTimeInterval(0.03);
}

void VXWebProgressLayer::pathChanged() {
  if (strokeEnd >= 0.97) {
    if (timer_) timer_->pause();
    return;
  }
  strokeEnd += plusWidth_;
  // Steps of 0.01 every 0.03 s reach 0.8 in about 2.4 s; steps of 0.001 then take about 5 s more
  // to reach 0.97, where the timer pauses.
  if (strokeEnd > 0.8) plusWidth_ = 0.001;
}

void VXWebProgressLayer::finishedLoad() {
  closeTimer();
  strokeEnd = 1.0;
  std::weak_ptr<VXWebProgressLayer> weak = weak_from_this();
  // The delay leaves the full line on screen for a quarter of a second before it goes.
  Host::get().mainQueue().postAfter(0.25, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->hidden = true;
    self->removeFromSuperlayer();
  });
}

void VXWebProgressLayer::closeTimer() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}

}  // namespace vx
