#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/WebSocket.h"

namespace gxtest {

// Records every delegate call in order.
class RecordingWsDelegate : public gx::network::WebSocket::Delegate {
 public:
  struct Message {
    std::string bytes;  // len bytes
    bool binary = false;
    bool zeroAfter = false;
  };
  void handleOpen(gx::network::WebSocket*) override { events.push_back("open"); }
  void handleMessage(gx::network::WebSocket*, const gx::network::WebSocket::Data& data) override {
    Message m;
    m.bytes.assign(data.bytes, static_cast<size_t>(data.len));
    m.binary = data.isBinary;
    m.zeroAfter = !data.isBinary && data.bytes[data.len] == '\0';
    messages.push_back(m);
    events.push_back("message");
  }
  void handleClose(gx::network::WebSocket*) override { events.push_back("close"); }
  void handleError(gx::network::WebSocket*, gx::network::WebSocket::ErrorCode code) override {
    events.push_back("error" + std::to_string(static_cast<int>(code)));
  }
  int count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
  std::vector<std::string> events;
  std::vector<Message> messages;
};

// Owns the director for the test and runs engine-thread frames.
class WsFixture : public ::testing::Test {
 protected:
  void SetUp() override { director_ = gx::Director::getInstance(); }
  void TearDown() override {
    director_->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    director_->release();
  }
  // Runs frames until the condition holds; bounded by a minute of real time (a
  // first connect under ThreadSanitizer on a loaded machine takes seconds).
  template <class Condition>
  bool framesUntil(Condition condition) {
    return framesUntilWithin(condition, std::chrono::seconds(60));
  }
  // Runs frames until the condition holds, resting a millisecond after each
  // frame that left it false; bounded by `limit` of real time.
  template <class Condition>
  bool framesUntilWithin(Condition condition, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() >= until) return false;
      frame();
      if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Waits without running frames (the engine thread is busy elsewhere) until
  // the condition holds; bounded by `limit` of real time.
  template <class Condition>
  bool waitWithoutFrames(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void frame() { director_->getScheduler()->update(0.016f); }
  // Runs frames for a while so late events would show.
  void settle(int ms = 100) {
    for (int i = 0; i < ms / 5; ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  gx::Director* director_ = nullptr;
};

}  // namespace gxtest
