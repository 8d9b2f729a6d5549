#pragma once

#include <string>

#include "base/Ref.h"

namespace gx {

class Node;

// A named part attached to a node: it receives the node's per-frame update and
// its enter, exit, add and remove notices. Subclasses override what they need.
class Component : public Ref {
 public:
  static Component* create();

  ~Component() override = default;
  virtual bool init() { return true; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  virtual void setName(const std::string& name) { name_ = name; }
  virtual void setOwner(Node* owner) { owner_ = owner; }
  virtual void update(float delta) {}
  virtual bool serialize(void* data) { return true; }
  virtual void onEnter() {}
  virtual void onExit() {}
  virtual void onAdd() {}
  virtual void onRemove() {}

  bool isEnabled() const { return enabled_; }
  const std::string& getName() const { return name_; }
  Node* getOwner() const { return owner_; }
  int getScriptKind() const { return scriptKind_; }

 protected:
  Component();

  Node* owner_ = nullptr;
  std::string name_;
  bool enabled_ = true;
  int scriptKind_ = 0;
};

}  // namespace gx
