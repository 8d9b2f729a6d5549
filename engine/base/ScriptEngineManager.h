#pragma once

#include <atomic>

namespace gx {

class Action;
class Node;
class ScriptEngineProtocol;

// Holds the one installed script engine (owned). Installing, replacing and
// destroying happen on the engine thread, and so does every call into the engine:
// the engine thread may delete it at any moment, so worker threads never call one
// (Ref skips its script hooks there). The pointers are atomic so that a read from
// another thread is never a data race.
class ScriptEngineManager {
 public:
  static ScriptEngineManager* getInstance();
  // Deletes the installed engine and the manager.
  static void destroyInstance();

  // The installed engine, or null; never creates the manager. Object destructors
  // and timers use this so that they work before and after the manager exists.
  static ScriptEngineProtocol* currentEngine();

  ScriptEngineProtocol* getScriptEngine() const { return engine_.load(std::memory_order_acquire); }
  // Deletes the previous engine when a different one is installed.
  void setScriptEngine(ScriptEngineProtocol* engine);
  void removeScriptEngine();

  // Event operations. Without an installed engine they send nothing and answer false.
  static bool sendActionEventToScript(Action* action, int eventCode, void* parameter);
  // Consumes a set script call flag instead of sending (the event would echo a
  // script-initiated call).
  static bool sendNodeEventToScript(Node* node, int actionCode);
  // Honours the script call flag without clearing it.
  static bool sendNodeEventToScriptExtended(Node* node, int actionCode);
  // Always sends; returns the engine's answer.
  static int sendNodeEventToLua(Node* node, int actionCode);

 private:
  ScriptEngineManager() = default;
  ~ScriptEngineManager();

  std::atomic<ScriptEngineProtocol*> engine_{nullptr};
};

}  // namespace gx
