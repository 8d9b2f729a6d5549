#pragma once

namespace gx {

class Ref;
class Node;
class Action;

// Kinds of script event records the engine sends; the script engine answers 0 for
// kinds it does not handle.
enum class ScriptEventKind : int {
  Node = 0,
  Schedule = 3,
  Restart = 11,
  Action = 12,
};

// One event handed to the script engine; data points at the kind's record below.
struct ScriptEvent {
  ScriptEventKind kind;
  void* data;
};

struct NodeScriptEventData {
  Node* node;
  int* actionCode;  // 0 enter, 1 exit, 2 enter-transition-finished, 3 exit-transition-started, 4 cleanup
};

struct ScheduleScriptEventData {
  int handlerId;
  float elapsed;
  Node* node;  // null for scheduler timers
};

struct ActionScriptEventData {
  Action* action;
  int* eventCode;
  void* parameter;
};

// The engine's view of the installed script engine. Engine code never calls the
// script virtual machine directly, only through this interface.
class ScriptEngineProtocol {
 public:
  virtual ~ScriptEngineProtocol() = default;

  virtual int scriptKind() = 0;
  // The object is being destroyed: drop its script-side mappings and handlers.
  virtual void dropObjectMappings(Ref* object) = 0;
  // Release the script function kept under this handler id.
  virtual void forgetHandlerId(int handlerId) = 0;
  // Non-zero when the event was handled.
  virtual int dispatchScriptEvent(ScriptEvent* event) = 0;
  virtual void setScriptCallFlag(bool flag) = 0;
  virtual bool getScriptCallFlag() = 0;
  virtual void onLastRelease(Ref* object) = 0;
  virtual void collectScriptGarbage() = 0;
};

}  // namespace gx
