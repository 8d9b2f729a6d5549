/*
 * Moves a gain, pan, pitch or volume from a start to an end value as the caller passes in a
 * progress, normally from 0 to 1. The base class turns the progress into a value through the
 * interpolator, and small subclasses say how to set, read and stop their kind of target. Nothing
 * here keeps time, so the caller must keep calling modify(). The group at the end spreads mute and
 * enabled states over several targets.
 */
#include "audio/CDPropertyModifier.h"

#include <algorithm>
#include <cmath>

#include "audio/CDLongAudioSource.h"
#include "audio/CDSoundEngine.h"

namespace GxAudio {

float CDFloatInterpolator::interpolate(float t) const {
  // Also a progress that compares neither way (NaN) ends the curve.
  if (!(t < 1.0f)) return end_;
  switch (type_) {
    case kIT_Linear:
      return start_ + (end_ - start_) * t;
    case kIT_SCurve: {
      // Eases in and out: t = 0.25 gives 2.5 * 0.0625 = 0.15625, and t = 0.5 gives exactly half.
      const float u = static_cast<float>((3.0 - 2.0 * t) * t * t);
      return start_ + (end_ - start_) * u;
    }
    case kIT_Exponential:
      if (end_ > start_) {
        // Rising values start slowly: t = 0.5 gives 0.03125 - 0.001 = 0.03025. Zero is handled
        // apart because the formula would give about -0.00002 there and dip below the start.
        const float k = t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)) - 0.001f;
        return start_ + (end_ - start_) * k;
      }
      // Falling values drop fast at first: from 1 to 0, t = 0.5 already gives 0.03125. The curve
      // only comes near the end value, which the early return above supplies exactly.
      return start_ + (1.0f - std::pow(2.0f, -10.0f * t)) * (end_ - start_);
    default:
      return 0.0f;
  }
}

CDPropertyModifier::CDPropertyModifier(int interpolationType, float startVal, float endVal)
    : interpolator_(interpolationType, startVal, endVal), startValue_(startVal), endValue_(endVal) {}

void CDPropertyModifier::modify(float t) {
  if (t < 1.0f) {
    setTargetProperty(interpolator_.interpolate(t));
    return;
  }
  // Sets the exact end value before any stop. A NaN progress also lands here, since it fails the
  // test above.
  setTargetProperty(endValue_);
  if (stopTargetWhenComplete_) stopTarget();
}

void CDPropertyModifier::setStartValue(float value) {
  startValue_ = value;
  // The interpolator holds its own copy, so both must change together.
  interpolator_.setStart(value);
}

void CDPropertyModifier::setEndValue(float value) {
  endValue_ = value;
  interpolator_.setEnd(value);
}

CDSoundSourceFader::CDSoundSourceFader(CDSoundSource* target, int type, float startVal, float endVal)
    : CDPropertyModifier(type, startVal, endVal), target_(target) {}
void CDSoundSourceFader::setTargetProperty(float value) { target_->setGain(value); }
float CDSoundSourceFader::getTargetProperty() const { return target_->gain(); }
void CDSoundSourceFader::stopTarget() { target_->stop(); }

CDSoundSourcePanner::CDSoundSourcePanner(CDSoundSource* target, int type, float startVal, float endVal)
    : CDPropertyModifier(type, startVal, endVal), target_(target) {}
void CDSoundSourcePanner::setTargetProperty(float value) { target_->setPan(value); }
float CDSoundSourcePanner::getTargetProperty() const { return target_->pan(); }
void CDSoundSourcePanner::stopTarget() { target_->stop(); }

CDSoundSourcePitchBender::CDSoundSourcePitchBender(CDSoundSource* target, int type, float startVal, float endVal)
    : CDPropertyModifier(type, startVal, endVal), target_(target) {}
void CDSoundSourcePitchBender::setTargetProperty(float value) { target_->setPitch(value); }
float CDSoundSourcePitchBender::getTargetProperty() const { return target_->pitch(); }
void CDSoundSourcePitchBender::stopTarget() { target_->stop(); }

CDSoundEngineFader::CDSoundEngineFader(CDSoundEngine* target, int type, float startVal, float endVal)
    : CDPropertyModifier(type, startVal, endVal), target_(target) {}
void CDSoundEngineFader::setTargetProperty(float value) { target_->setMasterGain(value); }
float CDSoundEngineFader::getTargetProperty() const { return target_->masterGain(); }
// The target is the whole engine, so completing with the stop option ends all sounds, not one
// source.
void CDSoundEngineFader::stopTarget() { target_->stopAllSounds(); }

CDLongAudioSourceFader::CDLongAudioSourceFader(CDLongAudioSource* target, int type, float startVal, float endVal)
    : CDPropertyModifier(type, startVal, endVal), target_(target) {}
// On a muted source this only stores the volume, so the fade is silent and its latest value is
// heard after unmuting.
void CDLongAudioSourceFader::setTargetProperty(float value) { target_->setVolume(value); }
float CDLongAudioSourceFader::getTargetProperty() const { return target_->volume(); }
// Pauses where the other faders stop, so resume() can still continue the music; after stop() it
// would do nothing.
void CDLongAudioSourceFader::stopTarget() { target_->pause(); }

void CDAudioInterruptTargetGroup::addAudioInterruptTarget(CDAudioInterruptTarget* target) {
  if (!target) return;
  // A new member takes on the group's state at once, whatever its own was.
  target->setMute(mute_);
  target->setEnabled(enabled_);
  children_.push_back(target);
}

void CDAudioInterruptTargetGroup::removeAudioInterruptTarget(CDAudioInterruptTarget* target) {
  // Removes every entry for the target, even if it was added twice; its mute and enabled states
  // stay as they are.
  children_.erase(std::remove(children_.begin(), children_.end(), target), children_.end());
}

void CDAudioInterruptTargetGroup::setMute(bool mute) {
  // Compares with the group's own flag, so a child changed on its own is not brought back by
  // repeating the same value.
  if (mute == mute_) return;
  mute_ = mute;
  for (CDAudioInterruptTarget* child : children_) child->setMute(mute);
}

void CDAudioInterruptTargetGroup::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  for (CDAudioInterruptTarget* child : children_) child->setEnabled(enabled);
}

}  // namespace GxAudio
