#pragma once
// Scripts record and play voice messages here; the voice manager's end-of-play
// and end-of-recording events reach two Lua handlers.
#include <string>

#include "base/Ref.h"

namespace gx {
class EventCustom;
class EventListenerCustom;
}  // namespace gx

class KXAudioManager : public gx::Ref {
 public:
  static KXAudioManager* getInstance();
  // The singleton if it exists; never creates it.
  static KXAudioManager* peekInstance();
  static void destroyInstance();

  ~KXAudioManager() override;

  bool startRecord(const std::string& path);
  void stopRecord();
  bool isRecording();
  bool startPlay(const std::string& path);
  void stopPlay();
  // "onPlayEnd" -> play handler {playOK = true}; "onRecordEnd" (user data: two
  // texts) -> record handler {recOK, reason}; "onVolumeChanged" calls nothing.
  void onVoiceEvent(gx::EventCustom* event);
  // Adds the voice-event listeners to the current director's dispatcher unless
  // they are registered; after a purge they are on the old one.
  void listenOnCurrentDirector();

  int getRecordHandler() const { return recordHandler_; }
  int getPlayHandler() const { return playHandler_; }
  // The previous id is released first.
  void setRecordHandler(int handlerId);
  void setPlayHandler(int handlerId);

 private:
  KXAudioManager();

  int recordHandler_ = 0;
  int playHandler_ = 0;
  gx::EventListenerCustom* listeners_[3] = {nullptr, nullptr, nullptr};
};
