#pragma once
// A script engine double that records what the engine foundation asks of it.
#include <vector>

#include "base/ScriptEngineProtocol.h"

namespace gx::test {

class RecordingScriptEngine : public ScriptEngineProtocol {
 public:
  struct Event {
    ScriptEventKind kind;
    void* subject = nullptr;  // node or action
    int code = 0;             // node action code or action event code
    int handlerId = 0;        // schedule events
    float elapsed = 0;        // schedule events
  };

  // deletions: counts the engine's destruction, so ownership can be checked.
  explicit RecordingScriptEngine(int* deletions = nullptr, int kind = 1)
      : deletions_(deletions), kind_(kind) {}
  ~RecordingScriptEngine() override {
    if (deletions_) ++*deletions_;
  }

  int scriptKind() override { return kind_; }
  void dropObjectMappings(Ref* object) override { dropped.push_back(object); }
  void forgetHandlerId(int handlerId) override { forgotten.push_back(handlerId); }
  int dispatchScriptEvent(ScriptEvent* event) override {
    if (!event) return 0;
    Event e{event->kind};
    switch (event->kind) {
      case ScriptEventKind::Node: {
        auto* d = static_cast<NodeScriptEventData*>(event->data);
        e.subject = d->node;
        e.code = *d->actionCode;
        break;
      }
      case ScriptEventKind::Schedule: {
        auto* d = static_cast<ScheduleScriptEventData*>(event->data);
        e.handlerId = d->handlerId;
        e.elapsed = d->elapsed;
        break;
      }
      case ScriptEventKind::Action: {
        auto* d = static_cast<ActionScriptEventData*>(event->data);
        e.subject = d->action;
        e.code = *d->eventCode;
        break;
      }
      default:
        break;
    }
    events.push_back(e);
    return answer;
  }
  void setScriptCallFlag(bool flag) override { scriptCallFlag = flag; }
  bool getScriptCallFlag() override { return scriptCallFlag; }
  void onLastRelease(Ref* object) override { lastReleased.push_back(object); }
  void collectScriptGarbage() override { ++garbageCollections; }

  std::vector<Ref*> dropped;        // compared only, never dereferenced
  std::vector<Ref*> lastReleased;
  std::vector<int> forgotten;
  std::vector<Event> events;
  int answer = 1;  // what dispatchScriptEvent answers
  bool scriptCallFlag = false;
  int garbageCollections = 0;

 private:
  int* deletions_;
  int kind_;
};

}  // namespace gx::test
