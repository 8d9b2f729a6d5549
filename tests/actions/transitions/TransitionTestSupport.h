#pragma once
// A headless director with a window and recording scenes, driven frame by frame
// at a fixed step, for the scene transitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actions/transitions/TransitionScene.h"
#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/DirectorDoubles.h"
#include "platform/FileUtils.h"
#include "support/TestGLView.h"

namespace gx::test {

class TransitionTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.1f;

  void SetUp() override { openDirector(Size(1136, 640)); }
  void TearDown() override { closeDirector(); }

  void openDirector(const Size& window) {
    setRenderBackendFactory([] { return std::make_unique<testing::SilentRenderBackend>(); });
    view_ = new testing::TestGLView(window);
    director_ = Director::getInstance();
    director_->setOpenGLView(view_);
  }
  void closeDirector() {
    if (Director* director = Director::peekInstance()) director->release();
    if (view_) view_->release();
    view_ = nullptr;
    setRenderBackendFactory(nullptr);
    AsyncTaskPool::destroyInstance();
    FileUtils::destroyInstance();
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
    if (director_->getRunningScene()) director_->replaceScene(outScene_);
    else director_->runWithScene(outScene_);
    frame();
  }
  // Hands the transition to the director and lets it enter.
  void enter(Scene* transition, bool push = false) {
    if (push) director_->pushScene(transition); else director_->replaceScene(transition);
    frame();
  }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(journal_.lines.begin(), journal_.lines.end(), line));
  }
  Size win() const { return director_->getWinSize(); }

  testing::Journal journal_;
  testing::TestGLView* view_ = nullptr;
  Director* director_ = nullptr;
  Scene* outScene_ = nullptr;
};

}  // namespace gx::test
