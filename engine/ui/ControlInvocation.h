#pragma once
// One registered handler of an extension control: a member operation called on
// a target for one control-event bit.
#include <cstdint>

#include "base/Ref.h"

namespace gx {
namespace extension {

// The handler: a member operation of the target's class taking the sender and
// the event bit. Handlers of derived classes are cast with static_cast.
using ControlHandler = void (Ref::*)(Ref* sender, int controlEvent);

class Invocation : public Ref {
 public:
  static Invocation* create(Ref* target, ControlHandler action, int controlEvent);

  // Calls the action on the target unless either is missing or the target is gone.
  void invoke(Ref* sender);

  ControlHandler getAction() const { return action_; }
  // Null once the target has been destroyed, even when another object took its address.
  Ref* getTarget() const;
  int getControlEvent() const { return controlEvent_; }

 private:
  Invocation(Ref* target, ControlHandler action, int controlEvent);

  ControlHandler action_;
  // Not retained: a control's targets usually own the control, and retaining
  // them would close a cycle. The id tells a reused address from the target.
  Ref* target_;
  uint32_t targetId_;
  int controlEvent_;
};

}  // namespace extension
}  // namespace gx
