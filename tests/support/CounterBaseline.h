#pragma once
// Leak oracle over the framework's live-object counters: snapshot at the start of a
// test, compare at the end. Header-only so only programs linking cdf pull it in.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/util/ObjectManager.h"

namespace gx::test {

class CounterBaseline {
 public:
  CounterBaseline() : start_(read()) {}

  // Adds a failure for every counter that differs from the snapshot.
  void expectUnchanged() const {
    for (const auto& [name, count] : read()) {
      auto it = start_.find(name);
      const int32_t before = it == start_.end() ? 0 : it->second;
      EXPECT_EQ(count, before) << "live count of \"" << name << "\" changed";
    }
  }

  int32_t delta(const std::string& name) const {
    const auto now = read();
    auto a = now.find(name);
    auto b = start_.find(name);
    return (a == now.end() ? 0 : a->second) - (b == start_.end() ? 0 : b->second);
  }

 private:
  static std::map<std::string, int32_t> read() {
    std::map<std::string, int32_t> out;
    for (const auto& [name, count] : cdf::CObjectManager::instance().snapshot()) out[name] += count;
    return out;
  }
  std::map<std::string, int32_t> start_;
};

// A fixture whose tests must leave every framework counter where it found it.
class CounterCheckedTest : public ::testing::Test {
 protected:
  void TearDown() override { baseline_.expectUnchanged(); }
  CounterBaseline baseline_;
};

}  // namespace gx::test
