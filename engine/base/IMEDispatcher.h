#pragma once

#include <cstddef>
#include <list>

#include "base/EventKeyboard.h"

namespace gx {

class IMEDelegate;
struct IMEKeyboardNotificationInfo;

// Connects the platform's text input to the engine's text fields: typed text goes
// to the one attached delegate, keyboard notifications to every delegate, the
// newest first. Main thread only.
class IMEDispatcher {
 public:
  static IMEDispatcher* sharedDispatcher();

  void addDelegate(IMEDelegate* delegate);
  // Removing the attached delegate leaves none attached, without its detach hook.
  void removeDelegate(IMEDelegate* delegate);
  bool attachDelegateWithIME(IMEDelegate* delegate);
  bool detachDelegateWithIME(IMEDelegate* delegate);

  void dispatchInsertText(const char* text, size_t len);
  void dispatchDeleteBackward();
  void dispatchControlKey(EventKeyboard::KeyCode keyCode);
  void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
  void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
  void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
  void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

  // The attached delegate, null when none.
  IMEDelegate* getAttachedDelegate() const { return attached_; }

 private:
  IMEDispatcher() = default;
  bool contains(IMEDelegate* delegate) const;

  template <typename Notify>
  void notifyAll(Notify notify);

  std::list<IMEDelegate*> delegates_;
  IMEDelegate* attached_ = nullptr;
};

}  // namespace gx
