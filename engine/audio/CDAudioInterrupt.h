#pragma once

namespace GxAudio {

// Anything that can be muted and switched off as a whole: sound sources, the effects
// engine, long audio sources, the manager, and interrupt groups of them.
class CDAudioInterruptTarget {
 public:
  virtual ~CDAudioInterruptTarget() = default;
  virtual bool mute() const = 0;
  virtual void setMute(bool mute) = 0;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
};

}  // namespace GxAudio
