#pragma once
// A director without GL (480 x 320 window) and a recording script engine for
// every scene test; a node that writes its draws to a shared list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "support/RecordingScriptEngine.h"
#include "support/SceneDoubles.h"
#include "support/TestGLView.h"

namespace gx::test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script = new RecordingScriptEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(script);
    directorScope = std::make_unique<testing::DirectorScope>();
    view = new testing::TestGLView(Size(480, 320));
    director()->setOpenGLView(view);
  }
  void TearDown() override {
    Camera::setVisitingCamera(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    directorScope.reset();
    view->release();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    AsyncTaskPool::destroyInstance();
    FileUtils::destroyInstance();
    ScriptEngineManager::destroyInstance();
    PoolManager::destroyInstance();
  }
  Director* director() const { return directorScope->director; }

  RecordingScriptEngine* script = nullptr;  // owned by the manager
  std::unique_ptr<testing::DirectorScope> directorScope;
  testing::TestGLView* view = nullptr;
};

// A node that appends its name to a list each time it is drawn.
class DrawLog : public Node {
 public:
  static DrawLog* make(std::vector<std::string>* log, const std::string& name, int z = 0) {
    auto* node = new DrawLog(log);
    node->setName(name);
    node->setLocalZOrder(z);
    node->autorelease();
    return node;
  }
  void draw(Renderer*, const Mat4&, uint32_t flags) override {
    log_->push_back(getName());
    lastFlags = flags;
  }
  uint32_t lastFlags = 0;

 private:
  explicit DrawLog(std::vector<std::string>* log) : log_(log) {}
  std::vector<std::string>* log_;
};

}  // namespace gx::test
