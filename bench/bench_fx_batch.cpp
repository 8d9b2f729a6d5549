// Effect batch buffers: 20 effects of 10 quad users of one material (200 quads a
// frame appended to each effect's shared buffer) visited and drawn on a null GL,
// against a loop writing the same 44-byte vertices into one array and queueing one
// mesh command per effect (target: within 1.5x). Also the frame walk of 50 effects
// of 20 layers with two motions each.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "fx/FxBatchQuadLayer.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/MeshCommand.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/VertexBuffer.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

constexpr int kFxBatchBenchEffects = 20;
constexpr int kFxBatchBenchUsers = 10;
constexpr int kFxWalkBenchEffects = 50;
constexpr int kFxWalkBenchLayers = 20;

class FxBatchBenchEffect : public fx::FxEffect {
 public:
  // The new effect's one reference belongs to the autorelease pool, so a caller must retain it or
  // give it to a parent before the pool is next cleared. BM_FxFrameWalk does the first,
  // BM_FxBatchEffects the second.
  static FxBatchBenchEffect* make(const fx::EffectArchetype* archetype) {
    auto* effect = new FxBatchBenchEffect();
    effect->autorelease();
    effect->initWithArchetype(archetype);
    return effect;
  }

 private:
  FxBatchBenchEffect() : FxEffect(0) {}
};

// The null GL is the first member, so it exists before the constructor makes the view and outlives
// the destructor's body, where buffers and program caches are torn down. A benchmark has to
// release what it retained before the world goes out of scope.
struct FxBatchBenchWorld {
  FxBatchBenchWorld() {
    view = new testing::TestGLView(Size(1136, 640));
    director = Director::getInstance();
    director->setOpenGLView(view);
    RenderState::initialize();
    material.uniqueKey = "glow";
    archetype.maxKeyFrame = 300;
  }
  ~FxBatchBenchWorld() {
    // Two clears are needed: this one frees autoreleased objects while the director and view still
    // exist, the later one whatever those two releases left in the pool. The program caches go
    // after that.
    PoolManager::getInstance()->getCurrentPool()->clear();
    fx::QuadBatchBuffer::purgeSharedIndexBuffer();
    if (director) director->release();
    if (view) view->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    RenderState::finalize();
  }

  test::NullGL gl;
  testing::TestGLView* view = nullptr;
  Director* director = nullptr;
  fx::MaterialArchetype material;
  fx::EffectArchetype archetype;
};

void BM_FxBatchEffects(benchmark::State& state) {
  FxBatchBenchWorld world;
  Node* root = Node::create();
  root->retain();
  for (int e = 0; e < kFxBatchBenchEffects; ++e) {
    FxBatchBenchEffect* effect = FxBatchBenchEffect::make(&world.archetype);
    std::vector<test::FxBatchQuadLayer*> users;
    for (int u = 0; u < kFxBatchBenchUsers; ++u) {
      // User u covers u * 0.1 to u * 0.1 + 0.1, so user 3 gets 0.3 to 0.4. BM_FxBatchPlainLoop
      // builds its quads from the same pairs; change both together.
      users.push_back(test::FxBatchQuadLayer::make(effect, &world.material, u * 0.1f, u * 0.1f + 0.1f));
    }
    // Buffers are prepared once all ten users exist, as forEach reaches only the buffers present
    // by then; the users' own prepare follows.
    effect->getBatchRenderer()->forEach([](fx::BatchBufferInterface* buffer) { buffer->prepare(); });
    for (test::FxBatchQuadLayer* user : users) {
      user->prepare();
      effect->getRootLayer()->addLayer(user);
    }
    effect->setPosition3D(Vec3(static_cast<float>(e), 0, 0));
    effect->start();
    root->addChild(effect);
  }
  Renderer renderer;
  renderer.initGLView();
  for (auto _ : state) {
    root->visit(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
    renderer.clear();
  }
  root->release();
  state.SetItemsProcessed(state.iterations() * kFxBatchBenchEffects * kFxBatchBenchUsers);
}
BENCHMARK(BM_FxBatchEffects)->Unit(benchmark::kMicrosecond);

// The same quads written straight into one array per effect, one mesh command each.
void BM_FxBatchPlainLoop(benchmark::State& state) {
  FxBatchBenchWorld world;
  GLProgramState* program = fx::getProgram(fx::kFxVertexColor | fx::kFxUVExtend | fx::kFxUVRepeat)->clone();
  program->retain();
  RenderState::StateBlock* block = RenderState::StateBlock::create();
  block->retain();
  IndexBuffer* indices = fx::QuadBatchBuffer::sharedIndexBuffer();
  // Held by pointer so that the command, whose address the renderer is given, stays put when the
  // vector grows.
  struct Plain {
    std::vector<fx::EffectVertex> vertices;
    VertexBuffer* buffer;
    MeshCommand command;
    Mat4 transform;
  };
  std::vector<std::unique_ptr<Plain>> effects;
  for (int e = 0; e < kFxBatchBenchEffects; ++e) {
    auto plain = std::make_unique<Plain>();
    // Four vertices a quad make 40 per effect, drawn below through 6 * 10 = 60 indices, two
    // triangles a quad.
    plain->vertices.resize(4 * kFxBatchBenchUsers);
    plain->buffer = VertexBuffer::create(sizeof(fx::EffectVertex), 4 * kFxBatchBenchUsers);
    plain->buffer->retain();
    Mat4::createTranslation(static_cast<float>(e), 0, 0, &plain->transform);
    effects.push_back(std::move(plain));
  }
  Renderer renderer;
  renderer.initGLView();
  for (auto _ : state) {
    for (auto& plain : effects) {
      for (int u = 0; u < kFxBatchBenchUsers; ++u) {
        fx::EffectQuad quad;
        test::fxBatchBuildQuad(plain->transform, u * 0.1f, u * 0.1f + 0.1f, quad);
        // Copies a whole quad over four consecutive vertices: user 3 fills vertices 12 to 15. This
        // relies on EffectQuad being exactly four EffectVertex in size; a larger one would run
        // past the last user's slot.
        std::memcpy(&plain->vertices[static_cast<size_t>(4 * u)], &quad, sizeof quad);
      }
      plain->buffer->updateVertices(plain->vertices.data(), static_cast<int>(plain->vertices.size()), 0);
      // The vertices were already built with the effect's transform, so the command carries the
      // identity; passing the transform here too would move them twice.
      plain->command.init(0, 0, program, block, plain->buffer->getVBO(), indices->getVBO(), GL_TRIANGLES,
                          GL_UNSIGNED_SHORT, 6 * kFxBatchBenchUsers, Mat4::IDENTITY, RenderCommand::FLAGS_RENDER_AS_3D);
      plain->command.setTransparent(true);
      renderer.addCommand(&plain->command);
    }
    renderer.render();
    renderer.clear();
  }
  for (auto& plain : effects) plain->buffer->release();
  block->release();
  program->release();
  state.SetItemsProcessed(state.iterations() * kFxBatchBenchEffects * kFxBatchBenchUsers);
}
BENCHMARK(BM_FxBatchPlainLoop)->Unit(benchmark::kMicrosecond);

// 50 effects of 20 layers, each with a position and an alpha motion, stepped a frame.
void BM_FxFrameWalk(benchmark::State& state) {
  FxBatchBenchWorld world;
  // One value a frame from 0 to 300 inclusive, hence 301 entries to match lastKeyIndex; frame 150
  // holds 1.5.
  std::vector<float> values(301);
  for (size_t f = 0; f < values.size(); ++f) values[f] = static_cast<float>(f) * 0.01f;
  for (int l = 0; l < kFxWalkBenchLayers; ++l) {
    auto record = std::make_unique<fx::LayerArchetype>();
    record->name = "layer" + std::to_string(l);
    // Layers hang in chains of four: layer4 has no parent, layer5 hangs on layer4, layer6 on
    // layer5 and layer7 on layer6. Twenty layers give five such chains.
    record->hangObjId = l % 4 ? "layer" + std::to_string(l - 1) : "";
    record->scale[0] = record->scale[1] = record->scale[2] = 1;
    record->frames.assign(250, true);
    for (int32_t type : {0, 10}) {
      fx::MotionArchetype motion;
      motion.type = type;
      motion.values = values;
      motion.lastKeyIndex = 300;
      record->motions.push_back(motion);
    }
    world.archetype.layers.push_back(std::move(record));
  }
  std::vector<fx::FxEffect*> effects;
  for (int e = 0; e < kFxWalkBenchEffects; ++e) {
    FxBatchBenchEffect* effect = FxBatchBenchEffect::make(&world.archetype);
    effect->retain();
    effect->setLoopCount(0);
    effect->start();
    effects.push_back(effect);
  }
  for (auto _ : state) {
    // Update alone is timed, with no visit or drawing; an item is one layer, so each pass counts
    // 50 * 20 = 1000.
    for (fx::FxEffect* effect : effects) effect->update(1.0f / 30);
  }
  for (fx::FxEffect* effect : effects) effect->release();
  state.SetItemsProcessed(state.iterations() * kFxWalkBenchEffects * kFxWalkBenchLayers);
}
BENCHMARK(BM_FxFrameWalk)->Unit(benchmark::kMicrosecond);

}  // namespace


