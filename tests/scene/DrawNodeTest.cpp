// The draw node on a recording GL: vertices each shape appends, array growth,
// the commands a frame queues and what they hand to GL.
#include <GLES2/gl2.h>

#include <cmath>
#include <functional>
#include <string>

#include "actions/PointArray.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/RenderState.h"
#include "scene/DrawNode.h"
#include "support/RecordingGL.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Reads the arrays.
class ProbeDrawNode : public DrawNode {
 public:
  // Does the init and autorelease steps itself, because the node has to be constructed as this
  // subclass to expose the arrays.
  static ProbeDrawNode* make(float width = 2) {
    auto* node = new ProbeDrawNode(width);
    node->init();
    node->autorelease();
    return node;
  }
  explicit ProbeDrawNode(float width) : DrawNode(width) {}
  // Returned by reference so that a test can also change the count, as the capacity test does.
  VertexArray& tris() { return triangles_; }
  VertexArray& lines() { return lines_; }
  VertexArray& dots() { return points_; }
  using DrawNode::ensureCapacity;
};

// Runs a draw node against a GL that records calls instead of drawing. The recorder is declared
// before the renderer, so it is destroyed after it and is still there for any GL call the renderer
// makes on the way out.
class DrawNodeTest : public SceneTest {
 protected:
  void SetUp() override {
    // Gives the opacity uniform a recognisable location, which a later test uses to pick its calls
    // out of all glUniform1f calls.
    gl.uniformLocations["u_alpha"] = 42;
    // State remembered from an earlier test could suppress calls that this recorder is expected to
    // see. TearDown invalidates again so that nothing from the recorder carries over.
    GL::invalidateStateCache();
    SceneTest::SetUp();
    renderer.initGLView();
  }
  void TearDown() override {
    SceneTest::TearDown();
    GL::invalidateStateCache();
  }
  // One frame of the node's commands.
  void frame(DrawNode* node) {
    // Clearing the record first limits every count after frame() to that one frame. Draw only
    // queues commands; the GL calls for them come with render().
    gl.clear();
    node->draw(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
  }

  RecordingGL gl;
  Renderer renderer;
};

const Color4F kDrawNodeInk(1, 0, 0, 1);

TEST_F(DrawNodeTest, VerticesEachShapeAppends) {
  const Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Vec2 one[1] = {{3, 3}};
  PointArray* spline = PointArray::create(3);
  for (const Vec2& p : {Vec2(0, 0), Vec2(5, 5), Vec2(10, 0)}) spline->appendControlPoint(p);
  PointArray* noPoints = PointArray::create(0);
  struct Case {
    const char* name;
    std::function<void(DrawNode*)> draw;
    // Counts are vertices, not primitives. The bordered square has 2 fill triangles (6) plus 4
    // edges of 6 vertices each (24), which makes 30. The outlined circle with 10 segments has 11
    // edges of 2 vertices (22), and the line to the centre adds 2 more.
    int triangles, lines, points;
  } cases[] = {
      {"rect", [](DrawNode* n) { n->drawRect(Vec2(0, 0), Vec2(5, 5), kDrawNodeInk); }, 0, 8, 0},
      {"triangle", [](DrawNode* n) { n->drawTriangle(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), kDrawNodeInk); }, 3, 0, 0},
      {"dot", [](DrawNode* n) { n->drawDot(Vec2(1, 1), 2, kDrawNodeInk); }, 6, 0, 0},
      {"segment", [](DrawNode* n) { n->drawSegment(Vec2(0, 0), Vec2(5, 0), 1, kDrawNodeInk); }, 18, 0, 0},
      {"circle", [](DrawNode* n) { n->drawCircle(Vec2(0, 0), 5, 0, 10, false, kDrawNodeInk); }, 0, 22, 0},
      {"circle to centre", [](DrawNode* n) { n->drawCircle(Vec2(0, 0), 5, 0, 10, true, kDrawNodeInk); }, 0, 24, 0},
      {"solid circle", [](DrawNode* n) { n->drawSolidCircle(Vec2(0, 0), 5, 0, 10, kDrawNodeInk); }, 24, 0, 0},
      {"bordered square", [&](DrawNode* n) { n->drawPolygon(square, 4, kDrawNodeInk, 1, kDrawNodeInk); }, 30, 0, 0},
      {"clear border", [&](DrawNode* n) { n->drawPolygon(square, 4, kDrawNodeInk, 1, Color4F(0, 0, 0, 0)); }, 6, 0, 0},
      {"one point closed", [&](DrawNode* n) { n->drawPoly(one, 1, true, kDrawNodeInk); }, 0, 2, 0},
      {"one point open", [&](DrawNode* n) { n->drawPoly(one, 1, false, kDrawNodeInk); }, 0, 0, 0},
      {"quad bezier", [](DrawNode* n) { n->drawQuadBezier(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0), 8, kDrawNodeInk); }, 0, 16, 0},
      {"spline", [&](DrawNode* n) { n->drawCatmullRom(spline, 6, kDrawNodeInk); }, 0, 12, 0},
      {"points", [&](DrawNode* n) { n->drawPoints(square, 4, 3, kDrawNodeInk); }, 0, 0, 4},
      // Too little to draw: nothing, and never a negative count.
      {"two-point fill", [&](DrawNode* n) { n->drawPolygon(square, 2, kDrawNodeInk, 0, kDrawNodeInk); }, 0, 0, 0},
      {"two-point border", [&](DrawNode* n) { n->drawPolygon(square, 2, kDrawNodeInk, 1, kDrawNodeInk); }, 12, 0, 0},
      {"one-point border", [&](DrawNode* n) { n->drawPolygon(square, 1, kDrawNodeInk, 1, kDrawNodeInk); }, 0, 0, 0},
      {"no poly points", [](DrawNode* n) { n->drawPoly(nullptr, 0, true, kDrawNodeInk); }, 0, 0, 0},
      {"empty spline", [&](DrawNode* n) { n->drawCardinalSpline(noPoints, 0.5f, 6, kDrawNodeInk); }, 0, 0, 0},
      {"no segments", [](DrawNode* n) { n->drawCircle(Vec2(0, 0), 5, 0, 0, true, kDrawNodeInk); }, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A new node for each case, so the counts start at zero.
    ProbeDrawNode* node = ProbeDrawNode::make();
    c.draw(node);
    EXPECT_EQ(node->tris().count, c.triangles) << c.name;
    EXPECT_EQ(node->lines().count, c.lines) << c.name;
    EXPECT_EQ(node->dots().count, c.points) << c.name;
  }

  ProbeDrawNode* dot = ProbeDrawNode::make();
  dot->drawDot(Vec2(1, 1), 2, kDrawNodeInk);
  // All six vertices lie at corners of the texture square, where u and v are 1 or -1.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(std::fabs(dot->tris().data[i].u), 1);
    EXPECT_EQ(std::fabs(dot->tris().data[i].v), 1);
  }
}

TEST_F(DrawNodeTest, BorderOfAnEdgeThatTurnsBackStaysFinite) {
  // The middle point folds the outline straight back on itself.
  const Vec2 folded[3] = {{0, 0}, {10, 0}, {0, 0}};
  ProbeDrawNode* node = ProbeDrawNode::make();
  // The third point equals the first, so the closing edge has no length, and at the middle point
  // the two edges run in opposite directions. Both can lead to a division by zero when border
  // offsets are computed. The 21 vertices are one fill triangle (3) and three border edges (18).
  node->drawPolygon(folded, 3, kDrawNodeInk, 2, kDrawNodeInk);
  ASSERT_EQ(node->tris().count, 21);
  for (int i = 0; i < node->tris().count; ++i) {
    EXPECT_TRUE(std::isfinite(node->tris().data[i].vertices.x) && std::isfinite(node->tris().data[i].vertices.y))
        << i;
  }
}

TEST_F(DrawNodeTest, ArraysStartAtTheirCapacitiesAndGrowByAtLeastDoubling) {
  ProbeDrawNode* node = ProbeDrawNode::make();
  EXPECT_EQ(node->tris().capacity, 512);
  EXPECT_EQ(node->dots().capacity, 64);
  EXPECT_EQ(node->lines().capacity, 256);
  // The count is set by hand to get near the limit without drawing: 500 + 20 exceeds 512, so the
  // capacity doubles to 1024.
  node->tris().count = 500;
  ASSERT_TRUE(ProbeDrawNode::ensureCapacity(node->tris(), 20));
  EXPECT_EQ(node->tris().capacity, 1024);

  ProbeDrawNode* other = ProbeDrawNode::make();
  // Doubling would give only 1024, but the growth is at least the size of the request: 512 + 600 =
  // 1112.
  ASSERT_TRUE(ProbeDrawNode::ensureCapacity(other->tris(), 600));
  EXPECT_EQ(other->tris().capacity, 1112);
  // The count is still 0, so a request for 1112 fits exactly; this is the boundary at which no
  // growth may happen.
  ASSERT_TRUE(ProbeDrawNode::ensureCapacity(other->tris(), 1112));
  EXPECT_EQ(other->tris().capacity, 1112) << "a fitting request changes nothing";
}

TEST_F(DrawNodeTest, ARedrawnNodeGrowsItsBufferOnceAndThenOnlyWritesIt) {
  ProbeDrawNode* node = ProbeDrawNode::make(3);
  // Clearing before refilling reuses the same node and its arrays, so any new buffer storage would
  // come from the redraw itself.
  auto fill = [node](int triangles) {
    node->clear();
    for (int i = 0; i < triangles; ++i) node->drawTriangle(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), kDrawNodeInk);
  };
  fill(300);  // 900 vertices: beyond the 512 the buffer starts with
  frame(node);
  // The 900 vertices outgrow the initial 512. The buffer is sized by the array's capacity of 1024,
  // not by the vertex count, which leaves room for later frames.
  const std::vector<GLCall> grown = gl.callsTo("glBufferData");
  ASSERT_EQ(grown.size(), 1u);
  EXPECT_EQ(grown[0].args[2], 0) << "storage only; the vertices follow";
  EXPECT_EQ(grown[0].args[1], 1024.0 * sizeof(PosColorTexVertex)) << "doubled";
  EXPECT_EQ(gl.count("glBufferSubData"), 1u);
  // The same amount and then a smaller one: neither may allocate again, and the upload shrinks
  // from 900 to 300 vertices along with the content.
  for (int triangles : {300, 100}) {
    fill(triangles);
    frame(node);
    EXPECT_EQ(gl.count("glBufferData"), 0u) << triangles;
    const std::vector<GLCall> writes = gl.callsTo("glBufferSubData");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].args[2], triangles * 3.0 * sizeof(PosColorTexVertex)) << "only what is drawn";
  }
}

TEST_F(DrawNodeTest, EachNonEmptyArrayDrawsOncePerFrame) {
  ProbeDrawNode* node = ProbeDrawNode::make(3);
  frame(node);
  EXPECT_EQ(gl.count("glDrawArrays"), 0u) << "nothing drawn, no command";

  // One shape for each array: a dot goes to the triangles, a line to the lines and a point to the
  // points.
  node->drawDot(Vec2(0, 0), 1, kDrawNodeInk);
  node->drawLine(Vec2(0, 0), Vec2(1, 1), kDrawNodeInk);
  node->drawPoint(Vec2(0, 0), 4, kDrawNodeInk);
  node->setOpacity(128);
  frame(node);
  const auto draws = gl.callsTo("glDrawArrays");
  ASSERT_EQ(draws.size(), 3u);
  // Draw order is fixed by array, not by the order of the calls above: triangles, then points,
  // then lines, although the line was added before the point.
  EXPECT_EQ(draws[0].args, (std::vector<double>{GL_TRIANGLES, 0, 6}));
  EXPECT_EQ(draws[1].args, (std::vector<double>{GL_POINTS, 0, 1}));
  EXPECT_EQ(draws[2].args, (std::vector<double>{GL_LINES, 0, 2}));
  EXPECT_EQ(gl.count("glBufferSubData"), 3u) << "each changed array uploads once";
  EXPECT_EQ(gl.count("glBufferData"), 0u) << "into the storage made at start";
  const auto widths = gl.callsTo("glLineWidth");
  ASSERT_EQ(widths.size(), 1u);
  EXPECT_EQ(widths[0].args[0], 3);
  for (const GLCall& call : gl.callsTo("glUniform1f")) {
    // Other float uniforms may be set in the same frame, so only calls to location 42 are compared
    // with 128 / 255.
    if (call.args[0] == 42) {
      EXPECT_FLOAT_EQ(static_cast<float>(call.args[1]), 128 / 255.0f);
    }
  }
  EXPECT_GE(gl.count("glUniform1f"), 1u);

  // The node was not touched since the last frame, so its vertices must not be uploaded a second
  // time.
  frame(node);
  EXPECT_EQ(gl.count("glBufferData") + gl.count("glBufferSubData"), 0u) << "unchanged arrays stay uploaded";

  // clear() drops the width of 5 and returns to the 3 given at construction, besides emptying the
  // arrays.
  node->setLineWidth(5);
  node->clear();
  EXPECT_EQ(node->getLineWidth(), 3);
  frame(node);
  EXPECT_EQ(gl.count("glDrawArrays"), 0u);
}

}  // namespace
}  // namespace gx::test
