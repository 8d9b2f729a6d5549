#pragma once
// Actions that record what is done to them, and the fixture of the action tests
// (a director without GL, as the scene tests have it).
#include <functional>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "scene/SceneTestSupport.h"

namespace gx::test {

// Writes "<name> start|step|update <t>|stop|gone" to a shared log; an optional
// hook runs inside each step, before the base step.
template <class Base>
class Recorder : public Base {
 public:
  Recorder(std::vector<std::string>* log, std::string name, float duration) : log_(log), name_(std::move(name)) {
    this->setDuration(duration);
  }
  ~Recorder() override { note("gone"); }

  void startWithTarget(Node* target) override {
    note("start");
    Base::startWithTarget(target);
  }
  void step(float dt) override {
    note("step");
    if (onStep) onStep();
    Base::step(dt);
  }
  void update(float t) override {
    char text[32];
    snprintf(text, sizeof text, "update %g", t);
    note(text);
    updates.push_back(t);
    Base::update(t);
  }
  void stop() override {
    note("stop");
    Base::stop();
  }
  Recorder* clone() const override {
    auto* copy = new Recorder(log_, name_ + "'", this->getDuration());
    copy->autorelease();
    return copy;
  }
  Recorder* reverse() const override {
    auto* copy = new Recorder(log_, name_ + "~", this->getDuration());
    copy->autorelease();
    return copy;
  }

  const std::string& name() const { return name_; }

  std::function<void()> onStep;
  std::vector<float> updates;

 private:
  void note(const std::string& what) {
    if (log_) log_->push_back(name_ + " " + what);
  }
  std::vector<std::string>* log_;
  std::string name_;
};

// An interval recorder whose init sets the run state the way create would.
class IntervalRecorder : public Recorder<ActionInterval> {
 public:
  IntervalRecorder(std::vector<std::string>* log, std::string name, float duration)
      : Recorder(log, std::move(name), duration) {
    initWithDuration(duration);
  }
};

using InstantRecorder = Recorder<ActionInstant>;

class ActionTest : public SceneTest {
 protected:
  // Autoreleased recorders.
  IntervalRecorder* interval(const std::string& name, float duration) {
    auto* action = new IntervalRecorder(&log, name, duration);
    action->autorelease();
    return action;
  }
  InstantRecorder* instant(const std::string& name) {
    auto* action = new InstantRecorder(&log, name, 0);
    action->autorelease();
    return action;
  }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  std::vector<std::string> log;
};

}  // namespace gx::test
