/*
 * Keeps one function per EngineHook slot and a single animation-interval sink, both in statics
 * built on first use. Setting a slot replaces its earlier function, and calling an empty slot or
 * sink does nothing.
 */
#include "base/EngineHooks.h"

namespace gx {

namespace {

std::function<void()>* hookTable() {
  static std::function<void()> table[static_cast<int>(EngineHook::Count)];
  return table;
}

AnimationIntervalSink& intervalSink() {
  static AnimationIntervalSink sink;
  return sink;
}

}  // namespace

void setEngineHook(EngineHook hook, std::function<void()> function) {
  const int index = static_cast<int>(hook);
  // Count is rejected too, being one past the last slot.
  if (index < 0 || index >= static_cast<int>(EngineHook::Count)) return;
  hookTable()[index] = std::move(function);
}

void runEngineHook(EngineHook hook) {
  const int index = static_cast<int>(hook);
  if (index < 0 || index >= static_cast<int>(EngineHook::Count)) return;
  // A copy: the hook may replace itself (a singleton re-registering on rebuild).
  std::function<void()> function = hookTable()[index];
  if (function) function();
}

void setAnimationIntervalSink(AnimationIntervalSink sink) { intervalSink() = std::move(sink); }

void notifyAnimationInterval(float interval, int reason) {
  if (intervalSink()) intervalSink()(interval, reason);
}

}  // namespace gx
