// Effect batch buffers: shared and own index buffers, one draw for the quads of one
// material, the refusals, and quad and callback users of one vboType side by side.
#include <gtest/gtest.h>

#include "FxBatchQuadLayer.h"
#include "FxRuntimeFixture.h"
#include "renderer/MeshCommand.h"
#include "renderer/VertexBuffer.h"

namespace gx::test {
namespace {

using fx::QuadBatchBuffer;

// Gives each test a renderer, one effect that owns the batch buffers, and a material with key "a"
// and vboType 3. Layers made with that material therefore meet in the same quad buffer.
class FxBatchRendererTest : public FxRuntimeTest {
 protected:
  void SetUp() override {
    FxRuntimeTest::SetUp();
    renderer.initGLView();
    effect = FxRuntimeEffect::make(nullptr);
    // Holds the effect past the autorelease pool; TearDown gives this reference back before the
    // base fixture is taken down.
    effect->retain();
    material.uniqueKey = "a";
    material.vboType = 3;
  }
  void TearDown() override {
    effect->release();
    FxRuntimeTest::TearDown();
  }
  // Call this after the layers are made, because a buffer sizes its vertices and indices from the
  // quads reserved so far. The layers' own prepare, which sets the material, follows it in these
  // tests.
  void prepare() {
    effect->getBatchRenderer()->forEach([](fx::BatchBufferInterface* buffer) { buffer->prepare(); });
  }
  // Draws and renders the effect's buffers; the draw calls they made.
  int64_t drawBuffers(const Vec4& colour = Vec4(1, 1, 1, 1)) {
    effect->getBatchRenderer()->draw(&renderer, Mat4::IDENTITY, colour);
    // Cleared between queueing and rendering, so the count covers this render alone.
    renderer.clearDrawStats();
    renderer.render();
    return renderer.getDrawnBatches();
  }

  FxRuntimeEffect* effect = nullptr;
  fx::MaterialArchetype material;
};

// Each quad takes 6 indices and 4 vertices. Up to 240 quads use the shared buffer, which has its
// full 240 * 6 = 1440 indices even for one quad; 241 quads need their own with 1446. The vertex
// buffer is always sized to the reservation.
TEST_F(FxBatchRendererTest, IndexBufferBySize) {
  const struct {
    int32_t quads;
    bool shared;
    int indices;
  } cases[] = {{1, true, 1440}, {240, true, 1440}, {241, false, 1446}};
  for (const auto& c : cases) {
    QuadBatchBuffer buffer("fx");
    // Starts at -1 so that the 0 checked below must have been written by reserve.
    int32_t offset = -1;
    ASSERT_TRUE(buffer.reserve(c.quads, &offset));
    EXPECT_EQ(0, offset);
    buffer.prepare();
    ASSERT_NE(nullptr, buffer.getIndexBuffer());
    EXPECT_EQ(c.shared, buffer.getIndexBuffer() == QuadBatchBuffer::sharedIndexBuffer()) << c.quads;
    EXPECT_EQ(c.indices, buffer.getIndexBuffer()->getIndexNumber()) << c.quads;
    EXPECT_EQ(4 * c.quads, buffer.getVertexBuffer()->getVertexNumber());
    EXPECT_EQ(c.quads, buffer.getQuadDrawNum());  // one user writes in place
  }
  // The shared buffer is made again after a teardown.
  QuadBatchBuffer::purgeSharedIndexBuffer();
  ASSERT_NE(nullptr, QuadBatchBuffer::sharedIndexBuffer());
  EXPECT_EQ(1440, QuadBatchBuffer::sharedIndexBuffer()->getIndexNumber());
}

TEST_F(FxBatchRendererTest, OneMaterialSharesOneDrawAndEmptyFramesDrawNothing) {
  FxBatchQuadLayer* a = FxBatchQuadLayer::make(effect, &material, -1, 0);
  FxBatchQuadLayer* b = FxBatchQuadLayer::make(effect, &material, 0, 1);
  QuadBatchBuffer* buffer = a->getQuadBuffer();
  EXPECT_EQ(buffer, b->getQuadBuffer());
  EXPECT_FALSE(buffer->isExclusive());
  prepare();
  a->prepare();
  b->prepare();
  ASSERT_TRUE(a->isUsable() && b->isUsable());
  EXPECT_EQ(0, buffer->getQuadDrawNum());  // shared: nothing drawn until appended
  EXPECT_EQ(0x20 | 0x800 | 0x400, buffer->getProgramBits());

  // Each layer appends one quad, so one draw covers 2 * 6 = 12 indices. Drawing sets the count
  // back to 0; without that the second frame would hold four quads.
  for (int frame = 0; frame < 2; ++frame) {
    a->draw(&renderer, Mat4::IDENTITY, 0);
    b->draw(&renderer, Mat4::IDENTITY, 0);
    EXPECT_EQ(2, buffer->getQuadDrawNum());
    EXPECT_EQ(1, drawBuffers()) << frame;
    EXPECT_EQ(12, renderer.getDrawnVertices());
    EXPECT_EQ(12, buffer->getCommand().getIndexCount());
    EXPECT_EQ(0, buffer->getQuadDrawNum());
  }
  EXPECT_EQ(0, drawBuffers());  // nothing written this frame
}

TEST_F(FxBatchRendererTest, TransparentEffectResetsWithoutDrawing) {
  FxBatchQuadLayer* a = FxBatchQuadLayer::make(effect, &material);
  effect->addChild(a);
  prepare();
  a->prepare();
  effect->start();
  // 2 of 255 is about 0.8 %. The layer is still visited and writes its quad, but the effect drops
  // the count without queueing a draw, so nothing stale is left for the next frame.
  effect->setOpacity(2);  // below 1 %
  effect->visit(&renderer, Mat4::IDENTITY, 0);
  EXPECT_EQ(1, a->getDraws());
  EXPECT_EQ(0, a->getQuadBuffer()->getQuadDrawNum());
  renderer.clearDrawStats();
  renderer.render();
  EXPECT_EQ(0, renderer.getDrawnBatches());

  // The same prepared buffer draws again once the effect is visible, with no second prepare.
  effect->setOpacity(255);
  effect->visit(&renderer, Mat4::IDENTITY, 0);
  renderer.clearDrawStats();
  renderer.render();
  EXPECT_EQ(1, renderer.getDrawnBatches());
}

TEST_F(FxBatchRendererTest, RefusedUsersDrawNothing) {
  // Both materials have vboType 3 and so ask for the same buffer, which holds one material. The
  // first to prepare keeps it, and the other key is refused.
  fx::MaterialArchetype other = material;
  other.uniqueKey = "b";
  FxBatchQuadLayer* first = FxBatchQuadLayer::make(effect, &material);
  FxBatchQuadLayer* second = FxBatchQuadLayer::make(effect, &other);
  prepare();
  first->prepare();
  ::testing::internal::CaptureStdout();
  second->prepare();
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(first->isUsable());
  EXPECT_FALSE(second->isUsable());
  EXPECT_NE(std::string::npos, log.find("a")) << log;
  EXPECT_NE(std::string::npos, log.find("material b is refused")) << log;
  EXPECT_EQ(&material, first->getQuadBuffer()->getMaterial());

  // 16-bit indices: past 16384 quads a buffer takes no more.
  QuadBatchBuffer big("big");
  // 16384 quads have 65536 vertices, the last one at index 65535, the highest a 16-bit index can
  // name. With 16383 reserved, a request for 2 is refused as a whole and leaves the count alone,
  // so a request for 1 still fits.
  int32_t offset = 0;
  EXPECT_TRUE(big.reserve(QuadBatchBuffer::kMaxQuads - 1, &offset));
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(big.reserve(2, &offset));
  EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStdout().find("big"));
  EXPECT_TRUE(big.reserve(1, &offset));
  EXPECT_FALSE(big.reserve(1, &offset));
  EXPECT_EQ(QuadBatchBuffer::kMaxQuads, big.getReservedQuads());
  big.prepare();
  EXPECT_EQ(6 * QuadBatchBuffer::kMaxQuads, big.getIndexBuffer()->getIndexNumber());
}

TEST_F(FxBatchRendererTest, QuadAndCallbackUsersOfOneVboTypeKeepTheirOwnBuffers) {
  fx::MaterialArchetype unset;
  unset.uniqueKey = "q";
  FxBatchQuadLayer* quads = FxBatchQuadLayer::make(effect, &unset);
  fx::CallbackBatchBuffer* callbacks = effect->getBatchRenderer()->getCallbackBuffer(0);
  // The two kinds are looked up by type as well as vboType, so 0 yields two separate buffers.
  callbacks->addReserve(1);
  EXPECT_EQ(2u, effect->getBatchRenderer()->size());
  EXPECT_EQ(quads->getQuadBuffer(), effect->getBatchRenderer()->getBuffer<QuadBatchBuffer>(0));
  prepare();
  quads->prepare();
  quads->draw(&renderer, Mat4::IDENTITY, 0);
  std::vector<Vec4> colours;
  callbacks->push([&colours](const Vec4& colour, const Mat4&) { colours.push_back(colour); });
  callbacks->push(nullptr);  // ignored
  EXPECT_EQ(1u, callbacks->size());
  // Only the quad counts as a draw, since the callback just records its colour. The colour passed
  // to draw reaches the callback unchanged, and the queue is empty afterwards.
  EXPECT_EQ(1, drawBuffers(Vec4(0.5f, 0.5f, 0.5f, 0.5f)));
  ASSERT_EQ(1u, colours.size());
  EXPECT_EQ(0.5f, colours[0].w);
  EXPECT_EQ(0u, callbacks->size());
}

}  // namespace
}  // namespace gx::test
