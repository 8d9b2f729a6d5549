/*
 * Wraps one OpenAL source name: setters and getters go straight to the AL source, and the result
 * of alGetError() is kept in lastError_. Mute and enable live on this side: while muted, gain
 * changes go to preMuteGain_, and while disabled play() refuses. Attaching a sound and asking its
 * duration go through the engine pointer, which may be null, and the destructor tells the engine
 * before the object goes.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include "audio/CDSoundEngine.h"
#include "audio/CDSoundFile.h"

namespace GxAudio {

CDSoundSource::CDSoundSource(unsigned int sourceName, int sourceIndex, CDSoundEngine* engine)
    : sourceId_(sourceName), sourceIndex_(sourceIndex), engine_(engine) {
  preMuteGain_ = gain();
}

CDSoundSource::~CDSoundSource() {
  if (engine_) engine_->soundSourcePreRelease(*this);
}

void CDSoundSource::setPitch(float pitch) {
  alSourcef(sourceId_, AL_PITCH, pitch);
  lastError_ = alGetError();
}

void CDSoundSource::setGain(float gain) {
  // While muted the source has to stay at 0, so the new gain is only remembered; setMute(false)
  // applies it.
  if (mute_) {
    preMuteGain_ = gain;
    return;
  }
  alSourcef(sourceId_, AL_GAIN, gain);
  lastError_ = alGetError();
}

void CDSoundSource::setPan(float pan) {
  alSource3f(sourceId_, AL_POSITION, pan, 0.0f, 0.0f);
  lastError_ = alGetError();
}

void CDSoundSource::setLooping(bool looping) {
  alSourcei(sourceId_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
  lastError_ = alGetError();
}

float CDSoundSource::pitch() {
  ALfloat value = 0.0f;
  alGetSourcef(sourceId_, AL_PITCH, &value);
  lastError_ = alGetError();
  return value;
}

float CDSoundSource::gain() {
  if (mute_) return preMuteGain_;
  ALfloat value = 0.0f;
  alGetSourcef(sourceId_, AL_GAIN, &value);
  lastError_ = alGetError();
  return value;
}

float CDSoundSource::pan() {
  ALfloat x = 0.0f, y = 0.0f, z = 0.0f;
  alGetSource3f(sourceId_, AL_POSITION, &x, &y, &z);
  lastError_ = alGetError();
  return x;
}

bool CDSoundSource::looping() {
  ALint value = 0;
  alGetSourcei(sourceId_, AL_LOOPING, &value);
  lastError_ = alGetError();
  return value == AL_TRUE;
}

bool CDSoundSource::isPlaying() {
  ALint state = 0;
  alGetSourcei(sourceId_, AL_SOURCE_STATE, &state);
  lastError_ = alGetError();
  return state == AL_PLAYING;
}

bool CDSoundSource::play() {
  if (!enabled_) return false;
  // Clears an error left by an earlier call, so that lastError_ below speaks only for
  // alSourcePlay().
  alGetError();
  alSourcePlay(sourceId_);
  lastError_ = alGetError();
  if (lastError_ != AL_NO_ERROR && !alcGetCurrentContext()) {
    CDNotifications::post(CDSoundEngine::kBadAlContextNotification);
  }
  return lastError_ == AL_NO_ERROR;
}

bool CDSoundSource::stop() {
  alSourceStop(sourceId_);
  lastError_ = alGetError();
  return lastError_ == AL_NO_ERROR;
}

bool CDSoundSource::pause() {
  alSourcePause(sourceId_);
  lastError_ = alGetError();
  return lastError_ == AL_NO_ERROR;
}

bool CDSoundSource::rewind() {
  alSourceRewind(sourceId_);
  lastError_ = alGetError();
  return lastError_ == AL_NO_ERROR;
}

void CDSoundSource::setSoundId(int soundId) {
  if (engine_) engine_->attachSourceToBuffer(*this, soundId);
}

float CDSoundSource::durationInSeconds() const { return engine_ ? engine_->bufferDurationInSeconds(soundId_) : -1.0f; }

void CDSoundSource::setMute(bool mute) {
  if (mute == mute_) return;
  if (mute) {
    // The flag is set last because gain() and setGain() turn to preMuteGain_ once it is true. A
    // source at 0.8 saves 0.8 and drops to 0; a setGain(0.5) while muted makes unmuting bring 0.5.
    preMuteGain_ = gain();
    setGain(0.0f);
    mute_ = true;
  } else {
    // Cleared first, or setGain() would only store the value and the source would stay silent.
    mute_ = false;
    setGain(preMuteGain_);
  }
}

void CDSoundSource::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) stop();
}

}  // namespace GxAudio
