/*
 * Keeps a list of (type, handler id) entries for each object address, and passes an id that leaves
 * a list to the current script engine to be forgotten. The HandlerType overloads cast and forward
 * to the int ones. Registering first removes the object's earlier entry of that type, so the
 * linear search in findHandler meets the new id. Addresses are bare keys that own nothing:
 * handlers left behind by a dead object would be found for the next object at the same address.
 */
#include "scripting/ScriptHandlerMgr.h"

#include <new>

#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"

namespace gx {

namespace {

ScriptHandlerMgr* g_instance = nullptr;

void forgetHandlerId(int handlerId) {
  if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) engine->forgetHandlerId(handlerId);
}

}  // namespace

ScriptHandlerMgr* ScriptHandlerMgr::getInstance() {
  // A failed allocation returns null and is tried again on the next call.
  if (!g_instance) g_instance = new (std::nothrow) ScriptHandlerMgr();
  return g_instance;
}

void ScriptHandlerMgr::destroyInstance() {
  delete g_instance;
  g_instance = nullptr;
}

void ScriptHandlerMgr::registerScriptHandler(void* object, int handlerId, HandlerType type) {
  registerScriptHandler(object, handlerId, static_cast<int>(type));
}

void ScriptHandlerMgr::registerScriptHandler(void* object, int handlerId, int type) {
  if (!object) return;
  unregisterScriptHandler(object, type);
  // The list is looked up only after the old id is forgotten, since that may run code that changes
  // the map.
  handlers_[object].push_back(Entry{type, handlerId});
}

int ScriptHandlerMgr::findHandler(void* object, HandlerType type) const {
  return findHandler(object, static_cast<int>(type));
}

int ScriptHandlerMgr::findHandler(void* object, int type) const {
  if (!object || handlers_.empty()) return 0;
  auto it = handlers_.find(object);
  if (it == handlers_.end()) return 0;
  for (const Entry& entry : it->second) {
    if (entry.type == type) return entry.handlerId;
  }
  return 0;
}

void ScriptHandlerMgr::unregisterScriptHandler(void* object, HandlerType type) {
  unregisterScriptHandler(object, static_cast<int>(type));
}

void ScriptHandlerMgr::unregisterScriptHandler(void* object, int type) {
  if (!object) return;
  auto it = handlers_.find(object);
  if (it == handlers_.end()) return;
  std::vector<Entry>& entries = it->second;
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (entry->type == type) {
      const int handlerId = entry->handlerId;
      // The id was copied out and the entry goes first; no iterator is used once forgetting
      // starts.
      entries.erase(entry);
      forgetHandlerId(handlerId);
      return;
    }
  }
}

void ScriptHandlerMgr::removeObjectAllHandlers(void* object) {
  if (!object) return;
  auto it = handlers_.find(object);
  if (it == handlers_.end()) return;
  // Take the list out first: forgetting an id may run code that touches the map.
  std::vector<Entry> entries = std::move(it->second);
  handlers_.erase(it);
  for (const Entry& entry : entries) forgetHandlerId(entry.handlerId);
}

int ScriptHandlerMgr::addHandlerUnderNewType(void* object, int handlerId) {
  std::vector<Entry>& entries = handlers_[object];
  int type = static_cast<int>(HandlerType::PER_OBJECT_BASE);
  for (const Entry& entry : entries) {
    // Types below 10000 leave the start value alone: an object holding 4, 10000 and 10001 gets
    // 10002. Once 10001 is unregistered, that number can be given out again.
    if (entry.type >= type) type = entry.type + 1;
  }
  entries.push_back(Entry{type, handlerId});
  return type;
}

// Null means the object has no list; one whose handlers were unregistered singly still yields an
// empty vector.
const std::vector<ScriptHandlerMgr::Entry>* ScriptHandlerMgr::entriesOf(void* object) const {
  auto it = handlers_.find(object);
  return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace gx
