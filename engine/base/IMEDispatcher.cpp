/*
 * Text fields register themselves by being constructed and leave by being destroyed; the
 * dispatcher holds plain pointers and owns none of them. At most one delegate is attached at a
 * time, and typed text, deletions and control keys go to it or are dropped. Changing the
 * attachment is a negotiation through the can hooks, followed by the did hooks. Keyboard
 * notifications ignore the attachment and go to the registered delegates.
 */
#include "base/IMEDispatcher.h"

#include <algorithm>
#include <vector>

#include "base/IMEDelegate.h"

namespace gx {

// ---- IMEDelegate -----------------------------------------------------------

IMEDelegate::IMEDelegate() { IMEDispatcher::sharedDispatcher()->addDelegate(this); }

// By now the derived part is gone and virtual calls would reach only the base versions, so removal
// has to work without hooks.
IMEDelegate::~IMEDelegate() { IMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this); }

const std::string& IMEDelegate::getContentText() {
  // Static because a reference is returned, which must outlive the call.
  static const std::string empty;
  return empty;
}

// ---- IMEDispatcher ---------------------------------------------------------

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
  // Built on first use, so a delegate with static storage can register during its own
  // construction, and the dispatcher is then destroyed after it.
  static IMEDispatcher instance;
  return &instance;
}

bool IMEDispatcher::contains(IMEDelegate* delegate) const {
  return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
  if (!delegate || contains(delegate)) return;
  // Adding at the front is what makes notifications run newest first.
  delegates_.push_front(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
  if (!delegate) return;
  auto it = std::find(delegates_.begin(), delegates_.end(), delegate);
  if (it == delegates_.end()) return;
  if (attached_ == delegate) attached_ = nullptr;
  delegates_.erase(it);
}

// The current delegate is asked first, then the new one, and nothing changes until both agree, so
// a refusal leaves the old attachment in place. Attaching the one already attached succeeds
// without calling any hook.
bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
  if (!delegate || !contains(delegate)) return false;
  if (attached_) {
    if (attached_ == delegate) return true;
    if (!attached_->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    IMEDelegate* former = attached_;
    // Cleared before the hook, so that the former delegate already sees itself as detached inside
    // didDetachWithIME.
    attached_ = nullptr;
    former->didDetachWithIME();
  } else if (!delegate->canAttachWithIME()) {
    return false;
  }
  attached_ = delegate;
  delegate->didAttachWithIME();
  return true;
}

// Fails for a delegate that is not the attached one, and for one whose canDetachWithIME refuses,
// as the base version does.
bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
  if (!delegate || delegate != attached_) return false;
  if (!delegate->canDetachWithIME()) return false;
  attached_ = nullptr;
  delegate->didDetachWithIME();
  return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t len) {
  if (!text || len == 0 || !attached_) return;
  attached_->insertText(text, len);
}

void IMEDispatcher::dispatchDeleteBackward() {
  if (attached_) attached_->deleteBackward();
}

void IMEDispatcher::dispatchControlKey(EventKeyboard::KeyCode keyCode) {
  if (attached_) attached_->controlKey(keyCode);
}

// A hook may add or remove delegates: walk a copy and skip those gone meanwhile.
template <typename Notify>
void IMEDispatcher::notifyAll(Notify notify) {
  // Delegates added during the walk are not in the copy and miss this notification.
  std::vector<IMEDelegate*> snapshot(delegates_.begin(), delegates_.end());
  for (IMEDelegate* delegate : snapshot) {
    if (contains(delegate)) notify(delegate);
  }
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
  notifyAll([&](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
  notifyAll([&](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
  notifyAll([&](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
  notifyAll([&](IMEDelegate* d) { d->keyboardDidHide(info); });
}

}  // namespace gx
