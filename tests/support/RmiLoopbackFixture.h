#pragma once

#include <memory>

#include "support/RmiDoubles.h"
#include "support/RmiLoopbackServer.h"

namespace gx::test {

// The RMI fixture with a loopback server up for each case.
class RmiLoopbackFixture : public RmiFixture {
 protected:
  void SetUp() override {
    RmiFixture::SetUp();
    server_ = std::make_unique<RmiLoopbackServer>();
  }
  void TearDown() override {
    server_.reset();
    RmiFixture::TearDown();
  }

  std::unique_ptr<RmiLoopbackServer> server_;
};

}  // namespace gx::test
