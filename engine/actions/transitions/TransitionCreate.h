#pragma once
// Shared create path of the transitions: initialise, autorelease, or destroy
// and give null.

#include "actions/ActionInstant.h"

namespace gx::transition_detail {

template <class T, class... Args>
T* createInitialised(Args... args) {
  T* transition = new T();
  if (transition->initWithDuration(args...)) {
    transition->autorelease();
    return transition;
  }
  delete transition;
  return nullptr;
}

// An instant action calling finish (or another no-argument operation) on the
// transition; the action keeps the transition alive.
template <class T>
CallFunc* callOn(T* transition, void (T::*operation)()) {
  return CallFunc::create(transition, static_cast<SEL_CallFunc>(operation));
}

}  // namespace gx::transition_detail
