// Control handlers: the live check of their unretained targets, the per-bit
// handler lists, their order and removal, and the one script event per dispatch.
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "base/RefLiveSet.h"
#include "ui/ExtensionControl.h"

namespace gx::test {
namespace {

using extension::Control;
using extension::ControlHandler;
using extension::Invocation;

// A target that records its calls in a log shared with the test. The log is not owned and has to
// outlive the target.
class ControlHandlerTarget : public Ref {
 public:
  ControlHandlerTarget(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void onEvent(Ref*, int bit) { log_->push_back(name_ + std::to_string(bit)); }
  // The "!" keeps the two actions apart in the log: for bit 1, onEvent of "a" writes "a1" and
  // onOther writes "a!1".
  void onOther(Ref*, int bit) { log_->push_back(name_ + "!" + std::to_string(bit)); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// The cast turns a member pointer of the derived class into the common handler type. Calling
// through it is defined only if the object really is a ControlHandlerTarget.
const ControlHandler kOnEvent = static_cast<ControlHandler>(&ControlHandlerTarget::onEvent);
const ControlHandler kOnOther = static_cast<ControlHandler>(&ControlHandlerTarget::onOther);

// A control without a director: the handler table needs no layer set-up.
class BareControl : public Control {
 public:
  static BareControl* make() {
    auto* control = new BareControl();
    // The autorelease pool holds the one reference, so callers must not release the result. It can
    // also outlive targets that sit on a test's stack.
    control->autorelease();
    return control;
  }
};

class ControlHandlersTest : public SceneTest {
 protected:
  BareControl* unscriptedControl() {
    // The control is made while no script engine is set, which leaves it unbound to scripts. The
    // new recorder goes in afterwards, so any event it sees would be a mistake.
    ScriptEngineManager::getInstance()->setScriptEngine(nullptr);
    BareControl* control = BareControl::make();
    script = new RecordingScriptEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(script);
    return control;
  }
  std::vector<std::string> log;
};

TEST_F(ControlHandlersTest, InvocationSkipsMissingOrDestroyedTargets) {
  auto* target = new ControlHandlerTarget(&log, "a");
  // A missing target and a missing handler are both skipped quietly; the log check below finds
  // just the one entry from the complete invocation.
  Invocation::create(nullptr, kOnEvent, Control::PRESS)->invoke(nullptr);
  Invocation::create(target, nullptr, Control::PRESS)->invoke(nullptr);
  Invocation* live = Invocation::create(target, kOnEvent, Control::MOVE_IN);
  live->invoke(nullptr);
  // The target's name "a" followed by 8, the value of the MOVE_IN bit.
  EXPECT_EQ(log, (std::vector<std::string>{"a8"}));
  EXPECT_EQ(live->getTarget(), target);
  EXPECT_EQ(live->getControlEvent(), Control::MOVE_IN);

  // The invocation holds no reference of its own, so this release destroys the target, and
  // getTarget has to notice that.
  target->release();
  EXPECT_EQ(live->getTarget(), nullptr);
  live->invoke(nullptr);
  EXPECT_EQ(log.size(), 1u) << "a destroyed target was called";

  // Another object built at the same address is not the registered target.
  std::aligned_storage_t<sizeof(ControlHandlerTarget), alignof(ControlHandlerTarget)> storage;
  // Built in a raw buffer on the stack, so a second object can be placed at exactly the same
  // address.
  auto* first = new (&storage) ControlHandlerTarget(&log, "first");
  Invocation* stale = Invocation::create(first, kOnEvent, Control::PRESS);
  // Ends the object's life while leaving its memory in place, which is why the destructor is
  // called directly instead of release.
  first->~ControlHandlerTarget();
  auto* second = new (&storage) ControlHandlerTarget(&log, "second");
  // With the address entered as live again, checking the address alone would accept the new
  // object; the invocation must tell the two objects apart by more than that.
  RefLiveSet::add(second);
  // The case means something only if both objects share the address, so the test stops here if
  // they don't.
  ASSERT_EQ(static_cast<Ref*>(second), static_cast<Ref*>(first));
  stale->invoke(nullptr);
  EXPECT_EQ(stale->getTarget(), nullptr);
  EXPECT_EQ(log.size(), 1u) << "the object that took the address was called";
  second->~ControlHandlerTarget();
}

TEST_F(ControlHandlersTest, HandlersLandUnderEachBitAndRunBitZeroFirst) {
  BareControl* control = unscriptedControl();
  ControlHandlerTarget a(&log, "a");
  ControlHandlerTarget b(&log, "b");
  control->addHandlerForControlEvents(&a, kOnEvent, Control::CANCEL | Control::PRESS | Control::MOVE_IN);
  // PRESS is registered for b as usual while bit 12 is ignored, so an unknown bit in a mask does
  // not spoil the known ones.
  control->addHandlerForControlEvents(&b, kOnEvent, Control::PRESS | (1 << 12));  // bit 12 is not an event
  for (int bit : {Control::PRESS, Control::MOVE_IN, Control::CANCEL}) {
    const std::vector<Invocation*> list = control->handlersForEventBit(bit);
    ASSERT_FALSE(list.empty());
    // Each entry carries its single bit, not the mask it was registered with, so a handler is told
    // which event it is called for.
    EXPECT_EQ(list.front()->getControlEvent(), bit);
  }
  EXPECT_EQ(control->handlersForEventBit(Control::PRESS).size(), 2u);
  EXPECT_TRUE(control->handlersForEventBit(1 << 12).empty());

  // The order in which the mask is written has no effect. Bits run from the lowest up, 1, then 8,
  // then 128, and within PRESS a runs before b because it was added first.
  control->sendControlEvents(Control::CANCEL | Control::MOVE_IN | Control::PRESS | (1 << 12));
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a8", "a128"}));
  EXPECT_TRUE(script->ofKind(ScriptEventKind::Control).empty()) << "an unscripted control told the scripts";
  // 0x1ff covers bits 0 to 8. The targets are on the stack and the control may outlive them, so
  // its handlers are removed before they go.
  control->removeHandlerForControlEvents(nullptr, nullptr, 0x1ff);
}

TEST_F(ControlHandlersTest, RemovalByTargetByActionAndByBothNull) {
  struct Case {
    // A false flag passes null for that argument, which then matches anything; with both false the
    // whole list for the bit is emptied.
    bool byTarget;
    bool byAction;
    std::vector<std::string> left;  // after a PRESS with a:onEvent, a:onOther, b:onEvent
  };
  const Case cases[] = {
      {true, false, {"b1"}},
      {false, true, {"a!1"}},
      {true, true, {"a!1", "b1"}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    BareControl* control = unscriptedControl();
    ControlHandlerTarget a(&log, "a");
    ControlHandlerTarget b(&log, "b");
    control->addHandlerForControlEvents(&a, kOnEvent, Control::PRESS | Control::CANCEL);
    control->addHandlerForControlEvents(&a, kOnOther, Control::PRESS);
    control->addHandlerForControlEvents(&b, kOnEvent, Control::PRESS);
    // By action alone, onEvent goes from both targets and leaves "a!1". With target and action
    // given, just a's onEvent goes, which leaves "a!1" and "b1".
    control->removeHandlerForControlEvents(c.byTarget ? &a : nullptr, c.byAction ? kOnEvent : nullptr,
                                           Control::PRESS);
    log.clear();
    control->sendControlEvents(Control::PRESS);
    EXPECT_EQ(log, c.left) << "by target " << c.byTarget << ", by action " << c.byAction;
    // a's onEvent was also added under CANCEL and must still be there, since the removal mask
    // named PRESS alone.
    EXPECT_EQ(control->handlersForEventBit(Control::CANCEL).size(), 1u) << "a bit outside the mask lost handlers";
    control->removeHandlerForControlEvents(nullptr, nullptr, 0x1ff);
  }
}

TEST_F(ControlHandlersTest, ScriptBoundControlSendsOneEventWithTheWholeMaskAfterTheHandlers) {
  // Made while the recorder is installed, so this control is bound to scripts, unlike those from
  // unscriptedControl().
  BareControl* control = BareControl::make();
  ASSERT_EQ(control->getScriptKind(), 1);
  // Starts at 99, so a handler that never ran fails the check for 0 instead of passing it by
  // accident.
  size_t scriptEventsSeen = 99;
  struct Peek : Ref {
    RecordingScriptEngine* engine;
    size_t* seen;
    // Reads the number of recorded events while the native handler is running, which shows whether
    // the scripts were told earlier.
    void onEvent(Ref*, int) { *seen = engine->events.size(); }
  } peek;
  peek.engine = script;
  peek.seen = &scriptEventsSeen;
  control->addHandlerForControlEvents(&peek, static_cast<ControlHandler>(&Peek::onEvent), Control::VALUE_CHANGE);
  script->events.clear();
  control->sendControlEvents(Control::PRESS | Control::VALUE_CHANGE);
  EXPECT_EQ(scriptEventsSeen, 0u) << "the scripts heard before the native handlers ran";
  const auto events = script->ofKind(ScriptEventKind::Control);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].subject, control);
  // PRESS has no native handler here and still appears in the event: scripts get the mask as it
  // was sent, in one event rather than one for each bit.
  EXPECT_EQ(events[0].mask, Control::PRESS | Control::VALUE_CHANGE);
  // peek is on the stack as well, so its handler is taken off before the test returns.
  control->removeHandlerForControlEvents(nullptr, nullptr, 0x1ff);
}

}  // namespace
}  // namespace gx::test
