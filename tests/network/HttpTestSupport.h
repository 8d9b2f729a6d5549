#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace gxtest {

// Owns the director, a temp folder as the writable path and one loopback HTTP
// server shared by the suite (civetweb takes long to stop), reset per test.
class HttpFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new gx::test::HttpTestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    server_->reset();
    director_ = gx::Director::getInstance();
    gx::FileUtils::getInstance()->setWritablePath(dir_.path());
  }
  void TearDown() override {
    server_->releaseStalls();
    director_->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    director_->release();
    gx::FileUtils::destroyInstance();
  }
  // Runs 0.1 s frames until the condition holds; bounded to about 15 seconds.
  template <class Condition>
  bool framesUntil(Condition condition, int limitMs = 15000) {
    for (int waited = 0; waited < limitMs; waited += 5) {
      if (condition()) return true;
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
  }
  void frame() { director_->getScheduler()->update(0.1f); }
  // Runs frames for a while so late calls would show.
  void settle(int ms = 300) {
    for (int waited = 0; waited < ms; waited += 5) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  static gx::test::HttpTestServer& server() { return *server_; }

  static gx::test::HttpTestServer* server_;
  gx::Director* director_ = nullptr;
  gx::test::TempDir dir_;
};

}  // namespace gxtest
