// 200 animation trails of 32 segments, each following its own moving target: every
// frame each trail is visited (transform of the target's segment, pulls of the older
// pairs, one custom command queued) and the frame is rendered on a null GL. The
// baseline does the same transforms, pulls and vertex writes and queues one custom
// command each in a plain loop in this binary.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/RenderBackend.h"
#include "fx/AnimTrail.h"
#include "renderer/CustomCommand.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/RendererBackend.h"
#include "scene/Camera.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

namespace {

// Also the divisor of the per_trail counter, so both loops must handle exactly this many trails
// per frame.
constexpr int kTrailBenchCount = 200;
constexpr int kTrailBenchSegments = 32;

// Owns the whole fixture for one benchmark run. Both frame methods move the targets the same way
// and end in one render(), so their times differ only by how the trail work is done.
class TrailBenchWorld {
 public:
  TrailBenchWorld() : view_(gx::Size(960, 640)) {
    gx::setRenderBackendFactory(gx::createRendererBackend);
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
    root_ = gx::Node::create();
    // The raw pointers in targets_ and trails_ are never retained here; they stay valid because
    // root_ holds the nodes as children until the destructor releases it.
    root_->retain();
    for (int i = 0; i < kTrailBenchCount; ++i) {
      gx::Node* target = gx::Node::create();
      root_->addChild(target);
      targets_.push_back(target);
      gx::AnimTrail* trail = gx::AnimTrail::create(kTrailBenchSegments);
      root_->addChild(trail);
      // The offsets 0 and 40 are the segment ends that plainFrame() transforms by hand; change
      // both together.
      trail->setTarget(target, 0, 40);
      trail->setSpaceNode(root_);
      trails_.push_back(trail);
    }
    renderer_ = director_->getRenderer();
  }
  ~TrailBenchWorld() {
    // The queue is emptied first, while the nodes and the commands handed to it are still alive.
    renderer_->clean();
    root_->release();
    gx::Camera::setVisitingCamera(nullptr);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::setRenderBackendFactory(nullptr);
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramStateCache::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::QuadCommand::releaseSharedIndices();
  }
  // A copy would release root_ and tear down the shared singletons a second time.
  TrailBenchWorld(const TrailBenchWorld&) = delete;
  TrailBenchWorld& operator=(const TrailBenchWorld&) = delete;

  void moveTargets() {
    ++frame_;
    for (size_t i = 0; i < targets_.size(); ++i) {
      // Each target circles at radius 100, 0.2 radians per frame and one radian ahead of the
      // previous target: in frame 1, target 3 is at 3.2.
      const float t = static_cast<float>(frame_) * 0.2f + static_cast<float>(i);
      targets_[i]->setPosition(100.0f * std::cos(t), 100.0f * std::sin(t));
      targets_[i]->setRotation(static_cast<float>(frame_) * 7.0f);
    }
  }
  void trailFrame() {
    moveTargets();
    const gx::Mat4 identity;
    for (gx::AnimTrail* trail : trails_) trail->visit(renderer_, identity, 0);
    renderer_->render();
  }

  // The same work without the node: transforms, pulls, vertex writes, one command each.
  struct Plain {
    std::vector<gx::Vec3> vertices = std::vector<gx::Vec3>(2 * kTrailBenchSegments + 2);
    std::vector<gx::Vec2> texCoords = std::vector<gx::Vec2>(2 * kTrailBenchSegments + 2);
    gx::CustomCommand command;
    gx::Mat4 modelView;
  };
  void plainFrame() {
    moveTargets();
    if (plain_.empty()) {
      plain_.resize(targets_.size());
      // Each Plain is allocated separately because the renderer and the draw lambda keep its
      // address between addCommand() and render().
      for (auto& p : plain_) p = std::make_unique<Plain>();
    }
    const gx::Mat4 identity;
    const float rate = 0.5f;
    gx::GLProgramState* state =
        gx::GLProgramState::getOrCreateWithGLProgramName(gx::ProgramKey::PositionTextureUColor);
    for (size_t i = 0; i < targets_.size(); ++i) {
      Plain& p = *plain_[i];
      const gx::Mat4 m = targets_[i]->getNodeToParentTransform(root_);
      gx::Vec3 a, b;
      m.transformVector(0, 0, 0, 1, &a);
      m.transformVector(40, 0, 0, 1, &b);
      gx::Vec3* v = p.vertices.data();
      // The newest pair is written before the pulls, so pair 1 already moves toward this frame's
      // position.
      v[0] = a;
      v[1] = b;
      // Ascending order matters, as each pair is pulled toward its already updated predecessor.
      // With all at 0 and the head moved to 8, pairs 1, 2 and 3 become 4, 2 and 1. The last index
      // touched is 2 * 31 + 1 = 63.
      for (int k = 1; k < kTrailBenchSegments; ++k) {
        v[2 * k] = v[2 * k] * (1 - rate) + v[2 * k - 2] * rate;
        v[2 * k + 1] = v[2 * k + 1] * (1 - rate) + v[2 * k - 1] * rate;
      }
      // The trail node is not visited in this loop; it only supplies its transform.
      p.modelView = identity * trails_[i]->getNodeToParentTransform();
      p.command.init(0, p.modelView, 0);
      Plain* self = &p;
      p.command.func = [self, state] {
        state->apply(self->modelView);
        gx::GL::enableVertexAttribs(gx::GL::VERTEX_ATTRIB_FLAG_POSITION | gx::GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
        // The pointers below are client memory; with an array buffer bound, GL would read them as
        // offsets into it.
        gx::GL::unbindArrayBuffer();
        gx::gl::Api& api = gx::gl::api();
        api.vertexAttribPointer(gx::kAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, self->vertices.data());
        api.vertexAttribPointer(gx::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, self->texCoords.data());
        api.drawArrays(GL_TRIANGLE_STRIP, 0, 2 * kTrailBenchSegments);
      };
      renderer_->addCommand(&p.command);
    }
    renderer_->render();
  }

 private:
  // Declared first, so it is constructed before and destroyed after every other member.
  gx::test::NullGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
  gx::Renderer* renderer_ = nullptr;
  gx::Node* root_ = nullptr;
  std::vector<gx::Node*> targets_;
  std::vector<gx::AnimTrail*> trails_;
  std::vector<std::unique_ptr<Plain>> plain_;
  int frame_ = 0;
};

void BM_TrailsVisitAndDraw(benchmark::State& state) {
  TrailBenchWorld world;
  for (auto _ : state) world.trailFrame();
  // The inverted rate gives time per trail: a frame of 400 microseconds reports 2 microseconds.
  state.counters["per_trail"] = benchmark::Counter(
      kTrailBenchCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TrailsPlainLoop(benchmark::State& state) {
  // Building the world stays outside the timed loop, but the first plainFrame() call also
  // allocates plain_.
  TrailBenchWorld world;
  for (auto _ : state) world.plainFrame();
  state.counters["per_trail"] = benchmark::Counter(
      kTrailBenchCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TrailsVisitAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrailsPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
