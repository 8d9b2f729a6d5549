#include "base/ScriptEngineManager.h"

#include <new>

#include "base/ScriptEngineProtocol.h"

namespace gx {

namespace {
// Published with release and read with acquire: currentEngine() is called from
// worker threads while the engine thread tears the manager down.
std::atomic<ScriptEngineManager*> g_scriptEngineManager{nullptr};

int sendNodeEvent(ScriptEngineProtocol* engine, Node* node, int actionCode) {
  NodeScriptEventData data{node, &actionCode};
  ScriptEvent event{ScriptEventKind::Node, &data};
  return engine->dispatchScriptEvent(&event);
}
}  // namespace

ScriptEngineManager* ScriptEngineManager::getInstance() {
  ScriptEngineManager* manager = g_scriptEngineManager.load(std::memory_order_acquire);
  if (!manager) {
    manager = new (std::nothrow) ScriptEngineManager();
    g_scriptEngineManager.store(manager, std::memory_order_release);
  }
  return manager;
}

void ScriptEngineManager::destroyInstance() {
  ScriptEngineManager* manager = g_scriptEngineManager.load(std::memory_order_acquire);
  if (!manager) return;
  // The engine goes first, while the manager is still published: objects freed by
  // the engine's teardown find this manager without an engine. Then the manager is
  // unpublished before it is deleted.
  manager->removeScriptEngine();
  delete g_scriptEngineManager.exchange(nullptr, std::memory_order_acq_rel);
}

ScriptEngineProtocol* ScriptEngineManager::currentEngine() {
  ScriptEngineManager* manager = g_scriptEngineManager.load(std::memory_order_acquire);
  return manager ? manager->getScriptEngine() : nullptr;
}

ScriptEngineManager::~ScriptEngineManager() { removeScriptEngine(); }

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* engine) {
  if (engine == getScriptEngine()) return;
  removeScriptEngine();
  engine_.store(engine, std::memory_order_release);
}

void ScriptEngineManager::removeScriptEngine() {
  // Cleared before the delete so objects dying inside the engine's destructor see no engine.
  delete engine_.exchange(nullptr, std::memory_order_acq_rel);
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
