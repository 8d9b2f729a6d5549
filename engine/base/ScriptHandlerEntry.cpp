/*
 * Ties a script handler id to the life of a reference-counted entry, so that destroying the entry
 * gives the id back to the installed engine, and builds the scheduler's variant with its own timer
 * either completely or not at all.
 */
#include "base/ScriptHandlerEntry.h"

#include <new>

#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "base/Timer.h"

namespace gx {

namespace {
int g_lastEntryId = 0;
}  // namespace

ScriptHandlerEntry::ScriptHandlerEntry(int handler) : handler_(handler), entryId_(++g_lastEntryId) {}

ScriptHandlerEntry::~ScriptHandlerEntry() {
  if (handler_ == 0) return;
  // With no engine installed there is nothing to give the id back to, and the entry just dies.
  if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
    engine->forgetHandlerId(handler_);
    handler_ = 0;
  }
}

SchedulerScriptHandlerEntry* SchedulerScriptHandlerEntry::create(int handler, float interval,
                                                                 bool paused) {
  auto* entry = new (std::nothrow) SchedulerScriptHandlerEntry(handler);
  if (!entry) return nullptr;
  if (!entry->init(interval, paused)) {
    // The base destructor runs here too, so a failed init also forgets the handler id.
    delete entry;
    return nullptr;
  }
  entry->autorelease();
  return entry;
}

bool SchedulerScriptHandlerEntry::init(float interval, bool paused) {
  timer_ = new (std::nothrow) TimerScriptHandler();
  if (!timer_ || !timer_->initWithScriptHandler(handler_, interval)) return false;
  paused_ = paused;
  markedForDeletion_ = false;
  return true;
}

SchedulerScriptHandlerEntry::~SchedulerScriptHandlerEntry() {
  if (timer_) timer_->release();
}

}  // namespace gx
