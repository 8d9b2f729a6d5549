// The extension control base: touch claiming, flags, and the handler table with
// its dispatch to native handlers and scripts.
#include "ui/ExtensionControl.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "base/Touch.h"

namespace gx {
namespace extension {

// Gives back the retain that addHandlerForControlEvents took for each stored entry.
Control::~Control() {
  for (std::vector<Invocation*>& list : handlers_) {
    for (Invocation* invocation : list) invocation->release();
  }
}

// Reaches the children present now; one added later does not get the value from here.
void Control::setOpacityModifyRGB(bool value) {
  opacityModifyRGB_ = value;
  for (Node* child : getChildren()) child->setOpacityModifyRGB(value);
}

// The three flag setters are virtual and each calls refreshLayout, so a subclass's overrides
// already run during its base init and must cope with members it has not set up yet.
bool Control::init() {
  if (!Layer::init()) return false;
  state_ = NORMAL;
  setEnabled(true);
  setSelected(false);
  setHighlighted(false);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The callbacks go through the virtual touch methods, so a subclass handles touches by
  // overriding those and needs no listener of its own.
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher()) {
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
  }
  return true;
}

// Declines each touch by default; a subclass returns true to claim one.
bool Control::onTouchBegan(Touch*, Event*) { return false; }
void Control::onTouchMoved(Touch*, Event*) {}
void Control::onTouchEnded(Touch*, Event*) {}
void Control::onTouchCancelled(Touch*, Event*) {}

// Replaces the whole state, so a HIGHLIGHTED value is lost here. setSelected and setHighlighted
// change only their flags and leave state_ alone.
void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  state_ = enabled ? NORMAL : DISABLED;
  refreshLayout();
}

void Control::setSelected(bool selected) {
  selected_ = selected;
  refreshLayout();
}

void Control::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  refreshLayout();
}

void Control::sendControlEvents(int controlEvents) {
  // A handler may drop the last other reference to this control, which is still needed for the
  // later bits and the script event.
  retain();
  // A mask of 257 (PRESS and VALUE_CHANGE) runs the lists of bit 0 and then bit 8.
  for (int bit = 0; bit < kEventBitCount; ++bit) {
    if (!(controlEvents & (1 << bit))) continue;
    const std::vector<Invocation*>& list = handlers_[static_cast<size_t>(bit)];
    if (list.empty()) continue;
    if (list.size() == 1) {
      Invocation* only = list.front();
      only->retain();  // the handler may remove itself
      only->invoke(this);
      only->release();
      continue;
    }
    // A handler may add or remove handlers: walk a retained copy.
    std::vector<Invocation*> snapshot = list;
    for (Invocation* invocation : snapshot) invocation->retain();
    // A handler removed by an earlier one still runs in this round, and one added to this bit
    // waits for the next event.
    for (Invocation* invocation : snapshot) invocation->invoke(this);
    for (Invocation* invocation : snapshot) invocation->release();
  }
  // The script side calls the handler of every bit in the mask itself, so one
  // event per call keeps each script handler to one run per bit.
  if (isScriptBound() && (controlEvents & ((1 << kEventBitCount) - 1))) {
    if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
      int mask = controlEvents;
      ControlScriptEventData record{this, &mask};
      ScriptEvent event{ScriptEventKind::Control, &record};
      engine->dispatchScriptEvent(&event);
    }
  }
  release();
}

// Stores one entry per set bit: a mask of 33 adds one under bit 0 and one under bit 5. Duplicates
// are not looked for, so a pair added twice runs twice.
void Control::addHandlerForControlEvents(Ref* target, ControlHandler action, int controlEvents) {
  for (int bit = 0; bit < kEventBitCount; ++bit) {
    if (!(controlEvents & (1 << bit))) continue;
    Invocation* invocation = Invocation::create(target, action, 1 << bit);
    if (!invocation) continue;
    // The list owns this reference; removal or the destructor releases it.
    invocation->retain();
    handlers_[static_cast<size_t>(bit)].push_back(invocation);
  }
}

void Control::removeHandlerForControlEvents(Ref* target, ControlHandler action, int controlEvents) {
  for (int bit = 0; bit < kEventBitCount; ++bit) {
    if (!(controlEvents & (1 << bit))) continue;
    std::vector<Invocation*>& list = handlers_[static_cast<size_t>(bit)];
    std::vector<Invocation*> kept;
    std::vector<Invocation*> dropped;
    for (Invocation* invocation : list) {
      // A null on one side matches anything there: a target with a null action drops all of that
      // target's handlers under the chosen bits.
      const bool clearAll = !target && !action;
      const bool matches = clearAll || ((!target || invocation->getTarget() == target) &&
                                        (!action || invocation->getAction() == action));
      (matches ? dropped : kept).push_back(invocation);
    }
    // The list is complete again before anything is released, so a destructor that runs then finds
    // no dropped entry in it.
    list.swap(kept);
    for (Invocation* invocation : dropped) invocation->release();
  }
}

// Matches exactly one known bit: 32 gives the list of bit 5, while a combined 33 gives an empty
// one. The copy's pointers are not retained for the caller.
std::vector<Invocation*> Control::handlersForEventBit(int eventBit) const {
  for (int bit = 0; bit < kEventBitCount; ++bit) {
    if (eventBit == (1 << bit)) return handlers_[static_cast<size_t>(bit)];
  }
  return std::vector<Invocation*>();
}

Vec2 Control::touchLocationInNode(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool Control::isTouchInsideControl(Touch* touch) const {
  Vec2 location = touch->getLocation();
  // The bounding box is in the parent's space, so the touch is converted to that and not to the
  // control's own space. Without a parent the location is compared as it is.
  if (const Node* parent = getParent()) location = parent->convertToNodeSpace(location);
  return getBoundingBox().containsPoint(location);
}

// Starts at the parent, so the control's own visibility is not looked at; without a parent the
// answer is true.
bool Control::allAncestorsVisible() const {
  for (const Node* node = getParent(); node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

}  // namespace extension
}  // namespace gx
