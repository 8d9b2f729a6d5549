#include "base/ScriptEngineManager.h"

#include <new>

#include "base/ScriptEngineProtocol.h"

namespace gx {

namespace {
ScriptEngineManager* g_scriptEngineManager = nullptr;

int sendNodeEvent(ScriptEngineProtocol* engine, Node* node, int actionCode) {
  NodeScriptEventData data{node, &actionCode};
  ScriptEvent event{ScriptEventKind::Node, &data};
  return engine->dispatchScriptEvent(&event);
}
}  // namespace

ScriptEngineManager* ScriptEngineManager::getInstance() {
  if (!g_scriptEngineManager) g_scriptEngineManager = new (std::nothrow) ScriptEngineManager();
  return g_scriptEngineManager;
}

void ScriptEngineManager::destroyInstance() {
  delete g_scriptEngineManager;
  g_scriptEngineManager = nullptr;
}

ScriptEngineProtocol* ScriptEngineManager::currentEngine() {
  return g_scriptEngineManager ? g_scriptEngineManager->engine_ : nullptr;
}

ScriptEngineManager::~ScriptEngineManager() { removeScriptEngine(); }

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* engine) {
  if (engine == engine_) return;
  removeScriptEngine();
  engine_ = engine;
}

void ScriptEngineManager::removeScriptEngine() {
  // Cleared before the delete so objects dying inside the engine's destructor see no engine.
  ScriptEngineProtocol* old = engine_;
  engine_ = nullptr;
  delete old;
}

bool ScriptEngineManager::sendActionEventToScript(Action* action, int eventCode, void* parameter) {
  ScriptEngineProtocol* engine = currentEngine();
  if (!engine) return false;
  ActionScriptEventData data{action, &eventCode, parameter};
  ScriptEvent event{ScriptEventKind::Action, &data};
  return engine->dispatchScriptEvent(&event) != 0;
}

bool ScriptEngineManager::sendNodeEventToScript(Node* node, int actionCode) {
  ScriptEngineProtocol* engine = currentEngine();
  if (!engine) return false;
  if (engine->getScriptCallFlag()) {
    engine->setScriptCallFlag(false);
    return false;
  }
  return sendNodeEvent(engine, node, actionCode) != 0;
}

bool ScriptEngineManager::sendNodeEventToScriptExtended(Node* node, int actionCode) {
  ScriptEngineProtocol* engine = currentEngine();
  if (!engine || engine->getScriptCallFlag()) return false;
  return sendNodeEvent(engine, node, actionCode) != 0;
}

int ScriptEngineManager::sendNodeEventToLua(Node* node, int actionCode) {
  ScriptEngineProtocol* engine = currentEngine();
  return engine ? sendNodeEvent(engine, node, actionCode) : 0;
}

}  // namespace gx
