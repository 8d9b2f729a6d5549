#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "support/SceneDoubles.h"

namespace gx::testing {

// An enabled dispatcher, a scene as the running scene, and a call log.
class DispatcherFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    directorScope = std::make_unique<DirectorScope>();  // nodes take its services
    EventHost::setInstance(&host);
    dispatcher = new EventDispatcher();
    dispatcher->setEnabled(true);
    scene = new FakeScene(dispatcher);
    host.scene = scene;
  }
  void TearDown() override {
    host.scene = nullptr;
    scene->release();
    dispatcher->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    directorScope.reset();
    EventHost::setInstance(&host);
  }

  // A child of parent, owned by the parent.
  FakeNode* child(FakeNode* parent, int localZ = 0) { return adopt(parent, localZ); }
  FakeNode* child(FakeScene* parent, int localZ = 0) { return adopt(parent, localZ); }

  // A custom listener that logs its tag and then runs extra.
  EventListenerCustom* logging(const std::string& name, const std::string& tag,
                               std::function<void(EventCustom*)> extra = {}) {
    return EventListenerCustom::create(name, [this, tag, extra](EventCustom* event) {
      log.push_back(tag);
      if (extra) extra(event);
    });
  }

  std::vector<std::string> takeLog() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  FakeEventHost host;
  std::unique_ptr<DirectorScope> directorScope;
  EventDispatcher* dispatcher = nullptr;
  FakeScene* scene = nullptr;
  std::vector<std::string> log;

 private:
  template <typename Parent>
  FakeNode* adopt(Parent* parent, int localZ) {
    auto* node = new FakeNode(dispatcher);
    parent->addChild(node, localZ);
    node->release();
    return node;
  }
};

using Log = std::vector<std::string>;

}  // namespace gx::testing
