/*
 * Turns two bone curves into parallel lists of camera and target points, then plays them back
 * against elapsed time. setAction does all the curve evaluation up front; update blends
 * neighbouring samples, places the camera and stops at the end. Both lists have the same length,
 * so one index serves both. Updates arrive between onEnter and onExit, and a path set earlier
 * waits at its first sample.
 */
#include "fx/AnimCamera.h"

#include <cmath>
#include <new>

#include "3d/Animation3D.h"
#include "base/Log.h"

namespace gx {

namespace {

constexpr double kAnimCameraSamplesPerSecond = 30.0;

}  // namespace

AnimCamera* AnimCamera::create() {
  auto* camera = new (std::nothrow) AnimCamera();
  if (!camera) return nullptr;
  camera->autorelease();
  return camera;
}

AnimCamera::AnimCamera() {
  cameraSamples_.reserve(250);
  targetSamples_.reserve(250);
}

AnimCamera::~AnimCamera() = default;

void AnimCamera::onEnter() {
  Camera::onEnter();
  scheduleUpdate();
}

void AnimCamera::onExit() {
  Camera::onExit();
  unscheduleUpdate();
}

void AnimCamera::setAction(const std::string& file) {
  // Playback stops before anything is loaded, so each early return below leaves the camera idle
  // with empty lists.
  playing_ = false;
  cameraSamples_.clear();
  targetSamples_.clear();
  Animation3D* animation = Animation3D::create(file, "");
  if (!animation) return;
  const Animation3D::Curve* cameraCurve = animation->getBoneCurveByName("Camera");
  const Animation3D::Curve* targetCurve = animation->getBoneCurveByName("Target");
  if (!cameraCurve || !targetCurve || !cameraCurve->translateCurve || !targetCurve->translateCurve) {
    return;
  }
  const float duration = animation->getDuration();
  if (duration == 0.f) return;
  // A negative length would never end, and a huge one would stop the time from
  // growing: both would sample until memory runs out.
  const double samples = static_cast<double>(duration) * kAnimCameraSamplesPerSecond;
  // The comparisons are negated so that a NaN length, which fails both, is refused as well.
  if (!(duration > 0.f) || !(samples <= static_cast<double>(kMaxSamples))) {
    log("AnimCamera: path of \"%s\" lasts %g s, not played", file.c_str(),
          static_cast<double>(duration));
    return;
  }
  duration_ = duration;
  // Each time is computed from its index, so rounding cannot add a sample at t = 1.
  const double perPath = samples;
  // A path of 0.5 s gives 15 samples at t = 0, 1/15 .. 14/15. The i == 0 case gives even the
  // shortest path one sample.
  for (size_t i = 0; i == 0 || static_cast<double>(i) < perPath; ++i) {
    const auto t = static_cast<float>(static_cast<double>(i) / perPath);
    Vec3 cameraPoint, targetPoint;
    cameraCurve->translateCurve->evaluate(t, &cameraPoint.x, EvaluateType::INT_LINEAR);
    targetCurve->translateCurve->evaluate(t, &targetPoint.x, EvaluateType::INT_LINEAR);
    cameraSamples_.push_back(cameraPoint);
    targetSamples_.push_back(targetPoint);
  }
  if (!cameraSamples_.empty() && !targetSamples_.empty()) {
    elapsed_ = 0;
    playing_ = true;
  }
}

void AnimCamera::update(float delta) {
  if (!playing_) return;
  const size_t n = cameraSamples_.size();
  // The playback position counted in samples: 0.5 s into a 2 s path of 60 samples gives w = 15.
  const double w = static_cast<double>(elapsed_) / duration_ * static_cast<double>(n);
  const double a = std::floor(w + 0.5);
  Vec3 position, target;
  // Within 0.1 of a whole sample that sample is used as it is. Otherwise the two neighbours are
  // blended: w = 15.3 takes 0.7 of sample 15 and 0.3 of sample 16.
  if (std::fabs(w - a) > 0.1) {
    const double c = std::ceil(w);
    const double f = std::floor(w);
    // There is no sample to blend towards after the last one, so with 60 samples w = 59.5 ends the
    // path and the camera stays where it was.
    if (c >= static_cast<double>(n)) {
      playing_ = false;
      return;
    }
    const auto ci = static_cast<size_t>(c), fi = static_cast<size_t>(f);
    const auto wc = static_cast<float>(c - w), wf = static_cast<float>(w - f);
    position = cameraSamples_[fi] * wc + cameraSamples_[ci] * wf;
    target = targetSamples_[fi] * wc + targetSamples_[ci] * wf;
  } else {
    if (a >= static_cast<double>(n)) {
      playing_ = false;
      return;
    }
    position = cameraSamples_[static_cast<size_t>(a)];
    target = targetSamples_[static_cast<size_t>(a)];
  }
  setPosition3D(position);
  lookAt(target, Vec3(0, 1, 0));
  // Time advances after the camera is placed, so the first update shows sample 0.
  elapsed_ += delta;
  if (elapsed_ >= duration_) playing_ = false;
}

}  // namespace gx
