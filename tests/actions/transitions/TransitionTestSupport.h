#pragma once
// The director on llvmpipe with a 1136 x 640 window and recording scenes, driven frame by frame
// at a fixed step, for the scene transitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actions/GridActionTestSupport.h"
#include "actions/transitions/TransitionScene.h"
#include "base/Director.h"
#include "base/DirectorDoubles.h"

namespace gx::test {

class TransitionTest : public GridActionTest {
 protected:
  static constexpr float kStep = 0.1f;

  void SetUp() override {
    GridActionTest::SetUp();
    useWindow(Size(1136, 640));
    director_ = director;
  }

  testing::RecordedScene* scene(const std::string& name) {
    auto* s = new testing::RecordedScene(&journal_, name);
    s->init();
    s->autorelease();
    return s;
  }
  // The first frame only switches scenes (its step is zero); later ones advance kStep.
  void frame() { director_->mainLoop(kStep); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs the outgoing scene A; transitions made after this take it as outgoing.
  // A running transition is let finish first.
  void runOut() {
    for (int i = 0; i < 50 && dynamic_cast<TransitionScene*>(director_->getRunningScene()); ++i) frame();
    outScene_ = scene("A");
    if (director_->getRunningScene())
      director_->replaceScene(outScene_);
    else
      director_->runWithScene(outScene_);
    frame();
  }
  // Hands the transition to the director and lets it enter.
  void enter(Scene* transition, bool push = false) {
    if (push)
      director_->pushScene(transition);
    else
      director_->replaceScene(transition);
    frame();
  }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(journal_.lines.begin(), journal_.lines.end(), line));
  }
  Size win() const { return director_->getWinSize(); }

  testing::Journal journal_;
  Director* director_ = nullptr;
  Scene* outScene_ = nullptr;
};

}  // namespace gx::test
