#pragma once

#include <string>
#include <unordered_map>

namespace gx {

class Component;
class Node;

// The components of one node, by name; holds one reference on each. Owned by its node.
class ComponentRegistry {
 public:
  explicit ComponentRegistry(Node* owner) : owner_(owner) {}
  // Frees the map only: the node removes its components first.
  ~ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  Component* get(const std::string& name) const;
  // False, and nothing kept, when a component of that name is already there.
  bool add(Component* component);
  bool remove(const std::string& name);
  bool remove(Component* component);
  // Removes every component and stops the owner's per-frame update.
  void removeAll();
  // Holds the owner for the length of the walk: a component may release it.
  void updateAll(float delta);
  void onEnter();
  void onExit();
  bool isEmpty() const { return components_.empty(); }

 private:
  std::unordered_map<std::string, Component*> components_;
  Node* owner_;
};

}  // namespace gx
