// The program cache and the programs' built-ins as the running director feeds them.
#include "HeadlessFixture.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "base/AsyncTaskPool.h"
#include "renderer/BuiltinUniformSource.h"
#include "renderer/GLProgram.h"
#include "support/TestGLView.h"

namespace gx::test {
namespace {

class DirectorWiring : public HeadlessGLTest {
 protected:
  void SetUp() override {
    HeadlessGLTest::SetUp();
    view_ = new testing::TestGLView(Size(960, 640));
    director_ = Director::getInstance();
    director_->setOpenGLView(view_);
  }
  void TearDown() override {
    if (Director* director = Director::peekInstance()) director->release();
    view_->release();
    AsyncTaskPool::destroyInstance();
    FileUtils::destroyInstance();
    HeadlessGLTest::TearDown();
    setEngineHook(EngineHook::DestroyProgramCache, nullptr);
  }

  testing::TestGLView* view_ = nullptr;
  Director* director_ = nullptr;
};

TEST_F(DirectorWiring, BuiltinsFollowTheDirectorsStacksAndResetDropsTheCache) {
  BuiltinUniformSource* source = BuiltinUniformSource::get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(&source->getProjectionMatrix(0),
            &director_->getProjectionMatrix(0)) << "the director's own projection";
  EXPECT_EQ(source->getTotalFrames(), director_->getTotalFrames());

  GLProgramCache* cache = GLProgramCache::getInstance();
  ASSERT_NE(cache, nullptr);
  GLProgram* lit = cache->getGLProgram(GLProgramCache::keyForType(20));
  const GLuint before = lit->getProgram();
  // The cache listens on the director's dispatcher without being told.
  director_->getEventDispatcher()->dispatchCustomEvent("config_file_loaded");
  EXPECT_NE(cache->getGLProgram(GLProgramCache::keyForType(20))->getProgram(), before);

  cache->retain();  // keeps the old cache's address from being reused
  director_->restart();
  director_->mainLoop(1.0f / 60);
  EXPECT_EQ(cache->getReferenceCount(), 1u) << "the reset released the cache";
  GLProgramCache* rebuilt = GLProgramCache::getInstance();
  EXPECT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, cache);
  cache->release();
}

}  // namespace
}  // namespace gx::test
