#pragma once
// The scripts' side of local notifications: tells the script handler when the
// application is about to leave the foreground ({flag = true}), cancels every
// scheduled notification when it comes back, and forwards the scripts' requests
// to the collecting side. Main thread only.
#include <string>

#include "base/Ref.h"

namespace gx {
class EventListenerCustom;
}

class KXPushNotificationCenter : public gx::Ref {
 public:
  static KXPushNotificationCenter* getInstance();
  static void destroyInstance();

  ~KXPushNotificationCenter() override;

  void init();
  // Adds the life-cycle listeners to the current director's dispatcher unless
  // they are registered; after a purge they are on the old one.
  void listenOnCurrentDirector();
  void registerNotificationHandle(int handlerId);
  int getNotificationHandle() const { return handlerId_; }
  void notifyHandler(bool flag);

  void addLocalNotificationSinceTime(int seconds, const std::string& body);
  void addLocalNotificationAtNextTime(const std::string& time, const std::string& body, const std::string& weekDays);
  void setInvalidNotificationTimeInterval(const std::string& time, int hours);
  void setNotificationSoundName(const std::string& name);
  void active();
  void removeAllNotification();

 private:
  KXPushNotificationCenter() = default;

  int handlerId_ = 0;
  gx::EventListenerCustom* resignListener_ = nullptr;
  gx::EventListenerCustom* becomeActiveListener_ = nullptr;
};
