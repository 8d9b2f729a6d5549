#pragma once

namespace gx {

class Action;
class Node;
class ScriptEngineProtocol;

// Holds the one installed script engine (owned). Engine thread only.
class ScriptEngineManager {
 public:
  static ScriptEngineManager* getInstance();
  // Deletes the installed engine and the manager.
  static void destroyInstance();

  // The installed engine, or null; never creates the manager. Object destructors
  // and timers use this so that they work before and after the manager exists.
  static ScriptEngineProtocol* currentEngine();

  ScriptEngineProtocol* getScriptEngine() const { return engine_; }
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

  ScriptEngineProtocol* engine_ = nullptr;
};

}  // namespace gx
