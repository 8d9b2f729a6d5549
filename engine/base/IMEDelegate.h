#pragma once

#include <string>

#include "base/EventKeyboard.h"
#include "base/Rect.h"

namespace gx {

// The keyboard's frame before and after its animation, in GL view coordinates.
struct IMEKeyboardNotificationInfo {
  Rect begin;
  Rect end;
  float duration = 0;
};

// Mix-in of text fields: known to the IME dispatcher for as long as it exists;
// while attached it receives the typed text.
class IMEDelegate {
 public:
  virtual ~IMEDelegate();

  virtual bool attachWithIME();
  virtual bool detachWithIME();

  // Hooks the dispatcher calls; the base refuses both attach and detach.
  virtual bool canAttachWithIME() { return false; }
  virtual void didAttachWithIME() {}
  virtual bool canDetachWithIME() { return false; }
  virtual void didDetachWithIME() {}
  // text: UTF-8 bytes, not terminated; len: their count.
  virtual void insertText(const char* text, size_t len) {}
  virtual void deleteBackward() {}
  virtual void controlKey(EventKeyboard::KeyCode keyCode) {}
  virtual const std::string& getContentText();

  virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) {}
  virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) {}
  virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) {}
  virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) {}

 protected:
  // Adds the delegate to the dispatcher.
  IMEDelegate();
};

}  // namespace gx
