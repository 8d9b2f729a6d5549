#pragma once

#include "base/Ref.h"

namespace gx {

class TimerScriptHandler;

// A script handler id held on behalf of the script world; the id is forgotten in
// the script engine when the entry dies.
class ScriptHandlerEntry : public Ref {
 public:
  ~ScriptHandlerEntry() override;

  int getHandler() const { return handler_; }
  // Process-wide serial number: 1 for the first entry, never reused.
  int getEntryId() const { return entryId_; }

 protected:
  explicit ScriptHandlerEntry(int handler);

  int handler_;
  int entryId_;
};

// A script timer kept by the scheduler.
class SchedulerScriptHandlerEntry : public ScriptHandlerEntry {
 public:
  // Autoreleased; null when the timer cannot be built.
  static SchedulerScriptHandlerEntry* create(int handler, float interval, bool paused);
  ~SchedulerScriptHandlerEntry() override;

  TimerScriptHandler* getTimer() const { return timer_; }
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool isMarkedForDeletion() const { return markedForDeletion_; }
  void markForDeletion() { markedForDeletion_ = true; }

 private:
  explicit SchedulerScriptHandlerEntry(int handler) : ScriptHandlerEntry(handler) {}
  bool init(float interval, bool paused);

  TimerScriptHandler* timer_ = nullptr;
  bool paused_ = false;
  bool markedForDeletion_ = false;
};

}  // namespace gx
