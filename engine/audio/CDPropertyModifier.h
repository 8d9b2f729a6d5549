/*
 * Declares helpers that move one audio property between two values along a curve, and a group that
 * hands mute and enable switches to several targets. The base modifier holds a CDFloatInterpolator
 * plus its own start and end values, and touches its target just through three virtual hooks. The
 * derived classes each keep a plain pointer to one kind of target and override all three hooks.
 * Nothing here keeps time: the caller decides the progress it hands to modify().
 */
#pragma once

#include <vector>

#include "audio/CDAudioInterrupt.h"

namespace GxAudio {

// Forward declarations are enough because the modifiers store only pointers; users of this header
// are spared the engine header with its thread and mutex includes.
class CDSoundSource;
class CDSoundEngine;
class CDLongAudioSource;

// These values travel as plain int through the constructors and setters, so the compiler does not
// stop a number outside 0..2.
enum CDInterpolationType { kIT_Linear = 0, kIT_SCurve = 1, kIT_Exponential = 2 };

// A progress value 0..1 mapped to a float between start and end along a curve.
class CDFloatInterpolator {
 public:
  CDFloatInterpolator(int type, float startVal, float endVal) : start_(startVal), end_(endVal), type_(type) {}

  float interpolate(float t) const;

  float start() const { return start_; }
  void setStart(float value) { start_ = value; }
  float end() const { return end_; }
  void setEnd(float value) { end_ = value; }
  int interpolationType() const { return type_; }
  void setInterpolationType(int type) { type_ = type; }

 private:
  float start_;
  float end_;
  int type_;
};

// Applies an interpolated value to one property of a target at the caller's own
// progress values; reaching 1 sets exactly the end value and may stop the target.
class CDPropertyModifier {
 public:
  CDPropertyModifier(int interpolationType, float startVal, float endVal);
  virtual ~CDPropertyModifier() = default;

  // Not virtual: subclasses vary the hooks below, not the way progress turns into a value.
  void modify(float t);

  float startValue() const { return startValue_; }
  void setStartValue(float value);
  float endValue() const { return endValue_; }
  void setEndValue(float value);
  int interpolationType() const { return interpolator_.interpolationType(); }
  void setInterpolationType(int type) { interpolator_.setInterpolationType(type); }
  bool stopTargetWhenComplete() const { return stopTargetWhenComplete_; }
  void setStopTargetWhenComplete(bool stop) { stopTargetWhenComplete_ = stop; }

 protected:
  // The default hooks do nothing and read 0, so a subclass that forgets to override one still
  // compiles but leaves its target untouched.
  virtual void setTargetProperty(float) {}
  virtual float getTargetProperty() const { return 0.0f; }
  virtual void stopTarget() {}

 private:
  CDFloatInterpolator interpolator_;
  // startValue() and endValue() read this pair, while the interpolator has bounds of its own; a
  // change to one pair has to reach the other too.
  float startValue_;
  float endValue_;
  bool stopTargetWhenComplete_ = false;
};

// The target must outlive the modifier.
class CDSoundSourceFader : public CDPropertyModifier {
 public:
  CDSoundSourceFader(CDSoundSource* target, int type, float startVal, float endVal);
 protected:
  void setTargetProperty(float value) override;
  float getTargetProperty() const override;
  void stopTarget() override;
 private:
  CDSoundSource* target_;
};

class CDSoundSourcePanner : public CDPropertyModifier {
 public:
  CDSoundSourcePanner(CDSoundSource* target, int type, float startVal, float endVal);
 protected:
  void setTargetProperty(float value) override;
  float getTargetProperty() const override;
  void stopTarget() override;
 private:
  CDSoundSource* target_;
};

class CDSoundSourcePitchBender : public CDPropertyModifier {
 public:
  CDSoundSourcePitchBender(CDSoundSource* target, int type, float startVal, float endVal);
 protected:
  void setTargetProperty(float value) override;
  float getTargetProperty() const override;
  void stopTarget() override;
 private:
  CDSoundSource* target_;
};

class CDSoundEngineFader : public CDPropertyModifier {
 public:
  CDSoundEngineFader(CDSoundEngine* target, int type, float startVal, float endVal);
 protected:
  void setTargetProperty(float value) override;
  float getTargetProperty() const override;
  void stopTarget() override;
 private:
  CDSoundEngine* target_;
};

class CDLongAudioSourceFader : public CDPropertyModifier {
 public:
  CDLongAudioSourceFader(CDLongAudioSource* target, int type, float startVal, float endVal);
 protected:
  void setTargetProperty(float value) override;
  float getTargetProperty() const override;
  void stopTarget() override;
 private:
  CDLongAudioSource* target_;
};

// Passes mute and enable switches on to its targets (which it does not own).
class CDAudioInterruptTargetGroup : public CDAudioInterruptTarget {
 public:
  // Room for 32 pointers before the vector first reallocates, not a limit on the number of
  // targets.
  CDAudioInterruptTargetGroup() { children_.reserve(32); }

  void addAudioInterruptTarget(CDAudioInterruptTarget* target);
  void removeAudioInterruptTarget(CDAudioInterruptTarget* target);

  bool mute() const override { return mute_; }
  void setMute(bool mute) override;
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;

 private:
  // The group's own switches: mute() and enabled() answer from these without asking the children.
  bool mute_ = false;
  bool enabled_ = true;
  // Plain pointers, so a target has to be removed before it is destroyed; otherwise the next
  // switch would go through a dangling pointer.
  std::vector<CDAudioInterruptTarget*> children_;
};

}  // namespace GxAudio
