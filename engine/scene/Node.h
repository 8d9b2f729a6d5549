#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "base/Ref.h"

namespace gx {

class GLProgramState;
class Renderer;

// What the event dispatcher asks of a scene-graph node. The scene graph's Node
// implements these; the dispatcher only walks the tree and reads orders.
//
// A node must also keep its dispatcher informed: setDirtyForNode when its local or
// global z order changes or its children were re-sorted; resume/pause of the node
// call resumeEventListenersForTarget / pauseEventListenersForTarget (non-recursive);
// its destructor calls removeEventListenersForTarget (non-recursive).
class Node : public Ref {
 public:
  using Children = std::vector<Node*>;

  // True between the node's enter and exit of a running scene.
  virtual bool isRunning() const = 0;
  // Re-orders the children by local z order (then arrival) when they are marked.
  virtual void sortAllChildren() = 0;
  // The children in child order, not retained.
  virtual const Children& getChildren() const = 0;
  virtual int getLocalZOrder() const = 0;
  virtual float getGlobalZOrder() const = 0;
  // A camera sees the node when its flag shares a bit with this mask.
  virtual uint16_t getCameraMask() const = 0;
  virtual bool isVisible() const = 0;

  // What the director asks of scenes and of its notification node: enter and exit
  // notifications (recursing into the children), cleanup (which also drops the
  // node's actions and scheduled callbacks), and the visit that submits the node
  // and its visible children to the renderer.
  virtual void onEnter() = 0;
  virtual void onEnterTransitionDidFinish() = 0;
  virtual void onExitTransitionDidStart() = 0;
  virtual void onExit() = 0;
  virtual void cleanup() = 0;
  virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) = 0;
  // One line describing the node, for the console's scene report.
  virtual std::string getDescription() const = 0;
  // The program state the node draws with (may be null); a material pass without
  // its own uses its material's target node's.
  virtual GLProgramState* getGLProgramState() const = 0;

  // Names, for searches by name. The base forms compare names exactly; the scene
  // graph's node adds its pattern syntax.
  virtual std::string getName() const { return std::string(); }
  virtual Node* getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
      if (child->getName() == name) return child;
    }
    return nullptr;
  }
  // Calls the callback with each node below this one whose name matches, depth
  // first; a callback result of true stops the walk.
  virtual void enumerateChildren(const std::string& name,
                                 const std::function<bool(Node*)>& callback) const {
    enumerateNamed(this, name, callback);
  }

 protected:
  Node() = default;

 private:
  static bool enumerateNamed(const Node* node, const std::string& name,
                             const std::function<bool(Node*)>& callback) {
    for (Node* child : node->getChildren()) {
      if (child->getName() == name && callback(child)) return true;
      if (enumerateNamed(child, name, callback)) return true;
    }
    return false;
  }
};

}  // namespace gx
