#pragma once
// A name-based broadcast channel beside the event dispatcher: observers are a target
// and one of its member functions, registered under a name and optionally
// restricted to one sender. Main thread only.
#include <string>

#include "base/Ref.h"

namespace gx {

class __Array;

typedef void (Ref::*SEL_CallFuncO)(Ref*);
#define GX_CALLFUNCO_SELECTOR(_SELECTOR) static_cast<gx::SEL_CallFuncO>(&_SELECTOR)

class NotificationObserver : public Ref {
 public:
  NotificationObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender);

  // Calls the selector on the target with the posted sender, or with the observer's
  // own sender when the post has none.
  void performSelector(Ref* sender);

  Ref* getTarget() const { return _target; }
  SEL_CallFuncO getSelector() const { return _selector; }
  const std::string& getName() const { return _name; }
  Ref* getSender() const { return _sender; }
  int getHandler() const { return _handler; }
  void setHandler(int handler) { _handler = handler; }

 private:
  Ref* _target;  // not retained
  SEL_CallFuncO _selector;
  std::string _name;
  Ref* _sender;  // not retained
  int _handler = 0;
};

class __NotificationCenter : public Ref {
 public:
  static __NotificationCenter* getInstance();
  // Lets tests start from an empty center.
  static void destroyInstance();

  ~__NotificationCenter() override;

  // Nothing happens when the same target, name and sender are registered already.
  void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender);
  // An observer that carries a script handler id instead of a selector: posts pass it
  // by, the script engine calls it by name. Nothing when the target already observes
  // the name.
  void addScriptObserver(Ref* target, int handler, const std::string& name);
  // Removes every observer of the target; returns how many there were.
  int removeAllObservers(Ref* target);
  // Observers of the name whose sender is this one or none hear it; a post without a
  // sender reaches them all. The walk goes over a copy of the observers, so a callback
  // that adds or removes observers changes only later posts.
  void postNotification(const std::string& name, Ref* sender);
  void postNotification(const std::string& name);
  // The script handler of the first observer of the name; 0 when none.
  int getObserverHandlerByName(const std::string& name) const;
  bool observerExisted(Ref* target, const std::string& name, Ref* sender) const;

  int getScriptHandler() const { return _scriptHandler; }

 private:
  __NotificationCenter() = default;
  bool init();

  __Array* _observers = nullptr;  // retained
  int _scriptHandler = 0;
};

}  // namespace gx
