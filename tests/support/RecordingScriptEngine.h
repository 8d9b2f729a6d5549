#pragma once
// A script engine double that records what the engine foundation asks of it.
#include <functional>
#include <string>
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
    int phase = -1;           // touch events: 0 began, 1 moved, 2 ended, 3 cancelled
    const void* touch = nullptr;  // the one touch of a touch event, compared only
    size_t touchCount = 0;    // touch and touches events
    int keyCode = 0;          // keypad events
    const void* acceleration = nullptr;  // accelerometer events
    int tag = 0;              // menu item events
    std::string name{};       // common events: the event name (subject: the source)
    int mask = 0;             // control events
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
      case ScriptEventKind::MenuItem: {
        auto* d = static_cast<MenuItemScriptEventData*>(event->data);
        e.subject = d->item;
        e.tag = d->tag;
        break;
      }
      case ScriptEventKind::Touch: {
        auto* d = static_cast<TouchScriptEventData*>(event->data);
        e.subject = d->layer;
        e.phase = d->phase;
        e.touch = d->touch;
        e.touchCount = 1;
        break;
      }
      case ScriptEventKind::Touches: {
        auto* d = static_cast<TouchesScriptEventData*>(event->data);
        e.subject = d->layer;
        e.phase = d->phase;
        e.touchCount = d->touches ? d->touches->size() : 0;
        break;
      }
      case ScriptEventKind::Keypad: {
        auto* d = static_cast<KeypadScriptEventData*>(event->data);
        e.subject = d->layer;
        e.keyCode = d->keyCode;
        break;
      }
      case ScriptEventKind::Accelerometer: {
        auto* d = static_cast<AccelerometerScriptEventData*>(event->data);
        e.subject = d->layer;
        e.acceleration = d->acceleration;
        break;
      }
      case ScriptEventKind::Common: {
        auto* d = static_cast<CommonScriptEventData*>(event->data);
        e.subject = d->source;
        e.handlerId = d->handlerId;
        e.name = d->eventName;
        break;
      }
      case ScriptEventKind::Control: {
        auto* d = static_cast<ControlScriptEventData*>(event->data);
        e.subject = d->control;
        e.mask = d->eventMask ? *d->eventMask : 0;
        break;
      }
      default:
        break;
    }
    events.push_back(e);
    if (onEvent) onEvent(e);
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
  // Runs after each recorded event, as a script handler would.
  std::function<void(const Event&)> onEvent;
  // Events of one kind, in order.
  std::vector<Event> ofKind(ScriptEventKind kind) const {
    std::vector<Event> out;
    for (const Event& e : events) {
      if (e.kind == kind) out.push_back(e);
    }
    return out;
  }
  bool scriptCallFlag = false;
  int garbageCollections = 0;

 private:
  int* deletions_;
  int kind_;
};

}  // namespace gx::test
