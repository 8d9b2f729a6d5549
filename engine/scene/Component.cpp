/*
 * Keeps a node's components in a map by name and passes the node's notices and per-frame update on
 * to them. Each entry holds one reference, taken on adding and dropped on removal, and the
 * component's owner is set and cleared along with it. Removal takes entries out of the map before
 * calling them.
 */
#include "scene/Component.h"

#include <new>
#include <vector>

#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "scene/ComponentRegistry.h"
#include "scene/Node.h"

namespace gx {

Component::Component() {
  if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
    scriptKind_ = engine->scriptKind();
  }
}

Component* Component::create() {
  auto* component = new (std::nothrow) Component();
  if (component && component->init()) {
    component->autorelease();
    return component;
  }
  delete component;
  return nullptr;
}

Component* ComponentRegistry::get(const std::string& name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second;
}

bool ComponentRegistry::add(Component* component) {
  if (!component) return false;
  // The name is copied as the key, and remove(Component*) searches by the name the component has
  // at that time, so a name must stay fixed while it is registered.
  if (components_.count(component->getName())) return false;
  components_.emplace(component->getName(), component);
  component->retain();
  component->setOwner(owner_);
  component->onAdd();
  return true;
}

bool ComponentRegistry::remove(const std::string& name) {
  auto it = components_.find(name);
  if (it == components_.end()) return false;
  Component* component = it->second;
  components_.erase(it);
  // The owner is still set during onRemove(), and the release comes last because it may destroy
  // the component.
  component->onRemove();
  component->setOwner(nullptr);
  component->release();
  return true;
}

bool ComponentRegistry::remove(Component* component) {
  return component && remove(component->getName());
}

void ComponentRegistry::removeAll() {
  if (components_.empty()) return;
  // Taken out first: a component's notices may reach the registry again.
  std::unordered_map<std::string, Component*> components;
  components.swap(components_);
  for (auto& entry : components) {
    entry.second->onRemove();
    entry.second->setOwner(nullptr);
    entry.second->release();
  }
  owner_->unscheduleUpdate();
}

void ComponentRegistry::updateAll(float delta) {
  if (components_.empty()) return;
  owner_->retain();
  // A snapshot, each held: an update may remove components.
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (auto& entry : components_) {
    entry.second->retain();
    components.push_back(entry.second);
  }
  // Releasing waits for a second loop: a component removed by an earlier one's update still exists
  // and is still updated in this round, with its owner already cleared.
  for (Component* component : components) component->update(delta);
  for (Component* component : components) component->release();
  owner_->release();
}

void ComponentRegistry::onEnter() {
  for (auto& entry : components_) entry.second->onEnter();
}

void ComponentRegistry::onExit() {
  for (auto& entry : components_) entry.second->onExit();
}

}  // namespace gx
