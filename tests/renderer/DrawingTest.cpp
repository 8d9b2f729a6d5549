// Immediate drawing, frame buffer clears, vertex data and primitives on the
// recording GL fake: which GL calls they make and what they add to the
// renderer's counters.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actions/PointArray.h"
#include "base/AutoreleasePool.h"
#include "renderer/CustomCommand.h"
#include "renderer/DrawPrimitives.h"
#include "renderer/FrameBuffer.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/PrimitiveCommand.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/VertexBuffer.h"
#include "renderer/VertexData.h"
#include "gl/GLFixture.h"
#include "support/RecordingGL.h"
#include "support/TestGLView.h"

namespace gx {
namespace {

using test::GLCall;
using test::RecordingGL;

// Answers GL_FRAMEBUFFER_BINDING with a settable name.
class FramebufferGL : public RecordingGL {
 public:
  // The base call runs first, so the query is still recorded and writes its own answer; only the
  // frame buffer binding is then replaced. The clear test relies on that record, as it expects
  // glGetIntegerv at the head of its list.
  void getIntegerv(GLenum pname, GLint* data) override {
    RecordingGL::getIntegerv(pname, data);
    if (pname == GL_FRAMEBUFFER_BINDING) *data = bound;
  }
  // Changes only when a test assigns it: a recorded glBindFramebuffer leaves it alone, so the test
  // decides what the code under test believes is bound.
  GLint bound = 0;
};

// Gives each test its own renderer on the recording fake. Tests queue draws through renderOnce and
// then compare the recorded GL calls with the renderer's counters.
class DrawingTest : public test::RecordingGLTest {
 protected:
  void SetUp() override {
    RecordingGLTest::SetUp();
    PoolManager::getInstance();
    renderer.initGLView();
  }
  void TearDown() override {
    // What immediate drawing holds is dropped before the program cache, then the pool goes, and
    // the base fixture is torn down last, so that cleanup still runs under the set-up it was made
    // with.
    DrawPrimitives::free();
    GLProgramCache::destroyInstance();
    PoolManager::destroyInstance();
    RecordingGLTest::TearDown();
  }

  // Runs the draw code inside a render pass, where draws count on this renderer.
  void renderOnce(const std::function<void()>& draw) {
    // The command lives on the stack, so the queue must be rendered before this function returns;
    // render() below does that and runs the draw code in the process.
    CustomCommand command;
    command.init(0);
    command.func = draw;
    renderer.addCommand(&command);
    // Clearing after the command is queued and before the render leaves only the calls of this one
    // pass in the record.
    gl.clear();
    renderer.render();
  }

  Renderer renderer;
};

// Curves are given in segments and drawn in points, one more than the segments: a circle of 10
// segments sends 11, and 12 with the line to its centre; a bezier of 8 sends 9, a spline of 6
// sends 7. An outlined rectangle is four separate lines, hence four batches and 8 vertices.
TEST_F(DrawingTest, ImmediateDrawsUseTheirModeAndCountTheirVertices) {
  const Vec2 five[5] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 2}};
  PointArray* spline = PointArray::create(4);
  for (const Vec2& p : {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}) spline->appendControlPoint(p);
  struct Case {
    const char* name;
    std::function<void()> draw;
    GLenum mode;
    std::vector<int> counts;  // one entry per glDrawArrays
  } cases[] = {
      {"point", [] { DrawPrimitives::drawPoint(Vec2(1, 1)); }, GL_POINTS, {1}},
      {"points", [&] { DrawPrimitives::drawPoints(five, 4); }, GL_POINTS, {4}},
      {"line", [] { DrawPrimitives::drawLine(Vec2(0, 0), Vec2(1, 1)); }, GL_LINES, {2}},
      {"rect", [] { DrawPrimitives::drawRect(Vec2(0, 0), Vec2(4, 4)); }, GL_LINES, {2, 2, 2, 2}},
      {"solid rect", [] { DrawPrimitives::drawSolidRect(Vec2(0, 0), Vec2(4, 4), Color4F::RED); },
       GL_TRIANGLE_FAN, {4}},
      {"open poly", [&] { DrawPrimitives::drawPoly(five, 5, false); }, GL_LINE_STRIP, {5}},
      {"closed poly", [&] { DrawPrimitives::drawPoly(five, 5, true); }, GL_LINE_LOOP, {5}},
      {"solid poly", [&] { DrawPrimitives::drawSolidPoly(five, 3, Color4F::RED); }, GL_TRIANGLE_FAN, {3}},
      {"circle to centre", [] { DrawPrimitives::drawCircle(Vec2(0, 0), 5, 0, 10, true); }, GL_LINE_STRIP, {12}},
      {"circle", [] { DrawPrimitives::drawCircle(Vec2(0, 0), 5, 0, 10, false); }, GL_LINE_STRIP, {11}},
      {"solid circle", [] { DrawPrimitives::drawSolidCircle(Vec2(0, 0), 5, 0, 10); }, GL_TRIANGLE_FAN, {11}},
      {"quad bezier", [] { DrawPrimitives::drawQuadBezier(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0), 8); },
       GL_LINE_STRIP, {9}},
      {"cubic bezier",
       [] { DrawPrimitives::drawCubicBezier(Vec2(0, 0), Vec2(1, 2), Vec2(2, 2), Vec2(3, 0), 8); }, GL_LINE_STRIP,
       {9}},
      {"cardinal spline", [&] { DrawPrimitives::drawCardinalSpline(spline, 0.2f, 6); }, GL_LINE_STRIP, {7}},
      {"catmull-rom", [&] { DrawPrimitives::drawCatmullRom(spline, 6); }, GL_LINE_STRIP, {7}},
      // Degenerate input draws nothing.
      {"no segments", [] { DrawPrimitives::drawSolidCircle(Vec2(0, 0), 5, 0, 0); }, GL_TRIANGLE_FAN, {}},
      {"no points", [] { DrawPrimitives::drawPoly(nullptr, 3, true); }, GL_LINE_LOOP, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One renderer serves all the cases, so without this reset the counters would carry over from
    // the case before.
    renderer.clearDrawStats();
    renderOnce(c.draw);
    std::vector<GLCall> draws = gl.callsTo("glDrawArrays");
    // Fatal on a mismatch, because the loop below indexes the expected counts by the recorded
    // draws.
    ASSERT_EQ(draws.size(), c.counts.size());
    int64_t vertices = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
      // The arguments are mode, first vertex and vertex count; each draw starts at vertex 0.
      EXPECT_EQ(draws[i].args, (std::vector<double>{static_cast<double>(c.mode), 0, double(c.counts[i])}));
      vertices += c.counts[i];
    }
    // For the degenerate cases the expected list is empty, so both counters must stay at 0.
    EXPECT_EQ(renderer.getDrawnBatches(), static_cast<int64_t>(c.counts.size()));
    EXPECT_EQ(renderer.getDrawnVertices(), vertices);
    // Only the position array: two floats a point, straight from client memory.
    if (!draws.empty()) {
      // Argument 1 of glVertexAttribPointer is the number of components per vertex. The guard
      // keeps back() off an empty list when nothing was drawn.
      EXPECT_EQ(gl.callsTo("glVertexAttribPointer").back().args[1], 2);
    }
  }
}

// A buffer left bound by a script or other draw code must not be read in place
// of the client-memory points.
TEST_F(DrawingTest, ImmediateDrawsReadClientMemoryWhateverBufferWasLeftBound) {
  const Vec2 three[3] = {{0, 0}, {1, 0}, {1, 1}};
  const std::function<void()> draws[] = {
      [] { DrawPrimitives::drawPoint(Vec2(1, 1)); },
      [&] { DrawPrimitives::drawSolidPoly(three, 3, Color4F::RED); },
      [] { DrawPrimitives::drawCircle(Vec2(0, 0), 5, 0, 10, false); },
  };
  for (const auto& draw : draws) {
    renderOnce([&] {
      // Bound inside the pass, right before the draw, so that nothing the renderer does earlier in
      // the pass can hide the stray buffer.
      gl::api().bindBuffer(GL_ARRAY_BUFFER, 7);
      draw();
    });
    // Replays the recorded binds in order: -1 until the first one, 7 after the stray bind, and it
    // must be 0 by the time the pointer is set and the draw is made.
    double bound = -1;  // the array buffer as GL would see it
    size_t checked = 0;
    for (const GLCall& call : gl.calls) {
      if (call.name == "glBindBuffer" && call.args[0] == GL_ARRAY_BUFFER) bound = call.args[1];
      if (call.name == "glVertexAttribPointer" || call.name == "glDrawArrays") {
        EXPECT_EQ(bound, 0) << call.name;
        ++checked;
      }
    }
    // One pointer call and one draw for each case; without this count the loop would pass even if
    // neither had been recorded.
    EXPECT_EQ(checked, 2u);
  }
}

TEST_F(DrawingTest, ImmediateProgramIsMadeAgainAfterFree) {
  // Drawn outside a render pass, just so that there is a program to free.
  DrawPrimitives::drawPoint(Vec2(0, 0));
  DrawPrimitives::free();
  GLProgramCache::destroyInstance();
  renderOnce([] { DrawPrimitives::drawLine(Vec2(0, 0), Vec2(1, 1)); });
  EXPECT_EQ(gl.count("glDrawArrays"), 1u);
  // The counter was never reset here, so 1 also shows that the point drawn outside the pass did
  // not count on this renderer.
  EXPECT_EQ(renderer.getDrawnBatches(), 1);
}

TEST_F(DrawingTest, TextureDrawsCountLikeEveryOtherDraw) {
  auto* texture = new Texture2D();
  const uint8_t pixels[4] = {1, 2, 3, 4};
  ASSERT_TRUE(texture->initWithData(pixels, 4, PixelFormat::RGBA8888, 1, 1, Size(1, 1)));
  renderOnce([texture] {
    texture->drawInRect(Rect(0, 0, 2, 2));
    texture->drawAtPoint(Vec2(1, 1));
  });
  EXPECT_EQ(gl.count("glDrawArrays"), 2u);
  EXPECT_EQ(renderer.getDrawnBatches(), 2);
  // Each of the two draws is a quad of four vertices.
  EXPECT_EQ(renderer.getDrawnVertices(), 8);
  texture->release();
}

TEST(FrameBufferTest, ClearAllClearsTheDefaultWithItsOwnValuesAndRebindsThePrevious) {
  FramebufferGL gl;
  PoolManager::getInstance();
  // With no view and no default made yet there is nothing to return.
  EXPECT_EQ(experimental::FrameBuffer::getOrCreateDefaultFBO(nullptr), nullptr);
  auto* view = new testing::TestGLView(Size(480, 320));
  // Must be set before the default is made, since it takes the name bound at that moment as its
  // own.
  gl.bound = 7;
  experimental::FrameBuffer* fbo = experimental::FrameBuffer::getOrCreateDefaultFBO(view);
  ASSERT_NE(fbo, nullptr);
  // This reference keeps the object alive past the destruction of the pool further down, so that
  // the release after it is what ends it.
  fbo->retain();
  EXPECT_TRUE(fbo->isDefaultFBO());
  EXPECT_EQ(fbo->getFBO(), 7u);
  // Once the default exists it is returned even without a view.
  EXPECT_EQ(experimental::FrameBuffer::getOrCreateDefaultFBO(nullptr), fbo);
  fbo->setClearColor(Color4F(0.25f, 0.5f, 0.75f, 1));

  gl.bound = 9;  // something else is bound when the frame starts
  gl.clear();
  experimental::FrameBuffer::clearAllFBOs();
  std::vector<std::string> names;
  for (const GLCall& call : gl.calls) names.push_back(call.name);
  EXPECT_EQ(names, (std::vector<std::string>{"glGetIntegerv", "glBindFramebuffer", "glClearColor", "glClearDepthf",
                                             "glClearStencil", "glClear", "glBindFramebuffer"}));
  EXPECT_EQ(gl.calls[1].args[1], 7);
  // These fractions are exact in a float, so they compare equal to the doubles in the record.
  EXPECT_EQ(gl.calls[2].args, (std::vector<double>{0.25, 0.5, 0.75, 1}));
  EXPECT_EQ(gl.calls[3].args[0], 1.0);
  EXPECT_EQ(gl.calls[5].args[0], GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The 9 comes from the glGetIntegerv at the start of the clear and is put back at its end.
  EXPECT_EQ(gl.calls[6].args[1], 9);

  // The view's frame buffer is not ours to delete; once gone, nothing is cleared.
  PoolManager::destroyInstance();
  fbo->release();
  EXPECT_EQ(gl.count("glDeleteFramebuffers"), 0u);
  gl.clear();
  experimental::FrameBuffer::clearAllFBOs();
  EXPECT_TRUE(gl.calls.empty());
  EXPECT_EQ(experimental::FrameBuffer::getOrCreateDefaultFBO(nullptr), nullptr);
  view->release();
}

class VertexDataTest : public DrawingTest {
 protected:
  // Fields not set here keep their defaults, which the stream test sees as GL_FLOAT and GL_FALSE
  // in the pointer call.
  static VertexStreamAttribute stream(int semantic, int size, int offset) {
    VertexStreamAttribute attribute;
    attribute.semantic = semantic;
    attribute.size = size;
    attribute.offset = offset;
    return attribute;
  }
  // Binds of buffer 0 are left out, so unbinding after use does not disturb the count.
  int arrayBufferBinds() const {
    int binds = 0;
    for (const GLCall& call : gl.callsTo("glBindBuffer")) binds += call.args[0] == GL_ARRAY_BUFFER && call.args[1] != 0;
    return binds;
  }
};

TEST_F(VertexDataTest, StreamsShareBindsPerBufferAndEnableTheirArrays) {
  // Twenty bytes a vertex: three floats at offset 0 take 12, and two floats at offset 12 take the
  // other 8.
  VertexBuffer* interleaved = VertexBuffer::create(20, 4);
  VertexBuffer* colours = VertexBuffer::create(4, 4);
  ASSERT_TRUE(interleaved && colours);

  VertexData* one = VertexData::create();
  one->setStream(interleaved, stream(0, 3, 0));
  one->setStream(interleaved, stream(2, 2, 12));
  gl.clear();
  one->use();
  EXPECT_EQ(arrayBufferBinds(), 1);
  std::vector<GLCall> pointers = gl.callsTo("glVertexAttribPointer");
  ASSERT_EQ(pointers.size(), 2u);
  // The semantic serves as the attribute index, the buffer's vertex size as the stride and the
  // stream's offset as the pointer.
  EXPECT_EQ(pointers[1].args, (std::vector<double>{2, 2, GL_FLOAT, GL_FALSE, 20, 12}));
  std::vector<GLCall> enabled = gl.callsTo("glEnableVertexAttribArray");
  ASSERT_EQ(enabled.size(), 2u);
  EXPECT_EQ(enabled[1].args[0], 2);

  VertexData* two = VertexData::create();
  two->setStream(interleaved, stream(0, 3, 0));
  two->setStream(colours, stream(1, 4, 0));
  gl.clear();
  two->use();
  EXPECT_EQ(arrayBufferBinds(), 2);

  // A second stream for semantic 1 lets the first one's buffer go.
  unsigned int before = colours->getReferenceCount();
  EXPECT_TRUE(two->setStream(interleaved, stream(1, 4, 12)));
  EXPECT_EQ(colours->getReferenceCount(), before - 1);
  // Still two, because a stream with a semantic already present replaces the old one instead of
  // adding to it.
  EXPECT_EQ(two->getVertexStreamCount(), 2u);
  EXPECT_FALSE(two->setStream(nullptr, stream(3, 2, 0)));
}

TEST_F(VertexDataTest, PrimitivesDrawIndexedOrNotAndCommandsCountThem) {
  VertexBuffer* buffer = VertexBuffer::create(12, 8);
  VertexData* data = VertexData::create();
  data->setStream(buffer, stream(0, 3, 0));
  EXPECT_EQ(Primitive::create(nullptr, nullptr, GL_TRIANGLES), nullptr);

  // With a start of 5, an indexed draw takes a byte offset into the index buffer: 5 x 4 = 20 for
  // 32-bit indices, 5 x 2 = 10 for 16-bit ones. Without indices the start is passed as the first
  // vertex, 5 itself.
  struct Case {
    IndexBuffer::IndexType type;
    bool indexed;
    std::string call;
    std::vector<double> args;
  } cases[] = {
      {IndexBuffer::IndexType::INDEX_TYPE_UINT_32, true, "glDrawElements", {GL_LINES, 6, GL_UNSIGNED_INT, 20}},
      {IndexBuffer::IndexType::INDEX_TYPE_SHORT_16, true, "glDrawElements", {GL_LINES, 6, GL_UNSIGNED_SHORT, 10}},
      {IndexBuffer::IndexType::INDEX_TYPE_SHORT_16, false, "glDrawArrays", {GL_LINES, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call + (c.indexed ? " indexed" : ""));
    IndexBuffer* indices = c.indexed ? IndexBuffer::create(c.type, 16) : nullptr;
    Primitive* primitive = Primitive::create(data, indices, GL_LINES);
    ASSERT_NE(primitive, nullptr);
    primitive->setStart(5);
    primitive->setCount(6);
    PrimitiveCommand command;
    command.init(0, 3, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, primitive, Mat4::IDENTITY, 0);
    renderer.clearDrawStats();
    renderer.addCommand(&command);
    gl.clear();
    renderer.render();
    std::vector<GLCall> draws = gl.callsTo(c.call);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args, c.args);
    EXPECT_EQ(renderer.getDrawnBatches(), 1);
    // The count set on the primitive is what is added, whether it numbers indices or vertices.
    EXPECT_EQ(renderer.getDrawnVertices(), 6);
    // Both buffers are unbound after the draw.
    std::vector<GLCall> binds = gl.callsTo("glBindBuffer");
    // Fatal, because with fewer than two binds the unsigned size() - 2 below would wrap around and
    // index out of range.
    ASSERT_GE(binds.size(), 2u);
    EXPECT_EQ(binds.back().args[1], 0);
    EXPECT_EQ(binds[binds.size() - 2].args[1], 0);
  }
}

}  // namespace
}  // namespace gx
