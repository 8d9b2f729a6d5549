// Entering and leaving the running scene, scheduling, the action forwarding, the
// script notices and components.
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "scene/Component.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

class NodeLifecycleTest : public SceneTest {};

// Counts its updates and its destruction.
class Counting : public Node {
 public:
  static Counting* make(int* deaths = nullptr) {
    auto* node = new Counting(deaths);
    node->autorelease();
    return node;
  }
  ~Counting() override {
    // The counter is optional; nodes made without one die uncounted.
    if (deaths_) ++*deaths_;
  }
  void update(float dt) override {
    ++updates;
    // The base call keeps the node's own per-frame work going beside the count.
    Node::update(dt);
  }
  int updates = 0;

 private:
  explicit Counting(int* deaths) : deaths_(deaths) {}
  // Not owned; it must outlive the node, whose destructor writes to it.
  int* deaths_;
};

// Records what nodes forward to it; at each removal it notes how many script
// events had been sent, so the order against "cleanup" shows.
class RecordingActionManager : public ActionManager {
 public:
  explicit RecordingActionManager(RecordingScriptEngine* script) : script_(script) {}
  void addAction(Action* action, Node*, bool paused) override {
    calls.push_back(std::string("add ") + (paused ? "paused" : "running"));
  }
  void removeAllActionsFromTarget(Node*) override {
    // The event count serves as a timestamp: equal to the count before cleanup, it proves that no
    // script event was sent ahead of this call.
    calls.push_back("removeAll after " + std::to_string(script_->events.size()) + " events");
  }
  void removeActionByTag(int tag, Node*) override { calls.push_back("removeByTag " + std::to_string(tag)); }
  void removeAllActionsByTag(int tag, Node*) override {
    calls.push_back("removeAllByTag " + std::to_string(tag));
  }
  void removeActionsByFlags(unsigned int flags, Node*) override {
    calls.push_back("removeByFlags " + std::to_string(flags));
  }
  // A fixed answer, so a test can tell that the node asks its manager and returns the reply.
  ssize_t getNumberOfRunningActionsInTarget(const Node*) const override { return 3; }
  void pauseTarget(Node*) override { calls.push_back("pause"); }
  void resumeTarget(Node*) override { calls.push_back("resume"); }

  std::vector<std::string> calls;

 private:
  RecordingScriptEngine* script_;
};

// Reduces the log to subject and code for node events. The tests below show code 0 on entering, 1
// on leaving and 4 on cleanup.
std::vector<std::pair<Ref*, int>> nodeEvents(const RecordingScriptEngine& script) {
  std::vector<std::pair<Ref*, int>> out;
  for (const auto& e : script.events) {
    if (e.kind == ScriptEventKind::Node) out.emplace_back(static_cast<Ref*>(e.subject), e.code);
  }
  return out;
}

TEST_F(NodeLifecycleTest, ChildrenEnterFirstAndTheCounterFollowsTheTree) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  // The tree is built while nothing runs, so adding a child does not enter it yet.
  child->addChild(grandchild);
  parent->addChild(child);
  std::vector<std::string> callbacks;
  parent->setOnEnterCallback([&] { callbacks.push_back("parent"); });
  child->setOnEnterCallback([&] { callbacks.push_back("child"); });

  // The counter is shared by all nodes, so the checks use the difference from this start value.
  const int before = Node::getAttachedNodeCount();
  parent->onEnter();
  EXPECT_EQ(Node::getAttachedNodeCount(), before + 3);
  parent->onEnter();
  EXPECT_EQ(Node::getAttachedNodeCount(), before + 3) << "a running node is not counted twice";
  parent->onExit();  // leaves twice-entered children balanced by their own flags
  EXPECT_EQ(Node::getAttachedNodeCount(), before);

  using Events = std::vector<std::pair<Ref*, int>>;
  const Events events = nodeEvents(*script);
  // Needed before the ranges below, which would run outside the list if it held fewer than three
  // events.
  ASSERT_GE(events.size(), 3u);
  // Compares just the first and last three events, leaving aside those caused by the second
  // onEnter in between. Children report before their parent both on entering and on leaving.
  EXPECT_EQ(Events(events.begin(), events.begin() + 3),
            (Events{{grandchild, 0}, {child, 0}, {parent, 0}}));
  EXPECT_EQ(Events(events.end() - 3, events.end()), (Events{{grandchild, 1}, {child, 1}, {parent, 1}}));
  // The opposite order to the script events: the callback runs before the children are entered,
  // the script notice is sent after.
  EXPECT_EQ(callbacks[0], "parent") << "a parent's callback runs before its children's";
}

TEST_F(NodeLifecycleTest, NodesBuiltWithoutTheScriptEngineSendNothing) {
  ScriptEngineManager::getInstance()->removeScriptEngine();
  Node* node = Node::create();
  // The node was built while no engine was set, and stays silent although one is present when it
  // enters. The fixture's pointer is set to the new engine so that the last check reads its
  // events.
  script = new RecordingScriptEngine();
  ScriptEngineManager::getInstance()->setScriptEngine(script);
  node->onEnter();
  node->onExit();
  node->cleanup();
  EXPECT_TRUE(script->events.empty());
}

TEST_F(NodeLifecycleTest, ScheduledUpdateWaitsForEnter) {
  Counting* node = Counting::make();
  // Registers the update on a node that is not running, so it stays paused until onEnter resumes
  // it.
  node->scheduleUpdate();
  director()->getScheduler()->update(0.1f);
  EXPECT_EQ(node->updates, 0);
  node->onEnter();
  director()->getScheduler()->update(0.1f);
  EXPECT_EQ(node->updates, 1);
  node->onExit();
  // Leaving pauses the update again, so the count stays at 1.
  director()->getScheduler()->update(0.1f);
  EXPECT_EQ(node->updates, 1);
}

TEST_F(NodeLifecycleTest, ActionsAreForwardedAndCleanupStopsEverythingFirst) {
  // The test holds this reference itself and gives it back at the end.
  auto* actions = new RecordingActionManager(script);
  Node* node = Node::create();
  node->setActionManager(actions);
  auto* action = reinterpret_cast<Action*>(actions);  // an opaque token, never dereferenced
  // Not entered yet, so the action is passed on as paused; the same call after onEnter passes it
  // as running.
  node->runAction(action);
  node->onEnter();
  node->runAction(action);
  node->stopActionByTag(3);
  node->stopAllActionsByTag(4);
  // Zero flags select nothing and are not forwarded: the expected list has no entry for this call.
  node->stopActionsByFlags(0);
  node->stopActionsByFlags(6);
  EXPECT_EQ(node->getNumberOfRunningActions(), 3);

  node->getScheduler()->scheduleKeyForever([](float) {}, node, 1.0f, false, "tick");
  ASSERT_TRUE(node->isScheduled("tick"));
  // Taken just before cleanup; the removal must report this same number, which places it ahead of
  // the cleanup notice.
  const size_t sentBefore = script->events.size();
  node->cleanup();
  EXPECT_FALSE(node->isScheduled("tick"));
  // The cleanup notice comes last, after the timer and the actions are gone.
  EXPECT_EQ(script->events.back().code, 4);
  EXPECT_EQ(actions->calls,
            (std::vector<std::string>{"add paused", "resume", "add running", "removeByTag 3",
                                      "removeAllByTag 4", "removeByFlags 6",
                                      "removeAll after " + std::to_string(sentBefore) + " events"}));
  node->onExit();
  // The node lets go of the recorder before the test releases it, so it is not left with a manager
  // that is gone.
  node->setActionManager(director()->getActionManager());
  actions->release();
}

TEST_F(NodeLifecycleTest, ScriptUpdateHandlerIsReplacedAndForgotten) {
  Node* node = Node::create();
  node->onEnter();
  node->scheduleUpdateWithPriorityLua(11, 0);
  // A second handler replaces the first, and the engine is told to forget 11. The tick below then
  // produces one event, for handler 12.
  node->scheduleUpdateWithPriorityLua(12, 0);
  EXPECT_EQ(script->forgotten, std::vector<int>{11});
  // Discards the notices from entering, so that the tick's event is the only one.
  script->events.clear();
  director()->getScheduler()->update(0.25f);
  ASSERT_EQ(script->events.size(), 1u);
  EXPECT_EQ(script->events[0].kind, ScriptEventKind::Schedule);
  EXPECT_EQ(script->events[0].handlerId, 12);
  EXPECT_FLOAT_EQ(script->events[0].elapsed, 0.25f);
  node->unscheduleUpdate();
  EXPECT_EQ(script->forgotten, (std::vector<int>{11, 12}));
  node->onExit();
}

TEST_F(NodeLifecycleTest, SameSchedulerKeepsCallbacksAnotherDropsThem) {
  Node* node = Node::create();
  node->getScheduler()->scheduleKeyForever([](float) {}, node, 1.0f, false, "k");
  // Setting the scheduler it already has must leave the timers alone; the switch to another one
  // below drops them.
  node->setScheduler(node->getScheduler());
  EXPECT_TRUE(node->isScheduled("k"));
  auto* other = new Scheduler();
  Scheduler* old = node->getScheduler();
  node->setScheduler(other);
  EXPECT_FALSE(old->isScheduled("k", node));
  // Puts the node back on the old scheduler before the other one is released.
  node->setScheduler(old);
  other->release();
}

// ---- components ----

class RecordingComponent : public Component {
 public:
  static RecordingComponent* make(const std::string& name, std::vector<std::string>* log) {
    auto* c = new RecordingComponent(log);
    // The name is the key that addComponent and getComponent use, so it is set before the
    // component is handed out.
    c->setName(name);
    c->autorelease();
    return c;
  }
  void update(float) override {
    log_->push_back(getName() + ".update");
    // Runs after the log entry, so whatever the hook writes follows "update". An empty hook is
    // skipped.
    if (onUpdate) onUpdate();
  }
  void onEnter() override { log_->push_back(getName() + ".enter"); }
  void onExit() override { log_->push_back(getName() + ".exit"); }
  void onAdd() override { log_->push_back(getName() + ".add"); }
  // Notes whether the owner is still reachable at this moment; it is cleared after onRemove, not
  // before.
  void onRemove() override { log_->push_back(getName() + ".remove owner " + (getOwner() ? "set" : "null")); }
  std::function<void()> onUpdate;

 private:
  explicit RecordingComponent(std::vector<std::string>* log) : log_(log) {}
  std::vector<std::string>* log_;
};

TEST_F(NodeLifecycleTest, ComponentsFollowTheirNode) {
  std::vector<std::string> log;
  Node* node = Node::create();
  RecordingComponent* first = RecordingComponent::make("c", &log);
  RecordingComponent* duplicate = RecordingComponent::make("c", &log);
  EXPECT_TRUE(node->addComponent(first));
  EXPECT_FALSE(node->addComponent(duplicate));
  // The one reference left is that of the autorelease pool.
  EXPECT_EQ(duplicate->getReferenceCount(), 1u) << "a refused component is not kept";
  EXPECT_EQ(first->getOwner(), node);
  EXPECT_EQ(node->getComponent("c"), first);

  director()->getScheduler()->update(0.1f);  // paused: the node is not running
  node->onEnter();
  director()->getScheduler()->update(0.1f);
  node->onExit();
  // Leaving the scene sends an exit but no removal; the component stays with its node.
  EXPECT_EQ(log, (std::vector<std::string>{"c.add", "c.enter", "c.update", "c.exit"}));
  EXPECT_FALSE(node->removeComponent("missing"));
  EXPECT_TRUE(node->removeComponent("c"));
  EXPECT_EQ(log.back(), "c.remove owner set");
  // Readable after its removal because the pool still holds a reference.
  EXPECT_EQ(first->getOwner(), nullptr);
}

TEST_F(NodeLifecycleTest, RemoveAllComponentsForgetsTheScriptUpdate) {
  std::vector<std::string> log;
  Node* bare = Node::create();
  bare->removeAllComponents();  // nothing to do
  Node* node = Node::create();
  node->addComponent(RecordingComponent::make("c", &log));
  node->scheduleUpdateWithPriorityLua(21, 0);
  node->removeAllComponents();
  // The script handler is not a component, yet it is unscheduled along with them and its id is
  // forgotten.
  EXPECT_EQ(script->forgotten, std::vector<int>{21});
  EXPECT_EQ(node->getUpdateScriptHandler(), 0);
  EXPECT_EQ(node->getComponent("c"), nullptr);
}

TEST_F(NodeLifecycleTest, OwnerReleasedInAComponentUpdateLivesUntilTheWalkEnds) {
  std::vector<std::string> log;
  int deaths = 0;
  Counting* node = Counting::make(&deaths);
  // Takes the count to 2, and clearing the pool brings it to 1, so the release inside the
  // component's update is the final one.
  node->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();  // the test holds the only reference
  // Must be made after the pool was cleared, which would have taken the component's only reference
  // as well.
  RecordingComponent* component = RecordingComponent::make("c", &log);
  node->addComponent(component);
  component->onUpdate = [&] {
    // Gives up the test's reference in the middle of the node's update. Reading the owner next
    // works only if the walk itself keeps the node alive.
    node->release();
    // Still alive for the rest of the walk (ASan would report a use after free).
    log.push_back("owner tag " + std::to_string(component->getOwner()->getTag()));
  };
  node->onEnter();
  director()->getScheduler()->update(0.1f);
  EXPECT_EQ(deaths, 1);
  // No exit is logged, since onExit is not called here. The removal comes from the node's
  // destruction, and its owner is still set then.
  EXPECT_EQ(log, (std::vector<std::string>{"c.add", "c.enter", "c.update", "owner tag -1",
                                           "c.remove owner set"}));
}

}  // namespace
}  // namespace gx::test
