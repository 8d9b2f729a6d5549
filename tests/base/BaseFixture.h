#pragma once
// Shared pieces of the foundation tests: a probe object that reports its death and
// a fixture that tears the object model's singletons down after every test.
#include <functional>

#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "base/ScriptEngineManager.h"

namespace gx::test {

class Probe : public Ref {
 public:
  explicit Probe(int* deaths, std::function<void()> onDeath = nullptr)
      : deaths_(deaths), onDeath_(std::move(onDeath)) {}
  ~Probe() override {
    if (deaths_) ++*deaths_;
    if (onDeath_) onDeath_();
  }

 private:
  int* deaths_;
  std::function<void()> onDeath_;
};

class BaseTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PoolManager::destroyInstance();
    ScriptEngineManager::destroyInstance();
  }
};

}  // namespace gx::test
