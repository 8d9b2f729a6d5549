// Texture atlas edits, buffer update clipping and stencil layer masks, on the
// recording GL fake.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "renderer/GLProgramCache.h"
#include "renderer/StencilStateManager.h"
#include "renderer/TextureAtlas.h"
#include "renderer/VertexBuffer.h"
#include "support/RecordingGL.h"

namespace gx {
namespace {

using test::GLCall;
using test::RecordingGL;

// Answers the stencil depth of a real 8-bit stencil buffer.
class StencilGL : public RecordingGL {
 public:
  void getIntegerv(GLenum pname, GLint* data) override {
    RecordingGL::getIntegerv(pname, data);
    if (pname == GL_STENCIL_BITS) *data = 8;
  }
};

// Quads tagged by a letter in the first vertex's x.
std::string letters(TextureAtlas& atlas) {
  std::string out;
  const TexturedQuad* quads = atlas.getQuads();
  for (ssize_t i = 0; i < atlas.getTotalQuads(); ++i) out += static_cast<char>(quads[i].tl.vertices.x);
  return out;
}

// Writing index i of an atlas that holds i quads grows the count by one, so an empty atlas ends
// with text.size() quads.
void fill(TextureAtlas& atlas, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    TexturedQuad quad{};
    quad.tl.vertices.x = text[i];
    atlas.updateQuad(&quad, static_cast<ssize_t>(i));
  }
}

// Each case edits its own fresh ABCDEFG. The target of a move is where the block starts in the
// result: BC taken from 1 and moved to 4 gives ADEFBCG, with B at index 4. Shrinking the capacity
// below the count drops the quads at the end.
TEST(TextureAtlasTest, EditTable) {
  RecordingGL gl;
  struct Case {
    const char* name;
    void (*edit)(TextureAtlas&);
    const char* expected;
  } cases[] = {
      {"move 2 from 5 to 1", [](TextureAtlas& a) { a.moveQuadsFromIndex(5, 2, 1); }, "AFGBCDE"},
      {"move 2 from 1 to 4", [](TextureAtlas& a) { a.moveQuadsFromIndex(1, 2, 4); }, "ADEFBCG"},
      {"insert at 2",
       [](TextureAtlas& a) {
         TexturedQuad quad{};
         quad.tl.vertices.x = 'X';
         a.insertQuad(&quad, 2);
       },
       "ABXCDEFG"},
      {"remove at 3", [](TextureAtlas& a) { a.removeQuadAtIndex(3); }, "ABCEFG"},
      {"remove 2 at 1", [](TextureAtlas& a) { a.removeQuadsAtIndex(1, 2); }, "ADEFG"},
      {"resize to 4", [](TextureAtlas& a) { EXPECT_TRUE(a.resizeCapacity(4)); }, "ABCD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextureAtlas atlas;
    // Ten slots for seven quads leave room for the eighth one of the insert case.
    ASSERT_TRUE(atlas.initWithTexture(nullptr, 10));
    fill(atlas, "ABCDEFG");
    c.edit(atlas);
    EXPECT_EQ(letters(atlas), c.expected);
  }
}

TEST(TextureAtlasTest, UpdatePastTheEndGrowsTheCountAndDrawsByOffset) {
  RecordingGL gl;
  TextureAtlas atlas;
  ASSERT_TRUE(atlas.initWithTexture(nullptr, 20));
  TexturedQuad quad{};
  // The atlas is empty here, so writing index 9 makes the count 10, one past the highest index
  // written.
  atlas.updateQuad(&quad, 9);
  EXPECT_EQ(atlas.getTotalQuads(), 10);
  EXPECT_EQ(atlas.getDescription(), "<TextureAtlas | totalQuads = 10>");
  gl.clear();
  atlas.drawNumberOfQuads(3, 2);
  std::vector<GLCall> draws = gl.callsTo("glDrawElements");
  ASSERT_EQ(draws.size(), 1u);
  // Six indices a quad: 3 quads draw 18 indices, and starting at quad 2 skips 2 * 6 indices of 2
  // bytes each, a byte offset of 24.
  EXPECT_EQ(draws[0].args[1], 18);
  EXPECT_EQ(draws[0].args[3], 24);
  EXPECT_EQ(gl.count("glBufferSubData"), 1u);  // dirty: uploaded once
  gl.clear();
  atlas.drawNumberOfQuads(3, 2);
  // The first draw uploaded the quads and nothing has changed since, so the second draw only
  // reuses the buffer.
  EXPECT_EQ(gl.count("glBufferSubData"), 0u);
}

TEST(TextureAtlasTest, CapacityIsCappedAtWhatSixteenBitIndicesAddress) {
  RecordingGL gl;
  TextureAtlas atlas;
  ASSERT_TRUE(atlas.initWithTexture(nullptr, 20000));
  EXPECT_EQ(atlas.getCapacity(), TextureAtlas::kMaxCapacity);
  const unsigned short* indices = atlas.getIndices();
  ssize_t last = TextureAtlas::kMaxCapacity - 1;
  // With four vertices a quad, quad n uses vertices 4n to 4n + 3. The last one that fits is quad
  // 16383, whose fourth vertex is 65535, the largest unsigned 16-bit value.
  EXPECT_EQ(indices[last * 6 + 3], 65535);
  // Asking for more than the cap still reports success; the capacity simply stays at the cap.
  EXPECT_TRUE(atlas.resizeCapacity(30000));
  EXPECT_EQ(atlas.getCapacity(), TextureAtlas::kMaxCapacity);
}

TEST(BufferTest, UpdatesAreClippedToTheBuffer) {
  RecordingGL gl;
  PoolManager::getInstance();
  VertexBuffer* vb = VertexBuffer::create(16, 10);
  ASSERT_NE(vb, nullptr);
  std::vector<char> data(16 * 4);
  // The buffer holds 10 vertices of 16 bytes. Four from vertex 8 are cut to the two that fit, 32
  // bytes at offset 128. A begin of -3 becomes 0 and the count stays 4, so 64 bytes go to offset
  // 0. A count of zero, or a begin past the end, returns false and writes nothing.
  struct Case {
    int count, begin;
    bool ok;
    double offset, bytes;
  } cases[] = {{4, 8, true, 8 * 16, 2 * 16}, {4, -3, true, 0, 4 * 16}, {0, 0, false, 0, 0}, {4, 12, false, 0, 0}};
  for (const Case& c : cases) {
    gl.clear();
    EXPECT_EQ(vb->updateVertices(data.data(), c.count, c.begin), c.ok);
    std::vector<GLCall> writes = gl.callsTo("glBufferSubData");
    ASSERT_EQ(writes.size(), c.ok ? 1u : 0u);
    if (c.ok) {
      EXPECT_EQ(writes[0].args[1], c.offset);
      EXPECT_EQ(writes[0].args[2], c.bytes);
    }
  }
  EXPECT_FALSE(vb->updateVertices(nullptr, 1, 0));
  EXPECT_EQ(VertexBuffer::create(0, 10), nullptr);
  IndexBuffer* ib = IndexBuffer::create(IndexBuffer::IndexType::INDEX_TYPE_UINT_32, 8);
  ASSERT_NE(ib, nullptr);
  EXPECT_EQ(ib->getSizePerIndex(), 4);
  PoolManager::destroyInstance();
}

// The layers are entered one inside the other and none is left until all ten are open. Layer n
// below 8 owns bit 1 << n and tests it together with every bit under it, so content shows only
// where all enclosing stencils passed.
TEST(StencilTest, NestedLayersUseOneBitEachAndDeeperOnesAreCapped) {
  StencilGL gl;
  std::vector<StencilStateManager> layers(10);
  std::vector<std::vector<double>> contentTests;
  for (StencilStateManager& layer : layers) {
    gl.clear();
    layer.onBeforeVisit();
    layer.onAfterDrawStencil();
    std::vector<GLCall> funcs = gl.callsTo("glStencilFunc");
    // Entering a layer may set the stencil function more than once; the last call, made after the
    // stencil is drawn, is the test its content is drawn under.
    contentTests.push_back(funcs.back().args);
  }
  EXPECT_EQ(StencilStateManager::getCurrentLayer(), 9);
  // Layer 0: mask 1; layer 1: masks 3 (its bit and the enclosing one).
  EXPECT_EQ(contentTests[0], (std::vector<double>{GL_EQUAL, 1, 1}));
  EXPECT_EQ(contentTests[1], (std::vector<double>{GL_EQUAL, 3, 3}));
  // Layer 7 takes the last of the 8 bits: 128 + 127 = 255.
  EXPECT_EQ(contentTests[7], (std::vector<double>{GL_EQUAL, 255, 255}));
  // Layers 8 and 9 have no bit: they keep the enclosing test instead of shifting past 8 bits.
  for (int i = 8; i < 10; ++i) EXPECT_NE(contentTests[i][0], GL_EQUAL);
  // Layers are left innermost first, the reverse of how they were entered, which brings the shared
  // current layer back to -1, its value when none is open.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) it->onAfterVisit();
  EXPECT_EQ(StencilStateManager::getCurrentLayer(), -1);
  // The cache is a singleton and would outlive gl, which is local to this test.
  GLProgramCache::destroyInstance();
}

// An inverted layer shows its content where the stencil was not drawn. The first glStencilOp
// replaces, to set the layer's bit everywhere; the second zeroes, so that drawing the stencil
// clears the bit under its shape. The first argument checked here is the action for a failed
// stencil test.
TEST(StencilTest, InvertedLayerSetsItsBitEverywhereThenClearsIt) {
  StencilGL gl;
  StencilStateManager layer;
  layer.setInverted(true);
  layer.onBeforeVisit();
  std::vector<GLCall> ops = gl.callsTo("glStencilOp");
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].args[0], GL_REPLACE);
  EXPECT_EQ(ops[1].args[0], GL_ZERO);
  layer.onAfterDrawStencil();
  layer.onAfterVisit();
  // The stencil test was off before: it is off again.
  std::vector<GLCall> disables = gl.callsTo("glDisable");
  ASSERT_FALSE(disables.empty());
  EXPECT_EQ(disables.back().args[0], GL_STENCIL_TEST);
  GLProgramCache::destroyInstance();
}

}  // namespace
}  // namespace gx
