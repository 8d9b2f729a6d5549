// Control handlers and the live check of their unretained targets.
#include "ui/ControlInvocation.h"

#include <new>

#include "base/RefLiveSet.h"

namespace gx {
namespace extension {

// The object id is read now, while the target is alive; getTarget compares against it later.
Invocation::Invocation(Ref* target, ControlHandler action, int controlEvent)
    : action_(action), target_(target), targetId_(target ? target->getObjectId() : 0), controlEvent_(controlEvent) {
  RefLiveSet::add(target);
}

Invocation* Invocation::create(Ref* target, ControlHandler action, int controlEvent) {
  auto* invocation = new (std::nothrow) Invocation(target, action, controlEvent);
  if (invocation) invocation->autorelease();
  return invocation;
}

Ref* Invocation::getTarget() const {
  // The address is looked up before anything is read through it. If a target with id 7 dies and an
  // object with id 12 takes its address, the ids differ and the result is null.
  Ref* live = RefLiveSet::contains(target_);
  if (!live || live->getObjectId() != targetId_) return nullptr;
  return live;
}

void Invocation::invoke(Ref* sender) {
  if (!action_) return;
  Ref* target = getTarget();
  if (!target) return;
  (target->*action_)(sender, controlEvent_);
}

}  // namespace extension
}  // namespace gx
