// The node's construction and destruction, identity, child list and ordering.
#include "scene/Node.h"

#include <algorithm>
#include <new>
#include <regex>

#include "actions/ActionManager.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "renderer/GLProgramState.h"
#include "scene/ComponentRegistry.h"
#include "scene/Scene.h"

namespace gx {

// Shared by all nodes, so arrival numbers can be compared between any siblings.
uint32_t Node::s_globalOrderOfArrival = 0;
int Node::s_attachedNodeCount = 0;

namespace {

// Local z in the high half, arrival in the low half: one signed comparison.
int64_t nodeSortKey(const Node* node) {
  // Multiplying instead of shifting keeps negative z values well defined. With z -1 and arrival 5
  // the key is -4294967291, which sorts before z 0 with arrival 1.
  return static_cast<int64_t>(node->getLocalZOrder()) * (int64_t{1} << 32) +
         static_cast<int64_t>(node->getOrderOfArrival());
}

size_t nodeNameHash(const std::string& name) { return std::hash<std::string>()(name); }

// One level of a name search below node; true when the callback asked to stop.
bool enumerateNodeLevel(const Node* node, const std::string& pattern,
                        const std::function<bool(Node*)>& callback) {
  const size_t slash = pattern.find('/');
  const bool hasRest = slash != std::string::npos;
  // The part before the first slash is matched against this level and the remainder against the
  // children of each match, so "a/b" finds b below a.
  const std::string namePattern = hasRest ? pattern.substr(0, slash) : pattern;
  const std::string rest = hasRest ? pattern.substr(slash + 1) : std::string();
  std::regex re;
  try {
    re = std::regex(namePattern);
  } catch (const std::regex_error&) {
    log("Node::enumerateChildren: invalid name pattern \"%s\"", namePattern.c_str());
    // Reporting a stop also ends a recursive search, which would otherwise log the same bad
    // pattern for every node.
    return true;
  }
  // A copy: the callback may change the list.
  const Node::Children children = node->getChildren();
  for (Node* child : children) {
    // regex_match needs the whole name to fit: "item" does not match "item2", while "item.*" does.
    if (!std::regex_match(child->getName(), re)) continue;
    if (!hasRest) {
      if (callback(child)) return true;
    } else if (enumerateNodeLevel(child, rest, callback)) {
      return true;
    }
  }
  return false;
}

bool enumerateNodeRecursive(const Node* node, const std::string& pattern,
                            const std::function<bool(Node*)>& callback) {
  // The full pattern is tried below this node first and then below each child in turn, so a path
  // may begin at any depth.
  if (enumerateNodeLevel(node, pattern, callback)) return true;
  const Node::Children children = node->getChildren();
  for (Node* child : children) {
    if (enumerateNodeRecursive(child, pattern, callback)) return true;
  }
  return false;
}

}  // namespace

Node* Node::create() {
  auto* node = new (std::nothrow) Node();
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  // Reached with null when the allocation failed, which delete accepts, or with a node whose init
  // failed.
  delete node;
  return nullptr;
}

int Node::getAttachedNodeCount() { return s_attachedNodeCount; }

Node::Node() {
  director_ = Director::getInstance();
  if (director_) {
    scheduler_ = director_->getScheduler();
    actionManager_ = director_->getActionManager();
    eventDispatcher_ = director_->getEventDispatcher();
  }
  // The node keeps its own references so that these services still exist when its destructor calls
  // them.
  if (scheduler_) scheduler_->retain();
  if (actionManager_) actionManager_->retain();
  if (eventDispatcher_) eventDispatcher_->retain();
  if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
    scriptKind_ = engine->scriptKind();
  }
}

Node::~Node() {
  if (updateScriptHandler_) {
    if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
      engine->forgetHandlerId(updateScriptHandler_);
    }
  }
  if (userObject_) userObject_->release();
  if (programState_) programState_->release();
  // looseChild_ is set only together with a non-null parent_, so the pointer needs no test. The
  // parent must drop its entry now, or it would later write to a destroyed node.
  if (looseChild_) parent_->forgetLooseChild(this);
  for (Node* loose : looseChildren_) {
    loose->parent_ = nullptr;
    loose->looseChild_ = false;
  }
  // A child pointed elsewhere by setParent keeps that other parent.
  for (Node* child : children_) {
    if (child->parent_ == this) child->parent_ = nullptr;
  }

  removeAllComponents();
  delete componentContainer_;
  componentContainer_ = nullptr;

  // Each service is told to forget the node before it is released, as this may be the last
  // reference to it.
  if (actionManager_) {
    actionManager_->removeAllActionsFromTarget(this);
    actionManager_->release();
  }
  if (scheduler_) {
    scheduler_->unscheduleAllForTarget(this);
    scheduler_->release();
  }
  if (eventDispatcher_) {
    eventDispatcher_->removeEventListenersForTarget(this);
    eventDispatcher_->release();
  }
  delete[] additionalTransform_;
  // The children go last. Those that pointed here have had their parent cleared above, so a child
  // that lives on through another owner does not keep a pointer to this node.
  for (Node* child : children_) child->release();
}

std::string Node::getDescription() const {
  return "<Node | Tag = " + std::to_string(tag_);
}

// ---- z order ----

void Node::setLocalZOrder(int z) {
  // An unchanged z returns early and so keeps the node's place among siblings of equal z; a
  // changed one gets a new arrival number through reorderChild.
  if (getLocalZOrder() == z) return;
  _setLocalZOrder(z);
  if (parent_) parent_->reorderChild(this, z);
  if (eventDispatcher_) eventDispatcher_->setDirtyForNode(this);
}

void Node::_setLocalZOrder(int z) { localZOrder_ = z; }

void Node::setGlobalZOrder(float globalZOrder) {
  // The parent is not asked to sort, since the sort key holds only local z and arrival.
  if (globalZOrder_ == globalZOrder) return;
  globalZOrder_ = globalZOrder;
  if (eventDispatcher_) eventDispatcher_->setDirtyForNode(this);
}

void Node::updateOrderOfArrival() { orderOfArrival_ = ++s_globalOrderOfArrival; }

// ---- identity ----

void Node::setName(const std::string& name) {
  name_ = name;
  // getChildByName compares hashes before strings, so the hash has to change together with the
  // name.
  hashOfName_ = nodeNameHash(name);
}

void Node::setUserObject(Ref* userObject) {
  // Retaining first keeps the object alive when the same one is set again and this node holds its
  // last reference.
  if (userObject) userObject->retain();
  if (userObject_) userObject_->release();
  userObject_ = userObject;
}

void Node::setGLProgramState(GLProgramState* state) {
  // This test is needed because the old state is released before the new one is retained; with the
  // same state that could destroy it.
  if (state == programState_) return;
  if (programState_) programState_->release();
  programState_ = state;
  if (programState_) {
    programState_->retain();
    programState_->setNodeBinding(this);
  }
}

void Node::setGLProgram(GLProgram* program) {
  if (programState_ && programState_->getGLProgram() == program) return;
  if (programState_) programState_->release();
  programState_ = GLProgramState::getOrCreateWithGLProgram(program);
  if (programState_) {
    programState_->retain();
    programState_->setNodeBinding(this);
  }
}

GLProgram* Node::getGLProgram() const {
  return programState_ ? programState_->getGLProgram() : nullptr;
}

// ---- children ----

void Node::addChild(Node* child) {
  if (!child) return;
  // Passing the child's own name through leaves it unchanged, as the helper always sets either a
  // name or a tag.
  addChild(child, child->getLocalZOrder(), child->name_);
}

void Node::addChild(Node* child, int localZOrder) {
  if (!child) return;
  addChild(child, localZOrder, child->name_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  addChildHelper(child, localZOrder, tag, std::string(), true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  addChildHelper(child, localZOrder, -1, name, false);
}

bool Node::refusesChild(const Node* child, const char* what) const {
  if (!child) {
    log("%s: null child refused", what);
    return true;
  }
  if (child->parent_) {
    log("%s: the child already has a parent", what);
    return true;
  }
  // The child has no parent at this point, so it can only match at the root of this chain. An
  // example is adding the root to its own grandchild, which would close a loop.
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child) {
      log("%s: a node cannot be added to itself or to one of its descendants", what);
      return true;
    }
  }
  return false;
}

void Node::insertChild(Node* child, int z) {
  if (children_.empty()) children_.reserve(4);
  transformUpdated_ = true;
  // The child is simply appended; sorting waits for sortAllChildren, so adding many children costs
  // one sort.
  reorderChildDirty_ = true;
  children_.push_back(child);
  // The list holds plain pointers, so this reference is the one that detachChild, detachAllFrom or
  // the destructor gives back.
  child->retain();
  child->_setLocalZOrder(z);
}

bool Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name,
                          bool setTag) {
  if (refusesChild(child, "Node::addChild")) return false;
  // The insertion must come before setParent, which would otherwise not find the child in the list
  // and would register it as a loose one.
  insertChild(child, localZOrder);
  if (setTag) {
    child->setTag(tag);
  } else {
    child->setName(name);
  }
  child->setParent(this);
  child->updateOrderOfArrival();
  // The child enters only once its parent and order are set, so its callbacks can rely on both.
  // Under a parent that is not running, it does not enter here.
  if (running_) {
    child->onEnter();
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
  if (cascadeColorEnabled_) updateCascadeColor();
  if (cascadeOpacityEnabled_) updateCascadeOpacity();
  if (child->getCameraMask() != cameraMask_) child->setCameraMask(cameraMask_, true);
  return true;
}

// With duplicate tags the first in list order wins, and sorting can change which one that is.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child && child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  const size_t hash = nodeNameHash(name);
  for (Node* child : children_) {
    if (child->hashOfName_ == hash && child->name_ == name) return child;
  }
  return nullptr;
}

void Node::enumerateChildren(const std::string& name,
                             const std::function<bool(Node*)>& callback) const {
  if (name.empty() || !callback) {
    log("Node::enumerateChildren: empty pattern or no callback");
    return;
  }
  const size_t length = name.size();
  std::string pattern = name;
  bool recursive = false;
  if (length >= 3 && pattern.compare(0, 2, "//") == 0) {
    recursive = true;
    // The slashes only select the recursive search; left in, they would be read as empty names.
    pattern = pattern.substr(2);
  }
  if (length > 3 && pattern.size() >= 3 && pattern.compare(pattern.size() - 3, 3, "/..") == 0) {
    // "hit/.." becomes "[[:alnum:]]+/hit", which looks for hit one level further down, below
    // children whose names are purely alphanumeric.
    pattern = "[[:alnum:]]+/" + pattern.substr(0, pattern.size() - 3);
  }
  if (recursive) {
    enumerateNodeRecursive(this, pattern, callback);
  } else {
    enumerateNodeLevel(this, pattern, callback);
  }
}

void Node::setParent(Node* parent) {
  // A parent below this node would close a loop that getScene and the transforms
  // would walk forever.
  for (const Node* n = parent; n; n = n->parent_) {
    if (n == this) {
      log("Node::setParent: a node cannot be its own parent or the parent of an ancestor");
      return;
    }
  }
  // The old parent's entry has to go while parent_ still points to it.
  if (looseChild_) parent_->forgetLooseChild(this);
  parent_ = parent;
  // The parent does not retain a node it does not hold: it registers the node so
  // that its destruction clears the node's pointer instead of leaving it dangling.
  if (parent && !parent->holdsChild(this)) {
    parent->looseChildren_.push_back(this);
    looseChild_ = true;
  }
  markTransformDirty();
}

bool Node::holdsChild(const Node* child) const { return listHolds(children_, child); }

bool Node::listHolds(const Children& list, const Node* node) {
  // back() is undefined on an empty list. The last entry is tried first because addChildHelper has
  // just put the child there, which spares a search on each add.
  if (list.empty()) return false;
  if (list.back() == node) return true;
  return std::find(list.begin(), list.end(), node) != list.end();
}

// Leaves parent_ alone; the callers replace it or are destroying the node.
void Node::forgetLooseChild(Node* node) {
  auto it = std::find(looseChildren_.begin(), looseChildren_.end(), node);
  if (it != looseChildren_.end()) looseChildren_.erase(it);
  node->looseChild_ = false;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Only held children are found here, so a loose child, known to its parent through setParent
// alone, stays as it is.
void Node::removeChild(Node* child, bool cleanup) {
  if (children_.empty()) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, it - children_.begin(), cleanup);
}

void Node::detachChild(Node* child, ssize_t index, bool doCleanup) {
  // The exit callbacks run while the child still has its parent and its place in the list.
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (doCleanup) child->cleanup();
  child->setParent(nullptr);
  // The exit callbacks may have changed the list: find the child again.
  auto it = children_.begin() + index;
  if (index >= static_cast<ssize_t>(children_.size()) || *it != child) {
    it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
  }
  children_.erase(it);
  // This may destroy the child, so it comes last and the pointer must not be used afterwards.
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) { detachAllFrom(children_, cleanup); }

void Node::detachAllFrom(Children& list, bool cleanup) {
  Children children;
  // Emptying the list first keeps the loop steady while callbacks run. A child added from onExit
  // goes into the emptied list and stays, and removeChild on one being detached finds nothing, so
  // it is not released twice.
  children.swap(list);
  for (Node* child : children) {
    if (running_) {
      child->onExitTransitionDidStart();
      child->onExit();
    }
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
  }
  for (Node* child : children) child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child) return;
  reorderChildDirty_ = true;
  // The new number moves the child behind siblings of equal z. If A and B have z 0 and arrivals 1
  // and 2, reordering A to 0 gives it 3 and the order becomes B, A.
  child->updateOrderOfArrival();
  child->_setLocalZOrder(localZOrder);
}

void Node::sortAllChildren() {
  if (!reorderChildDirty_) return;
  // std::sort does not keep equal elements in order; the arrival number in the key is what settles
  // ties.
  std::sort(children_.begin(), children_.end(),
            [](const Node* a, const Node* b) { return nodeSortKey(a) < nodeSortKey(b); });
  reorderChildDirty_ = false;
  if (eventDispatcher_) eventDispatcher_->setDirtyForNode(this);
}

Scene* Node::getScene() const {
  // A node without a parent gives null even if it is a scene itself, and so does a tree whose root
  // is not a Scene.
  if (!parent_) return nullptr;
  const Node* root = parent_;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// ---- components ----

bool Node::addComponent(Component* component) {
  // The registry is made on first use, so the other component functions must cope with null. The
  // node owns it and deletes it in its destructor.
  if (!componentContainer_) componentContainer_ = new ComponentRegistry(this);
  scheduleUpdate();
  return componentContainer_->add(component);
}

bool Node::removeComponent(const std::string& name) {
  return componentContainer_ ? componentContainer_->remove(name) : false;
}

bool Node::removeComponent(Component* component) {
  return componentContainer_ ? componentContainer_->remove(component) : false;
}

void Node::removeAllComponents() {
  if (componentContainer_) componentContainer_->removeAll();
}

Component* Node::getComponent(const std::string& name) {
  return componentContainer_ ? componentContainer_->get(name) : nullptr;
}

}  // namespace gx
